#include "harness.h"
#include "platform/office/xls_reader.h"

// What the program makes of the answer of its reader of `.xls` files, which a crafted file may have taken over. The
// whole way through that process, one process for each input, is the target `spreadsheet`.
void zepir::fuzz(const QByteArray& bytes)
{
    if (const auto sheet = readXlsAnswer(bytes, "sesit.xls")) {
        for (const std::vector<Value>& row : *sheet)
            require(row.size() == sheet->front().size(), "all rows are of one length");
    } else {
        require(sheet.error().text.contains("sesit.xls"), "the refusal names the file");
    }
}
