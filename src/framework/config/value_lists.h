#pragma once

#include "platform/core/decimal.h"

#include <vector>

namespace zepir {

class zumpa;

/// Names a small list in a practice's configuration table.
struct ValueList {
    const char* type;
    const char* id;
};

inline constexpr ValueList kInventoryCommission{"INV_KOM_LIST", "CLENOVE"};
inline constexpr ValueList kStatutoryBody{"SPR_ORG_LIST", "PREDSTAVENSTVO"};

struct ListItem {
    int pkid = 0; ///< 0 for a new item
    QString hodn_chr;
    int hodn_int = 0;
    Decimal hodn_num;
};

std::vector<ListItem> dejlist(const zumpa& store, ValueList list);
/// The items that have a text.
std::vector<ListItem> dejclenlist(const zumpa& store, ValueList list);
/// Makes `items` the whole list; those that stay keep their `pkid`.
void ulozlist(zumpa& store, ValueList list, const std::vector<ListItem>& items);

} // namespace zepir
