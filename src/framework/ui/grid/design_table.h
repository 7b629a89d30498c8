#pragma once

#include "framework/ui/grid/grid_column.h"

#include <vector>

namespace zepir {

/// Names a grid among the layouts of this computer and its user.
struct DesignKey {
    QString formname;
    QString parename;
    QString gridname;
};

struct ColumnDesign {
    QString name;
    QString source;
    QString caption;
    ColumnLayout layout;
};

// The layouts live in `_DESIGN.DBF`; when it cannot be used, a list keeps its declared layout.

/// Gives each column the layout stored for its name and source. True when every column had one.
bool loadDesign(const DesignKey& key, std::vector<ColumnDesign>& columns);
void saveDesign(const DesignKey& key, const std::vector<ColumnDesign>& columns);

} // namespace zepir
