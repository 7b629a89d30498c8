#pragma once

#include "framework/ui/agenda/frmhlav.h"
#include "tables/faktury.h"

namespace zepir {

/// The register of the invoices issued to the insurers, in which their payment is recorded.
class frmFaktury : public frmhlav {
public:
    frmFaktury();

    bool zmena() override;
    bool validace() override;
    void tisk() override;

private:
    void addList();
    void addCard();
    void pickInsurer();
    bool isOwn() const;

    void Init() override;
    void pridef() override;
    void pageActivated() override;
    std::vector<SumRow> sumsOf(const Rows& shown) const override;

    CursorOf<FAKTURY>& faktury_ = open<FAKTURY>();
    zibtxt* number_ = nullptr;
    zibtxt* paid_ = nullptr;
};

} // namespace zepir
