#pragma once

#include "platform/table/cursor.h"

#include <QString>

#include <optional>

namespace zepir {

/// What `Parse_ENesch` made of a reply: 0 read (also when it held no notification), 3 not well-formed XML. A broken
/// reply is not read as an empty one, which would tell the caller that no notification came.
struct ENeschReply {
    int result = 0;
    /// `curNeschop`: the start notifications in document order, then the end ones. Only with result 0.
    std::optional<Cursor> curNeschop;
};

/// Reads the administration's reply of start and end notifications of employees' sick leave. The namespace of the
/// reply is the schema address of the installation setting `ikr/schemaAddress` with "/nem/DZDPN20-V2".
ENeschReply Parse_ENesch(const QString& reply);

} // namespace zepir
