#pragma once

#include "framework/data/dlgoddo.h"
#include "platform/table/cursor.h"

namespace zepir::sibling {

/// The options of a run that makes general documents for exchange-rate differences or rounding balances: the period or
/// the posting date, how many documents, which currencies and, for advances, which side. The kind of run decides
/// what is asked.
class dlgoddodotaz : public dlgoddo {
public:
    dlgoddodotaz();

    int lntyp = 0;       ///< 1 ordinary differences, 2 annual ones, 3 a posting date alone, 4 a rounding balance; 0 all
    int lnvolba = 1;     ///< 1 a document per invoice, 2 one for all, 3 one with an item per invoice
    int lnvolbamena = 1; ///< 1 all currencies, 2 one
    QString lcmena;
    QString lctextvud;
    QDate ldvud;
    bool lkrzdanzal = false;
    QString czvzp;

protected:
    void aboutToShow() override;
    bool accept() override;

private:
    bool shows(int group) const;
    Decimal rate() const;

    Cursor cKurzy;
    int document_ = 1;
    int currencies_ = 1;
    int side_ = 1;
    QString currency_;
    QString postingText_ = "Zadejte datum zaúčtování kurzových rozdílů:";
};

} // namespace zepir::sibling
