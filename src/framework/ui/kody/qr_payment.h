#pragma once

#include "platform/core/decimal.h"

#include <QDate>
#include <QString>

namespace zepir {

/// A payment as a QR code hands it to a bank's application.
struct QrPayment {
    /// "@@", the IBAN and optionally "+" and the BIC; any other text stands for the payee's own account.
    QString account;
    Decimal amount;
    QString currency; ///< CZK when empty
    QString variableSymbol;
    QDate dueDate;
    QString constantSymbol;
    QString specificSymbol;
    QString message;
    bool complete = false; ///< the message is written too
};

/// What only the framework's variant knows.
struct QrPaymentOptions {
    bool instant = false; ///< pay today, at once
    QString phone;        ///< to be told of the payment
    bool always = false;  ///< also while the practice prints no QR codes
};

/// The Short Payment Descriptor 1.0 of the Czech banks; empty unless the amount is above 0 and below `limit`.
QString paymentDescriptor(const QrPayment& payment, const QString& ownIban, const Decimal& limit,
                          const QrPaymentOptions& options = {});

/// The descriptor for a document; empty also while the practice prints no QR codes and nothing overrides that.
QString sys_gen_qrpay(const QrPayment& payment, const QString& ownIban, const QrPaymentOptions& options);

} // namespace zepir
