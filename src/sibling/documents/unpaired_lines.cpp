#include "sibling/documents/unpaired_lines.h"

#include "platform/table/database.h"
#include "sibling/core/settings.h"

namespace zepir::sibling {

QString unpairedStatementLineFault(const Cursor& header, const std::vector<Record>& lines)
{
    const bool taxRecords = fconfig.lZibDanEvid();
    bool seriesPairs = false;
    if (taxRecords) {
        const QString druh = header.get<QString>("druh").trimmed();
        const std::optional<Record> series =
            druh.isEmpty() ? std::nullopt : header.database().rows("CISDOKL").matching("druh", druh).first();
        const QString tied = series ? series->get<QString>("pohlzav").trimmed().toUpper() : QString();
        seriesPairs = tied == "A" || tied == "T" || tied == "Y" || tied == "1";
    }
    for (const Record& line : lines) {
        if (line.get<int>("id_evid") != 0)
            continue;
        const Decimal amount = line.get<Decimal>("kcs");
        const QString named = "Položka \"" + line.get<QString>("text").trimmed() + "\" na částku " +
                              amount.toGrouped(2) + " " + fconfig.cZibMena().trimmed();
        const QString symbol = line.get<QString>("variabil").trimmed();
        if (amount < Decimal() && !symbol.isEmpty())
            return named + " s variabilním symbolem " + symbol +
                   " nehradí žádný doklad. Zadejte ji bez variabilního symbolu, na účty, které ji zaúčtují.";
        if (!taxRecords && line.get<QString>("md").trimmed().isEmpty() && line.get<QString>("d").trimmed().isEmpty())
            return named + " nehradí žádný doklad a nemá účet MD ani D. Zadejte protiúčet.";
        if (taxRecords && seriesPairs && line.get<QString>("sloupec").trimmed().isEmpty())
            return named + " nehradí žádný doklad a nemá sloupec peněžního deníku. Zadejte kód sloupce.";
    }
    return {};
}

} // namespace zepir::sibling
