#include "framework/ui/agenda/navigation.h"

namespace zepir {

void presun(Cursor& cursor, Move move)
{
    switch (move) {
    case Move::First:
        cursor.first();
        break;
    case Move::Previous:
        cursor.previous();
        break;
    case Move::Next:
        if (const RecNo from = cursor.recno(); !cursor.next())
            cursor.goTo(from);
        break;
    case Move::Last:
        cursor.last();
        break;
    }
}

void leaveHiddenRow(Cursor& cursor)
{
    if (!cursor.eof() && !cursor.rows().contains(cursor.record()) && !cursor.next())
        cursor.last();
}

bool seekOrStay(Cursor& cursor, AnyTag tag, const Value& key)
{
    const std::optional<Record> found = cursor.rows().withKey(tag, key).first();
    return found && cursor.goTo(found->recno());
}

} // namespace zepir
