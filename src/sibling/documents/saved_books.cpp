#include "sibling/documents/saved_books.h"

#include "platform/table/database.h"
#include "sibling/documents/paid_documents.h"
#include "sibling/documents/unpaired_lines.h"

#include <QSet>

namespace zepir::sibling {

QString savedBooksFault(const Cursor& header, const Cursor& lines)
{
    if (header.eof())
        return {};
    const std::vector<Record> own = lines.allRows().matching("id_hlava", header.get<int>("id")).toList();
    if (header.definition().hasField("banucet") && lines.definition().hasField("md")) {
        if (const QString fault = statementAccountsFault(header, own); !fault.isEmpty())
            return fault;
    }
    if (const QString fault = moneyColumnFault(header, own); !fault.isEmpty())
        return fault;
    // As the paid document is stored now, under this transaction.
    return paidEditFault(header.database(), header.record());
}

QString writtenBooksFault(const QStringList& before, const QStringList& after, const Record& document)
{
    const auto subjectOf = [](const QString& fault) { return fault.section(':', 0, 0); };
    QSet<QString> broken;
    for (const QString& fault : before)
        broken.insert(subjectOf(fault));
    const QString own = document.definition().name.toUpper() + " " + document.get<QString>("doklad").trimmed();
    for (const QString& fault : after) {
        const bool names = fault.startsWith(own) && fault.size() > own.size() &&
                           (fault.at(own.size()) == ' ' || fault.at(own.size()) == ':');
        if (names || !broken.contains(subjectOf(fault)))
            return "Doklad nelze uložit, účetnictví by nesouhlasilo s doklady. " + fault + ".";
    }
    return {};
}

} // namespace zepir::sibling
