#pragma once

#include "platform/core/error.h"
#include "platform/table/rows.h"

#include <pugixml.hpp>

#include <memory>

namespace zepir {

/// The little that the selection's export needs of an XML toolkit: a document from text, a row as a node with a child
/// for each field, and a save in Windows-1250.
class xml {
public:
    /// An empty or missing text gives the empty document: its root alone. Null when the text is no XML.
    static std::unique_ptr<pugi::xml_document> nacticxml(const QString& text = {});
    /// Appends to `place` a node named `name` with an element for each field of the row, in field order, named by
    /// `fieldNames` where it has a name for that position and else by the field in capitals.
    static pugi::xml_node vloztabulku(const Record& row, pugi::xml_node place, const QString& name,
                                      const QStringList& fieldNames = {});
    /// Writes the document in Windows-1250, with a declaration that says so.
    static Status ulozxml(const pugi::xml_document& document, const QString& file);

    /// A field's value as text: a text padded to its width, numbers with their decimals and a decimal comma, dates
    /// day-month-year, logicals as ".T." and ".F.".
    static QString defaultText(const FieldDef& field, const Value& value);
};

/// The writer of the selection form's XML export.
class zibxml : public xml {
public:
    /// One element per row, named `alias` in capitals. Fails when the file was not written.
    static Status alias2xml(const Rows& rows, const QString& alias, const QString& file,
                            const QStringList& fieldNames = {});
};

/// The data environments of the selection forms. The search form opens no table by itself; `depoklad` binds a form's
/// cursors to the open practice's database before they open, and no form of the practice uses it.
struct devyber {};
struct depoklad {};

} // namespace zepir
