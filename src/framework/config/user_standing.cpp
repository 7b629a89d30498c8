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

Standing readStanding()
{
    if (oApp.cUzivatel.isEmpty() || !oApp.oZumpa)
        return Standing::Stands;
    // The built-in administrator cannot be removed, and nobody can lower his rights.
    if (!isSpravce(oApp.cUzivatel) && !findUser(*oApp.oZumpa, oApp.cUzivatel))
        return Standing::Removed;
    // A store that cannot be read just now leaves the rights as they were read last.
    std::ignore = oApp.oUPrava.takeStoredChanges();
    return Standing::Stands;
}

bool userStillStands()
{
    if (readStanding() == Standing::Removed) {
        msg::fatalchyba(QString("Uživatel %1 byl mezitím zrušen. Program bude ukončen.").arg(oApp.cUzivatel.trimmed()),
                        "Uživatel zrušen");
        if (errorHooks().quit)
            errorHooks().quit();
        return false;
    }
    return true;
}

void askStandingBeforeWindows(bool on)
{
    setWindowGate(on ? WindowGate(userStillStands) : WindowGate());
    setStandingReader(on ? std::function<Standing()>(readStanding) : std::function<Standing()>());
}

} // namespace zepir
