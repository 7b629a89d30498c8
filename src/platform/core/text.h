#pragma once

#include <QString>
#include <QStringList>

namespace zepir {

bool isBlank(QStringView text);
/// Whether the text is one or more of the digits 0-9.
bool isDigits(QStringView text);
QString digitsOnly(QStringView text);

/// Without trailing blanks. Leading ones count, as in " Správce".
QString rtrim(QString text);
QString ltrim(QString text);

/// Exactly `width` characters: filled on the right, or cut.
QString padr(const QString& text, int width, QChar fill = u' ');
/// Exactly `width` characters: filled on the left, or cut. Numbers must be tested for width before.
QString padl(const QString& text, int width, QChar fill = u' ');
/// `zeroPadded(2, 7)` is "0000002"; a wider number is not cut.
QString zeroPadded(qint64 number, int width);

/// "Příliš" gives "Prilis".
QString withoutAccents(const QString& text);

/// A count with its noun in the Czech form for it: `one` for 1, `few` for 2 to 4, `many` for the others.
QString czechCount(int count, const char* one, const char* few, const char* many);

/// The parts that are not blank, trimmed and joined.
QString joinFilled(const QStringList& parts, const QString& separator = " ");

/// A reason that a server gave, trimmed and cut to what a message can show, so that a huge answer does not become
/// the user's error text.
QString peerReason(const QString& text);

} // namespace zepir
