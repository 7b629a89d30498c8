#pragma once

#include "framework/ui/dialogs/dlgwiz.h"
#include "platform/core/error.h"
#include "practice/dental/devices.h"

#include <chrono>
#include <functional>

namespace zepir {

/// What the launcher needs of the machine, which tests replace.
struct DeviceHost {
    std::function<Status(const Launch&)> start;
    /// Whether a program of that file name runs.
    std::function<bool(const QString&)> isRunning;
    /// A folder that the user chooses, starting at one; nothing when he cancels.
    std::function<std::optional<QString>(const QString&)> chooseFolder;
    /// How long DIGORA may keep silent.
    std::chrono::milliseconds digoraLimit = std::chrono::seconds(60);
};
DeviceHost& deviceHost();

/// Hands the patient over to the program of an outside device and starts it.
class extprikaz : public dlgwiz {
public:
    explicit extprikaz(DevicePatient patient);

    DevicePatient patient;
    int choice = 0; ///< the option, 1 to 12; 0 for none

    // The operations of the devices; false when they stopped on a failure, which they have told.
    bool seiva(bool older);
    bool btl();
    bool drsuni();
    bool kodak();
    bool digora();
    bool dbswin();
    bool planmeca();
    bool ezdent();
    bool myray();
    bool vista();
    bool sopro();

private:
    bool accept() override;
    bool launch(int option);
};

/// Starts a program, telling the user when it cannot be started.
bool spustext(const Launch& launch);
/// Starts a program in its own folder, and tells only by the result; the error's number is left in `liLastError`.
bool shell_exec(const Launch& launch, int& liLastError);
/// Whether a program of that file name runs.
bool isrunexe(const QString& image);

} // namespace zepir
