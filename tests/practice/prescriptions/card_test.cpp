#include "framework/context/aplikace.h"
#include "framework/print/module.h"
#include "framework/ui/agenda/frmhlav.h"
#include "practice/codelists/module.h"
#include "practice/core/practice_type.h"
#include "practice/core/settings.h"
#include "practice/patients/karta.h"
#include "practice/patients/module.h"
#include "practice/prescriptions/attachments.h"
#include "practice/prescriptions/module.h"
#include "practice/prescriptions/recvypis.h"
#include "practice/prescriptions/voucher_dialogs.h"
#include "support/base/temp_folder.h"
#include "support/driver/driver.h"
#include "support/os/desktop.h"
#include "support/print/fake_printers.h"
#include "support/print/report_text.h"
#include "support/server/http_server.h"
#include "support/surgery/surgery.h"
#include "tables/chorob.h"
#include "tables/druhpol.h"
#include "tables/magistr.h"
#include "tables/poukazy.h"
#include "tables/recepty.h"
#include "tables/sukl_zp.h"
#include "tables/szm.h"
#include <QApplication>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include <nlohmann/json.hpp>

namespace zepir {
namespace {

using testing::AllOf;
using testing::ElementsAre;

struct PrescriptionCard : Surgery {
    PrescriptionCard()
    {
        registerPatients();
        registerCodeLists();
        registerPrescriptions();
        registerPrint();
        station.add(
            RecordOf<LEKY>().set(LEKY::kod, "0099999").set(LEKY::naz, "DRAHÝ LÉK").set(LEKY::mfc, "12345678.60"_d));
        station.add(
            RecordOf<LEKY>().set(LEKY::kod, "0000002").set(LEKY::naz, "BETALOC").set(LEKY::mfc, 40).set(LEKY::max, 30));
        addPatient();
    }

    void openPrescriptions()
    {
        ui.start([] { oApp.oSession->spustform("Karta"); });
        ui.keys("Novák");
        ui.key(Qt::Key_Return);
        ui.page("Recepty");
    }
    void save() { ui.key(Qt::Key_Right, Qt::ControlModifier); }
    /// Prescription 500 of the patient, of drug 0000002 under the name given.
    RecordOf<RECEPTY> storedPrescription(const QString& name) const
    {
        const Patient patient = db.find(KARTA::rod_cis, "80-01-01/1238").value();
        return RecordOf<RECEPTY>()
            .set(RECEPTY::id, 500)
            .set(RECEPTY::id_hlava, patient[KARTA::id])
            .set(RECEPTY::datum, today)
            .set(RECEPTY::platdo, today.addDays(14))
            .set(RECEPTY::ltyp, "1")
            .set(RECEPTY::kod, "0000002")
            .set(RECEPTY::rad1, name)
            .set(RECEPTY::rad3, "1-0-0");
    }
    /// Prints from the print dialog in front, and gives the text.
    QString print()
    {
        const size_t before = printers.jobs.size();
        ui.press("cmdTisk");
        ui.press("cmdZrus");
        return printers.jobs.size() > before ? pdfText(printers.jobs.back().pdf).simplified() : QString();
    }

    FakePrinters printers;

    Driver ui;
};

TEST_F(PrescriptionCard, APriceTooWideIsNeverCutAndTheOverviewListsBothItems)
{
    openPrescriptions();
    ui.press("cmdNovyRecept");
    ui.enter("txtKod", "0012345");
    ui.enter("txtDs", "1-0-1");
    ui.enter("txtKod2", "0099999");
    ui.answer("„DRAHÝ LÉK“");
    ui.enter("txtDs2", "0-0-1");
    save();
    ui.answer("„DRAHÝ LÉK“");
    EXPECT_EQ(db.rows<RECEPTY>().count(), 0);

    ui.enter("txtKod2", "0000002");
    save();
    ui.picture("card_prescription");
    const auto stored = db.rows<RECEPTY>().first();
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)[RECEPTY::rad1] + "|" + (*stored)[RECEPTY::rad21], "ALBEFEN 400|BETALOC");
    EXPECT_EQ((*stored)[RECEPTY::cena2], 40);
    EXPECT_FALSE((*stored)[RECEPTY::erecept]);

    ui.start([] { oApp.oSession->spustform("recepty"); });
    EXPECT_THAT(ui.items("zibgrd1"), testing::Contains("80-01-01/1238"));
}

// The patient pays the list's price less the insurer's payment, to the haller, and the listing by drug sums the same.
TEST_F(PrescriptionCard, KeepsTheListsPricesToTheHaller)
{
    station.add(RecordOf<LEKY>()
                    .set(LEKY::kod, "0000003")
                    .set(LEKY::naz, "PRESNÝ LÉK")
                    .set(LEKY::mfc, "613.03"_d)
                    .set(LEKY::max, "459.77"_d));
    openPrescriptions();
    ui.press("cmdNovyRecept");
    ui.enter("txtKod", "0000003");
    ui.enter("txtExporig", "4");
    ui.enter("txtDs", "1-0-1");
    EXPECT_EQ(ui.text("txtCena") + "|" + ui.text("txtMax") + "|" + ui.text("txtDoplatek"), "613,03|459,77|153,26");
    save();
    const auto stored = db.rows<RECEPTY>().first();
    ASSERT_TRUE(stored);
    EXPECT_EQ(std::pair((*stored)[RECEPTY::cena], (*stored)[RECEPTY::max]), std::pair("613.03"_d, "459.77"_d));

    const DrugListing listing = drugListing(db, today, today, true, 1, {});
    const auto total = listing.totals.rows().first();
    ASSERT_TRUE(total);
    EXPECT_EQ(std::pair((*total)[CRECSOUC::cena], (*total)[CRECSOUC::max]), std::pair("2452.12"_d, "1839.08"_d));
}

TEST_F(PrescriptionCard, TheGroupShowsItsWholeName)
{
    station.add(RecordOf<DRUHPOL>().set(DRUHPOL::kod, "1").set(DRUHPOL::naz, "Hromadně vyráběné léčivé přípravky"));
    station.add(storedPrescription("BETALOC"));
    openPrescriptions();
    const auto& group = ui.find<QComboBox>("cmbLtyp");
    EXPECT_THAT(group.currentText().toStdString(), testing::HasSubstr("přípravky"));
    EXPECT_GE(group.width(), group.sizeHint().width()) << "squeezed, the name is cut";
}

TEST_F(PrescriptionCard, ABlueStripeNeedsTheDoctorsRegion)
{
    openPrescriptions();
    ui.press("cmdNovyRecept");
    ui.enter("txtKod", "0000002");
    ui.enter("txtDs", "1-0-0");
    ui.check(" MODRÝ PRUH", true);
    save();
    ui.answer("Na recepty s modrým pruhem je povinné uvádět kraj. Doplňte kód kraje do nastavení osobní konfigurace "
              "lékaře.");
    EXPECT_EQ(db.rows<RECEPTY>().count(), 0);

    uconfig.cZibKrajKod.set("19");
    save();
    ASSERT_EQ(db.rows<RECEPTY>().count(), 1);
    EXPECT_TRUE((*db.rows<RECEPTY>().first())[RECEPTY::modrpruh]);
}

TEST_F(PrescriptionCard, NeitherSavedNorPrintedWithoutItsDosage)
{
    openPrescriptions();
    ui.press("cmdNovyRecept");
    ui.enter("txtKod", "0000002");
    save();
    ui.answer("U léku BETALOC musí být vyplněno dávkování (D.S.)!");
    EXPECT_EQ(db.rows<RECEPTY>().count(), 0);
    ui.enter("txtDs", "1-0-1");
    save();
    EXPECT_EQ(db.rows<RECEPTY>().count(), 1);

    // One stored before the rule came is refused at the print.
    auto stored = *db.rows<RECEPTY>().first();
    ASSERT_OK(db.transact([&] { db.update(stored.set(RECEPTY::rad3, "")); }));
    ui.key(Qt::Key_P, Qt::ControlModifier);
    ui.answer("U léku BETALOC musí být vyplněno dávkování (D.S.)!");
    EXPECT_TRUE(printers.jobs.empty());
}

TEST_F(PrescriptionCard, APrescriptionIsDatedNeitherAfterTheWorkingDayNorBeforeTheBirth)
{
    openPrescriptions();
    ui.press("cmdNovyRecept");
    ui.enter("txtKod", "0000002");
    ui.enter("txtDs", "1-0-1");
    // The patient's birth number tells his birth, as his card gives no date.
    for (const auto& [typed, refusal] :
         {std::pair("03.01.2030", "Datum receptu 03.01.2030 nemůže být pozdější než pracovní datum 05.04.2025."),
          std::pair("31.12.1979", "Datum receptu 31.12.1979 nemůže předcházet datu narození pacienta 01.01.1980.")}) {
        ui.enter("datum", typed);
        ui.enter("platdo", "01.01.2031");
        save();
        ui.answer(refusal);
        EXPECT_FALSE(db.rows<RECEPTY>().exists());
        EXPECT_EQ(ui.text("datum"), typed);
    }
    ui.enter("datum", "05.04.2025");
    ui.enter("platdo", "19.04.2025");
    save();
    EXPECT_EQ(db.rows<RECEPTY>().count(), 1);
}

TEST_F(PrescriptionCard, ADrugTypedByItsNameIsLookedUpInTheList)
{
    openPrescriptions();
    ui.press("cmdNovyRecept");
    ui.enter("txtNazev", "BETA");
    EXPECT_EQ(ui.title(), "Vyhledejte lék:");
    ui.press("cmdOk1");
    EXPECT_EQ(ui.text("txtKod") + "|" + ui.text("txtNazev"), "0000002|BETALOC");
}

TEST_F(PrescriptionCard, ACodeTypedWithoutItsLeadingZerosIsTheListsCode)
{
    openPrescriptions();
    ui.press("cmdNovyRecept");
    ui.enter("txtKod", "12345");
    EXPECT_EQ(ui.text("txtKod") + "|" + ui.text("txtNazev"), "0012345|ALBEFEN 400");
}

TEST_F(PrescriptionCard, ADrugPickedFromTheListReachesThePrescriptionAndKeepsWhatWasTyped)
{
    openPrescriptions();
    ui.press("cmdNovyRecept");
    ui.enter("txtExporig", "3");
    ui.enter("txtDs", "1-0-1");
    ui.type("txtNazev", "BETA");
    ui.press("txtNazev_pick");
    EXPECT_EQ(ui.title(), "Vyhledejte lék:");
    ui.press("cmdOk1");
    EXPECT_EQ(ui.text("txtKod") + "|" + ui.text("txtNazev") + "|" + ui.text("txtExporig") + "|" + ui.text("txtDs"),
              "0000002|BETALOC|3|1-0-1");
    EXPECT_EQ(ui.text("txtCena") + "|" + ui.text("txtMax"), "40,00|30,00") << "prices as money";

    // The second item from the code's own picker, by a double click on the row that it stands on.
    ui.enter("txtKod2", "0012");
    ui.doubleClick("zibgrd1");
    EXPECT_EQ(ui.text("txtKod2") + "|" + ui.text("txtNazev2") + "|" + ui.text("txtExporig2"), "0012345|ALBEFEN 400|1");
    ui.enter("txtDs2", "0-0-1");
    save();
    const auto stored = db.rows<RECEPTY>().first();
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)[RECEPTY::kod] + "|" + (*stored)[RECEPTY::rad1] + "|" + (*stored)[RECEPTY::rad3],
              "0000002|BETALOC|1-0-1");
    EXPECT_EQ((*stored)[RECEPTY::exporig], 3);
    EXPECT_EQ((*stored)[RECEPTY::cena] + (*stored)[RECEPTY::max2], 40 + "50.50"_d);
}

TEST_F(PrescriptionCard, APrescriptionIsPrintedOnItsFormFromThePageAndFromTheOverview)
{
    openPrescriptions();
    ui.press("cmdNovyRecept");
    EXPECT_FALSE(ui.isEnabled("cmdTiskReceptu")) << "an unsaved prescription is not printed";
    ui.enter("txtKod", "0012345");
    ui.enter("txtExporig", "2");
    ui.enter("txtDs", "1-0-1");
    ui.key(Qt::Key_P, Qt::ControlModifier);
    ui.answer("Před tiskem recept uložte.");
    // Saved by the page's own button, which is then disabled: the page still takes the key.
    ui.press("Uložit");
    EXPECT_TRUE(ui.window().isAncestorOf(QApplication::focusWidget()));
    ui.key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(ui.title(), "Tisk receptu/poukazu");
    EXPECT_TRUE(ui.isChecked("chkTiskDoForm")) << "into the pre-printed form, as the practice is set";
    ui.check("chkTiskDoForm", false);
    ui.press("OK");
    EXPECT_FALSE(fconfig.lZibFormRecept());
    EXPECT_THAT(print(), testing::AllOf(HasText("RECEPT"), HasText("Novák"), HasText("ALBEFEN 400"), HasText("E.O. 2"),
                                        HasText("D.S. 1-0-1"), HasText("Razítko a podpis lékaře")));

    ui.press("cmdTiskReceptu");
    ui.check("chkTiskDoForm");
    ui.press("OK");
    const QString values = print();
    EXPECT_THAT(values, HasText("ALBEFEN 400"));
    EXPECT_THAT(values, testing::Not(HasText("Razítko"))) << "the pre-printed form has its own captions";

    // The patient's insurer, assigned to the VZP form in the print-form settings, moves it by that form's corner.
    const auto drugAt = [&] {
        ui.press("cmdTiskReceptu");
        ui.press("OK");
        ui.press("cmdTisk");
        ui.press("cmdZrus");
        for (const PdfWord& word : pdfWords(printers.jobs.back().pdf))
            if (word.text == "ALBEFEN")
                return word.mm.topLeft();
        return QPointF(-1, -1);
    };
    const QPointF unmoved = drugAt();
    fconfig.nZibRecVzpRad.set(3);
    fconfig.nZibRecVzpSl.set(2);
    fconfig.nZibRecVz9Rad.set(9);
    // An insurer that no list names takes the 2009 form's corner.
    const QPointF byDefault = drugAt() - unmoved;
    EXPECT_NEAR(byDefault.x(), 0, 0.3);
    EXPECT_NEAR(byDefault.y(), 9 * 4.23, 0.3);
    fconfig.cZibRecTypVzp.set("201 111");
    const QPointF moved = drugAt() - unmoved;
    EXPECT_NEAR(moved.x(), 2 * 2.54, 0.3);
    EXPECT_NEAR(moved.y(), 3 * 4.23, 0.3);
    ui.closeWindow();

    ui.start([] { oApp.oSession->spustform("recepty"); });
    ui.start([this] { static_cast<frmhlav&>(ui.window()).pressButton("buton1"); });
    ui.press("OK");
    EXPECT_THAT(print(), HasText("ALBEFEN 400"));
}

TEST_F(PrescriptionCard, TheInsurersAssignedFormSaysWhetherItIsPrePrinted)
{
    // The practice prints into pre-printed forms; its general insurer has the 2009 form assigned, on blank paper.
    db.rows<POJISTOV>().matching(POJISTOV::kod, QString("111")).set(POJISTOV::recept, QString("3"));
    openPrescriptions();
    ui.press("cmdNovyRecept");
    ui.enter("txtKod", "0012345");
    ui.enter("txtDs", "1-0-1");
    ui.press("Uložit");
    ui.press("cmdTiskReceptu");
    EXPECT_FALSE(ui.isChecked("chkTiskDoForm")) << "on blank paper, as the patient's insurer has it";
    ui.press("OK");
    EXPECT_THAT(print(), HasText("Razítko a podpis lékaře"));
    EXPECT_TRUE(fconfig.lZibFormRecept()) << "the practice's own choice stays";

    db.rows<POJISTOV>().matching(POJISTOV::kod, QString("111")).set(POJISTOV::recdoform, true);
    ui.press("cmdTiskReceptu");
    EXPECT_TRUE(ui.isChecked("chkTiskDoForm"));
    ui.check("chkTiskDoForm", false);
    ui.press("OK");
    print();
    EXPECT_TRUE(fconfig.lZibFormRecept()) << "a change of the insurer's paper is not the practice's";

    // An insurer with no form assigned takes the practice's choice, which the dialog remembers.
    db.rows<POJISTOV>().matching(POJISTOV::kod, QString("111")).set(POJISTOV::recept, QString());
    ui.press("cmdTiskReceptu");
    EXPECT_TRUE(ui.isChecked("chkTiskDoForm"));
    ui.check("chkTiskDoForm", false);
    ui.press("OK");
    print();
    EXPECT_FALSE(fconfig.lZibFormRecept());
}

TEST_F(PrescriptionCard, AnElectronicPrescriptionOfARecipeCarriesHowItIsPrepared)
{
    station.add(RecordOf<DRUHPOL>().set(DRUHPOL::kod, "1").set(DRUHPOL::naz, "Léčivé přípravky"));
    station.add(RecordOf<DRUHPOL>().set(DRUHPOL::kod, "2").set(DRUHPOL::naz, "Magistraliter"));
    station.add(RecordOf<MAGISTR>()
                    .set(MAGISTR::nazev, "KONOPÍ 19 %")
                    .set(MAGISTR::s11, "Cannabis flos 19 % 10 g")
                    .set(MAGISTR::s12, "M. f. spec.")
                    .set(MAGISTR::cesta, "INH")
                    .set(MAGISTR::forma, "PLV")
                    .set(MAGISTR::slonazev, "Konopí")
                    .set(MAGISTR::slosurov, "9999901")
                    .set(MAGISTR::slomnoz, 10)
                    .set(MAGISTR::slojedn, "g"));
    HttpServer server;
    setInstallation("hosts/sukl", server.host());
    server.answer("/ZalozitPredpis", R"({"id_podani": "P7", "id_zpravy": "Z1", "id_dokladu": "ABCDEF123456"})");
    openPrescriptions();
    ui.press("cmdNovyRecept");
    ui.choose("cmbLtyp", "2   Magistraliter");
    ui.press("txtNazev_pick");
    EXPECT_EQ(ui.title(), "Vyhledejte magistraliter:");
    ui.press("cmdOk1");
    ui.enter("txtDs", "3x denně");
    save();
    ui.press("cmdOdeslat");
    ASSERT_EQ(server.requests().size(), 1U);
    const auto sent = nlohmann::json::parse(server.requests().at(0).body.toStdString());
    const auto& item = sent.at("doklad").at("polozky").at(0);
    EXPECT_EQ(item.at("nazev"), "KONOPÍ 19 %");
    EXPECT_EQ(
        item.at("magistraliter").dump(),
        nlohmann::json(
            {{"postup", nlohmann::json::array({"Cannabis flos 19 % 10 g", "M. f. spec."})},
             {"cesta", "INH"},
             {"forma", "PLV"},
             {"slozka", {{"nazev", "Konopí"}, {"surovina", "9999901"}, {"mnozstvi", "10.00"}, {"jednotka", "g"}}}})
            .dump());
}

TEST_F(PrescriptionCard, ASentPrescriptionPrintsItsPruvodkaAndAVoucherItsForm)
{
    station.add(
        RecordOf<SZM>().set(SZM::kod, "0080234").set(SZM::naz, "Obinadlo elastické fixační").set(SZM::typ, "01"));
    HttpServer server;
    setInstallation("hosts/sukl", server.host());
    server.answer("/ZalozitPredpis", R"({"id_podani": "P7", "id_zpravy": "Z1", "id_dokladu": "ABCDEF123456"})");
    openPrescriptions();
    ui.press("cmdNovyRecept");
    ui.enter("txtKod", "0012345");
    ui.enter("txtDs", "1-0-1");
    save();
    ui.press("cmdOdeslat");
    ui.press("cmdTiskReceptu");
    EXPECT_THAT(print(), testing::AllOf(HasText("Průvodka elektronického receptu"), HasText("ABCDEF123456"),
                                        HasText("ALBEFEN 400")));

    ui.press("cmdNovyPoukaz");
    ui.choose("txtSkupina", "01   ZP krycí");
    ui.press("OK");
    ui.key(Qt::Key_Return);
    ui.press("OK");
    ui.press("cmdTiskPoukazu");
    ui.check("chkTiskDoForm", false);
    ui.press("OK");
    EXPECT_THAT(print(), testing::AllOf(HasText("POUKAZ NA LÉČEBNOU A ORTOPEDICKOU POMŮCKU"), HasText("0080234"),
                                        HasText("Obinadlo elastické fixační")));
}

TEST_F(PrescriptionCard, PaperFormsPrintTheCardsInsuredNumberAndThePostcodeWithItsSpace)
{
    station.add(
        RecordOf<SZM>().set(SZM::kod, "0080234").set(SZM::naz, "Obinadlo elastické fixační").set(SZM::typ, "01"));
    auto card = *db.rows<KARTA>().first();
    ASSERT_OK(db.transact(
        [&] { db.update(card.set(KARTA::psc, "11000").set(KARTA::adr2, "Praha").set(KARTA::adr1, "Dlouhá")); }));
    const auto printed = [&](const QString& button) {
        ui.press(button);
        ui.check("chkTiskDoForm", false);
        ui.press("OK");
        return print();
    };
    openPrescriptions();
    ui.press("cmdNovyRecept");
    ui.enter("txtKod", "0000002");
    ui.enter("txtDs", "1-0-1");
    save();
    // The insured number of a Czech insured is his birth number's digits.
    EXPECT_THAT(printed("cmdTiskReceptu"),
                AllOf(HasText("8001011238"), HasText("Dlouhá, 110 00 Praha"), testing::Not(HasText("80-01-01/1238"))));
    ui.closeWindow();

    // A foreigner's is his own.
    ASSERT_OK(db.transact([&] { db.update(card.set(KARTA::pojistka, "FR1234567")); }));
    openPrescriptions();
    EXPECT_THAT(printed("cmdTiskReceptu"), HasText("FR1234567"));
    ui.press("cmdNovyPoukaz");
    ui.choose("txtSkupina", "01   ZP krycí");
    ui.press("OK");
    ui.key(Qt::Key_Return);
    ui.press("OK");
    EXPECT_THAT(printed("cmdTiskPoukazu"), AllOf(HasText("FR1234567"), testing::Not(HasText("80-01-01/1238"))));
}

TEST_F(PrescriptionCard, AGlassesVoucherIsOfferedOnlyDevicesOfItsGroupFromEitherList)
{
    const auto device = [&](const char* code, const char* name, const char* group) {
        station.add(RecordOf<SZM>().set(SZM::kod, code).set(SZM::naz, name).set(SZM::typ, group));
    };
    device("0080234", "Obinadlo elastické fixační", "01");
    device("0090002", "Brýlová čočka tónovaná", "09");
    // Listed before the list kept its groups: the agency's list knows two of them, and none the third.
    device("0080299", "Náplast", "");
    device("0090003", "Brýlová obruba", "");
    device("0080300", "Dlaha", "");
    station.add(RecordOf<SUKL_ZP>().set(SUKL_ZP::kod, "0080299").set(SUKL_ZP::naz, "Náplast").set(SUKL_ZP::typ, "01"));
    station.add(
        RecordOf<SUKL_ZP>().set(SUKL_ZP::kod, "0090003").set(SUKL_ZP::naz, "Brýlová obruba").set(SUKL_ZP::typ, "09"));
    station.add(
        RecordOf<SUKL_ZP>().set(SUKL_ZP::kod, "0090001").set(SUKL_ZP::naz, "Brýlová čočka").set(SUKL_ZP::typ, "09"));
    openPrescriptions();
    const auto newGlassesVoucher = [&](const QString& list) {
        ui.press("cmdNovyPoukaz");
        ui.choose("Zibopg1", list);
        ui.choose("Zibopg2", " OPT - Poukaz na brýle a optické pomůcky");
        ui.press("OK");
    };
    const auto printed = [&] {
        ui.press("cmdTiskPoukazu");
        ui.check("chkTiskDoForm", false);
        ui.press("OK");
        return print();
    };

    // The insurer's list offers its glasses and the device without a group there that the agency counts with them.
    newGlassesVoucher("1 - Zdravotnické prostředky VZP");
    EXPECT_THAT(ui.items("zibgrd1"), ElementsAre("0090002", "0090003"));
    ui.choose("zibgrd1", "0090002");
    ui.key(Qt::Key_Return);
    // The diagnosis has its box, is looked up, and prints.
    ui.enter("txtDiagnoza", "x999");
    ui.press("OK");
    ui.answer("Diagnóza X999 není v číselníku diagnóz!");
    EXPECT_TRUE(ui.hasFocus("txtDiagnoza"));
    ui.enter("txtDiagnoza", "i10");
    ui.press("OK");
    ASSERT_EQ(db.rows<POUKAZY>().count(), 1);
    const auto voucher = [&] {
        const auto row = *db.rows<POUKAZY>().orderedBy(POUKAZY::id).last();
        return row[POUKAZY::typpouk] + "|" + row[POUKAZY::skupina] + "|" + row[POUKAZY::kod] + "|" + row[POUKAZY::dia];
    };
    EXPECT_EQ(voucher(), "OPT|09|0090002|I10");
    EXPECT_THAT(printed(),
                AllOf(HasText("POUKAZ NA BRÝLE A OPTICKÉ POMŮCKY"), HasText("Brýlová čočka tónovaná"), HasText("I10")));

    newGlassesVoucher("2 - Zdravotnické prostředky SUKL");
    EXPECT_THAT(ui.items("zibgrd1"), ElementsAre("0090001", "0090003"));
    ui.key(Qt::Key_Return);
    ui.press("OK");
    EXPECT_EQ(voucher(), "OPT|09|0090001|");
    EXPECT_THAT(printed(), HasText("Brýlová čočka"));

    // A list without a device of the group says so.
    ASSERT_OK(db.transact([&] {
        for (const char* code : {"0090002", "0090003"})
            db.update(db.find(SZM::kod, QString(code))->set(SZM::typ, "01"));
    }));
    newGlassesVoucher("1 - Zdravotnické prostředky VZP");
    ui.answer("V číselníku zdravotnických prostředků není žádný prostředek skupiny 09.");
    EXPECT_EQ(db.rows<POUKAZY>().count(), 2);
}

TEST_F(PrescriptionCard, ARepeatPrescriptionIsValidAYearAndSaysSoOnThePaper)
{
    openPrescriptions();
    ui.press("cmdNovyRecept");
    ui.enter("txtKod", "0000002");
    ui.enter("txtDs", "1-0-1");
    EXPECT_EQ(ui.text("platdo"), "19.04.2025");
    ui.enter("opak", "3");
    EXPECT_EQ(ui.text("platdo"), "05.04.2026") << "a repeat prescription is proposed a year";
    ui.enter("platdo", "06.04.2026");
    save();
    ui.answer("Opakovaný recept platí nejdéle jeden rok od vystavení, tedy nejdéle do 05.04.2026.");
    EXPECT_FALSE(db.rows<RECEPTY>().exists());
    ui.enter("platdo", "04.04.2025");
    save();
    ui.answer("Platnost receptu nemůže skončit dříve, než byl recept vystaven!");
    ui.enter("platdo", "05.04.2026");
    save();
    ASSERT_EQ(db.rows<RECEPTY>().count(), 1);
    ui.press("cmdTiskReceptu");
    ui.check("chkTiskDoForm", false);
    ui.press("OK");
    EXPECT_THAT(print(), AllOf(HasText("3 výdeje"), HasText("Opakovaný recept: lze vydat 3krát, do 05.04.2026")));

    // No longer repeated, it goes back to the plain validity; one typed by hand stays.
    ui.start([&] { dynamic_cast<frmKarta&>(ui.window()).pressButton("zmena"); });
    ui.enter("opak", "0");
    EXPECT_EQ(ui.text("platdo"), "19.04.2025");
    ui.enter("platdo", "12.04.2025");
    ui.enter("opak", "2");
    EXPECT_EQ(ui.text("platdo"), "12.04.2025");
    save();
    EXPECT_EQ((*db.rows<RECEPTY>().first())[RECEPTY::platdo], QDate(2025, 4, 12));
}

TEST_F(PrescriptionCard, ADrugsNameFollowsItsCodeFromTheList)
{
    // As an older program left it: the code of one drug under another name.
    station.add(storedPrescription("Něco jiného"));
    openPrescriptions();
    ui.start([&] { dynamic_cast<frmKarta&>(ui.window()).pressButton("zmena"); });
    EXPECT_TRUE(ui.find<QLineEdit>("txtNazev").isReadOnly()) << "a coded drug bears the list's name";
    EXPECT_FALSE(ui.find<QLineEdit>("txtNazev2").isReadOnly());
    ui.enter("txtDs", "1-0-1");
    save();
    EXPECT_EQ((*db.find(RECEPTY::id, 500))[RECEPTY::rad1], "BETALOC");

    // A new one too: the name comes with the code, and cannot be typed over.
    ui.press("cmdNovyRecept");
    ui.enter("txtKod", "0012345");
    EXPECT_EQ(ui.text("txtNazev"), "ALBEFEN 400");
    EXPECT_TRUE(ui.find<QLineEdit>("txtNazev").isReadOnly());
}

TEST_F(PrescriptionCard, ASentPrescriptionCannotBeDeletedFromTheRegister)
{
    const Patient patient = db.find(KARTA::rod_cis, "80-01-01/1238").value();
    station.add(storedPrescription("BETALOC").set(RECEPTY::erecept, true).set(RECEPTY::carkod, "ABCDEF123456"));
    // The toolbar deletes a line only while the doctor's own record of today stands in the medical record.
    station.add(RecordOf<CHOROB>()
                    .set(CHOROB::id, 700)
                    .set(CHOROB::id_hlava, patient[KARTA::id])
                    .set(CHOROB::rod_cis, patient[KARTA::rod_cis])
                    .set(CHOROB::lekar, ownDoctor()));
    openPrescriptions();
    const auto press = [this](const char* button) {
        ui.start([&] { dynamic_cast<frmKarta&>(ui.window()).pressButton(button); });
    };
    press("zmena");
    press("vymazv");
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    save();
    ui.answer("Recept odeslaný do CÚ SUKL nelze vymazat");
    EXPECT_EQ(ui.text("txtNazev"), "BETALOC") << "the prescription is back on the page";
    save();
    EXPECT_TRUE(db.find(RECEPTY::id, 500));
}

TEST_F(PrescriptionCard, ASavedPrescriptionIsSentAndWithoutAHostItStaysUnsent)
{
    uconfig.lZibErecept.set(true);
    openPrescriptions();
    ui.press("cmdNovyRecept");
    ui.enter("txtKod", "0012345");
    ui.enter("txtDs", "1-0-1");
    save();
    EXPECT_EQ(ui.title(), "Služba není nastavena");
    ui.answer("Tato služba není v této instalaci nastavena. Nastavit ji může správce systému.");
    ASSERT_EQ(db.rows<RECEPTY>().count(), 1);
    EXPECT_FALSE((*db.rows<RECEPTY>().first())[RECEPTY::erecept]);

    HttpServer server;
    setInstallation("hosts/sukl", server.host());
    server.answer("/ZalozitPredpis",
                  R"({"id_podani": "P7", "id_zpravy": "5c1e4a0e-1", "id_dokladu": "ABCDEF123456",
                      "upo_popis": "Lék je v hledáčku.", "upo_dopor": "Zvažte jiný."})");
    ui.press("cmdOdeslat");
    ui.answer("Lék je v hledáčku.");
    const auto sent = *db.rows<RECEPTY>().first();
    EXPECT_TRUE(sent[RECEPTY::erecept]);
    EXPECT_EQ(sent[RECEPTY::carkod] + "|" + sent[RECEPTY::id_zpravy], "ABCDEF123456|5c1e4a0e-1");
    EXPECT_FALSE(sent[RECEPTY::dat_prij].isNull());
    EXPECT_FALSE(server.requests().at(0).body.contains("Basic"));
    EXPECT_FALSE(ui.isEnabled("cmdOdeslat"));
}

TEST_F(PrescriptionCard, F11TurnsToTheMedicalRecordFromTheVoucherGrid)
{
    const auto patient = *db.rows<KARTA>().first();
    ASSERT_OK(db.transact([&] {
        db.append(RecordOf<POUKAZY>()
                      .set(POUKAZY::id, 7)
                      .set(POUKAZY::id_hlava, patient[KARTA::id])
                      .set(POUKAZY::datum, today)
                      .set(POUKAZY::nazev, "Obinadlo"));
    }));
    openPrescriptions();
    QWidget& vouchers = ui.widget("grdPoukazy");
    ui.choose("grdPoukazy", "Obinadlo");
    ASSERT_TRUE(&vouchers == QApplication::focusWidget() || vouchers.isAncestorOf(QApplication::focusWidget()));
    ui.key(Qt::Key_F11);
    EXPECT_FALSE(vouchers.isVisible());
}

TEST_F(PrescriptionCard, ANewVoucherIsWrittenSentAndShowsItsAttachments)
{
    station.add(
        RecordOf<SZM>().set(SZM::kod, "0080234").set(SZM::naz, "Obinadlo elastické fixační").set(SZM::typ, "01"));
    HttpServer server;
    setInstallation("hosts/sukl", server.host());
    setInstallation("hosts/pzp", server.host());
    server.answer("/ZalozitPoukaz", R"({"id_podani": "P3", "id_zpravy": "Z3", "id_dokladu": "EP0000000003"})");
    server.answer("/SeznamPriloh", R"({"prilohy": [{"id_prilohy": "PR9", "typ": "OST", "nazev": "foto.jpg"}]})");
    // The doctor's group of devices is proposed, and his specialty of restrictions goes with the voucher.
    uconfig.cZibSkupina.set("01");
    uconfig.cZibOme.set("207");
    openPrescriptions();
    ui.press("cmdNovyPoukaz");
    EXPECT_EQ(ui.text("txtSkupina").left(2), "01");
    ui.press("OK");
    ui.key(Qt::Key_Return);
    ui.check("chkEpoukaz");
    ui.picture("card_voucher");
    ui.press("OK");
    const auto voucher = db.rows<POUKAZY>().first();
    ASSERT_TRUE(voucher);
    EXPECT_EQ((*voucher)[POUKAZY::typpouk] + "|" + (*voucher)[POUKAZY::skupina] + "|" + (*voucher)[POUKAZY::kod],
              "LEC|01|0080234");
    EXPECT_TRUE((*voucher)[POUKAZY::epoukaz]);
    EXPECT_EQ((*voucher)[POUKAZY::carkod], "EP0000000003");
    EXPECT_EQ((*voucher)[POUKAZY::nazev], "Obinadlo elastické fixační");
    const std::vector<HttpServer::Request> requests = server.requests();
    const auto sent = std::ranges::find(requests, QByteArray("/ZalozitPoukaz"), &HttpServer::Request::target);
    ASSERT_NE(sent, requests.end());
    EXPECT_THAT(QString::fromUtf8(sent->body), HasText(R"("odbornost_ome":"207")"));

    ui.press("cmdPrilohy");
    EXPECT_EQ(ui.title(), "Seznam příloh");
    EXPECT_EQ(ui.text("txtIdDokladu"), "EP0000000003");
    ui.press("OK");
}

TEST_F(PrescriptionCard, TheStateOfASentVoucherIsReadFromTheStoreAndShownPageByPage)
{
    const auto patient = *db.rows<KARTA>().first();
    ASSERT_OK(db.transact([&] {
        db.append(RecordOf<POUKAZY>()
                      .set(POUKAZY::id, 7)
                      .set(POUKAZY::id_hlava, patient[KARTA::id])
                      .set(POUKAZY::datum, today)
                      .set(POUKAZY::nazev, "Obinadlo")
                      .set(POUKAZY::epoukaz, true)
                      .set(POUKAZY::carkod, "EP0000000007")
                      .set(POUKAZY::id_zpravy, "Z7"));
    }));
    HttpServer server;
    setInstallation("hosts/sukl", server.host());
    server.answer("/NacistPoukaz", R"({"chyba": "Poukaz EP0000000007 nebyl nalezen."})");
    openPrescriptions();
    ui.press("cmdStavPoukazu");
    ui.answer("Poukaz EP0000000007 nebyl nalezen.");
    EXPECT_NE(ui.title(), "Stav poukazu na CÚeP SUKL");
    EXPECT_THAT(server.requests().at(0).body.toStdString(), AllOf(testing::HasSubstr(R"("id_dokladu":"EP0000000007")"),
                                                                  testing::HasSubstr(R"("autorizacni_id":"Z7")")));

    server.answer("/NacistPoukaz", R"({"pocet_priloh": 2,
        "doklad": {"stav": "PREDEPSANY", "datum_vystaveni": "2025-04-05"},
        "pacient": {"prijmeni": "NOVÁK", "jmeno": "JAN"},
        "lecebna": {"kod": "0080234", "mnozstvi": 1},
        "opticka": "nesmysl",
        "vydeje": [{"pzs": "12345678", "datum": "2025-04-06"}, 3, {"pzs": "87654321"}]})");
    ui.press("cmdStavPoukazu");
    EXPECT_EQ(ui.title(), "Stav poukazu na CÚeP SUKL");
    EXPECT_EQ(ui.text("txtIdDokladu") + "|" + ui.text("txtIdZpravy") + "|" + ui.text("txtPocetPriloh"),
              "EP0000000007|Z7|2");
    EXPECT_EQ(ui.items("lst1"), QStringList({"stav: PREDEPSANY", "datum_vystaveni: 2025-04-05"}));
    const QStringList empty{"Poukaz tyto údaje neobsahuje."};
    const std::vector<std::pair<const char*, QStringList>> pages{
        {"Pacient", {"prijmeni: NOVÁK", "jmeno: JAN"}},
        {"Předepisující", empty},
        {"Léčebná", {"kod: 0080234", "mnozstvi: 1"}},
        {"Foniatrická", empty},
        {"Optická", empty},
        {"Revize", empty},
        {"Výdeje", {"pzs: 12345678", "datum: 2025-04-06", "", "pzs: 87654321"}}};
    for (std::size_t index = 0; index < pages.size(); ++index) {
        ui.page(pages[index].first);
        EXPECT_EQ(ui.items("lst" + QString::number(index + 2)), pages[index].second) << pages[index].first;
    }
    ui.picture("dlg_nactipoukaz");
    ui.press("OK");
}

TEST_F(PrescriptionCard, TheVoucherKindMustFitItsGroup)
{
    dlg_poukazy dialog;
    ui.start([&] { dialog.run(); });
    // Each kind proposes its group.
    ui.choose("Zibopg2", " OPT - Poukaz na brýle a optické pomůcky");
    EXPECT_EQ(ui.text("txtSkupina").left(2), "09");
    ui.choose("Zibopg2", " LEC - Poukaz na léčebnou a ortopedickou pomůcku");
    EXPECT_EQ(ui.text("txtSkupina").trimmed(), "");
    ui.choose("Zibopg2", " FON - Poukaz na foniatrickou pomůcku");
    EXPECT_EQ(ui.text("txtSkupina").left(2), "08");
    ui.choose("txtSkupina", "01   ZP krycí");
    ui.press("OK");
    ui.answer("Pro poukazy na foniatrickou pomůcku je určena skupina 08.");
    ui.choose("Zibopg2", " LEC - Poukaz na léčebnou a ortopedickou pomůcku");
    ui.choose("txtSkupina", "02   ZP pro inkontinentní pacienty");
    ui.choose("txtInkont", "2   II.stupeň - mimovolní únik moči nad 100 ml do 200 ml včetně + fekální inkontinence");
    ui.choose("txtSkupina", "24   ZP ortopedicko protetické - individuálně zhotovené");
    ui.picture("dlg_poukazy");
    ui.press("OK");
    ASSERT_TRUE(ui.hasReturned());
    EXPECT_EQ(dialog.lcSkupina, "24");
    EXPECT_EQ(dialog.lcInkont, "2") << "handed back, though the group no longer takes it";
    EXPECT_FALSE(dialog.degreeApplies());

    fconfig.cZibLicZepir.set("D");
    dlg_poukazy dental;
    ui.start([&] { dental.run(); });
    EXPECT_FALSE(ui.find<QWidget>(" FON - Poukaz na foniatrickou pomůcku").isEnabled());
    EXPECT_FALSE(ui.find<QWidget>(" OPT - Poukaz na brýle a optické pomůcky").isEnabled());
    ui.press("Storno");
}

TEST_F(PrescriptionCard, StornoInTheVoucherDialogLeavesEveryValue)
{
    VoucherEntry entry{.lcKod = "0080234", .lcNazev = "Obinadlo", .lnMnoz = 2, .lcEmail = "jan@example.cz"};
    const VoucherEntry before = entry;
    dlg_poutisk dialog(entry);
    ui.start([&] { dialog.run(); });
    ui.check("chkEpoukaz");
    ui.choose("opgNotif", " email");
    ui.enter("txtPozn", "Pozor");
    ui.choose("txtStavSchv", "KE_SCHVALENI   Ke schválení");
    ui.picture("dlg_poutisk");
    ui.press("Storno");
    EXPECT_EQ(entry.lcPozn, before.lcPozn);
    EXPECT_EQ(entry.llEpoukaz, before.llEpoukaz);
    EXPECT_EQ(entry.lcStavSchv, before.lcStavSchv);
    EXPECT_EQ(entry.lcNotif, before.lcNotif);

    ui.start([&] { dialog.run(); });
    ui.check("chkEpoukaz");
    ui.choose("txtStavSchv", "KE_SCHVALENI   Ke schválení");
    ui.press("OK");
    ui.answer("musí být povinně vyplněna specifikace požadavku a zdůvodnění.");
    ui.enter("txtRev_spec", "Obvaz");
    ui.enter("txtRev_zduv", "Rána");
    ui.choose("opgNotif", " email");
    ui.press("OK");
    EXPECT_EQ(entry.lcNotif, "EMAIL");
    EXPECT_TRUE(entry.llEpoukaz);
}

TEST_F(PrescriptionCard, AttachmentsGoToTheStoreOnlyWhenTheDoctorConfirms)
{
    HttpServer server;
    setInstallation("hosts/pzp", server.host());
    server.answer("/PripojitPrilohu", R"({"id_prilohy": "PR1", "id_zpravy": "Z2"})");
    server.answer("/SeznamPriloh", R"({"prilohy": [
        {"id_prilohy": "PR1", "zalozeni": "2025-04-05T10:00:00", "typ": "ZDRDOK", "nazev": "zprava.pdf",
         "popis": "Zpráva", "jmeno_uzivatele": "MUDr. Lékař", "role_uzivatele": "LEKAR"},
        {"id_prilohy": "PR0", "zalozeni": "nesmysl", "typ": "OST", "nazev": "foto.jpg", "popis": "Foto"}]})");
    auto attachments = CursorOf<C_PRILOHY>::temporary();
    dlg_prilohy list(attachments);
    list.lc_id_dokladu = "EP0000000001";
    ui.start([&] { list.run(); });

    ui.press("cmdNacistPrilohu");
    ui.answer("ID přílohy je prázdné.");
    ui.press("cmdPripojitPrilohu");
    ui.press("Storno");
    ui.press("cmdPripojitPrilohu");
    ui.enter("txtNazev", "zprava.pdf");
    ui.enter("txtPopis", "Zpráva");
    ui.press("OK");
    ui.answer("Nezadali jste žádný soubor!");
    EXPECT_TRUE(server.requests().empty());

    // A pipe named as the file would have been sent as an empty attachment.
    const TempFolder pipes;
    const QString pipe = pipes.pipe("roura.pdf");
    ui.start([&] { static_cast<dlg_pripojit&>(ui.window()).lc_soubor = pipe; });
    ui.press("OK");
    ui.answer("není obyčejný soubor");
    EXPECT_TRUE(server.requests().empty());
    ui.press("cmdPripojitPrilohu");
    ui.enter("txtNazev", "zprava.pdf");
    ui.enter("txtPopis", "Zpráva");

    const QString file = station.dataSource() + "zprava.pdf";
    QFile(file).open(QIODevice::WriteOnly);
    ui.start([&] { static_cast<dlg_pripojit&>(ui.window()).lc_soubor = file; });
    ui.press("OK");
    ui.answer("ID přílohy: PR1");
    EXPECT_EQ(ui.items("grdPrilohy"), QStringList({"05.04.2025 10:00:00", ""}));
    EXPECT_EQ(attachments.rows().count(), 2);
    EXPECT_EQ(oApp.oPub.get(publics::lcId_prilohy) + "|" + oApp.oPub.get(publics::lcId_zpravy), "PR1|Z2");
    ui.picture("dlg_prilohy");
    ui.press("OK");
}

TEST(Attachments, OnlyTheKindsThatMayBeAttachedAreOpened)
{
    for (const char* path : {"a.pdf", "b.DOCX", "c.jpg", "d.xml"})
        EXPECT_TRUE(isAttachableFile(path)) << path;
    for (const char* path : {"a.exe", "b.desktop", "c.sh", "d", "e.pdf.exe"})
        EXPECT_FALSE(isAttachableFile(path)) << path;
}

} // namespace
} // namespace zepir
