// The dialogs of sick notes and of the printed forms, as the doctor works them.

#include "framework/config/dialogs/user_admin.h"
#include "framework/context/product.h"
#include "framework/print/module.h"
#include "practice/sickleave/case_pickers.h"
#include "practice/sickleave/patient_forms.h"
#include "practice/sickleave/sick_note_dialogs.h"
#include "practice/sickleave/vouchers.h"
#include "support/base/accidents.h"
#include "support/driver/driver.h"
#include "support/os/desktop.h"
#include "support/print/fake_printers.h"
#include "support/print/report_text.h"
#include "support/surgery/surgery.h"
#include "tables/ravarodi.h"
#include "tables/sys_zur.h"

namespace zepir {
namespace {

struct SickLeaveForms : Surgery {
    SickLeaveForms() { registerPrint(); }
    void patientValues()
    {
        for (const auto& [name, value] : {std::pair("lcPojistovna", "111"),
                                          {"lcJmeno", "Novák Jan"},
                                          {"lcRod_cis", "8001011238"},
                                          {"lcICZ", "12345678"},
                                          {"lcOdbornost", "001"},
                                          {"lcDiagnoza", "I10"},
                                          {"lcOdeslanAd", ""},
                                          {"lcText", "Bolest zad"},
                                          {"lcOstDiag1", ""},
                                          {"lcOstDiag2", ""},
                                          {"lcOstDiag3", ""},
                                          {"lcOstDiag4", ""},
                                          {"lcNahrady1", ""},
                                          {"lcNahrady2", ""}})
            oApp.oPub.AddProperty(name, QString(value));
    }
    QString pub(const char* name) const { return toDisplay(oApp.oPub.find(name).value_or(QString())); }

    Driver ui;
};

TEST_F(SickLeaveForms, SickNoteKindChecksTheSettingsAndTheTypedNumbers)
{
    uconfig.cZibIcz.set("12345678");
    uconfig.cZibSSZ.set("123");
    auto& dialog = ui.open<dlg_hpn>();
    EXPECT_FALSE(ui.isEnabled("txtICZ"));
    ui.press("OK");
    ui.answer("V konfiguraci nejsou uvedeny všechy potřebné údaje, potřebné pro vystavení elektronické neschopenky "
              "(IČZ, IČPE, SSZ). Doplňte osobní konfiguraci lékaře!");
    EXPECT_EQ(ui.title(), "Rozhodnutí o dočasné pracovní neschopnosti");

    ui.choose("opgTyp", "3 - převzetí pacienta s elektronickou neschopenkou");
    ui.enter("txtICZ", "1234567");
    ui.answer("IČZ musí mít 8 míst. Nemůže být kratší.");
    EXPECT_TRUE(ui.hasFocus("txtICZ"));
    ui.type("txtICZ", "87654321");

    ui.choose("opgTyp", "2 - nová ruční neschopenka");
    ui.enter("txtCPN", "a123456");
    ui.press("OK");
    EXPECT_TRUE(dialog.lRetVal);
    EXPECT_EQ(dialog.lnTyp, 2);
    EXPECT_EQ(dialog.lcCPN, "A123456");
    EXPECT_EQ(dialog.lcICZ, "87654321") << "what was typed under another kind comes back too";
    EXPECT_EQ(dialog.lcSprPoj, "101");
}

TEST_F(SickLeaveForms, TheTitlesOfTheTwoKindsOfWarning)
{
    auto& dialog = ui.open<dlg_hpn>();
    dialog.lnTyp = 3;
    ui.choose("opgTyp", "3 - převzetí pacienta s elektronickou neschopenkou");
    ui.press("OK");
    ui.answer("RDPN");
    ui.enter("txtICZ", "123");
    ui.answer("HPN");
    ui.press("Storno");
    EXPECT_FALSE(dialog.lRetVal);
}

TEST_F(SickLeaveForms, AVoucherRemembersThePrintIntoTheFormPerKind)
{
    patientValues();
    EXPECT_FALSE(fconfig.lZibFormPoukaz());
    ui.open<dlg_poukaz>();
    for (const char* fixed : {"txtPojistovna", "txtJmeno", "txtRod_cis"})
        EXPECT_FALSE(ui.isEnabled(fixed) && ui.find<QLineEdit>(fixed).isReadOnly() == false) << fixed;
    EXPECT_TRUE(ui.hasFocus("txtOdeslanAd"));
    EXPECT_EQ(ui.text("txtJmeno"), "Novák Jan");
    ui.type("txtOdeslanAd", "ortoped");
    ui.check("chkTiskDoForm");
    ui.press("OK");
    EXPECT_EQ(pub("lcOdeslanAd"), "ortoped");
    EXPECT_EQ(pub("llTiskBlank"), "Ne");
    EXPECT_TRUE(fconfig.lZibFormPoukaz());

    ui.open<dlg_poukaz>();
    EXPECT_TRUE(ui.isChecked("chkTiskDoForm"));
    ui.press("Storno");
    ui.open<dlg_poukazk>();
    EXPECT_FALSE(ui.isChecked("chkTiskDoForm"));
    ui.check("chkTiskDoForm");
    ui.press("Storno");
    EXPECT_FALSE(fconfig.lZibFormPoukazK()) << "Storno stores nothing";
}

TEST_F(SickLeaveForms, APrintChoiceThatCannotBeStoredIsToldAndThePrintGoesOn)
{
    patientValues();
    const std::vector<std::pair<std::function<void()>, const Setting<bool>*>> dialogs = {
        {[&] { ui.open<dlg_poukaz>(); }, &fconfig.lZibFormPoukaz},
        {[&] { ui.open<dlg_lnap>(); }, &fconfig.lZibFormLnap},
        {[&] { ui.open<dlg_vymlist>(); }, &fconfig.lZibFormVymList},
    };
    for (const auto& [open, setting] : dialogs) {
        oApp.oPub.AddProperty("llTiskBlank", true);
        open();
        ui.check("chkTiskDoForm");
        {
            const FullDisk full(0);
            ui.press("OK");
            ui.answer("Volbu tisku se nepodařilo uložit, příště ji bude třeba zadat znovu.");
        }
        EXPECT_EQ(pub("llTiskBlank"), "Ne") << setting->name();
        EXPECT_FALSE(ui.hasWindow()) << setting->name();
    }
}

TEST_F(SickLeaveForms, TheValuesOnlyPrintPutsTheValuesWhereTheBlankOneHasThem)
{
    patientValues();
    const auto words = [](bool blank) {
        oApp.oPub.AddProperty("llTiskBlank", blank);
        std::map<QString, QRectF> where;
        for (const PdfWord& word : reportWords({.report = "poukaz", .title = "Poukaz na vyšetření/ošetření"}))
            where[word.text] = word.mm;
        return where;
    };
    const auto blank = words(true);
    const auto values = words(false);
    EXPECT_TRUE(blank.contains("Pojišťovna"));
    EXPECT_FALSE(values.contains("Pojišťovna")) << "no printed captions";
    for (const char* value : {"111", "Novák", "8001011238", "12345678", "I10", "Bolest"}) {
        ASSERT_TRUE(values.contains(value)) << value;
        EXPECT_EQ(values.at(value), blank.at(value)) << value;
    }
}

TEST_F(SickLeaveForms, EachFormThatTheSettingsNameMovesByItsOwnCorner)
{
    patientValues();
    for (const char* text :
         {"lcBydliste", "lcCisNeschopenky", "lcCisProtokolu", "lcDoporuc1", "lcDoporuc2", "lcKlinDg", "lcPovolani",
          "lcPozaduj2", "lcPozaduj3", "lcPro", "lcVychazky", "lcVysetreni", "lcZamestnavatel", "lcZarizeni"})
        oApp.oPub.AddProperty(text, QString());
    for (const char* day : {"ldNeschopenDo", "ldNeschopenOd", "ldVychazkyOd"})
        oApp.oPub.AddProperty(day, QDate());
    for (const char* choice : {"llDoporuc1", "llDoporuc2", "llPozaduj1", "llPozaduj2", "llPozaduj3"})
        oApp.oPub.AddProperty(choice, false);
    const struct {
        const char* report;
        const Setting<Decimal>& rows;
        const Setting<Decimal>& columns;
    } forms[] = {{"neschop", fconfig.nZibNeschopRad, fconfig.nZibNeschopSl},
                 {"vymlist", fconfig.nZibVymListRad, fconfig.nZibVymListSl},
                 {"lekzprav", fconfig.nZibLekZprRad, fconfig.nZibLekZprSl},
                 {"poukaz", fconfig.nZibPoukazRad, fconfig.nZibPoukazSl},
                 {"poukazk", fconfig.nZibPoukazRad, fconfig.nZibPoukazSl}};
    const auto nameAt = [](const char* report, bool blank) {
        oApp.oPub.AddProperty("llTiskBlank", blank);
        for (const PdfWord& word : reportWords({.report = report}))
            if (word.text == "Novák")
                return word.mm.topLeft();
        return QPointF(-1, -1);
    };
    for (const auto& form : forms) {
        form.rows.set(0);
        form.columns.set(0);
        const QPointF unmoved = nameAt(form.report, false);
        const QPointF blank = nameAt(form.report, true);
        form.rows.set(3);
        form.columns.set(2);
        const QPointF moved = nameAt(form.report, false) - unmoved;
        EXPECT_NEAR(moved.x(), 2 * 2.54, 0.3) << form.report;
        EXPECT_NEAR(moved.y(), 3 * 4.23, 0.3) << form.report;
        EXPECT_EQ(nameAt(form.report, true), blank) << form.report << ": blank paper prints the whole form as it is";
        form.rows.set(0);
        form.columns.set(0);
    }
}

TEST_F(SickLeaveForms, TheTransportOrderFillsThePracticesAddress)
{
    patientValues();
    fconfig.cZibUlice.set("Nádražní");
    fconfig.cZibPopCis.set("12");
    fconfig.cZibOriCis.set("3a");
    fconfig.cZibMesto.set("Praha 1");
    fconfig.cZibPsc.set("110 00");
    oApp.oPub.AddProperty("lcAdr1", QString("Dlouhá 5"));
    oApp.oPub.AddProperty("lcAdr2", QString("Brno"));
    oApp.oPub.AddProperty("lcPsc", QString("602 00"));
    ui.open<dlg_prikazt>();
    EXPECT_TRUE(ui.hasFocus("txtNaDen"));
    EXPECT_EQ(ui.widget("txtOdkudAdr2").toolTip(), "Odkud - obec, ulice, číslo.");
    EXPECT_EQ(ui.widget("chkNejblZP").toolTip(), "Nejbližší SZZ - hradí zdravotní pojišťovna.");
    EXPECT_EQ(ui.widget("txtKamPsc").toolTip(), "Kam - PSČ.");
    ui.press("cmdKamZZ");
    EXPECT_EQ(ui.text("txtKamAdr1"), "Nádražní 12/3a");
    EXPECT_EQ(ui.text("txtKamAdr2"), "Praha 1");
    EXPECT_EQ(ui.text("txtKamPsc"), "11000");
    ui.press("cmdOdkudPA");
    EXPECT_EQ(ui.text("txtOdkudAdr1"), "Dlouhá 5");
    ui.enter("txtNaDen", "07.04.2025");
    ui.press("OK");
    EXPECT_EQ(pub("lcKamAdr1"), "Nádražní 12/3a");
    EXPECT_EQ(pub("lcOdkudPsc"), "602 00");
    // The postcodes print as the post writes them, as the prescription prints them.
    for (const char* text : {"lcNejblAdr1", "lcNejblAdr2", "lcNejblPsc", "lcDuvod"})
        oApp.oPub.AddProperty(text, pub(text));
    EXPECT_THAT(reportText({.report = "prikazt"}), testing::AllOf(HasText("110 00"), HasText("602 00")));
}

TEST_F(SickLeaveForms, TheTransportOrderAndTheSpaProposalConfirmBlankToBeCompletedByHand)
{
    patientValues();
    const auto& order = ui.open<dlg_prikazt>();
    ui.press("OK");
    EXPECT_TRUE(order.lRetVal);
    EXPECT_EQ(pub("ldNaDen"), "") << "no day";
    EXPECT_EQ(pub("lcKamAdr1") + pub("lcKamAdr2"), "") << "nowhere to";

    const auto& proposal = ui.open<dlg_navrhlp>();
    ui.press("OK");
    EXPECT_TRUE(proposal.lRetVal);
    EXPECT_EQ(pub("lcIndikace") + "|" + pub("lnDelka"), "|0");
    ui.open<dlg_navrhlp>();
    ui.enter("txtIndikace", "vii/2");
    ui.enter("txtDelka", "21");
    ui.press("OK");
    EXPECT_EQ(pub("lcIndikace") + " " + pub("lnDelka"), "VII/2 21");
}

TEST_F(SickLeaveForms, TheGlassesVoucherAddsItsRefractionItself)
{
    patientValues();
    ui.open<dlg_poukbr>();
    EXPECT_TRUE(ui.hasFocus("txtPD_Sf"));
    ui.type("txtPD_Sf", "-1,25");
    ui.type("txtPD_CylDp", "-0,75");
    ui.type("txtPD_CylOsa", "180");
    ui.picture("dlg_poukbr");
    ui.press("OK");
    EXPECT_EQ(pub("lcPD_CylDp") + "|" + pub("lcPD_CylOsa"), "-0,75|180");
    EXPECT_EQ(pub("lcPD_Sf"), "-1,25");
    EXPECT_TRUE(oApp.oPub.find("lcLB_PrisBas") && oApp.oPub.find("lcPomucka"));
    ui.open<dlg_poukbr>();
    EXPECT_EQ(ui.text("txtPD_Sf"), "") << "each voucher starts empty";
    ui.press("Storno");

    // Each value of the printed voucher lies under its own heading.
    std::map<QString, QRectF> where;
    for (const PdfWord& word : reportWords({.report = "poukbr", .title = "Poukaz na brýle a optické pomůcky"}))
        where[word.text] = word.mm;
    for (const auto& [heading, value] : {std::pair("Sféra", "-1,25"), {"Cylindr", "-0,75"}, {"Osa", "180"}}) {
        ASSERT_TRUE(where.contains(heading) && where.contains(value)) << value;
        EXPECT_NEAR(where.at(value).left(), where.at(heading).left(), 2) << value;
    }
}

TEST_F(SickLeaveForms, TheMedicalRecordPrintOptions)
{
    auto& record = ui.open<dlg_chorob>();
    record.lnMemoRad = 50;
    EXPECT_FALSE(ui.isEnabled("spnOdrad"));
    ui.choose("opgHlava", "tisknout bez hlavičky");
    ui.enter("spnOdrad", "9");
    EXPECT_EQ(ui.text("lblCm"), "(cca 3,6 cm)");
    ui.enter("spnOdrad", "10");
    ui.answer("Při tomto odřádkování se text pravděpodobně nevleze na stránku.");
    EXPECT_EQ(ui.text("lblCm"), "(cca 4,0 cm)");
    ui.enter("txtDatOd", "10.03.2025");
    ui.enter("txtDatDo", "09.03.2025");
    ui.press("OK");
    ui.answer("Nesmyslně zadané období!");
    ui.choose("opgRozsah", "vytisknout celý chorobopis");
    ui.press("OK");
    EXPECT_TRUE(record.lRetVal);
    EXPECT_EQ(record.lnHlava, 2);
    EXPECT_EQ(record.lnOdrad, 10);
    EXPECT_EQ(record.ldDatOd, QDate(2025, 3, 10)) << "the dates come back unchecked";
}

TEST_F(SickLeaveForms, APickerWarnsOfNoChoiceAtEnterAndAtOk)
{
    auto& picker = ui.open<dlg_vyberprip>();
    picker.rows = {{"1", "a", "b", "c"}, {"2", "d", "e", "f"}, {"3", "g", "h", "i"}};
    ui.key(Qt::Key_Return);
    ui.answer("Musíte vybrat nějaký evidovaný neukončený případ!");
    EXPECT_TRUE(ui.hasWindow());
    ui.choose("lstPripady", "2\td\te\tf");
    ui.press("OK");
    EXPECT_EQ(picker.lcPripad, "2");
    EXPECT_EQ(picker.lnIndex, 2);
}

TEST_F(SickLeaveForms, TakeoverNumbersMustHaveTheirForm)
{
    auto& takeover = ui.open<dlg_prevzit>();
    EXPECT_FALSE(ui.isEnabled("txtCisRozhodnuti"));
    ui.choose("opgPrevzit", "zadáním konkrétního případu");
    ui.press("OK");
    ui.answer("Číslo rozhodnutí nemůže být prázdné. Opište jej z průkazu práce neschopného pojištěnce.");
    ui.enter("txtCisRozhodnuti", "A12345");
    ui.press("OK");
    ui.answer("Číslo rozhodnutí nemá předepsaný tvar.");
    ui.enter("txtCisRozhodnuti", "A123456");
    ui.press("OK");
    EXPECT_EQ(takeover.lnPrevzit, 2);
    EXPECT_EQ(takeover.lcCisRozhodnuti.trimmed(), "A123456");
}

TEST_F(SickLeaveForms, TheSickNotePartsNeedOneTicked)
{
    auto& parts = ui.open<dlg_hpntisk>();
    ui.press("OK");
    ui.answer("Nevybrali jste nic k tisku!");
    ui.check("chkDil4");
    ui.press("OK");
    EXPECT_TRUE(parts.llDil4);
    EXPECT_FALSE(parts.llDil2a || parts.llDil5);
}

TEST_F(SickLeaveForms, ThePortalPageFollowsTheFiles)
{
    const FakeDesktop desktop;
    setInstallation("portals/cssz", "eportal.example.cz");
    uziconfig.lZibInternet.set(true);
    auto& portal = ui.open<portal_cssz>();
    portal.lcXmlHol = "/tmp/hol.xml";
    EXPECT_EQ(portal.portalPath(), "/web/portal/tiskopisy-hol");
    ui.press("cmdPortal");
    portal.lcXmlHpn2 = "/tmp/hpn2.xml";
    ui.press("cmdPortal");
    EXPECT_EQ(desktop.opened, QStringList({"https://eportal.example.cz/web/portal/tiskopisy-hol",
                                           "https://eportal.example.cz/web/portal/tiskopisy-pro-lekare"}));
    uziconfig.lZibInternet.set(false);
    ui.press("cmdPortal");
    EXPECT_EQ(desktop.opened.size(), 2);
    ui.press("Zavřít");
}

TEST_F(SickLeaveForms, TheJournalPrintOffersTheMonthSoFarAndAChoiceOnly)
{
    oApp.oMojeAplikace->setDatum(QDate(2025, 5, 17));
    auto& journal = ui.open<dlg_tiskzur>();
    EXPECT_EQ(ui.text("Od:"), "01.05.2025");
    EXPECT_EQ(ui.text("Do:"), "17.05.2025");
    EXPECT_EQ(ui.text("cmbUzivatel"), "");
    EXPECT_FALSE(ui.find<QComboBox>("cmbUzivatel").isEditable());
    ui.press("OK");
    EXPECT_TRUE(journal.lRetVal);
    EXPECT_EQ(journal.lcuzivatel, "");

    const FakePrinters printers;
    ui.start([] { tiskzur(); });
    ui.choose("cmbUzivatel", " Správce");
    ui.press("OK");
    EXPECT_THAT(ui.windowText(), HasText("Soupis provedených akcí"));
    EXPECT_THAT(ui.widget("ZibImgRecinfo").toolTip().toLower(), HasText("(tisk_zur"));
    ui.press("cmdZrus");
}

TEST_F(SickLeaveForms, TheJournalPrintListsEachLineOnceByUserAndTime)
{
    const QDate day(2025, 5, 10);
    const auto ran = [&](const QString& user, QTime time, const QString& action, QDate on) {
        station.add(RecordOf<RAVARODI>()
                        .set(RAVARODI::datum, on)
                        .set(RAVARODI::cas, DateTime(on, time))
                        .set(RAVARODI::uzivatel, user)
                        .set(RAVARODI::akce, action));
    };
    ran("jan", QTime(10, 0), "davka1", day);
    ran("Jan ", QTime(10, 0), "davka1", day);
    ran("JANA", QTime(9, 0), "soupis", day);
    ran("JAN", QTime(8, 0), "zaplac", day.addDays(-20));
    for (const auto& [table, operation] : {std::pair("KARTA", 2), {"UCTY", 1}})
        station.add(RecordOf<SYS_ZUR>()
                        .set(SYS_ZUR::dat_cas, DateTime(day, QTime(11, 0)))
                        .set(SYS_ZUR::uzivatel, "JAN")
                        .set(SYS_ZUR::tabulka, table)
                        .set(SYS_ZUR::operace, operation));

    const auto lines = [&](const QString& login) {
        QStringList found;
        Cursor journal = actionsOf(db, login, QDate(2025, 5, 1), day);
        for (bool more = journal.first(); more; more = journal.next())
            found << journal.get<QString>("uzivatel").trimmed() + " " +
                         journal.get<DateTime>("cas").time().toString("HH:mm") + " " +
                         journal.get<QString>("akce").trimmed();
        return found;
    };
    EXPECT_EQ(lines("Jan"), QStringList({"JAN 10:00 davka1", "JAN 11:00 Kartotéka pacientů - výmaz záznamu"}));
    EXPECT_EQ(lines(""),
              QStringList({"JAN 10:00 davka1", "JAN 11:00 Kartotéka pacientů - výmaz záznamu", "JANA 09:00 soupis"}));
}

} // namespace
} // namespace zepir
