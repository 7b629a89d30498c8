#pragma once

#include "framework/calc/tax_forms.h"

namespace zepir {
class Database;
}

namespace zepir::sibling {

/// The taxpayer as the open firm's settings describe it.
Taxpayer taxpayer();

/// The account's name in the print language (1 Czech, 2 English, 3 German), Czech where that one is empty; "" for an
/// account that the chart does not hold.
QString dej_nazev_uctu(const Database& firm, const QString& account, int language);

/// The rate of the identifier in force on the day, as documents keep it: " 21.0".
QString cDejDanSaz(const QString& identifier, QDate day);

/// Whether the e-shop speaks version 1.01 of its interface.
bool Ptacek_nad_oblacek();

} // namespace zepir::sibling
