#pragma once

#include "framework/ui/agenda/frmhlav.h"
#include "tables/recepty.h"

namespace zepir {

/// What a prescription costs, summed over the packages of both items.
struct PrescriptionSums {
    int count = 0;
    Decimal price;
    Decimal insurer;

    void add(const Record& prescription);
    Decimal copayment() const { return price - insurer; }
};

/// The overview of the issued prescriptions. The card writes them; this window only shows them.
class frmRecepty : public frmhlav {
public:
    frmRecepty();

    void tisk() override;

private:
    void addList();
    void addCard();
    void addItem(Panel& card, int item);
    void addExchange(Panel& page);
    void addServiceButtons(Panel& page);

    void Init() override;
    std::vector<SumRow> sumsOf(const Rows& shown) const override;

    CursorOf<RECEPTY>& recepty_ = open<RECEPTY>();
};

} // namespace zepir
