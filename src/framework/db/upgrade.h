#pragma once

#include <QString>

namespace zepir {

/// Brings a practice to the running version: its rows go into a newly generated database, the product's steps run over
/// that and over the settings, and only then do the new files replace the old. After a failure, which has been shown,
/// the practice is as it was. Nobody may have it open.
bool upgrade_firmu(const QString& folder, int year);

} // namespace zepir
