#pragma once

#include "framework/ui/dialogs/frmteplo.h"

namespace zepir {

/// "Tvorba fulltextu...": asks, then rebuilds the practice's full-text word index with a bar that moves per row. Esc
/// asks whether to stop, and stopping leaves the previous index and its date.
class frmfulltext : public frmteplo {
public:
    explicit frmfulltext(const QString& text = {});

    /// False when the user declined or stopped it.
    bool do_it();
    /// The rebuild without the question; says when it has ended.
    bool rebuild();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool break_it();

    bool escape_ = false;
};

/// The menu action: the window with no text of its own.
void ind_full();

} // namespace zepir
