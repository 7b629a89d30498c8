#pragma once

#include "platform/table/field.h"
#include "platform/widgets/binding.h"

namespace zepir {

class Cursor;

/// A field of the cursor's current row, described by the catalogue. The cursor must outlive the control.
Binding bindingOf(Cursor& cursor, AnyField field);

} // namespace zepir
