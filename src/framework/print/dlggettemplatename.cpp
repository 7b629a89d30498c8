#include "framework/print/dlggettemplatename.h"

#include "framework/context/msg.h"
#include "platform/widgets/notice.h"
#include "platform/widgets/text_box.h"

namespace zepir {

dlggettemplatename::dlggettemplatename(IsUnique loRepoConfig, QString lcTemplate, const QString& current)
    : zibdlg("dlggettemplatename",
             current.isEmpty() ? "Určete název nové tiskové šablony" : "Zde můžete změnit název tiskové šablony"),
      ZibtxtNazev(current), loRepoConfig_(std::move(loRepoConfig)), lcTemplate_(std::move(lcTemplate))
{
    makeModal(false);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    body().text("Název tiskové šablony").named("Ziblbl1");
    box_ = &body().field("", ZibtxtNazev).named("ZibtxtNazev").maxLength(80).chars(50);
}

bool dlggettemplatename::accept()
{
    const QString name = ZibtxtNazev.trimmed();
    if (name.isEmpty()) {
        box_->focus();
        notice("Musíte určit název šablony!");
        return false;
    }
    if (loRepoConfig_ && !loRepoConfig_(lcTemplate_, name)) {
        msg::chyba("Šablona s uvedeným názvem již existuje!", false, "Chyba!");
        box_->focus();
        return false;
    }
    ZibtxtNazev = name;
    return true;
}

} // namespace zepir
