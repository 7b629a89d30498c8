#include "framework/selection/colvyber.h"
#include "framework/selection/dlgvyber.h"
#include "framework/selection/working_lists.h"
#include "framework/ui/base/zibfrm.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/expr/printer.h"
#include "platform/table/declaration.h"
#include "support/driver/driver.h"
#include "support/station/station.h"
#include "tables/ucty.h"

#include <QLineEdit>

namespace zepir {
namespace {

TableDef drugs()
{
    return parseTable(R"(table LEKY
    kod    C(7)   "Kód"
    naz    C(40)  "Název"
    cena   N(8,2) "Cena"
    tajne  C(5)   "Tajné" comment "interní <BAN>"
    nakup  N(8,2) "Nákup"
    pom    C(5))")
        .orThrow();
}

void writeSiteList(const TempFolder& source, const QString& name, const QString& field, const QString& mode = {})
{
    source.write("spolecne/.keep", "");
    const TableDef list = parseTable("table LIST\n ext_alias C(16)\n ext_field C(16)\n ext_type C(4)").orThrow();
    Database::create(source / "spolecne/" + name, {list})
        ->append(Record(list).set("ext_alias", "LEKY").set("ext_field", field).set("ext_type", mode));
    oApp.datovy_zdroj = source.path();
}

TEST(RecordFilter, HandsBackWhatWasAskedAndRemembersIt)
{
    const TempFolder source;
    writeSiteList(source, "_ext_ban.dbf", "NAKUP");
    writeSiteList(source, "_ext_search.dbf", "NAZ", "LEFT");
    vyber model(drugs());
    EXPECT_EQ(model.PocetPol(), 3);
    std::optional<Expr> filter;
    Driver ui;
    const auto open = [&] { ui.start([&] { filter = dlgvyber(model).run(); }); };

    open();
    ui.enter("Klic2", "para");
    ui.type("Klic3", "10");
    ui.press("Inverze");
    EXPECT_EQ(toText(filter.value()), R"(not (startswith(naz, "para") and cena >= 10))");

    open();
    EXPECT_EQ(ui.text("Klic2"), "para");
    ui.enter("Klic2", "jiný");
    ui.key(Qt::Key_Escape);
    EXPECT_FALSE(filter);
    EXPECT_EQ(model.omezeni("naz"), Value(QString("para")));

    open();
    ui.type("Klic1", "12");
    ui.press("Vyčisti");
    EXPECT_EQ(ui.text("Klic1"), "");
    ui.press("Storno");
    EXPECT_TRUE(filter.value().isAlwaysTrue());
    EXPECT_EQ(model.omezeni("naz"), Value(QString("")));
}

TEST(RecordFilter, DoesNotOpenOverATableWithoutCaptions)
{
    Driver ui;
    ui.start([] {
        vyber model(TableDef{"pom", {{"kod", FieldType::Character, 3}}});
        EXPECT_FALSE(dlgvyber(model).run());
    });
    ui.answer("není povoleno žádné výběrové kritérium");
    ui.answer("Není možné vybírat");
    EXPECT_TRUE(ui.hasReturned());
}

TEST(RecordFilter, MarksTheBoxesOfATextThatIsLookedForAnywhere)
{
    const TempFolder source;
    writeSiteList(source, "_ext_search.dbf", "POM", "LEFT");
    vyber model(drugs());
    Driver ui;
    ui.start([&] { dlgvyber(model).run(); });
    ui.enter("Klic1", "12");
    const auto marked = [&](const QString& box) {
        return ui.find<QLineEdit>(box).palette().color(QPalette::Base) == QColor(255, 154, 64);
    };
    EXPECT_TRUE(marked("Klic2")) << "a name wider than the limit is searched as a substring";
    EXPECT_TRUE(marked("Klic2Plus"));
    EXPECT_FALSE(marked("Klic1")) << "a short code is searched at its start";
    EXPECT_FALSE(marked("Klic3"));
    ui.press("Storno");
}

TEST(RecordFilter, ChoosesTheTextTestByWidthAndMode)
{
    using enum TextTest;
    const std::tuple<bool, int, QStringList, TextTest> cases[] = {
        {false, 14, {}, Prefix},       {false, 15, {}, Inside},
        {false, 15, {"LEFT"}, Prefix}, {false, 5, {"INSI"}, Prefix},
        {true, 5, {"INSI"}, Inside},   {false, 5, {"EXAC"}, Prefix},
        {true, 40, {"EXAC"}, Exact},   {true, 5, {"INSI", "LEFT"}, Prefix},
    };
    for (const auto& [newerRules, width, modes, expected] : cases) {
        aplconfig.lZibNewSrchEng.set(newerRules);
        EXPECT_EQ(textTestOf({.width = width}, modes), expected) << width << modes.join(' ');
    }
}

TEST(RecordFilter, TakesTheColumnsThatShapeTheDialogLikeTheScreen)
{
    struct Case {
        int fields, columns;
        QSize size;
        bool scrolls;
    };
    // A row of 24 pixels, headings of 16 and buttons of 28, on a screen of 1366 x 768.
    const Case cases[] = {
        {10, 1, {412, 342}, false},
        {40, 2, {814, 602}, false},
        {200, 8, {1216, 732}, true},
    };
    for (const Case& test : cases) {
        const CriteriaLayout layout = recordFilterLayout(test.fields, {1366, 768}, {24, 16, 28});
        EXPECT_EQ(layout.columns, test.columns) << test.fields;
        EXPECT_EQ(layout.size, test.size) << test.fields;
        EXPECT_EQ(layout.scrolls, test.scrolls) << test.fields;
        EXPECT_EQ(layout.offered, test.fields);
    }
    // The older one: a column while it fits the screen, then two halves, and no more than it holds.
    const std::tuple<int, int, int, QSize> older[] = {
        {20, 20, 1, {340, 506}}, {40, 40, 2, {640, 506}}, {100, 60, 2, {640, 726}}};
    for (const auto& [fields, offered, columns, size] : older) {
        const CriteriaLayout layout = olderRecordFilterLayout(fields, 768);
        EXPECT_EQ(std::tuple(layout.offered, layout.columns, layout.size), std::tuple(offered, columns, size))
            << fields;
    }
}

TEST(SelectionDefinition, DescribesItsTablesOnceAndKeepsThemDeclared)
{
    Station station;
    Driver ui;
    zibfrm form("frmUcty");
    zibgrd& list = addGrid(form.body(), form.open<UCTY>());
    list.column("Účet", UCTY::hciv);
    list.column(UCTY::hjmeno).hidden();
    colvyber definition(form);
    definition.defvyber(list);
    definition.add_table("UctyVyk", colvyber::TableKind::SUBTABLE);
    definition.init_tables();
    definition.init_tables();

    ASSERT_EQ(definition.latables().size(), 2U);
    const auto& fields = definition.latables()[0].fields;
    ASSERT_EQ(std::ssize(fields), UCTY::definition().fields.size());
    EXPECT_EQ(fields[UCTY::hciv.index].header, "Účet");
    EXPECT_TRUE(fields[UCTY::hciv.index].zobrazovat && fields[UCTY::hciv.index].sel_param);
    EXPECT_FALSE(fields[UCTY::hjmeno.index].zobrazovat);
    EXPECT_TRUE(fields[UCTY::id_hlava.index].sys_field && !fields[UCTY::id_hlava.index].nabizet);
    EXPECT_EQ(definition.latables()[1].cursorname, "");
    EXPECT_FALSE(definition.latables()[1].fields.empty());

    Cursor offered = Cursor::temporary(wFieldsDefinition());
    fillFields(offered, definition, dej_env(definition));
    const auto maskOf = [&](const QString& name) {
        for (bool found = offered.first(); found; found = offered.next())
            if (offered.get<QString>("jmeno").trimmed() == name)
                return offered.get<QString>("inputmask").trimmed();
        return QString("not offered");
    };
    // A number without a mask of its own takes as many nines as its width, before the decimals as well.
    EXPECT_EQ(maskOf("UCTY.HPMA"), "9999999999.99");
    EXPECT_EQ(maskOf("UCTY.HBOD"), "9999999");
    EXPECT_EQ(maskOf("UCTY.HROD"), "99-99-99/9999");

    EXPECT_FALSE(definition.synch_parent_form(1));
    EXPECT_THAT(ui.notice(), HasText("původní formulář byl již zavřen"));
}

} // namespace
} // namespace zepir
