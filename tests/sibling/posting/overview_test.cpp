#include "framework/context/aplikace.h"
#include "framework/context/registry.h"
#include "framework/ui/base/zibfrm.h"
#include "sibling/core/settings.h"
#include "sibling/posting/zibuct.h"
#include "support/print/fake_printers.h"
#include "support/print/report_text.h"
#include "support/sibling/seeded_host.h"
#include "tables/poh1.h"
#include "tables/uct2.h"
#include "tables/uct2r.h"
#include "tables/uct5.h"

namespace zepir::sibling {
namespace {

struct Line {
    const char* md;
    const char* d;
    Decimal kcs;
    bool odecist = false;
};

/// Internal documents beside journal documents written straight into the firm, each case with ids of its own.
class PostingOverviewTest : public SeededHost {
protected:
    PostingOverviewTest()
    {
        fconfig.cZibRok.set("2025");
        // Its journals are written by hand, to differ from their documents as the overview must find.
        checkBooks = false;
    }

    static void journal(int id, const QDate& pripad, const std::vector<Line>& lines, Decimal notPosted = {},
                        Decimal rounding = {}, const char* doklad = nullptr)
    {
        if (id != 0)
            oApp.database->append(RecordOf<UCT2>()
                                      .set(UCT2::id, id)
                                      .set(UCT2::druh, "FV")
                                      .set(UCT2::doklad, doklad ? doklad : QString("D%1").arg(id))
                                      .set(UCT2::variabil, QString::number(id))
                                      .set(UCT2::datpripad, pripad)
                                      .set(UCT2::obdobi, "05")
                                      .set(UCT2::schvaleno, true)
                                      .set(UCT2::kcsnezauct, notPosted)
                                      .set(UCT2::kcszaokr, rounding));
        linesOf(std::abs(id), lines);
    }
    static void linesOf(int header, const std::vector<Line>& lines)
    {
        static int next = 95000;
        for (const Line& line : lines)
            oApp.database->append(RecordOf<UCT2R>()
                                      .set(UCT2R::id, ++next)
                                      .set(UCT2R::id_hlava, header)
                                      .set(UCT2R::md, line.md)
                                      .set(UCT2R::d, line.d)
                                      .set(UCT2R::kcs, line.kcs)
                                      .set(UCT2R::odecist, line.odecist));
    }
    /// A journal document of the series numbered by it and its id, of one line of 1 210 in May; its number.
    QString postedOn(int id, const char* series, const char* md, const char* d) const
    {
        const QString doklad = QString(series) + QString::number(id);
        oApp.database->append(RecordOf<UCT2>()
                                  .set(UCT2::id, id)
                                  .set(UCT2::druh, series)
                                  .set(UCT2::doklad, doklad)
                                  .set(UCT2::datpripad, may)
                                  .set(UCT2::obdobi, "05")
                                  .set(UCT2::schvaleno, true));
        linesOf(id, {{md, d, 1210}});
        return doklad;
    }
    static void document(int id, int denik, Decimal kcs, const QDate& uskut, const char* doklad = nullptr)
    {
        oApp.database->append(RecordOf<UCT5>()
                                  .set(UCT5::id, id)
                                  .set(UCT5::druh, "FV")
                                  .set(UCT5::doklad, doklad ? doklad : QString("D%1").arg(denik))
                                  .set(UCT5::variabil, QString::number(denik))
                                  .set(UCT5::uskut, uskut)
                                  .set(UCT5::kcs, kcs)
                                  .set(UCT5::id_denik, denik));
    }

    /// The overview of the internal documents with these ids.
    bool overview(std::initializer_list<int> ids)
    {
        std::vector<Value> list(ids.begin(), ids.end());
        engine.oprehled.request.lcPuvPodminka = inList(Expr::field("id"), list);
        return engine.prehlzauct(" uct5 ");
    }
    /// Each remaining row: its line's text or amount, then the document's findings where they stand.
    QStringList rows()
    {
        QStringList found;
        for (const Record& row : engine.oprehled.vysledek()->rows()) {
            QString text = row.get<QString>("ur_text").trimmed();
            if (text.isEmpty())
                text = row.get<Decimal>("ur_kcs").toString(2);
            if (row.get<bool>("lotaznik"))
                text += " ?";
            if (const QString findings = row.get<QString>("cchyba").trimmed(); !findings.isEmpty())
                text += " | " + findings;
            found << text;
        }
        return found;
    }

    const QDate may{2025, 5, 12};
    zibfrm form{"posting", "Zaúčtování"};
    zibuct engine{form, *oApp.database, {}};
};

TEST_F(PostingOverviewTest, ComparesEachDocumentWithItsJournalDocument)
{
    // Lines of 100 and of 20 taken off, 10 not posted and a rounding of 0.40: two rows are added for them.
    journal(9101, may, {{"311000", "604000", 100}, {"311000", "604000", 20, true}}, 10, "0.40"_d);
    document(9101, 9101, "90.40"_d, may);
    ASSERT_TRUE(overview({9101}));
    EXPECT_EQ(rows(), QStringList({"100.00", "20.00", "Nezaúčtováno", "Zaokrouhlení"}));
    for (const Record& row : engine.oprehled.vysledek()->rows()) {
        EXPECT_EQ(row.get<Decimal>("celkem_kcs"), "90.40"_d);
        EXPECT_EQ(row.get<Decimal>("suma_kcs"), Decimal(120));
        EXPECT_FALSE(row.get<bool>("lchyba"));
        EXPECT_EQ(row.get<int>("ud_id"), 9101);
    }
    EXPECT_EQ(engine.oprehled.vysledek()->rows().sum("gen_kcs"), "10.40"_d);

    // Not posted at all; lines without their header; a link to nothing, which is compared with an empty header.
    document(9102, 0, 50, may);
    journal(-9103, may, {{"311000", "604000", 50}});
    document(9103, 9103, 50, may);
    document(9104, 9999, 50, may);
    ASSERT_TRUE(overview({9102, 9103, 9104}));
    const QString differences =
        "Nesouhlasí druhy dokladu. / Druh dokladu z úč. dokladu nenalezen v Dokladové řadě. / "
        "Nesouhlasí č. dokladu. / Nesouhlasí variabilní symbol / Nesouhlasí datum úč. případu / "
        "Nekompletní kontace / Nesouhlasí částky dokladů / Datum úč. případu neodpovídá účetnímu "
        "období";
    EXPECT_EQ(
        rows(),
        QStringList({"0.00 | Je prázdná záložka zaúčtování! Doklad neexistuje v dokladovém ani v řádkovém deníku!",
                     "50.00 | Doklad neexistuje v dokladovém deníku, ale v řádkovém deníku ano!",
                     "0.00 ? | " + differences.left(255)}));
    EXPECT_EQ(engine.oprehled.vysledek()->rows().matching("ev_id", 9102).first()->get<int>("ud_id"), 0);

    // Each line out of the period and each pair of accounts that the series does not list counts on its own; the
    // contra-account check can be left out.
    const QDate last(2024, 12, 30);
    journal(9105, last, {{"311000", "604000", 10}, {"604000", "311000", 10}, {"311000", "343021", 10}});
    document(9105, 9105, 30, last);
    ASSERT_TRUE(overview({9105}));
    const QString outside = "Datum úč. případu neodpovídá účetnímu období";
    const QString contra = "Účetní kontace na stranách MD/D není uvedena v Dokladové řadě";
    EXPECT_EQ(rows(), QStringList({"10.00", "10.00",
                                   "10.00 | " + QStringList({outside, outside, contra, outside}).join(" / ")}));
    engine.oprehled.request.llNeDD = true;
    ASSERT_TRUE(overview({9105}));
    EXPECT_EQ(rows().last(), "10.00 | " + QStringList({outside, outside, outside}).join(" / "));
}

TEST_F(PostingOverviewTest, APaymentsLineStandsWithTheDesksAccountOnItsSideAndNotOnTheOther)
{
    const QString contra = "Účetní kontace na stranách MD/D není uvedena v Dokladové řadě";
    const struct {
        const char* evidence;
        int id;
        const char* series;
        const char* md;
        const char* d;
        bool flagged;
    } cases[] = {
        {" poklad ", 9701, "PP", "211000", "311000", false}, // a receipt that pays an issued invoice
        {" poklad ", 9702, "PV", "321000", "211000", false}, // an expense that pays a received one
        {" poklad ", 9703, "PP", "311000", "211000", true},  // the desk's account on an expense's side
        {" poklad ", 9704, "PV", "211000", "321000", true},  {" banka ", 9705, "BV", "221000", "311000", false},
        {" banka ", 9706, "BV", "321000", "221000", false}, // a statement moves its account to either side
        {" banka ", 9707, "BV", "321000", "311000", true},
    };
    for (const auto& each : cases) {
        const QString doklad = postedOn(each.id, each.series, each.md, each.d);
        Record document = oApp.database->cursor(QString(each.evidence).trimmed().toUpper()).blank();
        document.set("id", each.id).set("druh", each.series).set("doklad", doklad);
        document.set("zaplaceno", may).set("kcs", Decimal(1210)).set("id_denik", each.id);
        oApp.database->append(document);
        engine.oprehled.request.lcPuvPodminka = Expr::field("id") == each.id;
        ASSERT_TRUE(engine.prehlzauct(each.evidence)) << doklad;
        // The document equals its journal, so the pair of accounts is all that can be found.
        EXPECT_EQ(rows(), QStringList({each.flagged ? "1210.00 | " + contra : QString("1210.00")})) << doklad;
    }
}

TEST_F(PostingOverviewTest, FlagsACashOrStockDocumentOnASideThatItsSeriesDoesNotNumber)
{
    // Stored as older data would be, each posted as its series posts: only its side can be wrong. The stock series SP
    // numbers receipts and SV issues, as the first document saved on each is.
    const QString wrong = "1210.00 | Příjem/výdej dokladu neodpovídá dokladové řadě";
    const struct {
        const char* evidence;
        int id;
        const char* series;
        const char* side;
        const char* md;
        const char* d;
        bool flagged;
    } cases[] = {
        {"POKLAD", 9721, "PP", "P", "211000", "604000", false}, {"POKLAD", 9722, "PP", "V", "211000", "604000", true},
        {"POKLAD", 9723, "PV", "V", "518000", "211000", false}, {"POKLAD", 9724, "PV", "P", "518000", "211000", true},
        {"SKLPOH", 9725, "SP", "P", "132000", "321000", false}, {"SKLPOH", 9726, "SP", "V", "132000", "321000", true},
        {"SKLPOH", 9727, "SV", "V", "504000", "132000", false}, {"SKLPOH", 9728, "SV", "P", "504000", "132000", true},
    };
    for (const auto& each : cases) {
        const QString doklad = postedOn(each.id, each.series, each.md, each.d);
        Record document = oApp.database->cursor(each.evidence).blank();
        document.set("id", each.id).set("druh", each.series).set("doklad", doklad).set("id_denik", each.id);
        if (QString(each.evidence) == "POKLAD")
            document.set("pokladna", "P1").set("pv", each.side).set("zaplaceno", may).set("kcs", Decimal(1210));
        else
            document.set("typ", each.side).set("datump", DateTime(may, {})).set("cenacelk", Decimal(1210));
        oApp.database->append(document);
        engine.oprehled.request.lcPuvPodminka = Expr::field("id") == each.id;
        ASSERT_TRUE(engine.prehlzauct(each.evidence)) << doklad;
        EXPECT_EQ(rows(), QStringList({each.flagged ? wrong : QString("1210.00")})) << doklad;
    }
    // The printed overview says it of the stock documents on the other side.
    FakePrinters printers;
    engine.oprehled.request.lcPuvPodminka = inList(Expr::field("id"), {9725, 9726, 9727, 9728});
    ASSERT_TRUE(engine.prehlzauct("SKLPOH"));
    const Cursor result = engine.oprehled.vysledek()->clone();
    const QString printed = reportText({.report = "AutPre2", .cursor = &result});
    EXPECT_THAT(printed, HasText("Příjem/výdej dokladu neodpovídá dokladové řadě"));
    EXPECT_THAT(printed, HasText("Dokladů: 4 z toho nesouhlasí: 2"));
}

TEST_F(PostingOverviewTest, TheDialogsFiltersOrderAndNumberTheDocuments)
{
    journal(9201, may, {{"311000", "604000", 100}}, {}, {}, "B");
    document(9201, 9201, 100, may, "B");
    journal(9202, may, {{"311000", "604000", 100}}, {}, {}, "A");
    document(9202, 9202, 100, may, "A");
    journal(9203, may, {{"311000", "604000", 70}}, {}, {}, "A");
    document(9203, 9203, 100, may, "A");
    document(9204, 0, 0, may, "C");
    PrehledPozadavek& request = engine.oprehled.request;

    request.lnTrideni = 1;
    ASSERT_TRUE(overview({9201, 9202, 9203, 9204}));
    QStringList numbered;
    for (const Record& row : engine.oprehled.vysledek()->rows())
        numbered << row.get<QString>("ev_doklad").trimmed() + QString::number(row.get<Decimal>("cnt_porcis").toInt());
    // Neighbours of one number share it.
    EXPECT_EQ(numbered, QStringList({"A1", "A1", "B2", "C3"}));

    const auto documents = [&] {
        QStringList ids;
        if (Cursor* result = engine.oprehled.vysledek()) {
            for (const Record& row : result->rows())
                ids << QString::number(row.get<int>("ev_id"));
        }
        return ids;
    };
    request.lnTrideni = 0;
    request.lnRuzneRozuct = 2;
    ASSERT_TRUE(overview({9201, 9202, 9203, 9204}));
    EXPECT_EQ(documents(), QStringList({"9201", "9202"}));
    request.lnRuzneRozuct = 3;
    ASSERT_TRUE(overview({9201, 9202, 9203, 9204}));
    EXPECT_EQ(documents(), QStringList({"9203", "9204"}));
    request.lnRuzneRozuct = 4;
    ASSERT_TRUE(overview({9201, 9202, 9203, 9204}));
    EXPECT_EQ(documents(), QStringList({"9204"}));

    // The period and the approval leave out what has no journal document.
    request.lnRuzneRozuct = 1;
    request.lnTyp = 4;
    request.ldOd = may;
    request.ldDo = may;
    ASSERT_TRUE(overview({9201, 9204}));
    EXPECT_EQ(documents(), QStringList({"9201"}));
    request.ldOd = may.addDays(1);
    request.ldDo = may.addDays(9);
    EXPECT_FALSE(overview({9201, 9204}));
    ASSERT_NE(engine.oprehled.vysledek(), nullptr);
    EXPECT_EQ(engine.oprehled.vysledek()->count(), 0);
    request.lnTyp = 0;
    request.llSchvaleno = true;
    ASSERT_TRUE(overview({9201, 9204}));
    EXPECT_EQ(documents(), QStringList({"9201"}));
}

TEST_F(PostingOverviewTest, TheAmountsOnlyModeReportsADifferenceBeyondItsTolerance)
{
    journal(9301, may, {{"311000", "604000", 100}});
    document(9301, 9301, "100.30"_d, may);
    journal(9302, may, {{"", "", 100}});
    document(9302, 9302, "100.60"_d, may, "Y");
    oApp.oPub.AddProperty("JenRozdilvCastkachProPrehledZauctovani", true);
    oApp.oPub.AddProperty("RozdilvCastkachProPrehledZauctovani", "0.50"_d);
    ASSERT_TRUE(overview({9301, 9302}));
    // Only the amounts count: the empty accounts and the other number are not reported.
    EXPECT_EQ(rows(), QStringList({"100.00", "100.00 ? | Nesouhlasí částky dokladů  zaúčtování - evidence = -0,6000"}));
    // Without a tolerance every difference counts, and a tolerance of another type is none.
    oApp.oPub.AddProperty("RozdilvCastkachProPrehledZauctovani", QString("0.50"));
    ASSERT_TRUE(overview({9301}));
    EXPECT_EQ(rows(), QStringList({"100.00 ? | Nesouhlasí částky dokladů  zaúčtování - evidence = -0,3000"}));
    oApp.oPub.AddProperty("JenRozdilvCastkachProPrehledZauctovani", 1);
    ASSERT_TRUE(overview({9301}));
    EXPECT_EQ(rows(), QStringList({"100.00 ? | Nesouhlasí částky dokladů"}));
    oApp.oPub.AddProperty("JenRozdilvCastkachProPrehledZauctovani", false);
}

TEST_F(PostingOverviewTest, AllEvidencesGatherIntoOneCursor)
{
    PrehledPozadavek& request = engine.oprehled.request;
    request.lcPuvPodminka = Expr::field("id") == -5;
    EXPECT_FALSE(engine.prehlzauct_all());
    EXPECT_EQ(engine.oprehled.vysl_kumul(), nullptr);

    journal(9401, may, {{"311000", "604000", 100}});
    document(9401, 9401, 100, may);
    request.lcPuvPodminka = Expr::field("id") == 9401;
    ASSERT_TRUE(engine.prehlzauct_all());
    ASSERT_NE(engine.oprehled.vysl_kumul(), nullptr);
    EXPECT_EQ(engine.oprehled.vysl_kumul()->count(), 1);
    EXPECT_EQ(engine.oprehled.vysl_kumul()->record().get<Decimal>("ev_cislo"), Decimal(16));
    EXPECT_EQ(engine.oprehled.vysl_kumul()->record().get<QString>("ev_name").trimmed(), "UCT5");
    EXPECT_EQ(engine.oprehled.vysl_kumul()->record().get<QString>("ev_comment").trimmed(), "Interní doklady");
    // A second run adds to what the first left.
    ASSERT_TRUE(engine.prehlzauct_all());
    EXPECT_EQ(engine.oprehled.vysl_kumul()->count(), 2);

    // The cost centre of the stock movements is named otherwise; the dialog's condition keeps the last one's form.
    request.lcDlgPodminka = Expr::field("stred") == "S0" && Expr::field("id") > 0;
    engine.prehlzauct_all();
    QStringList names;
    for (const Expr& field : fieldsOf(request.lcDlgPodminka))
        names << field.name();
    EXPECT_EQ(names, QStringList({"stredisko", "id"}));
    EXPECT_EQ(prehl_bug("", "B"), "B");
    EXPECT_EQ(prehl_bug("A", "B"), "A / B");
}

TEST_F(PostingOverviewTest, FindsNothingAfterACleanPosting)
{
    fconfig.lZibAutoFakVyd.set(true);
    ui.menu("Doklady|Vydané faktury");
    ui.choose("zibgrd1", "250501");
    ui.press("zmena");
    ui.page("Doklad");
    ui.enter("txtSplatnost", "26.05.2025");
    ui.press("uloz");
    ui.closeWindow();
    engine.oprehled.request.lcPuvPodminka = Expr::field("doklad") == "250501";
    ASSERT_TRUE(engine.prehlzauct("POH1"));
    EXPECT_EQ(rows(), QStringList({"Základ (21.0% DPH)", "DPH (21.0%)"}));
    engine.oprehled.request.lnRuzneRozuct = 3;
    EXPECT_FALSE(engine.prehlzauct("POH1"));
}

TEST_F(PostingOverviewTest, TheDialogPrintsTheOverviewOfTheChosenEvidence)
{
    FakePrinters printers;
    journal(9701, may, {{"311000", "604000", 100}, {"604000", "311000", 20, true}}, {}, "0.40"_d);
    document(9701, 9701, "80.40"_d, may);
    document(9702, 0, 50, may);
    ASSERT_TRUE(overview({9701, 9702}));
    const Cursor result = engine.oprehled.vysledek()->clone();
    const QString printed = reportText({.report = "AutPre2", .cursor = &result});
    EXPECT_THAT(printed, HasText("Interní doklady (UCT5)"));
    EXPECT_THAT(printed, HasText("1. FV D9701 12.05.2025 VS 9701 80,40"));
    EXPECT_THAT(printed, HasText("Zaokrouhlení 0,40"));
    EXPECT_THAT(printed, HasText("Zaúčtováno celkem 80,40"));
    EXPECT_THAT(printed, HasText("Účetní kontace na stranách MD/D není uvedena v Dokladové řadě"));
    EXPECT_THAT(printed,
                HasText("Je prázdná záložka zaúčtování! Doklad neexistuje v dokladovém ani v řádkovém deníku!"));
    EXPECT_THAT(printed, HasText("Dokladů: 2 z toho nesouhlasí: 2"));

    // The dialog of one evidence: a period without documents prints nothing.
    ui.menu("Doklady|Přehled zaúčtování...");
    EXPECT_EQ(ui.title(), "Přehled zaúčtování");
    ui.choose("cmbEvidence", "UCT5");
    ui.check("chkObdobi");
    ui.enter("txtOd", "01.01.2024");
    ui.enter("txtDo", "31.01.2024");
    ui.picture("posting_overview_dialog");
    ui.press("OK");
    ui.answer("Výběru neodpovídá žádný doklad.");
    ui.check("chkObdobi", false);
    ui.choose("opgRuzneRozuct", "jen chybné");
    ui.press("OK");
    ui.press("Tisk");
    ASSERT_FALSE(printers.jobs.empty());
    EXPECT_THAT(pdfText(printers.jobs.back().pdf), HasText("FV D9701"));
    if (&ui.window() != oApp.mainWindow)
        ui.press("Konec");
    EXPECT_EQ(&ui.window(), oApp.mainWindow);

    // Without the print right the action refuses.
    uprava.iZibUct.set(20);
    ui.start([] { menuActions().run("all_pr_all"); });
    ui.answer("Nemáte právo tisknout přehledy účetnictví.");
}

} // namespace
} // namespace zepir::sibling
