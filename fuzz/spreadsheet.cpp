#include "harness.h"
#include "platform/office/xls_reader.h"

// A file read through the reader program, as the program reads it: slow, as each input starts a process.
void zepir::fuzz(const QByteArray& bytes)
{
    if (const auto sheet = readXls(fileWith(bytes))) {
        for (const std::vector<Value>& row : *sheet)
            require(row.size() == sheet->front().size(), "all rows are of one length");
    }
}
