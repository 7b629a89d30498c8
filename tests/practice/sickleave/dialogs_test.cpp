// The smaller dialogs of sick leave and of the forms: what each hands back, and what it offers.

#include "framework/ui/dialogs/rtfcontrols.h"
#include "platform/os/installation.h"
#include "practice/sickleave/case_details.h"
#include "practice/sickleave/case_pickers.h"
#include "practice/sickleave/dlg_sign.h"
#include "practice/sickleave/hpn.h"
#include "practice/sickleave/patient_forms.h"
#include "practice/sickleave/register_lists.h"
#include "practice/sickleave/sick_note_dialogs.h"
#include "practice/sickleave/vouchers.h"
#include "support/base/temp_folder.h"
#include "support/driver/driver.h"
#include "support/server/http_server.h"
#include "support/surgery/surgery.h"
#include "tables/c_notifikace.h"
#include "tables/c_zadosti.h"

#include <QComboBox>
#include <QListWidget>
#include <QTextEdit>

namespace zepir {
namespace {

struct SmallDialogs : Surgery {
    static void set(const char* name, Value value) { oApp.oPub.AddProperty(name, std::move(value)); }
    static Value pub(const char* name) { return oApp.oPub.find(name).value_or(QString()); }
    static void patient()
    {
        for (const char* name :
             {"lcPojistovna",  "lcJmeno",        "lcRod_cis",        "lcBydliste",  "lcZamestnavatel",
              "lcPovolani",    "lcDiagnoza",     "lcCisNeschopenky", "lcDodatek",   "lcText",
              "lcPro",         "lcCisProtokolu", "lcKlinDg",         "lcVysetreni", "lcIndikace",
              "lcDoporMisto1", "lcDoporMisto2",  "lcIcpDopor",       "lcOdbDopor",  "lcICZ",
              "lcOdbornost",   "lcDuvod"})
            set(name, QString());
        set("lcJmeno", QString("Novák Jan"));
        for (const char* name :
             {"ldNeschopenOd", "ldDatOsetreni", "ldDatPravdep", "ldDat_nar", "ldNeschOd", "ldObdobiOd", "ldObdobiDo"})
            set(name, QDate());
        for (const char* name : {"lnPojEU", "lnDelka", "lnDruhPece", "lnNalehavost", "lnPruvodce"})
            set(name, 1);
    }

    Driver ui;
};

TEST_F(SmallDialogs, TheEmployerIsChosenByKindAndThenByTheFormerOne)
{
    dlg_hpnzam job;
    job.lcZam1Naz = "Stavby a.s.";
    job.lcZam1Druh = "dohoda";
    job.lcZam2Naz = "Škola";
    job.lcZam2Druh = "Prvni zamestnani";
    job.lcZam1Id = "A-1";
    ui.show(job);
    EXPECT_THAT(ui.windowText(), HasText("Škola"));
    EXPECT_FALSE(ui.has("Option3"));
    ui.press("OK");
    EXPECT_EQ(job.lnTyp, 2);

    job.lcZamPuv = "  stavby A.S. ";
    ui.show(job);
    ui.press("OK");
    EXPECT_EQ(job.lnTyp, 1);
}

TEST_F(SmallDialogs, TheRequestAndReportKindsConfirmWithEnter)
{
    dlg_zol request;
    request.lnTypZol = 4;
    ui.show(request);
    ui.choose("opgTypZol", "ZUSPVY\nŽádost o udělení souhlasu k povolení možnosti volit dobu vycházek podle "
                           "aktuálního zdravotního stavu pojištěnce.");
    ui.key(Qt::Key_Return);
    EXPECT_EQ(request.lnTypZol, 3);

    auto& report = ui.open<dlg_hol>();
    ui.choose("opgTypHol", "Ošetřovné");
    ui.key(Qt::Key_Return);
    EXPECT_EQ(report.lnTypHol, 3);
    EXPECT_TRUE(report.lRetVal);
}

TEST_F(SmallDialogs, TheCareNeedFilingOffersOnlyWhatWasFiled)
{
    dlg_popstav filing;
    filing.lcId_rpop1 = "R1";
    filing.lcId_rpop2 = "R2";
    ui.show(filing);
    EXPECT_FALSE(ui.isEnabled("Option2"));
    EXPECT_TRUE(ui.isChecked("Option3"));
    ui.press("OK");
    EXPECT_EQ(filing.lnTypPop, 3);

    auto& none = ui.open<dlg_popstav>();
    EXPECT_FALSE(ui.isEnabled("Option1") || ui.isEnabled("Option3"));
    ui.press("OK");
    EXPECT_EQ(none.lnTypPop, 1);
}

TEST_F(SmallDialogs, TheConfirmationAlwaysOpensInTheNewFormat)
{
    patient();
    ui.open<dlg_lnap>();
    ui.choose("opgFormat", "Původní formát");
    EXPECT_FALSE(ui.isEnabled("Option1") && ui.widget("opgPojEU").isEnabled());
    EXPECT_TRUE(ui.isEnabled("txtBydliste"));
    ui.check("chkTiskDoForm");
    ui.press("OK");
    EXPECT_EQ(pub("lnTypForm"), Value(2));
    EXPECT_EQ(pub("llTiskBlank"), Value(false));
    EXPECT_TRUE(fconfig.lZibFormLnap());

    ui.open<dlg_lnap>();
    EXPECT_FALSE(ui.isEnabled("txtBydliste"));
    EXPECT_TRUE(ui.isEnabled("txtDatPravdep"));
    EXPECT_TRUE(ui.isChecked("chkTiskDoForm"));
    ui.press("Storno");

    ui.open<dlg_neomez>();
    ui.enter("txtObdobiOd", "01.05.2025");
    ui.enter("txtObdobiDo", "01.01.2025");
    ui.press("OK");
    EXPECT_EQ(pub("ldObdobiDo"), Value(QDate(2025, 1, 1))) << "the period is not checked";
    ui.open<dlg_neschop>();
    ui.enter("txtDiagnoza", "j069");
    ui.press("OK");
    EXPECT_EQ(pub("lcDiagnoza"), Value(QString("J069")));
}

TEST_F(SmallDialogs, TheConfirmationTakesADayAtMostThreeDaysAhead)
{
    patient();
    ui.open<dlg_lnap>();
    ui.enter("txtDatOsetreni", "15.04.2025");
    ui.press("OK");
    ui.answer("lze potvrdit ke dni vydání potvrzení nebo nejvýše tři kalendářní dny dopředu.");
    EXPECT_TRUE(ui.hasFocus("txtDatOsetreni"));
    ui.enter("txtDatOsetreni", "08.04.2025");
    ui.press("OK");
    EXPECT_EQ(pub("ldDatOsetreni"), Value(QDate(2025, 4, 8)));
}

TEST_F(SmallDialogs, TheConfirmationTakesNoDayBeforeTheCaseAndNoEndBeforeTheDay)
{
    patient();
    set("ldNeschopenOd", QDate(2025, 4, 3));
    ui.open<dlg_lnap>();
    ui.enter("txtDatOsetreni", "02.04.2025");
    ui.press("OK");
    ui.answer("Trvání neschopnosti nelze potvrdit ke dni před jejím začátkem (neschopen od 03.04.2025).");
    EXPECT_TRUE(ui.hasFocus("txtDatOsetreni"));
    ui.enter("txtDatOsetreni", "04.04.2025");
    ui.enter("txtDatPravdep", "03.04.2025");
    ui.press("OK");
    ui.answer("Pravděpodobná doba trvání nemůže skončit dříve než den, ke kterému je neschopnost uznána.");
    EXPECT_TRUE(ui.hasFocus("txtDatPravdep"));
    // The older layout has no probable end, whatever its box holds.
    ui.choose("opgFormat", "Původní formát");
    ui.press("OK");
    EXPECT_EQ(pub("ldDatOsetreni"), Value(QDate(2025, 4, 4)));

    ui.open<dlg_lnap>();
    ui.enter("txtDatOsetreni", "03.04.2025");
    ui.enter("txtDatPravdep", "03.04.2025");
    ui.press("OK");
    EXPECT_EQ(pub("ldDatPravdep"), Value(QDate(2025, 4, 3)));
}

TEST_F(SmallDialogs, TheSpaProposalEnablesUrgencyAndCompanionForComplexCare)
{
    patient();
    set("lnDruhPece", 2);
    set("lnNalehavost", 3);
    ui.open<dlg_navrhlp>();
    EXPECT_FALSE(ui.widget("Zibopg2").isEnabled());
    EXPECT_TRUE(ui.hasFocus("txtIndikace"));
    ui.type("txtIndikace", "vii/5abcdefgh");
    ui.press("OK");
    EXPECT_EQ(pub("lnNalehavost"), Value(3)) << "a disabled group still hands back its value";
    EXPECT_EQ(pub("lcIndikace"), Value(QString("VII/5ABCDE")));

    ui.open<dlg_navrhlp>();
    ui.choose("Zibopg1", "komplexní");
    EXPECT_TRUE(ui.widget("Zibopg2").isEnabled());
    ui.choose("Zibopg2", "II.pořadí (nástup do tří měsíců)");
    ui.key(Qt::Key_Return);
    EXPECT_EQ(pub("lnNalehavost"), Value(2));

    ui.open<dlg_navrhlp2>();
    ui.type("txtIcpDopor", "123456789");
    ui.press("OK");
    EXPECT_EQ(pub("lcIcpDopor"), Value(QString("12345678")));
}

TEST_F(SmallDialogs, PatientFormsRememberTheirLayoutAndStartTheirOwnFieldsEmpty)
{
    patient();
    ui.open<dlg_lekzprav>();
    EXPECT_TRUE(ui.isChecked("Option1"));
    ui.press("OK");
    EXPECT_EQ(pub("lnTiskSevt"), Value(1));
    EXPECT_EQ(pub("llTiskBlank"), Value(true));

    ui.open<dlg_vymlist>();
    EXPECT_EQ(ui.widget("Option3").toolTip(), "Formát formuláře - ASKER.");
    ui.choose("opgSevt", "ASKER");
    ui.press("OK");
    EXPECT_EQ(pub("lnTiskSevt"), Value(3));
    EXPECT_EQ(fconfig.nZibFormVymList(), Decimal(3));

    ui.open<dlg_vypiszd>();
    EXPECT_TRUE(ui.hasFocus("txtKrev_skup"));
    ui.press("Storno");

    set("lcDiagnoza", QString("I10"));
    ui.open<dlg_zadanka>();
    ui.type("txtCasOdberu", "7:30");
    ui.check("chkOdebr1");
    ui.press("OK");
    EXPECT_EQ(pub("llOdebr1"), Value(true));
    ui.open<dlg_zadanka>();
    EXPECT_EQ(ui.text("txtCasOdberu"), "");
    EXPECT_FALSE(ui.isChecked("chkOdebr1"));
    EXPECT_EQ(ui.text("txtDiagnoza"), "I10");
    ui.press("Storno");

    dlg_formtext text;
    text.lnTypText = 3;
    ui.show(text);
    EXPECT_TRUE(ui.isChecked("Option3"));
    ui.press("Storno");
    EXPECT_EQ(text.lnTypText, 3);
}

TEST_F(SmallDialogs, TheTakeoverQuestionShowsTheCaseAndItsName)
{
    set("lcCisRozhodnuti", QString("123456782504050001"));
    set("lcPrijmeni", QString("Novák "));
    set("lcJmeno", QString(" Jan"));
    set("ldDatUkonceni", QDate());
    auto& question = ui.open<dlg_infoprip>();
    EXPECT_EQ(ui.text("txtJmeno"), "Novák Jan");
    EXPECT_EQ(ui.text("txtDatUkonceni"), "");
    ui.press("NE");
    EXPECT_FALSE(question.lRetVal);

    dlg_vyberhpn sickNotes;
    sickNotes.lcText = "Vyberte neschopenku k hlášení:";
    sickNotes.rows = {{"A", "1", "2", "3"}, {"B", "4", "5", "6"}, {"C", "7", "8", "9"}};
    sickNotes.lcUcet = "C";
    ui.show(sickNotes);
    EXPECT_THAT(ui.windowText(), HasText("Vyberte neschopenku k hlášení:"));
    ui.press("OK");
    EXPECT_EQ(sickNotes.lnIndex, 3);

    ui.open<dlg_vyberpripnp>();
    ui.press("OK");
    ui.answer("Musíte vybrat nějaký evidovaný neukončený případ!");
    ui.press("Storno");
}

TEST_F(SmallDialogs, ThePickersLayTheirColumnsOutAndTheSickNotePickerHeadsThePatient)
{
    const auto widthOfALine = [this] {
        const auto& list = dynamic_cast<const QListWidget&>(ui.widget("lstPripady"));
        // The widths are given at the base font of 8 points.
        return qRound(list.sizeHintForColumn(0) * 8.0 / std::max(list.font().pointSizeF(), 8.0));
    };
    dlg_vyberhpn sickNotes;
    sickNotes.lcRod_cis = "8001011238";
    sickNotes.rows = {{"A", "1", "2", "3"}};
    ui.show(sickNotes);
    EXPECT_THAT(ui.windowText(), HasText("Pacient:"));
    EXPECT_EQ(widthOfALine(), 80 + 90 + 90 + 40);
    ui.press("Storno");

    dlg_vyberprip cases;
    cases.rows = {{"A", "1", "2", "3"}};
    ui.show(cases);
    EXPECT_EQ(widthOfALine(), 115 + 185 + 185 + 45);
    ui.press("Storno");
}

TEST_F(SmallDialogs, TheFilingFilterHandsBackItsHiddenBoxAsGiven)
{
    for (const bool careNeed : {false, true}) {
        dlg_podani filter(careNeed);
        filter.lcTitulek = "Seznam podání cizích";
        filter.llBezPripadu = true;
        ui.show(filter);
        ui.press("OK");
        EXPECT_TRUE(filter.llBezPripadu) << careNeed;
    }
}

TEST_F(SmallDialogs, TheNotificationsShowNoListWithoutTheNameOfItsCursor)
{
    std::optional<Cursor> rows = registerCursor("c_notifikace");
    rows->append(RecordOf<C_NOTIFIKACE>().set(C_NOTIFIKACE::id_notif, "N-1"));
    for (const QString alias : {"c_notifikace", ""}) {
        dlg_notifikace list(&*rows);
        list.lc_resp_notif_alias = alias;
        ui.show(list);
        EXPECT_EQ(ui.has("grdNotifikace"), !alias.isEmpty()) << alias.toStdString();
        ui.press("OK");
    }
}

TEST_F(SmallDialogs, TheCaseListsShowTheCallersCursorsAsOftenAsAsked)
{
    std::optional<Cursor> requests = registerCursor("c_zadosti");
    requests->append(RecordOf<C_ZADOSTI>().set(C_ZADOSTI::typ, "ZOLUSU").set(C_ZADOSTI::stav, "SCH"));
    dlg_detailpripadu detail;
    detail.values["lc_CisloRozhodnuti"] = "123456782504050001";
    detail.values["lc_StavPripadu"] = "OTV";
    detail.c_zadosti = &*requests;
    ui.show(detail);
    EXPECT_EQ(ui.text("CisloRozhodnuti"), "123456782504050001");
    for (int twice = 0; twice < 2; ++twice) {
        ui.press("cmdZadosti");
        EXPECT_THAT(ui.windowText(), HasText("ZOLUSU"));
        ui.press("OK");
    }
    ui.press("cmdNezprac");
    EXPECT_EQ(&ui.window(), &detail) << "without its cursor the list does not open";
    ui.press("OK");

    ui.open<dlg_detailpripadunp>();
    ui.press("OK");
    auto& empty = ui.open<dlg_podanipripadu>("A123456", nullptr);
    EXPECT_FALSE(ui.has("grdSeznam"));
    ui.press("OK");
    EXPECT_TRUE(empty.lRetVal);
}

TEST_F(SmallDialogs, TheRequestStateShowsItsWordAndTime)
{
    dlg_stavzol state;
    state.lc_StavPodani = "SCH ";
    state.lc_CasZmeny = "2025-04-05T16:30:00";
    ui.show(state);
    EXPECT_EQ(ui.text("txtStavSlovem"), "SCHVÁLENO");
    EXPECT_EQ(ui.text("txtCasZmeny"), "05.04.2025 16:30:00");
    EXPECT_EQ(ui.widget("lblZnacka").palette().color(QPalette::Window), QColor(Qt::green));
    ui.press("OK");
}

TEST_F(SmallDialogs, TheSignatureShowsTheRestoredNamesAndFindsOnlyCerFiles)
{
    const TempFolder folder;
    dlg_sign signature;
    signature.lcSubjekt = "CN=Jan Nov\\C3\\A1k";
    signature.lnCertTyp = 2;
    signature.lcCertSoubor = folder / "podpis.pem";
    ui.show(signature);
    EXPECT_EQ(ui.text("txtSubjekt"), "CN=Jan Novák");
    EXPECT_THAT(ui.windowText(), HasText("Podpis se nepodařilo ověřit."));
    ui.press("cmdCertifikat");
    ui.answer("Tímto způsobem lze zobrazit pouze certifikáty typu CER.");
    signature.lcCertSoubor = folder / "podpis.cer";
    ui.press("cmdCertifikat");
    ui.answer("Soubor s certifikátem nebyl nalezen.");
    folder.write("podpis.cer", "nic");
    ui.press("cmdCertifikat");
    ui.answer("Certifikát se nepodařilo zobrazit.");
    signature.lnCertTyp = 1;
    ui.press("cmdCertifikat");
    ui.answer("Certifikát nebyl nalezen v úložišti.");
    ui.press("OK");
}

TEST_F(SmallDialogs, TheSignersCertificateShowsFromAFileAndFromTheUsersOwn)
{
    const HttpServer withCertificate;
    const TempFolder folder;
    const QString pem = installation(InstallationKey<QString>{"network/caFile"});
    ASSERT_TRUE(QFile::copy(pem, folder / "signer.CER"));
    dlg_sign signature;
    signature.lnErrorCode = 0;
    signature.lcSubjekt = "CN=loopback, O=Ordinace";
    signature.lnCertTyp = 2;
    signature.lcCertSoubor = folder / "signer.CER";
    ui.show(signature);
    EXPECT_THAT(ui.windowText(), HasText("Podpis je v pořádku."));
    ui.press("cmdCertifikat");
    EXPECT_EQ(ui.text("txtSubjekt"), "CN=loopback");
    EXPECT_EQ(ui.text("txtVydavatel"), "CN=loopback");
    ui.press("OK");
    uconfig.cZibCertSoubor.set(pem);
    signature.lnCertTyp = 1;
    ui.press("cmdCertifikat");
    EXPECT_EQ(ui.title(), "Certifikát");
    ui.press("OK");
    ui.press("OK");
}

class RichText : public dlgwiz {
public:
    RichText() : dlgwiz("frmRichText", "Hodnocení")
    {
        editor = &body().add(new QTextEdit);
        QFont font = editor->font();
        font.setPointSize(10);
        editor->setCurrentFont(font);
        editor->setPlainText("Dobrý dodavatel");
        editor->selectAll();
        bar.emplace(body(), *editor);
    }

    QTextEdit* editor;
    std::optional<rtfcontrols> bar;
};

TEST_F(SmallDialogs, TheFormattingBarWorksOnTheSelection)
{
    auto& window = ui.open<RichText>();
    EXPECT_EQ(ui.find<QComboBox>("Cbofontsize1").currentText(), "10");
    EXPECT_EQ(ui.find<QComboBox>("Cbofontsize1").toolTip(), "Velikost písma pro vybraný text.");
    ui.press("cmdBold");
    EXPECT_EQ(window.editor->currentCharFormat().fontWeight(), QFont::Bold);
    ui.press("cmdBold");
    EXPECT_EQ(window.editor->currentCharFormat().fontWeight(), QFont::Normal);
    ui.press("cmdItalic");
    EXPECT_TRUE(window.editor->currentCharFormat().fontItalic());
    ui.choose("Cbofontsize1", "12");
    EXPECT_EQ(window.editor->currentCharFormat().fontPointSize(), 12);
    for (const QString& size : cbofontsize::filllist(window.editor->currentFont().family()))
        EXPECT_TRUE(size.toInt() >= 6 && size.toInt() <= 24) << size;
    ui.press("Storno");
}

} // namespace
} // namespace zepir
