#pragma once

#include "framework/ui/grid/design_table.h"

#include <QObject>

#include <optional>

namespace zepir {

class GridModel;
class GridView;

/// The order, widths and visibility of a grid's columns: as declared, and as its user has made them.
class ColumnLayouts : public QObject {
public:
    ColumnLayouts(GridView& view, GridModel& model);

    /// Has the user's layout restored and stored under this key.
    void keepUnder(DesignKey key) { key_ = std::move(key); }
    /// Takes the declared layout of the model's next column, `characters` wide.
    void add(int characters, bool visible, bool stretches);
    void restore();
    void save();
    void reset();

    bool isShown(int column) const { return column < std::ssize(zib_aDesign) && zib_aDesign[column].visible; }
    /// Its place from the left, from 1; a hidden column keeps its own.
    int position(int column) const { return zib_aDesign[column].position; }
    void setShown(int column, bool shown);
    const ColumnLayout& at(int column) const { return zib_aDesign[column]; }
    void set(int column, const ColumnLayout& layout);
    /// The shown columns from left to right.
    std::vector<int> shown() const;
    /// Puts the layout on the header.
    void apply();

private:
    std::vector<int> inOrder() const;
    std::vector<ColumnDesign> designs() const;
    double zoom() const;
    void takePositions();
    void takeWidths();

    GridView& view_;
    GridModel& model_;
    std::optional<DesignKey> key_;
    std::vector<ColumnLayout> zib_dDesign;
    std::vector<ColumnLayout> zib_aDesign;
    std::vector<bool> stretches_;
    std::optional<std::vector<ColumnLayout>> stored_;
    bool applying_ = false;
};

} // namespace zepir
