#pragma once

#include "platform/table/record.h"

#include <vector>

namespace zepir {

class Cursor;

/// Makes the lines `added`, which were just appended to `lines`, stand right after the line `after` among the lines of
/// its document (those with its value of `link`). A document shows, stores and prints its lines in stored order, so
/// the lines that stood after `after` are appended again behind the added ones, with their own ids and values, which
/// whatever refers to them by id keeps finding. The cursor stands on `after` again.
void placeAfter(Cursor& lines, AnyField link, RecNo after, const std::vector<RecNo>& added);

} // namespace zepir
