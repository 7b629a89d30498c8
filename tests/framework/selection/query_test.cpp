#include "framework/selection/criteria.h"
#include "framework/selection/dlgvyber_ng.h"
#include "framework/selection/query.h"
#include "framework/selection/small_controls.h"
#include "framework/selection/tbrvyber.h"
#include "framework/selection/working_lists.h"
#include "framework/selection/zibxml.h"
#include "framework/ui/base/zibfrm.h"
#include "platform/expr/printer.h"
#include "platform/os/files.h"
#include "platform/table/data_session.h"
#include "platform/table/declaration.h"
#include "support/base/temp_folder.h"

#include "support/base/testing.h"

namespace zepir {
namespace {

TableDef people()
{
    return parseTable(R"(table OSOBY
    id      I
    jmeno   C(20) "Jméno"
    vek     N(5,1) "Věk"
    narozen D "Narozen"
    zmena   T "Změna"
    aktivni L "Aktivní"
    poznamka M "Poznámka"
    tag id primary
    tag jmeno czech)")
        .orThrow();
}

TableDef visits()
{
    return parseTable(R"(table NAVSTEVY
    id       I
    id_hlava I
    kod      C(5) "Kód"
    tag id primary
    tag id_hlava)")
        .orThrow();
}

struct Fixture {
    Database db = Database::inMemory({people(), visits()});
    DataSession session;

    Fixture()
    {
        const struct {
            int id;
            const char* jmeno;
            int vek;
            QDate narozen;
            bool aktivni;
        } rows[] = {
            {1, "Novák", 40, {1985, 3, 1}, true},   {2, "NOVÁKOVÁ", 38, {1987, 5, 2}, false},
            {3, "O'Brien", 51, {1974, 1, 9}, true}, {4, "novák", 12, {}, false},
            {5, "Dvořák", 0, {2001, 12, 24}, true}, {6, "", 7, {2018, 6, 30}, false},
        };
        for (const auto& row : rows) {
            db.append(Record(people())
                          .set("id", row.id)
                          .set("jmeno", row.jmeno)
                          .set("vek", Decimal(row.vek))
                          .set("narozen", row.narozen)
                          .set("aktivni", row.aktivni));
        }
        const std::tuple<int, int, const char*> lines[] = {{1, 1, "A1"}, {2, 1, "B2"}, {3, 3, "A1"}, {4, 5, "C3"}};
        for (const auto& [id, head, kod] : lines)
            db.append(Record(visits()).set("id", id).set("id_hlava", head).set("kod", kod));
        session.open(db, "OSOBY");
        session.open(db, "NAVSTEVY");
    }

    SelectionQuery query(const std::vector<Param>& params) const
    {
        return {.from = "OSOBY",
                .columns = {{{}, {}, "_SEL"}, {"OSOBY", "ID", "ID"}},
                .where = conditionOf(params, {"OSOBY"}, [](int) { return std::vector<Value>{}; })};
    }

    std::vector<int> found(const SelectionQuery& query) const
    {
        QueryResult result = runQuery(query, session, {"OSOBY", "NAVSTEVY"}).orThrow();
        std::vector<int> ids;
        for (const Record& row : result.rows.rows()) {
            EXPECT_TRUE(row.get<bool>(0));
            ids.push_back(row.get<int>(1));
        }
        return ids;
    }
};

Param text(const QString& code, const QString& value, bool orNext = false)
{
    return {"OSOBY", "OSOBY.JMENO", true, code, 'C', orNext, value};
}

TEST(CriteriaBuilder, FindsByEveryRelationOfEveryType)
{
    const Fixture data;
    const std::tuple<Param, std::vector<int>> cases[] = {
        {text("==", "novák"), {4}},
        {text("!==", "novák"), {2, 3, 5, 6}},
        {text("=", "Nov"), {1}},
        {text("=", ""), {1, 2, 3, 4, 5, 6}},
        {text("!=", ""), {}},
        {text("!=", "Nov"), {2, 3, 4, 5, 6}},
        {text("$", "nov"), {1, 2, 4}},
        {text("!$", "nov"), {3, 5, 6}},
        {text(">=", "O"), {3}},
        {text("<=", "Dvořák"), {5, 6}},
        {text("==", "O'Brien"), {3}},
        {text("EMPTY(", ""), {6}},
        {text("!EMPTY(", ""), {1, 2, 3, 4, 5}},
        {{"OSOBY", "OSOBY.VEK", true, "=", 'N', false, Decimal(40)}, {1}},
        {{"OSOBY", "OSOBY.VEK", true, ">", 'N', false, Decimal(40)}, {3}},
        {{"OSOBY", "OSOBY.VEK", true, "<", 'N', false, Decimal(12)}, {5, 6}},
        {{"OSOBY", "OSOBY.VEK", true, ">=", 'N', false, Decimal(40)}, {1, 3}},
        {{"OSOBY", "OSOBY.VEK", true, "<=", 'N', false, Decimal(7)}, {5, 6}},
        {{"OSOBY", "OSOBY.VEK", true, "EMPTY(", 'N', false, Decimal()}, {5}},
        {{"OSOBY", "OSOBY.NAROZEN", true, "=", 'D', false, QDate(1985, 3, 1)}, {1}},
        {{"OSOBY", "OSOBY.NAROZEN", true, "!=", 'D', false, QDate(1985, 3, 1)}, {2, 3, 4, 5, 6}},
        {{"OSOBY", "OSOBY.NAROZEN", true, ">", 'D', false, QDate(2001, 12, 24)}, {6}},
        {{"OSOBY", "OSOBY.NAROZEN", true, "<", 'D', false, QDate(1985, 3, 1)}, {3, 4}},
        {{"OSOBY", "OSOBY.NAROZEN", true, "EMPTY(", 'D', false, QDate()}, {4}},
        {{"OSOBY", "OSOBY.NAROZEN", true, "!EMPTY(", 'D', false, QDate()}, {1, 2, 3, 5, 6}},
        {{"OSOBY", "OSOBY.AKTIVNI", true, "=", 'L', false, true}, {1, 3, 5}},
        {{"OSOBY", "OSOBY.AKTIVNI", true, "!=", 'L', false, true}, {2, 4, 6}},
        // A relation that the type lacks gives no condition.
        {{"OSOBY", "OSOBY.AKTIVNI", true, "$", 'L', false, true}, {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& [param, expected] : cases) {
        const SelectionQuery query = data.query({param});
        EXPECT_EQ(data.found(query), expected) << toText(query.where);
    }
}

TEST(CriteriaBuilder, BindsAndBeforeOr)
{
    const Fixture data;
    // A or B and C: Dvořák, or the active ones among those that contain "nov".
    const std::vector<Param> params = {
        text("==", "Dvořák", true), text("$", "nov"), {"OSOBY", "OSOBY.AKTIVNI", true, "=", 'L', true, true}};
    EXPECT_EQ(data.found(data.query(params)), (std::vector<int>{1, 5}));
    EXPECT_EQ(toText(data.query(params).where),
              R"(OSOBY.JMENO = "Dvořák" or contains(OSOBY.JMENO, "nov") and OSOBY.AKTIVNI = true)");
}

TEST(CriteriaBuilder, PlansTheFullTextLookUps)
{
    const std::vector<Param> params = {{"OSOBY", "OSOBY.POZNAMKA", true, "IN", 'M', false, QString(" dvořák ")},
                                       {"*", "*.*", true, "LIKE", 'M', false, QString("a*c%")},
                                       {"OSOBY", "OSOBY.JMENO", true, "LIKE", 'C', false, QString("ab")}};
    const FullTextPlan plan = fullTextPlanOf(params, {"OSOBY", "NAVSTEVY"});
    EXPECT_FALSE(plan.lValid);
    ASSERT_EQ(plan.lookups.size(), 4U);
    EXPECT_EQ(plan.lookups[0].text, "DVORAK");
    EXPECT_EQ(plan.lookups[0].field, "POZNAMKA");
    EXPECT_EQ(plan.lookups[2].table, "NAVSTEVY");
    EXPECT_TRUE(plan.lookups[2].field.isEmpty());

    const Expr where =
        conditionOf(params, {"OSOBY", "NAVSTEVY"}, [](int lookup) { return std::vector<Value>{lookup + 1}; });
    EXPECT_EQ(toText(where), "inlist(OSOBY.ID, 1) and (inlist(OSOBY.ID, 2) or inlist(NAVSTEVY.ID, 3)) and "
                             "inlist(OSOBY.ID, 4)");
}

TEST(CriteriaBuilder, JoinsTheLinesAndNamesTheirColumns)
{
    const Fixture data;
    const SelectionQuery query{
        .from = "OSOBY",
        .join = "NAVSTEVY",
        .key = "ID",
        .link = "ID_HLAVA",
        .columns = {{{}, {}, "_SEL"}, {"OSOBY", "ID", "ID"}, {"NAVSTEVY", "ID", "ID_B"}},
        .where = conditionOf({{"NAVSTEVY", "NAVSTEVY.KOD", true, "=", 'C', true, QString("A")}, text("==", "Dvořák")},
                             {}, {})};
    const QueryResult result = runQuery(query, data.session, {"OSOBY", "NAVSTEVY"}).orThrow();
    EXPECT_EQ(result.names, (QStringList{"_SEL", "ID", "ID_B"}));
    std::vector<std::pair<int, int>> rows;
    for (const Record& row : result.rows.rows()) {
        EXPECT_TRUE(row.get<bool>(0));
        rows.emplace_back(row.get<int>(1), row.get<int>(2));
    }
    EXPECT_EQ(rows, (std::vector<std::pair<int, int>>{{1, 1}, {3, 3}, {5, 4}}));
}

TEST(CriteriaBuilder, ReadsBackOnlyTheTextItPrints)
{
    const Fixture data;
    const SelectionQuery query{.from = "OSOBY",
                               .join = "NAVSTEVY",
                               .key = "ID",
                               .link = "ID_HLAVA",
                               .columns = {{{}, {}, "_SEL"}, {"OSOBY", "JMENO", "JMENO"}},
                               .where = conditionOf({text("$", "a'b \"c\"")}, {}, {})};
    EXPECT_EQ(parseQuery(query.text()).orThrow(), query);

    const QString refused[] = {
        "DELETE FROM OSOBY",
        "SELECT .T. AS _SEL FROM OSOBY INTO CURSOR vysledek; DELETE FROM OSOBY",
        "SELECT .T. AS _SEL FROM OSOBY WHERE 1 = 1; DELETE FROM OSOBY INTO CURSOR vysledek",
        "SELECT .T. AS _SEL FROM OSOBY INTO CURSOR jiny",
        "SELECT * FROM OSOBY INTO CURSOR vysledek",
    };
    for (const QString& text : refused)
        EXPECT_EQ(parseQuery(text).error().text, kOnlyOneSelect) << text;

    // The text may name only the tables and fields of the selection.
    const SelectionQuery other = parseQuery("SELECT .T. AS _SEL FROM OSOBY INTO CURSOR vysledek").orThrow();
    EXPECT_FALSE(runQuery(other, data.session, {"NAVSTEVY"}));
    const SelectionQuery hidden =
        parseQuery("SELECT osoby.jmeno AS x FROM OSOBY WHERE osoby.vek > 3 INTO CURSOR vysledek").orThrow();
    EXPECT_TRUE(runQuery(hidden, data.session, {"OSOBY"}));
    EXPECT_FALSE(runQuery(hidden, data.session, {"OSOBY"}, {"OSOBY.VEK"}));
}

TEST(SelectionXml, WritesTheMarkedRowsInWindows1250)
{
    const TableDef table = parseTable("table VYSLEDEK\n sel_ L\n kod C(10)\n cena N(8,2)\n den D").orThrow();
    Cursor rows = Cursor::temporary(table);
    for (int index = 0; index < 10; ++index) {
        rows.append(Record(table)
                        .set("sel_", index % 3 == 0 && index < 9)
                        .set("kod", index == 0 ? "ABC" : "Žluť")
                        .set("cena", "12.5"_d)
                        .set("den", QDate(2024, 3, 1)));
    }
    const TempFolder folder;
    const QString file = folder / "vysledek.xml";
    const Rows marked = rows.rows().where([](const Record& row) { return row.get<bool>(0); });
    ASSERT_OK(zibxml::alias2xml(marked, "vysledek", file, {"_SEL", "KOD", "CENA", "DEN"}));
    const QByteArray xml = readFile(file).orThrow();
    EXPECT_TRUE(xml.startsWith(R"(<?xml version="1.0" encoding="Windows-1250" standalone="yes"?>)"));
    EXPECT_EQ(xml.count("<VYSLEDEK>"), 3);
    EXPECT_EQ(xml.count("<_SEL>.T.</_SEL>"), 3);
    EXPECT_TRUE(xml.contains("<KOD>ABC       </KOD>"));
    EXPECT_TRUE(xml.contains("<KOD>\x8elu\x9d      </KOD>"));
    EXPECT_TRUE(xml.contains("<CENA>12,50</CENA>"));
    EXPECT_TRUE(xml.contains("<DEN>01.03.2024</DEN>"));

    // A file that cannot be written is reported, not taken for done.
    EXPECT_FALSE(zibxml::alias2xml(marked, "vysledek", folder / "chybi/vysledek.xml"));
}

TEST(SelectionTemplates, ReadBackWhatTheyWrite)
{
    const TemplateFile file{.name = " Můj výběr ",
                            .creator = "jana",
                            .datetime = "01/03/2024 10:00:00",
                            .parent_form = "FRMUCTY",
                            .child_table = "UCTY,UCTYVYK",
                            .rows = {{"UCTY", "UCTY.HBOD", true, ">=", 'N', true, "12.5"_d},
                                     {"UCTY", "UCTY.HDAT", true, "=", 'D', false, QDate(2024, 3, 1)},
                                     {"UCTY", "UCTY.HJMENO", false, "$", 'C', false, QString("O'Brien & \"syn\"")},
                                     {"UCTY", "UCTY.HUKL", true, "=", 'L', false, true}},
                            .hasRows = true};
    const QByteArray bytes = templateFileBytes(file);
    EXPECT_TRUE(bytes.contains(R"(value_num="12,5000")"));
    EXPECT_TRUE(bytes.contains(R"(value_dat="01/03/2024")"));
    const TemplateFile read = readTemplateFile(bytes).orThrow();
    EXPECT_EQ(read.name, "Můj výběr");
    EXPECT_EQ(read.child_table, "UCTY,UCTYVYK");
    EXPECT_EQ(read.rows, file.rows);
    EXPECT_FALSE(readTemplateFile("<OrmelaTemplate name='x'>"));
    EXPECT_FALSE(readTemplateFile("<OrmelaTemplate name='x'/>")->hasRows);
}

TEST(NewSelection, KeepsToTheAgendasFiltersAndFindsEachRecordOnce)
{
    Fixture data;
    zibfrm holder("frmOsoby");
    holder.session().open(data.db, "OSOBY");
    holder.session().open(data.db, "NAVSTEVY");
    colvyber definition(holder);
    definition.add_table("OSOBY", colvyber::TableKind::TABLE);
    definition.add_table("NAVSTEVY", colvyber::TableKind::SUBTABLE);
    const auto found = [&](const std::vector<Param>& params, const Expr& initial) {
        return selectedIds(definition, "OSOBY", params, initial).orThrow();
    };
    const Param line{"NAVSTEVY", "NAVSTEVY.KOD", true, "=", 'C', false, QString("A")};
    EXPECT_EQ(found({line}, {}), (std::vector<int>{1, 3}));
    EXPECT_EQ(found({line, text("=", "nov")}, {}), (std::vector<int>{1}));
    // The access filter hides O'Brien.
    EXPECT_EQ(found({line}, Expr::field("vek") < 50 || Expr::field("vek") > 100), (std::vector<int>{1}));

    // The search form and the classic filter start from the same filter.
    const AgendaEnv env{.lcInitialAlias = "OSOBY", .lcInitialFiltr = qualifiedBy(Expr::field("vek") < 50, "OSOBY")};
    Cursor columns = Cursor::temporary(wColumnsDefinition());
    columns.append(
        Record(columns.definition()).set("table", "OSOBY").set("field", "ID").set("alt_field", "ID").set("sel", true));
    EXPECT_EQ(data.found(queryOf(env, columns, conditionOf({text("$", "'")}, {}, {}))), std::vector<int>{});
    EXPECT_EQ(data.found(queryOf(env, columns, {})), (std::vector<int>{1, 2, 4, 5, 6}));
}

TEST(SelectionControls, SwitchTheirLook)
{
    imgbutton button("go-up", "go-up-search", "go-down", "go-down-search");
    EXPECT_EQ(button.shown(), "go-up");
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&button, &press);
    EXPECT_TRUE(button.lpushed());
    EXPECT_EQ(button.shown(), "go-down-search");
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
    EXPECT_EQ(button.shown(), "go-down");

    lblhypertext link("Více");
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(&link, &enter);
    EXPECT_TRUE(link.font().underline());
    EXPECT_EQ(link.palette().color(QPalette::WindowText), QColor(0, 128, 255));
    QCoreApplication::sendEvent(&link, &leave);
    EXPECT_FALSE(link.font().underline());

    EXPECT_EQ(tbrresult().lblResult().text(), "...");
}

} // namespace
} // namespace zepir
