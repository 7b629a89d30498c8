#pragma once

#include "framework/firms/zibstrom.h"
#include "framework/ui/base/zibdialog.h"

namespace zepir {

class Splitter;

/// What the chooser and the manager share: the tree of practices on the left, the selected one's logo beside it and its
/// details in a status bar. The window comes back where the user left it.
class FirmWindow : public zibdialog {
public:
    const Firm* selectedFirm() const { return strom.selectedFirm(); }
    const FirmList& firms() const { return strom.firms(); }

    /// Reads the firm list again and refills the tree, with this practice selected or else the first.
    void reload(int selectedId = 0, FirmCache cache = FirmCache::Trust);

protected:
    FirmWindow(const QString& name, const QString& title);

    /// Adds the logo box, centred in the room that the panel has left.
    void addLogo(Panel& panel);

    Splitter& splitter;
    zibstrom& strom;
    /// The part right of the splitter.
    Panel& side;

private:
    void addStatusBar();
};

} // namespace zepir
