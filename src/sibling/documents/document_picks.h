#pragma once

#include <QDate>
#include <QString>

#include <map>

namespace zepir {
class Cursor;
class zibtxt;
struct prenosy;
} // namespace zepir

namespace zepir::sibling {

class DocumentForm;

/// The due date that an invoice is offered: after the days that its payment form, its partner or the firm give,
/// counted from its issue. None for a document without both dates.
QDate proposedDueDate(const Cursor& header);

/// Opens a list through the session with the transfer object, so that the fast lookup may stand in for its full form,
/// and waits until it is closed. True when a row was chosen.
bool pickFromList(const QString& list, prenosy& transfer);

/// The picks of a document's fields: its partner, by company id or name, from the business partners, and the paired
/// invoice of a bank line or a set-off line from the invoices. `lineEditors` are the boxes of the lines' fields.
void addDocumentPicks(DocumentForm& form, const std::map<QString, zibtxt*>& lineEditors);

} // namespace zepir::sibling
