#pragma once

#include "platform/expr/expr.h"
#include "platform/table/cursor.h"
#include "platform/table/database.h"

#include <QString>

#include <map>
#include <optional>

class QWidget;

namespace zepir {

class DataSession;

/// A private working copy of the lines of one header: while the user edits a document its lines are a copy in memory,
/// and the shared table gets them only when the document is saved.
///
/// The copy takes the place of the form's cursor of the lines, under the same name, so that every control bound to
/// that cursor shows the copy. Writing back, a line takes over only the fields that were changed in the copy, so a
/// change that another station made meanwhile to another field stays; a changed or deleted line that another station
/// has deleted meanwhile fails the write-back, and nothing is written.
class zibkurzor {
public:
    /// Null when the table is not open in `session`.
    static std::unique_ptr<zibkurzor> create(DataSession& session, const QString& table);

    /// "KURZOR" puts the copy in place of the table, with the header's rows when `transfer`; "STATIC" puts the table
    /// back, with the copy's changes when `transfer`. False for another direction, no container, the present mode, or
    /// a write-back that cannot be made, which leaves the copy in place.
    bool vymen_source(const QString& direction, QWidget* container, bool transfer = false,
                      const QString& foreignKey = "id_hlava", int headerId = 0);
    /// The data half of the switch.
    Status aktivuj(const QString& direction, bool transfer, const QString& foreignKey, int headerId);

    const QString lctab;
    /// "STATIC" or "KURZOR".
    QString lcstav = "STATIC";
    Expr cStaticFiltr;
    QString cStaticOrder;
    /// "BOF", "EOF" or the row's number.
    QString nStaticRN;
    /// The error of the last write-back that failed.
    QString lastError;

private:
    zibkurzor(Cursor& slot, QString table) : lctab(std::move(table)), slot_(slot) {}

    Status toCopy(bool transfer, const QString& foreignKey, int headerId);
    Status toTable(bool transfer, const QString& foreignKey, int headerId);

    Cursor& slot_;
    std::optional<Cursor> parked_;
    /// The file in memory of the last copy, kept for the next: closing it is no part of a save.
    Database spare_;
    /// The lines as the copy got them, by id.
    std::map<int, Record> snapshot_;
};

} // namespace zepir
