#include "platform/table/internal/recent_answers.h"

#include "platform/table/internal/cells.h"
#include "platform/table/internal/sqlite.h"
#include "platform/table/internal/stored_table.h"

#include <algorithm>

namespace zepir {
namespace {

// Walks of whole lists would only push out the small answers that are asked for again.
constexpr size_t kMostRows = 256;
constexpr qsizetype kMostBytes = 128 << 10;

} // namespace

bool RecentAnswers::answer(const StoredTable& table, Statement& query, const Question& question,
                           const std::function<Record(const Statement&)>& decode,
                           const std::function<bool(Record&&)>& visit)
{
    Sqlite& sqlite = table.sqlite();
    Stamp stamp{table.revision(), sqlite.rowsWritten()};
    // The first step takes the file's lock, and with it learns whether another connection has written the file.
    bool more = query.step();
    stamp.version = sqlite.fileVersion();

    std::vector<Record> rows;
    bool keeping;
    if (const Answer* kept = find(question, stamp)) {
        // Held on to, as a visit may ask other questions of the table.
        const std::shared_ptr<const std::vector<Record>> given = kept->rows;
        const bool isWhole = kept->isWhole;
        for (const Record& row : *given) {
            if (!visit(Record(row)))
                return false;
        }
        if (isWhole)
            return true;
        // The question goes on beyond the rows kept, from the row after them.
        for (size_t skipped = 0; more && skipped < given->size(); ++skipped)
            more = query.step();
        rows = *given;
        keeping = true;
    } else {
        // Most questions are asked once: only one asked again is worth the copies of its rows.
        keeping = wasAsked(question.hash);
    }
    qsizetype bytes = 0;
    for (const Record& row : rows)
        bytes += Cells::sizeOf(row);
    for (; more; more = query.step()) {
        Record row = decode(query);
        if (keeping) {
            bytes += Cells::sizeOf(row);
            keeping = rows.size() < kMostRows && bytes <= kMostBytes;
            if (keeping)
                rows.push_back(row);
            else
                rows = {}; // so that a visit which changes its row need not copy it
        }
        if (!visit(std::move(row))) {
            if (keeping)
                keep(question, stamp, std::move(rows), false);
            return false;
        }
    }
    if (keeping)
        keep(question, stamp, std::move(rows), true);
    return true;
}

const RecentAnswers::Answer* RecentAnswers::find(const Question& question, const Stamp& stamp)
{
    QByteArray key;
    for (Answer& answer : answers_) {
        if (!answer.rows || answer.hash != question.hash || answer.stamp != stamp)
            continue;
        if (key.isNull())
            key = question.key();
        if (answer.key == key) {
            answer.used = ++uses_;
            return &answer;
        }
    }
    return nullptr;
}

bool RecentAnswers::wasAsked(size_t hash)
{
    if (std::ranges::find(asked_, hash) != asked_.end())
        return true;
    asked_[nextAsked_++ % asked_.size()] = hash;
    return false;
}

void RecentAnswers::keep(const Question& question, Stamp stamp, std::vector<Record> rows, bool isWhole)
{
    QByteArray key = question.key();
    // The same question answered anew replaces its old answer; otherwise the one used longest ago goes.
    auto slot = std::ranges::find_if(answers_, [&](const Answer& answer) { return answer.key == key; });
    if (slot == answers_.end())
        slot = std::ranges::min_element(answers_, {}, &Answer::used);
    *slot = Answer{.hash = question.hash,
                   .key = std::move(key),
                   .stamp = stamp,
                   .rows = std::make_shared<const std::vector<Record>>(std::move(rows)),
                   .isWhole = isWhole,
                   .used = ++uses_};
}

} // namespace zepir
