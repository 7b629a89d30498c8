#pragma once

#include "framework/ui/dialogs/dlgwiz.h"
#include "tables/c_lekarny.h"

namespace zepir {

/// "Skladové zásoby LP": the pharmacies that hold a drug, as the agency answered. It only shows them.
class dlg_dejsklad : public dlgwiz {
public:
    explicit dlg_dejsklad(CursorOf<C_LEKARNY>& pharmacies);

    QString lc_kod_sukl;
    QString lc_psc;
    QString lc_gps;
};

/// A plain window over rows that the agency gave, with a column for each field, closed by OK.
void showRows(const QString& title, Cursor& rows);

/// Asks the agency where the drug is in stock near the practice, and shows it; false when the call failed.
bool showStocks(const QString& drugCode);

} // namespace zepir
