#pragma once

#include <QString>

#include <chrono>

class QKeyEvent;

namespace zepir {

class zibgrd;

/// The older incremental search, for installations that have the newer one switched off. It shows nothing; a pause of
/// more than two seconds starts a new text.
class inkrhledani {
public:
    explicit inkrhledani(zibgrd& grid) : grid_(grid) {}

    /// True when the key is used up.
    bool keyPressed(const QKeyEvent& event);

private:
    void search();

    zibgrd& grid_;
    QString inkrhledat;
    std::chrono::milliseconds inkrposl{};
};

} // namespace zepir
