#pragma once

#include <QString>

// Each gives an empty text when the row, the column or the whole table is missing.

namespace zepir {

class Database;

enum class CountryCode { GEONOM, ISO };

/// The short name of a state in the country list.
QString dej_nazev_statu(const Database& database, const QString& code, CountryCode kind);
/// The two letters of the state with this three-digit ISO code.
QString dej_kod2_statu(const Database& database, const QString& code);

/// The address of a business partner's main contact, or else the partner's own.
QString dej_kontaktni_email(const Database& database, const QString& ico);

} // namespace zepir
