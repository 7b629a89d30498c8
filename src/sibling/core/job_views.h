#pragma once

#include "platform/core/error.h"
#include "platform/table/cursor.h"

#include <QDate>

namespace zepir {
class Database;
}

namespace zepir::sibling {

/// Which documents the job views leave out: unless old ones are wanted, those marked old and those dated before the
/// fiscal year's first day.
struct JobFilter {
    bool lZak3Old = false;
    QDate dHrOd;

    /// From the public values `lZak3Old` (made false when it is no logical) and `dHrOd`.
    static JobFilter fromPublicValues();
};

// The job-coded lines of one document book each, as a temporary cursor of the given name. A header without lines
// stands for one line, whose fields take the header's values where the view names one. A line without a job code is
// left out.

/// Received invoices, with the purchase VAT code of each line's stock card.
Cursor DejZav1View(const Database& firm, const QString& name, const JobFilter& filter);
/// Issued invoices, with each line's stock card's purchase VAT code and stock price.
Cursor DejPoh1View(const Database& firm, const QString& name, const JobFilter& filter);
/// Both cash books.
Cursor DejPokladView(const Database& firm, const QString& name, const JobFilter& filter);
/// Both books of general accounting documents.
Cursor DejVUDView(const Database& firm, const QString& name, const JobFilter& filter);
/// Monthly payroll closings.
Cursor DejMzdyView(const Database& firm, const QString& name, const JobFilter& filter);

/// Writes a cursor's rows as a new table file, for a caller that wants a table rather than a cursor. An existing
/// file is not replaced.
Status intoTable(const Cursor& cursor, const QString& path);

} // namespace zepir::sibling
