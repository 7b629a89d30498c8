#pragma once

#include "framework/context/aplikace.h"
#include "support/driver/driver.h"
#include "tables/poh1.h"

#include <gtest/gtest.h>

namespace zepir::sibling {

/// The journal document of the seeded invoice 250501.
inline int journalOfSeededInvoice()
{
    return oApp.database->rows<POH1>().matching(POH1::doklad, "250501").first()->get<int>(POH1::id_denik);
}

/// The seeded invoice, posted by a save, then edited again on the posting tab of that caption.
inline void editPostedInvoice(Driver& ui, const QString& tab)
{
    ui.menu("Doklady|Vydané faktury");
    ui.choose("zibgrd1", "250501");
    ui.press("zmena");
    ui.page("Doklad");
    ui.enter("txtSplatno", "30.05.2025");
    ui.press("uloz");
    ASSERT_NE(journalOfSeededInvoice(), 0);
    ui.press("zmena");
    ui.page(tab);
}

} // namespace zepir::sibling
