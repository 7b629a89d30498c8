#pragma once

#include "platform/table/cursor.h"

namespace zepir {

enum class Move { First, Previous, Next, Last };

/// Moves the cursor; a step past either end leaves it where it was.
void presun(Cursor& cursor, Move move);

/// Takes a cursor whose row is deleted or filtered out to the next row that it shows, or else to the last.
void leaveHiddenRow(Cursor& cursor);

/// Stands on the first row with this key in the tag. On a miss the cursor stays where it was.
bool seekOrStay(Cursor& cursor, AnyTag tag, const Value& key);

} // namespace zepir
