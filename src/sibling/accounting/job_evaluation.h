#pragma once

#include "platform/table/cursor.h"
#include "platform/table/database.h"

#include <QDate>

namespace zepir::sibling {

/// The ranges of a job evaluation: when the jobs arose and when their documents are dated. An empty bound is open.
struct JobRange {
    QDate zakOd, zakDo;
    QDate od, doDne;
};

/// One row per job of `Zak1` that arose in the range: its revenues (issued invoices, cash and internal receipts),
/// its costs (received invoices, cash and internal expenses, payroll) and their difference, from the job views.
Cursor jobEvaluation(const Database& firm, const JobRange& range);

/// "Vyhodnocení zakázek": asks how and for which dates, then prints the evaluation or exports it.
void vyhodnoceni_zakazek();

} // namespace zepir::sibling
