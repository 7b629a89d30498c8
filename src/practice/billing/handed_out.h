#pragma once

#include "platform/core/error.h"

#include <QMap>
#include <QString>

namespace zepir {

/// How far a practice's batch and invoice numbers have gone: by its counters, its overviews and the files in its
/// batch folder. A restore replaces the counters and the overviews with older ones, while the files stay and the
/// insurers hold them.
struct HandedOut {
    qint64 batch = 0;
    QMap<QString, QString> invoiceCounters; ///< each user's last invoice, by login as stored (" Správce")
    QList<qint64> invoices;                 ///< the numbers of the invoices that files and overviews hold
};

/// Reads what it can of the practice in `folder`, which nobody may have open for writing; what cannot be read counts
/// for nothing.
HandedOut handedOut(const QString& folder);

/// Raises the counters of the practice in `folder` to at least `before`. An invoice number that a file holds above
/// every counter that has passed it raises the series nearest below it, as that one would hand it out next.
Status keepAbove(const QString& folder, const HandedOut& before);

} // namespace zepir
