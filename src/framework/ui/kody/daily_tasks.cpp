#include "framework/ui/kody/daily_tasks.h"

#include "framework/context/settings.h"
#include "platform/core/clock.h"

#include <array>

namespace zepir {

void runOnceADay(int task, const std::function<void()>& work)
{
    const std::array dates = {&firconfig.dZibLastDbcDaily,  &firconfig.dZibLastDbcDaily1, &firconfig.dZibLastDbcDaily2,
                              &firconfig.dZibLastDbcDaily3, &firconfig.dZibLastDbcDaily4, &firconfig.dZibLastDbcDaily5,
                              &firconfig.dZibLastDbcDaily6};
    const Setting<QDate>& lastDone = *dates.at(task);
    if (lastDone() >= Clock::today())
        return;
    work();
    (void)lastDone.save(Clock::today()); // unsaved, the task just runs again
}

} // namespace zepir
