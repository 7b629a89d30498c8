#pragma once

#include "framework/ui/agenda/frmhlav.h"

namespace zepir::sibling {

/// Gives an agenda form of an evidence the posting engine, when the evidence has a request of its own. The form then
/// posts each document that it saves, into the accounting journal or, in the tax records, into the money journals.
void attachPosting(frmhlav& form, const Database& database, const Cursor& header);

} // namespace zepir::sibling
