#pragma once

#include "platform/expr/expr.h"
#include "platform/table/cursor.h"
#include "platform/table/internal/row_store.h"
#include "platform/table/internal/scan.h"

namespace zepir {

/// What a cursor shows and where it stands. Nothing is pushed to it: it looks, when it is next used, whether its
/// parent has moved or its row has been written.
struct Cursor::State {
    struct Relation {
        std::weak_ptr<State> parent;
        std::vector<int> parentFields;
        QString tag;
        QList<Value> key = {}; ///< empty while the parent has no current row
    };

    explicit State(std::shared_ptr<RowStore> rows) : store(std::move(rows)), current(store->table().blank()) {}

    StoredTable& table() const { return store->table(); }
    /// Must follow every change of what the cursor shows.
    void viewChanged();
    const std::shared_ptr<const Selection>& selection();
    const Record& record();

    bool moveTo(std::optional<Record> row);
    bool step(bool backwards);
    bool seek(const IndexPtr& index, const KeyRange& range);
    const IndexPtr& requireOrder();
    void readAgain();
    /// Saves what a row buffer holds for any row but `recno`.
    void leaveFor(RecNo recno);
    void change(const std::function<void(Record&)>& edit);
    void noteChange(RecNo recno);

    std::shared_ptr<RowStore> store;
    QString orderTag;
    Direction direction = Direction::Ascending;
    Expr filter;
    Selection filterSelection;
    Selection::Test rowTest;
    bool showDeleted = false;
    std::optional<Relation> relation;
    quint64 viewRevision = 0;

    Record current;
    RecNo anchor = 0;       ///< the number of `current` when the cursor came to it, which survives save and rollback
    RecNo editedRow = 0;    ///< in a row buffer
    bool isPlaced = false;  ///< until then the cursor stands on whatever is the first row
    bool isAtStart = false; ///< `previous` found nothing
    quint64 readAt = 0;

private:
    struct Walk {
        Walker walker;
        bool backwards;
        quint64 revision;
        std::chrono::steady_clock::time_point expiry;
    };

    void followParent();
    void followLinks();

    std::shared_ptr<const Selection> selection_;
    std::vector<Value> linkValues_; ///< that `selection_` is bounded by
    std::optional<Walk> walk_;
};

} // namespace zepir
