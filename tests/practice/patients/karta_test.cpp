#include "framework/context/picker.h"
#include "framework/context/product.h"
#include "framework/ui/agenda/frmhlav.h"
#include "framework/ui/grid/personal_data.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "practice/codelists/module.h"
#include "practice/core/kept_series.h"
#include "practice/core/personal_data.h"
#include "practice/patients/karta.h"
#include "practice/patients/module.h"
#include "support/driver/driver.h"
#include "support/os/desktop.h"
#include "support/surgery/surgery.h"
#include "tables/chorob.h"
#include "tables/ciszemi.h"
#include "tables/ockovani.h"
#include "tables/platby.h"
#include "tables/stomagdo.h"

#include "platform/core/postcode.h"
#include "practice/core/birth_number.h"

#include <QAbstractItemView>
#include <QScopeGuard>

namespace zepir {
namespace {

struct PatientCard : Surgery {
    PatientCard()
    {
        registerPatients();
        registerCodeLists();
        uconfig.cZibIcp.set("12345001");
    }

    void open()
    {
        ui.start([] { oApp.oSession->spustform("Karta"); });
    }
    /// Types, and presses Enter.
    void send(const QString& text = {})
    {
        ui.keys(text);
        ui.key(Qt::Key_Return);
    }
    void save() { ui.key(Qt::Key_Right, Qt::ControlModifier); }
    /// From the count Enter passes the diagnosis and the next box, and writes the line on the last one.
    void writeFromTheCount(const QString& count = {})
    {
        send(count);
        send();
        send();
    }
    void openAccountsOf(const QString& name)
    {
        open();
        send(name);
    }

    Driver ui;
};

TEST_F(PatientCard, ADoctorWithoutHisWorkplaceNumberIsToldAtHisFirstLineWhoMaySetIt)
{
    uconfig.cZibIcp.set("");
    uprava.lZibNastaveni.set(false);
    addPatient("Novák Jan", "80-01-01/1238");
    open();
    ui.key(Qt::Key_F9);
    for (const char* typed : {"09543", "", "", ""})
        send(typed);
    EXPECT_THAT(ui.windowText(),
                testing::AllOf(HasText("V nastavení osobní konfigurace není uvedeno IČP"), HasText("lékař MUDr.Lékař"),
                               HasText("správce programu přidělí právo")));
    ui.answer("Chybí IČP");
    // Once: the next line is written without a word.
    for (const char* typed : {"09119", "", "", ""})
        send(typed);
    EXPECT_EQ(db.rows<UCTYVYK>().count(), 2);
}

TEST_F(PatientCard, AddsPatientsAndWritesTheirProceduresFromTheKeyboard)
{
    open();
    for (const auto& [number, name] : {std::pair("8001011238", "Novák Jan Ing."), {"8553121236", "Bílá Eva"}}) {
        ui.key(Qt::Key_Insert);
        send(number);
        send(name);
        save();
        ui.key(Qt::Key_F9);
        send("09543");
        EXPECT_TRUE(ui.hasFocus("vpoc"));
        send();
        EXPECT_TRUE(ui.hasFocus("vdia"));
        send();
        EXPECT_TRUE(ui.hasFocus("vodb"));
        send();
        EXPECT_EQ(ui.text("hbod") + " " + ui.text("hcelkem"), "200 220,00");
        EXPECT_TRUE(ui.hasFocus("vkod"));
        ui.key(Qt::Key_Escape);
    }

    const Patient first = db.find(KARTA::rod_cis, "80-01-01/1238").value();
    EXPECT_EQ(first[KARTA::prij] + '|' + first[KARTA::jm] + '|' + first[KARTA::titul], "Novák|Jan|Ing.");
    EXPECT_EQ(first[KARTA::dat_nar], QDate(1980, 1, 1));
    EXPECT_EQ(accounts.find("0000002").value()[UCTY::id_hlava], first[KARTA::id]);
    EXPECT_EQ(accounts.find("0000004").value()[UCTY::hjmeno], "Bílá Eva");
}

TEST_F(PatientCard, FindsByNameOrBirthNumberAndNeverOpensANearMiss)
{
    addPatient();
    addPatient("Nováková Eva", "85-53-12/1236");
    addPatient("Chalupa Jiří", "85-03-12/1231");
    open();
    const auto found = [&](const QString& typed) {
        ui.type("txtHledat", typed);
        return ui.text("lblJmeno");
    };
    EXPECT_EQ(found("novak"), "Novák Jan");
    ui.key(Qt::Key_Down);
    EXPECT_EQ(ui.text("lblJmeno"), "Nováková Eva");
    EXPECT_EQ(found("8503"), "Chalupa Jiří");
    EXPECT_EQ(found("85-53-12/1236"), "Nováková Eva");

    found("Novotný Petr");
    send();
    EXPECT_TRUE(ui.hasFocus("txtHledat"));
    ui.key(Qt::Key_Insert);
    EXPECT_EQ(ui.text("jmeno"), "Novotný Petr");
}

TEST_F(PatientCard, RefusesAWrongOrRepeatedBirthNumberAndKeepsWhatWasTyped)
{
    addPatient();
    open();
    ui.key(Qt::Key_Insert);
    send("8001011239");
    ui.answer("Rodné číslo 80-01-01/1239 není správné!");
    EXPECT_EQ(ui.text("rod_cis"), "80-01-01/1239");
    ui.enter("rod_cis", "8001011238");
    ui.answer("už má pacient Novák Jan");
    ui.enter("rod_cis", "8553121236");
    save();
    ui.answer("Jméno pacienta musí být vyplněno!");

    ui.keys("Bílá Eva");
    station.otherStation().append(Patient().set(KARTA::id, 99).set(KARTA::rod_cis, "85-53-12/1236"));
    save();
    ui.answer("už má pacient");
    EXPECT_EQ(db.rows<KARTA>().count(), 2);
}

TEST_F(PatientCard, TakesAnOldBirthNumberWhoseCheckDigitZeroStandsForTen)
{
    open();
    ui.key(Qt::Key_Insert);
    send("7801011230");
    send("Dvořák Karel");
    save();
    const Patient saved = db.find(KARTA::rod_cis, "78-01-01/1230").value();
    EXPECT_EQ(saved[KARTA::dat_nar], QDate(1978, 1, 1));
}

TEST_F(PatientCard, ShowsTheInsurersWholeName)
{
    const QString name = "Zaměstnanecká pojišťovna Škoda, Mladá Boleslav";
    station.add(RecordOf<POJISTOV>().set(POJISTOV::kod, "209").set(POJISTOV::naz, name));
    station.add(Patient().set(KARTA::jmeno, "Novák Jan").set(KARTA::rod_cis, "80-01-01/1238").set(KARTA::hpoj, "209"));
    openAccountsOf("Novák");
    ui.page("Karta");
    EXPECT_THAT(ui.windowText(), HasText(name));
}

TEST_F(PatientCard, APostcodeGetsItsSpace)
{
    station.add(Patient().set(KARTA::jmeno, "Novák Jan").set(KARTA::rod_cis, "80-01-01/1238"));
    openAccountsOf("Novák");
    ui.page("Karta");
    ui.start([&] { dynamic_cast<frmKarta&>(ui.window()).pressButton("zmena"); });
    ui.enter("PSČ", "56201");
    EXPECT_EQ(ui.text("PSČ"), "562 01");
}

TEST_F(PatientCard, AnEuMarkSetOnTheCardIsOfferedToTheOpenAccountsAlone)
{
    station.add(
        Patient().set(KARTA::jmeno, "Müller Hans").set(KARTA::rod_cis, "80-21-01/1237").set(KARTA::hpoj, "111"));
    for (const auto& [number, closed] : {std::pair{"0000002", ""}, {"0000004", "X"}}) {
        station.handedOut(accountSeries(), number);
        station.add(RecordOf<UCTY>().set(UCTY::hciv, number).set(UCTY::hrod, "80-21-01/1237").set(UCTY::hukl, closed));
    }
    const auto markOf = [&](const char* number) { return accounts.find(number).value()[UCTY::htyp]; };
    for (const char* answer : {"Ne", "Ano"}) {
        openAccountsOf("Müller");
        ui.page("Karta");
        ui.start([&] { dynamic_cast<frmKarta&>(ui.window()).pressButton("zmena"); });
        ui.enter("htyp", "4");
        save();
        EXPECT_THAT(ui.windowText(), testing::AllOf(HasText("Účet 0000002"), testing::Not(HasText("0000004"))));
        ui.answer("Přejete si je označit jako účty pojištěnce jiného státu EU?", answer);
        EXPECT_EQ(db.find(KARTA::jmeno, "Müller Hans").value()[KARTA::htyp], "4");
        EXPECT_EQ(markOf("0000002"), answer == QString("Ano") ? "4" : "");
        EXPECT_EQ(markOf("0000004"), "");
        ui.closeWindow();
        // Put back for the second answer, the account as it was.
        db.update(db.find(KARTA::jmeno, "Müller Hans").value().set(KARTA::htyp, ""));
    }
}

TEST(Postcode, IsWrittenWithItsSpace)
{
    const std::pair<const char*, const char*> cases[] = {
        {"56201", "562 01"},      {"562 01", "562 01"},   {" 5 6201", "562 01"},
        {"5620", "5620"},         {"D-80331", "D-80331"}, {"", ""},
        {"SK 81101", "SK 81101"},
    };
    for (const auto& [typed, written] : cases)
        EXPECT_EQ(postcodeWritten(typed), written) << typed;
    // Only a Czech one: Berlin's stays as Germany writes it.
    EXPECT_EQ(postcodeWritten("10115", "DE"), "10115");
    EXPECT_EQ(postcodeWritten("10115", "cz"), "101 15");
    EXPECT_EQ(postcodeWritten("10115", ""), "101 15");
}

TEST_F(PatientCard, AForeignersPostcodeKeepsItsForm)
{
    station.add(Patient().set(KARTA::jmeno, "Müller Hans").set(KARTA::rod_cis, "80-21-01/1237").set(KARTA::kod2, "DE"));
    openAccountsOf("Müller");
    ui.page("Karta");
    ui.start([&] { dynamic_cast<frmKarta&>(ui.window()).pressButton("zmena"); });
    ui.enter("PSČ", "10115");
    EXPECT_EQ(ui.text("PSČ"), "10115");
    ui.enter("Kód státu", "CZ");
    ui.enter("PSČ", "56201");
    EXPECT_EQ(ui.text("PSČ"), "562 01");
}

TEST(ForeignersNumber, RaisesTheMonthByTwentyAndPassesTheCheck)
{
    const auto none = [](const QString&) { return false; };
    for (const auto& [born, woman, number] : {std::tuple(QDate(1980, 1, 1), false, "80-21-01/0008"),
                                              {QDate(1980, 1, 1), true, "80-71-01/0002"},
                                              {QDate(2004, 12, 31), false, "04-32-31/0010"},
                                              {QDate(1950, 6, 5), true, "50-76-05/000"}}) {
        const std::optional<QString> made = foreignersNumber(born, woman, none);
        ASSERT_TRUE(made) << dtoc(born);
        EXPECT_EQ(*made, number);
        EXPECT_TRUE(lrod(*made)) << *made;
        EXPECT_EQ(birthDateOf(*made), born) << *made;
    }
    // A number that a card has is passed by.
    const QString next =
        foreignersNumber(QDate(1980, 1, 1), false, [](const QString& n) { return n == "80-21-01/0008"; }).value();
    EXPECT_EQ(next, "80-21-01/0019");
    EXPECT_FALSE(foreignersNumber(QDate(), false, none));
    EXPECT_FALSE(foreignersNumber(QDate(2060, 1, 1), false, none));
}

TEST_F(PatientCard, AForeignerWithoutABirthNumberIsOfferedOneOfTheForeignersForm)
{
    open();
    ui.key(Qt::Key_Insert);
    send();
    send("Müller Hans");
    ui.enter("pojistka", "802760012345678");
    ui.enter("htyp", "5");
    ui.answer("Tento údaj může být buďto prázdný nebo mít hodnotu 4. Pole \"Pojištěnec EU\" má hodnotu 4 u "
              "pojištěnce jiného státu EU");
    ui.enter("htyp", "4");
    station.add(RecordOf<CISZEMI>().set(CISZEMI::stat, "Německo").set(CISZEMI::kod2, "DE"));
    ui.enter("Kód státu", "de");
    EXPECT_EQ(ui.text("Stát"), "Německo");
    ui.enter("PSČ", "10115");
    ui.enter("Obec", "Berlin");
    save();
    EXPECT_EQ(ui.title(), "Rodné číslo cizince");
    EXPECT_THAT(ui.windowText(), HasText("měsíc zvýšen o 20 (u žen o 70)"));
    ui.press("OK");
    ui.answer("Vyplňte datum narození.");
    ui.press("Storno");
    EXPECT_FALSE(db.find(KARTA::jmeno, "Müller Hans"));
    EXPECT_TRUE(ui.hasFocus("rod_cis"));

    ui.enter("dat_nar", "01.01.1980");
    save();
    EXPECT_EQ(ui.text("txtDat_nar"), "01.01.1980");
    ui.press("OK");
    const Patient saved = db.find(KARTA::jmeno, "Müller Hans").value();
    EXPECT_EQ(saved[KARTA::rod_cis], "80-21-01/0008");
    EXPECT_EQ(saved[KARTA::dat_nar], QDate(1980, 1, 1));
    EXPECT_EQ(saved[KARTA::psc], "10115");
    EXPECT_EQ(saved[KARTA::htyp], "4");
    EXPECT_EQ(saved[KARTA::stat], "Německo");

    // A second one born that day, a woman, gets a number of her own.
    ui.page("Seznam");
    ui.key(Qt::Key_Insert);
    send();
    send("Müller Anna");
    save();
    ui.enter("txtDat_nar", "01.01.1980");
    ui.choose("opgPohlavi", "žena");
    ui.press("OK");
    EXPECT_EQ(db.find(KARTA::jmeno, "Müller Anna").value()[KARTA::rod_cis], "80-71-01/0002");
}

TEST_F(PatientCard, AnInsuredNumberLongerThanTheCardHoldsIsRefusedWholeNotCut)
{
    open();
    ui.key(Qt::Key_Insert);
    send("8001011238");
    send("Müller Hans");
    ui.enter("pojistka", "8027600123456789");
    ui.answer("Zapsaný text má 16 znaků. Pole pojme nejvýše 15 znaků. Takový text nelze uložit, opravte jej.");
    EXPECT_EQ(ui.text("pojistka"), "8027600123456789");
    EXPECT_TRUE(ui.hasFocus("pojistka"));
    save();
    ui.answer("Pole pojme nejvýše 15 znaků.");
    EXPECT_FALSE(db.find(KARTA::jmeno, "Müller Hans"));

    ui.enter("pojistka", "802760012345678");
    save();
    EXPECT_EQ(db.find(KARTA::jmeno, "Müller Hans").value()[KARTA::pojistka], "802760012345678");
}

TEST_F(PatientCard, RefusesAnUnknownCodeOrABadCountAndKeepsWhatWasTyped)
{
    addPatient();
    openAccountsOf("nov");
    send("09544");
    ui.answer("Výkon 09544 není v sazebníku výkonů!\n\nPřejete si jej vyhledat nebo doplnit v sazebníku?", "Ne");
    EXPECT_EQ(ui.text("vkod"), "09544");

    ui.key(Qt::Key_Down, Qt::AltModifier);
    ui.choose("zibgrd1", "09119");
    ui.press("OK");
    send();
    for (const char* count : {"10", "0"}) {
        ui.type("vpoc", count);
        ui.press("cmdVykony");
        ui.answer("Počet musí být v rozmezí 1 až 9!");
        EXPECT_EQ(ui.text("vkod") + " " + ui.text("vpoc").trimmed(), QString("09119 ") + count);
    }
    // A diagnosis is feminine.
    ui.enter("Dg.", "K0");
    ui.answer("Diagnóza K0 není v číselníku diagnóz!\n\nPřejete si ji vyhledat nebo doplnit v číselníku?", "Ne");
    EXPECT_FALSE(db.rows<UCTY>().exists());
}

TEST_F(PatientCard, ADentistsLineIsRefusedACodeForAnotherKindOfTooth)
{
    fconfig.cZibLicZepir.set("D");
    station.add(RecordOf<VYKONY>().set(VYKONY::kod, "00922").set(VYKONY::naz, "Výplň dočasného zubu"));
    addPatient();
    openAccountsOf("nov");
    ui.enter("vkod", "00922");
    ui.enter("Lok.", "36");
    ui.press("cmdVykony");
    ui.answer("Výkon 00922 je určen pro dočasný zub!");
    EXPECT_FALSE(db.rows<UCTYVYK>().exists());
    EXPECT_EQ(ui.text("vkod") + " " + ui.text("Lok."), "00922 36");
    ui.enter("Lok.", "75");
    ui.press("cmdVykony");
    EXPECT_EQ(db.rows<UCTYVYK>().first().value()[UCTYVYK::lokalita], "75");
}

TEST_F(PatientCard, ADentistsProductIsRefusedWithoutTheToothItsListDemands)
{
    fconfig.cZibLicZepir.set("D");
    station.add(RecordOf<STOMAGDO>()
                    .set(STOMAGDO::kod, "0080001")
                    .set(STOMAGDO::naz, "Lokalizace zubu A")
                    .set(STOMAGDO::max, 100)
                    .set(STOMAGDO::pvk, "A")
                    .set(STOMAGDO::pvz, "A"));
    addPatient();
    openAccountsOf("nov");
    ui.key(Qt::Key_F10);
    ui.enter("ltyp", "4");
    ui.enter("lkod", "0080001");
    ui.press("cmdLeky");
    ui.answer("Kód 0080001 má povinné vyplnění kvadrantu. Musí být 0123456789!\n\nKód 0080001 má povinné vyplnění "
              "zubu. Musí být 0123456789!");
    EXPECT_FALSE(db.rows<UCTYLEKY>().exists());
    EXPECT_EQ(ui.text("lkod"), "0080001");
    ui.enter("llokalita", "36");
    ui.press("cmdLeky");
    EXPECT_EQ(db.rows<UCTYLEKY>().first().value()[UCTYLEKY::lokalita], "36");
}

TEST_F(PatientCard, AnUnknownCodeIsAddedToTheTariffWithWhatWasTyped)
{
    addPatient();
    openAccountsOf("nov");
    send("01021");
    ui.answer("Výkon 01021 není v sazebníku výkonů!", "Ano");
    EXPECT_EQ(ui.title(), "Vyhledejte výkon:");
    ui.key(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(ui.text("txtKod"), "01021");
    ui.enter("Název", "Vyšetření nové");
    ui.enter("Body", "120");
    // The saved entry is the one chosen.
    save();
    EXPECT_EQ(ui.text("vkod"), "01021");
    EXPECT_TRUE(db.find(VYKONY::kod, "01021").has_value());
}

TEST_F(PatientCard, CorrectsAndDeletesLinesAndWritesDrugs)
{
    const Account account = addAccount(addPatient());
    openAccountsOf("nov");
    ui.key(Qt::Key_Down);
    send();
    EXPECT_EQ(ui.text("vkod"), "09543");
    send();
    writeFromTheCount("2");
    EXPECT_EQ(ui.text("hcelkem"), "541,00");
    ui.picture("karta-vykony");

    ui.key(Qt::Key_F10);
    send("12345");
    writeFromTheCount("0,5");
    EXPECT_EQ(ui.text("hcena"), "126,25");
    ui.key(Qt::Key_Down);
    ui.key(Qt::Key_Delete);
    ui.answer("Opravdu chcete vymazat tento řádek účtu?", "Ano");
    EXPECT_EQ(totalOf(account), 541);
    EXPECT_EQ(db.rows<UCTY>().count(), 1);
}

TEST_F(PatientCard, ARepeatBeyondTheCodesLifetimeIsWrittenWithAWarning)
{
    station.add(RecordOf<VYKONY>()
                    .set(VYKONY::kod, "00949")
                    .set(VYKONY::bod, 300)
                    .set(VYKONY::zivotkra, 1)
                    .set(VYKONY::zivot, 12));
    addPatient();
    openAccountsOf("nov");
    send("00949");
    writeFromTheCount();
    send("00949");
    writeFromTheCount();
    ui.answer("Výkon 00949 ze dne " + today.toString("dd.MM.yyyy") +
              " překračuje životnost kódu 1 krát za 12 měs. Pacient jej už má: " + today.toString("dd.MM.yyyy") +
              " na účtu 0000002.");
    EXPECT_EQ(db.matching(UCTYVYK::vkod, "00949").count(), 2);
}

TEST_F(PatientCard, EscLeavesALineWhoseDateIsInvalid)
{
    addAccount(addPatient());
    openAccountsOf("nov");
    ui.type("vdat", "31.02.2025");
    ui.key(Qt::Key_Escape);
    EXPECT_TRUE(ui.hasFocus("txtHledat"));
    EXPECT_NE(ui.text("vdat"), "31.02.2025");
}

TEST_F(PatientCard, OffersNoChangeOfAClosedAccount)
{
    const Account account = addAccount(addPatient());
    openAccountsOf("nov");
    const auto offered = [&] {
        return std::tuple(ui.isEnabled("cmdOpravitVykony"), ui.isEnabled("cmdVymazatVykony"),
                          ui.isEnabled("Vymazat účet"), ui.isEnabled("Hlavička..."));
    };
    EXPECT_EQ(offered(), std::tuple(true, true, true, true));
    ui.key(Qt::Key_Escape);
    ASSERT_OK(accounts.setClosed(account[UCTY::hciv], true));
    send();
    ui.choose("grdUcty", "0000002");
    EXPECT_EQ(offered(), std::tuple(false, false, false, false));
}

TEST_F(PatientCard, ALineForAnAccountClosedAMomentAgoWaitsForANewOne)
{
    const Account account = addAccount(addPatient());
    openAccountsOf("nov");
    send("09119");
    ASSERT_OK(Accounts(station.otherStation()).setClosed(account[UCTY::hciv], true));
    writeFromTheCount();
    ui.answer("Účet č. 0000002 je uzavřen");
    EXPECT_THAT(ui.text("lblUcet"), HasText("Nový účet"));
    send();
    EXPECT_EQ(totalOf(account), 321);
    EXPECT_EQ(accounts.find("0000004").value()[UCTY::hbod], 35);

    ui.choose("grdUcty", "0000002");
    EXPECT_FALSE(ui.isEnabled("vkod"));
}

TEST_F(PatientCard, AnAccountThatCouldNotBeStoredGivesItsNumberBack)
{
    addPatient();
    addPatient("Bílá Eva", "85-53-12/1236");
    openAccountsOf("nov");
    send("09543");
    {
        CursorOf<KARTA> cards = station.otherStation().cursor<KARTA>();
        ASSERT_TRUE(cards.seek(KARTA::rod_cis, "80-01-01/1238"));
        cards.remove();
    }
    ui.press("cmdVykony");
    ui.answer("Pacient nebyl nalezen v kartotéce.");
    EXPECT_EQ(db.rows<UCTY>().count(), 0);
    ui.closeWindow();

    // The next account takes the number that the failed one drew.
    openAccountsOf("bíl");
    send("09543");
    ui.press("cmdVykony");
    EXPECT_EQ(accounts.find("0000002").value()[UCTY::hjmeno], "Bílá Eva");
}

TEST_F(PatientCard, OpensEditsAndDeletesAnAccountByHand)
{
    addPatient();
    openAccountsOf("nov");
    ui.press("Nový účet...");
    ui.enter("hdat", "1.4.2025");
    ui.press("OK");
    send("09543");
    writeFromTheCount();
    ui.press("Hlavička...");
    ui.enter("hpoj", "201");
    ui.press("OK");
    const Account account = accounts.find("0000002").value();
    EXPECT_EQ(account[UCTY::hdat], QDate(2025, 4, 1));
    EXPECT_EQ(account[UCTY::hcelkem], 200);

    ui.press("Vymazat účet");
    ui.answer("Opravdu chcete vymazat účet č. 0000002", "Ano");
    EXPECT_EQ(db.rows<UCTY>().count() + db.rows<UCTYVYK>().count(), 0);
}

TEST_F(PatientCard, KeepsAMedicalRecordWhichThenProtectsTheCard)
{
    const Patient patient = addPatient();
    openAccountsOf("nov");
    ui.key(Qt::Key_F11);
    ui.key(Qt::Key_Insert);
    save();
    ui.answer("musí mít datum a text");
    send("Bolest v krku.");
    ui.keys("Klid.");
    // A record is of a day that has come.
    const QString typed = ui.text("datum");
    ui.enter("datum", QString(typed).replace("05.04.2025", "06.04.2025"));
    ui.press("ulozit");
    ui.answer("Datum záznamu 06.04.2025 nemůže být pozdější než pracovní datum 05.04.2025.");
    EXPECT_FALSE(db.find(CHOROB::id_hlava, patient[KARTA::id]));
    ui.enter("datum", typed);
    ui.press("ulozit");
    const auto entry = db.find(CHOROB::id_hlava, patient[KARTA::id]).value();
    EXPECT_THAT(entry[CHOROB::text], testing::AllOf(HasText("Bolest v krku."), HasText("\nKlid.")));
    EXPECT_EQ(entry[CHOROB::rod_cis] + entry[CHOROB::lekar], "80-01-01/1238MUDr.Lékař");
    ui.picture("karta-chorobopis");

    ui.key(Qt::Key_F9);
    ui.key(Qt::Key_Delete, Qt::ControlModifier);
    ui.answer("Kartu nelze vymazat");
    ui.key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(Control::of(&ui.widget("rod_cis"))->isEditable());
    EXPECT_TRUE(ui.hasFocus("jmeno"));
}

TEST_F(PatientCard, EveryRecordThatFollowsTheNumberProtectsTheCardAndTheNumber)
{
    // A vaccination hangs on the card, a payment only carries the number: the removal and the change of the number
    // take them along, the card's own delete and edit would not.
    const Patient vaccinated = addPatient();
    station.add(RecordOf<OCKOVANI>()
                    .set(OCKOVANI::id_hlava, vaccinated[KARTA::id])
                    .set(OCKOVANI::rod_cis, vaccinated[KARTA::rod_cis]));
    const Patient paying = addPatient("Bílá Eva", "85-53-12/1236");
    station.add(RecordOf<PLATBY>().set(PLATBY::hrod, paying[KARTA::rod_cis]));
    addPatient("Černý Petr", "75-01-01/0000");

    // The list finds each by name, and there the card is deleted or edited.
    const auto onCardOf = [&](const QString& name) {
        open();
        ui.keys(name);
    };
    onCardOf("nov");
    ui.key(Qt::Key_Delete, Qt::ControlModifier);
    ui.answer("Kartu nelze vymazat, protože pacient má účty nebo záznamy v kartě!");
    ui.key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(Control::of(&ui.widget("rod_cis"))->isEditable());
    ui.key(Qt::Key_Left, Qt::ControlModifier);
    ui.closeWindow();

    onCardOf("bíl");
    ui.key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(Control::of(&ui.widget("rod_cis"))->isEditable());
    ui.key(Qt::Key_Left, Qt::ControlModifier);
    ui.closeWindow();

    onCardOf("čer");
    ui.key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(Control::of(&ui.widget("rod_cis"))->isEditable());
}

TEST_F(PatientCard, FollowsTheUsersRights)
{
    addAccount(addPatient());
    uprava.iZibOrdin.set(int(Access::Add));
    uprava.iZibKartot.set(int(Access::View));
    openAccountsOf("nov");
    ui.key(Qt::Key_Down);
    send();
    ui.answer("nepovolují provádět opravy");
    ui.key(Qt::Key_Delete);
    ui.answer("nepovolují provádět mazání");
    ui.key(Qt::Key_F11);
    ui.key(Qt::Key_Insert);
    EXPECT_FALSE(Control::of(&ui.widget("jmeno"))->isEditable());
    ui.key(Qt::Key_Left, Qt::ControlModifier);
    ui.answer("odmítnout změny", "Ano");
    ui.closeWindow();

    uprava.iZibOrdin.set(int(Access::None));
    openAccountsOf("nov");
    EXPECT_FALSE(ui.has("vkod") || ui.has("grdChorob"));
    ui.closeWindow();

    uprava.iZibKartot.set(int(Access::None));
    open();
    ui.answer("nepovolují vstup");
}

TEST_F(PatientCard, TheRecordsListIsExportedOnlyAtTheSurgerysLevel)
{
    const FakeDesktop desktop;
    const Patient patient = addPatient();
    station.add(RecordOf<CHOROB>()
                    .set(CHOROB::id_hlava, patient[KARTA::id])
                    .set(CHOROB::rod_cis, patient[KARTA::rod_cis])
                    .set(CHOROB::datum, DateTime(QDate(2025, 4, 5), QTime(9, 0)))
                    .set(CHOROB::text, "Varicella, planá neštovice."));
    registerPersonalDataRules();
    const auto reset = qScopeGuard([] {
        personalDataRules() = {};
        aplconfig.lZibGdpr.set(false);
        uprava.iZibOrdin.set(90);
        uprava.iZibKartot.set(90);
    });
    aplconfig.lZibGdpr.set(true);
    // The receptionist may take the cards out, and only look at the records.
    uprava.iZibKartot.set(int(Access::PrintPersonalData));
    const auto exportRecords = [&] {
        openAccountsOf("nov");
        ui.key(Qt::Key_F11);
        ui.start([grid = zibgrd::of(&ui.widget("grdChorob"))] { grid->export2excel(); });
    };
    qsizetype exported = 0;
    for (const char* variant : {"P", "D"}) {
        SCOPED_TRACE(variant);
        fconfig.cZibLicZepir.set(variant);
        uprava.iZibOrdin.set(int(Access::View));
        exportRecords();
        ui.answer("Vaše přístupová práva nepovolují provádět tisky a exporty.");
        ui.closeWindow();
        EXPECT_EQ(listFiles(documentsFolder(), "gridexcel*").size(), exported);

        uprava.iZibOrdin.set(int(Access::PrintPersonalData));
        exportRecords();
        ui.closeWindow();
        const QStringList files = listFiles(documentsFolder(), "gridexcel*");
        ASSERT_EQ(files.size(), ++exported);
        EXPECT_THAT(QString::fromUtf8(readFile(documentsFolder() + files.last()).orThrow()), HasText("Varicella"));
    }
}

TEST_F(PatientCard, OffersTheOldCardsHealthAsColumnsOnlyToTheSurgery)
{
    addPatient();
    registerPersonalDataRules();
    const auto reset = qScopeGuard([] {
        personalDataRules() = {};
        uprava.iZibOrdin.set(90);
    });
    // What the header's "Přidat sloupec" offers are the list's columns that it does not show.
    const auto columns = [&] {
        open();
        QStringList captions;
        for (const GridColumn* column : zibgrd::of(&ui.widget("zibgrd1"))->columns())
            captions << column->caption();
        ui.closeWindow();
        return captions.join(u'|');
    };
    uprava.iZibKartot.set(85);
    uprava.iZibOrdin.set(10);
    const QString outside = columns();
    for (const char* health : {"Choroba 1", "Leky 5", "Úraz 1", "Krevní skupina", "Dispenz.péče"})
        EXPECT_FALSE(outside.contains(health)) << health;
    EXPECT_TRUE(outside.contains("Telefon"));
    uprava.iZibOrdin.set(20);
    EXPECT_TRUE(columns().contains("Choroba 1"));
}

TEST_F(PatientCard, OffersTheOldCardsHealthAsFilterCriteriaOnlyToTheSurgery)
{
    addPatient();
    registerPersonalDataRules();
    const auto reset = qScopeGuard([] {
        personalDataRules() = {};
        uprava.iZibOrdin.set(90);
        uprava.iZibKartot.set(90);
    });
    const auto criteria = [&] {
        open();
        ui.start([&card = dynamic_cast<frmhlav&>(ui.window())] { card.pressButton("filtr"); });
        const QString offered = ui.windowText();
        ui.closeWindow();
        ui.closeWindow();
        return offered;
    };
    uprava.iZibKartot.set(85);
    uprava.iZibOrdin.set(10);
    const QString outside = criteria();
    for (const char* health : {"Choroba 1", "Leky 1", "Alergie", "Krevní skupina", "Dispenz.péče"})
        EXPECT_FALSE(outside.contains(health)) << health;
    EXPECT_TRUE(outside.contains("Telefon"));
    uprava.iZibOrdin.set(20);
    EXPECT_TRUE(criteria().contains("Choroba 1"));
}

TEST_F(PatientCard, AsAPickerHandsBackThePatientOrNothing)
{
    addPatient();
    addPatient("Bílá Eva", "85-53-12/1236");
    std::optional<prenosy> chosen;
    ui.start([&] { chosen = pick("Karta", "", "Nov"); });
    send();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->get<QString>("cRod_cis") + " " + chosen->get<QString>("cPoj"), "80-01-01/1238 111");

    ui.start([&] { chosen = pick("Karta", "85-53-12/1236"); });
    ui.key(Qt::Key_Escape);
    EXPECT_FALSE(chosen);
}

TEST_F(PatientCard, AChangeOfTheWorkingDateReachesTheOpenCardsNewLinesButNotADateTyped)
{
    const QDate yesterday = today.addDays(-1);
    oApp.oMojeAplikace->setDatum(yesterday);
    addPatient();
    openAccountsOf("nov");
    EXPECT_EQ(ui.text("vdat"), yesterday.toString("dd.MM.yyyy"));
    // The next morning, with the card left open.
    oApp.oMojeAplikace->setDatum(today);
    send("09543");
    EXPECT_EQ(ui.text("vdat"), today.toString("dd.MM.yyyy"));
    writeFromTheCount();
    EXPECT_EQ(db.rows<UCTYVYK>().last().value()[UCTYVYK::vdat], today);

    // A day that the user typed stays his.
    const QDate typed = today.addDays(-3);
    ui.type("vdat", typed.toString("dd.MM.yyyy"));
    ui.key(Qt::Key_Return);
    oApp.oMojeAplikace->setDatum(today.addDays(-2));
    ui.type("vkod", "09543");
    ui.key(Qt::Key_Return);
    writeFromTheCount();
    EXPECT_EQ(db.rows<UCTYVYK>().last().value()[UCTYVYK::vdat], typed);
}

TEST_F(PatientCard, TheDraftOfANewAccountIsNotListedAsAnOpenOne)
{
    addAccount(addPatient());
    // A month later no account takes today's care, so the list proposes a new one.
    oApp.oMojeAplikace->setDatum(today.addMonths(1));
    openAccountsOf("nov");
    const QAbstractItemModel& list = *qobject_cast<QAbstractItemView*>(&ui.widget("grdUcty"))->model();
    int state = 0;
    while (state < list.columnCount() && list.headerData(state, Qt::Horizontal).toString() != "Stav")
        ++state;
    QStringList rows;
    for (int row = 0; row < list.rowCount(); ++row)
        rows << list.index(row, 0).data().toString() + ' ' + list.index(row, state).data().toString();
    EXPECT_EQ(rows, (QStringList{"nový návrh", "0000002 otevřen"}));
    EXPECT_THAT(ui.text("lblUcet"), HasText("Nový účet"));
}

TEST_F(PatientCard, ADentalProductIsTakenByItsSevenDigitsAndAMissingOneCanBeFound)
{
    fconfig.cZibLicZepir.set("D");
    station.add(RecordOf<STOMAGDO>().set(STOMAGDO::kod, "80001").set(STOMAGDO::naz, "Krátký kód"));
    station.add(RecordOf<STOMAGDO>().set(STOMAGDO::kod, "0080002").set(STOMAGDO::naz, "Korunka"));
    addPatient();
    openAccountsOf("nov");
    ui.key(Qt::Key_F10);
    // The five digits that the batch would refuse are the seven, which the list lacks.
    ui.type("lkod", "80001");
    ui.key(Qt::Key_Return);
    ui.answer("Kód výrobku 0080001 není v číselníku „Stomatologické výrobky“!\n\nPřejete si jej vyhledat nebo "
              "doplnit v číselníku?",
              "Ne");
    EXPECT_EQ(ui.text("lkod"), "0080001");

    ui.type("lkod", "80003");
    ui.key(Qt::Key_Return);
    ui.answer("Kód výrobku 0080003 není v číselníku", "Ano");
    ui.choose("zibgrd1", "Korunka");
    ui.press("OK");
    EXPECT_EQ(ui.text("lkod"), "0080002");
    EXPECT_TRUE(ui.hasFocus("lmnoz"));
}

} // namespace
} // namespace zepir

namespace zepir {
namespace {

TEST_F(PatientCard, TheRecordsLookGivesTheWiderSideToTheTextOrToTheList)
{
    addPatient();
    for (const int look : {1, 2}) {
        fconfig.nZibVzhledChor.set(look);
        open();
        ui.page("Chorobopis (F11)");
        const int list = ui.widget("grdChorob").width();
        const int text = ui.widget("text").width();
        if (look == 1)
            EXPECT_GT(text, list) << "LP: more text, a narrower overview";
        else
            EXPECT_GT(list, text) << "HD: less text, a wider overview";
        ui.closeWindow();
    }
}

} // namespace
} // namespace zepir
