#include "practice/dental/poradnik.h"

#include "framework/context/msg.h"
#include "framework/context/picker.h"
#include "framework/context/print_request.h"
#include "framework/context/product.h"
#include "platform/core/text.h"
#include "practice/core/print_guard.h"
#include "practice/core/settings.h"

namespace zepir {

namespace {

constexpr char kTitle[] = "Pořadník protetických prací";
constexpr int kAddressWidth = 30;

} // namespace

QString queueAddress(const QString& town, const QString& street)
{
    return padr(town.trimmed() + "," + street.trimmed(), kAddressWidth);
}

frmPoradnik::frmPoradnik() : frmhlav("frmPoradnik", kTitle)
{
    cpristup = &uprava.iZibEvid;
    setHelpContextId(506400);
    npravogdpr = int(personalDataLevel());
    actions.withdraw({AgendaAction::copydok, AgendaAction::mmedia});

    zibgrd& list = Zibgrd1();
    zibvyber.add_table("PORADNIK", colvyber::TableKind::TABLE, &list);
    list.column("Jméno", PORADNIK::jmeno).chars(26);
    list.column("Text", PORADNIK::text).chars(26);
    list.column("Zadáno", PORADNIK::datum);
    list.column("Hotovo", PORADNIK::datum2);

    Page2.field("Jméno", {poradnik_, PORADNIK::jmeno})
        .named("jmeno")
        .maxLength(30)
        .tip("Jméno pacienta.")
        .picker([this] { findPatient(); }, "Vyhledání pacienta v kartotéce.");
    Page2.field("Adresa", {poradnik_, PORADNIK::adresa}).named("adresa").maxLength(30).tip("Adresa.");
    Page2.field("Text", {poradnik_, PORADNIK::text}).named("text").maxLength(30).tip("Text (požadovaná práce apod.).");
    Page2.field("Zadáno", {poradnik_, PORADNIK::datum}).named("datum").tip("Datum zadání.");
    Page2.field("Hotovo", {poradnik_, PORADNIK::datum2}).named("datum2").tip("Datum zhotovení.");
    Page2.stretch();

    poradnik_.setOrder(PORADNIK::jmeno);
    poradnik_.last();
}

void frmPoradnik::pridef()
{
    poradnik_.set(PORADNIK::datum, workingDate());
}

bool frmPoradnik::validace()
{
    if (!isBlank(poradnik_[PORADNIK::jmeno]))
        return true;
    msg::varovani("Jméno nemůže být prázdné!", kTitle);
    showPage(kCardPage);
    if (auto* box = findChild<QWidget*>("jmeno"))
        box->setFocus();
    return false;
}

void frmPoradnik::findPatient()
{
    if (!luloz())
        return;
    const auto chosen = pick("Karta", {}, poradnik_[PORADNIK::jmeno]);
    if (!chosen)
        return;
    poradnik_.set(PORADNIK::jmeno, chosen->get<QString>("cJmeno"));
    poradnik_.set(PORADNIK::adresa, queueAddress(chosen->get<QString>("cAdr2"), chosen->get<QString>("cAdr1")));
    refresh();
}

void frmPoradnik::tisk()
{
    if (mayPrint(PrintArea::Ordin))
        printReport({.report = "Poradnik", .title = kTitle, .cursor = &poradnik_});
}

} // namespace zepir
