#include "framework/ui/dialogs/themed_boxes.h"

#include <QLabel>

namespace zepir {
namespace {

constexpr int kBoxWidth = 420;

QString orDefault(const QString& text, const char* fallback)
{
    return text.isEmpty() ? QString(fallback) : text;
}

/// Only "OK", which Esc presses too.
void onlyOk(zibtdlg& box)
{
    box.cmdOk.text("OK");
    box.cmdZrus.hidden();
    box.setCancelButton(box.cmdOk);
}

} // namespace

QString themedBoxPicture(int icon)
{
    switch (icon) {
    case 0:
        return "information";
    case 1:
        return "attention";
    case 2:
        return "close_delete";
    case 3:
        return "comment";
    case 4:
        return "help";
    default:
        return "search_lense";
    }
}

dlgt_infomsg::dlgt_infomsg(const QString& message, const QString& title, const QString& description, int icon)
    : zibtdlg("dlgt_infomsg", orDefault(title, "Informace"),
              orDefault(description, "Krátká informace o přechozí události"), themedBoxPicture(icon))
{
    onlyOk(*this);
    QLabel* text = body().text(orDefault(message, "Bohužel, žádná podrobnější informace není k dispozici.")).label();
    text->setObjectName("lblMessage");
    text->setWordWrap(true);
    text->setFixedWidth(kBoxWidth);
}

dlgt_detailmsg::dlgt_detailmsg(const DetailRecord& detail)
    : zibtdlg("dlgt_detailmsg", orDefault(detail.cTitleBarText, "Podrobná informace"),
              orDefault(detail.cSubtitleBarText, "Detailní informace o přechozí události"),
              themedBoxPicture(detail.iIcon)),
      detail_(detail)
{
    onlyOk(*this);
    body().field("Problém detekoval modul", detail_.cErrorRaisedBy).named("txtModul").readOnly().chars(40);
    body().field("Číslo chyby", [this] { return QString::number(detail_.iErrorNumber); }).named("txtCislo").readOnly();
    body().field("Typ chyby", detail_.cErrorType).named("txtTyp").readOnly().chars(40);
    body().memo("Detailněji", detail_.cErrorText).named("txtDetail").readOnly();
}

} // namespace zepir
