#include "support/main/put_back.h"

#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/sezeni.h"
#include "framework/context/uniq.h"
#include "support/base/sandbox.h"

#include <memory>

namespace zepir {

void putBackProcessState()
{
    // Made anew in its place: a member added later is put back too, and whatever points at it stays valid.
    std::destroy_at(&oApp);
    std::construct_at(&oApp);
    for (const Level level : {Level::Application, Level::Firm, Level::User, Level::Personal, Level::Rights})
        liveConfig(level).close();
    liveUniq().reset();
    setWindowGate({});
    Sandbox::putBack();
}

} // namespace zepir
