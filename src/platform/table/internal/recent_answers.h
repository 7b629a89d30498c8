#pragma once

#include "platform/table/record.h"

#include <QByteArray>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace zepir {

class Statement;
class StoredTable;

/// The rows that a table's last few questions got, decoded. A save asks the same of a document's lines several
/// times over, and nothing changes the rows in between: such a question is answered again from what it got before.
/// An answer holds while this connection has written no row and no other one has written the file.
class RecentAnswers {
public:
    /// A question: the SQL with its values, which `key` spells out and `hash` sums up.
    struct Question {
        size_t hash;
        std::function<QByteArray()> key;
    };

    /// Steps through `query`, bound and not yet stepped, and gives each row to `visit`, decoded by `decode`, until
    /// it returns false. Returns whether the rows ran out.
    bool answer(const StoredTable& table, Statement& query, const Question& question,
                const std::function<Record(const Statement&)>& decode, const std::function<bool(Record&&)>& visit);

private:
    struct Stamp {
        quint64 revision = 0; ///< of the table, which each write and rollback of this connection moves
        qint64 written = 0;   ///< rows written by this connection, triggers included
        quint32 version = 0;  ///< of the file, which another connection's write moves
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    struct Answer {
        size_t hash = 0;
        QByteArray key;
        Stamp stamp;
        std::shared_ptr<const std::vector<Record>> rows;
        bool isWhole = false; ///< or only the rows that were asked for before the question stopped
        quint64 used = 0;
    };

    const Answer* find(const Question& question, const Stamp& stamp);
    /// Whether the question was asked a little while ago; otherwise it is noted as asked.
    bool wasAsked(size_t hash);
    void keep(const Question& question, Stamp stamp, std::vector<Record> rows, bool isWhole);

    std::array<Answer, 4> answers_;
    std::array<size_t, 8> asked_{};
    size_t nextAsked_ = 0;
    quint64 uses_ = 0;
};

} // namespace zepir
