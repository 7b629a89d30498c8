#include "practice/core/text_formats.h"

#include "framework/sys/web.h"
#include "platform/core/codepage.h"
#include "platform/core/text.h"

#include <QRegularExpression>
#include <QUrl>

namespace zepir {

QString rtf_preloz(const QString& text, bool fragment)
{
    const QByteArray bytes = encode(text);
    QString rtf;
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        const char c = bytes[at];
        if (c == '{' || c == '}') {
            rtf += c == '{' ? R"(\lang1033\f1\{\lang1029\f0)" : R"(\lang1033\f1\} \lang1029\f0)";
            // Without a delimiter the font's number would swallow what follows.
            const char next = at + 1 < bytes.size() ? bytes[at + 1] : '\0';
            if (next == ' ' || (next >= '0' && next <= '9'))
                rtf += u' ';
        } else if (c == '\\') {
            rtf += R"(\\)";
        } else if (uchar(c) > 127) {
            rtf += R"(\')" + QString::number(uchar(c), 16);
        } else {
            rtf += QLatin1Char(c);
        }
    }
    if (fragment)
        return rtf;
    return R"({\rtf1\ansi\ansicpg1250\deff0\deflang1029{\fonttbl{\f0\fnil\fcharset238{\*\fname Arial;}Arial CE;})"
           R"({\f1\fnil\fcharset0 Arial;}}\viewkind4\uc1\pard \f0\fs18\b0\i0\ulnone\cf0 )" +
           rtf + R"( \par })";
}

QString url_koduj(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text.trimmed()));
}

QString mapSearch(QString name, QString street, QString town)
{
    town.remove(QRegularExpression("[0-9+/]"));
    return "#st=s@sss=1@ssq=" +
           mapSearchTerm(joinFilled({name.replace(u',', u' '), street.replace(u',', u' '), town}, ","));
}

QString streetLine(const QString& street, const QString& house, const QString& orientation)
{
    const QString number = house.trimmed();
    const QString second = orientation.trimmed();
    return street.trimmed() + ' ' + number + (!number.isEmpty() && !second.isEmpty() ? "/" : "") + second;
}

} // namespace zepir
