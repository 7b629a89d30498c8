#include "framework/ui/kody/qr_payment.h"

#include "framework/context/settings.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"

namespace zepir {
namespace {

constexpr int kMessageLength = 25;

QString withoutCzechAccents(QString text)
{
    for (QChar& letter : text)
        if (QStringView(u"ĚŠČŘŽÝÁÍÉÓÚŮĎŤŇěščřžýáíéóúůďťň").contains(letter))
            letter = letter.decomposition().front();
    return text;
}

QString ibanOf(const QString& account, const QString& ownIban)
{
    QString iban = account.startsWith("@@") ? account.mid(2).section(u'+', 0, 0) : ownIban;
    return iban.remove(u' ').remove(u'-');
}

} // namespace

QString paymentDescriptor(const QrPayment& payment, const QString& ownIban, const Decimal& limit,
                          const QrPaymentOptions& options)
{
    if (payment.amount <= 0 || payment.amount >= limit)
        return {};

    QString text = "SPD*1.0*";
    // A value is written as it is given, but for the asterisk that would end it early: the banks' format has it as
    // "%2A".
    const auto add = [&text](const char* key, QString value) {
        text += QString(key) + u':' + value.replace(u'*', "%2A") + u'*';
    };
    const auto addFilled = [&add](const char* key, const QString& value) {
        if (!isBlank(value))
            add(key, value.trimmed());
    };
    add("ACC", ibanOf(payment.account, ownIban));
    add("AM", payment.amount.toString(2));
    add("CC", isBlank(payment.currency) ? "CZK" : payment.currency.trimmed());
    addFilled("DT", dtos(options.instant ? Clock::today() : payment.dueDate));
    if (options.instant)
        add("PT", "IP");
    add("X-VS", payment.variableSymbol.trimmed());
    addFilled("X-KS", payment.constantSymbol);
    addFilled("X-SS", payment.specificSymbol);
    // The first characters of the message, even where the last of them is a blank.
    if (payment.complete && !isBlank(payment.message))
        add("MSG", withoutCzechAccents(payment.message.trimmed()).left(kMessageLength));
    if (!isBlank(options.phone)) {
        add("NT", "P");
        add("NTA", options.phone.trimmed());
    }
    return text;
}

QString sys_gen_qrpay(const QrPayment& payment, const QString& ownIban, const QrPaymentOptions& options)
{
    const bool wanted = firconfig.lZibTiskQR() || options.instant || options.always;
    return wanted ? paymentDescriptor(payment, ownIban, "9999999.99"_d, options) : QString();
}

} // namespace zepir
