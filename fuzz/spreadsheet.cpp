#include "harness.h"
#include "platform/office/xls_reader.h"

// A file read through the reader program, as the program reads it: slow where an input starts a process, which a file
// without the mark of a compound file does not.
void zepir::fuzz(const QByteArray& bytes)
{
    // The reader's own checker of memory need not sweep for leaks as each input's process ends: a leak there dies
    // with it.
    static const bool childOptions = [] {
        qputenv("ASAN_OPTIONS", qgetenv("ASAN_OPTIONS") + ":detect_leaks=0");
        return true;
    }();
    (void)childOptions;
    if (const auto sheet = readXls(fileWith(bytes))) {
        for (const std::vector<Value>& row : *sheet)
            require(row.size() == sheet->front().size(), "all rows are of one length");
    }
}
