#include "fixture.h"

#include "framework/context/settings.h"
#include "framework/print/frmreportpreviewer.h"
#include "framework/print/rendering.h"
#include "framework/print/report_mail.h"
#include "framework/print/templates.h"
#include "platform/os/folders.h"
#include "tables/ravarodi.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QTimer>

namespace zepir {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using Dlgtisk = PrintTest;

TEST_F(Dlgtisk, PreviewsPrintsAndExportsTheDiagnoses)
{
    openDiagnoses();
    EXPECT_TRUE(ui.hasFocus("cmdPreview"));
    ui.press("Náhled");
    EXPECT_EQ(ui.title(), "Výpis diagnóz   (10:00:00)");
    EXPECT_EQ(ui.text("lblPage"), "Strana 1 z 3");
    ui.key(Qt::Key_PageDown);
    EXPECT_EQ(ui.text("lblPage"), "Strana 2 z 3");
    ui.choose("cmbpagespersheet", "3x1");
    ui.picture("three-pages");
    ui.key(Qt::Key_Escape);

    const QString printed = print();
    EXPECT_EQ(printed.count(kCzech), 120);
    EXPECT_THAT(printed, HasText("Počet položek: 120"));
    EXPECT_THAT(printed, HasText("Strana 3 z 3"));

    // Nothing is proposed: the first press asks where the document goes, and then in which format.
    ui.press("Export");
    EXPECT_NE(dynamic_cast<QMessageBox&>(ui.window()).icon(), QMessageBox::Question);
    ui.answer("Musíte určit, kam chcete odeslat dokument!");
    EXPECT_TRUE(ui.hasFocus("Zibopttofile"));
    EXPECT_FALSE(ui.isChecked("do souboru"));
    ui.press("do souboru");
    ui.press("Export");
    ui.answer("Musíte zvolit výstupní formát!");
    EXPECT_TRUE(listFiles(oApp.sys_datapath1 + "exporty").isEmpty());
    ui.choose("Zibcmbexports", "Acrobat (PDF)");
    EXPECT_FALSE(ui.isChecked("do souboru")) << "another format clears the target";
    EXPECT_EQ(ui.text("Zibtxtfile"), "");
    ui.press("do souboru");
    ui.picture("export");
    ui.press("Export");
    ui.answer("Exportovaný dokument úspěšně uložen v cílové složce.\n" + oApp.sys_datapath1 +
              "exporty/20250405-100000.PDF");
    EXPECT_EQ(pdfText(oApp.sys_datapath1 + "exporty/20250405-100000.PDF"), printed);
    EXPECT_EQ(uziconfig.iZibLastExport(), 3);

    ui.press("Konec");
    EXPECT_TRUE(ui.hasReturned());
}

TEST_F(Dlgtisk, PrintsCopiesOfARangeOnTheChosenPrinter)
{
    openDiagnoses();
    ui.choose("CmbPrinter", "Sesterna");
    turnTo(Qt::Key_T);
    ui.key(Qt::Key_Tab);
    EXPECT_TRUE(ui.hasFocus("spnPocet")) << "the keyboard goes from a button into its options";
    EXPECT_THAT(ui.windowText(),
                AllOf(HasText("Vytisknout dokument"), HasText("Počet kopií:"), HasText("Rozsah stránek :")));
    EXPECT_EQ(ui.widget("všechny ").toolTip(), "všechny stránky dokumentu");
    EXPECT_EQ(ui.widget("Zibchkprompt").toolTip(), "Zobrazí dialog s nastavením vlastností tiskárny");
    ui.enter("spnPocet", "2");
    ui.press("interval (od-do)");
    ui.enter("spn_Od", "2");
    ui.picture("print");

    const QString printed = print();
    EXPECT_EQ(printed.count('\f'), 2);
    EXPECT_EQ(printed.count("Strana 2 z 3"), 2) << "from 2 to 1 is page 2 alone";
    ui.key(Qt::Key_Escape);

    openDiagnoses();
    print();
    ui.press("Konec");
    oApp.oSession->lcpreferredprinter = "ORDINACE";
    openDiagnoses();
    print();
    EXPECT_EQ(printers->jobs.at(1).printer, "Sesterna@server");
    EXPECT_EQ(printers->jobs.at(2).printer, "Ordinace");
    EXPECT_EQ(oApp.oSession->lclastprinter, "Sesterna@server");
    EXPECT_EQ(oApp.oSession->lcpreferredprinter, "");
}

TEST_F(Dlgtisk, ThePrintersOwnDialogCanStopThePrint)
{
    openDiagnoses();
    turnTo(Qt::Key_T);
    ui.check("před tiskem nastavit tiskárnu");
    ui.press("cmdTisk");
    ASSERT_TRUE(qobject_cast<QPrintDialog*>(&ui.window()));
    ui.closeWindow();
    EXPECT_FALSE(fileExists(printers->jobs.at(0).pdf));
    EXPECT_EQ(oApp.oSession->lclastprinter, "");
}

TEST_F(Dlgtisk, PointingAtAButtonShowsItsOptions)
{
    aplconfig.iZibPrnDlgStyle.set(2);
    openDiagnoses();
    // Where the pointer rests as the dialog opens, say where the one before was closed, it points at nothing.
    const QPointF resting = QCursor::pos();
    QEnterEvent underThePointer(resting, resting, resting);
    ui.start([&] { QApplication::sendEvent(&ui.widget("cmdZrus"), &underThePointer); });
    EXPECT_TRUE(ui.hasFocus("cmdPreview"));

    for (const auto& [button, option] :
         {std::pair{"cmdOk", "Zibcmbexports"}, {"cmdTisk", "spnPocet"}, {"cmdZrus", "cmdZrus"}}) {
        const QPointF moved = resting + QPointF(40, 40);
        QEnterEvent pointing(moved, moved, moved);
        ui.start([&] { QApplication::sendEvent(&ui.widget(button), &pointing); });
        EXPECT_TRUE(ui.hasFocus(option)) << button;
    }
    EXPECT_THAT(ui.windowText(), HasText("Ukončení dialogu"));
}

TEST_F(Dlgtisk, WithoutAPrinterStillPreviews)
{
    printers.emplace(QStringList());
    openDiagnoses();
    EXPECT_EQ(ui.text("lblBezTiskarny"),
              "Není nainstalována žádná tiskárna. Nainstalujte alespoň jeden tiskový ovladač a akci opakujte.");
    EXPECT_FALSE(ui.isEnabled("cmdTisk"));
    ui.press("Náhled");
    EXPECT_EQ(ui.text("lblPage"), "Strana 1 z 3");
}

TEST_F(Dlgtisk, SaysWhenThereIsNothingToPrintOrNowhereToWrite)
{
    open({"cisel", "", &diagnoses, JDG4::kod == "X"});
    ui.press("Tisk");
    ui.answer("Bohužel, sestava neobsahuje ani jednu stránku.");
    EXPECT_TRUE(printers->jobs.empty());
    ui.press("Konec");

    openDiagnoses();
    turnTo(Qt::Key_E);
    ui.choose("Zibcmbexports", "MS Excel (XLSX)");
    ui.press("Zibtxtfile_pick");
    ui.choosePath(folder / "vypis.xls");
    ASSERT_OK(makeFolder(folder / "vypis.XLSX"));
    ui.press("Export");
    ui.answer("Nepodařilo se vytvořit exportovaný dokument!");
    EXPECT_TRUE(listFiles(folder.path()).isEmpty());
    ui.press("Konec");

    // A name of the practice's pattern that no disk takes is the output file's fault, not the report's.
    firconfig.cZibFileTmpl.set(QString("%A").repeated(20));
    open({.report = "cisel", .title = "Výpis diagnóz", .cursor = &diagnoses, .lcFileAgenda = QString(20, 'x')});
    turnTo(Qt::Key_E);
    ui.choose("Zibcmbexports", "Acrobat (PDF)");
    ui.press("Zibtxtfile_pick");
    ui.choosePath(folder / "vypis.pdf");
    ui.press("Export");
    ui.answer("Nelze pracovat s výstupním souborem.");
    EXPECT_TRUE(listFiles(folder.path()).isEmpty());
}

TEST_F(Dlgtisk, EscEndsALongRun)
{
    class SlowClock : public Clock {
        DateTime readNow() const override { return DateTime(QDate(2025, 4, 5)); }
        std::chrono::milliseconds readTicks() const override { return std::chrono::seconds(++reads_); }
        void wait(std::chrono::milliseconds) override {}
        mutable int reads_ = 0;
    };
    const SlowClock slow;
    QTimer::singleShot(0, [] {
        EXPECT_EQ(QApplication::activeModalWidget()->windowTitle(), "Průběh tvorby sestavy (Esc)");
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, {});
        QApplication::sendEvent(QApplication::activeModalWidget(), &escape);
    });
    const QString text = reportText({"cisel", "", &diagnoses});
    EXPECT_THAT(text, HasText("Strana 1 z 1"));
    EXPECT_FALSE(text.contains("Počet položek"));
}

TEST_F(Dlgtisk, ALongRunEndsWithItsBarFull)
{
    class SlowClock : public Clock {
        DateTime readNow() const override { return DateTime(QDate(2025, 4, 5)); }
        std::chrono::milliseconds readTicks() const override { return std::chrono::seconds(++reads_); }
        void wait(std::chrono::milliseconds) override {}
        mutable int reads_ = 0;
    };
    const SlowClock slow;
    std::pair<int, int> last;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* shown = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()))
            last = {shown->value(), shown->maximum()};
    });
    watch.start(0);
    EXPECT_THAT(reportText({"cisel", "", &diagnoses}), HasText("Strana 3 z 3"));
    EXPECT_EQ(last, std::pair(1, 1));
}

TEST_F(Dlgtisk, AReceiptPrinterGetsItsRoll)
{
    aplconfig.lZibStarTsp650.set(true);
    aplconfig.lZibUserPaper.set(true);
    const auto widthOn = [](const QString& printer) {
        return Printers::open(printer, {.paper = {210, 297}})->pageLayout().fullRect(QPageLayout::Millimeter).width();
    };
    EXPECT_NEAR(widthOn("Star_TSP650"), 72, 0.5);
    EXPECT_NEAR(widthOn("Ordinace"), 210, 0.5);
}

TEST_F(Dlgtisk, ExportsToAProgramUnderTheDocumentsName)
{
    open({.report = "cisel", .cursor = &diagnoses, .lcFileAgenda = "DG", .lcFileDoklad = "AB/12"});
    turnTo(Qt::Key_E);
    ui.choose("Zibcmbexports", "OOe Calc (ODS)");
    ui.press("do aplikace");
    ui.press("Export");
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_TRUE(desktop.opened[0].endsWith("/DG_AB12_20250405-100000.ODS")) << desktop.opened[0];

    // The next export proposes the format, but no target.
    ui.press("Konec");
    open({.report = "cisel", .cursor = &diagnoses});
    turnTo(Qt::Key_E);
    EXPECT_EQ(ui.text("Zibcmbexports"), "OOe Calc (ODS)");
    EXPECT_FALSE(ui.isChecked("do aplikace"));
    ui.press("Export");
    ui.answer("Musíte určit, kam chcete odeslat dokument!");
    EXPECT_EQ(desktop.opened.size(), 1);
}

TEST_F(Dlgtisk, ABackgroundPreviewOutlivesTheDialogAndIsRemembered)
{
    openDiagnoses();
    ui.check("zibchkbackground");
    ui.choose("cmbzoomfactor", "125%");
    ui.press("Náhled");
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_FALSE(ui.window().isModal());
    EXPECT_EQ(ui.text("cmbzoomfactor"), "125%");
    ui.key(Qt::Key_Plus);
    EXPECT_EQ(ui.text("cmbzoomfactor"), "150%");
    EXPECT_EQ(oApp.oSession->dej_pocforms(), 0);
    ui.start(release_all_previewers);
    EXPECT_FALSE(ui.hasWindow());

    openDiagnoses();
    EXPECT_TRUE(ui.isChecked("zibchkbackground"));
    ui.closeWindow();
    open({.report = "cisel", .cursor = &diagnoses, .type = PrintRequest::Type::R});
    EXPECT_FALSE(ui.isChecked("zibchkbackground"));
    EXPECT_EQ(ui.text("cmbzoomfactor"), "125%");
}

TEST_F(Dlgtisk, PrintsOverTheWholeSheetWhatTheCatalogueAllowsWhileTheSwitchIsOn)
{
    ship({{"formular.report", "@Nazev Formulář\n@wholepage\npage A4 margin=0\nrow \"{kod}\""},
          {"seznam.report", "@Nazev Seznam\nrow \"{kod}\""}});
    const auto restore = qScopeGuard([] { aplconfig.lZibPrnWholePage.set(true); });
    for (const bool allowed : {true, false}) {
        aplconfig.lZibPrnWholePage.set(allowed);
        for (const QString report : {"formular", "seznam"}) {
            open({report, "", &diagnoses});
            print();
            ui.press("Konec");
            ASSERT_FALSE(printers->jobs.empty());
            EXPECT_EQ(printers->jobs.back().wholePage, allowed && report == "formular") << report << allowed;
        }
    }
    EXPECT_EQ(zjistinazev("FORMULAR", 7), Value(true));
    EXPECT_EQ(zjistinazev("seznam", 7), Value(false));
}

TEST_F(Dlgtisk, AReportNotOverTheWholeSheetKeepsItsPlacesAndLosesNothingWhereThePrinterCannotReach)
{
    const QString rows = "row | * \"VPRAVO\" right\nrow | 20 \"VLEVO\"\nband pagefooter\nrow | * \"DOLE\" right";
    ship({{"okraj.report", ("@Nazev Okraj\npage A4 margin=0\n" + rows).toUtf8()},
          {"odsazeny.report", ("@Nazev Odsazený\n" + rows).toUtf8()},
          {"formular.report", ("@Nazev Formulář\n@wholepage\npage A4 margin=0\n" + rows).toUtf8()}});
    const QRectF reach =
        Printers::open("Ordinace", {.paper = {210, 297}})->pageLayout().paintRect(QPageLayout::Millimeter);
    ASSERT_GT(reach.left(), 3) << "the printer reaches the whole sheet";
    const auto wordsOf = [](const std::vector<PdfWord>& words) {
        std::map<QString, QRectF> at;
        for (const PdfWord& word : words)
            at[word.text] = word.mm;
        return at;
    };
    const auto printed = [&](const QString& report) {
        open({.report = report});
        ui.press("cmdTisk");
        ui.press("Konec");
        return wordsOf(pdfWords(printers->jobs.back().pdf));
    };
    const auto expectNear = [](const QRectF& word, const QRectF& wanted, const QString& what) {
        EXPECT_NEAR(word.left(), wanted.left(), 0.1) << what;
        EXPECT_NEAR(word.top(), wanted.top(), 0.1) << what;
    };

    // Placed up to the sheet's edges, it comes just inside the printer's reach, none of it cut off.
    const auto edges = printed("okraj");
    ASSERT_EQ(edges.size(), 3);
    for (const auto& [word, box] : edges)
        EXPECT_TRUE(reach.adjusted(-0.05, -0.05, 0.05, 0.05).contains(box)) << word;
    EXPECT_NEAR(edges.at("VPRAVO").right(), reach.right(), 0.3);
    EXPECT_NEAR(edges.at("VLEVO").left(), reach.left(), 0.3);

    // Inside the reach, and over the whole sheet, each word is where the template puts it on the sheet.
    for (const QString report : {"odsazeny", "formular"}) {
        const auto sheet = wordsOf(reportWords({.report = report}));
        const auto words = printed(report);
        ASSERT_EQ(words.size(), 3) << report;
        for (const auto& [word, box] : sheet)
            expectNear(words.at(word), box, report + " " + word);
    }
    EXPECT_GT(printed("formular").at("VPRAVO").right(), reach.right());
}

TEST_F(Dlgtisk, TakesWhatTheCallerLeavesOutFromTheCatalogue)
{
    ship({{"stary.report", "@Nazev Z katalogu\n@Podminka kod = 'A101'\n@InitSelect jdg4\n@Export 5632\n@zurnal\n"
                           "@alt_report novy\nrow \"starý {kod}\""},
          {"novy.report", "row \"{_title} {kod}\""}});
    aplconfig.lZibGdprMoniUsr.set(true);

    open({.report = "Stary", .cursors = {&diagnoses}});
    EXPECT_EQ(print(), "Z katalogu A101\n\f");
    turnTo(Qt::Key_E);
    EXPECT_THAT(ui.items("Zibcmbexports"), ElementsAre("OOe Calc (ODS)", "HTML + grafika (MHT)"));
    ui.press("Konec");

    aplconfig.lZibNovyVzhled.set(false);
    open({"stary", "Vlastní", &diagnoses, Expr()});
    EXPECT_EQ(print().count("starý"), 120);
    ui.press("Konec");

    open({"novy", "Bez katalogu", &diagnoses});
    EXPECT_FALSE(ui.isEnabled("Export"));
    print();
    QStringList logged;
    for (const auto& row : station.db().rows<RAVARODI>())
        logged << row[RAVARODI::akce];
    EXPECT_THAT(logged, ElementsAre("Z katalogu - tisk sestavy", "Vlastní - tisk sestavy"));
}

TEST_F(Dlgtisk, JournalsAnExportOnceItsDocumentIsWritten)
{
    ship({{"sledovana.report", "@Nazev Sledovaná\n@zurnal\nrow \"{kod}\""}});
    aplconfig.lZibGdprMoniUsr.set(true);
    const auto logged = [&] {
        QStringList actions;
        for (const auto& row : station.db().rows<RAVARODI>())
            actions << row[RAVARODI::akce];
        return actions;
    };
    open({.report = "sledovana", .cursor = &diagnoses});
    turnTo(Qt::Key_E);
    ui.press("do souboru");
    ui.press("Export");
    ui.answer("Musíte zvolit výstupní formát!");
    EXPECT_THAT(logged(), testing::IsEmpty());
    ui.choose("Zibcmbexports", "Acrobat (PDF)");
    ui.press("do souboru");
    ui.press("Export");
    ui.answer("Exportovaný dokument úspěšně uložen v cílové složce.");
    EXPECT_THAT(logged(), ElementsAre("Sledovaná - export sestavy"));
    ui.press("Konec");

    // A long title is cut to the log's column, and the run is logged all the same.
    const QString title = "Přehled ošetřených pacientů podle zdravotních pojišťoven a diagnóz";
    open({.report = "sledovana", .title = title, .cursor = &diagnoses});
    print();
    ui.press("Konec");
    EXPECT_EQ(logged().back(), (title + " - tisk sestavy").left(60));
}

TEST_F(Dlgtisk, RefusesToOpenWithoutAUsableTemplate)
{
    ship({{"vadna.report", "row \"a\"\nnesmysl"},
          {"vadna mzda.report", "row \"a\"\nnesmysl"},
          {"jmeno.report", "row {neznama}"}});
    const std::pair<PrintRequest, QStringList> cases[] = {
        {{" "}, {"Nebyla zadána žádná sestava!"}},
        {{"vad"}, {"Sestava 'VAD' není obsažena v kontejneru TISKY!"}},
        {{"vadna"}, {"Řádek 2", "Chyba při přípravě šablony Vadna"}},
        {{"vadna mzda"}, {"Řádek 2", "Chyba při přípravě šablony Vadna Mzda"}},
        {{.report = "jmeno", .type = PrintRequest::Type::L}, {"Šablona JMENO nebyla nalezena", "Chyba při přípravě"}},
    };
    for (const auto& [request, messages] : cases) {
        oApp.oPub.set(publics::cExportEmailAddress, "a@b.cz");
        open(request);
        for (const QString& message : messages)
            ui.answer(message);
        EXPECT_TRUE(ui.hasReturned());
        EXPECT_EQ(oApp.oPub.get(publics::cExportEmailAddress), "");
    }
    open({"jmeno"});
    ui.press("Náhled");
    ui.answer("neznama");
}

TEST_F(Dlgtisk, PrintsAGeneratedTemplateAndErasesIt)
{
    const QString layout = folder.write("_a1.FRX", "column * \"Kód\" {kod}");
    open({.report = layout, .title = "Moje", .cursor = &diagnoses, .type = PrintRequest::Type::G});
    EXPECT_FALSE(ui.isEnabled("Export") || ui.has("Zibcmbtemplate"));
    EXPECT_THAT(print(), HasText("Kód\nA100"));
    ui.press("Konec");
    EXPECT_FALSE(fileExists(layout));
}

TEST_F(Dlgtisk, AFinishedDocumentCanBePrintedAfterItsPreview)
{
    const QString file = folder / "hotovy.xff";
    const auto finish = [&] {
        ASSERT_OK(
            saveDocument(*renderReport(*extract_template("cisel", TemplateType::Report), {&diagnoses}, "", {}), file));
    };
    finish();
    open({.report = file, .title = "Hotový", .type = PrintRequest::Type::XFF});
    ui.press("Náhled");
    ui.key(Qt::Key_Escape);
    EXPECT_EQ(print().count(kCzech), 120);
    ui.press("Konec");
    EXPECT_TRUE(fileExists(file)) << "the document is its owner's, not the dialog's";

    ui.start([&] { EXPECT_TRUE(preview_xff_document(file, {.modal = true})); });
    EXPECT_EQ(ui.title(), "Tiskový dokument   (10:00:00)");
    ui.closeWindow();
    EXPECT_FALSE(fileExists(file));

    // Outside a practice the preview is titled by its report alone.
    finish();
    const std::shared_ptr<sezeni> session = std::exchange(oApp.oSession, nullptr);
    ui.start([&] { EXPECT_TRUE(preview_xff_document(file, {.caption = "cisel"})); });
    EXPECT_EQ(ui.title(), "Tiskový dokument cisel");
    ui.key(Qt::Key_Escape);
    oApp.oSession = session;

    // What cannot be read is refused in the previewer's words, and in the printer's when printed.
    open({.report = folder.write("vadny.xff", "nesmysl"), .type = PrintRequest::Type::XFF});
    ui.press("Náhled");
    ui.answer("Tiskový dokument se nepodařilo vykreslit!");
    ui.press("Tisk");
    ui.answer("Připravený tiskový dokument se nepodařilo otevřít!");
    ui.press("Konec");
    Document empty;
    empty.paper = {210, 297};
    ASSERT_OK(saveDocument(empty, folder / "prazdny.xff"));
    open({.report = folder / "prazdny.xff", .type = PrintRequest::Type::XFF});
    ui.press("Náhled");
    ui.answer("Bohužel, sestava je prázdná!");
    ui.press("Konec");
}

TEST_F(Dlgtisk, AFinishedDocumentIsShownAsItIsWhereTheOlderWayOfPrintingRendersTemplates)
{
    aplconfig.lZibPrinting2014.set(false);
    const auto reset = qScopeGuard([] { aplconfig.lZibPrinting2014.set(true); });
    const QString file = folder / "hotovy.xff";
    ASSERT_OK(
        saveDocument(*renderReport(*extract_template("cisel", TemplateType::Report), {&diagnoses}, "", {}), file));
    open({.report = file, .title = "Hotový", .type = PrintRequest::Type::XFF});
    ui.press("Náhled");
    EXPECT_EQ(ui.title(), "Hotový   (10:00:00)");
    EXPECT_EQ(ui.text("cmbzoomfactor"), "celá stránka");
    ui.key(Qt::Key_Escape);
    EXPECT_EQ(print().count(kCzech), 120);
    ui.press("Konec");
}

} // namespace
} // namespace zepir
