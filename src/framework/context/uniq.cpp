#include "framework/context/uniq.h"

#include "framework/context/msg.h"
#include "platform/core/text.h"

namespace zepir {

namespace {

uniq& openUniq()
{
    if (!liveUniq())
        throw Failure(0, "Nelze přidělit nové číslo, protože není otevřena žádná ordinace.");
    return *liveUniq();
}

} // namespace

IssuedNumber advanced(const QString& last, int width, int step)
{
    qint64 limit = 1;
    for (int digit = 0; digit < width; ++digit)
        limit *= 10;
    const QString digits = last.trimmed();
    const qint64 previous = isDigits(digits) ? digits.toLongLong() : 0;
    // Zero stands for "none yet" and is never issued.
    const qint64 wrapped = (previous + step) % limit;
    return {zeroPadded(previous, width), zeroPadded(wrapped == 0 ? step : wrapped, width)};
}

std::shared_ptr<uniq>& liveUniq()
{
    static std::shared_ptr<uniq> service;
    return service;
}

int nove_id(const QString& table, int count)
{
    return openUniq().nove_id(table, count);
}

std::optional<QString> nextFreeNumber(const NumberSeries& series, const std::function<bool(const QString&)>& isUsed,
                                      const QString& exhausted, const QString& title)
{
    QString first;
    while (true) {
        const auto issued = openUniq().IncCisloDokladu(series);
        if (!issued)
            return std::nullopt;
        if (issued->number == first) {
            msg::vystraha(exhausted, title);
            return std::nullopt;
        }
        if (!isUsed(issued->number))
            return issued->number;
        if (first.isEmpty())
            first = issued->number;
    }
}

} // namespace zepir
