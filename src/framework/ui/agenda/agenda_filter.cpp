#include "framework/ui/agenda/agenda_filter.h"

#include "framework/context/aplikace.h"
#include "framework/context/config.h"

namespace zepir {
namespace {

constexpr int kAllowedRecords = 2;
constexpr int kFavouriteRecords = 3;

template <class T>
T rightValue(const QString& name)
{
    const auto value = oApp.oUPrava.find(name);
    return value ? as<T>(*value) : T{};
}

Expr accessRule(const QString& kind, const QString& right)
{
    if (kind == "VYSTAVIL")
        return Expr::field(kind) == oApp.cUzivatel.trimmed();
    if (kind != "DRUH" && kind != "SKLAD" && kind != "UCET")
        return {};

    std::vector<Value> values;
    for (const QString& value : rightValue<QString>("cZib" + right).split(',')) {
        if (!value.trimmed().isEmpty())
            values.emplace_back(value.trimmed());
    }
    return values.empty() ? Expr() : inList(Expr::field(kind), values);
}

} // namespace

Expr AgendaFilter::lcvyberinitialfiltr() const
{
    Expr filter = lcinitialfilter;
    if (lfiltrpristup)
        filter = filter && cfiltrpristup;
    if (lfiltrpristup && lfiltrpristup_switch)
        filter = filter && cfiltrpristupoblib;
    if (validrec_on && validrec_switch)
        filter = filter && validrec_filter;
    return filter;
}

QString AgendaFilter::captionSuffix() const
{
    QString suffix;
    if (lfiltrpristup && lfiltrpristup_switch && !cfiltrpristupoblib.isAlwaysTrue())
        suffix += " - oblíbené";
    // A form without a condition of current records lists them all, whatever its switch says.
    if (validrec_on && validrec_switch && !validrec_filter.isAlwaysTrue())
        suffix += " - jen aktuální";
    return suffix;
}

QString AgendaFilter::icon() const
{
    const int filters = !cuserfilter.isAlwaysTrue() + !filtrv.isAlwaysTrue();
    return filters == 2 ? "512" : filters == 1 ? "116" : "115";
}

void AgendaFilter::filtrpristup(const QString& kind, const QString& right)
{
    if (!rightValue<bool>("lZib" + right))
        return;
    const Decimal mode = rightValue<Decimal>("nZib" + right);
    if (mode == kAllowedRecords)
        cfiltrpristup = cfiltrpristup && accessRule(kind, right);
    else if (mode == kFavouriteRecords)
        cfiltrpristupoblib = cfiltrpristupoblib && accessRule(kind, right);
}

} // namespace zepir
