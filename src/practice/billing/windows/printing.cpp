#include "practice/billing/windows/printing.h"

#include "framework/context/print_request.h"
#include "platform/table/cursor.h"

namespace zepir {

void printProtocol(const QString& report, const QString& title, const std::vector<Record>& rows)
{
    Cursor protocol = Cursor::temporary(rows.front().definition());
    for (const Record& row : rows)
        protocol.append(row);
    printReport({report, title, &protocol});
}

} // namespace zepir
