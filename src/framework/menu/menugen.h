#pragma once

#include "framework/menu/menu_table.h"
#include "platform/core/no_case.h"

#include <QFont>
#include <QObject>
#include <QPointer>

#include <memory>

class QAction;
class QMenu;
class QMenuBar;

namespace zepir {

/// Runs a menu item: opens its form, or the print dialog of its report, or runs its action.
void proved(const MenuTarget& target);

/// The font of all menus, as the user has set it.
QFont menuFont();

/// The menu generator `oApp.oMenugen`: fills the menu bar from the menu table while a practice is open.
/// An item whose target the program lacks is left out, and so is a popup that is left without items.
class menugen : public QObject {
public:
    /// Empties the bar and builds the permanent pads. `libitmaska` is the edition's bit.
    menugen(QMenuBar& bar, int libitmaska, std::vector<MenuRow> table = readMenuTable());
    ~menugen() override;

    /// Adds a pad with its popups right after the pad `after`, or else at the end.
    void generuj(const QString& name, const QString& after = {});
    /// Removes a pad or an item, with all that is under it.
    void uklid(const QString& name);
    /// Removes all pads but the permanent ones.
    void veluklid();

    /// The shortcut popup of the rows of type "S" under `name`; null, after a notice, when there is none.
    std::unique_ptr<QMenu> genshort(const QString& name);
    /// The edition's bit, which rows with a `licence` must have.
    int libitmaska() const { return libitmaska_; }

private:
    bool isInEdition(const MenuRow& row) const;
    QAction* makeItem(const MenuRow& row, QWidget& parent, int depth);
    void fill(QMenu& menu, const QString& name, bool shortcut, int depth);
    void addWindowList(QMenu& menu);
    void addCustomization(QMenu& menu);
    void updateItems(const QWidget& menu) const;
    const MenuRow* rowOf(const QAction& item) const;

    QPointer<QMenuBar> bar_;
    int libitmaska_;
    std::vector<MenuRow> table_;
    NoCaseMap<QString> keys_;
};

} // namespace zepir
