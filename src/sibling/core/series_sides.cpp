#include "sibling/core/series_sides.h"

#include "platform/table/database.h"

namespace zepir::sibling {
namespace {

QString trimmedText(const Record& row, const char* field)
{
    return row.get<QString>(field).trimmed();
}

bool same(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString cashFault(const Database& firm, const Record& document)
{
    const QString series = trimmedText(document, "druh");
    const QString code = trimmedText(document, "pokladna");
    const QString side = trimmedText(document, "pv").toUpper();
    if (series.isEmpty() || (side != "P" && side != "V"))
        return {};
    for (const Record& desk : firm.rows("POKLADNY")) {
        if (!same(trimmedText(desk, "pokladna"), code))
            continue;
        const bool receipts = same(trimmedText(desk, "druhp"), series);
        const bool expenses = same(trimmedText(desk, "druhv"), series);
        if ((!receipts && !expenses) || (side == "P" ? receipts : expenses))
            return {};
        return "Řada " + series + " čísluje " + (receipts ? "příjmy" : "výdaje") + " pokladny " + code +
               ": doklad musí být " + (receipts ? "příjem (P)." : "výdej (V).");
    }
    return {};
}

QString stockFault(const Database& firm, const Record& document, std::map<QString, QString>* kinds)
{
    const QString series = trimmedText(document, "druh");
    std::map<QString, QString> once;
    std::map<QString, QString>& known = kinds ? *kinds : once;
    const auto found = known.find(series);
    const QString kind = found != known.end() ? found->second : (known[series] = stockKindOf(firm, series));
    if (kind.isEmpty() || same(kind, trimmedText(document, "typ")))
        return {};
    return "Řada " + series + " čísluje " + (kind == "P" ? "příjemky na sklad" : "výdejky ze skladu") +
           ": doklad musí být " + (kind == "P" ? "příjemka." : "výdejka.");
}

} // namespace

QString stockKindOf(const Database& firm, const QString& series)
{
    if (series.trimmed().isEmpty())
        return {};
    const std::optional<Record> first = firm.rows("SKLPOH").matching("druh", series.trimmed()).inStoredOrder().first();
    return first ? trimmedText(*first, "typ").toUpper() : QString();
}

QString wrongSide(const Database& firm, const QString& table, const Record& document, std::map<QString, QString>* kinds)
{
    const QString name = table.trimmed().toUpper();
    if (name == "SKLPOH")
        return stockFault(firm, document, kinds);
    if (name == "POKLAD" || name == "POKLAD_Z" || name == "POKLADC" || name == "POKLADZC")
        return cashFault(firm, document);
    return {};
}

} // namespace zepir::sibling
