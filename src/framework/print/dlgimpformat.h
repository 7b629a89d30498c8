#pragma once

#include "framework/ui/dialogs/dlgwiz.h"

namespace zepir {

/// Asks for the format of a file to be imported.
class dlgimpformat : public dlgwiz {
public:
    enum class Format { Dbf = 1, Xls = 2 };

    dlgimpformat();

    Format format = Format::Dbf;
};

} // namespace zepir
