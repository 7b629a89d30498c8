#pragma once

#include <QString>

#include <chrono>

class QKeyEvent;

namespace zepir {

class zibgrd;

/// The older incremental search, for installations that have the newer one switched off. It shows nothing; a pause
/// longer than `pause` starts a new text.
class inkrhledani {
public:
    explicit inkrhledani(zibgrd& grid, std::chrono::milliseconds pause = std::chrono::seconds(2))
        : grid_(grid), pause_(pause)
    {
    }

    /// True when the key is used up.
    bool keyPressed(const QKeyEvent& event);

private:
    void search();

    zibgrd& grid_;
    std::chrono::milliseconds pause_;
    QString inkrhledat;
    std::chrono::milliseconds inkrposl{};
};

} // namespace zepir
