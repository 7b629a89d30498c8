#include "sibling/documents/numbering.h"

#include "platform/table/database.h"
#include "sibling/accounting/payment_candidates.h"
#include "tables/cisdokl.h"

namespace zepir::sibling {
namespace {

bool isTaken(const Database& firm, const Record& header, const QString& series, const QString& number)
{
    const int own = header.get<int>("id");
    for (const Record& other : firm.rows(header.definition().name).matching("doklad", number)) {
        if (other.get<int>("id") != own && other.get<QString>("druh").trimmed() == series)
            return true;
    }
    return false;
}

/// A document that is paid by its variable symbol: a receivable or a payable. A cash, bank or internal document
/// names the symbols of what it pays on its lines, and a symbol of its own made from its number would be another's.
bool isPaidBySymbol(const TableDef& table)
{
    return std::ranges::any_of(paidEvidences(), [&](const PaidEvidence& evidence) {
        return evidence.table.compare(table.name, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

QString variableSymbolOf(const QString& number)
{
    QString digits;
    for (const QChar c : number) {
        if (c.isDigit())
            digits += c;
    }
    return digits.right(10);
}

Status numberDocument(const Database& firm, Record& header, NumberSource source)
{
    return firm.transact([&] {
        const QString series = header.get<QString>("druh").trimmed();
        QString number = header.get<QString>("doklad").trimmed();
        if (!series.isEmpty() && source == NumberSource::Counter) {
            const auto row = firm.find(CISDOKL::druh, series);
            if (!row)
                throw Failure(0, "Číselná řada dokladů " + series + " neexistuje.");
            const int length = (*row)[CISDOKL::delka].toInt();
            const QString prefix = (*row)[CISDOKL::prefix].trimmed();
            const int width = CISDOKL::definition().field(CISDOKL::poslcis).width;
            Decimal next = (*row)[CISDOKL::poslcis];
            // Written in the save's own transaction, the counter moves only with the document that took its number.
            do {
                next += 1;
                const QString digits = next.toString(0);
                if ((length > 0 && digits.size() > length) || !next.fits(width, 0))
                    throw Failure(0, "Číselná řada dokladů " + series + " je vyčerpána.");
                number = prefix + digits.rightJustified(length, u'0');
            } while (isTaken(firm, header, series, number));
            RecordOf<CISDOKL> moved(*row);
            firm.update(moved.set(CISDOKL::poslcis, next));
        } else if (!series.isEmpty() && !number.isEmpty() && isTaken(firm, header, series, number)) {
            throw Failure(0, "Doklad číslo " + number + " řady " + series + " již existuje.");
        }
        header.set("doklad", number);
        if (header.definition().hasField("variabil") && header.get<QString>("variabil").trimmed().isEmpty() &&
            isPaidBySymbol(header.definition()))
            header.set("variabil", variableSymbolOf(number));
    });
}

} // namespace zepir::sibling
