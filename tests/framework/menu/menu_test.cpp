#include "framework/context/registry.h"
#include "framework/menu/menugen.h"
#include "framework/menu/text_rows.h"
#include "platform/widgets/notice.h"
#include "support/base/testing.h"
#include "support/station/station.h"

#include <QMenuBar>

namespace zepir {
namespace {

/// "A(b - c)": the items with their popups; a line is a dash, and a disabled item is in brackets.
QString outline(const QWidget& menu)
{
    QStringList items;
    for (const QAction* item : menu.actions()) {
        if (item->menu())
            Q_EMIT item->menu()->aboutToShow();
        const QString text =
            item->isSeparator() ? "-" : item->text() + (item->menu() ? '(' + outline(*item->menu()) + ')' : "");
        items << (item->isEnabled() ? text : '[' + text + ']');
    }
    return items.join(' ');
}

std::vector<MenuRow> tableOf(const QByteArray& text)
{
    const TempFolder folder;
    folder.write("test.menu", text);
    return readMenuTable(folder.path());
}

TEST(Menus, ShowOnlyRowsThatLeadSomewhere)
{
    menuActions().add("akce", [] {});
    QMenuBar bar;
    menugen generator(bar, 1, tableOf(R"(
        _msysmenu | 2 | Z | menu z | typ: U
        _msysmenu | 1 | A | menu a | typ: U
        _msysmenu | 3 | Prázdné | menu prazdne | typ: U
        _msysmenu | 4 | B | menu b
        _msysmenu | 5 | C | menu c
        a | 210 | práva | action AKCE | skipfor: oApp.oUPrava.iZibCisel < 20
        a | 110 | obecná | action akce | licence: 3
        a | 120 | zubní | action akce | licence: 2
        a | 130 | skrytá | menu z | negen: not oAConfig.lZibGdpr
        a | 140 | zkratka | action akce | typ: S
        prazdne | 1 | chybí | form neni
        b | 1 | b | action akce
        c | 1 | c | action akce
        z | 1 | z | action akce)"));
    EXPECT_EQ(outline(bar), "A(obecná - práva) Z(z)");

    uprava.iZibCisel.set(10);
    for (const char* pad : {"b", "c", "b"})
        generator.generuj(pad, "a");
    EXPECT_EQ(outline(bar), "A(obecná - [práva]) B(b) C(c) Z(z)");
    generator.veluklid();
    generator.uklid("z");
    EXPECT_EQ(outline(bar), "A(obecná - [práva])");

    EXPECT_EQ(outline(*generator.genshort("a")), "zkratka");
    generator.generuj("nic");
    EXPECT_EQ(currentNotice(), "menu nic neni");
}

TEST(Menus, AFaultyRowNamesItsPlace)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a | 1 | x", "chybí některý sloupec"},
        {"a | x | x | action x", "není číslo"},
        {"a | 1 | x | spust x", "není cíl"},
        {"a | 1 | x | form x | tip: y", "neznámá volba"},
        {"a | 1 | x | form x | negen: (", "Chybný výraz"},
    };
    for (const auto& [row, cause] : cases) {
        const Status read = attempt([line = row] {
            tableOf(QByteArray("# note\n") + line);
            return Status();
        });
        ASSERT_FALSE(read) << row;
        EXPECT_THAT(read.error().text, testing::AllOf(HasText("test.menu, řádek 2"), HasText(cause)));
    }
}

TEST(Menus, EveryShippedRowHasAParentAndSoundConditions)
{
    const std::vector<MenuRow> table = readMenuTable();
    for (const MenuRow& row : table) {
        const auto isParent = [&](const MenuRow& other) { return equalsNoCase(other.target.nazproc, row.nadriz); };
        EXPECT_TRUE(row.nadriz == kMenuBar || row.typ == MenuRow::Typ::Shortcut || std::ranges::any_of(table, isParent))
            << row.prompt;
        EXPECT_NO_THROW(holds(row.skipfor)) << row.prompt;
        EXPECT_NO_THROW(holds(row.negen)) << row.prompt;
    }
}

} // namespace
} // namespace zepir
