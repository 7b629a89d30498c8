#include "platform/zip/zip_writer.h"

#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/zip/parallel_deflate.h"
#include "platform/zip/zip_library.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <deque>
#include <memory>

namespace zepir {
namespace {

// On practice databases higher levels take several times as long and save a few per cent.
constexpr int kDeflateLevel = 3;

bool matchesAny(const QString& entry, const QStringList& masks)
{
    return std::ranges::any_of(masks, [&](const QString& mask) { return matchesMask(entry, mask); });
}

void collect(const QString& root, const QString& relative, const ZipSelection& selection, std::vector<ZipSource>& out)
{
    const Hidden hidden = relative.isEmpty() ? Hidden::Skip : Hidden::Include;
    for (const QString& name : listFiles(root + relative, "*", hidden)) {
        const QString entry = relative + name;
        if (!matchesAny(entry, selection.except) && (selection.only.isEmpty() || matchesAny(entry, selection.only)))
            out.push_back({root + entry, entry});
    }
    if (!selection.subfolders)
        return;
    for (const QString& name : listFolders(root + relative, "*", hidden)) {
        const QString entry = relative + name + '/';
        if (matchesAny(entry, selection.except))
            continue;
        const size_t before = out.size();
        collect(root, entry, selection, out);
        if (out.size() == before && selection.only.isEmpty())
            out.push_back({root + entry, entry});
    }
}

/// Feeds libzip an entry that is deflated already, in parallel blocks, so that it only encrypts and writes it. The
/// file is read on the way, so nothing of it waits in memory beyond the blocks in work.
class DeflatedEntry {
public:
    struct Shared {
        ParallelDeflate& deflate;
        const ZipProgress& progress;
        qint64 total = 0; ///< of all entries
        qint64 done = 0;  ///< of the entries before this one
    };

    DeflatedEntry(const ZipSource& source, Shared& shared) : source_(source), shared_(shared)
    {
        zipLibrary().error_init(&error_);
        const QFileInfo file(resolvePath(source.path));
        size_ = source.bytes ? source.size : file.size();
        mtime_ = file.exists() ? file.lastModified().toSecsSinceEpoch() : std::time(nullptr);
    }
    ~DeflatedEntry() { zipLibrary().error_fini(&error_); }
    DeflatedEntry(const DeflatedEntry&) = delete;
    DeflatedEntry& operator=(const DeflatedEntry&) = delete;

    static zip_int64_t call(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
    {
        auto& self = *static_cast<DeflatedEntry*>(state);
        switch (command) {
        case ZIP_SOURCE_SUPPORTS:
            return zipLibrary().source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                           ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        case ZIP_SOURCE_OPEN:
            return self.open();
        case ZIP_SOURCE_READ:
            return self.read(static_cast<char*>(data), qint64(length));
        case ZIP_SOURCE_CLOSE:
            self.drain();
            return 0;
        case ZIP_SOURCE_STAT:
            self.stat(static_cast<zip_stat_t*>(data));
            return sizeof(zip_stat_t);
        case ZIP_SOURCE_ERROR:
            return zipLibrary().error_to_data(&self.error_, data, length);
        case ZIP_SOURCE_FREE:
            delete &self;
            return 0;
        default:
            zipLibrary().error_set(&self.error_, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }

private:
    static constexpr qint64 kBlock = 256 * 1024;
    static constexpr qsizetype kWindow = 32 * 1024;

    zip_int64_t open()
    {
        drain();
        offset_ = consumed_ = deflatedSize_ = 0;
        crc_ = 0;
        started_ = finished_ = false;
        primer_.clear();
        current_ = {};
        served_ = 0;
        if (!source_.bytes) {
            file_ = std::make_unique<QFile>(resolvePath(source_.path));
            if (!file_->open(QIODevice::ReadOnly))
                return failed(ZIP_ER_OPEN);
        }
        return 0;
    }

    zip_int64_t read(char* data, qint64 length)
    {
        qint64 copied = 0;
        while (copied < length) {
            if (served_ == current_.deflated.size()) {
                if (!fill())
                    return -1;
                if (pending_.empty())
                    break;
                if (!take())
                    return -1;
                continue;
            }
            const qint64 part = std::min(length - copied, qint64(current_.deflated.size() - served_));
            std::memcpy(data + copied, current_.deflated.constData() + served_, size_t(part));
            served_ += qsizetype(part);
            copied += part;
        }
        return copied;
    }

    bool inputDone() const { return started_ && offset_ >= size_; }

    /// Keeps every core busy, with a few blocks to spare.
    bool fill()
    {
        while (!inputDone() && pending_.size() < size_t(4 * shared_.deflate.threads())) {
            const qint64 length = std::min(kBlock, size_ - offset_);
            QByteArray input(qsizetype(length), Qt::Uninitialized);
            const bool read = source_.bytes ? source_.bytes(input.data(), length, offset_)
                                            : file_->read(input.data(), length) == length;
            if (!read) {
                failed(ZIP_ER_READ);
                return false;
            }
            started_ = true;
            offset_ += length;
            pending_.push_back(shared_.deflate.deflate(input, primer_, inputDone()));
            primer_ = input.size() >= kWindow ? input.right(kWindow) : (primer_ + input).right(kWindow);
        }
        return true;
    }

    bool take()
    {
        auto next = std::move(pending_.front());
        pending_.pop_front();
        try {
            current_ = next.get();
        } catch (const std::exception&) {
            failed(ZIP_ER_MEMORY);
            return false;
        }
        served_ = 0;
        crc_ = ParallelDeflate::combinedCrc(crc_, current_.crc, current_.length);
        deflatedSize_ += current_.deflated.size();
        consumed_ += current_.length;
        finished_ = pending_.empty() && inputDone();
        if (finished_)
            shared_.done += size_;
        if (shared_.progress && shared_.total > 0) {
            const qint64 whole = finished_ ? shared_.done : shared_.done + consumed_;
            shared_.progress({source_.entry, size_ > 0 ? int(consumed_ * 100 / size_) : 100,
                              int(std::min<qint64>(whole * 100 / shared_.total, 100))});
        }
        return true;
    }

    void drain()
    {
        for (auto& block : pending_)
            block.wait();
        pending_.clear();
        file_.reset();
    }

    void stat(zip_stat_t* stat) const
    {
        zipLibrary().stat_init(stat);
        stat->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_MTIME;
        stat->size = zip_uint64_t(size_);
        stat->comp_method = ZIP_CM_DEFLATE;
        stat->mtime = time_t(mtime_);
        if (finished_) {
            stat->valid |= ZIP_STAT_CRC | ZIP_STAT_COMP_SIZE;
            stat->crc = crc_;
            stat->comp_size = zip_uint64_t(deflatedSize_);
        }
    }

    zip_int64_t failed(int code)
    {
        zipLibrary().error_set(&error_, code, errno);
        return -1;
    }

    ZipSource source_;
    Shared& shared_;
    zip_error_t error_;
    qint64 size_ = 0;
    qint64 mtime_ = 0;
    std::unique_ptr<QFile> file_;
    qint64 offset_ = 0;
    bool started_ = false;
    QByteArray primer_;
    std::deque<std::future<ParallelDeflate::Block>> pending_;
    ParallelDeflate::Block current_;
    qsizetype served_ = 0;
    qint64 consumed_ = 0;
    quint32 crc_ = 0;
    qint64 deflatedSize_ = 0;
    bool finished_ = false;
};

bool addEntry(zip_t* zip, const ZipSource& source, const QString& password, DeflatedEntry::Shared& shared)
{
    const QByteArray name = QString(source.entry).replace('\\', '/').toUtf8();
    if (name.endsWith('/'))
        return zipLibrary().dir_add(zip, name.constData(), ZIP_FL_ENC_UTF_8) >= 0;
    auto* entry = new DeflatedEntry(source, shared);
    zip_source_t* data = zipLibrary().source_function(zip, &DeflatedEntry::call, entry);
    if (!data) {
        delete entry;
        return false;
    }
    const zip_int64_t index = zipLibrary().file_add(zip, name.constData(), data, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zipLibrary().source_free(data);
        return false;
    }
    return password.isEmpty() ||
           zipLibrary().file_set_encryption(zip, index, ZIP_EM_AES_256, password.toUtf8().constData()) == 0;
}

qint64 totalOf(const std::vector<ZipSource>& sources)
{
    qint64 total = 0;
    for (const ZipSource& source : sources) {
        if (!source.entry.endsWith('/'))
            total += source.bytes ? source.size : QFileInfo(resolvePath(source.path)).size();
    }
    return total;
}

} // namespace

std::vector<ZipSource> zipSourcesOf(const QString& folder, const ZipSelection& selection)
{
    std::vector<ZipSource> sources;
    if (folderExists(folder))
        collect(withSlash(resolvePath(folder)), {}, selection, sources);
    return sources;
}

namespace {

Status writeOnce(const QString& archive, const std::vector<ZipSource>& sources, const ZipOptions& options)
{
    const auto failure = [&](const QString& reason) {
        return Error{0, "Nemohu vytvořit archiv " + archive + ".\n" + reason};
    };
    if (sources.empty())
        return failure("Není co zabalit.");

    AsideFile aside(archive);
    ParallelDeflate deflate(kDeflateLevel);
    DeflatedEntry::Shared shared{deflate, options.progress, totalOf(sources)};
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
        zipLibrary().open(QFile::encodeName(aside.path()).constData(), ZIP_CREATE | ZIP_EXCL, nullptr),
        zipLibrary().discard);
    if (!zip)
        return failure("Do cílové složky nelze zapisovat.");
    for (const ZipSource& source : sources) {
        if (!addEntry(zip.get(), source, options.password, shared))
            return failure("Nemohu otevřít soubor " + source.path);
    }
    const QByteArray comment = options.comment.toUtf8();
    if (comment.size() > 0xFFFF ||
        zipLibrary().set_archive_comment(zip.get(), comment.constData(), comment.size()) != 0)
        return failure("Komentář archivu nelze uložit.");
    if (zipLibrary().close(zip.get()) != 0)
        return failure(QString("Zápis se nezdařil (%1).").arg(zipLibrary().strerror(zip.get())));
    (void)zip.release(); // closing has freed it
    if (options.progress)
        options.progress({sources.back().entry, 100, 100});
    return aside.commit();
}

bool isGone(const ZipSource& source)
{
    return !source.bytes && !source.entry.endsWith('/') && !QFileInfo::exists(resolvePath(source.path));
}

} // namespace

Status writeZip(const QString& archive, const std::vector<ZipSource>& sources, const ZipOptions& options)
{
    std::vector<ZipSource> kept = sources;
    for (;;) {
        const Status written = writeOnce(archive, kept, options);
        if (written || !options.vanished)
            return written;
        // Each round leaves out at least one file, so it ends.
        const size_t before = kept.size();
        for (const ZipSource& source : kept) {
            if (isGone(source))
                *options.vanished << source.path;
        }
        std::erase_if(kept, isGone);
        if (kept.size() == before || kept.empty())
            return written;
    }
}

} // namespace zepir
