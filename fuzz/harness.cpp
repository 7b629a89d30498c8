#include "harness.h"

#include "platform/os/temp.h"
#include "support/base/sandbox.h"

#include <QFile>

#include <cstdint>

#include <sqlite3.h>

namespace zepir {
namespace {

// The program lets SQLite keep a nested transaction's journal in memory up to 64 MB, and SQLite then takes that memory
// as one chunk of the whole size, which the sanitizer maps and poisons anew at every savepoint: most of the time of
// the database targets. Small chunks read the same; SQLite, started here before the program's first use, keeps them.
const bool smallJournalChunks =
    sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, -1) == SQLITE_OK && sqlite3_initialize() == SQLITE_OK;

} // namespace

void require(bool holds, const QString& promise)
{
    if (!holds)
        qFatal("Broken promise: %s", qUtf8Printable(promise));
}

QString fileWith(const QByteArray& bytes)
{
    // Not `writeFile`, which would wait for the disk at every input.
    QFile file(privateTempFolder() + "input");
    require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "the input can be written");
    return file.fileName();
}

} // namespace zepir

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static const zepir::Sandbox sandbox(*argc, *argv);
    zepir::require(zepir::smallJournalChunks, "SQLite keeps its journals in small chunks");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zepir::fuzz(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}

// What these libraries lose by themselves, over an unknown font or a damaged file. The tests suppress nothing.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libfreexl.so\nleak:libzip.so\n";
}
