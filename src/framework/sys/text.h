#pragma once

#include "platform/core/date.h"
#include "platform/core/decimal.h"

#include <QString>
#include <QStringList>

namespace zepir {

/// The number with which the text begins, written with "." or ","; 0 when it begins with none.
Decimal leadingNumber(const QString& text);

/// A VAT rate as documents keep it: "21.0", " 5.0".
QString dph2str(Decimal rate);
inline Decimal dph2val(const QString& text)
{
    return leadingNumber(text);
}

/// Rewrites a text to stand between `quote` and its closing twin in an expression, which has no escapes: each
/// delimiter becomes a call of chr(). Either bracket, or "[]", stands for both.
QString sys_dej_escaped_string(const QString& text, const QString& quote);

/// "{^2024-3-5}"
QString get_dat_lit(QDate date);

/// The date of a text that begins as "2024-03-05"; else the empty date.
QDate sys_dej_datum(const QString& text);
/// "2024-03-05T10:20:30+01:00", with the offset in force now; the empty moment stands for now.
QString sys_dej_datcas(DateTime moment = {});
/// The moment that the first 19 characters spell, whatever zone follows; a shorter text gives now.
DateTime sys_dej_datcas(const QString& text);

/// Removes the accents of the letters of Windows-1250.
QString sys_odhackuj(const QString& text);
/// The same, of one character.
QChar sys_odhackuj(QChar c);

/// Lines of at most `width` characters, with words kept whole where they fit. An empty text gives one empty line.
QStringList sys_cut_string(const QString& text, int width);

/// Whether the text holds nothing but digits; true for the empty text.
bool sys_iscislo(const QString& text);

/// The Czech plural of "záznam" for a count; any other word stays as it is.
QString sklonovani(const QString& word, qint64 count);
/// "tržba", "tržby" or "tržeb" after a count; the accusative has "tržbu" for "tržba".
QString sklonovani_trzby(qint64 count, bool accusative = false);

/// A new GUID: 36 characters, in capitals, without braces.
QString sys_dej_guid();

/// A host name as the user typed it, without the scheme and slashes before it.
QString sys_uprav_hostname(const QString& typed);

} // namespace zepir
