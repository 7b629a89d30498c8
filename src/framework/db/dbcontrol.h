#pragma once

#include "framework/context/setting.h"
#include "platform/table/database.h"

// Opening and closing a practice's database, and exclusive access to it. Like the rest of database control, these
// tell the user of a failure themselves and answer with a logical.

namespace zepir {

inline constexpr char kOpeningFailedTitle[] = "Chyba při otevření firemních dat";
inline constexpr char kBatchOperationText[] = "S daty této firmy momentálně není možné pracovat, neboť \r"
                                              "právě probíhá dávková operace vyžadující výhradní přístup k datům.\r"
                                              "Zopakujte tuto akci později.";

/// Opens the practice's database as `oApp.database`, or changes its mode. Cursors that were open on the same database
/// before `uzavridb` work again. The error is `TableError::kInUse` when another station is in the way; the caller words
/// that one, and all others have been shown.
Status otevridb(const QString& practiceFolder, OpenMode mode = OpenMode::Shared);
/// What the user can do about a practice's database that cannot be read, from a new line; empty for other failures.
QString wayOutOf(const Error& error);
/// Closes `oApp.database`, for all who hold it.
void uzavridb();
/// The full path of the open practice's database; empty when none is open.
QString cDatabase1();

/// The common database of the open data source, opened shared at its first use. Throws `Failure`.
Database commonDatabase();

/// Closes the database of this name ("ZEPIR", "SPOLECNE"), or both.
void closedbc(const QString& name = {});
/// Whether the practice's or the common database is open and has this path.
bool is_db_opened(const QString& path);
/// Whether anyone, this station included, has the database or free table open.
bool is_db_used(const QString& path);

/// Before an operation that replaces the practice's data: warns, under `title`, a user without `right` or with forms
/// open, as such a form could save its edit over whichever new row has taken the old one's place.
bool mayReplaceData(const Setting<bool>& right, const QString& title);

/// Takes the open practice's data for this station alone. After a refusal they are open shared.
bool excl_open(bool quiet = false);
/// Opens them shared again, insisting while another station has them. False if they cannot be opened at all.
bool excl_close();
/// Asks until exclusive access is possible or the user gives up. Either way the database is left closed.
bool excl_test();

/// `excl_open` for a scope: `if (const ExclusiveAccess alone; alone) ...`
class ExclusiveAccess {
public:
    explicit ExclusiveAccess(bool quiet = false) : granted_(excl_open(quiet)) {}
    ~ExclusiveAccess();
    Q_DISABLE_COPY_MOVE(ExclusiveAccess)

    explicit operator bool() const { return granted_; }

private:
    bool granted_;
};

} // namespace zepir
