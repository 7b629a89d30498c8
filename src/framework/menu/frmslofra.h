#pragma once

#include "framework/ui/agenda/frmhlav.h"
#include "tables/slofra.h"
#include "tables/slonaz.h"

namespace zepir {

/// The phrase dictionaries of the data source: their names, and the phrases of each. The set of dictionaries is the
/// shipped one, so none is added or deleted here.
class frmslofra : public frmhlav {
public:
    static constexpr int kPhrasePage = 2;

    frmslofra();

    bool pridejv() override;
    bool zmena() override;
    void pohyb() override;

private:
    void pridef() override;
    void pageActivated() override;
    /// Shows the phrases of the current dictionary only.
    void followDictionary();

    CursorOf<SLONAZ>& slonaz_;
    CursorOf<SLOFRA>& slofra_;
    zibgrd* grdFraze_ = nullptr;
    zibtxt* txtNazev_ = nullptr;
    int shownDictionary_ = -1;
};

} // namespace zepir
