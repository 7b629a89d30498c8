#include "support/program/tour.h"

#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/menu/menu_table.h"
#include "framework/menu/menugen.h"
#include "framework/menu/text_rows.h"
#include "framework/menu/toolbar_table.h"
#include "framework/ui/agenda/toolbar_client.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/widgets/caption.h"

#include <QtWidgets>

#include <gtest/gtest.h>

namespace zepir {
namespace {

/// A refusal that tells the user what is missing is none.
bool isError(const QMessageBox& box)
{
    return box.icon() == QMessageBox::Critical || box.windowTitle().startsWith("Chyba");
}

/// Opens whatever the menus offer, looks at every page, tries every picker and toolbar button, and backs out again.
class Tour {
public:
    Tour(Driver& ui, const FakeDesktop& desktop) : ui_(ui), desktop_(desktop) {}

    void visitEveryRow() { visitPopup(readMenuTable(), kMenuBar, {}); }

    QStringList listWhatOpens()
    {
        opened_.clear();
        forEveryMenuTarget([this](const QString& path, const MenuTarget& target) { listTarget(path, target); });
        return opened_;
    }

private:
    void visitPopup(const std::vector<MenuRow>& table, const QString& popup, const QStringList& path)
    {
        for (const MenuRow& row : table) {
            const bool inEdition = row.licence == 0 || (row.licence & oApp.oMojeAplikace->liMenuGenMaska) != 0;
            if (row.nadriz != popup || !inEdition || row.typ == MenuRow::Typ::Shortcut)
                continue;
            const QStringList here = path + QStringList(plainCaption(row.prompt));
            if (row.target.objekt == MenuTarget::Kind::Popup)
                visitPopup(table, row.target.nazproc, here);
            else if (!row.target.exists())
                ADD_FAILURE() << here.join(u'|') << " leads nowhere: " << row.target.nazproc;
            else if (!holds(row.negen))
                visitRow(here.join(u'|'), row.target.nazproc);
        }
    }

    void visitRow(const QString& path, const QString& target)
    {
        SCOPED_TRACE(path.toStdString());
        // These three change the menu itself; the test tries them last.
        if (target == "konec" || target == "akomplet" || target == "akservis")
            return;
        // A key takes away the notice of the row before.
        ui_.key(Qt::Key_Shift);
        const qsizetype opened = desktop_.opened.size();
        ui_.menu(path);
        const bool shown = &ui_.window() != oApp.mainWindow;
        EXPECT_TRUE(shown || !ui_.notice().isEmpty() || desktop_.opened.size() > opened) << "Nothing happened.";
        if (shown && ui_.window().window() == oApp.mainWindow && activeToolbarClient())
            tryToolbar();
        backOutTo(*oApp.mainWindow);
    }

    void tryToolbar()
    {
        QWidget& form = ui_.window();
        for (const ToolbarRow& button : readToolbarTable()) {
            if (button.nazev == "fkonec" || !activeToolbarClient()->buttonState(button.nazev).isAvailable())
                continue;
            SCOPED_TRACE(button.nazev.toStdString());
            ui_.press(button.nazev);
            backOutTo(form);
            if (activeToolbarClient()->buttonState("vratit").isAvailable()) {
                tryPickers();
                ui_.press("vratit");
                if (&ui_.window() != &form)
                    ui_.answer("?", "Ano");
            }
        }
    }

    /// A refusal may come as an error box too where only what opens is listed.
    void backOutTo(const QWidget& home, bool errorsFail = true)
    {
        for (int windows = 0; &ui_.window() != &home; ++windows) {
            if (windows == 10)
                throw std::runtime_error("This will not close: " + ui_.windowText().toStdString());
            if (const auto* box = qobject_cast<QMessageBox*>(&ui_.window())) {
                EXPECT_FALSE(errorsFail && isError(*box)) << ui_.windowText();
                ui_.key(Qt::Key_Escape);
                continue;
            }
            if (ui_.window().objectName() == "dlgerror_ng")
                throw std::runtime_error(ui_.windowText().toStdString());
            turnPages();
            ui_.closeWindow();
        }
    }

    void tryPickers()
    {
        QWidget& form = ui_.window();
        for (QAbstractButton* button : form.findChildren<QAbstractButton*>(QRegularExpression("_pick$"))) {
            if (button->isVisible() && button->isEnabled()) {
                ui_.start([button] { button->click(); });
                // The picker of a picture takes no file for a wrong one.
                if (ui_.title() == "Výběr obrázku") {
                    ui_.choosePath({});
                    ui_.answer("Formát loga musí být .BMP!");
                }
                backOutTo(form);
            }
        }
    }

    void turnPages()
    {
        tryPickers();
        for (const QTabBar* tabs : ui_.window().findChildren<QTabBar*>()) {
            for (int page = 0; page < tabs->count(); ++page) {
                if (tabs->isVisible() && tabs->isTabVisible(page) && tabs->isTabEnabled(page) &&
                    page != tabs->currentIndex()) {
                    ui_.page(plainCaption(tabs->tabText(page)));
                    tryPickers();
                }
            }
        }
    }

    void listTarget(const QString& path, const MenuTarget& target)
    {
        SCOPED_TRACE(path.toStdString());
        // These three change the menu itself, and the end leaves the practice.
        if (target.nazproc == "konec" || target.nazproc == "akomplet" || target.nazproc == "akservis")
            return;
        ui_.key(Qt::Key_Shift);
        const qsizetype given = desktop_.opened.size();
        ui_.start([target] { proved(target); });
        if (desktop_.opened.size() > given)
            opened_ << path + ": opened";
        QWidget& first = ui_.window();
        if (&first != oApp.mainWindow && !qobject_cast<QMessageBox*>(&first)) {
            opened_ << path;
            tryExports(path, first);
        }
        backOutTo(*oApp.mainWindow, false);
    }

    void tryExports(const QString& path, QWidget& form)
    {
        for (QWidget* widget : form.findChildren<QWidget*>()) {
            zibgrd* grid = zibgrd::of(widget);
            if (!grid || grid != widget || !grid->isVisible())
                continue;
            const qsizetype given = desktop_.opened.size();
            ui_.start([grid] { grid->export2excel(); });
            if (desktop_.opened.size() > given)
                opened_ << path + ": export of " + grid->objectName();
            backOutTo(form, false);
            tryPrint(path, form, *grid);
        }
    }

    /// The print of the columns shown, from the grid's header menu, where the grid offers one.
    void tryPrint(const QString& path, QWidget& form, zibgrd& grid)
    {
        QHeaderView* header = grid.view().horizontalHeader();
        ui_.start([header] { Q_EMIT header->customContextMenuRequested({5, 5}); });
        const auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QString item;
        for (const QAction* reports : popup ? popup->actions() : QList<QAction*>()) {
            if (!reports->menu() || !reports->text().startsWith("Uživatelská sestava"))
                continue;
            for (const QAction* print : reports->menu()->actions()) {
                if (print->text().startsWith("Tisk"))
                    item = reports->text() + '|' + print->text();
            }
        }
        if (!item.isEmpty()) {
            ui_.menu(item);
            if (ui_.title() == "Nastavení vlastností uživatelské sestavy")
                opened_ << path + ": print of " + grid.objectName();
        } else if (popup) {
            // A menu left open would take the next row looked for in the main menu.
            ui_.key(Qt::Key_Escape);
        }
        backOutTo(form, false);
    }

    Driver& ui_;
    const FakeDesktop& desktop_;
    QStringList opened_;
};

void visitTargets(const std::vector<MenuRow>& table, const QString& popup, const QStringList& path,
                  const std::function<void(const QString&, const MenuTarget&)>& visit)
{
    for (const MenuRow& row : table) {
        const bool inEdition = row.licence == 0 || (row.licence & oApp.oMojeAplikace->liMenuGenMaska) != 0;
        if (row.nadriz != popup || !inEdition || row.typ == MenuRow::Typ::Shortcut)
            continue;
        const QStringList here = path + QStringList(plainCaption(row.prompt));
        if (row.target.objekt == MenuTarget::Kind::Popup)
            visitTargets(table, row.target.nazproc, here, visit);
        else if (row.target.exists())
            visit(here.join(u'|'), row.target);
    }
}

} // namespace

void forEveryMenuTarget(const std::function<void(const QString& path, const MenuTarget& target)>& visit)
{
    visitTargets(readMenuTable(), kMenuBar, {}, visit);
}

void visitEveryMenuRow(Driver& ui, const FakeDesktop& desktop)
{
    Tour(ui, desktop).visitEveryRow();
}

QStringList whatOpensForEveryTarget(Driver& ui, const FakeDesktop& desktop)
{
    return Tour(ui, desktop).listWhatOpens();
}

} // namespace zepir
