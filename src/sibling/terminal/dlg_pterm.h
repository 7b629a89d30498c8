#pragma once

#include "framework/ui/dialogs/dlgwiz.h"
#include "platform/core/decimal.h"
#include "platform/table/database.h"

namespace zepir::sibling {

/// "Zaplatit platebním terminálem": the amount and currency of a payment, and the choice of the terminal.
class dlg_pterm : public dlgwiz {
public:
    dlg_pterm(const Database& firm, const Decimal& amount, const QString& currency);

    Decimal nCastka;
    QString cMena;
    QString cTerminal; ///< the name of the chosen terminal
    QString cTyp;

private:
    void chosen();

    Database firm_;
};

/// "Platba kartou" of a receipt: the dialog, then the chosen terminal carries the payment or, with a type other than
/// "S", the refund. 1 when it was confirmed.
int payByCard(const Database& firm, const Decimal& amount, const QString& currency, const QString& type = "S");

} // namespace zepir::sibling
