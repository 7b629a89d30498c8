#pragma once

#include "framework/ui/base/zibdlg.h"
#include "tables/slofra.h"

#include <memory>

namespace zepir {

class inkrhledani;
class zibgrd;

/// The phrases of the user's dictionary, and how the chosen one goes into the field: over its text (1), after it (2)
/// or at the caret (3). The caller puts it there.
class dlgsf : public zibdlg {
public:
    dlgsf();
    ~dlgsf() override;

    /// The chosen phrase without blanks around it.
    QString phrase() const;

    int lnStyle;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CursorOf<SLOFRA>& slofra_;
    zibgrd* grid_ = nullptr;
    std::unique_ptr<inkrhledani> search_;
};

/// Registers hkf2, which opens the picker for the field in the focus and puts the phrase in.
void registerPhraseKey();

} // namespace zepir
