#include "framework/ui/kody/due_days.h"

#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "platform/table/database.h"

namespace zepir {
namespace {

constexpr int kFirmDefaultDays = 30;

/// The row whose key field holds `key`, where the table and both fields exist.
std::optional<Record> rowOf(const Database& database, const QString& table, const QString& keyField, const QString& key,
                            const QString& wanted)
{
    if (key.trimmed().isEmpty() || !database.hasTable(table))
        return std::nullopt;
    const TableDef stored = database.storedDefinition(table);
    if (!stored.hasField(keyField) || !stored.hasField(wanted))
        return std::nullopt;
    return database.rows(table).matching(keyField, key.trimmed()).first();
}

int daysIn(const Value& value)
{
    const Value whole = converted(value, ValueType::Integer);
    const int* days = std::get_if<int>(&whole);
    return days ? *days : 0;
}

int firmDays()
{
    const std::optional<Value> days = oApp.oFConfig.find("nZibSplatDnu");
    return days ? daysIn(*days) : kFirmDefaultDays;
}

} // namespace

int dejsplatdnu(const Database& database, const QString& paymentForm, const QString& partner, const QString& group,
                const DueDaysSources& sources)
{
    if (const auto form = rowOf(database, sources.paymentForms, sources.paymentForm, paymentForm, sources.dueAtOnce);
        form && !isEmpty(form->get<Value>(sources.dueAtOnce)))
        return 0;
    if (const auto firm = rowOf(database, sources.partners, sources.partner, partner, sources.partnerDays);
        firm && !isEmpty(firm->get<Value>(sources.partnerDays))) {
        const bool hasGroup = database.storedDefinition(sources.partners).hasField(sources.partnerGroup);
        const QString own = hasGroup ? firm->get<QString>(sources.partnerGroup).trimmed() : QString();
        if (group.trimmed().isEmpty() || own.compare(group.trimmed(), Qt::CaseInsensitive) == 0)
            return daysIn(firm->get<Value>(sources.partnerDays));
    }
    return firmDays();
}

} // namespace zepir
