#include "platform/table/data_session.h"

#include "platform/core/no_case.h"
#include "platform/table/errors.h"
#include "platform/table/internal/cursor_state.h"

#include <deque>

namespace zepir {

DataSession::DataSession() : lockOwner_(newLockOwner()) {}

DataSession::~DataSession() = default;

Cursor& DataSession::open(const Database& database, const QString& table, Buffering buffering, const QString& alias)
{
    Cursor opened = database.cursor(table);
    const QString name = alias.isEmpty() ? opened.alias() : alias;
    if (Cursor* const open = find(name, opened.definition()))
        return *open;
    opened.setBuffering(buffering);
    return add(std::move(opened), name);
}

Cursor& DataSession::keep(std::shared_ptr<Cursor> cursor, const QString& alias)
{
    if (!alias.isEmpty())
        cursor->setAlias(alias);
    close(cursor->alias());
    cursor->state_->store->owner = lockOwner_;
    return *cursors_.emplace_back(std::move(cursor));
}

Cursor* DataSession::find(const QString& alias) const
{
    const auto found =
        std::ranges::find_if(cursors_, [&](const auto& each) { return equalsNoCase(each->alias(), alias); });
    return found == cursors_.end() ? nullptr : found->get();
}

Cursor* DataSession::find(const QString& alias, const TableDef& expected) const
{
    Cursor* const cursor = find(alias);
    if (cursor &&
        (!equalsNoCase(cursor->definition().name, expected.name) || !expected.hasStructureOf(cursor->definition())))
        throw Failure(TableError::kStructure, QString("Pod názvem %1 je již otevřena jiná tabulka.").arg(alias));
    return cursor;
}

std::vector<Cursor*> DataSession::cursors() const
{
    std::vector<Cursor*> all;
    for (const auto& cursor : cursors_)
        all.push_back(cursor.get());
    return all;
}

void DataSession::close(const QString& alias)
{
    const Cursor* const closed = find(alias);
    std::erase_if(cursors_, [closed](const auto& cursor) { return cursor.get() == closed; });
}

bool DataSession::hasChanges() const
{
    return std::ranges::any_of(cursors_, &Cursor::hasChanges);
}

Status DataSession::save()
{
    return statusOf([this] {
        std::vector<Database> databases;
        std::deque<Transaction> transactions;
        for (const auto& cursor : cursors_) {
            if (!cursor->hasChanges())
                continue;
            if (std::ranges::count(databases, cursor->database()) == 0)
                transactions.emplace_back(databases.emplace_back(cursor->database()));
            cursor->save().orThrow();
        }
        for (Transaction& transaction : transactions)
            transaction.commit().orThrow();
    });
}

void DataSession::revert()
{
    for (const auto& cursor : cursors_)
        cursor->revert();
}

void DataSession::unlock()
{
    for (const auto& cursor : cursors_) {
        if (!cursor->hasChanges())
            cursor->unlockAll();
    }
}

} // namespace zepir
