#include "framework/config/value_lists.h"

#include "framework/config/zumpa.h"

#include <algorithm>

namespace zepir {

namespace {

RowKey keyOf(ValueList list)
{
    return {"CONFLIST", kFirConfig, list.type, list.id};
}

void fill(Record& row, const ListItem& item)
{
    row.set("hodn_chr", item.hodn_chr).set("hodn_int", item.hodn_int).set("hodn_num", item.hodn_num);
}

} // namespace

std::vector<ListItem> dejlist(const zumpa& store, ValueList list)
{
    std::vector<ListItem> items;
    for (const Record& row : store.rows(keyOf(list))) {
        items.push_back({row.get<int>("pkid"), row.get<QString>("hodn_chr"), row.get<int>("hodn_int"),
                         row.get<Decimal>("hodn_num")});
    }
    return items;
}

std::vector<ListItem> dejclenlist(const zumpa& store, ValueList list)
{
    std::vector<ListItem> items = dejlist(store, list);
    std::erase_if(items, [](const ListItem& item) { return item.hodn_chr.isEmpty(); });
    return items;
}

void ulozlist(zumpa& store, ValueList list, const std::vector<ListItem>& items)
{
    store.atomically([&] {
        store.rows(keyOf(list)).update([&](Record& row) {
            const auto item = std::ranges::find(items, row.get<int>("pkid"), &ListItem::pkid);
            if (item == items.end())
                row.setDeleted(true);
            else
                fill(row, *item);
        });
        for (const ListItem& item : items) {
            if (item.pkid == 0)
                store.add(keyOf(list), [&](Record& row) { fill(row, item); });
        }
    });
}

} // namespace zepir
