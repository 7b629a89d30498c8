#pragma once

#include "platform/table/database.h"

namespace zepir {

class LockFile;

/// Keeps everyone from opening a database, without opening it: for replacing or erasing a file that may be damaged.
class DatabaseClaim {
public:
    /// Fails with TableError::kInUse while anyone, this process included, has the database open.
    static Result<DatabaseClaim> take(const QString& path);

private:
    std::shared_ptr<LockFile> lock_;
};

/// Whether the file is one of our databases. It is only looked at.
bool isDatabaseFile(const QString& path);

/// Whether a file is a database's lock file or journal, which no copy or archive should carry.
bool isDatabaseCompanion(const QString& path);
QString lockFileOf(const QString& databasePath);
QString journalOf(const QString& databasePath);
/// The journal's name beside a database's bare name, which is not looked up on disk.
QString journalNameOf(const QString& databaseName);

/// Copies a database consistently, even while it is in use; `target` is replaced only by a complete copy.
Status copyDatabase(const QString& source, const QString& target);

/// Erases a database with its companions, unless it is in use. A missing file is no error.
Status removeDatabase(const QString& path);

} // namespace zepir
