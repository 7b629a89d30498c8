#pragma once

#include "platform/table/record.h"

#include <optional>

namespace zepir {

class Cursor;
class DataSession;

/// What an agenda knows of the edit in progress; the default value is browse mode.
struct EditState {
    bool luloz = false;             ///< edit mode
    bool lpridanoh = false;         ///< the main record is new
    bool lpridanov = false;         ///< a line has been added
    RecNo ipuvhveta = 0;            ///< the main record to return to when a new one is given up
    std::optional<Record> defaults; ///< the new record before the user touched it

    /// The main record is new, and nothing has been entered into it or into any other table.
    bool novaprazdna(const DataSession& session, const Cursor& main) const;
};

} // namespace zepir
