#pragma once

#include "framework/print/catalogue.h"

#include <QByteArray>

namespace zepir {

/// The description table that travels with an exported template: a one-record dBase table of `template` C(16),
/// `typ` C(1) and `desc` C(80), in Windows-1250.
struct TemplateDescription {
    QString templateFile; ///< "CISEL.FRX": the report whose variant it is
    QString typ;          ///< "R" for a report, anything else a label
    QString desc;         ///< the template's name
};

QByteArray descriptionTable(const TemplateDescription& description);

/// What an archive of `<stem>.FRX` (or `.LBX`) and `<stem>.DBF` holds.
struct TemplatePackage {
    TemplateDescription description;
    QByteArray text; ///< the template, which has been found to parse
    TemplateType type = TemplateType::Report;
};

/// Packs a side template with its description into a new archive.
Status writeTemplatePackage(const QString& archive, const QString& templatePath, const TemplateDescription& about);

/// Reads an archive into `workFolder`, taking only the two plain-named files of one stem. Anything else in it, a
/// second table, a table of other than one record or a template that does not parse refuses it whole, with the
/// message that the user sees.
Result<TemplatePackage> readTemplatePackage(const QString& archive, const QString& workFolder);

} // namespace zepir
