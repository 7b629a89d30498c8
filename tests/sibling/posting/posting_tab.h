#pragma once

#include "framework/context/aplikace.h"
#include "framework/ui/grid/grid_column.h"
#include "framework/ui/grid/zibgrd.h"
#include "support/driver/driver.h"
#include "tables/poh1.h"

#include <gtest/gtest.h>

#include <chrono>

namespace zepir::sibling {

/// The journal document of the seeded invoice 250501.
inline int journalOfSeededInvoice()
{
    return oApp.database->rows<POH1>().matching(POH1::doklad, "250501").first()->get<int>(POH1::id_denik);
}

/// Saves the seeded invoice with a due date, which posts it where the firm posts its issued invoices.
inline void saveSeededInvoice(Driver& ui)
{
    ui.menu("Doklady|Vydané faktury");
    ui.choose("zibgrd1", "250501");
    ui.press("zmena");
    ui.page("Doklad");
    ui.enter("txtSplatnost", "30.05.2025");
    ui.press("uloz");
}

/// The seeded invoice, posted by a save, then edited again on the posting tab of that caption.
inline void editPostedInvoice(Driver& ui, const QString& tab)
{
    saveSeededInvoice(ui);
    ASSERT_NE(journalOfSeededInvoice(), 0);
    ui.press("zmena");
    ui.page(tab);
}

/// Types into a cell of the grid's current line and leaves it.
inline void enterCell(Driver& ui, zibgrd& grid, const char* column, const QString& text)
{
    grid.setFocus();
    grid.focusColumn(*grid.findColumn(column));
    ui.enter(column, text);
}

/// A picker ends after a pause, in which the test gets its turn: this lets the cell's check end.
inline void letThePickEnd(Driver& ui)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
    ui.waitUntil([&] { return std::chrono::steady_clock::now() >= until; });
}

} // namespace zepir::sibling
