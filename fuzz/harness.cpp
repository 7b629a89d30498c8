#include "harness.h"

#include "platform/os/temp.h"
#include "support/base/sandbox.h"

#include <QFile>

#include <cstdint>

namespace zepir {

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
