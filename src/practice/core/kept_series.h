#pragma once

#include "framework/context/uniq.h"

#include <QMap>
#include <QStringList>

#include <functional>

namespace zepir {

class Database;
class zumpa;

/// The series of accounts. It goes in twos, as the number after an account's is that of its drug document.
NumberSeries accountSeries();
/// Of the paid-treatment sheets.
NumberSeries sheetSeries();
/// Of the cash receipts.
NumberSeries receiptSeries();
/// Of the dental laboratory labels.
NumberSeries labelSeries();

/// A series whose numbers go onto paper or out of the practice, so that none may go out twice: after a restore either.
/// A series may have several counters (one a day and workplace, say), each under a name of its own.
struct KeptSeries {
    QString what; ///< in the plural, as a message names it
    /// The last number of each counter, as the practice's settings hold them.
    std::function<QMap<QString, qint64>(const zumpa&)> counters;
    /// The highest number of each counter that the practice's rows hold.
    std::function<QMap<QString, qint64>(const Database&)> kept;
    /// Stores `number` as the counter's last.
    std::function<void(zumpa&, const QString& counter, qint64 number)> raise;
};

/// Every such series of the practice.
const QList<KeptSeries>& keptSeries();

/// The counters of every kept series, by series and counter, at what the practice has handed out: the higher of
/// its counter and its rows.
using HandedNumbers = QMap<QString, QMap<QString, qint64>>;
HandedNumbers handedNumbers(const Database& database, const zumpa& store);

/// Raises each counter of the practice to at least what `before` holds, in one transaction.
Status keepNumbersAbove(const Database& database, zumpa& store, const HandedNumbers& before);

/// A text for each counter that is below a number that the practice's rows hold, so that it would hand that out again.
QStringList countersBehind(const Database& database, const zumpa& store);

/// Carries the kept series over a restore, as a keeper of `numberKeepers()`.
void registerKeptSeries();

} // namespace zepir
