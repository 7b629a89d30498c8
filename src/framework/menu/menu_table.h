#pragma once

#include "platform/expr/expr.h"

#include <vector>

namespace zepir {

/// The parent of the pads of the main menu bar.
inline constexpr char kMenuBar[] = "_msysmenu";

/// What a menu item or a toolbar button opens or runs.
struct MenuTarget {
    enum class Kind { Popup, Form, Report, Action };

    Kind objekt = Kind::Action;
    QString nazproc;

    /// Whether the program has this form, report or action.
    bool exists() const;
};

/// One row of the menu table; data/menus/README.md describes the columns.
struct MenuRow {
    enum class Typ { Ordinary, Permanent, Shortcut };

    QString nadriz;
    int cislo = 0;
    QString prompt;
    MenuTarget target;
    Typ typ = Typ::Ordinary;
    QString tooltip;
    QString ikona;
    Expr skipfor;
    Expr negen;
    int licence = 0;
    bool mark = false;
};

/// The rows of the folder's "*.menu" files, ordered by `cislo`; without a folder, those of the running product. A
/// faulty row throws `Failure`.
std::vector<MenuRow> readMenuTable(const QString& folder = {});

} // namespace zepir
