#include "platform/core/text.h"

#include <algorithm>

namespace zepir {
namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

bool isBlank(QStringView text)
{
    return text.trimmed().isEmpty();
}

bool isDigits(QStringView text)
{
    return !text.isEmpty() && std::ranges::all_of(text, isDigit);
}

QString digitsOnly(QStringView text)
{
    QString digits;
    std::ranges::copy_if(text, std::back_inserter(digits), isDigit);
    return digits;
}

QString rtrim(QString text)
{
    qsizetype size = text.size();
    while (size > 0 && text.at(size - 1) == u' ')
        --size;
    text.truncate(size);
    return text;
}

QString ltrim(QString text)
{
    qsizetype blanks = 0;
    while (blanks < text.size() && text.at(blanks) == u' ')
        ++blanks;
    return text.remove(0, blanks);
}

QString padr(const QString& text, int width, QChar fill)
{
    return text.leftJustified(width, fill, true);
}

QString padl(const QString& text, int width, QChar fill)
{
    return text.rightJustified(width, fill, true);
}

QString zeroPadded(qint64 number, int width)
{
    return QString("%1").arg(number, width, 10, QChar(u'0'));
}

QString withoutAccents(const QString& text)
{
    // A stroke is part of its letter, so normalisation leaves these whole.
    constexpr QStringView kStroked = u"ŁłĐđØø";
    constexpr QStringView kPlain = u"LlDdOo";

    QString result;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (const qsizetype stroked = kStroked.indexOf(c); stroked >= 0)
            result += kPlain[stroked];
        else if (!c.isMark())
            result += c;
    }
    return result;
}

QString peerReason(const QString& text)
{
    constexpr qsizetype kShown = 500;
    const QString reason = text.trimmed();
    return reason.size() <= kShown ? reason : reason.left(kShown) + QString(u'\u2026');
}

QString czechCount(int count, const char* one, const char* few, const char* many)
{
    const char* noun = count == 1 ? one : count >= 2 && count <= 4 ? few : many;
    return QString("%1 %2").arg(count).arg(noun);
}

QString joinFilled(const QStringList& parts, const QString& separator)
{
    QStringList filled;
    for (const QString& part : parts)
        if (!isBlank(part))
            filled << part.trimmed();
    return filled.join(separator);
}

} // namespace zepir
