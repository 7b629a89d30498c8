#include "practice/dental/palette.h"

#include "practice/dental/chart.h"
#include "practice/dental/marks.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace zepir {

namespace {

constexpr int kPictureSize = 26;
constexpr QChar kToothMarker(0x25A0);

} // namespace

QString markButtonName(const QString& code)
{
    const QString mark = code.trimmed();
    return "cmdZa" + mark.left(1) + mark.mid(1).toLower();
}

dlg_znackyw::dlg_znackyw() : dlgwiz("dlg_znackyw", "Stomatologické značky")
{
    // A mark's button confirms by itself.
    cmdOk.hide();
    addTeeth();
    body().separator();
    addMarks();
}

void dlg_znackyw::addTeeth()
{
    Panel& strip = body().row("Zub");
    strip.textOf([this] { return shown_ && !tooth_.isEmpty() ? toothNumber(lnZub, llDocasny) : tooth_; })
        .named("lblZub")
        .bold();
    // A child's teeth change one by one, so the kind is the tooth's own, the number following it.
    strip.check(" dočasný zub", llDocasny)
        .named("chkDocasny")
        .tip("Zub je dočasný (mléčný); značka se zapíše k dočasnému zubu.")
        .enabledIf([this] { return mayBePrimary(lnZub); })
        .onChange([this] { refresh(); });
    Panel& jaws = strip.column();
    for (int jaw = 0; jaw < 2; ++jaw) {
        Panel& teeth = jaws.row();
        for (int i = 1; i <= 16; ++i) {
            const int position = jaw * 16 + i;
            // The square that the older symbol font drew for its "n", in the plain font every system has.
            teeth.text(kToothMarker).named("lblZub" + QString::number(position)).tip(toothNumber(position)).centred();
        }
    }
}

void dlg_znackyw::addMarks()
{
    const std::map<QString, QString> descriptions = markDescriptions();
    const std::vector<MarkGroup>& groups = markGroups();
    Panel& fillings = body().row();
    Panel* column = nullptr;
    for (size_t group = 0; group < 4; ++group) {
        if (group % 2 == 0)
            column = &fillings.column();
        Panel& kind = column->group(groups[group].caption);
        for (const QStringList& codes : groups[group].rows) {
            Panel& row = kind.row();
            for (const QString& code : codes)
                addMark(row, code, descriptions);
            row.stretch();
        }
    }
    Panel* crowns = nullptr;
    for (size_t group = 4; group < 10; ++group) {
        if (group % 3 == 1)
            crowns = &body().row();
        Panel& kind = crowns->group(groups[group].caption);
        Panel& row = kind.row();
        for (const QString& code : groups[group].rows.front())
            addMark(row, code, descriptions);
    }
    Panel& singles = body().group("");
    for (const QStringList& codes : groups.back().rows) {
        Panel& row = singles.row();
        for (const QString& code : codes)
            addMark(row, code, descriptions);
        row.stretch();
    }
}

zibcmd& dlg_znackyw::addMark(Panel& row, const QString& code, const std::map<QString, QString>& descriptions)
{
    zibcmd& button = row.button("", [this, code] {
        lcZnacka = code;
        finish(true);
    });
    button.named(markButtonName(code));
    QPushButton* push = button.pushButton();
    push->setIcon(QIcon(markPicture(pictureName(code), kPictureSize)));
    push->setIconSize(QSize(kPictureSize, kPictureSize));
    push->setFixedSize(kPictureSize + 8, kPictureSize + 8);
    push->installEventFilter(this);
    push->setAccessibleName(code.trimmed().isEmpty() ? QString("Bez značky") : "Značka " + code);
    QString tip = code == "00"   ? "Vyčištění horní pozice."
                  : code == "99" ? "Kořen zdravý (vyčištění dolní pozice)."
                                 : QString();
    // A row of the marks table replaces even the fixed tooltips and gives the blank mark one.
    if (const auto described = descriptions.find(code); described != descriptions.end())
        tip = described->second + ".";
    if (!tip.isEmpty())
        button.tip(tip);
    return button;
}

bool dlg_znackyw::eventFilter(QObject* watched, QEvent* event)
{
    // A double click on the chart opens the palette with its first press; its second lands on whatever mark lies
    // under the pointer, which the dentist never chose. A mark's own double click has closed the palette by then.
    if (event->type() == QEvent::MouseButtonDblClick) {
        pressedTwice_ = watched;
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && watched == pressedTwice_) {
        pressedTwice_ = nullptr;
        static_cast<QPushButton*>(watched)->setDown(false);
        return true;
    }
    return dlgwiz::eventFilter(watched, event);
}

void dlg_znackyw::aboutToShow()
{
    dlgwiz::aboutToShow();
    tooth_ = toothNumber(lnZub);
    shown_ = true;
    if (!mayBePrimary(lnZub))
        llDocasny = false;
    const QString wanted = lcZnacka.trimmed().isEmpty() ? markButtonName("  ") : markButtonName(lcZnacka);
    if (auto* button = findChild<QPushButton*>(wanted))
        button->setFocus();
    if (auto* marker = findChild<QLabel*>("lblZub" + QString::number(lnZub)); marker && !tooth_.isEmpty()) {
        QPalette red = marker->palette();
        red.setColor(QPalette::WindowText, QColor(255, 0, 0));
        marker->setPalette(red);
    }
    refresh();
}

} // namespace zepir
