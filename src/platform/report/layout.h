#pragma once

#include "platform/report/document.h"
#include "platform/report/report_data.h"
#include "platform/report/report_template.h"

namespace zepir {

class Scope;

/// What the program around a report supplies.
struct ReportHost {
    QString title;                ///< of the document; `_title` in the template
    const Scope* names = nullptr; ///< settings and public values
    /// Opens a table that the template declares and the caller did not hand over. May throw `Failure`.
    std::function<Cursor(const QString& table)> openTable;
    /// Told of each page. When it answers false, the document ends there, without its totals.
    std::function<bool(int pages)> progress;
};

/// Runs a template over its data. No record gives no page.
Result<Document> layOut(const ReportTemplate& report, const ReportData& data, const ReportHost& host = {});

} // namespace zepir
