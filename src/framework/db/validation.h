#pragma once

#include "platform/table/database.h"

namespace zepir {

class Progress;

inline constexpr char kInvalidDatabaseTitle[] = "Chyba narušením integrity dat";
inline constexpr char kInvalidDatabaseText[] = "S daty této firmy není možné pracovat, neboť je\r"
                                               "narušena validita databáze. Zkuste problém vyřešit\r"
                                               "kopií firmy do jiného adresáře (akce supersprávce).";

enum class Validation {
    FAST, ///< the tables, fields and tags are those of this program
    FULL, ///< also every page of the database, and the practice's free tables
};

struct Validity {
    /// What a tester answered when asked whether to repair the database.
    enum class Action { None, ANO, NE };

    bool isValid = false;
    Action lcAction = Action::None;

    explicit operator bool() const { return isValid; }
};

/// Whether the database is open and passes SQLite's check of all its pages and indexes.
bool is_dbc_valid(const Database& database);

/// Whether a practice's database has the tables, fields and tags of this program.
bool hasProductSchema(const Database& database);

/// Validates a practice's database; one that could not be opened is passed as `Database()`. An ordinary user is shown
/// nothing. A developer or beta user sees each fault, goes on after a failed fast validation, and is asked after a
/// failed full one; `progress` is hidden before that.
Validity validatedb(const Database& database, Validation kind, Progress* progress = nullptr);

/// `validatedb` for the start of a practice, where an ordinary user is warned that the database is damaged.
Validity validateAtStart(const Database& database, Validation kind);

/// The quick index test: looks the newest rows of every table up by `id` and `id_hlava`. False after a warning.
bool test_indexu(const Database& database, bool plNoGUI = false);

} // namespace zepir
