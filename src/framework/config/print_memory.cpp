#include "framework/config/print_memory.h"

#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/settings.h"

namespace zepir {

namespace {

RowKey keyOf(const QString& report, const QString& property)
{
    return {"DLGTISK", oApp.sys_uziv_jmeno.toUpper(), aplconfig.lZibDlgTiskShare() ? "*" : report, property};
}

bool isLogical(const QString& property)
{
    return property.startsWith(u'L', Qt::CaseInsensitive);
}

/// Null for a property of no known type.
const char* columnOf(const QString& property)
{
    if (property.startsWith(u'C', Qt::CaseInsensitive))
        return "hodn_chr";
    if (property.startsWith(u'D', Qt::CaseInsensitive))
        return "hodn_dat";
    return property.startsWith(u'N', Qt::CaseInsensitive) || isLogical(property) ? "hodn_int" : nullptr;
}

} // namespace

bool ulozdlgtisk(const QString& report, const QString& property, const Value& value)
{
    if (!oApp.oAZumpa || !columnOf(property) || dejdlgtisk(report, property) == value)
        return true;
    const Value stored = isLogical(property) ? Value(int(!isEmpty(value))) : value;
    try {
        oApp.oAZumpa->write(keyOf(report, property), columnOf(property), stored);
    } catch (const Failure& failure) {
        // A counter at its end gives no id to a new row.
        if (failure.error().number != kErrorNumericOverflow)
            throw;
        msg::fatalchyba("Chyba č.1012 - generování UNIQ.");
        return false;
    }
    return true;
}

std::optional<Value> dejdlgtisk(const QString& report, const QString& property)
{
    if (!oApp.oAZumpa || !columnOf(property))
        return std::nullopt;
    const auto row = oApp.oAZumpa->find(keyOf(report, property));
    if (!row)
        return std::nullopt;
    const Value value = row->value(columnOf(property));
    return isLogical(property) ? Value(!isEmpty(value)) : value;
}

} // namespace zepir
