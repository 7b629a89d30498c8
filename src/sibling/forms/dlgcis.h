#pragma once

#include "framework/ui/base/zibdlg.h"
#include "sibling/forms/form_definition.h"

#include <optional>
#include <vector>

namespace zepir {
class zibgrd;
}

namespace zepir::sibling {

/// "Výběr z číselníku": a grid over the cost centres whose columns are those of a host form's declaration, each
/// keeping its share of the declared widths whatever the dialog's size.
class dlgcis : public zibdlg {
public:
    /// One column of the grid as the declaration gives it.
    struct GridDef {
        int ID = 0;
        int sloupec = 0;
        QString caption;
        QString name;
        int width = 0;
        QString controlsource;
        bool visible = true;
        Decimal percent; ///< of the summed widths, two decimals
    };

    /// Null when no form of that name is declared.
    static std::unique_ptr<dlgcis> create(const QString& form);

    std::vector<GridDef> griddef;
    zibgrd& grid() const { return *grid_; }

    /// The columns' widths in the grid's present width.
    void fitColumns();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    explicit dlgcis(const FormDefinition& definition);

    zibgrd* grid_ = nullptr;
};

/// Opens the dialog by name, over the declaration that its parameter names, the cost centres' without one.
void registerPickDialogs();

/// Each width's share of their sum, in per cent with two decimals.
std::vector<Decimal> widthShares(const std::vector<int>& widths);

} // namespace zepir::sibling
