#pragma once

#include "framework/ui/agenda/frmhlav.h"

namespace zepir::sibling {

/// Gives an agenda form of an evidence the posting engine, when the firm keeps double-entry books and the evidence has
/// a request of its own. The form then posts each document that it saves.
void attachPosting(frmhlav& form, const Database& database, const Cursor& header);

} // namespace zepir::sibling
