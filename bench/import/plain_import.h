#pragma once

#include <QDate>
#include <QString>

namespace zepir {

/// What the import is measured against: a plain program that reads the same old files itself, converts their rows as
/// the import does, inserts them with prepared statements into the same tables in one transaction, with the same
/// durability, and builds the indexes once the rows are in. It gives its time and the rows that it stored.
struct PlainImport {
    double milliseconds = 0;
    qint64 rows = 0;
};
PlainImport plainImport(const QString& folder, const QString& database, const QString& doctor, QDate workingDate);

} // namespace zepir
