#pragma once

#include <QString>

namespace zepir {

/// The login name of the operating system's user; empty when it has none.
QString osUserName();

/// The computer's name without its domain.
QString computerName();

/// Whether the program runs with the rights of the system's administrator (root).
bool runsAsAdministrator();

/// What an error report says about the operating system. The system names itself, so no table of version numbers and
/// editions is kept to make a readable name of them.
struct OsDetails {
    QString os;      ///< kernel and its version
    QString name;    ///< as a user would call it: "Debian GNU/Linux 12 (bookworm)"
    QString version; ///< of the distribution
    QString architecture;
    QString locale;
    qint64 memoryKb = 0;
    qint64 freeMemoryKb = 0;
};
OsDetails osDetails();

} // namespace zepir
