#include "sibling/documents/saved_books.h"

#include "platform/table/database.h"
#include "sibling/documents/paid_documents.h"
#include "sibling/documents/unpaired_lines.h"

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

} // namespace zepir::sibling
