#pragma once

#include "framework/data/criterion.h"

#include <vector>

namespace zepir {

/// The fields of a table that a user may filter by, with what he last asked of each. An agenda keeps one for each of
/// its tables, so that the filter dialog opens as it was left.
class vyber {
public:
    /// Warns when the table has no such field.
    explicit vyber(const TableDef& table, const QStringList& withheld = {});

    int PocetPol() const { return int(paPolozky.size()); }
    /// What is asked of a field; an empty text when it is negated or not described.
    Value omezeni(const QString& field) const;

    QString lcrealalias;
    std::vector<Criterion> paPolozky;
    bool Inverze = false; ///< the last filter was inverted
};

/// The same for a table of lines.
using vyber2 = vyber;

} // namespace zepir
