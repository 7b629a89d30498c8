#pragma once

#include <QByteArray>
#include <QString>

namespace zepir {

enum class CodePage {
    Windows1250,
    Ibm852,
    // Only read, from the files of older programs.
    Windows1252,
    Ibm437,
    Ibm850,
    Kamenicky, ///< 895: IBM437 with the Czech letters in place of its accented ones
};

/// One byte for each character. What the page lacks loses its accent, or else becomes "?".
QByteArray encode(QStringView text, CodePage page = CodePage::Windows1250);
/// The same, written at the end of `bytes`.
void appendEncoded(QByteArray& bytes, QStringView text, CodePage page = CodePage::Windows1250);
QString decode(QByteArrayView bytes, CodePage page = CodePage::Windows1250);

/// Stored text keeps to the characters of Windows-1250.
bool inRepertoire(QChar c);
bool inRepertoire(QStringView text);
/// The text with every other character transliterated.
QString toRepertoire(const QString& text);

} // namespace zepir
