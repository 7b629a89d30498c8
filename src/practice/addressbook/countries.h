#pragma once

#include "framework/ui/agenda/frmhlav.h"
#include "tables/ciszemi.h"

namespace zepir {

struct prenosy;

/// The code list of countries. Given a `prenosy`, a modal picker that stands on the country of its `cDejKod2`, or
/// else of its `cDejStat`, and hands back `cZapisStat`, `cZapisKod2` and the dialling prefix `cZapisUto`.
class frmCisZemi : public frmhlav {
public:
    explicit frmCisZemi(prenosy* oParametry = nullptr);

    bool validace() override;

private:
    CursorOf<CISZEMI>& ciszemi_ = open<CISZEMI>();
    zibtxt* txtStat_ = nullptr;
};

} // namespace zepir
