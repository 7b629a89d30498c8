#pragma once

#include "platform/table/database.h"

#include <QDate>
#include <QString>

namespace zepir::sibling {

/// Which date of a document decides its VAT period.
struct VatDate {
    QString field; ///< empty when no rule applies to the table
    QString name;  ///< how the warnings call it
    QDate value;
};

/// The decisive VAT date of `row` of `table`; `second` asks for the claim date of a self-assessment of kind "X".
VatDate DatumProDph(const QString& table, const Record& row, bool second = false);
/// The text form: the field's name, "|" and the date's name; just "|" when no rule applies.
QString DatumProDphText(const QString& table, const Record& row, bool second = false);

/// Whether the date lies in the period of a locked VAT return, or with `jenPatri` of any return. The empty date does
/// not.
bool lDatumJevObdobiDPH(const Database& database, const QDate& date, bool jenPatri = false);

/// The first day on which the tax document type may be used in that table; the empty date when it is not restricted.
QDate dDatPlatEx(const QString& ex, const QString& table);

/// Whether the document is listed in a locked VAT return, or with `jenExistence` in any. A firm without the list of
/// returns' documents lists none.
bool lJeVpriznaniDPH(const Database& database, const QString& table, int id, bool jenExistence = false);

/// Why the document's VAT date may not be used: the warning, or empty when it may. `dokladzamcendph` and `adding` let a
/// document that is itself in a locked return pass, as its correction is guarded when the edit starts.
QString vatDateFault(const Database& database, const QString& table, const Record& row, bool adding,
                     bool dokladzamcendph);
/// Why the tax document type may not be used for the document's VAT date: the warning, or empty.
QString exFault(const QString& ex, const QString& table, const Record& row);

/// The tax-records state of the applied amount: -1 (to be evaluated) becomes 1 when the lines sum up to what has been
/// applied, else 0; any other state stays.
int LzeUplatnitUct9(int state, const Decimal& linesSum, const Decimal& realKcs);

} // namespace zepir::sibling
