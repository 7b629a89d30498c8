#include "practice/core/payment_details.h"

#include "platform/core/text.h"
#include "practice/core/settings.h"

namespace zepir {

QString tiskiban()
{
    return isBlank(uconfig.cZibFakBankIban()) ? fconfig.cZibIBAN() : uconfig.cZibFakBankIban();
}

QString tiskbic()
{
    return isBlank(uconfig.cZibFakBankBic()) ? fconfig.cZibBIC() : uconfig.cZibFakBankBic();
}

QString sys_gen_qrpay(const QrPayment& payment)
{
    return paymentDescriptor(payment, tiskiban(), 10'000'000);
}

} // namespace zepir
