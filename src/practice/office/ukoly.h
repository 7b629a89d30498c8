#pragma once

#include "framework/ui/agenda/frmhlav.h"
#include "tables/ukoly.h"

namespace zepir {

/// The practice's tasks: who gave them to whom, by when, and when they were done.
class frmUkoly1n : public frmhlav {
public:
    /// With a task's id, it opens on that task's card.
    explicit frmUkoly1n(int id = 0);

    void tisk() override;
    bool validace() override;
    /// Marks the current task done today.
    void splneno();

protected:
    void pridef() override;

private:
    CursorOf<UKOLY>& ukoly_ = open<UKOLY>();
};

/// The prints of the tasks and the window of due tasks, run from the menu.
void ukol13();
void ukol14();
void ukol15();
void ukoldul();

} // namespace zepir
