#include "framework/sys/text.h"

#include "platform/core/clock.h"
#include "platform/core/codepage.h"
#include "platform/core/text.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QUuid>

#include <array>

namespace zepir {
namespace {

constexpr int kIsoMomentLength = 19;

} // namespace

Decimal leadingNumber(const QString& text)
{
    // Blanks, a sign, at most 18 digits and at most 10 decimals after "." or ",": read by hand, as a posting reads
    // the rate of every line this way.
    const auto isDigit = [&](qsizetype at) { return at < text.size() && text[at] >= u'0' && text[at] <= u'9'; };
    qsizetype at = 0;
    while (at < text.size() && (text[at] == u' ' || (text[at] >= u'\t' && text[at] <= u'\r')))
        ++at;
    const qsizetype begin = at;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+'))
        ++at;
    for (int digits = 0; digits < 18 && isDigit(at); ++digits)
        ++at;
    if (at < text.size() && (text[at] == u'.' || text[at] == u',') && isDigit(at + 1)) {
        ++at;
        for (int decimals = 0; decimals < 10 && isDigit(at); ++decimals)
            ++at;
    }
    return Decimal::parse(QStringView(text).sliced(begin, at - begin)).value_or(0);
}

QString dph2str(Decimal rate)
{
    return rate.toString(1).rightJustified(4);
}

QString sys_dej_escaped_string(const QString& text, const QString& quote)
{
    // Either bracket rewrites both: a closing one left in a literal begun with "[" would end it early and let the rest
    // of the text be read as expression.
    const bool brackets = quote.contains('[') || quote.contains(']');
    const QString opening = brackets ? "[" : quote;
    const QString closing = brackets ? "]" : quote;
    QString escaped;
    for (const QChar c : text) {
        if (c == opening || c == closing)
            escaped += closing + " + chr(" + QString::number(quint8(encode(QString(c))[0])) + ") + " + opening;
        else
            escaped += c;
    }
    return escaped;
}

QString get_dat_lit(QDate date)
{
    return QString("{^%1-%2-%3}").arg(date.year()).arg(date.month()).arg(date.day());
}

QDate sys_dej_datum(const QString& text)
{
    return QDate(text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt());
}

QString sys_dej_datcas(DateTime moment)
{
    const DateTime now = Clock::now();
    if (moment.isNull())
        moment = now;
    const int minutes = QDateTime(now.date(), now.time()).offsetFromUtc() / 60;
    return moment.date().toString(Qt::ISODate) + 'T' + moment.time().toString(Qt::ISODate) + (minutes > 0 ? '+' : '-') +
           zeroPadded(qAbs(minutes) / 60, 2) + ':' + zeroPadded(qAbs(minutes) % 60, 2);
}

DateTime sys_dej_datcas(const QString& text)
{
    if (text.left(kIsoMomentLength).trimmed().size() < kIsoMomentLength)
        return Clock::now();
    const QDate date = sys_dej_datum(text);
    const QTime time = QTime::fromString(text.mid(11, 8), "hh:mm:ss");
    return date.isValid() && time.isValid() ? DateTime(date, time) : DateTime();
}

QChar sys_odhackuj(QChar c)
{
    // The accented letters all lie in the two blocks after ASCII: a table of them, as the word index strips the
    // accents of every character of a practice's texts.
    constexpr char16_t kFirst = 0x80;
    constexpr char16_t kEnd = 0x180;
    static const std::array<char16_t, kEnd - kFirst> plainOf = [] {
        const QString accented = "ÁÂĂÄĄĆÇČĎĐÉĘËĚÍÎĹĽŁŃŇÓÔŐÖŔŘŠŚŞŤŢŮÚŰÜÝŽŹŻáâăäąćçčďđéęëěíîĺľńňóôőöŕřšśşťţůúűüýžźż";
        const QString plain = "AAAAACCCDDEEEEIILLLNNOOOORRSSSTTUUUUYZZZaaaaacccddeeeeiillnnoooorrsssttuuuuyzzz";
        std::array<char16_t, kEnd - kFirst> table{};
        for (char16_t code = kFirst; code < kEnd; ++code)
            table[code - kFirst] = code;
        // Backwards, so that the first of a letter listed twice counts.
        for (qsizetype k = accented.size() - 1; k >= 0; --k)
            table[accented[k].unicode() - kFirst] = plain[k].unicode();
        return table;
    }();
    const char16_t code = c.unicode();
    return code >= kFirst && code < kEnd ? QChar(plainOf[code - kFirst]) : c;
}

QString sys_odhackuj(const QString& text)
{
    QString result = text;
    for (QChar& c : result)
        c = sys_odhackuj(c);
    return result;
}

QStringList sys_cut_string(const QString& text, int width)
{
    width = std::max(width, 1);
    QStringList lines;
    QString rest = text.trimmed();
    while (rest.size() > width) {
        const qsizetype blank = rest.lastIndexOf(' ', width);
        const qsizetype cut = blank > 0 ? blank : width;
        lines << rtrim(rest.left(cut));
        rest = rest.mid(cut).trimmed();
    }
    return lines << rest;
}

bool sys_iscislo(const QString& text)
{
    return text.isEmpty() || isDigits(text);
}

QString sklonovani(const QString& word, qint64 count)
{
    if (word != "záznam" || count == 1)
        return word;
    return count >= 2 && count <= 4 ? "záznamy" : "záznamů";
}

QString sklonovani_trzby(qint64 count, bool accusative)
{
    const qint64 last = count % 10;
    const bool one = count == 1 || (count > 20 && last == 1);
    const bool few = (count >= 2 && count <= 4) || (count > 20 && last >= 2 && last <= 4);
    if (one)
        return accusative ? "tržbu" : "tržba";
    return few ? "tržby" : "tržeb";
}

QString sys_dej_guid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QString sys_uprav_hostname(const QString& typed)
{
    static const QRegularExpression prefix(R"(^(ftp:|htt?ps?:|[/\\])+)", QRegularExpression::CaseInsensitiveOption);
    return typed.trimmed().remove(prefix);
}

} // namespace zepir
