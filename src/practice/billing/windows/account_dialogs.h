#pragma once

#include "framework/ui/dialogs/dlgwiz.h"

#include <array>
#include <vector>

namespace zepir {

// Nothing opens these two: the unlock of a closed account opens all its lines, as the lines always carry their
// account's closing mark (three of dlg_hukl's choices would leave lines closed on an open account, which the batch
// then skips), and the forms that take one of a patient's open accounts take the latest by their own rule.

/// Lets the user pick one of a patient's open accounts.
class dlg_ucty : public dlgwiz {
public:
    dlg_ucty();

    QString lcRod_cis;
    QString lcJmeno;
    QString lcUcet; ///< the number to stand on, and then the chosen one
    /// Each is an account's number and two texts that describe it.
    std::vector<std::array<QString, 3>> arrOteUcty;

private:
    bool accept() override;
    bool isListed() const;
};

/// Asks which lines to open with an account that is being unlocked.
class dlg_hukl : public dlgwiz {
public:
    enum class Lines { All = 1, Procedures, Drugs, None };

    dlg_hukl();

    Lines lnTypAkt = Lines::All;
};

} // namespace zepir
