#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace zepir::sibling {

class pedal;

/// How the fast lookup opens one list for a pick: its rows, its order and the row it stands on, from what the caller
/// put into the transfer object.
struct ListOpening {
    QStringList names; ///< in capitals
    QString table;     ///< the main table that the list's full form shows
    void (*open)(pedal& lookup);
};

/// One row per list that the lookup knows, in alphabetical order.
const std::vector<ListOpening>& listOpenings();
/// The row of the list, compared in capitals; null when it has none.
const ListOpening* listOpening(const QString& list);

/// Filters, orders and positions the lookup for the list; a list without a row is left as it opened.
void init_form(pedal& lookup, const QString& list);

} // namespace zepir::sibling
