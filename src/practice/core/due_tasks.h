#pragma once

#include "framework/ui/dialogs/dlgwiz.h"
#include "platform/table/cursor.h"

namespace zepir {

/// Shows the logged-in user's open tasks whose reminder is due on the working date, if there are any.
void remindOfDueTasks();

/// The window of the user's due tasks, "Ukoly1": each can be marked done, or opened in the task agenda.
class frmUkoly1 : public dlgwiz {
public:
    frmUkoly1();

    int count() const { return int(tasks_.count()); }

private:
    void load();
    void splneno();
    void otevrit();

    Cursor tasks_;
};

/// Registers "Ukoly1".
void registerDueTasks();

} // namespace zepir
