#pragma once

#include <QString>

#include <functional>

namespace zepir {
class Cursor;
}

namespace zepir::sibling {

/// Whether the lines of a document table are split by a dialog: those of bank statements (`dlg_radkyban`), cash
/// documents (`dlg_radkypok`, at the document's VAT date) and internal documents (`dlg_radkyuct5`).
bool splitsLines(const QString& headerTable);

/// Splits the current line of `lines`, under the document `header`. On OK the line keeps what remains, and
/// `addLine`, which appends a blank line to the document and stands on it, is called for each row with an amount,
/// in row order. False when the user cancelled or nothing could be split.
bool splitLine(Cursor& header, Cursor& lines, const std::function<bool()>& addLine);

} // namespace zepir::sibling
