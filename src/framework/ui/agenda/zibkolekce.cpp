#include "framework/ui/agenda/zibkolekce.h"

#include "framework/context/product.h"
#include "framework/context/uniq.h"
#include "platform/core/clock.h"
#include "platform/core/overloaded.h"

namespace zepir {
namespace {

using Macro = zibkolekce::Macro;

Record plainCopyOf(const Record& original)
{
    const TableDef& table = original.definition();
    Record copy = Record(table).assign(original);
    for (const FieldDef& field : table.fields) {
        const bool numeric = field.type == FieldType::Integer || field.type == FieldType::Numeric;
        if (field.name.compare("id", Qt::CaseInsensitive) == 0)
            copy.set(field.name, nove_id(table.name));
        else if (numeric && field.name.startsWith("id_", Qt::CaseInsensitive))
            copy.set(field.name, 0);
        else if (field.type == FieldType::Date && field.name.startsWith("datum", Qt::CaseInsensitive))
            copy.set(field.name, workingDate());
    }
    return copy;
}

Value valueOf(Macro macro, const TableDef& table, int mainId)
{
    switch (macro) {
    case Macro::ID:
        return nove_id(table.name);
    case Macro::FK_ID:
        return mainId;
    case Macro::SYSDATUM:
        return Clock::today();
    case Macro::APLDATUM:
        return workingDate();
    case Macro::SYSDATCAS:
        break;
    }
    return Clock::now();
}

} // namespace

zibkolekce::Entries& zibkolekce::Entries::set(AnyField field, std::variant<Value, Macro, Computed> source)
{
    entries_.push_back({field.name.toString(), std::move(source)});
    return *this;
}

Record zibkolekce::Entries::copyOf(const Record& original, int mainId) const
{
    const TableDef& table = original.definition();
    Record copy = Record(table).assign(original);
    const Overloaded evaluate{
        [](const Value& value) { return value; },
        [&](Macro macro) { return valueOf(macro, table, mainId); },
        [&](const Computed& compute) { return compute(copy); },
    };
    for (const Entry& entry : entries_) {
        if (table.hasField(entry.field))
            copy.set(entry.field, std::visit(evaluate, entry.source));
    }
    return copy;
}

QString zibkolekce::Entries::linkField() const
{
    // Of several, the last one names the link, as a later entry overrides an earlier one.
    QString link;
    for (const Entry& entry : entries_) {
        if (const auto* macro = std::get_if<Macro>(&entry.source); macro && *macro == Macro::FK_ID)
            link = entry.field;
    }
    return link;
}

zibkolekce::Entries& zibkolekce::subtable(Cursor& lines)
{
    Entries& entries = subtables_.emplace_back();
    entries.lines_ = &lines;
    return entries;
}

bool zibkolekce::copyrec(Cursor& main) const
{
    if (!lzapnuto || main.recno() <= 0)
        return false;
    if (main_.entries_.empty())
        main.append(plainCopyOf(main.record()));
    else
        copytable(main);
    return true;
}

void zibkolekce::copytable(Cursor& main) const
{
    const int oldId = main.get<int>("id");
    main.append(main_.copyOf(main.record(), 0));
    for (const Entries& subtable : subtables_) {
        const QString link = subtable.linkField();
        if (link.isEmpty())
            continue;
        for (const Record& line : subtable.lines_->allRows().matching(link, oldId).toList())
            subtable.lines_->append(subtable.copyOf(line, main.get<int>("id")));
    }
}

} // namespace zepir
