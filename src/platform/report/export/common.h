#pragma once

#include "platform/report/document.h"

namespace zepir::report {

/// Texts that stand side by side, from left to right.
using TextRow = std::vector<const PageText*>;

/// The document as one running table, without the page headers, footers and headings that only repeat.
std::vector<TextRow> textRowsOf(const Document& document);

/// Where a text's tab stop lies: at its left edge, in its middle or at its right edge.
double tabStopOf(const PageText& text, const TextLook& look);

/// The lines of a row's cells, first lines first. A cell that has no more lines gives an empty text.
std::vector<QStringList> linesAcross(const TextRow& row);

/// The text's box with room to spare on its free side, because other programs measure a little differently.
QRectF roomyBox(const PageText& text, const TextLook& look);

int twips(double millimetres);
/// "12.34", whatever the locale.
QString number(double value);
QByteArray pngOf(const QImage& image);

} // namespace zepir::report
