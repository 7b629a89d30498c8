#include "practice/billing/format/record_layout.h"

#include "platform/core/codepage.h"
#include "platform/core/error.h"
#include "platform/core/text.h"

#include <QScopeGuard>

#include <algorithm>

namespace zepir {
namespace {

using Kind = RecordField::Kind;

CodePage codePageOf(const RecordField& field)
{
    return field.kind == Kind::DosText ? CodePage::Ibm852 : CodePage::Windows1250;
}

/// Not yet aligned, which the caller does in bytes.
QString formatNumber(const RecordField& field, Decimal number, const QString& subject)
{
    QString text = number.toString(field.decimals);
    if (text.size() > field.width) {
        throw Failure(kErrorNumericOverflow, QString("%1: hodnota %2 se nevejde do údaje \"%3\" (počet míst: %4).")
                                                 .arg(subject, number.toCzech(field.decimals), field.caption)
                                                 .arg(field.width));
    }
    return text;
}

/// Aligned right, its digits written as bytes: a text for each number cost more than the rest of the record.
void appendNumber(QByteArray& bytes, const RecordField& field, Decimal number, const QString& subject)
{
    // Below this bound the number in its last places fits 64 bits; a larger one takes the long way.
    constexpr qint64 kBound = 1'000'000'000'000;
    if (field.decimals > 6 || number.abs() >= Decimal(kBound)) {
        const QString text = formatNumber(field, number, subject);
        bytes.append(field.width - text.size(), ' ');
        appendEncoded(bytes, text);
        return;
    }
    const qint64 scaled = number.toScaled(field.decimals);
    char text[32];
    char* const end = std::end(text);
    char* at = end;
    qint64 rest = scaled < 0 ? -scaled : scaled;
    int digits = 0;
    do {
        if (digits == field.decimals && digits > 0)
            *--at = '.';
        *--at = char('0' + rest % 10);
        rest /= 10;
        ++digits;
    } while (rest > 0 || digits <= field.decimals);
    if (scaled < 0)
        *--at = '-';
    if (end - at > field.width)
        (void)formatNumber(field, number, subject); // throws, naming the field
    bytes.append(field.width - (end - at), ' ');
    bytes.append(at, end - at);
}

/// ddmmyyyy, or nothing for the empty date.
void appendDate(QByteArray& bytes, QDate date)
{
    if (date.isNull())
        return;
    // One conversion from the day number, where asking for the day, the month and the year makes three.
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    const auto digits = [&](int number, int count) {
        char text[4];
        for (int i = count - 1; i >= 0; --i, number /= 10)
            text[i] = char('0' + number % 10);
        bytes.append(text, count);
    };
    digits(day, 2);
    digits(month, 2);
    digits(year, 4);
}

QString readable(const RecordField& field, const QString& text)
{
    if (isBlank(text))
        return {};
    if (field.kind == Kind::BirthNumber)
        return storedBirthNumber(text);
    if (field.kind == Kind::Date && !parseInterfaceDate(text).isNull())
        return dtoc(parseInterfaceDate(text));
    if (const auto number = Decimal::parse(text); number && field.kind == Kind::Number)
        return number->toCzech(field.decimals);
    return text.trimmed();
}

} // namespace

int RecordLayout::width() const
{
    int width = 0;
    for (const RecordField& field : fields)
        width += field.width;
    return width;
}

QByteArray formatRecord(const RecordLayout& layout, std::initializer_list<Value> values, const QString& subject)
{
    QByteArray record;
    appendRecord(record, layout, values, subject);
    return record;
}

void appendRecord(QByteArray& bytes, const RecordLayout& layout, std::initializer_list<Value> values,
                  const QString& subject)
{
    if (std::ssize(values) != std::ranges::count_if(layout.fields, [](const auto& f) { return f.kind != Kind::Fixed; }))
        throw Failure(0, "Počet údajů neodpovídá větě " + layout.title + ".");

    const qsizetype from = bytes.size();
    // Grown by half again rather than to the record's end: a file of many records would be moved for each otherwise.
    if (const qsizetype needed = from + layout.width(); needed > bytes.capacity())
        bytes.reserve(std::max(needed, bytes.capacity() + bytes.capacity() / 2));
    auto restore = qScopeGuard([&] { bytes.truncate(from); });
    const Value* value = values.begin();
    for (const RecordField& field : layout.fields) {
        const qsizetype start = bytes.size();
        if (field.kind == Kind::Fixed) {
            appendEncoded(bytes, field.fixedText);
        } else if (field.kind == Kind::Date) {
            appendDate(bytes, as<QDate>(*value++));
        } else if (field.kind == Kind::Number) {
            appendNumber(bytes, field, as<Decimal>(*value++), subject);
        } else {
            const Value& given = *value++;
            const QString text =
                field.kind == Kind::BirthNumber ? bareBirthNumber(as<QString>(given)) : as<QString>(given);
            // Cut and padded as bytes: both pages write a space as it is, and a padded copy of each text costs.
            appendEncoded(bytes, QStringView(text).first(std::min<qsizetype>(text.size(), field.width)),
                          codePageOf(field));
        }
        bytes.append(field.width - (bytes.size() - start), ' ');
    }
    // A line break that came in with imported data would split the record.
    std::replace_if(
        bytes.begin() + from, bytes.end(), [](char c) { return uchar(c) < ' '; }, ' ');
    restore.dismiss();
}

QList<ReadField> parseRecord(const RecordLayout& layout, QByteArrayView line)
{
    QList<ReadField> fields;
    for (const RecordField& field : layout.fields) {
        const QByteArrayView bytes = line.first(std::min<qsizetype>(field.width, line.size()));
        line = line.sliced(bytes.size());
        if (field.kind != Kind::Fixed)
            fields << ReadField{field.caption, readable(field, decode(bytes, codePageOf(field)))};
    }
    return fields;
}

QString bareBirthNumber(const QString& stored)
{
    return padr(stored, 13).remove(8, 1).remove(5, 1).remove(2, 1);
}

QString storedBirthNumber(const QString& bare)
{
    return rtrim(padr(bare, 10).insert(6, u'/').insert(4, u'-').insert(2, u'-'));
}

QDate parseInterfaceDate(const QString& text)
{
    if (text.size() != 8 || !isDigits(text))
        return {};
    return {text.right(4).toInt(), text.mid(2, 2).toInt(), text.left(2).toInt()};
}

QString odhackuj(QString text)
{
    constexpr QStringView kAccented = u"ĚŠČŘŽÝÁÍÉÓÚŮĎŤŇěščřžýáíéóúůďťň";
    constexpr QStringView kPlain = u"ESCRZYAIEOUUDTNescrzyaieouudtn";
    for (QChar& c : text) {
        if (const qsizetype at = kAccented.indexOf(c); at >= 0)
            c = kPlain[at];
    }
    return text;
}

} // namespace zepir
