#include "platform/table/internal/cells.h"
#include "platform/table/internal/connection.h"
#include "platform/table/internal/row_store.h"
#include "platform/table/internal/sqlite.h"
#include "platform/table/internal/stored_query.h"
#include "platform/table/row_rule.h"

#include <QScopeGuard>

#include <algorithm>
#include <charconv>
#include <unordered_set>

// Rows that all get the same values are written by set statements: the stored rows are never decoded, and the row
// rule is asked once for each set of values of the fields that it looks at, not once for each row.

namespace zepir {
namespace {

/// The edit by which the row-by-row path gives the rows the values.
std::function<void(Record&)> editOf(const Record& values)
{
    return [&values, fields = Cells::touched(values)](Record& row) {
        const int count = int(fields.size()) - 1;
        Cells::copy(values, row, fields);
        for (int i = 0; i < count; ++i) {
            if (fields.testBit(i))
                Cells::touch(row, i);
        }
        if (fields.testBit(count))
            row.setDeleted(values.isDeleted());
    };
}

QByteArray jsonOf(const std::vector<RecNo>& numbers)
{
    // Written in place: tens of thousands of numbers are a text of their own for each otherwise.
    QByteArray list(qsizetype(numbers.size()) * 21 + 2, Qt::Uninitialized);
    char* next = list.data();
    *next++ = '[';
    for (const RecNo recno : numbers) {
        next = std::to_chars(next, next + 20, recno).ptr;
        *next++ = ',';
    }
    if (!numbers.empty())
        --next;
    *next++ = ']';
    list.truncate(next - list.constData());
    return list;
}

} // namespace

bool StoredTable::keysFollow(const QBitArray& fields, const QBitArray& known) const
{
    const int count = int(holdsBytes_.size());
    const auto isMarked = [count](const QBitArray& bits, int position) {
        return bits.testBit(position < 0 ? count : position);
    };
    for (const IndexPtr& index : keyColumns_) {
        bool isRead = false;
        bool isKnown = true;
        for (int position = -1; position < count; ++position) {
            if (index->reads(position)) {
                isRead = isRead || isMarked(fields, position);
                isKnown = isKnown && isMarked(known, position);
            }
        }
        if (isRead && !isKnown)
            return false;
    }
    return true;
}

void StoredTable::assign(const Record& values, const QBitArray& fields, const QByteArray& numbers)
{
    const int count = int(holdsBytes_.size());
    const bool isDeletionSet = fields.testBit(count);
    QByteArray sql;
    std::vector<int> assigned;
    for (int i = 0; i < count; ++i) {
        if (fields.testBit(i)) {
            assigned.push_back(i);
            sql += assignments_[i];
        }
    }
    std::vector<std::pair<const Index*, Key>> keys;
    for (const IndexPtr& index : keyColumns_) {
        if ((isDeletionSet && index->reads(-1)) ||
            std::ranges::any_of(assigned, [&](int field) { return index->reads(field); })) {
            sql += ',' + index->column() + "=?";
            keys.emplace_back(index.get(), index->keyOf(values));
        }
    }
    if (isDeletionSet)
        sql += values.isDeleted() ? ",_deleted=1" : ",_deleted=0";
    if (sql.isEmpty())
        return;
    // Without a note of the rows written, whoever asks what was written since gets "too much to say".
    Statement update(sqliteForWriting(),
                     "UPDATE " + sqlName_ + " SET " + sql.mid(1) + " WHERE _recno IN (SELECT value FROM json_each(?))");
    update.bindInPlace();
    for (const int field : assigned)
        bindField(update, values, field);
    for (const auto& [index, key] : keys)
        index->bind(update, key);
    update.bindText(numbers).step();
}

bool RowStore::assignRead(const Record& values, const Reader& read, qint64 expected, qint64& count)
{
    static const QStringList kNone;
    const QStringList* const reads = connection_->rowRulesEnabled ? rowRuleReads(table_.definition()) : &kNone;
    if (!reads)
        return false;
    const TableDef& definition = table_.definition();
    std::vector<int> positions;
    QByteArray columns = "_recno,_deleted";
    for (const QString& name : *reads) {
        const int position = definition.indexOf(name);
        if (position < 0)
            return false;
        positions.push_back(position);
        columns += ',' + quoted(definition.fields[position].name);
    }

    // The rows that hold the same values in the fields that the rule reads are stamped alike.
    struct Group {
        Record probe;
        std::vector<RecNo> numbers = {};
    };
    QHash<QByteArray, Group> groups;
    count = 0;
    // Neighbouring rows mostly hold the same, so the last group is tried before the hash.
    QByteArray held;
    QByteArray lastHeld;
    Group* last = nullptr;
    read(columns, [&](const Statement& row) {
        ++count;
        held.truncate(0);
        held += row.number(1) != 0 ? '1' : '0';
        for (size_t i = 0; i < positions.size(); ++i) {
            const int column = int(i) + 2;
            const qint64 number = row.number(column);
            held += '\0';
            held += Cells::holdsBytes(definition.fields[positions[i]])
                        ? row.bytes(column)
                        : QByteArrayView(reinterpret_cast<const char*>(&number), sizeof number);
        }
        if (last && held == lastHeld) {
            last->numbers.push_back(row.number(0));
            return;
        }
        auto group = groups.find(held);
        if (group == groups.end()) {
            Record probe = table_.blank();
            for (size_t i = 0; i < positions.size(); ++i) {
                const int column = int(i) + 2;
                Cells::holdsBytes(definition.fields[positions[i]])
                    ? Cells::setBytes(probe, positions[i], row.bytes(column))
                    : Cells::setNumber(probe, positions[i], row.number(column));
            }
            probe.setDeleted(row.number(1) != 0);
            Cells::clearTouched(probe);
            group = groups.insert(held, {std::move(probe)});
        }
        group->numbers.push_back(row.number(0));
        last = &*group;
        lastHeld = held;
    });
    if (expected >= 0 && count != expected)
        return false;

    QBitArray known(definition.fields.size() + 1);
    known.setBit(definition.fields.size());
    for (const int position : positions)
        known.setBit(position);
    std::vector<std::pair<Group*, QBitArray>> writes;
    for (Group& group : groups) {
        editOf(values)(group.probe);
        if (connection_->rowRulesEnabled)
            applyRowRule({group.probe, false, false, true, connection_->stamp()});
        const QBitArray fields = Cells::touched(group.probe);
        if (!table_.keysFollow(fields, fields | known))
            return false;
        writes.emplace_back(&group, fields);
    }
    // One lock for the table, as the row-by-row path would take it after its first few hundred rows anyway.
    if (!writes.empty() && !table_.locks().tryLockAllForWriting(owner))
        return false;
    for (const auto& [group, fields] : writes)
        table_.assign(group->probe, fields, jsonOf(group->numbers));
    return true;
}

qint64 RowStore::assignAll(const Rows& rows, const Selection& selection, const Record& values)
{
    requireWritable();
    const Record changes = table_.conformed(values);
    if (isBuffered() || !selection.tests.empty() || selection.showsOnlyFirstOfKey())
        return changeAll(rows, editOf(changes));
    Transaction transaction(connection_);
    const auto unlock = qScopeGuard([this] { connection_->unlockWritten(); });
    qint64 count = 0;
    const auto read = [&](const QByteArray& columns, const std::function<void(const Statement&)>& visit) {
        queryStored(table_, selection, {.whole = true}, columns, [&](const Statement& row) {
            visit(row);
            return true;
        });
    };
    if (!assignRead(changes, read, -1, count))
        count = changeAll(rows, editOf(changes));
    transaction.commit().orThrow();
    return count;
}

qint64 RowStore::assignEach(const std::vector<RecNo>& numbers, const Record& values)
{
    requireWritable();
    const Record changes = table_.conformed(values);
    if (isBuffered() || numbers.empty())
        return changeEach([&] { return numbers; }, editOf(changes));
    Transaction transaction(connection_);
    const auto unlock = qScopeGuard([this] { connection_->unlockWritten(); });
    std::vector<RecNo> wanted = numbers;
    std::ranges::sort(wanted);
    wanted.erase(std::ranges::unique(wanted).begin(), wanted.end());
    const auto read = [&](const QByteArray& columns, const std::function<void(const Statement&)>& visit) {
        // Rows that lie close together are read by walking their stretch of the table, as StoredTable::readAll does.
        const RecNo lowest = wanted.front();
        const RecNo highest = wanted.back();
        if (highest - lowest < 2 * qint64(wanted.size())) {
            Statement query(table_.sqlite(),
                            "SELECT " + columns + " FROM " + table_.sqlName() + " WHERE _recno BETWEEN ? AND ?");
            query.bind(lowest).bind(highest);
            while (query.step()) {
                if (std::ranges::binary_search(wanted, query.number(0)))
                    visit(query);
            }
            return;
        }
        Statement query(table_.sqlite(), "SELECT " + columns + " FROM " + table_.sqlName() +
                                             " WHERE _recno IN (SELECT value FROM json_each(?))");
        query.bindText(jsonOf(wanted));
        while (query.step())
            visit(query);
    };
    qint64 count = 0;
    // A number of no row gets the row-by-row path, which refuses it.
    if (!assignRead(changes, read, qint64(wanted.size()), count))
        changeEach([&] { return numbers; }, editOf(changes));
    transaction.commit().orThrow();
    return qint64(numbers.size());
}

} // namespace zepir
