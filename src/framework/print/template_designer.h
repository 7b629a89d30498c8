#pragma once

#include "framework/print/catalogue.h"
#include "platform/report/report_template.h"

namespace zepir {

/// Every band once, with each field's expression in place of its value, so that a template shows its whole shape
/// without data.
ReportTemplate designView(const ReportTemplate& report);

/// The lines that protected mode keeps: the tables and the catalogue, in their order.
QStringList protectedLines(const QString& text);

/// Opens the designer on a side template and returns when the user has closed it. The text is edited beside a view
/// of its bands; a save writes aside and renames, and only a text that parses.
void modify_report(const QString& path, TemplateType type, const QString& templateName, const QString& reportTitle);

} // namespace zepir
