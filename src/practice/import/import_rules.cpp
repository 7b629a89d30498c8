#include "practice/import/import_rules.h"

#include "platform/core/collation.h"
#include "platform/core/text.h"

#include <algorithm>

namespace zepir {

QString editionLabel(Edition edition)
{
    return edition == Edition::Voltis ? "VOLTIS 8.0" : "KORVI 8.0";
}

SplitName splitName(const QString& old)
{
    SplitName name;
    name.jmeno = ltrim(old);
    const QString text = name.jmeno + u' ';
    const qsizetype first = text.indexOf(u' ');
    const qsizetype second = text.indexOf(u' ', first + 1);
    name.prij = text.left(first);
    if (second >= 0) {
        name.jm = text.mid(first + 1, second - first - 1);
        name.titul = rtrim(text.mid(second + 1));
    }
    return name;
}

SplitStreet splitStreet(const QString& old)
{
    SplitStreet street{old, {}, {}};
    const QString text = old.trimmed();
    const qsizetype blank = text.lastIndexOf(u' ');
    if (blank < 0 || !text.at(blank + 1).isDigit())
        return street;
    street.adr1 = rtrim(text.left(blank));
    street.cisPop = text.mid(blank + 1);
    if (const qsizetype slash = street.cisPop.indexOf(u'/'); slash >= 0) {
        street.cisOri = street.cisPop.mid(slash + 1);
        street.cisPop.truncate(slash);
    }
    return street;
}

QString facilityNumber(const QString& icoZar, int pocet)
{
    const QString eight = icoZar.left(8);
    return pocet == 0 ? eight : eight.left(pocet).leftJustified(8, u'0', true);
}

QString bankAccount(const QString& number, const QString& bankCode)
{
    return number.trimmed() + u'/' + bankCode;
}

QString longerNumber(const QString& old)
{
    return "00" + old;
}

QString closedMark(const QString& old)
{
    const QString mark = old.toUpper();
    return mark == "U" ? QString() : mark;
}

QString fullInvoiceYear(const QString& old, int currentYear)
{
    const QString digits = old.trimmed();
    if (digits.size() > 2)
        return digits;
    const int year = digits.toInt();
    // The century that puts the year no later than this one: a fixed turn at 20 would date an invoice of 2020 in 1920.
    return QString::number(2000 + year <= currentYear ? 2000 + year : 1900 + year);
}

QString orderingMonth(const QDate& datum, const QDate& today)
{
    const QDate month = datum.isNull() ? today : datum;
    return month.toString("yyyy/MM");
}

QString prescriptionForm(const QString& code, const QStringList& lists, const QString& copied)
{
    QString form = copied;
    if (!code.isEmpty()) {
        for (int i = 0; i < lists.size(); ++i) {
            if (lists[i].contains(code)) {
                form = QString::number(i + 1);
                break;
            }
        }
    }
    return form.isEmpty() && code == "111" ? "3" : form;
}

QString importedBirthNumber(const QString& old)
{
    QString digits = old.trimmed();
    // Some practices typed the slash themselves.
    if (digits.size() > 7 && digits[6] == u'/')
        digits.remove(6, 1);
    if ((digits.size() != 9 && digits.size() != 10) || !isDigits(digits))
        return old;
    return QString("%1-%2-%3/%4").arg(digits.left(2), digits.mid(2, 2), digits.mid(4, 2), digits.mid(6));
}

void Lifetimes::add(const QString& code, const Decimal& months)
{
    entries_.append({code, months});
    byPrefix_.clear();
}

std::optional<Decimal> Lifetimes::of(const QString& code, int width) const
{
    if (byPrefix_.isEmpty() && !entries_.isEmpty()) {
        // The index's order: Czech, equal codes as they were stored.
        QList<Entry> ordered = entries_;
        std::ranges::stable_sort(ordered,
                                 [](const Entry& a, const Entry& b) { return sortKey(a.code) < sortKey(b.code); });
        for (const Entry& entry : ordered) {
            const QString padded = entry.code.leftJustified(kCodeWidth, u' ', true);
            for (int length = 1; length <= kCodeWidth; ++length) {
                if (const QString prefix = padded.left(length); !byPrefix_.contains(prefix))
                    byPrefix_.insert(prefix, entry.months);
            }
        }
    }
    QString key = code.leftJustified(width, u' ');
    if (key.size() > kCodeWidth) {
        if (!key.mid(kCodeWidth).trimmed().isEmpty())
            return std::nullopt;
        key.truncate(kCodeWidth);
    }
    const auto found = byPrefix_.constFind(key);
    return found == byPrefix_.cend() ? std::nullopt : std::optional(*found);
}

} // namespace zepir
