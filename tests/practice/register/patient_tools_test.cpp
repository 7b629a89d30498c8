#include "framework/context/aplikace.h"
#include "framework/context/pub.h"
#include "framework/context/registry.h"
#include "framework/context/sezeni.h"
#include "practice/core/birth_number.h"
#include "practice/patients/module.h"
#include "practice/register/module.h"
#include "practice/register/patient_maintenance.h"
#include "support/driver/driver.h"
#include "support/surgery/surgery.h"
#include "tables/chorob.h"
#include "tables/doleva.h"
#include "tables/hpn.h"
#include "tables/krizw.h"
#include "tables/labucty.h"
#include "tables/miry.h"
#include "tables/ockovani.h"
#include "tables/platby.h"
#include "tables/sleciva.h"
#include "tables/vykaza.h"
#include "tables/vysledky.h"

namespace zepir {
namespace {

constexpr char kOld[] = "80-01-01/1238";

struct PatientTools : Surgery {
    PatientTools() { registerPatientTools(); }

    /// A patient with a closed account, a payment and a row in each table that hangs on the card.
    Patient patientWithRecords(const QString& number = kOld)
    {
        const Patient card = addPatient("Novák Jan", number);
        const int id = card[KARTA::id];
        EXPECT_OK(accounts.setClosed(addAccount(card)[UCTY::hciv], true));
        station.add(RecordOf<PLATBY>().set(PLATBY::hrod, number));
        station.add(RecordOf<CHOROB>().set(CHOROB::id_hlava, id).set(CHOROB::rod_cis, number));
        station.add(RecordOf<MIRY>().set(MIRY::id_hlava, id).set(MIRY::rod_cis, number));
        station.add(RecordOf<VYSLEDKY>().set(VYSLEDKY::id_hlava, id).set(VYSLEDKY::rod_cis, number));
        station.add(RecordOf<OCKOVANI>().set(OCKOVANI::id_hlava, id).set(OCKOVANI::rod_cis, number));
        station.add(RecordOf<SLECIVA>().set(SLECIVA::id_hlava, id).set(SLECIVA::rod_cis, number));
        station.add(RecordOf<KRIZW>().set(KRIZW::id_hlava, id).set(KRIZW::rod_cis, number));
        station.add(RecordOf<LABUCTY>().set(LABUCTY::id_hlava, id).set(LABUCTY::rod_cis, number));
        return card;
    }
    /// The tables that still hold a row of the number.
    QStringList holding(const QString& number) const
    {
        QStringList names;
        for (const PatientTable& table : patientTables()) {
            const QString field = table.numberField.isEmpty() ? "rod_cis" : table.numberField;
            if (db.rows(table.name).matching(field, number).exists())
                names << table.name;
        }
        return names;
    }

    Driver ui;
};

TEST_F(PatientTools, EachPracticeTypeChangesItsTables)
{
    const struct {
        const char* type;
        QStringList removed;
        QStringList renumbered;
    } cases[] = {
        {"P",
         {"KARTA", "CHOROB", "MIRY", "OCKOVANI", "SLECIVA", "VYSLEDKY"},
         {"KARTA", "CHOROB", "UCTY", "PLATBY", "OCKOVANI", "SLECIVA", "NADS", "VYSLEDKY", "HPN", "HOL", "VYKAZA",
          "DOLEVA"}},
        {"D",
         {"KARTA", "CHOROB", "MIRY", "KRIZW", "PARODONT", "VYSLEDKY"},
         {"KARTA", "CHOROB", "UCTY", "PLATBY", "KRIZW", "PARODONT", "LABUCTY", "NADS", "VYSLEDKY", "HPN", "HOL",
          "VYKAZA", "DOLEVA"}},
        {"X",
         {"KARTA", "CHOROB", "MIRY", "KRIZW", "PARODONT", "OCKOVANI", "SLECIVA", "VYSLEDKY"},
         {"KARTA", "CHOROB", "UCTY", "PLATBY", "KRIZW", "PARODONT", "LABUCTY", "OCKOVANI", "SLECIVA", "NADS",
          "VYSLEDKY", "HPN", "HOL", "VYKAZA", "DOLEVA"}},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(tablesRemovedWith(expected.type), expected.removed) << expected.type;
        EXPECT_EQ(tablesRenumbered(expected.type), expected.renumbered) << expected.type;
    }
    for (const PatientTable& table : patientTables()) {
        ASSERT_TRUE(db.hasTable(table.name)) << table.name.toStdString();
        const TableDef definition = db.storedDefinition(table.name);
        EXPECT_TRUE(table.numberField.isEmpty() || definition.hasField(table.numberField)) << table.name.toStdString();
        EXPECT_TRUE(!table.goesWithCard || definition.hasField("id_hlava")) << table.name.toStdString();
    }
}

TEST_F(PatientTools, ARemovalNeedsTheRightAndClosedAccountsAndTwoYeses)
{
    Patient card = patientWithRecords();
    const Account open = addAccount(card);
    ASSERT_OK(db.transact([&] {
        db.update(card.set(KARTA::adr1, "Zahradní").set(KARTA::cis_pop, "1248").set(KARTA::adr2, "Česká Lípa"));
    }));
    uprava.iZibOrdin.set(69);
    ui.start([] { menuActions().run("vymazpac"); });
    ui.answer("Vaše přístupová práva nepovolují provádět mazání zápisů.");

    uprava.iZibOrdin.set(70);
    ui.start([] { menuActions().run("vymazpac"); });
    ui.press("OK");
    ui.answer("Rodné číslo nemůže být prázdné!");
    ui.enter("txtPuvRod", "8001011239");
    ui.answer("Pacient nebyl nalezen v kartotéce!");
    ui.enter("txtPuvRod", "8001011238");
    EXPECT_EQ(ui.text("txtJmeno") + "|" + ui.text("txtOtevrene"), "Novák Jan|1");
    EXPECT_EQ(ui.text("txtBydliste"), "Česká Lípa, Zahradní 1248");
    EXPECT_EQ(ui.text("txtUcet"), "05.04.2025");
    ui.press("OK");
    ui.answer("Pacienta nelze vyřadit z kartotéky, protože má dosud otevřené účty.");

    ASSERT_OK(accounts.setClosed(open[UCTY::hciv], true));
    ui.press("OK");
    ui.answer("Po vyřazení karty pacienta budou zrušeny rovněž záznamy");
    ui.answer("Opravdu si přejete vyřadit z kartotéky pacienta 80-01-01/1238 (Novák Jan) ?", "Ne");
    ui.answer("Operace byla přerušena. Karta pacienta bude ponechána.");
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_EQ(holding(kOld).size(), 10);

    ui.start([] { menuActions().run("vymazpac"); });
    ui.enter("txtPuvRod", "8001011238");
    ui.press("OK");
    EXPECT_THAT(ui.windowText(), HasText("chorobopis, výsledky vyšetření, očkování a stálé léčiva."));
    EXPECT_FALSE(ui.windowText().contains("  ")) << "one blank between the words";
    ui.answer("chorobopis, výsledky vyšetření, očkování a stálé léčiva.");
    ui.answer("Opravdu si přejete", "Ano");
    ui.answer("Karta pacienta byla vyřazena z kartotéky včetně navazujících záznamů. Doporučujeme provést setřepání a "
              "indexaci souborů.");
    EXPECT_EQ(holding(kOld), QStringList({"UCTY", "PLATBY", "KRIZW", "LABUCTY"}));
}

TEST_F(PatientTools, ARemovalTakesEveryCardOfTheNumberAndChecksEachInside)
{
    fconfig.cZibLicZepir.set("X");
    patientWithRecords();
    const Patient second = patientWithRecords();
    ASSERT_OK(removePatient(db, kOld));
    EXPECT_EQ(holding(kOld), QStringList({"UCTY", "PLATBY", "LABUCTY"}));

    const Patient other = addPatient("Nová Eva", "85-51-01/0007");
    addAccount(other);
    EXPECT_EQ(removePatient(db, "85-51-01/0007").error().text,
              "Pacienta nelze vyřadit z kartotéky, protože má dosud otevřené účty.");
    EXPECT_TRUE(db.find(KARTA::rod_cis, "85-51-01/0007").has_value());
}

// A sick note that the register accepted and that is open there could not be ended once its card is gone.
TEST_F(PatientTools, ARemovalIsRefusedWhileAnAcceptedSickNoteIsOpen)
{
    patientWithRecords();
    station.add(RecordOf<HPN>()
                    .set(HPN::rod_cis, kOld)
                    .set(HPN::icpe, "12345678")
                    .set(HPN::porcislo, "A123456")
                    .set(HPN::ehpn1, true));
    const QString refusal = "Pacienta nelze vyřadit z kartotéky. Neschopenka 12345678A123456 je přijata v IKR ČSSZ a "
                            "její případ tam zůstává otevřený: ukončete ji podáním RDPN3.";
    ui.start([] { menuActions().run("vymazpac"); });
    ui.enter("txtPuvRod", "8001011238");
    ui.press("OK");
    ui.answer(refusal);
    ui.press("Storno");
    EXPECT_EQ(removePatient(db, kOld).error().text, refusal);
    EXPECT_TRUE(db.find(KARTA::rod_cis, kOld).has_value());

    // Ended by its RDPN3, it no longer holds the card.
    db.rows<HPN>().set(HPN::ehpn2, true);
    ASSERT_OK(removePatient(db, kOld));
    EXPECT_FALSE(db.find(KARTA::rod_cis, kOld).has_value());
}

TEST_F(PatientTools, ARemovalKeepsTheDosesThatARegistryHolds)
{
    const Patient card = patientWithRecords();
    for (const auto sent : {OCKOVANI::euzis, OCKOVANI::ecuzo})
        station.add(
            RecordOf<OCKOVANI>().set(OCKOVANI::id_hlava, card[KARTA::id]).set(OCKOVANI::rod_cis, kOld).set(sent, true));
    ASSERT_OK(removePatient(db, kOld));
    QStringList kept;
    for (const auto& dose : db.rows<OCKOVANI>())
        kept << QString("%1%2").arg(int(dose[OCKOVANI::euzis])).arg(int(dose[OCKOVANI::ecuzo]));
    EXPECT_EQ(kept.join(','), "10,01");
}

TEST_F(PatientTools, AChangeRewritesTheNumberAndOffersTheDate)
{
    patientWithRecords();
    addPatient("Jiný Petr", "80-55-12/0007");
    uprava.iZibOrdin.set(59);
    ui.start([] { menuActions().run("zmenrc"); });
    ui.answer("Vaše přístupová práva nepovolují provádět opravy zápisů.");

    uprava.iZibOrdin.set(60);
    ui.start([] { menuActions().run("zmenrc"); });
    ui.enter("txtPuvRod", "8001011238");
    EXPECT_EQ(ui.text("txtJmeno"), "Novák Jan");
    ui.enter("txtNovRod", "80011");
    ui.answer("Krátké rodné číslo.");
    ui.enter("txtNovRod", "8001011237");
    ui.answer("Formálně špatné rodné číslo.");
    ui.enter("txtNovRod", "8055120007");
    ui.press("OK");
    ui.answer("Pacient s novým rodným číslem je již zapsán v kartotéce!");

    ui.enter("txtNovRod", "2503040001");
    ui.press("OK");
    ui.answer("očkování, stálé léčiva, neschopenky, výsledky a nadstandardy.");
    ui.answer("Opravdu si přejete změnit rodné číslo 80-01-01/1238 na 25-03-04/0001 ?", "Ano");
    ui.answer("Přejete si změnit na kartě pacienta datum narození na 04.03.2025 ?", "Ano");
    ui.answer("Rodné číslo bylo změněno v kartotéce pacientů a všech navazujících záznamech.");
    EXPECT_EQ(holding(kOld), QStringList({"MIRY", "KRIZW", "LABUCTY"}));
    EXPECT_EQ((*db.find(KARTA::rod_cis, "25-03-04/0001"))[KARTA::dat_nar], QDate(2025, 3, 4));
    EXPECT_EQ(db.matching(UCTY::hrod, "25-03-04/0001").count(), 1);
}

TEST_F(PatientTools, AChangeStartsAtTheSelectedPatientAndTakesTheInsuredNumberAlong)
{
    const Patient card = patientWithRecords();
    db.update(Patient(card).set(KARTA::pojistka, "8001011238").set(KARTA::dat_nar, QDate(1980, 1, 1)));
    addPatient("Bílá Eva", "85-53-12/1236");
    registerPatients();
    ui.start([] { oApp.oSession->spustform("Karta"); });
    ui.keys("novak");
    ui.start([] { menuActions().run("zmenrc"); });
    EXPECT_EQ(ui.text("txtJmeno"), "Novák Jan");
    ui.enter("txtNovRod", "8001010006");
    ui.press("OK");
    ui.answer("neschopenky, výsledky a nadstandardy.");
    // The same day of birth: nothing to ask.
    ui.answer("Opravdu si přejete změnit rodné číslo 80-01-01/1238 na 80-01-01/0006 ?", "Ano");
    ui.answer("Rodné číslo bylo změněno v kartotéce pacientů a všech navazujících záznamech.");
    const Patient changed = db.find(KARTA::id, card[KARTA::id]).value();
    EXPECT_EQ(changed[KARTA::rod_cis], "80-01-01/0006");
    EXPECT_EQ(changed[KARTA::pojistka], "8001010006");

    ui.start([] { menuActions().run("vymazpac"); });
    EXPECT_EQ(ui.text("txtPuvRod"), "80-01-01/0006");
    EXPECT_EQ(ui.text("txtJmeno"), "Novák Jan");
    // Storno in either dialog says so to whoever reads the public answer.
    oApp.oPub.set(publics::lRetVal, true);
    ui.press("Storno");
    EXPECT_FALSE(oApp.oPub.get(publics::lRetVal));
    oApp.oPub.set(publics::lRetVal, true);
    ui.start([] { menuActions().run("zmenrc"); });
    ui.press("Storno");
    EXPECT_FALSE(oApp.oPub.get(publics::lRetVal));
}

TEST_F(PatientTools, IrregularCareAndTripsAreBilledUnderTheChangedNumberAndOutliveARemoval)
{
    const Patient card = patientWithRecords();
    station.add(RecordOf<VYKAZA>().set(VYKAZA::id_hlava, card[KARTA::id]).set(VYKAZA::vrod, kOld));
    station.add(RecordOf<DOLEVA>().set(DOLEVA::vrod, kOld));
    const QString changed = "80-01-01/0006";
    ASSERT_OK(changeBirthNumber(db, kOld, changed));
    EXPECT_EQ(db.matching(VYKAZA::vrod, changed).count() + db.matching(DOLEVA::vrod, changed).count(), 2);
    ASSERT_OK(removePatient(db, changed));
    EXPECT_EQ(db.matching(VYKAZA::vrod, changed).count() + db.matching(DOLEVA::vrod, changed).count(), 2);
}

TEST_F(PatientTools, TheInsuredNumberFollowsOnlyWhenItWasTheBirthNumber)
{
    const struct {
        const char* insured;
        const char* after;
    } cases[] = {
        {"8001011238", "8001010006"}, {"80-01-01/1238", "80-01-01/0006"}, {"", ""},
        {"123456789", "123456789"},   {"8001011239", "8001011239"},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(insuredNumberAfter(expected.insured, kOld, "80-01-01/0006"), expected.after) << expected.insured;
}

TEST_F(PatientTools, ANumberOffersTheDateItSpells)
{
    const struct {
        const char* number;
        QDate date;
    } cases[] = {
        {"80-55-12/0007", {1980, 5, 12}}, {"25-03-04/0001", {2025, 3, 4}},  {"05-03-04/1234", {2005, 3, 4}},
        {"25-03-04/123 ", {1925, 3, 4}},  {"52-01-15/123 ", {1952, 1, 15}}, {"80-13-01/0000", {}},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(birthDateOf(expected.number), expected.date) << expected.number;
}

TEST_F(PatientTools, AChangeThatCannotLockARecordChangesNothing)
{
    fconfig.cZibLicZepir.set("D");
    patientWithRecords();
    auto theirs = station.otherStation().cursor<CHOROB>();
    ASSERT_TRUE(theirs.lock());
    ui.start([] { menuActions().run("zmenrc"); });
    ui.enter("txtPuvRod", "8001011238");
    ui.enter("txtNovRod", "2503040001");
    ui.press("OK");
    ui.answer("kříž chrupu, laboratorní štítky, parodontologická karta, neschopenky");
    ui.answer("Opravdu si přejete změnit rodné číslo", "Ano");
    ui.answer("Přejete si změnit na kartě pacienta datum narození", "Ne");
    ui.answer("Provedené změny se nepodařilo uložit! Zkuste spustit operaci později.");
    EXPECT_EQ(holding(kOld).size(), 10);
    theirs.unlockAll();

    EXPECT_EQ(changeBirthNumber(db, kOld, kOld).error().text,
              "Pacient s novým rodným číslem je již zapsán v kartotéce!");
    ASSERT_OK(changeBirthNumber(db, kOld, "52-01-15/123 "));
    EXPECT_EQ(holding(kOld), QStringList({"MIRY", "OCKOVANI", "SLECIVA"}));
    EXPECT_FALSE((*db.find(KARTA::rod_cis, "52-01-15/123 "))[KARTA::dat_nar].isValid());
}

} // namespace
} // namespace zepir
