#pragma once

#include "framework/sys/versions.h"

#include <QString>
#include <vector>

namespace zepir {

/// Brings a practice to the running version: its rows go into a newly generated database, the product's steps run over
/// that and over the settings, and only then do the new files replace the old. After a failure, which has been shown,
/// the practice is as it was. Nobody may have it open.
bool upgrade_firmu(const QString& folder, int year);

/// Tells the user that the running version cannot upgrade data of this version in one go.
void refuseUpgradeFrom(const QString& oldVersion);

/// Runs the running data version's step for data of `oldVersion`, by `run(step)`. A version without steps has nothing
/// to do; data that none of its steps names is refused. A step has `version` and the `oldVersions` it upgrades.
template <class Step, class Run>
bool runVersionStep(const std::vector<Step>& steps, const QString& oldVersion, Run run)
{
    bool hasStep = false;
    for (const Step& step : steps) {
        if (step.version != currentDataVersion())
            continue;
        if (step.oldVersions.contains(oldVersion))
            return run(step);
        hasStep = true;
    }
    if (hasStep)
        refuseUpgradeFrom(oldVersion);
    return !hasStep;
}

} // namespace zepir
