#include "framework/print/template_package.h"
#include "harness.h"
#include "platform/os/temp.h"

#include <QDir>

void zepir::fuzz(const QByteArray& bytes)
{
    const QString work = privateTempFolder() + "package";
    QDir(work).removeRecursively();
    QDir().mkpath(work);
    (void)readTemplatePackage(fileWith(bytes), work);
    // Whatever the archive holds, only its one description table may come out, and only into the work folder.
    const QStringList files = QDir(work).entryList(QDir::Files | QDir::NoDotAndDotDot);
    require(files.size() <= 1 && (files.isEmpty() || files.front().endsWith(".DBF")), "nothing else is unpacked");
    require(QDir(work).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty(), "no folder is unpacked");
}
