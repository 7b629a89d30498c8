#pragma once

#include "platform/core/error.h"

#include <QString>

namespace zepir {

/// What to do with the rows that a file holds beyond its header's count.
enum class ExtraRows {
    Drop,  ///< the file ends after the rows that the header counts
    Count, ///< the header counts them too
};

/// What `repairXBaseFile` found and left.
struct XBaseRepair {
    qint64 counted = 0;      ///< the rows that the header counted
    qint64 whole = 0;        ///< the whole rows that the file held
    qint64 rows = 0;         ///< the rows that the header counts now
    qint64 bytesDropped = 0; ///< of a row cut short, or of rows dropped, after the last row kept

    /// Beyond the end mark that the last row is followed by.
    bool changedRows() const { return counted != rows || rows != whole; }
};

/// Brings an xBase table file's record count and length into agreement, so that it opens: a file that ends inside a
/// row loses that row's bytes and its header counts its whole rows. Where the header then still counts other rows
/// than the file holds, only `mayFix` lets it change them: a header that counts more rows than there are counts those
/// that are, and for one that counts fewer `extra` decides. Nothing else of the header is touched, and a file that is
/// not such a table is refused unchanged. Works on the file itself, which nothing else may have open: the callers
/// work on a copy.
Result<XBaseRepair> repairXBaseFile(const QString& path, bool mayFix, ExtraRows extra);

} // namespace zepir
