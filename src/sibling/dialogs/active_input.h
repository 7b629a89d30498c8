#pragma once

#include "framework/app/captured_field.h"

namespace zepir::sibling {

/// The box into which the cash count (F6) and the tax calculator (F7) write while a line split is open: the amount box
/// that the user entered last, not the one that has the focus. A box that has gone counts as none.
class ActiveInput {
public:
    /// While a line split exists (`cActModal`), the tools write into its registered box only.
    static void setModal(bool modal);
    static bool isModal();
    /// The box registers itself when it receives the focus (`cActObject`, with `cActObjTyp` "N").
    static void registerBox(Control& box, const QString& path);
    /// The registered box while a line split is open, else the field in the focus.
    static CapturedField target();
};

} // namespace zepir::sibling
