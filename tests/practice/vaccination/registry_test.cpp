#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/print/module.h"
#include "framework/ui/dialogs/form_toolbar.h"
#include "practice/codelists/module.h"
#include "practice/core/practice_type.h"
#include "practice/patients/karta.h"
#include "practice/patients/module.h"
#include "practice/vaccination/covid_dialogs.h"
#include "practice/vaccination/module.h"
#include "practice/vaccination/record_dialogs.h"
#include "practice/vaccination/registry_client.h"
#include "practice/vaccination/registry_dialogs.h"
#include "practice/vaccination/rules.h"
#include "support/driver/driver.h"
#include "support/driver/inspection.h"
#include "support/os/desktop.h"
#include "support/server/http_server.h"
#include "support/surgery/surgery.h"
#include "tables/chorob.h"
#include "tables/curuzis_davky.h"
#include "tables/curuzis_ockovani.h"
#include "tables/curuzis_seznam_ockovaciseznam.h"
#include "tables/curuzis_seznam_registrace.h"
#include "tables/curuzis_seznam_rezervace.h"
#include "tables/curuzis_vakcinace.h"
#include "tables/eo_latka.h"
#include "tables/eo_nemoc.h"
#include "tables/ockovani.h"
#include "tables/vakcin.h"

#include <QComboBox>
#include <QLineEdit>

namespace zepir {
namespace {

struct Registry : Surgery {
    Registry()
    {
        registerPrint();
        registerPatients();
        registerCodeLists();
        registerVaccination();
    }

    void openVaccinations()
    {
        ui.start([] { oApp.oSession->spustform("Karta"); });
        ui.keys("Novák");
        ui.key(Qt::Key_Return);
        ui.page("Očkování");
    }
    void save() { ui.key(Qt::Key_Right, Qt::ControlModifier); }

    Driver ui;
};

TEST_F(Registry, AVaccinationWrittenOnTheCardIsSentToTheRegistryOnlyWhenItAnswers)
{
    station.add(
        RecordOf<EO_LATKA>().set(EO_LATKA::kod, "0212345").set(EO_LATKA::naz, "TETAVAX").set(EO_LATKA::nemoci, "A35"));
    station.add(RecordOf<EO_NEMOC>().set(EO_NEMOC::kod, "A35").set(EO_NEMOC::zkratka, "TETAN"));
    addPatient();
    openVaccinations();
    ui.press("cmdNoveOckovani");
    ui.press("OK");
    ui.enter("txtOcklatka", "0212345");
    ui.enter("txtSarze", "AB123");
    ui.choose("txtTypVakc", "PRIMO");
    auto* type = qobject_cast<QComboBox*>(&ui.widget("txtTypVakc"));
    ASSERT_TRUE(type);
    EXPECT_GE(type->contentsRect().width(), type->fontMetrics().horizontalAdvance(type->currentText()))
        << "the list shows its whole text";
    save();
    ui.picture("card_vaccination");
    const auto stored = db.rows<OCKOVANI>().first();
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)[OCKOVANI::nazev] + "|" + (*stored)[OCKOVANI::nemockod] + "|" + (*stored)[OCKOVANI::nemoczkr] +
                  "|" + (*stored)[OCKOVANI::typ],
              "TETAVAX|A35|TETAN|1");

    for (const char* button : {"cmdOdeslatIsin", "cmdOdeslatCuzo"}) {
        ui.press(button);
        ui.answer("není v této instalaci nastavena");
    }
    EXPECT_FALSE((*db.rows<OCKOVANI>().first())[OCKOVANI::euzis]);
    EXPECT_FALSE((*db.rows<OCKOVANI>().first())[OCKOVANI::ecuzo]);

    HttpServer server;
    setInstallation("hosts/uzis", server.host());
    server.answer("/ZapisOckovani", R"({"id": 4711, "cisloDavky": "D-1"})");
    ui.press("cmdOdeslatIsin");
    const auto sent = *db.rows<OCKOVANI>().first();
    EXPECT_TRUE(sent[OCKOVANI::euzis]);
    EXPECT_EQ(sent[OCKOVANI::id_uzis], 4711);
    EXPECT_EQ(sent[OCKOVANI::cisdavky], "D-1");
    EXPECT_FALSE(ui.isEnabled("cmdOdeslatIsin"));

    server.answer("/ZapisVakcinaci", R"({"id": "V-9"})");
    ui.page("ISIN");
    ui.press("cmdNovaVakcinace");
    ui.choose("txtIndi1", "R05   Diabetes mellitus");
    ui.press("OK");
    ASSERT_EQ(db.rows<VAKCIN>().count(), 1);
    EXPECT_EQ((*db.rows<VAKCIN>().first())[VAKCIN::idvakc] + "|" + (*db.rows<VAKCIN>().first())[VAKCIN::stav],
              "V-9|Indikovano");
    ui.picture("card_isin");
}

// As a sent prescription is kept: the registry holds the dose as it was sent.
TEST_F(Registry, ADoseTheRegistryHoldsIsNeitherChangedNorDeleted)
{
    const Patient patient = addPatient();
    station.add(RecordOf<OCKOVANI>()
                    .set(OCKOVANI::id, 600)
                    .set(OCKOVANI::id_hlava, patient[KARTA::id])
                    .set(OCKOVANI::rod_cis, patient[KARTA::rod_cis])
                    .set(OCKOVANI::datum, today)
                    .set(OCKOVANI::typ, "1")
                    .set(OCKOVANI::nazev, "TETAVAX")
                    .set(OCKOVANI::sarze, "AB123")
                    .set(OCKOVANI::euzis, true)
                    .set(OCKOVANI::id_uzis, 4711));
    // The toolbar deletes a line only while the doctor's own record of today stands in the medical record.
    station.add(RecordOf<CHOROB>()
                    .set(CHOROB::id, 700)
                    .set(CHOROB::id_hlava, patient[KARTA::id])
                    .set(CHOROB::rod_cis, patient[KARTA::rod_cis])
                    .set(CHOROB::lekar, ownDoctor()));
    openVaccinations();
    const auto press = [this](const char* button) {
        ui.start([&] { dynamic_cast<frmKarta&>(ui.window()).pressButton(button); });
    };
    press("zmena");
    EXPECT_TRUE(ui.find<QLineEdit>("txtSarze").isReadOnly());
    press("vymazv");
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    save();
    ui.answer("Očkování odeslané do ISIN ÚZIS nelze vymazat, zůstává tam zapsané.");
    EXPECT_EQ(ui.text("txtSarze"), "AB123") << "the dose is back on the page";
    save();
    const auto kept = db.find(OCKOVANI::id, 600);
    ASSERT_TRUE(kept);
    EXPECT_EQ((*kept)[OCKOVANI::sarze], "AB123");
}

// The registry's copy stores a dose once; the card asks, naming the dose already written.
TEST_F(Registry, TheSameDoseWrittenTwiceOnADayIsAskedAbout)
{
    station.add(RecordOf<EO_LATKA>().set(EO_LATKA::kod, "0212345").set(EO_LATKA::naz, "TETAVAX"));
    addPatient();
    openVaccinations();
    const auto write = [&](const char* batch) {
        ui.press("cmdNoveOckovani");
        ui.press("OK");
        ui.enter("txtOcklatka", "0212345");
        ui.enter("txtSarze", batch);
        save();
    };
    write("AB123");
    write("ab123 ");
    const QString question = "Pacient již má ze dne " + dtoc(today) +
                             " zapsané očkování TETAVAX, šarže AB123.\rOpravdu chcete tutéž "
                             "dávku zapsat znovu?";
    ui.answer(question, "Ne");
    EXPECT_EQ(db.rows<OCKOVANI>().count(), 1);
    ui.enter("txtSarze", "CD456");
    save();
    EXPECT_EQ(db.rows<OCKOVANI>().count(), 2) << "another batch is another dose";

    write("AB123");
    ui.answer(question, "Ano");
    EXPECT_EQ(db.rows<OCKOVANI>().count(), 3);
}

TEST_F(Registry, AVaccineExpiredBeforeTheDayItWasGivenIsSavedOnlyWhenTheUserSaysSo)
{
    station.add(RecordOf<EO_LATKA>().set(EO_LATKA::kod, "0212345").set(EO_LATKA::naz, "TETAVAX"));
    addPatient();
    openVaccinations();
    ui.press("cmdNoveOckovani");
    ui.press("OK");
    ui.enter("txtOcklatka", "0212345");
    ui.enter("txtDatum", "31.12.2024");
    ui.enter("txtDatExp", "01.06.2024");
    save();
    ui.answer("Očkovací látka TETAVAX byla v den aplikace 31.12.2024 již prošlá (expirace 01.06.2024).", "Ne");
    EXPECT_EQ(db.rows<OCKOVANI>().count(), 0);
    EXPECT_EQ(ui.text("txtDatExp"), "01.06.2024") << "what was typed stays";

    save();
    ui.answer("byla v den aplikace 31.12.2024 již prošlá", "Ano");
    ASSERT_EQ(db.rows<OCKOVANI>().count(), 1);
    EXPECT_EQ((*db.rows<OCKOVANI>().first())[OCKOVANI::datexp], QDate(2024, 6, 1));

    ui.press("cmdNoveOckovani");
    ui.press("OK");
    ui.enter("txtOcklatka", "0212345");
    ui.enter("txtDatum", "01.06.2024");
    ui.enter("txtDatExp", "01.06.2024");
    save();
    EXPECT_EQ(db.rows<OCKOVANI>().count(), 2) << "a vaccine is good on its last day, and the first stays unasked";
}

// A dose is given on a day that has come, to a patient who was born.
TEST_F(Registry, ADoseDatedAfterTheWorkingDayOrBeforeTheBirthIsRefused)
{
    station.add(RecordOf<EO_LATKA>().set(EO_LATKA::kod, "0212345").set(EO_LATKA::naz, "TETAVAX"));
    const Patient patient = addPatient();
    const QDate born(1984, 3, 14);
    db.matching(KARTA::id, patient[KARTA::id]).set(KARTA::dat_nar, born);
    openVaccinations();
    ui.press("cmdNoveOckovani");
    ui.press("OK");
    ui.enter("txtOcklatka", "0212345");
    const struct {
        QDate given;
        QString refusal;
    } days[] = {
        {today.addDays(1),
         "Datum očkování " + dtoc(today.addDays(1)) + " nemůže být pozdější než pracovní datum " + dtoc(today) + "."},
        {born.addDays(-1),
         "Datum očkování " + dtoc(born.addDays(-1)) + " nemůže předcházet datu narození pacienta " + dtoc(born) + "."},
    };
    for (const auto& [given, refusal] : days) {
        ui.enter("txtDatum", dtoc(given));
        save();
        ui.answer(refusal);
        EXPECT_EQ(db.rows<OCKOVANI>().count(), 0);
        EXPECT_EQ(ui.text("txtDatum"), dtoc(given)) << "what was typed stays";
    }
    ui.enter("txtDatum", dtoc(today));
    save();
    EXPECT_EQ(db.rows<OCKOVANI>().count(), 1);
}

TEST_F(Registry, TheRecordOfGivenVaccinationsAsksHowToFindThePatientAndShowsBothLists)
{
    addPatient();
    HttpServer server;
    setInstallation("hosts/sukl", server.host());
    server.answer("/NacistZaznamyOckovani", R"({"c_Ockujici": [{"lekarjmeno": "MUDr. Bílý", "pzsnazev": "Ordinace"}],
        "c_Ockovani": [{"datumaplikace": "2024-10-01", "kod": "0212345", "nazev": "TETAVAX", "mnozstvi": "0.5"}]})");
    openVaccinations();
    ui.press("cmdVypisOckovani");
    ui.choose("Zibopg1", " podle pasu");
    ui.press("OK");
    ui.answer("Nezadali jste číslo pasu!");
    ui.enter("txtCisloPasu", "123456789");
    ui.press("OK");
    EXPECT_EQ(ui.title(), "Výpis provedeného očkování pacienta");
    EXPECT_EQ(ui.items("grdOckujici"), QStringList({"MUDr. Bílý"}));
    ui.page("Očkování");
    EXPECT_EQ(ui.items("grdOckovani"), QStringList({"01.10.2024"}));
    ui.picture("dlg_ockovacizaznam");
    ui.press("OK");
    EXPECT_THAT(server.requests().at(0).body.toStdString(), testing::HasSubstr("\"cislo_dokladu\":\"123456789\""));
}

TEST_F(Registry, TheCovidDialogsRefuseWhatIsMissingAndKeepWhatTheyWereGiven)
{
    dlg_vakcin vaccination;
    ui.start([&] { vaccination.run(); });
    EXPECT_EQ(ui.text("txtTypNaz"), "SARS-CoV-2 (ICD 11 XN109, SNOMED CT 840533007)");
    EXPECT_TRUE(showsWhole(ui.widget("txtTypNaz")));
    ui.press("OK");
    ui.answer("Pro vakcinaci na COVID-19 je povinné uvést alespoň jednu indikaci.");
    ui.picture("dlg_vakcin");
    ui.press("Storno");

    dlg_vakcdav dose;
    dose.lcOckLatka = "CO19";
    ui.start([&] { dose.run(); });
    EXPECT_EQ(ui.text("txtOckNazev"), "Spikevax bivalent Original/Omicron BA.4-5 (Moderna Biotech Spain, S.L.)");
    EXPECT_TRUE(showsWhole(ui.widget("txtOckNazev")));
    ui.choose("txtOckLatka", "CO01");
    EXPECT_EQ(ui.text("txtOckNazev") + "|" + ui.text("txtCesNaz") + "|" + ui.text("txtMisNaz"),
              "Comirnaty (BioNTech Manufacturing GmbH)|i.m.|Nedominantní paže");
    EXPECT_EQ(dose.ldDatExp, today.addDays(182));
    EXPECT_FALSE(ui.has("chkSmazat"));
    ui.press("OK");
    ui.answer("Není uvedena šarže. Dávka nebude vytvořena.");
    ui.picture("dlg_vakcdav");
    ui.press("Storno");

    dlg_vakcdetail detail;
    detail.lcOckLatka = "CO02";
    ui.start([&] { detail.run(); });
    EXPECT_EQ(ui.text("txtOckNazev"), "COVID-19 Vaccine Moderna (Moderna Biotech Spain, S.L.)");
    EXPECT_TRUE(showsWhole(ui.widget("txtOckNazev")));
    ui.press("OK");

    dlg_vakcstav state;
    ui.start([&] { state.run(); });
    EXPECT_EQ(ui.title(), "Zmena stavu vakcinace");
    ui.press("OK");
    ui.answer("Není uveden stav vakcinace.");
    ui.press("Storno");

    dlg_covid19 test;
    test.llSymptomKasel = true;
    test.llSymptomJine = true;
    test.lcJineSymptomyPopis = "Únava";
    test.lnVysledekPoctAntigen = 2;
    test.lnIndikace = 1;
    ui.start([&] { test.run(); });
    EXPECT_FALSE(ui.isChecked("chkSymptomKasel"));
    EXPECT_EQ(ui.text("txtJineSymptomyPopis"), "");
    ui.press("Storno");
    EXPECT_FALSE(test.lRetVal);
    EXPECT_TRUE(test.llSymptomKasel && test.llSymptomJine);
    EXPECT_EQ(test.lcJineSymptomyPopis, "Únava");

    ui.start([&] { test.run(); });
    ui.check("chkSymptomTeplota");
    ui.picture("dlg_covid19");
    ui.press("OK");
    EXPECT_TRUE(test.lRetVal);
    EXPECT_TRUE(test.llSymptomTeplota && !test.llSymptomKasel && !test.llSymptomJine);
    EXPECT_EQ(test.lcJineSymptomyPopis, "");
}

TEST_F(Registry, TheDoseDialogsShowNoNameForAnUnknownCodeAndStornoKeepsTheDeletion)
{
    dlg_vakcin vaccination;
    vaccination.lcTypOcko = "XX01";
    ui.start([&] { vaccination.run(); });
    EXPECT_EQ(ui.text("txtTypNaz"), "");
    ui.press("Storno");

    dlg_vakcdav dose;
    dose.lcOckLatka = "CO99";
    dose.lcIdDav = "D-17";
    dose.llSmazat = true;
    ui.start([&] { dose.run(); });
    EXPECT_EQ(ui.text("txtOckNazev") + "|" + ui.text("txtCesNaz"), "|i.m.");
    EXPECT_FALSE(ui.isChecked("chkSmazat"));
    ui.press("Storno");
    EXPECT_FALSE(dose.lRetVal);
    EXPECT_TRUE(dose.llSmazat);
    EXPECT_EQ(dose.lcOckLatka, "CO99");

    dlg_vakcdav existing;
    existing.lcIdDav = "D-17";
    existing.lcSarze = "FK1234";
    existing.ldDatExp = today.addDays(-3);
    ui.start([&] { existing.run(); });
    ui.check("chkSmazat");
    ui.press("OK");
    EXPECT_TRUE(existing.lRetVal);
    EXPECT_TRUE(existing.llSmazat);
    EXPECT_EQ(existing.lcOckNazev, "Comirnaty (BioNTech Manufacturing GmbH)");
}

TEST_F(Registry, TheRecordLoadWarnsUnderItsOwnTitleAndHandsBackOnlyTheChosenNumber)
{
    dlg_nacistockzaz ask;
    ask.lcTitulek = "Výpis očkování pacienta";
    ask.lcCisloDokladu = "stary";
    ui.start([&] { ask.run(); });
    EXPECT_EQ(ui.title(), "Výpis očkování pacienta");
    ui.choose("Zibopg1", " podle občanského průkazu");
    ui.press("OK");
    EXPECT_EQ(ui.title(), "Načíst výpis provedeného očkování");
    ui.answer("Nezadali jste číslo občanského průkazu!");
    ui.enter("txtCisloOP", "111222333");
    ui.choose("Zibopg1", " podle pasu");
    ui.enter("txtCisloPasu", "444555666");
    ui.press("OK");
    EXPECT_TRUE(ask.lRetVal);
    EXPECT_EQ(ask.lnIdentif, 3);
    EXPECT_EQ(ask.lcCisloDokladu, "444555666");
    EXPECT_EQ(ask.ldFiltrOd, QDate());
    EXPECT_EQ(ask.lcFiltrKod, "");
}

TEST_F(Registry, TheRegistryDosesAreTitledAndTheirDetailJoinsEmptyCodesAndNames)
{
    auto doses = CursorOf<CURUZIS_OCKOVANI>::temporary();
    doses.append(RecordOf<CURUZIS_OCKOVANI>()
                     .set(CURUZIS_OCKOVANI::cislodavky, "D-1")
                     .set(CURUZIS_OCKOVANI::poradipodanedavky, Decimal(2))
                     .set(CURUZIS_OCKOVANI::mistoaplikacekod, "NP")
                     .set(CURUZIS_OCKOVANI::mistoaplikacenazev, "Nedominantní paže"));
    dlg_nacistdavky dialog(&doses);
    dialog.lc_resp_davky_alias = "curUZIS_Ockovani";
    ui.start([&] { dialog.run(); });
    EXPECT_EQ(ui.title(), "Vakcinační dávky pacienta dle ÚZIS");
    ui.press("cmdDetail");
    EXPECT_EQ(ui.title(), "Detail dávky");
    EXPECT_EQ(ui.text("txtCesta") + "|" + ui.text("txtMisto") + "|" + ui.text("txtPoradi") + "|" +
                  ui.text("txtExpirace"),
              " -|NP - Nedominantní paže|2|");
    ui.press("OK");
    ui.press("OK");
    EXPECT_TRUE(dialog.lRetVal);
    EXPECT_EQ(doses.rows().count(), 0);
}

TEST_F(Registry, TheRegistryListsOpenOnOkAndTheCopyBoxStartsClear)
{
    auto registrations = CursorOf<CURUZIS_SEZNAM_REGISTRACE>::temporary();
    auto reservations = CursorOf<CURUZIS_SEZNAM_REZERVACE>::temporary();
    auto lists = CursorOf<CURUZIS_SEZNAM_OCKOVACISEZNAM>::temporary();
    dlg_vakcreg registered(registrations, reservations, lists);
    ui.start([&] { registered.run(); });
    EXPECT_EQ(ui.title(), "ISIN Vakcinace pacienta");
    EXPECT_TRUE(ui.hasFocus("cmdOk"));
    ui.press("OK");

    auto cases = CursorOf<CURUZIS_VAKCINACE>::temporary();
    cases.append(RecordOf<CURUZIS_VAKCINACE>().set(CURUZIS_VAKCINACE::id, "V-1"));
    auto doses = CursorOf<CURUZIS_DAVKY>::temporary();
    dlg_vakcpac patient(cases, doses);
    patient.llPrepsatVakc = true;
    ui.start([&] { patient.run(); });
    EXPECT_FALSE(ui.isChecked("chkPrepsatVakc"));
    EXPECT_TRUE(ui.hasFocus("cmdOk"));
    ui.press("OK");
    EXPECT_TRUE(patient.lRetVal);
    EXPECT_FALSE(patient.llPrepsatVakc);
}

TEST_F(Registry, ContraindicationsComeFromTheRegistryAndItsFailuresAreShown)
{
    HttpServer server;
    setInstallation("hosts/uzis", server.host());
    server.answer("/NacistKontraindikacePacienta", R"({"kontraindikace": "CastecnaKontraindikace",
        "curUZIS_Kontraindikace": [{"ockovaciLatkaKod": "CO01", "ockovaciLatkaKontraindikaceKod": "CO01_2",
                                    "zapsaloZarizeni": "Nemocnice", "datumZapisu": "2025-03-01T08:00:00"}]})");
    server.answer("/OsobaNesplnujePodminkyTestovani", R"({"chyba": "Registr je nedostupný."})", 503);
    uconfig.cZibPracRc.set("7001011230");
    dlg_kontraindikace dialog;
    dialog.lc_isinid = "1234567890 ";
    ui.start([&] { dialog.run(); });
    ui.waitUntil([&] { return ui.text("txtKontraindikace") == "Pacient má částečnou kontraindikaci."; });
    EXPECT_EQ(ui.text("txtSmazKod"), "CO01_2");
    EXPECT_THAT(ui.text("txtDetailKod"), HasText("do 4 hodin"));
    ui.picture("dlg_kontraindikace");
    ui.press("cmdVytvorKontraindikaci");
    ui.answer("Nezadali jste žádnou kontraindikaci!");
    ui.press("cmdOsobaNesplnujePodminkyTestovaniA");
    EXPECT_EQ(ui.title(), "Pozor, chyba!");
    ui.answer("Registr je nedostupný.");
    EXPECT_FALSE(ui.windowText().contains("Načítám"));

    server.answer("/OsobaNesplnujePodminkyTestovani", R"({"splnuje": false})");
    ui.press("cmdOsobaNesplnujePodminkyTestovaniA");
    EXPECT_EQ(ui.title(), "Kontraindikace");
    ui.answer("Pacient nesplňuje podmínky antigenného testování zdarma.");
    server.answer("/OsobaNesplnujePodminkyTestovani", R"({"splnuje": true})");
    ui.press("cmdOsobaNesplnujePodminkyTestovaniP");
    ui.answer("Pacient splňuje podmínky pro PCR testování.");
    server.answer("/OsobaNesplnujePodminkyTestovani", R"({})");
    ui.press("cmdOsobaNesplnujePodminkyTestovaniP");
    ui.answer("neodpověděla, zda osoba podmínky testování splňuje.");

    server.answer("/NacistKontraindikacePacienta", R"({"chyba": "Pacient neexistuje."})", 404);
    ui.press("cmdNacistKontraindikacePacienta");
    ui.answer("Pacient neexistuje.");
    EXPECT_EQ(ui.text("txtSmazKod"), "CO01_2");
    ui.press("cmdOk");
    EXPECT_THAT(server.requests().at(0).body.toStdString(), testing::HasSubstr("\"1234567890\""));
    // The health worker is known by his birth number too.
    EXPECT_THAT(server.requests().at(0).body.toStdString(), testing::HasSubstr("\"rc\":\"7001011230\""));
}

TEST_F(Registry, TemporaryContraindicationsAreListedWithTheirNumberAndValidity)
{
    HttpServer server;
    setInstallation("hosts/uzis", server.host());
    server.answer("/NacistKontraindikaceDocasnePacienta", R"({"kontraindikace": "CastecnaKontraindikace",
        "curUZIS_KontraindikaceDocasne": [{"cislo": "77", "kontraindikaceDocasnaKod": "DK02", "duvod": "Kontakt",
                                           "platnostDo": "2025-06-30T00:00:00", "zapsaloZarizeni": "Nemocnice",
                                           "datumZapisu": "2025-03-01T08:00:00"}]})");
    dlg_kontraindikace dialog(dlg_kontraindikace::Kind::Temporary);
    dialog.lc_isinid = "1234567890";
    ui.start([&] { dialog.run(); });
    ui.waitUntil([&] { return ui.text("txtKontraindikace") == "Pacient má částečnou kontraindikaci."; });
    EXPECT_EQ(ui.title(), "Kontraindikace dočasné");
    EXPECT_EQ(ui.text("txtSmazCislo") + "|" + ui.text("txtDetailPlatnost") + "|" + ui.text("txtDetailDuvod"),
              "77|30.06.2025|Kontakt");
    EXPECT_THAT(ui.items("grdKontraindikace"), testing::ElementsAre("01.03.2025"));
    ui.press("cmdOk");
}

TEST_F(Registry, TheRegistrysVaccinationsCopiedTwiceStoreEachDoseOnce)
{
    const Patient patient = addPatient();
    auto cases = CursorOf<CURUZIS_VAKCINACE>::temporary();
    cases.append(cases.blank()
                     .set(CURUZIS_VAKCINACE::id, "V1")
                     .set(CURUZIS_VAKCINACE::typockovanikod, "CO19")
                     .set(CURUZIS_VAKCINACE::stav, "Ukoncene")
                     .set(CURUZIS_VAKCINACE::indikace, "R05, V02"));
    cases.append(cases.blank().set(CURUZIS_VAKCINACE::id, "V2").set(CURUZIS_VAKCINACE::typockovanikod, "CHRIP"));
    auto doses = CursorOf<CURUZIS_DAVKY>::temporary();
    const auto dose = [&](const char* id, QDate day, const char* route) {
        doses.append(doses.blank()
                         .set(CURUZIS_DAVKY::id, id)
                         .set(CURUZIS_DAVKY::vakcinaceid, "V1")
                         .set(CURUZIS_DAVKY::datumvakcinace, DateTime(day))
                         .set(CURUZIS_DAVKY::ockovacilatkakod, "CO02")
                         .set(CURUZIS_DAVKY::aplikacnicestakod, route)
                         .set(CURUZIS_DAVKY::sarze, "S1"));
    };
    dose("D2", {2021, 6, 1}, "SC");
    dose("D1", {2021, 5, 1}, "ID");
    for (int round = 0; round < 2; ++round)
        ASSERT_OK(copyRegistryVaccinations(db, patient, cases, doses));
    ASSERT_EQ(db.rows<VAKCIN>().count(), 1);
    const auto copied = *db.rows<VAKCIN>().first();
    EXPECT_EQ(copied[VAKCIN::iddav1] + "|" + copied[VAKCIN::iddav2] + "|" + copied[VAKCIN::indi2], "D1|D2|V02");
    ASSERT_EQ(db.rows<OCKOVANI>().count(), 2);
    QStringList routes;
    for (const auto& record : db.rows<OCKOVANI>().orderedBy(OCKOVANI::tags::datum))
        routes << record[OCKOVANI::aplcesta] + ":" + record[OCKOVANI::pordav] + ":" + record[OCKOVANI::nazev];
    EXPECT_EQ(routes.join(' '), "IDINJ:1:COVID-19 Vaccine Moderna (Moderna Biotech Spain, S.L.) "
                                "SQ:2:COVID-19 Vaccine Moderna (Moderna Biotech Spain, S.L.)");
}

TEST_F(Registry, WithoutAHostEveryRegistryActionFailsInCzech)
{
    ApiUzis client;
    EXPECT_FALSE(client.Api("NacistMojeOckovani", {"2024-01-01", "2024-12-31"}));
    EXPECT_THAT(client.ErrText, HasText("není v této instalaci nastavena"));
    for (const char* action : {"ocko", "nrzp", "mojepaci"}) {
        ui.start([action] { menuActions().run(action); });
        EXPECT_EQ(ui.title(), "Služba není nastavena") << action;
        ui.answer("není v této instalaci nastavena");
    }
}

TEST_F(Registry, TheDoctorsListsAskForTheirPeriodAndSayWhenNothingCame)
{
    HttpServer server;
    setInstallation("hosts/uzis", server.host());
    server.answer("/NacistPacientyNaOckovacimSeznamu", R"({"curUZIS_ockovaciseznam": []})");
    ui.start([] { menuActions().run("ocko"); });
    ui.answer("Na aktuálním očkovacím seznamu nejsou žádní pacienti.");
    EXPECT_THAT(server.requests().at(0).body.toStdString(), testing::HasSubstr("[\"false\"]"));

    oApp.oMojeAplikace->setDatum(QDate(2024, 3, 1));
    ui.start([] { menuActions().run("mojeocko"); });
    EXPECT_EQ(ui.title(), "Načíst moje očkování");
    EXPECT_EQ(ui.text("txtOd") + "-" + ui.text("txtDo"), "02.03.2023-01.03.2024");
    ui.press("Storno");
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(Registry, PatientsAreFoundInTheRegistryAndTheirVaccinationsCopiedWithCounts)
{
    HttpServer server;
    setInstallation("hosts/uzis", server.host());
    server.answer("/NajdiPacienta", R"({"id": "ISIN-7"})");
    server.answer("/NacistVakcinacePacienta", R"({
        "curUZIS_Vakcinace": [{"Id": "V1", "Typockovanikod": "CO19", "Stav": "Probihajici"}],
        "curUZIS_Davky": [{"Id": "D1", "Vakcinaceid": "V1", "Datumvakcinace": "2021-05-01T10:00:00",
                           "Ockovacilatkakod": "CO01", "Aplikacnicestakod": "IM", "Sarze": "S1"}]})");
    addPatient();
    ui.start([] { menuActions().run("vakcvyhl"); });
    ui.answer("Přejete si pokračovat?", "Ano");
    ui.answer("Nalezeno v systému ISIN: 1");
    EXPECT_EQ((*db.rows<KARTA>().first())[KARTA::isinid], "ISIN-7");

    for (int round = 0; round < 2; ++round) {
        ui.start([] { menuActions().run("vakcvakc"); });
        ui.answer("Přejete si pokračovat?", "Ano");
        ui.answer(round == 0 ? "Nových dávek: 1" : "Nových dávek: 0");
    }
    EXPECT_EQ(db.rows<VAKCIN>().count(), 1);
    EXPECT_EQ(db.rows<OCKOVANI>().count(), 1);
    EXPECT_EQ((*db.rows<OCKOVANI>().first())[OCKOVANI::nazev], "Comirnaty (BioNTech Manufacturing GmbH)");
}

TEST_F(Registry, AUserWhoMayNotWriteVaccinationsIsAnsweredOnTestingAndCopiesNone)
{
    HttpServer server;
    setInstallation("hosts/uzis", server.host());
    server.answer("/NacistKontraindikacePacienta", R"({"kontraindikace": "NemaKontraindikace"})");
    server.answer("/OsobaNesplnujePodminkyTestovani", R"({"splnuje": true})");
    aplconfig.lZibGdpr.set(false);
    uprava.iZibOrdin.set(int(Access::Print));
    dlg_kontraindikace dialog;
    dialog.lc_isinid = "1234567890";
    ui.start([&] { dialog.run(); });
    ui.waitUntil([&] { return ui.text("txtKontraindikace") == "Pacient nemá kontraindikace."; });
    // A question writes nothing into the registry.
    ui.press("cmdOsobaNesplnujePodminkyTestovaniA");
    ui.answer("Pacient splňuje podmínky antigenného testování zdarma.");
    ui.press("cmdOk");

    const Patient patient = addPatient();
    auto cases = CursorOf<CURUZIS_VAKCINACE>::temporary();
    cases.append(cases.blank().set(CURUZIS_VAKCINACE::id, "V1").set(CURUZIS_VAKCINACE::typockovanikod, "CO19"));
    auto doses = CursorOf<CURUZIS_DAVKY>::temporary();
    const Result<CopyCounts> copied = copyRegistryVaccinations(db, patient, cases, doses);
    ASSERT_FALSE(copied);
    EXPECT_EQ(copied.error().text, kNoVaccinationRight);
    EXPECT_EQ(db.rows<VAKCIN>().count(), 0);
    // Beneath every window, neither table takes his write.
    EXPECT_FALSE(db.transact([&] { db.append(RecordOf<OCKOVANI>().set(OCKOVANI::id, 77)); }));
    EXPECT_FALSE(db.transact([&] { db.append(RecordOf<VAKCIN>().set(VAKCIN::id, 78)); }));

    ui.start([] { menuActions().run("vakcvakc"); });
    ui.answer("Přejete si pokračovat?", "Ano");
    ui.answer(kNoVaccinationRight);
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(Registry, TheToolbarsLineOfTheVaccinationPageIsAVaccinationUnderItsOwnRights)
{
    const Patient patient = addPatient();
    station.add(RecordOf<OCKOVANI>()
                    .set(OCKOVANI::id_hlava, patient[KARTA::id])
                    .set(OCKOVANI::rod_cis, patient[KARTA::rod_cis])
                    .set(OCKOVANI::jmeno, patient[KARTA::jmeno])
                    .set(OCKOVANI::nazev, "TETAVAX"));
    openVaccinations();
    const auto pressTool = [&](const QString& button) {
        ToolbarClient* card = activeToolbarClient();
        ASSERT_TRUE(card && card->buttonState(button).isAvailable()) << button.toStdString();
        ui.start([card, button] { card->pressButton(button); });
    };
    pressTool("zmena");
    pressTool("pridejv");
    EXPECT_EQ(ui.title(), "Nové očkování");
    ui.press("Storno");
    uprava.iZibOrdin.set(int(Access::EditAll));
    EXPECT_FALSE(activeToolbarClient()->buttonState("vymazv").enabled);
    uprava.iZibOrdin.set(int(Access::Delete));
    // The patient has no entry in his record, which has no say over his vaccinations.
    pressTool("vymazv");
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    save();
    EXPECT_EQ(db.rows<OCKOVANI>().count(), 0);
}

} // namespace
} // namespace zepir
