#include "framework/ui/base/zibfrm.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/zurnal.h"
#include "framework/sys/records.h"
#include "platform/table/errors.h"

#include <list>

namespace zepir {
namespace {

struct TracedRow {
    QString described; ///< "5 ID=17  <RLOCKED> "
    bool isLockLost = false;
};

/// Nothing unless the trace is on.
std::vector<TracedRow> describePending(const Cursor& cursor)
{
    std::vector<TracedRow> rows;
    if (!zurnal::isTracing())
        return rows;
    for (const RecNo recno : cursor.pendingRows()) {
        const std::optional<Record> row = cursor.recordAt(recno);
        const QString id = row && cursor.definition().hasField("id") ? " ID=" + toDisplay(row->value("id")) + " " : " ";
        const bool isLockLost = recno > 0 && !cursor.holdsLock(recno);
        const char* state = recno < 0 ? " <local> " : isLockLost ? " <no lock> " : " <RLOCKED> ";
        rows.push_back({QString::number(recno) + id + state, isLockLost});
    }
    return rows;
}

Status aliasupdate(Cursor& cursor)
{
    const QString alias = cursor.alias().toUpper();
    const std::vector<TracedRow> rows = describePending(cursor);
    // The save takes each row's lock again before it writes it.
    for (const TracedRow& row : rows) {
        if (row.isLockLost)
            zurnal::logger("Je ztracený RLOCK() tabulky " + alias + " záznamu č. " + row.described);
    }
    const Status saved = cursor.save();
    const bool isLockRefused = !saved && saved.error().number == TableError::kRowLocked;
    for (const TracedRow& row : rows) {
        if (saved)
            zurnal::logger("Úspěšně uložen v tabulce " + alias + " záznam č. " + row.described);
        else if (isLockRefused && row.isLockLost)
            zurnal::logger("Došlo k chybě při RLOCK() tabulky " + alias + " záznamu č. " + row.described);
        else
            zurnal::logger(QString("Došlo k chybě při TABLEUPDATE() tabulky %1 záznamu č. %2 : %3 (%4).")
                               .arg(alias, row.described, saved.error().text, QString::number(saved.error().number)));
    }
    if (saved)
        zurnal::logger("TABLEUPDATE() " + alias + " OK.");
    return saved;
}

Status writeAll(const std::vector<Cursor*>& cursors)
{
    std::vector<Database> databases;
    std::list<Transaction> transactions;
    for (Cursor* cursor : cursors) {
        if (std::ranges::count(databases, cursor->database()) == 0)
            transactions.emplace_back(databases.emplace_back(cursor->database()));
        ZEPIR_TRY(aliasupdate(*cursor));
    }
    for (Transaction& transaction : transactions)
        ZEPIR_TRY(transaction.commit());
    return {};
}

} // namespace

Database practiceDatabase()
{
    if (!oApp.database || !oApp.database->isOpen()) {
        // Told at once, so that the window that wanted it just does not open.
        const QString text = "Nepodařilo se otevřít databázi " + oApp.sys_datapath1 + oApp.oMojeAplikace->cDatabaze1;
        msg::fatalchyba(text);
        throw Failure(Error{0, text, true});
    }
    return *oApp.database;
}

Cursor& zibfrm::open(const Database& database, const QString& table, CursorUse use, const QString& alias)
{
    const std::size_t before = session_.cursors().size();
    Cursor& cursor = session_.open(database, table, Buffering::None, alias);
    if (session_.cursors().size() > before)
        set_cursor(cursor, use);
    return cursor;
}

void zibfrm::set_cursor(Cursor& cursor, CursorUse use)
{
    cursor.setReadOnly(use == CursorUse::ReadOnly);
    neverWritten_.erase(cursor.alias());
    if (use == CursorUse::Buffered) {
        cursor.setBuffering(Buffering::PessimisticTable);
    } else if (use == CursorUse::NEZAPISOVAT) {
        cursor.setBuffering(Buffering::OptimisticTable);
        neverWritten_.insert(cursor.alias());
    }
}

std::vector<Cursor*> zibfrm::cursorsToWrite() const
{
    std::vector<Cursor*> cursors = session_.cursors();
    std::erase_if(cursors, [this](const Cursor* cursor) {
        return !cursor->hasChanges() || neverWritten_.contains(cursor->alias());
    });
    return cursors;
}

Status zibfrm::tblupdate()
{
    zurnal::logger("===== (TABLEUPDATE START) =====");
    const Status written = attempt([this] { return writeAll(cursorsToWrite()); });
    zurnal::logger("----- (TableUpdate END) -----");
    return written;
}

void zibfrm::tblrevert()
{
    abandonEdit();
    for (Cursor* cursor : session_.cursors())
        if (cursor->hasChanges() && cursor->database().transactionLevel() == 0)
            cursor->revert();
}

void zibfrm::sysunlock()
{
    session_.unlock();
}

void zibfrm::doklad_logger(const Cursor& main)
{
    const int id = main.definition().hasField("id") ? as<int>(main.value("id")) : 0;
    sys_doklad_logger({}, main.definition().name, id, id == 0 ? 0 : int(main.deletionState()));
}

} // namespace zepir
