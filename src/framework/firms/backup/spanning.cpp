#include "framework/firms/backup/spanning.h"

#include "framework/context/msg.h"
#include "framework/ui/base/path_pickers.h"
#include "framework/ui/base/zibdlg.h"
#include "framework/ui/zip/medium_wipe.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/media.h"
#include "platform/os/paths.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace zepir {
namespace {

constexpr char kMagic[] = "ZEPIRDIL";
constexpr quint8 kFormat = 1;
constexpr int kIdLength = 16;
constexpr int kHashLength = 32;
constexpr qint64 kHeaderSize = 8 + 1 + kIdLength + 2 + 1 + 8 + kHashLength + 8 + kHashLength;
constexpr qint64 kChunk = 1 << 20;

QByteArray headerOf(const ArchivePart& part)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.writeRawData(kMagic, 8);
    out << kFormat;
    out.writeRawData(part.archive.constData(), kIdLength);
    out << quint16(part.number) << quint8(part.last) << part.length;
    out.writeRawData(part.hash.constData(), kHashLength);
    out << part.wholeLength;
    out.writeRawData(part.wholeHash.constData(), kHashLength);
    return bytes;
}

/// What a medium leaves unused of its free room: a file takes whole clusters, and a large medium has large ones.
qint64 slackOf(qint64 freeBytes)
{
    return std::clamp<qint64>(freeBytes / 100, 4096, 1 << 20);
}

qint64 roomFor(const RemovableMedium& medium)
{
    return medium.freeBytes - kHeaderSize - slackOf(medium.freeBytes);
}

/// Feeds `length` bytes of the file from `offset` to `sink`, and gives their hash.
Result<QByteArray> streamBytes(QFile& file, qint64 offset, qint64 length,
                               const std::function<bool(const QByteArray&)>& sink = {})
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.seek(offset))
        return Error{0, "Soubor " + file.fileName() + " nelze přečíst."};
    for (qint64 left = length; left > 0;) {
        const QByteArray chunk = file.read(std::min(left, kChunk));
        if (chunk.isEmpty())
            return Error{0, "Soubor " + file.fileName() + " je kratší, než má být."};
        if (sink && !sink(chunk))
            return Error{0, "Nelze zapsat na médium."};
        hash.addData(chunk);
        left -= chunk.size();
    }
    return hash.result();
}

bool gives(const Result<QByteArray>& hash, const QByteArray& expected)
{
    return hash && *hash == expected;
}

QString partName(int number)
{
    return QString::number(number) + ". díl archívu";
}

/// Written aside on the medium and renamed into place, then read back.
Status writePart(QFile& whole, qint64 offset, const ArchivePart& part, const QString& path)
{
    {
        AsideFile aside(path);
        QFile out(aside.path());
        if (!out.open(QIODevice::WriteOnly) || out.write(headerOf(part)) != kHeaderSize)
            return Error{0, "Na médium nelze zapsat soubor " + path + "."};
        const auto written = streamBytes(whole, offset, part.length,
                                         [&](const QByteArray& chunk) { return out.write(chunk) == chunk.size(); });
        ZEPIR_TRY(written);
        if (!out.flush())
            return Error{0, "Na médium nelze zapsat soubor " + path + "."};
        out.close();
        ZEPIR_TRY(aside.commit());
    }
    const std::optional<ArchivePart> back = archivePartOf(path);
    QFile written(path);
    const bool same = back && back->hash == part.hash && back->archive == part.archive && openToRead(written, path) &&
                      written.size() == kHeaderSize + part.length &&
                      gives(streamBytes(written, kHeaderSize, part.length), part.hash);
    if (!same)
        return Error{0, partName(part.number) + " se na médiu " + path + " nepodařilo ověřit."};
    return {};
}

/// The medium that the user names for the next part, once it is fit for it.
std::optional<QString> mediumForPart(const AskForMedium& ask, const ArchivePart& part, const QString& name,
                                     bool wipeMedia)
{
    for (;;) {
        const std::optional<QString> folder = ask(part.number);
        if (!folder)
            return std::nullopt;
        const QString path = joinPath(*folder, name);
        const std::optional<RemovableMedium> medium = removableMediumOf(path);
        if (!medium || !folderExists(*folder)) {
            msg::chyba("Další díl archívu lze zapsat jen na vyjímatelné médium, " + *folder + " jím není.");
            continue;
        }
        if (const auto held = archivePartOf(path); held && held->archive == part.archive) {
            msg::chyba("Médium " + medium->name + " už nese " + partName(held->number) + ". Vložte jiné médium.");
            continue;
        }
        bool wiped = false;
        if (const auto wipeable = wipeMedia ? wipeableMediumOf(path) : std::nullopt; wipeable && mayWipe(*wipeable)) {
            if (const Status done = wipeMedium(wipeable->root, path); !done || !eraseFile(path)) {
                msg::chyba(done ? "Nepodařilo se vymazat archív " + path : done.error().text);
                continue;
            }
            wiped = true;
        }
        if (!wiped && fileExists(path)) {
            if (!msg::lanone("Vymazat již existující archív " + path + '?'))
                continue;
            if (const Status erased = eraseFile(path); !erased) {
                msg::chyba("Nepodařilo se vymazat archív " + path);
                continue;
            }
        }
        if (const auto emptied = removableMediumOf(path); !emptied || roomFor(*emptied) <= 0) {
            msg::chyba("Na médiu " + medium->name + " není pro další díl archívu místo.");
            continue;
        }
        return folder;
    }
}

} // namespace

std::optional<ArchivePart> archivePartOf(const QString& file)
{
    QFile in(file);
    if (!openToRead(in, file))
        return std::nullopt;
    QDataStream header(in.read(kHeaderSize));
    QByteArray magic(8, '\0');
    quint8 format = 0;
    if (header.readRawData(magic.data(), 8) != 8 || magic != kMagic)
        return std::nullopt;
    header >> format;
    if (format != kFormat)
        return std::nullopt;
    ArchivePart part;
    part.archive.resize(kIdLength);
    part.hash.resize(kHashLength);
    part.wholeHash.resize(kHashLength);
    quint16 number = 0;
    quint8 last = 0;
    header.readRawData(part.archive.data(), kIdLength);
    header >> number >> last >> part.length;
    header.readRawData(part.hash.data(), kHashLength);
    header >> part.wholeLength;
    header.readRawData(part.wholeHash.data(), kHashLength);
    if (header.status() != QDataStream::Ok || number == 0 || part.length < 0 || part.wholeLength < part.length)
        return std::nullopt;
    part.number = number;
    part.last = last != 0;
    return part;
}

bool fitsWhole(const RemovableMedium& medium, qint64 bytes)
{
    return bytes <= medium.freeBytes - slackOf(medium.freeBytes);
}

Result<int> spreadOverMedia(const QString& whole, const QString& target, const AskForMedium& ask, bool wipeMedia)
{
    QFile source(whole);
    ZEPIR_TRY(openToRead(source, whole));
    ArchivePart part;
    for (int word = 0; word < kIdLength / 4; ++word) {
        const quint32 random = QRandomGenerator::system()->generate();
        part.archive.append(reinterpret_cast<const char*>(&random), sizeof random);
    }
    part.number = 1;
    part.wholeLength = source.size();
    const auto wholeHash = streamBytes(source, 0, part.wholeLength);
    ZEPIR_TRY(wholeHash);
    part.wholeHash = *wholeHash;

    const QString name = fileNameOf(target);
    QString folder = folderOf(target);
    for (qint64 offset = 0;;) {
        const QString path = joinPath(folder, name);
        const std::optional<RemovableMedium> medium = removableMediumOf(path);
        const qint64 room = medium ? roomFor(*medium) : 0;
        if (room <= 0)
            return Error{0, "Na médiu " + (medium ? medium->name : folder) + " není pro archív místo."};
        part.length = std::min(room, part.wholeLength - offset);
        part.last = offset + part.length == part.wholeLength;
        const auto hash = streamBytes(source, offset, part.length);
        ZEPIR_TRY(hash);
        part.hash = *hash;
        ZEPIR_TRY(writePart(source, offset, part, path));
        offset += part.length;
        if (part.last)
            return part.number;
        ++part.number;
        const std::optional<QString> next = mediumForPart(ask, part, name, wipeMedia);
        if (!next)
            return Error{0, "Archivace byla přerušena: " + partName(part.number) + " nebyl zapsán."};
        folder = *next;
    }
}

Status gatherFromMedia(const QString& first, const QString& joined, const AskForMedium& ask)
{
    std::optional<ArchivePart> part = archivePartOf(first);
    const QString name = fileNameOf(first);
    if (!part)
        return Error{0, "Soubor " + first + " není dílem archívu."};
    if (part->number != 1)
        return Error{0, "Soubor " + first + " je " + partName(part->number) + ". Začněte médiem s 1. dílem."};
    QFile out(joined);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Error{0, "Nelze zapsat soubor " + joined + "."};
    const auto append = [&](const QString& path, const ArchivePart& of) -> Status {
        QFile in(path);
        ZEPIR_TRY(openToRead(in, path));
        const qint64 before = out.pos();
        const auto hash = streamBytes(in, kHeaderSize, of.length,
                                      [&](const QByteArray& chunk) { return out.write(chunk) == chunk.size(); });
        if (!gives(hash, of.hash) || in.size() != kHeaderSize + of.length) {
            out.resize(before);
            out.seek(before);
            return Error{0, partName(of.number) + " v souboru " + path + " je poškozen."};
        }
        return {};
    };
    ZEPIR_TRY(append(first, *part));
    while (!part->last) {
        const int number = part->number + 1;
        for (;;) {
            const std::optional<QString> folder = ask(number);
            if (!folder)
                return Error{0, "Obnova byla přerušena: chybí " + partName(number) + "."};
            const QString path = joinPath(*folder, name);
            const std::optional<ArchivePart> next = archivePartOf(path);
            if (!next || next->archive != part->archive) {
                msg::chyba("Na médiu " + *folder + " není " + partName(number) + " " + name + ".");
                continue;
            }
            if (next->number != number) {
                msg::chyba("Na médiu " + *folder + " je " + partName(next->number) + ", vložte médium s " +
                           QString::number(number) + ". dílem.");
                continue;
            }
            if (const Status appended = append(path, *next); !appended) {
                msg::chyba(appended.error().text);
                continue;
            }
            part = next;
            break;
        }
    }
    out.close();
    QFile whole(joined);
    if (!openToRead(whole, joined) || whole.size() != part->wholeLength ||
        !gives(streamBytes(whole, 0, part->wholeLength), part->wholeHash))
        return Error{0, "Díly archívu " + name + " nedávají celý archív."};
    return {};
}

std::optional<QString> dlgmedium(const QString& title, const QString& text, const QString& proposal)
{
    QString folder = proposal;
    zibdlg dialog("dlgmedium", title);
    dialog.body().text(text);
    dialog.body().field("Médium", folder).named("txtMedium").wide().picker([&] {
        folder = chooseFolder(folder, "Vyberte médium").value_or(folder);
    });
    return dialog.run() ? std::optional(folder.trimmed()) : std::nullopt;
}

} // namespace zepir
