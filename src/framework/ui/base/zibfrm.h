#pragma once

#include "framework/ui/base/zibform.h"
#include "platform/table/data_session.h"

#include <set>

namespace zepir {

/// What a form does with the changes made through one of its cursors.
enum class CursorUse {
    Buffered, ///< kept, with their rows locked, until tblupdate() or tblrevert()
    ReadOnly,
    NEZAPISOVAT,  ///< kept but never written: a second cursor over a table that another one writes
    NEBUFFEROVAT, ///< written at once
};

/// The open practice's database; throws a `Failure` while there is none.
Database practiceDatabase();

/// The data form: a window with cursors of its own.
///
///     CursorOf<UCTY>& ucty_ = open<UCTY>();
class zibfrm : public zibform {
public:
    using zibform::zibform;

    DataSession& session() { return session_; }

    /// Opens a table of the practice's database, or returns the cursor that already has the alias.
    template <class Table>
    CursorOf<Table>& open(CursorUse use = CursorUse::Buffered, const QString& alias = {})
    {
        return open<Table>(practiceDatabase(), use, alias);
    }
    template <class Table>
    CursorOf<Table>& open(const Database& database, CursorUse use = CursorUse::Buffered, const QString& alias = {})
    {
        const std::size_t before = session_.cursors().size();
        CursorOf<Table>& cursor = session_.open<Table>(database, Buffering::None, alias);
        if (session_.cursors().size() > before)
            set_cursor(cursor, use);
        return cursor;
    }
    Cursor& open(const Database& database, const QString& table, CursorUse use = CursorUse::Buffered,
                 const QString& alias = {});

    /// Whether tblupdate() has anything to write.
    bool hasChanges() const { return !cursorsToWrite().empty(); }
    /// Writes the pending changes of all cursors, in the order they were opened: all of them or none. After a failure,
    /// or a rollback of the caller's own transaction, they are pending still. It shows no message.
    Status tblupdate();
    /// Discards the pending changes, except inside a transaction.
    void tblrevert();
    /// Releases the row locks of every cursor that has nothing pending.
    void sysunlock();

protected:
    /// Adds the pending operation on the current row of `main` to the change log, if the log is kept. Call it inside
    /// the save's transaction, before tblupdate().
    void doklad_logger(const Cursor& main);

private:
    void set_cursor(Cursor& cursor, CursorUse use);
    std::vector<Cursor*> cursorsToWrite() const;

    DataSession session_;
    std::set<QString> neverWritten_;
};

} // namespace zepir
