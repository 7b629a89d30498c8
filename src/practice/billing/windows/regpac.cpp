#include "practice/billing/windows/regpac.h"

#include "framework/context/print_request.h"
#include "practice/billing/batch_folder.h"

namespace zepir {
namespace {

const char* const kCaption = "Přehled dávek registračních lístků";

} // namespace

frmRegPac::frmRegPac()
    : BatchOverview(
          "frmRegPac", kCaption,
          "Do přehledu nelze ručně zapisovat nové dávky ani je opravovat. Dávky musí být vytvořeny programem.")
{
    setHelpContextId(503400);
    addList();
    addCard();
    addCommands();
    addPatients();
}

void frmRegPac::addList()
{
    zibgrd& list = Zibgrd1();
    list.column("Rok", REGPAC::rok);
    list.column("Měsíc", REGPAC::mes);
    list.column("Poj.", REGPAC::poj);
    list.column("Char.", REGPAC::char_);
    list.column("Typ", REGPAC::typdav);
    list.column("Dávek", REGPAC::pocdav);
    list.column("Číslo dávky", REGPAC::posldavka);
    list.column("Body", REGPAC::sumbody).chars(9);
    list.column("PMA", REGPAC::summatkc).chars(9);
    list.column("Lékař", REGPAC::lekar);
}

void frmRegPac::addCard()
{
    showIdentity(Page2);
    Panel& both = Page2.row();
    Panel& left = both.column();
    show(left, "Typ dávky", REGPAC::typdav);
    show(left, "Číslo dávky", REGPAC::posldavka);
    showAmount(left, "Počet dávek", REGPAC::pocdav, kCountMask);
    Panel& points = left.row();
    showAmount(points, "Body", REGPAC::sumbody, kPointsMask);
    showAmount(points, "", REGPAC::sumcenbod).hint("Cena bodů.");
    Panel& right = both.column();
    showAmount(right, "Přímý materiál", REGPAC::summatkc);
    showAmount(right, "Léčiva", REGPAC::sumcena);
    showAmount(right, "Celkem Kč v dávkách", REGPAC::vdavkachkc);
    showAmount(right, "Celkem Kč k vyúčtování", REGPAC::celkemkc);
    Page2.display("Soubor s dávkami", [this] { return runFilePath(regpac_[REGPAC::kdavka]); })
        .named(REGPAC::kdavka.name)
        .chars(60)
        .wide();
    show(Page2, "Poznámka", REGPAC::poznamka).chars(40).wide();

    Panel& batch = Page2.group("DÁVKA:");
    Panel& days = batch.row();
    show(days, "Registrace od", REGPAC::datregod);
    show(days, "do", REGPAC::datregdo);
    batch.date("Dávka předána", {regpac_, REGPAC::odeslana});
}

void frmRegPac::addCommands()
{
    const auto consignment = [this] {
        return Consignment{Consignment::Kind::Registrations, regpac_[REGPAC::poj],
                           runFilePath(regpac_[REGPAC::kdavka])};
    };

    Page2.separator();
    Panel& line = Page2.row();
    addPrintButton(line, "cmdFaktur", "Vytisknout seznam", [this] {
        printPatients();
    }).hint("Vytisknout seznam registravaných pacientů.");
    addPrintButton(line, "cmdPruvList", "Tisk průvodního listu", [this] {
        printForRow("PruvReg", "Průvodní list média");
    }).hint("Tisk průvodního listu média.");
    addHandOverButtons(Page2, line,
                       {consignment,
                        REGPAC::odeslana.name,
                        "Uložení dávky registračních lístků na médium (USB flash-disk, disketu apod.).",
                        {"Odeslání dávky registračních lístků na portál VZP.",
                         "Odeslání dávky registračních lístků na portál zdravotních pojišťoven.",
                         "Odeslání dávky registračních lístků na portál ZP Ministerstva vnitra ČR."}});
}

void frmRegPac::addPatients()
{
    Panel& page = addLinePage("\\<Rozpis", regpacr_);
    Panel& strip = page.row();
    showPeriod(strip);
    show(strip, "Char.dávky", REGPAC::char_);
    show(strip, "Pojišťovna", REGPAC::poj);
    show(strip, "Typ dávky", REGPAC::typdav);
    show(strip, "Číslo dávky", REGPAC::posldavka);

    zibgrd& patients = addLineGrid(page, regpacr_);
    patients.column(REGPACR::rod_cis);
    patients.column(REGPACR::prijmeni).chars(24);
    patients.column(REGPACR::jmeno).chars(24);
    patients.column(REGPACR::hpoj);
    patients.column(REGPACR::dat_reg);
    mmediainit(patients, regpacr_.alias());
}

void frmRegPac::printForRow(const QString& report, const QString& title) const
{
    printReport({.report = report, .title = title, .condition = REGPAC::id == regpac_[REGPAC::id]});
}

void frmRegPac::tisk()
{
    if (activePage() == kListPage)
        printReport({"RegPac_P", kCaption, &regpac_});
    else
        printPatients();
}

void frmRegPac::vymazpod()
{
    regpacr_.rows().remove();
}

} // namespace zepir
