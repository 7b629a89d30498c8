#pragma once

#include <QString>

#include <optional>

namespace zepir::sibling {

// The print language of the sibling products' reports: fixed Czech texts through a word dictionary, data fields by a
// map of their language twins. In a Czech print every text stays as it is.

/// The letter of the firm's print language for `SL` and `SLOSNOVA`: "A", "N", "S", or blank for Czech.
QString printLanguage();

/// The translation of a fixed Czech text into the language `cJazyk` (a letter), or into the firm's print language
/// when none is given; the text as it came when no dictionary translates it.
QString SL(const QString& cSlovo, const std::optional<QString>& cJazyk = {});

/// Records a text that a dictionary lacks, on a beta tester's installation only.
void sl_log(const QString& pcSlovo, const QString& pcJazyk);

/// The text of a field in the print language, by the map `Slovnik2`: the twin field of the table's row that the report
/// shows now, or the field itself when the twin is missing or blank; empty when the map has no row.
QString SL2(const QString& cField = "NAZEV", const QString& cSoubor = "SKLMK",
            const std::optional<QString>& cJazyk = {}, const QString& cSestava = {});

/// The English or German name of the account that the report's `uctosn` shows, as stored; else the text given.
QString SLOSNOVA(const QString& cSlovo, const std::optional<QString>& cJazyk = {});

/// Adds the four to the functions of templates.
void registerDictionaryFunctions();

} // namespace zepir::sibling
