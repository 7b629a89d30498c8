#pragma once

#include "framework/ui/dialogs/dlgwiz.h"
#include "practice/payments/payment_writer.h"

namespace zepir {

/// A code of the practice's price list with the price of the variant that the user chose for it.
struct PricedCode {
    QString cKod;
    QString cPopis;
    QString cVar = " ";
    Decimal unit;
    bool chosen = false; ///< a variant was chosen; otherwise the line keeps its price
};

/// Finds the typed code in the price list, or lets the user pick one, and asks for the price's variant. Nothing when
/// no code was found or picked.
std::optional<PricedCode> askPrice(const QString& typed, const QString& insurer);

/// The paid treatment: up to five priced lines, the way of payment and what kind of document it makes.
/// It edits `order`, which a caller fills first; OK leaves in it what the payment writer needs.
class Dlg_Plat : public dlgwiz {
public:
    /// `noAdd` keeps the lines after the first one closed.
    Dlg_Plat(PaymentOrder& order, bool noAdd);

private:
    bool accept() override;
    void lineLeft(int index);
    void codeLeft(int index);
    void sumUp();

    PaymentOrder& order_;
    /// The price of one performance of each line, of which the line shows count times as much.
    std::array<Decimal, 5> units_;
};

} // namespace zepir
