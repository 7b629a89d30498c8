#include "platform/zip/parallel_deflate.h"

#include <QThread>

#include <algorithm>
#include <zlib.h>

namespace zepir {
namespace {

constexpr int kWindow = 32 * 1024;
constexpr int kRawDeflate = -15;
constexpr int kMemoryLevel = 8;

ParallelDeflate::Block deflated(const QByteArray& input, const QByteArray& primer, bool last, int level)
{
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, kRawDeflate, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    const QByteArray window = primer.right(kWindow);
    if (!window.isEmpty())
        deflateSetDictionary(&stream, reinterpret_cast<const Bytef*>(window.constData()), uInt(window.size()));
    // A sync flush adds an empty stored block, which brings the end to a byte boundary.
    QByteArray output(qsizetype(deflateBound(&stream, uLong(input.size())) + 16), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
    stream.avail_in = uInt(input.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = uInt(output.size());
    const int result = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
    output.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    if (result != (last ? Z_STREAM_END : Z_OK))
        throw std::bad_alloc();
    const auto crc = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(input.constData()), uInt(input.size()));
    return {output, quint32(crc), input.size()};
}

} // namespace

ParallelDeflate::ParallelDeflate(int level, int threads) : level_(level)
{
    const int count = threads > 0 ? threads : std::max(1, QThread::idealThreadCount());
    for (int i = 0; i < count; ++i)
        workers_.emplace_back([this] { work(); });
}

ParallelDeflate::~ParallelDeflate()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wanted_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

std::future<ParallelDeflate::Block> ParallelDeflate::deflate(QByteArray input, QByteArray primer, bool last)
{
    std::packaged_task<Block()> task([input = std::move(input), primer = std::move(primer), last, level = level_] {
        return deflated(input, primer, last, level);
    });
    auto result = task.get_future();
    {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wanted_.notify_one();
    return result;
}

quint32 ParallelDeflate::combinedCrc(quint32 first, quint32 second, qint64 secondLength)
{
    return quint32(crc32_combine(first, second, z_off_t(secondLength)));
}

void ParallelDeflate::work()
{
    for (;;) {
        std::packaged_task<Block()> task;
        {
            std::unique_lock lock(mutex_);
            wanted_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            if (tasks_.empty())
                return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task();
    }
}

} // namespace zepir
