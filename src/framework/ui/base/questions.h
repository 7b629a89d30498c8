#pragma once

#include "platform/core/value.h"

#include <QString>

#include <optional>

namespace zepir {

/// Asks for one value of the type of `offered`; nothing on Storno.
std::optional<Value> zibtdlg_dej_hodnotu(const QString& title, const QString& description, const QString& question,
                                         const Value& offered);

/// A message box of framework controls. `type` is the sum of a button set (0 to 5), an icon (16, 32, 48, 64) and the
/// default button (0, 256, 512). Returns 1 OK, 2 Storno, 3 Abort, 4 Retry, 5 Ignore, 6 Ano or 7 Ne.
int zibmsg(const QString& text, int type, const QString& title = {});

} // namespace zepir
