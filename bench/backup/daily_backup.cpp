#include "framework/db/replacement.h"
#include "framework/firms/backup/packing.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/zip/zip_reader.h"
#include "support/base/temp_folder.h"
#include "support/figures.h"
#include "support/sample/sample.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <future>
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

namespace zepir {
namespace {

constexpr int kLevel = 3;
constexpr qsizetype kBlock = 128 * 1024;
constexpr qsizetype kWindow = 32 * 1024;

QByteArray deflated(const QByteArray& input, const QByteArray& primer, bool last)
{
    z_stream stream{};
    deflateInit2(&stream, kLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    if (!primer.isEmpty())
        deflateSetDictionary(&stream, reinterpret_cast<const Bytef*>(primer.constData()), uInt(primer.size()));
    QByteArray output(qsizetype(deflateBound(&stream, uLong(input.size())) + 16), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
    stream.avail_in = uInt(input.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = uInt(output.size());
    deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
    output.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return output;
}

/// The plain baseline, as pigz does it: the whole file in memory, its blocks deflated on every core, primed with the
/// 32 KiB before each, and the result written and synced once. Gives the size of what it wrote.
qint64 deflateInParallel(const QString& file, const QString& target)
{
    QFile input(file);
    EXPECT_TRUE(input.open(QIODevice::ReadOnly));
    const QByteArray bytes = input.readAll();
    const int threads = QThread::idealThreadCount();
    const qsizetype blocks = (bytes.size() + kBlock - 1) / kBlock;
    std::vector<QByteArray> parts(static_cast<size_t>(blocks));
    std::vector<std::future<void>> workers;
    for (int worker = 0; worker < threads; ++worker) {
        workers.push_back(std::async(std::launch::async, [&, worker] {
            for (qsizetype block = worker; block < blocks; block += threads) {
                const qsizetype start = block * kBlock;
                const QByteArray primer = bytes.mid(std::max<qsizetype>(0, start - kWindow), std::min(start, kWindow));
                parts[size_t(block)] = deflated(bytes.mid(start, kBlock), primer, block == blocks - 1);
            }
        }));
    }
    for (auto& worker : workers)
        worker.get();
    QFile output(target);
    EXPECT_TRUE(output.open(QIODevice::WriteOnly | QIODevice::Truncate));
    qint64 size = 0;
    for (const QByteArray& part : parts)
        size += output.write(part);
    output.flush();
    ::fsync(output.handle());
    return size;
}

/// What one deflate stream at our level makes of the file: the size of the archive before it was made in parallel.
qint64 deflatedInOneStream(const QString& file)
{
    QFile input(file);
    EXPECT_TRUE(input.open(QIODevice::ReadOnly));
    return deflated(input.readAll(), {}, true).size();
}

} // namespace

/// The large practice's archive, against the `zip` tool at our level of compression, and against parallel deflate of
/// the same bytes on the same cores.
ZEPIR_FIGURES(dailyBackup)
{
    static const TempFolder practice;
    static const QString database = createSample(practice / "zepir.dbc", SampleSize::large()).path();
    static const qint64 singleStream = deflatedInOneStream(database);
    const TempFolder backups;
    for (auto _ : state) {
        double ours = 0;
        state.counters["backup.rss_mb"] = peakMegabytesOf([&] {
            ours =
                millisecondsOf([&] { packFolder(practice.path(), backups / "ours.zip", practiceFiles()).orThrow(); });
        });
        const double theirs = millisecondsOf([&] {
            EXPECT_EQ(QProcess::execute("zip", {"-q", "-3", backups / "theirs.zip", database}), 0);
        });
        qint64 parallelSize = 0;
        const double parallel =
            millisecondsOf([&] { parallelSize = deflateInParallel(database, backups / "parallel.deflate"); });
        state.counters["backup.pack_ms"] = ours;
        state.counters["backup.ratio"] = ours / theirs;
        state.counters["backup.parallel_ms"] = parallel;
        state.counters["backup.parallel_ratio"] = ours / parallel;
        state.counters["backup.size_ratio"] = double(QFileInfo(backups / "ours.zip").size()) / double(singleStream);
        state.counters["backup.parallel_size_ratio"] = double(parallelSize) / double(singleStream);
    }
}

/// Restoring attachments into one folder: the time for ten times the files, against the time for the files.
ZEPIR_FIGURES(manyFiles)
{
    static const TempFolder folder;
    const auto archiveOf = [&](int files) {
        const QString source = folder / "source.txt";
        EXPECT_TRUE(writeFile(source, "snímek").ok());
        std::vector<ZipSource> sources;
        for (int i = 0; i < files; ++i)
            sources.push_back({source, QString("MEDIA/priloha%1.jpg").arg(i)});
        const QString archive = folder / QString("%1.zip").arg(files);
        writeZip(archive, sources).orThrow();
        return archive;
    };
    static const QString small = archiveOf(500);
    static const QString large = archiveOf(5000);
    for (auto _ : state) {
        // As a restore does it: unpacked beside the practice, then swapped in.
        const auto unpack = [&](const QString& archive) {
            const TempFolder practice;
            EXPECT_TRUE(makeFolder(practice / "MEDIA").ok() && writeFile(practice / "MEDIA/stara.jpg", "starý").ok());
            return millisecondsOf([&] {
                Replacement files = Replacement::begin(practice.path()).orThrow();
                ZipReader::open(archive)->extractAll(files.path(), {}, {}, ZipReader::Syncing::ByCaller).orThrow();
                files.commit({}).orThrow();
            });
        };
        const double few = unpack(small);
        const double many = unpack(large);
        state.counters["restore.files_5000_ms"] = many;
        state.counters["restore.files_growth"] = many / few;
    }
}

} // namespace zepir
