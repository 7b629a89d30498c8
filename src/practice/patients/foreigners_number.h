#pragma once

#include "framework/ui/dialogs/dlgwiz.h"
#include "platform/table/database.h"

namespace zepir {

class Control;

/// Says how a foreigner without a Czech birth number is written, and makes such a number from the birth date and sex.
class ForeignerNumberDialog : public dlgwiz {
public:
    explicit ForeignerNumberDialog(Database database);

    QDate ldDat_nar;   ///< in: what the card holds; out: what was typed
    QString lcRod_cis; ///< out

protected:
    void aboutToShow() override;
    bool accept() override;

private:
    Database database_;
    QDate born_;
    int sex_ = 1;
    Control* bornBox_ = nullptr;
};

} // namespace zepir
