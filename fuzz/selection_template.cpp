#include "framework/selection/tbrvyber.h"
#include "harness.h"

void zepir::fuzz(const QByteArray& bytes)
{
    if (const auto file = readTemplateFile(bytes)) {
        // What was read writes back and reads the same.
        const auto again = readTemplateFile(templateFileBytes(*file));
        require(bool(again), "a written template reads back");
        require(again->rows.size() == file->rows.size(), "its rows come back");
    }
}
