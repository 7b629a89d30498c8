#include "platform/table/cursor.h"

#include "platform/table/errors.h"
#include "platform/table/internal/connection.h"
#include "platform/table/internal/cursor_state.h"
#include "platform/table/internal/rebuild.h"

// Opening, what a cursor shows, and moving. Writing, the buffer and the locks are in cursor_writing.cpp.

namespace zepir {

Cursor::Cursor(std::shared_ptr<RowStore> store) : state_(std::make_shared<State>(std::move(store))) {}
Cursor::Cursor(Cursor&&) noexcept = default;
Cursor& Cursor::operator=(Cursor&&) noexcept = default;
Cursor::~Cursor() = default;

Cursor Cursor::temporary(const TableDef& definition)
{
    Database database = Database::inMemory({definition});
    database.setRowRulesEnabled(false);
    return database.cursor(definition);
}

Cursor Cursor::temporary(const Rows& rows)
{
    // A working copy is filled with drafts, whose keys may well repeat.
    TableDef definition = rows.definition();
    for (TagDef& tag : definition.tags) {
        if (tag.kind != TagKind::Unique)
            tag.kind = TagKind::Plain;
    }
    Cursor copy = temporary(definition);
    copy.appendAll(rows);
    return copy;
}

Cursor Cursor::clone() const
{
    Cursor copy(state_->store);
    *copy.state_ = *state_;
    copy.state_->editedRow = 0;
    return copy;
}

const TableDef& Cursor::definition() const
{
    return state_->table().definition();
}

Database Cursor::database() const
{
    return Database(state_->store->connection());
}

const QString& Cursor::alias() const
{
    return state_->store->alias;
}

void Cursor::setAlias(const QString& alias)
{
    state_->store->alias = alias;
}

bool Cursor::isReadOnly() const
{
    return state_->store->readOnly || state_->store->connection()->mode() == OpenMode::ReadOnly;
}

void Cursor::setReadOnly(bool readOnly)
{
    state_->store->readOnly = readOnly;
}

quint64 Cursor::revision() const
{
    state_->selection();
    return state_->store->revision() + state_->viewRevision;
}

void Cursor::setOrder(AnyTag tag, Direction direction)
{
    state_->orderTag = definition().tag(tag).name;
    state_->direction = direction;
    state_->viewChanged();
}

void Cursor::clearOrder()
{
    state_->orderTag.clear();
    state_->direction = Direction::Ascending;
    state_->viewChanged();
}

const TagDef* Cursor::order() const
{
    return state_->orderTag.isEmpty() ? nullptr : &definition().tag(state_->orderTag);
}

Direction Cursor::direction() const
{
    return state_->direction;
}

Value Cursor::keyValue() const
{
    return state_->requireOrder()->valueOf(record());
}

void Cursor::addTag(const TagDef& tag)
{
    const TableDef before = definition();
    TableDef after = before;
    if (const int same = after.tagIndexOf(tag.name); same >= 0)
        after.tags[same] = tag;
    else
        after.tags << tag;
    if (after == before)
        return;
    StoredTable& table = state_->table();
    rebuildTable(state_->store->connection(), before, after);
    table.redefine(after);
    state_->store->connection()->onRollBack([&table, before] { table.redefine(before); });
}

Status Cursor::setFilter(const Expr& condition, const Scope* outer)
{
    return statusOf([&] {
        Selection selection;
        selection.filterBy(*state_->store, condition, outer);
        state_->filter = condition;
        state_->filterSelection = std::move(selection);
        state_->viewChanged();
    });
}

void Cursor::setRowTest(std::function<bool(const Record&)> test)
{
    state_->rowTest = std::move(test);
    state_->viewChanged();
}

void Cursor::clearFilter()
{
    state_->filter = Expr();
    state_->filterSelection = {};
    setRowTest({});
}

const Expr& Cursor::filter() const
{
    return state_->filter;
}

void Cursor::setShowDeleted(bool show)
{
    state_->showDeleted = show;
    state_->viewChanged();
}

void Cursor::setRelation(const Cursor& parent, const QStringList& parentFields, AnyTag tag)
{
    for (auto above = parent.state_; above; above = above->relation ? above->relation->parent.lock() : nullptr) {
        if (above == state_)
            throw Failure(TableError::kStructure, QString("Relace tabulky %1 tvoří cyklus.").arg(alias()));
    }
    State::Relation relation{parent.state_, {}, definition().tag(tag).name};
    for (const QString& field : parentFields)
        relation.parentFields.push_back(parent.definition().positionOf(field));
    state_->relation = std::move(relation);
    state_->isPlaced = false;
    state_->viewChanged();
}

void Cursor::setRelation(const Cursor& parent, AnyField parentField, AnyTag tag)
{
    setRelation(parent, QStringList(parent.definition().field(parentField).name), tag);
}

void Cursor::clearRelation()
{
    record();
    state_->relation.reset();
    state_->viewChanged();
}

Rows Cursor::rows() const
{
    return {state_->store, state_->selection()};
}

Rows Cursor::allRows() const
{
    return {state_->store, std::make_shared<const Selection>()};
}

std::optional<Record> Cursor::recordAt(RecNo recno) const
{
    return state_->store->read(recno);
}

std::vector<Record> Cursor::recordsAt(const std::vector<RecNo>& numbers) const
{
    std::vector<Record> rows;
    if (buffering() != Buffering::None) {
        for (const RecNo recno : numbers) {
            if (std::optional<Record> row = recordAt(recno))
                rows.push_back(*std::move(row));
        }
        return rows;
    }
    // Some hundreds at a time, as a list of numbers is one text that SQLite takes apart.
    constexpr size_t kNumbersPerStatement = 1000;
    for (size_t from = 0; from < numbers.size(); from += kNumbersPerStatement) {
        const std::vector<RecNo> part(numbers.begin() + qsizetype(from),
                                      numbers.begin() +
                                          qsizetype(std::min(numbers.size(), from + kNumbersPerStatement)));
        for (Record& row : state_->store->table().readAll(part))
            rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<QStringList> Cursor::textsOf(AnyField key, const std::vector<int>& values,
                                         const QList<AnyField>& fields) const
{
    std::vector<QStringList> texts;
    const auto textOf = [&](const Record& row, const AnyField& field) {
        const FieldDef& stored = definition().fields[definition().positionOf(field)];
        return stored.isText() ? row.get<QString>(field) : QString::number(row.get<int>(field));
    };
    if (buffering() != Buffering::None) {
        for (const int value : values) {
            for (const Record& row : allRows().matching(key, value)) {
                QStringList each;
                for (const AnyField& field : fields)
                    each << textOf(row, field);
                texts.push_back(each);
            }
        }
        return texts;
    }
    constexpr size_t kValuesPerStatement = 500;
    const StoredTable& table = state_->store->table();
    const IndexPtr& index = table.leadingTag(definition().positionOf(key));
    std::vector<Key> keys;
    for (const int value : values) {
        if (!index || !index->isWholeField())
            break;
        const KeyRange range = index->equalTo({Value(value)});
        if (!index->isSingle(range))
            break;
        keys.push_back(*range.low);
    }
    if (keys.size() != values.size())
        throw Failure(
            TableError::kUnknownTag,
            QString("Tabulka %1 nemá index položky %2.").arg(definition().name, definition().field(key).name));
    QByteArray columns;
    for (const AnyField& field : fields)
        columns += (columns.isEmpty() ? "" : ", ") + quoted(definition().fields[definition().positionOf(field)].name);
    for (size_t from = 0; from < keys.size(); from += kValuesPerStatement) {
        const size_t count = std::min(keys.size() - from, kValuesPerStatement);
        // Named, as SQLite would rather walk the table than trust an index of many equal keys.
        const QByteArray by =
            index->tag() && !definition().isPacked() ? " INDEXED BY " + index->sqlName() : QByteArray();
        Statement query(table.sqlite(), "SELECT " + columns + " FROM " + table.sqlName() + by +
                                            " WHERE _deleted = 0 AND " + index->column() + " IN (?" +
                                            QByteArray(",?").repeated(qsizetype(count - 1)) + ')');
        for (size_t at = from; at < from + count; ++at)
            index->bind(query, keys[at]);
        while (query.step()) {
            QStringList each;
            for (int column = 0; column < fields.size(); ++column)
                each << query.text(column);
            texts.push_back(each);
        }
    }
    return texts;
}

bool Cursor::first()
{
    state_->isAtStart = !state_->moveTo(rows().first());
    return !state_->isAtStart;
}

bool Cursor::last()
{
    state_->isAtStart = !state_->moveTo(rows().last());
    return !state_->isAtStart;
}

bool Cursor::next()
{
    return state_->step(false);
}

bool Cursor::previous()
{
    return state_->step(true);
}

bool Cursor::skip(qint64 rows)
{
    for (qint64 left = std::abs(rows); left > 0; --left) {
        if (!state_->step(rows < 0))
            return false;
    }
    return !eof();
}

bool Cursor::goTo(RecNo recno)
{
    // Staying keeps the number under which a row that is being saved would be pending again.
    const RecNo anchor = state_->anchor;
    const bool stays = state_->isPlaced && state_->store->resolved(anchor) == recno;
    const bool found = state_->moveTo(state_->store->read(recno));
    if (found)
        state_->anchor = stays ? anchor : recno;
    return found;
}

bool Cursor::seek(const KeyValues& key)
{
    const IndexPtr& index = state_->requireOrder();
    return state_->seek(index, index->equalTo(key.values()));
}

bool Cursor::seek(AnyTag tag, const KeyValues& key)
{
    const IndexPtr& index = state_->table().tag(tag);
    return state_->seek(index, index->equalTo(key.values()));
}

bool Cursor::seekPrefix(const QString& prefix)
{
    const IndexPtr& index = state_->requireOrder();
    return state_->seek(index, index->startingWith(prefix));
}

bool Cursor::seekNearest(const AnyValue& key)
{
    const IndexPtr& index = state_->requireOrder();
    const auto* const text = std::get_if<QString>(&key);
    const KeyRange sought = text ? index->startingWith(*text) : index->equalTo({key});
    const KeyRange onwards = state_->selection()->descending ? KeyRange{{}, sought.high} : KeyRange{sought.low};
    return state_->seek(index, onwards) && sought.contains(index->keyOf(record()));
}

bool Cursor::locate(const Rows& rows)
{
    const auto found = rows.first();
    return goTo(found ? found->recno() : 0);
}

void Cursor::refresh()
{
    record();
    state_->readAgain();
    ++state_->viewRevision;
}

bool Cursor::bof() const
{
    record();
    return state_->isAtStart;
}

const Record& Cursor::record() const
{
    return state_->record();
}

} // namespace zepir
