#include "framework/config/user_standing.h"

#include "framework/config/user_accounts.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/guard.h"
#include "framework/context/msg.h"
#include "framework/context/rights.h"
#include "framework/context/sezeni.h"

namespace zepir {

bool userStillStands()
{
    if (oApp.cUzivatel.isEmpty() || !oApp.oZumpa)
        return true;
    // The built-in administrator cannot be removed, and nobody can lower his rights.
    if (!isSpravce(oApp.cUzivatel) && !findUser(*oApp.oZumpa, oApp.cUzivatel)) {
        msg::fatalchyba(QString("Uživatel %1 byl mezitím zrušen. Program bude ukončen.").arg(oApp.cUzivatel.trimmed()),
                        "Uživatel zrušen");
        if (errorHooks().quit)
            errorHooks().quit();
        return false;
    }
    // A store that cannot be read just now leaves the rights as they were read last.
    std::ignore = oApp.oUPrava.takeStoredChanges();
    return true;
}

void askStandingBeforeWindows(bool on)
{
    setWindowGate(on ? WindowGate(userStillStands) : WindowGate());
}

} // namespace zepir
