#pragma once

#include "platform/table/xbase.h"
#include "practice/import/import_rules.h"

namespace zepir {

/// The old installation's tables that give the settings.
struct OldSettings {
    const XBaseTable& config;
    qint64 row;                         ///< the chosen user's, from 0
    std::optional<XBaseTable> insurers; ///< POJISTOV, when there is one
    std::optional<XBaseTable> invoices; ///< POH1
};

/// Carries the practice's and the doctor's settings over, and stores exactly those that it sets, so a number that
/// another station has advanced meanwhile stays.
Status carrySettings(const OldSettings& old, Edition edition);

} // namespace zepir
