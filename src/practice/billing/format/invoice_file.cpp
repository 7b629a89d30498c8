#include "practice/billing/format/invoice_file.h"

#include "platform/core/text.h"

#include <algorithm>

namespace zepir {
namespace {

QString zeroFilled(const QString& text, int width)
{
    return text.trimmed().rightJustified(width, u'0').right(width);
}

QString kindOfCare(const BillingSettings& settings)
{
    if (!isBlank(settings.kindOfCare))
        return settings.kindOfCare;
    return settings.dental ? "29" : "01";
}

QString letterOf(InvoiceInterval interval)
{
    return interval == InvoiceInterval::Monthly ? "M" : interval == InvoiceInterval::Quarterly ? "Q" : "J";
}

QByteArray record(const BatchFile& file, char mark, std::initializer_list<Value> values)
{
    return formatRecord(invoiceRecords()[mark], values, "Faktura pro pojišťovnu " + file.addressee().insurer);
}

QByteArray header(const BatchFile& file, InvoiceKind kind)
{
    const BillingSettings& settings = file.settings();
    const qsizetype dash = settings.bankAccount.indexOf(u'-');
    const QString prefix = dash < 0 ? QString() : settings.bankAccount.left(dash);
    return record(file, 'F',
                  {settings.icz, settings.ico, settings.branchOfIco, file.addressee().insurer, settings.insurerBranch(),
                   int(kind == InvoiceKind::ForBatches), int(kind == InvoiceKind::ForPeriod), settings.bankCode,
                   zeroFilled(prefix, 6), zeroFilled(settings.bankAccount.mid(dash + 1, 10), 10)});
}

QByteArrayList batchList(const BatchFile& file, const AgreedPayments& agreed)
{
    const BatchPeriod& period = file.addressee().period;
    QByteArrayList lines;
    const auto add = [&](int number, PaymentKind kind, Decimal points, Decimal money) {
        lines << record(file, 'D', {number, period.cDavMes(), period.cDavRok(), int(kind), points, money});
    };

    const PaymentKind careKind = agreed.maximum.isZero() ? PaymentKind::Performance : PaymentKind::Maximum;
    for (const Batch& batch : file.batches())
        add(batch.number, careKind, batch.sums.points, batch.sums.inBatches());
    if (!agreed.flatRate.isZero())
        add(file.numbering().nextBatch(), PaymentKind::FlatRate, 0, agreed.flatRate);
    if (!agreed.capitation.isZero())
        add(file.numbering().nextBatch(), PaymentKind::Capitation, 0, agreed.capitation);
    return lines;
}

} // namespace

Decimal AgreedPayments::totalWith(const CareSums& care) const
{
    const Decimal agreed = flatRate.isZero() ? care.total() + capitation : flatRate;
    // A maximum caps what the care and the contract give; it never asks for more.
    return !maximum.isZero() && maximum < agreed ? maximum : agreed;
}

QByteArray davkafak(const BatchFile& file, const Invoice& invoice)
{
    const Addressee& to = file.addressee();
    const CareSums sums = file.sums();
    const Decimal total = invoice.agreed.totalWith(sums);
    const QString number = zeroFilled(invoice.number, 10);
    const QString care = kindOfCare(file.settings());

    QByteArrayList lines{header(file, invoice.options.kind)};
    if (invoice.options.kind == InvoiceKind::ForPeriod) {
        lines << record(file, 'Z',
                        {number, invoice.issued, invoice.due, to.period.cDavMes(), to.period.cDavRok(), total,
                         to.cTypPP(), int(invoice.options.payment), letterOf(invoice.options.interval), care});
    } else {
        const QByteArrayList batches = batchList(file, invoice.agreed);
        lines << record(file, 'V',
                        {number, invoice.issued, invoice.due, to.period.cDavMes(), to.period.cDavRok(), total,
                         sums.points, sums.inBatches(), int(batches.size()), to.cTypPP(), care});
        lines << batches;
    }
    return lines.join("\r\n");
}

std::optional<QString> dejcisfakt(const QString& last, const std::function<bool(const QString&)>& isTaken)
{
    const int width = std::max(1, int(last.trimmed().size()));
    const auto after = [&](qint64 number) { return zeroPadded(number + 1, width).right(width); };
    const qint64 start = isDigits(last.trimmed()) ? last.toLongLong() : 0;
    for (QString number = after(start); number.toLongLong() != start; number = after(number.toLongLong())) {
        if (!isTaken(number))
            return number;
    }
    return std::nullopt;
}

} // namespace zepir
