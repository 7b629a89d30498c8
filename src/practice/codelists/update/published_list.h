#pragma once

#include "framework/context/setting.h"
#include "platform/table/database.h"
#include "platform/table/delimited.h"

#include <vector>

namespace zepir {

inline constexpr char kUpdateTitle[] = "Aktualizace číselníků";
inline constexpr int kUpdateHelpId = 508200;

/// How much of the procedure tariff is loaded.
enum class ProcedureScope { All = 1, DentalGroups };
/// Which types of medical devices are loaded.
enum class DeviceScope { All = 1, Optimised, Minimal };

/// What is to be loaded of one list.
struct LoadOptions {
    QString version;
    ProcedureScope lnTypVyk = ProcedureScope::All;
    DeviceScope lnTypPzt = DeviceScope::All;
};

/// How the file of a list becomes the rows of its table.
struct ListLoader {
    const TableDef& table;
    DelimitedFormat format;
    /// Finishes a new row while the table still holds the old ones. False leaves the row out.
    std::function<bool(Record&, const Database&)> complete = {};
    /// The old rows that go; without it, all.
    std::function<bool(const Record&)> isReplaced = {};
};

/// A code list that the insurers or the agencies publish, in files named `<name>.<version>`.
struct PublishedList {
    enum class Edition { Both, Dental, General };

    QString name;
    const Setting<QString>& usedVersion;
    ListLoader (*loader)(const LoadOptions&);
    QString caption;
    QString tip;
    QString progressText;
    Edition edition = Edition::Both;

    bool isForThisPractice() const;
};

/// In the order of loading.
const std::vector<PublishedList>& publishedLists();

} // namespace zepir
