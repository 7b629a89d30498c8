#include "harness.h"
#include "platform/office/xls_reader.h"

void zepir::fuzz(const QByteArray& bytes)
{
    if (const auto sheet = readXls(fileWith(bytes))) {
        for (const std::vector<Value>& row : *sheet)
            require(row.size() == sheet->front().size(), "all rows are of one length");
    }
}
