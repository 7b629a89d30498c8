#pragma once

#include "framework/context/setting.h"
#include "platform/table/xbase.h"
#include "practice/import/import_rules.h"

#include <map>

namespace zepir {

/// The old installation's tables that give the settings.
struct OldSettings {
    const XBaseTable& config;
    qint64 row;                         ///< the chosen user's, from 0
    std::optional<XBaseTable> insurers; ///< POJISTOV, when there is one
    std::optional<XBaseTable> invoices; ///< POH1
};

/// The values that carrying replaced.
class CarriedSettings {
public:
    /// Stores them again, so that after a failed run the practice's settings are exactly as before.
    Status putBack() const;

private:
    friend class Carrier;
    std::map<Level, QList<std::pair<const SettingKey*, Value>>> before_;
};

/// Carries the practice's and the doctor's settings over, and stores exactly those that it sets, so a number that
/// another station has advanced meanwhile stays. What it replaced is handed back; when storing fails, it is put back.
Result<CarriedSettings> carrySettings(const OldSettings& old, Edition edition);

} // namespace zepir
