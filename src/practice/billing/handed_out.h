#pragma once

#include "platform/core/error.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace zepir {

/// How far a practice's batch, invoice and document numbers have gone: by its counters, its overviews and the files
/// in its batch folder. A restore replaces the counters and the overviews with older ones, while the files stay and
/// the insurers hold them.
struct HandedOut {
    /// Where an invoice number was found, and whose series issued it when a file or an overview tells.
    struct Invoice {
        QString owner; ///< a login as stored, empty when nothing tells
        QString foundIn;
    };

    qint64 batch = 0;
    /// The last number of the accounts' series that a document holds: an account, a drug document, a record of
    /// irregular care, of trips or of registrations.
    qint64 document = 0;
    QMap<QString, QString> invoiceCounters; ///< each user's last invoice, by login as stored (" Správce")
    QMap<qint64, Invoice> invoices;         ///< the invoices that files and overviews hold
};

/// Reads what it can of the practice in `folder`, which nobody may have open for writing; what cannot be read counts
/// for nothing.
HandedOut handedOut(const QString& folder);

/// Raises the counters of the practice in `folder` to at least `before`. An invoice number that a file holds raises
/// the series of its doctor. Where nothing tells whose it is and no series is known from below it to above it, it
/// raises the series nearest below it, as that one would hand it out next. Gives the texts that name those guesses.
Result<QStringList> keepAbove(const QString& folder, const HandedOut& before);

} // namespace zepir
