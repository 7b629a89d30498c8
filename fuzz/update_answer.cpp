#include "framework/sys/updates.h"
#include "harness.h"

void zepir::fuzz(const QByteArray& bytes)
{
    if (const auto news = newerVersionsIn(bytes, "2026.2.21")) {
        for (const UpdateNews& item : *news)
            require(!item.externalurl.isEmpty(), "every newer version has its page");
    }
    if (const auto releases = sys_dej_zibprods(bytes)) {
        for (size_t i = 1; i < releases->size(); ++i)
            require((*releases)[i - 1].datum <= (*releases)[i].datum, "the oldest release comes first");
    }
}
