#include "platform/table/internal/cursor_state.h"

#include "platform/table/errors.h"

namespace zepir {
namespace {

/// Rows read ahead serve a running loop; a user who steps on later must see what other stations have done since.
constexpr std::chrono::milliseconds kReadAheadLife{100};

} // namespace

void Cursor::State::viewChanged()
{
    selection_.reset();
    walk_.reset();
    ++viewRevision;
}

/// A filter that refers to another cursor shows other rows when that one moves; the cursor itself stays.
void Cursor::State::followLinks()
{
    if (selection_ && !filterSelection.links.empty() && filterSelection.linkValues() != linkValues_) {
        selection_.reset();
        walk_.reset();
    }
}

void Cursor::State::followParent()
{
    if (!relation)
        return;
    const auto parent = relation->parent.lock();
    if (!parent) {
        relation.reset();
        return viewChanged();
    }
    QList<Value> key;
    if (const Record& row = parent->record(); row.recno() != 0) {
        for (const int field : relation->parentFields)
            key << row.value(field);
    }
    if (key != relation->key) {
        relation->key = key;
        isPlaced = false;
        viewChanged();
    }
}

const std::shared_ptr<const Selection>& Cursor::State::selection()
{
    followParent();
    followLinks();
    // The tags are made anew whenever one is added.
    if (selection_ && selection_->order && selection_->order != table().tag(orderTag))
        viewChanged();
    if (selection_)
        return selection_;

    auto built = std::make_shared<Selection>(filterSelection);
    built->orderBy(orderTag.isEmpty() ? nullptr : table().tag(orderTag), direction == Direction::Descending);
    built->showDeleted = showDeleted;
    linkValues_ = built->linkValues();
    built->bindLinks(linkValues_);
    if (rowTest)
        built->addTest(rowTest);
    if (relation) {
        const IndexPtr& index = table().tag(relation->tag);
        built->restrict(index, relation->key.isEmpty() ? KeyRange::none() : index->equalTo(relation->key));
    }
    return selection_ = std::move(built);
}

const Record& Cursor::State::record()
{
    followParent();
    if (!isPlaced) {
        const bool found = moveTo(firstRow(*store, *selection()));
        isAtStart = !found;
    } else if (readAt != store->revision()) {
        readAgain();
    }
    return current;
}

void Cursor::State::readAgain()
{
    auto row = store->read(anchor);
    if (!row && anchor > 0)
        anchor = 0;
    current = row ? *std::move(row) : table().blank();
    readAt = store->revision();
    walk_.reset();
}

bool Cursor::State::moveTo(std::optional<Record> row)
{
    followParent();
    const quint64 revision = store->revision();
    leaveFor(row ? row->recno() : 0);
    current = row ? *std::move(row) : table().blank();
    anchor = current.recno();
    readAt = revision;
    isPlaced = true;
    isAtStart = false;
    walk_.reset();
    return anchor != 0;
}

bool Cursor::State::step(bool backwards)
{
    const bool isPastEnd = record().recno() == 0;
    if (isPastEnd && !backwards)
        return false;
    followLinks();
    const auto now = std::chrono::steady_clock::now();
    std::optional<Walk> walk = std::exchange(walk_, std::nullopt);
    if (!walk || walk->backwards != backwards || walk->revision != store->revision() || now > walk->expiry) {
        Walker walker(store, selection(), backwards, isPastEnd ? nullptr : &current, 1);
        walk = Walk{std::move(walker), backwards, store->revision(), now + kReadAheadLife};
    }
    const Record* const row = walk->walker.next();
    if (!row && backwards) {
        isAtStart = true;
        return false;
    }
    if (!moveTo(row ? std::optional(*row) : std::nullopt))
        return false;
    walk_ = std::move(walk);
    return true;
}

bool Cursor::State::seek(const IndexPtr& index, const KeyRange& range)
{
    Selection sought = *selection();
    if (sought.order != index)
        sought.orderBy(index, false);
    sought.restrict(index, range);
    return moveTo(firstRow(*store, sought));
}

const IndexPtr& Cursor::State::requireOrder()
{
    if (orderTag.isEmpty())
        throw Failure(TableError::kUnknownTag,
                      QString("Tabulka %1 není seřazena podle žádného indexu.").arg(store->alias));
    return table().tag(orderTag);
}

void Cursor::State::leaveFor(RecNo recno)
{
    if (editedRow == 0 || store->resolved(editedRow) == store->resolved(recno))
        return;
    store->save({editedRow});
    editedRow = 0;
}

void Cursor::State::change(const std::function<void(Record&)>& edit)
{
    Record row = record();
    edit(row);
    store->change(row);
    noteChange(anchor);
}

void Cursor::State::noteChange(RecNo recno)
{
    if (store->buffering == Buffering::PessimisticRow || store->buffering == Buffering::OptimisticRow)
        editedRow = recno;
}

} // namespace zepir
