#pragma once

#include "platform/table/definition.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace zepir::sibling {

/// A header-and-lines form's declaration: fields are named, and take their captions from the tables.
struct DocumentDefinition {
    QString name; ///< the name that it is opened by
    const TableDef& header;
    const TableDef& lines;
    QString caption;
    QStringList list;      ///< the list's columns
    QStringList card;      ///< the header's fields on the card
    QStringList lineItems; ///< the columns of the lines and their fields
    /// The documents of earlier years, moved out of the evidence: never posted from here, deleted only when old.
    bool archive = false;
};

/// A form of each posted evidence, in the order of the host's menu.
const std::vector<DocumentDefinition>& documentDefinitions();
const DocumentDefinition* documentDefinition(const QString& name);

/// The name of the control that shows a field: "txt" or "chk" and the field's name as the checks of VAT know it.
QString controlName(const TableDef& table, const QString& field);

/// The controls of a document that a locked VAT return freezes.
struct VatControls {
    QStringList disabled;
    QStringList readOnly;
    /// Disabled unless the document has the flag `dph` off, too.
    QStringList disabledWithVat;
    bool linesPage = false; ///< the page of the lines as a whole
};
VatControls vatControlsOf(const QString& table);

} // namespace zepir::sibling
