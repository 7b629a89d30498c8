#include "framework/ui/search/dlgvyber4.h"
#include "platform/core/text.h"
#include "platform/expr/printer.h"
#include "platform/table/cursor.h"
#include "support/base/testing.h"
#include "support/driver/driver.h"

namespace zepir {
namespace {

TableDef stockCards()
{
    TableDef table{.name = "SKLKARTA"};
    table.fields
        << FieldDef{.name = "material", .type = FieldType::Character, .width = 15, .caption = "Kód zboží"}
        << FieldDef{.name = "stavpj", .type = FieldType::Numeric, .width = 15, .decimals = 3, .caption = "Stav"}
        << FieldDef{.name = "datum", .type = FieldType::Date, .caption = "Naskladněno"}
        << FieldDef{.name = "aktivni", .type = FieldType::Logical, .caption = "Aktivní"}
        << FieldDef{.name = "cenapj1", .type = FieldType::Numeric, .width = 15, .decimals = 4, .caption = "Cena 1"}
        << FieldDef{.name = "cenapj6d",
                    .type = FieldType::Numeric,
                    .width = 15,
                    .decimals = 4,
                    .caption = "Cena 6 s DPH"}
        << FieldDef{.name = "typ", .type = FieldType::Character, .width = 1}
        << FieldDef{.name = "poznamka", .type = FieldType::Memo, .caption = "Poznámka"};
    return table;
}

Cursor cards()
{
    Cursor table = Cursor::temporary(stockCards());
    struct Row {
        const char* material;
        int stav;
        QDate datum;
        bool aktivni;
        const char* typ;
        const char* poznamka;
    };
    const Row rows[] = {{"ABC-1", 3, {2025, 1, 1}, true, "Z", "skladem"},
                        {"ABX-2", 7, {2025, 1, 31}, false, "Z", ""},
                        {"XAB-3", 12, {2025, 2, 1}, true, "Z", "doobjednat"},
                        {"ABC-4", 9, {2025, 1, 15}, true, "S", ""}};
    for (const Row& row : rows) {
        table.append(table.blank()
                         .set("material", QString(row.material))
                         .set("stavpj", row.stav)
                         .set("datum", row.datum)
                         .set("aktivni", row.aktivni)
                         .set("typ", QString(row.typ))
                         .set("poznamka", QString(row.poznamka)));
    }
    return table;
}

QStringList passing(const Expr& filter)
{
    QStringList names;
    for (const Record& row : cards().rows().where(filter))
        names << rtrim(row.get<QString>("material"));
    return names;
}

/// The typed boxes, by name, whether "Inverze" is pressed, and the ticked "Prázdno" boxes.
struct Typed {
    std::vector<std::pair<QString, QString>> boxes;
    bool inverse = false;
    QStringList ticked = {};
};

TEST(StockCardFilter, OffersNoPriceLevelsAndFiltersUnderTheStartingFilter)
{
    const Expr stockOnly = Expr::field("typ") == QString("Z");
    vyber4 model(stockCards(), stockOnly);
    ASSERT_EQ(model.PocetPol(), 5); // the price levels and the uncaptioned field are not offered

    struct Case {
        const char* what;
        Typed typed;
        QStringList passing;
    };
    const Case cases[] = {
        {"nothing typed keeps the starting filter", {}, {"ABC-1", "ABX-2", "XAB-3"}},
        {"a prefix", {{{"Klic1", "ab"}}}, {"ABC-1", "ABX-2"}},
        {"an asterisk looks inside", {{{"Klic1", "*ab"}}}, {"ABC-1", "ABX-2", "XAB-3"}},
        {"an empty upper bound is open", {{{"Klic2", "5"}}}, {"ABX-2", "XAB-3"}},
        {"both bounds", {{{"Klic2", "3"}, {"Klic2Plus", "7"}}}, {"ABC-1", "ABX-2"}},
        {"a month of days", {{{"Klic3", "1.1.2025"}, {"Klic3Plus", "31.1.2025"}}}, {"ABC-1", "ABX-2"}},
        {"inverted", {{{"Klic1", "ab"}}, true}, {"XAB-3"}},
        {"an empty memo", {{}, false, {"Popis5"}}, {"ABX-2"}},
        {"a memo looked into", {{{"Klic5", "objed"}}}, {"XAB-3"}},
        {"an empty range turned round asks nothing", {{}, false, {"Popis2", "Popis3"}}, {"ABC-1", "ABX-2", "XAB-3"}},
        {"a range turned round", {{{"Klic2", "3"}, {"Klic2Plus", "7"}}, false, {"Popis2"}}, {"XAB-3"}},
    };
    for (const Case& one : cases) {
        vyber4 fresh(stockCards(), stockOnly);
        Driver ui;
        dlgvyber4 dialog(fresh);
        bool chosen = false;
        ui.start([&] { chosen = dialog.vyber(); });
        for (const auto& [box, text] : one.typed.boxes)
            ui.type(box, text);
        for (const QString& box : one.typed.ticked)
            ui.check(box);
        ui.press(one.typed.inverse ? "CmdInverze" : "CmdOK");
        ASSERT_TRUE(chosen) << one.what;
        EXPECT_EQ(passing(dialog.FiltrH), one.passing) << one.what;
    }
}

TEST(StockCardFilter, ClearingEmptiesTheBoxesAndTheModelRemembersThem)
{
    vyber4 model(stockCards());
    {
        Driver ui;
        dlgvyber4 dialog(model);
        ui.start([&] { (void)dialog.vyber(); });
        ui.type("Klic2", "4");
        ui.type("Klic2Plus", "9");
        ui.press("CmdOK");
        EXPECT_EQ(passing(dialog.FiltrH), (QStringList{"ABX-2", "ABC-4"}));
        EXPECT_EQ(toText(dialog.cUserFilter), toText(dialog.FiltrH));
    }
    Driver ui;
    dlgvyber4 dialog(model);
    ui.start([&] { (void)dialog.vyber(); });
    EXPECT_EQ(ui.text("Klic2"), "4,000");
    ui.picture("dlgvyber4");
    ui.press("CmdVycisti");
    EXPECT_EQ(ui.text("Klic2Plus"), "0,000");
    ui.press("CmdStorno");
    EXPECT_TRUE(dialog.FiltrH.isAlwaysTrue());
    EXPECT_EQ(as<Decimal>(model.paPolozky[1].KlicPlus), 0);
}

TEST(StockCardFilter, OpensWithItsButtonsAloneAndKeepsTypedTextsToTwentyCharacters)
{
    TableDef prices{.name = "SKLKARTA"};
    prices.fields << FieldDef{.name = "cenapj2", .type = FieldType::Numeric, .width = 15, .caption = "Cena 2"};
    vyber4 none(prices);
    ASSERT_EQ(none.PocetPol(), 0);
    {
        Driver ui;
        dlgvyber4 dialog(none);
        bool chosen = false;
        ui.start([&] { chosen = dialog.vyber(); });
        EXPECT_EQ(ui.title(), "Zadejte kritéria pro výběr:");
        ui.press("CmdOK");
        EXPECT_TRUE(chosen);
        EXPECT_TRUE(dialog.FiltrH.isAlwaysTrue());
    }
    TableDef notes{.name = "SKLKARTA"};
    notes.fields << FieldDef{.name = "nazev", .type = FieldType::Character, .width = 40, .caption = "Název"}
                 << FieldDef{.name = "poznamka", .type = FieldType::Memo, .caption = "Poznámka"};
    vyber4 model(notes);
    Driver ui;
    dlgvyber4 dialog(model);
    ui.start([&] { (void)dialog.vyber(); });
    const QString typed(25, 'x');
    ui.type("Klic1", typed);
    ui.type("Klic2", typed);
    EXPECT_EQ(ui.text("Klic1"), typed.left(20));
    EXPECT_EQ(ui.text("Klic2"), typed.left(20));
    ui.press("CmdStorno");
}

TEST(StockCardFilter, TabGoesThroughTheValuesThenTheButtonsThenTheCheckBoxes)
{
    vyber4 model(stockCards());
    Driver ui;
    dlgvyber4 dialog(model);
    ui.start([&] { (void)dialog.vyber(); });
    ui.type("Klic1", "ab");
    const char* order[] = {"Klic2",      "Klic2Plus",  "Klic3",     "Klic3Plus", "Klic4",  "Klic5",  "CmdOK",
                           "CmdInverze", "CmdVycisti", "CmdStorno", "Popis1",    "Popis2", "Popis3", "Popis5"};
    for (const char* next : order) {
        ui.key(Qt::Key_Tab);
        EXPECT_TRUE(ui.hasFocus(next)) << next;
    }
    ui.press("CmdStorno");
}

TEST(StockCardFilter, StandsInOneColumnOrTwoHalvesByTheMainWindowsHeight)
{
    EXPECT_EQ(stockCardFilterLayout(4, 600).size, QSize(340, 154));
    EXPECT_EQ(stockCardFilterLayout(22, 600).columns, 1); // 22 * 25 = 550 fits into 570
    const CriteriaLayout two = stockCardFilterLayout(30, 600);
    EXPECT_EQ(two.columns, 2);
    EXPECT_EQ(two.size, QSize(640, 22 * 18));
}

} // namespace
} // namespace zepir
