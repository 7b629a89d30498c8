#pragma once

#include <QString>

namespace zepir {

/// Plain text as an RTF document, or as a `fragment` to insert into one.
QString rtf_preloz(const QString& text, bool fragment = false);

/// The trimmed text, percent-encoded as UTF-8.
QString url_koduj(const QString& text);

/// The part of a map service's address that searches for a place.
QString mapSearch(QString name, QString street, QString town);

/// An address's street line: the street, the house number and, after a "/" only when both are filled, the
/// orientation number.
QString streetLine(const QString& street, const QString& house, const QString& orientation);

} // namespace zepir
