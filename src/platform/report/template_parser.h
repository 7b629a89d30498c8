#pragma once

#include "platform/core/error.h"
#include "platform/report/report_template.h"

namespace zepir {

/// Gives the text of the style that a `use` line names.
using StyleReader = std::function<Result<QString>(const QString& name)>;

/// Reads a template from its text, which docs/reports.md describes. An error names the line.
Result<ReportTemplate> parseTemplate(const QString& text, const StyleReader& readStyle = {});

/// Only the `@name value` lines, without the cost and the risks of reading the rest.
NoCaseMap<QString> templateProperties(const QString& text);

} // namespace zepir
