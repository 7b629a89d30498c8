#pragma once

#include "platform/core/error.h"
#include "platform/core/no_case.h"

#include <QStringList>

#include <optional>

namespace zepir {

enum class TemplateType { Report, Label };

/// "CISEL.FRX" or "ADR2X7.LBX": the name under which a template's variants and options are kept.
QString templateFileName(const QString& name, TemplateType type);

/// What the catalogue says of a report: the `@` lines of its shipped template.
struct CatalogueRow {
    QString Nazev;
    QString Podminka;
    QString InitSelect;
    int Export = 0; ///< a mask of formats; every format unless the template says otherwise
    QString alt_report;
    bool zurnal = false;    ///< its previews, prints and exports go to the operation log
    bool wholepage = false; ///< it may print over the whole sheet, where the application allows it
};

/// The shipped templates (`NAME.report`, `NAME.label`) and styles (`NAME.style`), found by name in any case anywhere
/// under one folder.
class TemplateContainer {
public:
    /// `more` holds a product's own templates, which win over those of `folder` of the same name.
    explicit TemplateContainer(const QString& folder, const QString& more = {});

    bool exists() const { return !files_.empty(); }
    /// A report comes before a label of the same name.
    std::optional<TemplateType> typeOf(const QString& name) const;
    std::optional<QString> text(const QString& name, TemplateType type) const;
    Result<QString> style(const QString& name) const;
    /// Nothing for a template without `@` lines.
    std::optional<CatalogueRow> zjistinazev(const QString& name) const;
    QStringList names() const;

private:
    std::optional<QString> read(const QString& fileName) const;

    NoCaseMap<QString> files_; ///< paths by file name
};

/// Over `data/reports` and the running product's own folder, until a test assigns another.
TemplateContainer& shippedTemplates();

} // namespace zepir
