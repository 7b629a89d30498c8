#pragma once

#include "framework/ui/agenda/frmapp.h"

namespace zepir {

/// An agenda over one table, without pages. It offers only the actions that its constructor asks for.
class frmjed : public frmapp {
public:
    /// The user's filter goes, so that the new record is sure to be listed.
    bool pridejh() override
    {
        if (!finishEdit())
            return false;
        filtrr();
        return frmapp::pridejh();
    }

protected:
    frmjed(const QString& name, const QString& caption) : frmapp(name, caption)
    {
        actions.offer({AgendaAction::mmedia});
    }
};

} // namespace zepir
