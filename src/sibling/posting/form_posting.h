#pragma once

#include "framework/ui/agenda/frmhlav.h"

namespace zepir::sibling {

/// Gives an agenda form of an evidence the posting engine, when the evidence has a request of its own. The form then
/// posts each document that it saves, into the accounting journal or, in the tax records, into the money journals.
void attachPosting(frmhlav& form, const Database& database, const Cursor& header);

class zibuct;
/// Fills the engine's request from a document of an evidence, by the evidence's declared request; false for a table
/// that posts nothing.
bool fillRequest(zibuct& engine, const Record& header);
/// The header tables of the evidences that post.
QStringList postedEvidences();
/// The fields, in order, of which the first that is filled gives the document's accounting case its date, and so
/// its period; the posting takes the same. Empty for a document that does not post.
QStringList caseDateFields(const Record& header);
QDate caseDateOf(const Record& header);
/// The same for the date of the document itself.
QStringList documentDateFields(const Record& header);

} // namespace zepir::sibling
