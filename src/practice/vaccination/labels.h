#pragma once

#include "platform/table/cursor.h"

#include <optional>

namespace zepir {

/// What the labels and envelopes dialog was told: the medium, the sheet or envelope and where on the sheet to start.
struct LabelChoice {
    bool envelopes = false;
    QString sheet;
    QString envelope;
    int row = 1;
    int column = 1;
    int columns = 1;

    /// The blank labels before the first used one; envelopes have none.
    int blanks() const { return envelopes ? 0 : (row - 1) * columns + (column - 1); }
};

/// Asks for the labels or envelopes of the vaccination prints, one for each row; nothing when cancelled.
std::optional<LabelChoice> askForLabels();

/// Puts the blank labels before `rows` and prints them with the vaccination labels or the envelopes.
void printLabels(Cursor& rows, const LabelChoice& choice);

} // namespace zepir
