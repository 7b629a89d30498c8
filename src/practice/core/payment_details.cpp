#include "practice/core/payment_details.h"

#include "platform/core/text.h"
#include "platform/expr/added_functions.h"
#include "practice/core/settings.h"

namespace zepir {
namespace {

using Arguments = std::span<const Value>;

template <class T>
T argument(Arguments given, size_t position)
{
    return position <= given.size() ? as<T>(given[position - 1]) : T{};
}

/// The ninth argument, an instant payment, has no effect in the practice.
QrPayment paymentOf(Arguments given)
{
    return {.account = argument<QString>(given, 1),
            .amount = argument<Decimal>(given, 2),
            .currency = argument<QString>(given, 3),
            .variableSymbol = argument<QString>(given, 4),
            .dueDate = argument<QDate>(given, 5),
            .constantSymbol = argument<QString>(given, 6),
            .specificSymbol = argument<QString>(given, 7),
            .message = argument<QString>(given, 8),
            .complete = argument<bool>(given, 10)};
}

} // namespace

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

void registerPaymentFunctions()
{
    addFunction("tiskiban", 0, 1, [](Arguments) -> Value { return tiskiban(); });
    addFunction("tiskbic", 0, 1, [](Arguments) -> Value { return tiskbic(); });
    addFunction("sys_gen_qrpay", 2, 10, [](Arguments given) -> Value { return sys_gen_qrpay(paymentOf(given)); });
}

} // namespace zepir
