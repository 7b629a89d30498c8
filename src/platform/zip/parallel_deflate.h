#pragma once

#include <QByteArray>

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace zepir {

/// Deflates one stream in blocks on all cores. Each block is primed with the 32 KiB before it and ends on a byte
/// boundary, so the blocks joined are one raw deflate stream that any inflater reads, hardly larger than one made
/// by a single thread.
class ParallelDeflate {
public:
    struct Block {
        QByteArray deflated;
        quint32 crc = 0; ///< of the block's own bytes
        qint64 length = 0;
    };

    explicit ParallelDeflate(int level, int threads = 0);
    ~ParallelDeflate();
    ParallelDeflate(const ParallelDeflate&) = delete;
    ParallelDeflate& operator=(const ParallelDeflate&) = delete;

    int threads() const { return int(workers_.size()); }
    /// `primer` is what came before in the stream, of which the last 32 KiB count. The last block ends the stream.
    std::future<Block> deflate(QByteArray input, QByteArray primer, bool last);

    static quint32 combinedCrc(quint32 first, quint32 second, qint64 secondLength);

private:
    void work();

    int level_;
    std::mutex mutex_;
    std::condition_variable wanted_;
    std::deque<std::packaged_task<Block()>> tasks_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

} // namespace zepir
