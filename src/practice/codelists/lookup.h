#pragma once

#include "framework/context/picker.h"
#include "platform/table/record.h"

#include <functional>
#include <optional>

namespace zepir {

class zibtxt;

/// The first entry of a code list with this code: where entries differ by insurer, the general one.
std::optional<Record> entryOf(const TableDef& table, const QString& code);

/// How a box takes its code from a code list, which is opened by its table's name.
struct Lookup {
    const TableDef& table;
    QString tip;
    bool mayBeEmpty = true;
    /// Takes more than the code from the chosen entry.
    std::function<void(const prenosy&)> chosen = {};
};

/// Gives the box a "..." button that opens the list. So does leaving the box with a code that the list lacks; a code
/// that the user keeps all the same stays.
zibtxt& withLookup(zibtxt& box, Lookup lookup);

} // namespace zepir
