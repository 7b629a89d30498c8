#pragma once

#include <QDate>
#include <QString>

namespace zepir {

/// The last day of a month given as "02" and "2024".
QDate poslden(const QString& month, const QString& year);

/// Easter Monday.
QDate velikonoce(int year);

enum class VatKind { Reduced = 1, Basic = 2 };

/// The Czech VAT rate in per cent on a date, by default the working date. The table ends with the rates of 2010.
int dattodph(QDate date = {}, VatKind kind = VatKind::Basic);

} // namespace zepir
