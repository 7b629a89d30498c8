#include "framework/context/aplikace.h"
#include "framework/context/rights.h"
#include "framework/menu/toolbar_table.h"
#include "framework/ui/agenda/toolbar_client.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/table/database.h"
#include "platform/widgets/caption.h"
#include "walk/filled_practice.h"

#include <QtWidgets>

namespace zepir {
namespace {

/// Presses, on every page of the card, every button, every item of a button's menu and of a list's shortcut menu,
/// and every toolbar button, and says yes to whatever comes: what a user may not write must be refused on the way.
class CardTour {
public:
    explicit CardTour(Driver& ui) : ui_(ui), card_(ui.window()) {}

    QStringList pressEverything()
    {
        for (QTabBar* tabs : card_.findChildren<QTabBar*>()) {
            if (!tabs->isVisible())
                continue;
            for (int page = 0; page < tabs->count(); ++page) {
                if (!tabs->isTabVisible(page) || !tabs->isTabEnabled(page))
                    continue;
                const QString caption = plainCaption(tabs->tabText(page));
                ui_.page(caption);
                pressButtons(caption);
                openShortcutMenus(caption);
            }
        }
        pressToolbar();
        return refusals_;
    }

private:
    void pressButtons(const QString& page)
    {
        for (QAbstractButton* button : card_.findChildren<QAbstractButton*>()) {
            if (!button->isVisible() || !button->isEnabled() || qobject_cast<QTabBar*>(button->parentWidget()) ||
                button->objectName().startsWith("cmdZrus"))
                continue;
            const QString name = page + ": " + (button->text().isEmpty() ? button->objectName() : button->text());
            SCOPED_TRACE(name.toStdString());
            if (auto* push = qobject_cast<QPushButton*>(button); push && push->menu()) {
                for (QAction* item : push->menu()->actions())
                    trigger(name + "|" + item->text(), item);
                continue;
            }
            QPointer<QAbstractButton> target(button);
            ui_.start([target] {
                if (target)
                    target->click();
            });
            sayYes(name);
        }
    }

    void openShortcutMenus(const QString& page)
    {
        for (QWidget* widget : card_.findChildren<QWidget*>()) {
            zibgrd* grid = zibgrd::of(widget);
            if (!grid || grid != widget || !grid->isVisible())
                continue;
            QWidget* viewport = grid->view().viewport();
            const QPoint inside(10, 10);
            ui_.start([viewport, inside] { Q_EMIT viewport->customContextMenuRequested(inside); });
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup)
                continue;
            const QList<QAction*> items = popup->actions();
            ui_.key(Qt::Key_Escape);
            for (QAction* item : items) {
                if (!item->isSeparator() && item->isEnabled() && !item->menu())
                    trigger(page + ": " + grid->objectName() + "|" + item->text(), item);
            }
        }
    }

    void pressToolbar()
    {
        for (const ToolbarRow& button : readToolbarTable()) {
            if (button.nazev == "fkonec" || !activeToolbarClient() ||
                !activeToolbarClient()->buttonState(button.nazev).isAvailable())
                continue;
            ui_.press(button.nazev);
            sayYes("toolbar: " + button.nazev);
        }
    }

    void trigger(const QString& name, QAction* item)
    {
        QPointer<QAction> target(item);
        ui_.start([target] {
            if (target)
                target->trigger();
        });
        sayYes(name);
    }

    /// Confirms each window that comes, with its first button that agrees, until the card is in front again. A
    /// refusal is noted; a print or a file chosen is given up, as they write no row.
    void sayYes(const QString& name)
    {
        for (int windows = 0; &ui_.window() != &card_; ++windows) {
            if (windows == 12)
                throw std::runtime_error("This will not end: " + ui_.windowText().toStdString());
            QWidget& front = ui_.window();
            if (const auto* box = qobject_cast<QMessageBox*>(&front)) {
                if (box->text().contains("nepovolují") || box->text().contains("oprávnění"))
                    refusals_ << name;
            }
            if (qobject_cast<QFileDialog*>(&front)) {
                ui_.choosePath({});
                continue;
            }
            if (front.objectName().startsWith("dlgtisk") || windows > 6) {
                ui_.closeWindow();
                continue;
            }
            QAbstractButton* agree = nullptr;
            for (QAbstractButton* button : front.findChildren<QAbstractButton*>()) {
                const QString text = plainCaption(button->text()).trimmed();
                if (button->isVisible() && button->isEnabled() &&
                    (text == "Ano" || text == "OK" || text == "O K" || text == "Uložit" || text == "Zapsat")) {
                    agree = button;
                    break;
                }
            }
            if (agree) {
                QPointer<QAbstractButton> target(agree);
                ui_.start([target] {
                    if (target)
                        target->click();
                });
            } else if (qobject_cast<QMessageBox*>(&front)) {
                ui_.key(Qt::Key_Escape);
            } else {
                ui_.closeWindow();
            }
        }
    }

    Driver& ui_;
    QWidget& card_;
    QStringList refusals_;
};

/// What a user who may only look at every area is refused of the card of a patient with accounts and records.
QStringList refusedOfTheCard(const QString& edition)
{
    Walk::firstDay(edition, [](Walk& walk) {
        fillEveryAgenda(walk);
        Walk::addUser("divak", int(Access::View));
    });
    Walk walk(edition, QDate(2025, 4, 7));
    walk.logInAs("divak");
    const QStringList before = storedRows();
    walk.ui.menu("Kartotéka|Karty pacientů");
    const QStringList refused = CardTour(walk.ui).pressEverything();
    walk.ui.closeWindow();
    const QStringList after = storedRows();
    const auto missingFrom = [](const QStringList& rows, const QStringList& others) {
        QStringList missing;
        std::ranges::copy_if(rows, std::back_inserter(missing),
                             [&](const QString& row) { return !others.contains(row); });
        return missing.join(u'\n').toStdString();
    };
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(missingFrom(after, before), "");
    EXPECT_EQ(missingFrom(before, after), "");
    walk.program.leavePractice();
    walk.program.quit();
    return refused;
}

/// The buttons that would write a row or send a record out, each refused before its dialog, of every edition.
const QStringList kWriters = {
    "Chorobopis (F11): PLA",     "Chorobopis (F11): Do pořadníku", "Recepty: Odeslat",    "Očkování: Odeslat do CÚzO",
    "Očkování: Odeslat do ISIN", "ISIN: Nová vakcinace",           "ISIN: Test COVID-19",
};

TEST(TheCard, AViewOnlyUserOfADentalPracticeWritesNoRowFromAnyOfItsPagesButtonsOrMenus)
{
    const QStringList refused = refusedOfTheCard("dental");
    for (const QString& button : kWriters + QStringList{"Zubní kříž: Nový kříž"})
        EXPECT_TRUE(refused.contains(button)) << button.toStdString();
}

TEST(TheCard, AViewOnlyUserOfAGeneralPracticeWritesNoRowFromAnyOfItsPagesButtonsOrMenus)
{
    const QStringList refused = refusedOfTheCard("general");
    for (const QString& button : kWriters)
        EXPECT_TRUE(refused.contains(button)) << button.toStdString();
}

} // namespace
} // namespace zepir
