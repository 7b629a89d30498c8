#include "fixture.h"

#include "platform/report/fonts.h"
#include "platform/report/syntax/statement.h"

namespace zepir {
namespace {

using testing::ElementsAre;

const QString kList = R"(
    page 100x80 margin=5
    band pagefooter
    row "{_pageno}/{_pagetotal}"
    group sk {skupina} "Skupina {skupina}" total="Za {skupina}"
    column 10 "Č." {id}
    column * "Název" {naz}
    column 25 "Cena" {cena|2} sum
)";

void expectNothingOverlaps(const Document& document)
{
    ReportFonts fonts;
    for (const PrintedPage& page : document.pages) {
        for (const PageText& text : page.texts) {
            EXPECT_TRUE(QRectF({}, document.paper).contains(text.box)) << text.text;
            for (const QString& line : text.drawnLines())
                EXPECT_LE(fonts.of(document.looks[text.look].typeface).widthOf(line), text.box.width() + 0.05) << line;
            for (const PageText& other : page.texts)
                EXPECT_TRUE(&other == &text || !other.box.adjusted(0, 0.01, 0, -0.01).intersects(text.box))
                    << text.text;
        }
    }
}

TEST(Layout, GroupsAndSumsTheRowsThatTheCallerShows)
{
    Cursor rows = sampleRows(6, 3);
    ASSERT_OK(rows.setFilter(Expr::field("id") != 2));
    rows.goTo(3);

    const Document document = laidOut(kList, {&rows, Expr::field("id") < 5});

    ASSERT_EQ(document.pages.size(), 1U);
    EXPECT_THAT(linesOf(document.pages[0]),
                ElementsAre("Č.|Název|Cena", "Skupina A", "1|" + kCzech + "|1,25", "3|" + kCzech + "|3,25", "Za A|4,50",
                            "Skupina B", "4|" + kCzech + "|4,25", "Za B|4,25", "Celkem|8,75", "1/1"));
    EXPECT_EQ(rows.recno(), 3);
    EXPECT_TRUE(laidOut(kList, {&rows, Expr::field("id") > 9}).pages.empty());
}

TEST(Layout, LeavesNoHeadingOrTotalAloneWhereverThePageEnds)
{
    for (int inGroup = 1; inGroup <= 14; ++inGroup) {
        const Cursor rows = sampleRows(inGroup * 3, inGroup);
        const Document document = laidOut(kList, {&rows});
        int records = 0;
        int number = 0;
        for (const PrintedPage& page : document.pages) {
            QStringList lines = linesOf(page);
            EXPECT_EQ(lines.takeLast(), QString("%1/%2").arg(++number).arg(document.pages.size()));
            EXPECT_EQ(lines.takeFirst(), "Č.|Název|Cena");
            EXPECT_FALSE(lines.front().startsWith("Za ") || lines.front().startsWith("Celkem")) << inGroup;
            EXPECT_FALSE(lines.back().startsWith("Skupina")) << inGroup;
            records += static_cast<int>(lines.filter(kCzech).size());
        }
        EXPECT_EQ(records, inGroup * 3);
        expectNothingOverlaps(document);
    }
}

TEST(Layout, CarriesALongTextOverPagesAndNeverCutsAFigure)
{
    QStringList words;
    for (int i = 0; i < 400; ++i)
        words << QString("slovo%1").arg(i);
    Cursor rows = sampleRows(2);
    rows.set("naz", words.join(' ') + "\r\n" + QString(80, 'W'));
    rows.set("cena", "99999999999.99"_d);

    const Document document = laidOut(kList, {&rows});

    QString printed;
    for (const PrintedPage& page : document.pages) {
        for (const PageText& text : page.texts)
            printed += text.text.contains("slovo") || text.text.contains('W') ? text.drawnLines().join(' ') + ' ' : "";
    }
    EXPECT_GT(document.pages.size(), 3U);
    EXPECT_THAT(printed, HasText(words.join(' ')));
    EXPECT_EQ(printed.count('W'), 80);
    EXPECT_THAT(linesOf(document.pages.back()), testing::Contains("Celkem|100 000 000 001,24"));
    expectNothingOverlaps(document);
}

TEST(Layout, CarriesATextOfManyFieldsOverManyPagesWhole)
{
    Cursor rows = sampleRows(1);
    rows.set("naz", "slovo");
    QString cell = "let a {naz}\nrow \"";
    for (int i = 0; i < 20'000; ++i)
        cell += i % 10 == 9 ? "{a}\\n" : "{a} ";
    const Document document = laidOut(cell + '"', {&rows});

    ASSERT_GT(document.pages.size(), 30U);
    QStringList lines;
    for (const PrintedPage& page : document.pages) {
        ASSERT_EQ(page.texts.size(), 1U);
        const PageText& text = page.texts[0];
        EXPECT_EQ(text.text, text.drawnLines().join('\n'));
        EXPECT_NEAR(text.box.height(), text.drawnLines().size() * document.looks[text.look].typeface.lineHeight(),
                    0.01);
        lines += text.drawnLines();
    }
    ASSERT_EQ(lines.size(), 2000);
    EXPECT_EQ(lines.front(), QStringList(10, "slovo").join(' '));
    EXPECT_THAT(lines, testing::Each(lines.front()));
    expectNothingOverlaps(document);
}

TEST(Layout, PrintsADocumentForEachRecordWithItsOwnLinesAndPageCount)
{
    const Cursor heads = sampleRows(3, 1);
    Cursor lines =
        Cursor::temporary(TableDef{"radky", {{"skupina", FieldType::Character, 1}, {"cena", FieldType::Integer}}});
    for (const char* key : {"A", "A", "A", "A", "A", "A", "B"})
        lines.append(lines.blank().set("skupina", key).set("cena", 10 * int(lines.count() + 1)));
    const QString source = R"(
        page 100x50 margin=5
        table radky skupina={ucty.skupina} where={cena <> 20}
        band pagefooter
        row "{skupina} {_pageno}/{_pagetotal}"
        band detail restart
        row "Doklad {id} pro {komu}" | "první {radky.cena}"
        list radky
            column * "Řádek" "{_row}. z {ucty.id}"
            column 20 "Kč" {cena|0} sum
            sum castka {cena}
        end
        row if={castka > 0} "K úhradě {castka * 2}"
    )";

    const Document document =
        laidOut(source, {.cursor = &heads, .values = {{"komu", QString("VZP")}}, .cursors = {&lines}});

    ASSERT_EQ(document.pages.size(), 4U);
    EXPECT_THAT(linesOf(document.pages[0]), ElementsAre("Doklad 1 pro VZP|první 10", "Řádek|Kč", "1. z 1|10",
                                                        "2. z 1|30", "3. z 1|40", "4. z 1|50", "A 1/2"));
    EXPECT_THAT(linesOf(document.pages[1]),
                ElementsAre("Řádek|Kč", "5. z 1|60", "Celkem|190", "K úhradě 380", "A 2/2"));
    EXPECT_THAT(linesOf(document.pages[2]), ElementsAre("Doklad 2 pro VZP|první 70", "Řádek|Kč", "1. z 2|70",
                                                        "Celkem|70", "K úhradě 140", "B 1/1"));
    EXPECT_THAT(linesOf(document.pages[3]), ElementsAre("Doklad 3 pro VZP|první 0", "C 1/1"));
}

TEST(Layout, TellsWhatItShowsWithTheTableThatItReadsFirst)
{
    // A formula reads the list's table where the list reads it, a sum's name is no field, and a formula below the
    // one that reads its name is a field.
    const ReportTemplate report = parseTemplate(R"(
        table radky skupina={ucty.skupina} where={cena <> 20}
        let kod {skupina + poradi}
        let poradi {0}
        sum castka {cena}
        row "{kod} {castka}"
        list radky
            row "{kod} {naz}"
        end
    )")
                                      .orThrow();
    QStringList shown;
    for (const ShownField& field : shownFields(report))
        shown << (field.alias.isEmpty() ? "" : field.alias + ".") + field.name + "@" + field.list;
    shown.sort();
    EXPECT_EQ(shown, QStringList(
                         {"cena@", "cena@radky", "naz@radky", "poradi@", "poradi@radky", "skupina@", "skupina@radky"}));
}

TEST(Layout, FillsLabelsAcrossAndKeepsEachInsideItsOwn)
{
    const Cursor rows = sampleRows(7);
    const Document document = laidOut(R"(
        page 100x40
        labels 3x2 30x15 pad=2
        row {id}
        row optional "PSČ {''}"
        row "{naz} {naz} {naz}"
        row "nevejde"
        row "se"
    )",
                                      {&rows});

    ASSERT_EQ(document.pages.size(), 2U);
    const std::vector<PageText>& texts = document.pages[0].texts;
    ASSERT_EQ(texts.size(), 18U);
    EXPECT_EQ(texts[12].text, "5");
    EXPECT_EQ(texts[12].box.topLeft(), QPointF(5 + 30 + 2, 5 + 15 + 2));
    EXPECT_TRUE(texts[13].drawnLines().at(0).endsWith(u'…'));
    expectNothingOverlaps(document);
}

TEST(Layout, PlacesAFormFromValuesAloneAndShiftsIt)
{
    const Document document = laidOut(R"(
        page A5 landscape margin=0
        shift {vpravo} {2}
        default vpravo {99}
        default text {"náhradní"}
        text 20,14 60 {text}
        text -40,30 *x10 "{0|2}" nozero
        box 18,12 90x20 if={vpravo > 5}
        qr -30,50 20 "SPD*1.0*ACC:CZ65"
        code128 10,50 50 "12345"
        picture 0,0 10 "/neni/logo.png"
    )",
                                      {.values = {{"vpravo", 3}}});

    const PrintedPage& page = document.pages.at(0);
    EXPECT_EQ(document.paper, QSizeF(210, 148));
    EXPECT_THAT(linesOf(page), ElementsAre("náhradní"));
    EXPECT_EQ(page.texts[0].box.topLeft(), QPointF(23, 16));
    EXPECT_TRUE(page.shapes.empty());
    ASSERT_EQ(page.pictures.size(), 2U);
    EXPECT_EQ(page.pictures[0].box, QRectF(183, 52, 20, 20));
    EXPECT_EQ(page.pictures[1].box.width(), 50);
}

TEST(Layout, MovesAFormToTheNextPageWhole)
{
    const Cursor rows = sampleRows(2);
    const Document document =
        laidOut("page 100x100 margin=0\narea 60\ntext 0,0 50 {id}\ntext 0,55 50 \"podpis\"", {&rows});
    ASSERT_EQ(document.pages.size(), 2U);
    EXPECT_THAT(linesOf(document.pages[1]), ElementsAre("2|podpis"));
}

TEST(Layout, AStoppedRunHasNoTotal)
{
    const Cursor rows = sampleRows(200);
    const Document document = laidOut(kList, {&rows}, {.progress = [](int pages) { return pages < 2; }});
    EXPECT_EQ(document.pages.size(), 2U);
    EXPECT_TRUE(linesOf(document.pages.back()).filter("Celkem").isEmpty());
}

TEST(Layout, AChainOfFormulasIsWorkedOutOncePerRow)
{
    const Cursor rows = sampleRows(3);
    QString numbers = "let a0 {id}\n";
    QString texts = "let t0 {\"ab\"}\n";
    for (int i = 1; i <= 40; ++i) {
        numbers += QString("let a%1 {a%2 + a%2}\n").arg(i).arg(i - 1);
        texts += QString("let t%1 {t%2 + t%2}\n").arg(i).arg(i - 1);
    }
    const Document document = laidOut(numbers + "row {a40 / a39}", {&rows});
    EXPECT_THAT(linesOf(document.pages[0]), ElementsAre("2", "2", "2"));

    const Result<Document> tooLong = layOut(parseTemplate(texts + "row {t40}").orThrow(), {&rows});
    ASSERT_FALSE(tooLong);
    EXPECT_THAT(tooLong.error().text, HasText("Text ve výrazu je příliš dlouhý."));

    const QString huge = "row \"" + QString(2 << 20, 'x') + "\"";
    EXPECT_THAT(parseTemplate(huge).error().text, HasText("příliš velká"));
    EXPECT_OK(parseTemplate("row \"" + QString(1000000, 'x') + "\""));
}

TEST(Layout, ALongChainOfFormulasIsRefusedBeforeItCouldOverflowTheStack)
{
    const Cursor rows = sampleRows(2);
    const auto chain = [](int length) {
        QString text = "let a0 {id}\n";
        for (int i = 1; i < length; ++i)
            text += QString("let a%1 {a%2 + 1}\n").arg(i).arg(i - 1);
        return text;
    };
    // The longest chain that may be read, the deepest one read link by link, and one far past the limit.
    const Document longest = laidOut(chain(1000) + "row {a999}", {&rows});
    EXPECT_THAT(linesOf(longest.pages[0]), ElementsAre("1000", "1001"));
    QString upwards = chain(1200);
    for (int i = 0; i < 1200; ++i)
        upwards += QString("row {a%1}\n").arg(i);
    for (const QString& text : {chain(1001) + "row {a1000}", upwards, chain(8000) + "row {a7999}"}) {
        const Result<ReportTemplate> report = parseTemplate(text);
        ASSERT_OK(report);
        const Result<Document> document = layOut(*report, {&rows});
        ASSERT_FALSE(document);
        EXPECT_THAT(document.error().text,
                    HasText("stojí na příliš dlouhém řetězu jiných vzorců (nejvýše 1000 vzorců)"))
            << text.size();
    }
    // A shorter chain of deeper formulas.
    QString deep = "let a0 {id}\n";
    for (int i = 1; i < 700; ++i)
        deep += QString("let a%1 {a%2 + 1 + 1}\n").arg(i).arg(i - 1);
    const Result<Document> document = layOut(parseTemplate(deep + "row {a699}").orThrow(), {&rows});
    ASSERT_FALSE(document);
    EXPECT_THAT(document.error().text, HasText("příliš složitý (nejvýše 2000 úrovní výrazu)"));
}

TEST(Layout, AVariantOpensNoTableThatItsReportDoesNotOwn)
{
    const ReportHost host{.openTable = [](const QString&) { return sampleRows(2); }};
    ReportTemplate report = parseTemplate("table ucty\nrow {naz}").orThrow();
    report.ownTables = QStringList{"jina"};
    const Result<Document> refused = layOut(report, {}, host);
    ASSERT_FALSE(refused);
    EXPECT_THAT(refused.error().text, HasText("Šablona čte tabulku ucty, která k této sestavě nepatří."));
    report.ownTables = QStringList{"UCTY"};
    EXPECT_OK(layOut(report, {}, host));
}

TEST(Layout, ReadsALineOfManyCellsInOnePass)
{
    for (const int cells : {1000, 8000}) {
        QString line = "row";
        for (int i = 0; i < cells; ++i)
            line += QString(" | 1 \"%1\" tucne=ano align=right").arg(i);
        EXPECT_LE(report::Statement(line).looks(), 3 * line.size()) << cells;
    }
    // 100 000 cells of 8 bytes: read whole before the row is found too wide.
    QString line = "row";
    for (int i = 0; i < 100'000; ++i)
        line += " | 1 \"a\"";
    EXPECT_THAT(parseTemplate(line).error().text, HasText("Buňky se nevejdou do šířky"));
}

TEST(Layout, SaysWhatIsWrongWithATemplate)
{
    const Cursor rows = sampleRows(1);
    const std::pair<QString, QString> cases[] = {
        {"\nrow \"a\" tucne", "Řádek 2: Neočekávané \"tucne\""},
        {"row \"a {b", "závorka"},
        {"row {1 +}", "Řádek 1"},
        {"row 100 \"a\" | 100 \"b\"", "nevejdou"},
        {"row \"a\"\npage A5", "před prvním"},
        {"band header x", "Skupina x"},
        {"list a\nrow \"a\"", "end"},
        {"style a b", "\"b\""},
        {"use sebe", "nelze použít"},
        {"row {neznama}", "neznama"},
        {"let a {a}\nrow {a}", "a"},
        {"table jina", "jina"},
        {"row {cena / 0}", ""},
        {"row ean \"abc\"", "abc"},
        {"band pageheader\nspace 300\nband detail\nrow {id}", "nevejdou"},
    };
    for (const auto& [source, complaint] : cases) {
        const auto report = parseTemplate(source, [](const QString&) { return QString("use sebe"); });
        const Result<Document> document = report ? layOut(*report, {&rows}) : report.error();
        ASSERT_FALSE(document) << source;
        EXPECT_THAT(document.error().text, HasText(complaint)) << source;
    }
}

} // namespace
} // namespace zepir
