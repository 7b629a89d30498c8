#include "practice/prescriptions/recepty.h"

#include "framework/context/print_request.h"
#include "framework/context/product.h"
#include "framework/data/frmsuma.h"
#include "platform/core/clock.h"
#include "practice/core/print_guard.h"
#include "practice/core/settings.h"
#include "practice/prescriptions/prescription_print.h"
#include "practice/prescriptions/service_calls.h"
#include "practice/prescriptions/stocks.h"

namespace zepir {
namespace {

// Prices are money, to the haller, as the drug lists give them.
const char* const kPriceMask = "9999999.99";

/// What the service tools send as a prescription: a patient and a drug that the agency's test environment knows.
struct TestPrescription {
    const char* surname = "TESTOVACÍ";
    const char* name = "PACIENT";
    const char* birthNumber = "7001010006";
    const char* born = "1970-01-01";
    const char* insurer = "111";
    const char* drugCode = "0000001";
    const char* drugName = "TESTOVACÍ PŘÍPRAVEK";
    const char* dosage = "1-0-1";
};
constexpr TestPrescription kTest;

nlohmann::ordered_json testPatient()
{
    return {{"prijmeni", kTest.surname},
            {"jmeno", kTest.name},
            {"rodne_cislo", kTest.birthNumber},
            {"datum_narozeni", kTest.born},
            {"pojistovna", kTest.insurer}};
}

nlohmann::ordered_json testDocument()
{
    return {
        {"pacient", testPatient()},
        {"polozky",
         nlohmann::ordered_json::array(
             {{{"kod", kTest.drugCode}, {"nazev", kTest.drugName}, {"mnozstvi", 1}, {"davkovani", kTest.dosage}}})}};
}

QString upperNoBlanks(const QString& text)
{
    return QString(text).remove(' ').toUpper();
}

} // namespace

void PrescriptionSums::add(const Record& prescription)
{
    ++count;
    const Decimal packages = Decimal(prescription[RECEPTY::exporig]);
    const Decimal packages2 = Decimal(prescription[RECEPTY::exporig2]);
    price += prescription[RECEPTY::cena] * packages + prescription[RECEPTY::cena2] * packages2;
    insurer += prescription[RECEPTY::max] * packages + prescription[RECEPTY::max2] * packages2;
}

frmRecepty::frmRecepty() : frmhlav("frmRecepty", "Přehled vystavených receptů")
{
    setDesignSize(980, 600);
    cpristup = &uprava.iZibHromad;
    // The rows name patients: whatever takes them out of the window asks the surgery's print level.
    cpristuptisk = &uprava.iZibOrdin;
    setHelpContextId(505400);
    actions.withdraw({AgendaAction::zmena, AgendaAction::pridejh, AgendaAction::pridejv, AgendaAction::vymazh,
                      AgendaAction::vymazv, AgendaAction::uloz, AgendaAction::vratit, AgendaAction::copydok,
                      AgendaAction::mmedia});
    addList();
    Zibpgf1.setTabText(kCardPage, "&Předpis");
    addCard();
    addExchange(addPage("CÚeR SUKL"));
    actions.buton(1, "119", "Tisk receptu", [this] {
        if (!recepty_.eof())
            if (const auto stored = practiceDatabase().find(RECEPTY::id, recepty_[RECEPTY::id]))
                printPrescription(*stored);
    });
}

void frmRecepty::addList()
{
    zibgrd& list = Zibgrd1();
    list.rowColour([](const Record& row) { return row[RECEPTY::modrpruh] ? QColor(200, 200, 255) : QColor(); });
    list.column("Rodné číslo", RECEPTY::rod_cis);
    list.column("Jméno", RECEPTY::jmeno);
    list.column("Datum", RECEPTY::datum);
    list.column("Název 1.léku", RECEPTY::rad1);
    list.column("Název 2.léku", RECEPTY::rad21);
    list.incrementalSearchIf([&list] {
        const GridColumn* column = list.get_activecolumn();
        return column && (column->field()->name == "rod_cis" || column->field()->name == "jmeno");
    });
}

void frmRecepty::addCard()
{
    Panel& card = Page2.scrolling();
    card.readOnlyIf([] { return true; });
    Panel& patient = card.row();
    patient.display("Rod.číslo", {recepty_, RECEPTY::rod_cis});
    patient.display("Jméno", {recepty_, RECEPTY::jmeno});
    patient.display("Platnost do:", {recepty_, RECEPTY::platdo});
    Panel& marks = card.row();
    marks.display("F:", {recepty_, RECEPTY::familie});
    marks.display("Akutní:", {recepty_, RECEPTY::akutni});
    marks.display("Opakování:", {recepty_, RECEPTY::opak});
    marks.check(" MODRÝ PRUH", {recepty_, RECEPTY::modrpruh});
    marks.check(" CÚ SUKL", {recepty_, RECEPTY::erecept});
    addItem(card, 1);
    addItem(card, 2);
    Panel& notes = card.group("Poznámky pro lékárníka:");
    notes.display("", {recepty_, RECEPTY::pozn1}).named("pozn1");
    notes.display("", {recepty_, RECEPTY::pozn2}).named("pozn2");
    notes.display("", {recepty_, RECEPTY::pozn3}).named("pozn3");
    Panel& recommending = card;
    Panel& doctor = recommending.row();
    doctor.display("Doporučující lékař:", {recepty_, RECEPTY::doporpri});
    doctor.display("", {recepty_, RECEPTY::doporjm}).named("doporjm");
    doctor.display("Odb.", {recepty_, RECEPTY::doporodb});
    recommending.display("PZS:", {recepty_, RECEPTY::doporpzs});
    Panel& numbers = recommending.row();
    numbers.display("IČZ:", {recepty_, RECEPTY::doporicz});
    numbers.display("Tel.", {recepty_, RECEPTY::doportel});
    numbers.display("IČP:", {recepty_, RECEPTY::doporicp});
    numbers.display("IČ:", {recepty_, RECEPTY::doporic});
    numbers.display("DIČ:", {recepty_, RECEPTY::dopordic});
}

void frmRecepty::addItem(Panel& card, int item)
{
    const bool first = item == 1;
    const auto field = [&](AnyField one, AnyField two) { return Binding(recepty_, first ? one : two); };
    Panel& lines = card.group(first ? "1. lék" : "2. lék");
    Panel& drug = lines.row();
    drug.display("", {recepty_, RECEPTY::ltyp}).named(first ? "ltyp" : "ltyp2").hint("Skupina léčivých přípravků.");
    drug.display("Rp.", field(RECEPTY::kod, RECEPTY::kod2));
    drug.display("", field(RECEPTY::rad1, RECEPTY::rad21)).named(first ? "rad1" : "rad21");
    lines.display("", field(RECEPTY::doplnek, RECEPTY::doplnek2)).named(first ? "doplnek" : "doplnek2");
    Panel& payment = lines.row();
    payment.display("E.O.", field(RECEPTY::exporig, RECEPTY::exporig2)).hint("Expeditiones originales numero.");
    payment.display("Úhrada:", field(RECEPTY::uhrada, RECEPTY::uhrada2));
    payment.display("Zvyš.", field(RECEPTY::zvys1, RECEPTY::zvys2));
    payment.display("D.S.", field(RECEPTY::rad3, RECEPTY::rad23));
    Panel& review = lines.row();
    review.display("Diag. (pro zvýš.úhradu)", field(RECEPTY::zu_dia1, RECEPTY::zu_dia2));
    review.check("Nezaměň.", field(RECEPTY::nemen1, RECEPTY::nemen2));
    review.display("Žád.ZP", field(RECEPTY::zadanzp, RECEPTY::zadanzp2));
    Panel& price = lines.row();
    price.display("Cena/ks", field(RECEPTY::cena, RECEPTY::cena2)).mask(kPriceMask);
    price.display("Úhrada", field(RECEPTY::max, RECEPTY::max2)).mask(kPriceMask);
    const auto copayment = [this, first] {
        const Record row = recepty_.eof() ? recepty_.blank() : recepty_.record();
        return Value(first ? row[RECEPTY::cena] - row[RECEPTY::max] : row[RECEPTY::cena2] - row[RECEPTY::max2]);
    };
    price.display("Doplatek", Binding(copayment)).mask(kPriceMask).named(first ? "doplatek1" : "doplatek2");
}

void frmRecepty::addExchange(Panel& page)
{
    page.display("ID zprávy", {recepty_, RECEPTY::id_zpravy});
    page.display("Datum odeslání zprávy", {recepty_, RECEPTY::dat_odesl});
    page.display("Identifikátor receptu (Čárový kód, QR kód)", {recepty_, RECEPTY::carkod});
    page.display("Datum přijetí odpovědi", {recepty_, RECEPTY::dat_prij});
    if (isTestInstallation())
        addServiceButtons(page.group("Služby CÚeR SUKL"));
}

void frmRecepty::addServiceButtons(Panel& page)
{
    const auto client = [] {
        auto made = std::make_unique<sukl>();
        prepareDoctor(*made);
        made->ll_playground_server = true;
        made->llDebugXml = true;
        return made;
    };
    const auto prescriber = [](sukl& call) {
        call.oDoctor.cKodPracoviste = upperNoBlanks(uconfig.cZibKodPrac());
        call.oDoctor.cPZS = call.oDoctor.cKodPracoviste;
        call.oDoctor.cIcz = uconfig.cZibIcz().toUpper();
        call.oDoctor.cTelefon = uconfig.cZibFakTelefon().toUpper();
        call.oDoctor.cIcp = uconfig.cZibIcp().toUpper();
        call.oDoctor.cOdb = uconfig.cZibOdb().toUpper();
        call.oDoctor.cEmail = uconfig.cZibFakEmail().toUpper();
    };
    const auto confirmed = [](const sukl& call) { msg::info(confirmationOf(call), "Úspěch!"); };
    const auto filed = [](const sukl& call) {
        showAgencyWarning(call);
        return "Podání " + call.lc_resp_id_podani + " bylo potvrzeno\nzprávou " + call.lc_resp_id_zpravy + ".";
    };
    const auto onDate = [this](sukl& call, bool ofRow) {
        call.oDocument.dDatumVystaveni = ofRow && !recepty_.eof() ? recepty_[RECEPTY::datum] : Clock::today();
    };
    const auto run = [client](const QString& action, std::function<void(sukl&)> before,
                              std::function<void(const sukl&)> after) {
        auto call = client();
        before(*call);
        if (callAgency(*call, action, "Komunikuji s CÚ SUKL..."))
            after(*call);
    };

    Panel& row1 = page.row();
    row1.button("APP PING", [=] {
        run(
            "AppPingZEP",
            [=](sukl& call) {
                call.llDebugXml = false;
                call.oDoctor.cLekarID.clear();
                call.oDoctor.cPZS = upperNoBlanks(uconfig.cZibKodPrac());
            },
            confirmed);
    });
    row1.button("Zalozeni Predpisu", [=] {
        run(
            "ZalozitPredpis",
            [=](sukl& call) {
                prescriber(call);
                call.oDocument.dDatumVystaveni = Clock::today();
                call.oDocument.dPlatnostDo = Clock::today().addDays(14);
                call.oDocument.oObsah = testDocument();
            },
            [=](const sukl& call) {
                msg::info(filed(call) + "\nID přijatého receptu je " + call.lc_resp_id_dokladu + ".", "Úspěch!");
            });
    });
    row1.button("SeznamPredpisu", [=] {
        run(
            "SeznamPredpisu", [=](sukl& call) { onDate(call, true); }, confirmed);
    });
    Panel& row2 = page.row();
    for (const char* action :
         {"PripravitVydejePredepisujiciho", "StahnoutVydejePredepisujiciho", "PrevzitVydejePredepisujiciho"}) {
        const QString caption = QString(action).startsWith("Pripravit") ? "PřipravitVydejePredepisujiciho" : action;
        row2.button(caption, [=] {
            run(
                action, [=](sukl& call) { onDate(call, false); }, confirmed);
        });
    }
    Panel& row3 = page.row();
    row3.button("SeznamVydejuPredepisujiciho", [=] {
        run(
            "SeznamVydejuPredepisujiciho", [=](sukl& call) { onDate(call, true); }, confirmed);
    });
    row3.button("NacistPredpis", [=, this] {
        run(
            "NacistPredpis",
            [=, this](sukl& call) {
                onDate(call, true);
                call.lc_ID_Dokladu = recepty_.eof() ? QString() : recepty_[RECEPTY::carkod];
                call.lc_AutorizacniID = recepty_.eof() ? QString() : recepty_[RECEPTY::id_zpravy];
            },
            [](const sukl& call) {
                msg::info(prescriptionStateText(call), "Stav receptu " + call.lc_ID_Dokladu + " na CÚER");
            });
    });
    row3.button("Nacist Lekovy Zaznam", [=] {
        run(
            "NacistLekovyZaznam",
            [=](sukl& call) {
                prescriber(call);
                call.oDocument.oObsah = {{"pacient", testPatient()}, {"delka_atc", 7}, {"obdobi_mesicu", 4}};
            },
            [=](const sukl& call) {
                const auto& patient = call.answer().value("pacient", nlohmann::ordered_json::object());
                msg::info(filed(call) + "\n\nPacient: " +
                              QString::fromStdString(patient.value("prijmeni", "") + " " + patient.value("jmeno", "")) +
                              "\nDatum narození: " + QString::fromStdString(patient.value("datum_narozeni", "")),
                          "Úspěch!");
                for (const char* list : {"c_Predepisujici", "c_Vydavajici", "c_Predpis", "c_Vydej", "c_Duplicita"}) {
                    Cursor rows = textRowsOf(call.answer(), list);
                    showRows(list, rows);
                }
            });
    });
}

void frmRecepty::Init()
{
    frmhlav::Init();
    presunh(Move::Last);
}

std::vector<SumRow> frmRecepty::sumsOf(const Rows& shown) const
{
    PrescriptionSums sums;
    for (const Record& prescription : shown)
        sums.add(prescription);
    return {{"Počet receptů", {sums.count}, true},
            {"Cena", {sums.price}},
            {"Úhrada pojišťovny", {sums.insurer}, true},
            {"Doplatek", {sums.copayment()}}};
}

void frmRecepty::tisk()
{
    if (mayPrint(PrintArea::Ordin))
        printReport({"RecPrehl", "Přehled vystavených receptů", &recepty_});
}

} // namespace zepir
