#pragma once

#include "platform/table/database.h"

namespace zepir {

/// The cursors of one window, by alias. They share their locks, are saved together, and close with the session.
class DataSession {
public:
    DataSession();
    DataSession(const DataSession&) = delete;
    DataSession& operator=(const DataSession&) = delete;
    ~DataSession();

    /// Opens a table under `alias` (its own name if empty), or returns the cursor that already has that alias.
    /// The reference holds until the alias is closed.
    template <class Table>
    CursorOf<Table>& open(const Database& database, Buffering buffering = Buffering::None, const QString& alias = {})
    {
        const QString name = alias.isEmpty() ? Table::definition().name : alias;
        if (Cursor* const open = find(name, Table::definition()))
            return static_cast<CursorOf<Table>&>(*open);
        CursorOf<Table>& cursor = add(database.cursor<Table>(), name);
        cursor.setBuffering(buffering);
        return cursor;
    }
    Cursor& open(const Database& database, const QString& table, Buffering buffering = Buffering::None,
                 const QString& alias = {});

    /// Takes over a cursor that holds no lock yet, such as a temporary one. It replaces any cursor of that alias.
    template <class AnyCursor>
    AnyCursor& add(AnyCursor cursor, const QString& alias = {})
    {
        return static_cast<AnyCursor&>(keep(std::make_shared<AnyCursor>(std::move(cursor)), alias));
    }

    /// In any letter case; null if the alias is not open.
    Cursor* find(const QString& alias) const;
    /// In opening order.
    std::vector<Cursor*> cursors() const;
    void close(const QString& alias);

    bool hasChanges() const;
    /// Saves all buffers in opening order, in one transaction for each database.
    Status save();
    void revert();
    /// Releases the locks of every cursor that has nothing pending.
    void unlock();

private:
    Cursor* find(const QString& alias, const TableDef& expected) const;
    Cursor& keep(std::shared_ptr<Cursor> cursor, const QString& alias);

    std::vector<std::shared_ptr<Cursor>> cursors_;
    quint64 lockOwner_;
};

} // namespace zepir
