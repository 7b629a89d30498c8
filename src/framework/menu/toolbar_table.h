#pragma once

#include "framework/menu/menu_table.h"

#include <QIcon>

namespace zepir {

/// One row of the toolbar table; data/toolbars/README.md describes the columns.
struct ToolbarRow {
    enum class Typ {
        Form,        ///< runs the active form's operation of its name
        Application, ///< runs its target
        Hidden,      ///< the same, but is not shown until someone asks for it
        HotKey,      ///< has no button
    };

    int cislo = 0;
    QString nazev;
    Typ typ = Typ::Form;
    QString ikona;
    QString hotkey;
    QString tooltip;
    QString caption;
    MenuTarget target;

    /// The bar that it stands on.
    int skupina() const { return cislo / 100; }
};

/// The rows of the folder's "*.toolbar" files that this program and user get, ordered by `cislo`; without a folder,
/// those of the running product.
std::vector<ToolbarRow> readToolbarTable(const QString& folder = {});

/// The site's own icon of this name while `lZibCustTB` is on and it has one; otherwise ours.
QIcon preload_images(const QString& name);

} // namespace zepir
