#include "practice/dental/znackyw.h"

#include "framework/context/msg.h"
#include "framework/context/picker.h"
#include "framework/context/print_request.h"
#include "framework/db/dbcontrol.h"
#include "platform/core/text.h"
#include "practice/core/settings.h"
#include "practice/dental/marks.h"
#include "tables/vykony.h"

#include <QLabel>

namespace zepir {

namespace {

constexpr char kTitle[] = "Stomatologické značky";

bool isListed(const QString& code)
{
    return practiceDatabase().rows<VYKONY>().withKey(VYKONY::tags::kod, code).exists();
}

} // namespace

frmZnackyw::frmZnackyw() : frmhlav("frmZnackyw", kTitle), znacky_(open<ZNACKYW>(commonDatabase()))
{
    cpristup = &uprava.iZibObsluha;
    setHelpContextId(507800);
    actions.withdraw({AgendaAction::pridejh, AgendaAction::pridejv, AgendaAction::vymazh, AgendaAction::vymazv,
                      AgendaAction::copydok, AgendaAction::mmedia, AgendaAction::vyber, AgendaAction::hledej,
                      AgendaAction::filtr});

    zibgrd& list = Zibgrd1();
    list.computed("*", [](const Record&) { return Value(QString()); })
        .drawing([](const Record& mark) { return QIcon(markPicture(mark.get<QString>("nazevbmp"), 24)); })
        .chars(3)
        .unsorted();
    list.column("Popis značky", ZNACKYW::popis).chars(30);
    list.column("Text do chorobopisu", ZNACKYW::text).chars(24);
    list.column("Výkon", ZNACKYW::kod1);
    list.column("Do 18", ZNACKYW::kod18);
    list.column("Zn.", ZNACKYW::znacka);
    // Tall enough for each row's picture of its mark.
    list.rowHeight(29).zib_savedesign();

    Panel& sides = Page2.row();
    Panel& fields = sides.column();
    fields.display("Značka", {znacky_, ZNACKYW::znacka}).named("znacka");
    fields.field("Popis značky", {znacky_, ZNACKYW::popis}).named("popis").maxLength(60).wide();
    fields.field("Text do chorobopisu", {znacky_, ZNACKYW::text}).named("text").maxLength(60).wide();
    const QString tip = "Vyhledání kódu výkonu v sazebníku.";
    const auto lookUp = [this](Field<ZNACKYW, QString> field) {
        return [this, field]() -> Verdict {
            const QString code = znacky_[field];
            if (!isBlank(code) && !isListed(code))
                pickProcedure(field, code);
            return true;
        };
    };
    fields.field("Kód výkonu", {znacky_, ZNACKYW::kod1})
        .named("kod1")
        .maxLength(5)
        .picker([this] { pickProcedure(ZNACKYW::kod1, znacky_[ZNACKYW::kod1]); }, tip)
        .aplValid(lookUp(ZNACKYW::kod1));
    fields.field("Kód výkonu do 18 let", {znacky_, ZNACKYW::kod18})
        .named("kod18")
        .maxLength(5)
        .picker([this] { pickProcedure(ZNACKYW::kod18, znacky_[ZNACKYW::kod1]); }, tip)
        .rule([this] { return isBlank(znacky_[ZNACKYW::kod18]) || !isBlank(znacky_[ZNACKYW::kod1]); },
              "Kód výkonu do 18 let nemůže být vyplněn, pokud je základní kód prázdný!")
        .aplValid(lookUp(ZNACKYW::kod18));
    fields.stretch();
    auto* picture = new QLabel(&sides);
    picture->setObjectName("imgZnacka");
    picture->setAccessibleName("Obrázek značky");
    picture->setFixedSize(96, 96);
    picture->setScaledContents(true);
    sides.add(picture);
    list.onMove([this, picture] {
        picture->setPixmap(znacky_.eof() ? QPixmap() : markPicture(znacky_[ZNACKYW::nazevbmp], 96));
    });

    znacky_.setOrder(ZNACKYW::znacka);
    znacky_.first();
}

void frmZnackyw::pickProcedure(Field<ZNACKYW, QString> field, const QString& start)
{
    if (!luloz())
        return;
    if (const auto chosen = pick("Vykony", start))
        znacky_.set(field, chosen->cKod);
    refresh();
}

bool frmZnackyw::validace()
{
    if (!isBlank(znacky_[ZNACKYW::popis]))
        return true;
    msg::varovani("Popis značky nemůže být prázdný!", kTitle);
    showPage(kCardPage);
    if (auto* box = findChild<QWidget*>("popis"))
        box->setFocus();
    return false;
}

void frmZnackyw::tisk()
{
    printReport({.report = "znackyw", .title = kTitle, .cursor = &znacky_});
}

} // namespace zepir
