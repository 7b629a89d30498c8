#pragma once

#include "framework/firms/firm_choice.h"
#include "framework/firms/firm_window.h"

#include <functional>
#include <map>

namespace zepir {

class frmspravce2;

/// A button of the practice manager.
struct ManagerCommand {
    enum Needs {
        Nothing,
        Practice, ///< does nothing while a group, or no node, is selected
    };

    QString name;
    QString caption;
    QString tip;
    Needs needs;
    std::function<void(frmspravce2&)> run;
    QString picture = {}; ///< a code of the icon table
};

/// The buttons of the manager and of its service mode, by their place from the top; those before place 10 stand in a
/// row over the logo. Higher modules add theirs while they register.
std::map<int, ManagerCommand>& managerCommands();
std::map<int, ManagerCommand>& serviceCommands();

/// The practice manager. No practice is open while it works, and rows that it stamps are the "Supersprávce"'s.
class frmspravce2 : public FirmWindow {
public:
    explicit frmspravce2(FirmChoice::Code mode);
    ~frmspravce2() override;

    /// To ask after any dialog: false, after a message, when another station has removed the practice meanwhile.
    bool stillHolds(const Firm& firm);
};

/// Asks, and then lets the firm loop offer the upgrade of all practices once more. False when the user declines or it
/// cannot be done.
bool upgrade_org();

} // namespace zepir
