#pragma once

#include <Qt>

#include <map>

namespace zepir {

/// Where and how the user has put one toolbar.
struct BarLayout {
    Qt::ToolBarArea area = Qt::TopToolBarArea;
    int position = 0;
    int iconsize = 0; ///< 0 is the usual one
    bool visible = true;
};

// The layouts of this user in this practice on this computer, by the bar's number, kept in `_TB_CONFIG`.
std::map<int, BarLayout> loadBarLayouts();
void saveBarLayouts(const std::map<int, BarLayout>& layouts);

} // namespace zepir
