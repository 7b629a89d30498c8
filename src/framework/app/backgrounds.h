#pragma once

#include <QString>

#include <vector>

namespace zepir {

/// A shipped picture for the main window. The user's setting holds its name.
struct Background {
    QString id;
    QString nazev;

    QString file() const;
};

const std::vector<Background>& pozadi();

/// The file that the logged-in user's settings ask for; empty when the background is off.
QString chosenBackground();

} // namespace zepir
