#pragma once

#include "platform/table/cursor.h"

#include <QString>

namespace zepir::sibling {

/// Why the document in front of `header`, with its `lines` as the save stores them, would break what the books hold
/// of the documents that a save touches: a paid document takes another currency or a total below what is paid, a
/// statement's line posts to other than two accounts of which one is the bank's, or a line names a column that is
/// none of the money journal's. Asked inside the save's transaction, once the lines are completed and the documents
/// that they pay are marked; empty when the save keeps the books.
QString savedBooksFault(const Cursor& header, const Cursor& lines);

/// What a save refuses of the books check's findings `after` it has written `document`, given those `before`: each
/// of a subject (an account, a document, a desk) that was sound before, and each that names the document itself,
/// which is to be sound as it is stored. Empty when it refuses none.
QString writtenBooksFault(const QStringList& before, const QStringList& after, const Record& document);

} // namespace zepir::sibling
