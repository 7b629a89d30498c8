#include "harness.h"
#include "platform/os/temp.h"
#include "platform/zip/zip_reader.h"

#include <QDir>

void zepir::fuzz(const QByteArray& bytes)
{
    const Result<ZipReader> archive = ZipReader::open(fileWith(bytes));
    if (!archive)
        return;
    const QString password = archive->isEncrypted() ? "heslo" : "";
    archive->comment();
    for (const QString& entry : archive->entries())
        std::ignore = archive->read(entry, password);

    const WorkFolder around;
    std::ignore = archive->extractAll(around.path() + "target", password);
    QStringList written = QDir(around.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    written.removeAll("target");
    require(written.isEmpty(), "nothing is unpacked beside the target folder");
}
