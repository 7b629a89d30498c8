#pragma once

#include "platform/report/document.h"
#include "platform/report/report_data.h"
#include "platform/report/report_template.h"

namespace zepir {

/// Lays a working copy out with the open practice's tables, public values and settings. A long run shows its
/// progress, and Esc ends the document where it is.
Result<Document> renderReport(const ReportTemplate& report, const ReportData& data, const QString& title);

} // namespace zepir
