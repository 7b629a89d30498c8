#pragma once

#include "framework/ui/agenda/frmhlav.h"
#include "tables/poradnik.h"

namespace zepir {

/// The queue of prosthetic work: who, what work, when ordered and when done.
class frmPoradnik : public frmhlav {
public:
    frmPoradnik();

    void tisk() override;

private:
    void pridef() override;
    bool validace() override;
    void findPatient();

    CursorOf<PORADNIK>& poradnik_ = open<PORADNIK>();
};

/// The address of a queue entry: the town, a comma and the street, in the field's width.
QString queueAddress(const QString& town, const QString& street);

} // namespace zepir
