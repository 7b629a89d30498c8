#pragma once

#include "platform/table/database.h"

#include <optional>
#include <vector>

namespace zepir {

/// One user's work in one practice from one computer and system account.
struct UserLogin {
    QString HostName;
    QString UserName;
    QString Uzivatel;
    QString DataPath;
    QString Firma;
    DateTime T_Login;
    DateTime T_Exit;
    bool active = false;
};

/// Who works where, from the shared table `_USERS`. A station holds the lock of its row while its user is logged in,
/// so one that crashes drops out by itself.
class users {
public:
    static TableDef definition();

    /// `folder` is the data source's common folder. A table that cannot be opened is tried again by every call.
    explicit users(const QString& folder);

    /// Opens the table, making it when it is missing.
    Status initial();
    /// Records the login of `oApp`'s user to its practice.
    Status po_loginu();
    Status po_exitu();
    /// All logins ever recorded, by practice, user and computer.
    Result<std::vector<UserLogin>> nactiusers();
    /// Whether the login is to the practice that `oApp` has open.
    static bool isInOpenPractice(const UserLogin& login);
    /// Lets go of the table, and with it of this station's row.
    void close() { table_.reset(); }

private:
    Status stamp(const char* field);
    RecNo ownRow();

    QString path_;
    std::optional<Cursor> table_;
};

} // namespace zepir
