#pragma once

#include "framework/ui/agenda/frmapp.h"

namespace zepir::sibling {

// The utility object's entry points, with which a document form posts the document that it saves by itself, without
// the posting run. They keep their state in the form's `lZauctuj` and `cZauctStat`, and write through its session.

/// Asks whether a changed document is to be posted again; nothing while the user works in the journal's lines.
void autouct0(frmapp& owner, const QString& cZdroj, bool lPridano);
/// Writes the journal entry from the 21 values of the older path, or only compares (see `zibuct::autouct`).
void autouct(frmapp& owner, const std::vector<Value>& parameters);
/// Shows what the last `autouct` found.
void autouct1(frmapp& owner);

} // namespace zepir::sibling
