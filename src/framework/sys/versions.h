#pragma once

#include <QString>

#include <compare>

// A program version is year.major.minor ("2026.2.21"), a data version year.major. A part that is no number counts as 0.

namespace zepir {

struct Version {
    int year = 0;
    int major = 0;
    int minor = 0;

    friend auto operator<=>(const Version&, const Version&) = default;
};

/// The key that orders program versions.
Version get_str_ver(const QString& version);

enum class Novelty {
    None,
    Update,  ///< newer in the minor part only
    Upgrade, ///< newer in year or major
};

/// How much newer `current` is than `stored`.
Novelty sys_vertest(const QString& stored, const QString& current);

/// Whether a program may upgrade data of this version under its rule: "*.*", "2026.*" or "2026.1".
bool sys_upgtest(const QString& dataVersion, const QString& rule, const QString& programVersion);

/// Whether the running program is at least this year.major.
bool sys_is_minver(const QString& minimum);

/// Whether a plug-in made for this product name and version fits the running program.
bool sys_plutest(const QString& product, const QString& version);

/// "2026.2.21" gives "20262", the name of the version's default-data folder.
QString sys_getprodver(const QString& version);

/// "2026.2.21" gives "2026.2".
QString dataVersionOf(const QString& programVersion);
/// That of the running program.
QString currentDataVersion();

} // namespace zepir
