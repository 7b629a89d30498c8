#pragma once

#include "sibling/forms/form_definition.h"

#include <vector>

namespace zepir::sibling {

/// The full forms of the lists that the fast lookup knows and the host declares no form for: their table, caption,
/// order and list columns, and a card of the same fields.
const std::vector<FormDefinition>& lookupListForms();
/// The declaration of that name, in any case, or null.
const FormDefinition* lookupListForm(const QString& list);

/// Registers a host form for each of them that no agenda of the host stands for, so that the lookup can switch to it.
void registerLookupListForms();

} // namespace zepir::sibling
