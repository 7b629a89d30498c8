#include "framework/firms/backup/spanning.h"
#include "harness.h"
#include "platform/os/temp.h"

#include <QFileInfo>

// A part of an archive spread over media, as the restore reads it from the first medium. Nothing asks for another
// medium here, so a part that is not the last ends in an error.
void zepir::fuzz(const QByteArray& bytes)
{
    const QString first = fileWith(bytes);
    const std::optional<ArchivePart> part = archivePartOf(first);
    const WorkFolder around;
    const QString joined = around.path() + "joined.zip";
    const Status gathered = gatherFromMedia(first, joined, [](int) { return std::optional<QString>(); });
    require(part || !gathered, "only a part is gathered");
    if (gathered)
        require(part->last && QFileInfo(joined).size() == part->wholeLength, "a gathered archive is whole");
}
