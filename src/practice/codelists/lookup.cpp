#include "practice/codelists/lookup.h"

#include "framework/ui/base/zibfrm.h"

namespace zepir {

std::optional<Record> entryOf(const TableDef& table, const QString& code)
{
    if (code.trimmed().isEmpty())
        return std::nullopt;
    return practiceDatabase().rows(table).withKey("kod", code).orderedBy("kod").first();
}

zibtxt& withLookup(zibtxt& box, Lookup lookup)
{
    const auto typed = [&box] { return as<QString>(box.value()); };
    const auto choose = [&box, typed, lookup] {
        const std::optional<prenosy> entry = pick(lookup.table.name, typed());
        if (!entry)
            return;
        box.setValue(entry->cKod);
        if (lookup.chosen)
            lookup.chosen(*entry);
    };
    return box.picker(choose, lookup.tip).pickUnless([typed, lookup] {
        return (lookup.mayBeEmpty && isEmpty(typed())) || entryOf(lookup.table, typed());
    });
}

} // namespace zepir
