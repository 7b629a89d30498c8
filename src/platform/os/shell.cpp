#include "platform/os/shell.h"

#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/process.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace zepir {

Status openDocument(const QString& path)
{
    const QFileInfo file(resolvePath(path));
    if (!file.exists() || !QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath())))
        return Error{0, "Nemohu otevřít soubor " + path};
    return {};
}

Status showInFileManager(const QString& path)
{
    const QFileInfo file(resolvePath(path));
    if (!file.exists())
        return Error{0, "Nemohu najít soubor " + path};
    // The file managers of the free desktops answer this call on the session bus.
    const QString bus = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    const QString sender = QStandardPaths::findExecutable("dbus-send");
    if (!bus.isEmpty() && !sender.isEmpty()) {
        const Result<int> shown =
            runProgram(sender, {"--session", "--print-reply", "--dest=org.freedesktop.FileManager1",
                                "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1.ShowItems",
                                "array:string:" + QUrl::fromLocalFile(file.absoluteFilePath()).toString(), "string:"});
        if (shown && *shown == 0)
            return {};
    }
    return openDocument(file.absolutePath());
}

FileAssociation associationOf(const QString& extension)
{
    const QMimeType type =
        QMimeDatabase().mimeTypeForFile("file." + extension.toLower(), QMimeDatabase::MatchExtension);
    if (type.isDefault())
        return {};
    // The user's own choices come first, then what the installed programs offer.
    const QStringList lists = QStandardPaths::locateAll(QStandardPaths::GenericConfigLocation, "mimeapps.list") +
                              QStandardPaths::locateAll(QStandardPaths::ApplicationsLocation, "mimeinfo.cache");
    const QRegularExpression entry("^" + QRegularExpression::escape(type.name()) + R"(=([^;\n]+)\.desktop)",
                                   QRegularExpression::MultilineOption);
    for (const QString& list : lists) {
        if (const auto found = entry.match(QString::fromUtf8(readFile(list).valueOr({}))); found.hasMatch())
            return {found.captured(1), type.comment()};
    }
    return {{}, type.comment()};
}

bool isWebAddress(const QString& address)
{
    const QUrl url(address.trimmed());
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

Status openWebAddress(const QString& address)
{
    if (!isWebAddress(address) || !QDesktopServices::openUrl(QUrl(address.trimmed())))
        return Error{0, "Nemohu otevřít webovou adresu " + address};
    return {};
}

Status playSound(const QString& path)
{
    const QFileInfo file(resolvePath(path));
    for (const char* player : {"pw-play", "paplay", "aplay"}) {
        if (file.isFile() && startProgram(QStandardPaths::findExecutable(player), {file.absoluteFilePath()}))
            return {};
    }
    return Error{0, "Nemohu přehrát soubor " + path};
}

Status composeMail(const QString& address, const QString& subject, const QString& body)
{
    QByteArrayList fields;
    if (!subject.isEmpty())
        fields << "subject=" + QUrl::toPercentEncoding(subject);
    if (!body.isEmpty())
        fields << "body=" + QUrl::toPercentEncoding(body);
    QByteArray link = "mailto:" + QUrl::toPercentEncoding(address.trimmed(), "@,");
    if (!fields.isEmpty())
        link += '?' + fields.join('&');
    if (!QDesktopServices::openUrl(QUrl::fromEncoded(link)))
        return Error{0, "Nemohu spustit poštovní program."};
    return {};
}

} // namespace zepir
