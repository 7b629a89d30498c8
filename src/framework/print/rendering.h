#pragma once

#include "framework/print/report_audience.h"
#include "platform/report/document.h"
#include "platform/report/report_data.h"
#include "platform/report/report_template.h"

#include <QStringList>

#include <functional>

namespace zepir {

/// What a template's `@Priprava NAME ARGUMENTS` line runs before each rendering: it may set public values, and gives
/// the prepared tables, which the report reads by their aliases beside the caller's cursors. `data` is what the caller
/// handed over. A failure stops the report with its text.
using ReportPreparation =
    std::function<Result<std::vector<Cursor>>(const QStringList& arguments, const ReportData& data)>;

/// Registers a preparation under a name, found in any case. A name that is taken keeps its meaning.
void addReportPreparation(const QString& name, ReportPreparation preparation);

/// Runs the template's preparation, if it names one, and lays the working copy out with the open practice's tables,
/// public values and settings. A long run shows its progress, and Esc ends the document where it is.
/// Every report that leaves the practice is rendered here, so none goes around the check of the personal data that it
/// shows: a refusal has told the audience why under `refusalTitle` (empty: the title) and is an answered error.
Result<Document> renderReport(const ReportTemplate& report, const ReportData& data, const QString& title,
                              const ReportAudience& audience, const QString& refusalTitle = {});

} // namespace zepir
