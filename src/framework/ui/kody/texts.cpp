#include "framework/ui/kody/texts.h"

#include "framework/sys/text.h"
#include "platform/core/text.h"

#include <QRegularExpression>

namespace zepir {
namespace {

QStringList linesWith(const QString& settings, const QString& key)
{
    return QString(settings).replace('\r', '\n').split('\n').filter(key + '=');
}

} // namespace

QString normalizuj(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString upper = text;
    const QStringView kept = normalizuj(std::span(upper.data(), size_t(upper.size())));
    return kept.size() == upper.size() ? upper : kept.toString();
}

QStringView normalizuj(std::span<QChar> text)
{
    size_t end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    size_t begin = 0;
    while (begin < end && text[begin] == u' ')
        ++begin;
    // One character for one: QString::toUpper would turn "ß" into "SS", and "µ" into a Greek letter. The word index
    // normalises every text of the practice, most of it plain letters, which need no look-up.
    for (QChar& c : text.subspan(begin, end - begin)) {
        const char16_t code = c.unicode();
        if (code >= u'a' && code <= u'z')
            c = QChar(char16_t(code - u'a' + u'A'));
        else if (code == u'\r' || code == u'\n')
            c = u' ';
        else if (code >= 128)
            c = sys_odhackuj(c == u'µ' ? c : c.toUpper());
    }
    return QStringView(text.data() + begin, qsizetype(end - begin));
}

QString retezec(const QString& text, int blanks)
{
    QString spaced;
    for (const QChar c : text.trimmed())
        spaced += c + QString(std::max(blanks, 1), ' ');
    return spaced;
}

QString parseleft(const QString& line)
{
    return line.contains('=') ? line.section('=', 0, 0).trimmed() : QString();
}

Value parseright(const QString& line)
{
    const QString value = parseleft(line).isEmpty() ? QString() : line.section('=', 1).trimmed();
    if (value.size() > 1 && value.startsWith('"') && value.endsWith('"'))
        return value.mid(1).chopped(1);
    if (value == ".T." || value == ".F.")
        return value == ".T.";
    if (const Decimal number = leadingNumber(value); !number.isZero() || value == "0")
        return number;
    return value;
}

Decimal conv_c2n(const QString& amount)
{
    QString kept;
    for (const QChar c : amount) {
        if ((c == '.' || c == ',') && !kept.contains('.'))
            kept += '.';
        else if (c.isDigit() || c == '-' || c == 'E')
            kept += c;
    }
    Decimal number = leadingNumber(kept);
    const int exponent = std::clamp(kept.section('E', 1, 1).toInt(), -Decimal::kPlaces, 18);
    for (int i = 0; i < qAbs(exponent); ++i)
        number = exponent > 0 ? number * 10 : number / 10;
    return number;
}

QString dejprinterparm(const QString& settings)
{
    QString kept = linesWith(settings, "COPIES").isEmpty() ? "" : "COPIES=1\r\n";
    for (const char* key : {"ORIENTATION", "PAPERSIZE", "PAPERLENGTH", "PAPERWIDTH"}) {
        if (const QStringList lines = linesWith(settings, key); !lines.isEmpty())
            kept += lines.last() + "\r\n";
    }
    return kept;
}

QString dej_expr_property(const QString& settings, const QString& name)
{
    return linesWith(settings, name.trimmed().toUpper()).value(0).section('=', 1);
}

QString parse_vs(const QString& text)
{
    static const QRegularExpression afterMark(R"(^\s*/?\s*([0-9]*))");
    const QString upper = text.trimmed().toUpper();
    if (!upper.contains("VS") && !isDigits(upper.left(1)))
        return {};
    return afterMark.match(upper.contains("VS") ? upper.section("VS", 1) : upper).captured(1);
}

QString orez_ucet(const QString& account)
{
    static const QRegularExpression leadingZeros("^0+");
    QString digits;
    for (const QString& part : account.section('/', 0, 0).split('-'))
        digits += digitsOnly(part).remove(leadingZeros);
    return padr(digits + digitsOnly(account.section('/', 1)), int(account.size()));
}

int dej_sufix_karty(const QString& card)
{
    static const QRegularExpression lastDigits("[0-9]{1,4}$");
    if (isBlank(card))
        return 0;
    const int suffix = lastDigits.match(card.trimmed()).captured().toInt();
    return suffix == 0 ? 9999 : suffix;
}

} // namespace zepir
