#pragma once

#include "platform/table/cursor.h"

// None of these moves the cursor or changes its order or filter, but for `zibappend`.

namespace zepir {

class Expr;

/// Whether no row but the current one has this key in the tag. Rows that the filter hides count too.
bool jedin(const Cursor& cursor, const KeyValues& value, AnyTag tag);

/// The sum of a numeric expression over the rows; `Expr::constant(1)` counts them. Throws `Failure` for a bad one.
Decimal secti(const Rows& rows, const Expr& expression);

/// The rows that the cursor shows with the same key as its current row, in the cursor's order: all lines of one header.
/// None while it has no order.
Rows currentGroup(const Cursor& cursor);

/// The cursor's filter as a text that `parseExpr` reads; empty without one.
QString dejfiltr(const Cursor& cursor);

/// Adds a blank row with a new id from the id service.
Status zibappend(Cursor& cursor);

/// The number after this one, which wraps from all nines to all zeros: "FA0099" gives "FA0100". Without `fixedLength`
/// all before the final digits is fixed. A number that ends in no digit gives blanks, after a message.
QString gennejbl(const QString& number, int fixedLength = 0);

/// The first number after `last` that the tag does not hold. A series that is used up gives blanks, after a message.
QString dejnejbl(const Cursor& cursor, const QString& last, AnyTag tag);

/// How exactly the table of linked records names a control: 1 by its path, 2 as FORM.TABLE.FIELD, 3 as FORM.TABLE,
/// 4 as TABLE.FIELD, 5 as FIELD; 0 when it does not.
int issynch(const Rows& synch, const QString& controlPath, const QString& controlSource, const QString& form);

} // namespace zepir
