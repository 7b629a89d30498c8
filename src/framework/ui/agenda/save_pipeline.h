#pragma once

#include "framework/ui/dialogs/colbugs.h"
#include "platform/core/error.h"

#include <functional>

namespace zepir {

class Database;

/// The steps of a save that a form can fill in, in the order in which they run. False stops the save.
class SavePhases {
public:
    virtual ~SavePhases() = default;

    /// Checks the whole record, warns, and puts the focus on the bad field.
    virtual bool validace() { return true; }
    virtual bool faze0_zamkni() { return true; }
    virtual bool faze1_test() { return true; }
    virtual void zauctuj0() {}

    // Inside the transaction, so they must show nothing: they report through bug_add().
    virtual bool faze2_cisl() { return true; }
    virtual void faze3_save() {}
    virtual void faze4_fin() {}
    virtual void zauctuj() {}
    /// Once the record and its posting are written, before the commit: what only the rows as stored can tell.
    virtual void checkWritten() {}

    // After the commit. Whatever the first two leave pending is written in a second transaction.
    virtual void faze5_end() {}
    virtual void faze6_inet() {}
    virtual void zauctuj1() {}

    void bug_add(const QString& text = "Chyba!", const QString& detail = "(bez detailního popisu chyby)", int level = 0,
                 bool hidden = false)
    {
        oUklChyby.pridej_chybu({}, text, detail, level, hidden);
    }

    colbugs oUklChyby;
};

/// How a save reaches the tables of its form.
struct SaveTarget {
    const Database& database;
    QString formName;                    ///< for the journal
    std::function<Status()> writeRecord; ///< the pending changes, and the record's entry in the change log
    std::function<Status()> writeRest;   ///< the pending changes alone
};

/// Runs the phases around one transaction, journals the outcome and tells the user of a failure. True when the record
/// is stored; otherwise nothing is, and the user's entries are pending still.
bool runSave(SavePhases& phases, const SaveTarget& target, bool lBezValidace);

} // namespace zepir
