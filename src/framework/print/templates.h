#pragma once

#include "framework/print/catalogue.h"
#include "platform/report/report_template.h"

// The one chain from a template's name to a working copy, which is a customised template in memory. Each step that
// fails has told the user why.

namespace zepir {

std::optional<TemplateType> dej_typ_sestavy(const QString& name);

/// A working copy of the shipped template.
std::optional<ReportTemplate> extract_template(const QString& name, TemplateType type);
/// A working copy of a template that a caller generated.
std::optional<ReportTemplate> read_template(const QString& path);
/// A working copy of a side template of the shipped report `report`, however it came to the folder. It reads only
/// that report's data: one that declares other tables or catalogue lines than the report's own is refused.
std::optional<ReportTemplate> read_variant(const QString& path, const QString& report, TemplateType type);
/// The side template of this file name when there is one, else the shipped template of its stem.
std::optional<ReportTemplate> prepare_template(const QString& fileName, const QString& report, TemplateType type);
/// What `prepare_template` would give, uncustomised and without a word: for a look at what a template shows.
std::optional<ReportTemplate> peek_template(const QString& fileName, const QString& report, TemplateType type);

/// The tables of the shipped report `report`, when the template `text` declares the same tables and catalogue lines
/// as the report's own (its name apart), as the designer keeps them; else the refusal that the user sees.
Result<QStringList> ownTables(const QString& text, const QString& report, TemplateType type);

/// Applies the user's colours and points the pictures at the practice's, the user's and the insurer's own.
void customize_template(ReportTemplate& report);

/// Erases a template's files. False for a name without a folder.
bool remove_template(const QString& path);

QString sideTemplatePath(const QString& fileName);

/// The whole chain, for what prints without the print dialog.
class custemplates {
public:
    /// Without a type, that of the shipped template.
    static std::optional<custemplates> create(const QString& name, std::optional<TemplateType> type = {});

    /// A working copy of the user's favourite template, or without one of the shipped template.
    std::optional<ReportTemplate> dejreport() const;

    QString lctemplatename;
    TemplateType lctemplatetype;
};

} // namespace zepir
