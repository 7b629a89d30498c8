#pragma once

#include "framework/context/setting.h"

#include <functional>

namespace zepir {

/// Levels of access to an area; each includes the lower ones.
enum class Access {
    None = 10,
    View = 20,
    Print = 30,
    Add = 40,
    EditToday = 50,
    EditAll = 60,
    Delete = 70,
    Import = 80,
    PrintPersonalData = 85,
    Unlimited = 90,
};

/// The key of a user's level in one area, such as `uprava.iZibCisel`.
using Right = Setting<int>;

/// Whether the logged-in user may enter the area at all.
bool muzu_tam(const Right& area);
/// Whether the logged-in user has at least that level in the area.
bool muzu_tam(const Right& area, Access level);
/// The right of an area that a data file names ("Cisel"), or null.
const Right* findRight(const QString& area);

/// Whether the logged-in user may print or export data that no area owns, such as a list in a window of no agenda,
/// by the rule that the product sets; the product without areas leaves it to everyone.
bool mayPrintUnowned();
void setUnownedPrintRule(std::function<bool()> rule);

/// How the logged-in user stands in the list of users as the stations share it now.
enum class Standing { Stands, Removed };
/// Reads his standing again, and with it his rights, which another station may have lowered; it tells him nothing.
/// He stands while nothing reads it, as before a login.
Standing standingNow();
void setStandingReader(std::function<Standing()> reader);

/// The login name of every practice's built-in administrator.
inline constexpr char kSpravce[] = " Správce";
/// In any case, and with or without the accent.
bool isSpravce(const QString& login);

} // namespace zepir
