#pragma once

#include "framework/ui/kody/qr_payment.h"

namespace zepir {

/// The account that prints and QR codes name: the doctor's own, or else the practice's.
QString tiskiban();
QString tiskbic();

/// The text of the QR payment code; empty unless the amount is above 0 and below ten million.
QString sys_gen_qrpay(const QrPayment& payment);

/// Lets report templates call these three by name.
void registerPaymentFunctions();

} // namespace zepir
