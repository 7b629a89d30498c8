#include "platform/net/mime.h"

#include <QUrl>

#include <algorithm>

namespace zepir {
namespace {

bool isPlain(const QString& text)
{
    return std::ranges::all_of(text, [](QChar letter) { return letter >= u' ' && letter <= u'~'; });
}

/// RFC 2047 words, each short enough for a line and made of whole characters.
QByteArray headerValue(const QString& text)
{
    if (isPlain(text))
        return text.toLatin1().replace(", ", ",\r\n ");
    QByteArrayList words;
    const QList<uint> letters = text.toUcs4();
    for (qsizetype at = 0; at < letters.size(); at += 12) {
        const auto* start = reinterpret_cast<const char32_t*>(letters.constData() + at);
        const QString word = QString::fromUcs4(start, std::min<qsizetype>(12, letters.size() - at));
        words << "=?utf-8?B?" + word.toUtf8().toBase64() + "?=";
    }
    return words.join("\r\n ");
}

QByteArray disposition(const QString& fileName)
{
    const bool quotable = isPlain(fileName) && !fileName.contains('"') && !fileName.contains('\\');
    return "Content-Disposition: attachment;\r\n " +
           (quotable ? "filename=\"" + fileName.toLatin1() + '"'
                     : "filename*=utf-8''" + QUrl::toPercentEncoding(fileName)) +
           "\r\n";
}

void write(const MimePart& part, int depth, QByteArray& out)
{
    out += "Content-Type: " + part.type;
    if (!part.parts.empty()) {
        // Every body is Base64, in which "=_" cannot occur.
        const QByteArray boundary = "=_part" + QByteArray::number(depth) + '_';
        out += ";\r\n boundary=\"" + boundary + "\"\r\n\r\n";
        for (const MimePart& inner : part.parts) {
            out += "--" + boundary + "\r\n";
            write(inner, depth + 1, out);
        }
        out += "--" + boundary + "--\r\n";
        return;
    }
    out += "\r\nContent-Transfer-Encoding: base64\r\n";
    if (!part.id.isEmpty())
        out += "Content-ID: <" + part.id + ">\r\n";
    if (!part.fileName.isEmpty())
        out += disposition(part.fileName);
    out += "\r\n";
    const QByteArray encoded = part.body.toBase64();
    for (qsizetype at = 0; at < encoded.size(); at += 76)
        out += encoded.mid(at, 76) + "\r\n";
}

} // namespace

QByteArray mimeMessage(const std::vector<MimeHeader>& headers, const MimePart& content)
{
    QByteArray message;
    for (const auto& [name, value] : headers) {
        if (!value.isEmpty())
            message += name + ": " + headerValue(value) + "\r\n";
    }
    message += "MIME-Version: 1.0\r\n";
    write(content, 0, message);
    return message;
}

} // namespace zepir
