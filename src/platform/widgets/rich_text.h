#pragma once

#include <QString>

class QTextDocument;

namespace zepir {

/// Reads an RTF document into `document`: paragraphs, line breaks and tabs, fonts and their sizes, bold, italic,
/// underline and colours. Pictures, shapes, tables and other destinations are passed over; what cannot be read is
/// left out rather than refused. Text in `\'hh` escapes is of the document's code page, Windows-1250 unless it says.
void readRtf(const QString& rtf, QTextDocument& document);

/// The document as RTF in Windows-1250, with what readRtf() reads. It ends with "\par }", so that a paragraph can be
/// appended in front of that.
QString writeRtf(const QTextDocument& document);

} // namespace zepir
