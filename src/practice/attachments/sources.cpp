#include "practice/attachments/sources.h"

#include "platform/core/codepage.h"
#include "platform/net/http.h"
#include "platform/net/mime.h"
#include "platform/os/files.h"

#include <QFile>
#include <QImageWriter>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>

#include <map>

namespace zepir {
namespace {

QString nonBlank(const QString& text)
{
    return text.trimmed();
}

/// The places in a page from which a browser would load a part of it.
const QRegularExpression& resourceReference()
{
    static const QRegularExpression reference(
        R"re(<(?:img|script|input|link|source|embed)\b[^>]*?\b(src|href)\s*=\s*(["'])([^"']+)\2)re",
        QRegularExpression::CaseInsensitiveOption);
    return reference;
}

} // namespace

QString completedAddress(const QString& address)
{
    const QString trimmed = nonBlank(address);
    return trimmed.isEmpty() || trimmed.contains(":/") ? address : "http://" + trimmed;
}

QByteArray internetShortcut(const QString& address)
{
    return "[InternetShortcut]\r\nURL=" + address.toUtf8() + "\r\nIconFile=\r\nIconIndex=0";
}

Status makeShortcut(const QString& link, const QString& target)
{
    QFile::remove(link);
    if (!QFile::link(target.trimmed(), link))
        return Error{0, "Nemohu vytvořit zástupce " + link};
    return {};
}

// A page or one of its pictures; the archive as a whole is held to no more than its parts.
constexpr qint64 kPartBytes = 32 << 20;

Result<QByteArray> webArchive(const QString& address, const NetConnection& connection)
{
    const QUrl page(address.trimmed());
    const Result<HttpResponse> fetched =
        httpSend({.url = page.toString(), .connection = connection, .maxBytes = kPartBytes});
    if (!fetched)
        return fetched.error();
    if (!fetched->ok())
        return Error{fetched->status,
                     "Stránku " + address + " se nepodařilo stáhnout (" + QString::number(fetched->status) + ")."};
    QString html = QString::fromUtf8(fetched->body);

    MimePart archive{.type = R"(multipart/related; type="text/html")"};
    archive.parts.push_back({});
    std::map<QString, QByteArray> taken; // resolved address: its part's id
    QString rewritten;
    qsizetype copied = 0;
    for (auto match = resourceReference().globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        const QUrl resource = page.resolved(QUrl(found.captured(3).trimmed()));
        if (resource.scheme() != "http" && resource.scheme() != "https")
            continue;
        const QString key = resource.toString();
        if (!taken.contains(key)) {
            const Result<HttpResponse> part = httpSend({.url = key, .connection = connection, .maxBytes = kPartBytes});
            if (!part || !part->ok())
                continue;
            const QByteArray id = "part" + QByteArray::number(taken.size() + 1) + "@zepir";
            QByteArray type = part->headers.value("content-type", "application/octet-stream");
            archive.parts.push_back({.type = type.simplified(), .body = part->body, .id = id});
            taken[key] = id;
        }
        rewritten += html.mid(copied, found.capturedStart(3) - copied) + "cid:" + QString::fromLatin1(taken[key]);
        copied = found.capturedEnd(3);
    }
    rewritten += html.mid(copied);
    archive.parts.front() = {.type = "text/html; charset=utf-8", .body = rewritten.toUtf8(), .id = "page@zepir"};
    return mimeMessage({{"Subject", page.toString()}, {"Content-Location", page.toString()}}, archive);
}

ClipboardResult save_clipboard(const QMimeData* data, const QString& base)
{
    const QString nothing = "Schránka neobsahuje použitelná data.";
    if (!data)
        return {{}, nothing};
    if (data->hasUrls()) {
        QStringList files;
        for (const QUrl& url : data->urls()) {
            if (url.isLocalFile())
                files.prepend(url.toLocalFile());
        }
        if (!files.isEmpty()) {
            QString location;
            for (const QString& file : files)
                location += file + "\r\n";
            return {location, {}};
        }
    }
    for (const char* type : {"text/rtf", "application/rtf", "text/richtext", "Rich Text Format"}) {
        if (data->hasFormat(type)) {
            QByteArray rich = data->data(type);
            if (const qsizetype end = rich.indexOf('\0'); end >= 0)
                rich.truncate(end);
            const QString file = base + ".RTF";
            return writeNewFile(file, rich) ? ClipboardResult{file, {}} : ClipboardResult{};
        }
    }
    if (data->hasText()) {
        QString text = data->text();
        if (const qsizetype end = text.indexOf(QChar(0)); end >= 0)
            text.truncate(end);
        const QString file = base + ".TXT";
        return writeNewFile(file, encode(text)) ? ClipboardResult{file, {}} : ClipboardResult{};
    }
    if (data->hasImage()) {
        const QImage picture = qvariant_cast<QImage>(data->imageData());
        const QString file = base + ".JPG";
        QImageWriter writer(file, "jpeg");
        writer.setQuality(90);
        return !picture.isNull() && writer.write(picture) ? ClipboardResult{file, {}} : ClipboardResult{};
    }
    return {{}, nothing};
}

} // namespace zepir
