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
};

/// The buttons of the manager and of its service mode, by their place from the top. Higher modules add theirs while
/// they register: "Kopie" belongs at 40, "Import" at 60.
std::map<int, ManagerCommand>& managerCommands();
std::map<int, ManagerCommand>& serviceCommands();

/// The practice manager. No practice is open while it works, and rows that it stamps are the "Supersprávce"'s.
class frmspravce2 : public FirmWindow {
public:
    explicit frmspravce2(FirmChoice::Code mode);
    ~frmspravce2() override;

    /// The user came with the service code, so the super password is changed without the old one.
    const bool loverlord;
};

/// Asks, and then lets the firm loop offer the upgrade of all practices once more. False when the user declines or it
/// cannot be done.
bool upgrade_org();

} // namespace zepir
