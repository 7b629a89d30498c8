#pragma once

#include <QByteArray>
#include <QString>

namespace zepir {

/// Czech order is blind to case; Č, Ř, Š, Ž and CH are letters of their own; other accents only break ties; the blank
/// is lowest. Machine order is that of the Windows-1250 bytes.
enum class Collation { Czech, Machine };

/// Bytes that order as the text does. Trailing blanks do not count, and no byte of a Czech key is 0 or 255.
/// The keys are stored in indexes, so they must never change.
QByteArray sortKey(QStringView text, Collation collation = Collation::Czech);
/// The same key of a text already in Windows-1250.
QByteArray sortKeyOfEncoded(QByteArray encoded, Collation collation = Collation::Czech);

/// The bytes with which the key of every text that begins with `prefix` begins: "novak" finds Novák, and "c" does not
/// find Chalupa.
QByteArray prefixKey(QStringView prefix, Collation collation = Collation::Czech);

/// Negative, zero or positive.
int compareCzech(QStringView a, QStringView b);
bool startsWithCzech(QStringView text, QStringView prefix);

} // namespace zepir
