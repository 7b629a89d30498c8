#include "platform/zip/zip_reader.h"

#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/zip/zip_library.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStringDecoder>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

namespace zepir {
namespace {

constexpr qint64 kBlock = 256 * 1024;
constexpr qint64 kMaxInMemory = 512 << 20;

// Archives made on Czech Windows name their entries in code page 852.
QString decoded(const QByteArray& raw)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(raw);
    return utf8.hasError() ? QString(QStringDecoder("IBM852")(raw)) : text;
}

zip_stat_t statOf(zip_t* zip, int index)
{
    zip_stat_t stat;
    zipLibrary().stat_init(&stat);
    zipLibrary().stat_index(zip, index, 0, &stat);
    return stat;
}

bool staysInside(const QString& entry)
{
    return !entry.isEmpty() && !isAbsolutePath(entry) && !entry.split('/').contains("..");
}

/// Two entries that would land in one file on a disk blind to case: two files, or a file and a folder.
std::optional<std::pair<QString, QString>> twinsIn(const QStringList& entries)
{
    QHash<QString, QString> files;
    QHash<QString, QString> folders;
    for (const QString& entry : entries) {
        const QStringList parts = entry.split('/', Qt::SkipEmptyParts);
        QString path;
        for (qsizetype i = 0; i + 1 < parts.size() || (i + 1 == parts.size() && entry.endsWith('/')); ++i) {
            path += parts[i].toCaseFolded() + '/';
            if (!folders.contains(path.chopped(1)))
                folders.insert(path.chopped(1), entry);
        }
        if (entry.endsWith('/'))
            continue;
        const QString folded = entry.toCaseFolded();
        if (const auto other = files.constFind(folded); other != files.cend())
            return std::pair(*other, entry);
        files.insert(folded, entry);
    }
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        if (const auto folder = folders.constFind(file.key()); folder != folders.cend())
            return std::pair(*folder, file.value());
    }
    return std::nullopt;
}

/// Where each entry goes, spelt as the disk spells what is there already. Each folder is read once, so unpacking
/// takes time in proportion to the entries however many share a folder.
class Spellings {
public:
    explicit Spellings(QString root) : root_(std::move(root)) {}

    /// Makes the folders on the way; a folder's own entry ends in "/".
    Result<QString> placeOf(const QString& entry)
    {
        const QStringList parts = entry.split('/', Qt::SkipEmptyParts);
        QString path = root_;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            FolderNames& names = namesIn(path);
            const QString name = names.spelling(parts[i]);
            const bool isFolder = i + 1 < parts.size() || entry.endsWith('/');
            if (isFolder && !QFileInfo(path + name).isDir()) {
                if (!QDir().mkpath(path + name))
                    return Error{0, "Nemohu založit adresář " + path + name};
                names.add(name);
            }
            path += name + (isFolder ? "/" : "");
            if (!isFolder)
                names.add(name);
        }
        return path;
    }

private:
    FolderNames& namesIn(const QString& folder)
    {
        auto found = folders_.find(folder);
        if (found == folders_.end())
            found = folders_.emplace(folder, FolderNames(folder)).first;
        return found->second;
    }

    QString root_;
    std::map<QString, FolderNames> folders_;
};

int percent(qint64 part, qint64 whole)
{
    return whole > 0 ? int(part * 100 / whole) : 100;
}

} // namespace

Result<ZipReader> ZipReader::open(const QString& archive)
{
    ZEPIR_TRY(regularFile(archive));
    zip_t* handle = zipLibrary().open(QFile::encodeName(resolvePath(archive)).constData(), ZIP_RDONLY, nullptr);
    if (!handle)
        return Error{0, "Soubor " + archive + " není archiv ZIP nebo je poškozen."};
    return ZipReader(archive, handle);
}

ZipReader::ZipReader(const QString& path, ::zip* handle) : path_(path), handle_(handle, zipLibrary().discard)
{
    for (zip_int64_t i = 0; i < zipLibrary().get_num_entries(handle, 0); ++i)
        entries_ << decoded(zipLibrary().get_name(handle, i, ZIP_FL_ENC_RAW)).replace('\\', '/');
}

QString ZipReader::comment() const
{
    int length = 0;
    const char* text = zipLibrary().get_archive_comment(handle_.get(), &length, ZIP_FL_ENC_RAW);
    return decoded(QByteArray(text, length));
}

bool ZipReader::isEncrypted() const
{
    return smallestEncrypted() >= 0;
}

bool ZipReader::opensWith(const QString& password) const
{
    const int index = smallestEncrypted();
    return index < 0 || bool(stream(index, password, [](const char*, qint64) { return true; }));
}

Result<QByteArray> ZipReader::read(const QString& entry, const QString& password) const
{
    const QString wanted = QString(entry).replace('\\', '/');
    const auto found = std::ranges::find_if(
        entries_, [&](const QString& name) { return name.compare(wanted, Qt::CaseInsensitive) == 0; });
    if (found == entries_.end())
        return failure("Archiv neobsahuje soubor " + entry + ".");
    const int index = int(found - entries_.begin());
    if (sizeOf(index) > kMaxInMemory)
        return failure("Soubor " + entry + " je příliš velký.");
    QByteArray bytes;
    const Status status = stream(index, password, [&](const char* data, qint64 size) {
        bytes.append(data, size);
        return true;
    });
    if (!status)
        return status.error();
    return bytes;
}

Result<int> ZipReader::extractAll(const QString& folder, const QString& password, const ZipProgress& progress,
                                  Syncing syncing) const
{
    ZEPIR_TRY(checkBeforeExtracting(folder, password));
    const qint64 total = totalSize();
    qint64 done = 0;
    int files = 0;
    Spellings spellings(withSlash(resolvePath(folder)));
    for (int index = 0; index < entries_.size(); ++index) {
        const auto target = spellings.placeOf(entries_[index]);
        ZEPIR_TRY(target);
        if (target->endsWith('/'))
            continue;
        const Status extracted = extract(index, *target, password, syncing, [&](qint64 written) {
            if (progress)
                progress({entries_[index], percent(written, sizeOf(index)), percent(done + written, total)});
        });
        if (!extracted)
            return extracted.error();
        done += sizeOf(index);
        ++files;
    }
    return files;
}

Status ZipReader::checkBeforeExtracting(const QString& folder, const QString& password) const
{
    if (const auto stray = std::ranges::find_if_not(entries_, staysInside); stray != entries_.end())
        return failure("Položka " + *stray + " míří mimo cílovou složku.");
    if (const auto twins = twinsIn(entries_))
        return failure("Položky " + twins->first + " a " + twins->second +
                       " se liší jen velikostí písmen, a tak by jedna přepsala druhou.");
    if (!opensWith(password))
        return failure("Heslo archivu není správné.");
    ZEPIR_TRY(makeFolder(folder));
    const QStorageInfo disk(resolvePath(folder));
    if (disk.bytesTotal() > 0 && disk.bytesAvailable() < totalSize())
        return failure("Na disku není dostatek místa.");
    return {};
}

Status ZipReader::extract(int index, const QString& target, const QString& password, Syncing syncing,
                          const std::function<void(qint64)>& wrote) const
{
    std::optional<AsideFile> aside;
    if (syncing == Syncing::EachFile)
        aside.emplace(target, Spelling::AsGiven);
    QFile file(aside ? aside->path() : target);
    const auto mode = aside ? QIODevice::NewOnly : QIODevice::Truncate;
    if (!file.open(QIODevice::WriteOnly | mode | QIODevice::Unbuffered))
        return failure("Nemohu vytvořit soubor " + target);
    const Status streamed = stream(index, password, [&](const char* data, qint64 size) {
        const bool whole = file.write(data, size) == size;
        wrote(file.pos());
        return whole;
    });
    if (!streamed)
        return streamed;
    file.setFileTime(QDateTime::fromSecsSinceEpoch(statOf(handle_.get(), index).mtime), QFile::FileModificationTime);
    file.close();
    return aside ? aside->commit() : Status();
}

Status ZipReader::stream(int index, const QString& password, const Sink& sink) const
{
    const QByteArray secret = password.toUtf8();
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zipLibrary().fopen_index_encrypted(handle_.get(), index, 0, secret.isEmpty() ? nullptr : secret.constData()),
        zipLibrary().fclose);
    const Error damaged = failure("Položka " + entries_[index] + " je poškozena.");
    if (!file) {
        const int code = zipLibrary().error_code_zip(zipLibrary().get_error(handle_.get()));
        return code == ZIP_ER_WRONGPASSWD || code == ZIP_ER_NOPASSWD ? failure("Heslo archivu není správné.") : damaged;
    }
    QByteArray block(kBlock, Qt::Uninitialized);
    // The declared size is what was checked against the disk, so no entry may give more.
    for (qint64 left = sizeOf(index);;) {
        const qint64 size = zipLibrary().fread(file.get(), block.data(), block.size());
        if (size < 0 || size > left || (size == 0 && left > 0))
            return damaged;
        if (size == 0)
            return {};
        if (!sink(block.constData(), size))
            return failure("Nemohu zapsat soubor " + entries_[index]);
        left -= size;
    }
}

qint64 ZipReader::sizeOf(int index) const
{
    // Bounded, so that the sum over a forged directory cannot overflow.
    const zip_uint64_t limit = std::numeric_limits<qint64>::max() / 100 / entries_.size();
    return qint64(std::min(statOf(handle_.get(), index).size, limit));
}

qint64 ZipReader::totalSize() const
{
    qint64 total = 0;
    for (int index = 0; index < entries_.size(); ++index)
        total += sizeOf(index);
    return total;
}

int ZipReader::smallestEncrypted() const
{
    // An empty entry would prove nothing, so it is taken last.
    const auto cost = [&](int index) { return sizeOf(index) > 0 ? sizeOf(index) : std::numeric_limits<qint64>::max(); };
    int best = -1;
    for (int index = 0; index < entries_.size(); ++index) {
        if (statOf(handle_.get(), index).encryption_method != ZIP_EM_NONE && (best < 0 || cost(index) < cost(best)))
            best = index;
    }
    return best;
}

Error ZipReader::failure(const QString& reason) const
{
    return {0, "Nemohu rozbalit archiv " + path_ + ".\n" + reason};
}

} // namespace zepir
