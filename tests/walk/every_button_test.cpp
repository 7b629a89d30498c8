#include "framework/context/aplikace.h"
#include "framework/context/rights.h"
#include "framework/menu/menugen.h"
#include "framework/menu/toolbar_table.h"
#include "framework/ui/agenda/toolbar_client.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/os/folders.h"
#include "platform/widgets/caption.h"
#include "practice/core/settings.h"
#include "support/base/temp_folder.h"
#include "support/print/report_text.h"
#include "support/program/tour.h"
#include "walk/filled_practice.h"

#include <QtWidgets>

namespace zepir {
namespace {

/// Whether a text names one of the sample's patients or holds a birth number.
bool namesAPatient(const QString& text)
{
    static const QRegularExpression birthNumber(R"(\d{2}-?\d{2}-?\d{2}/\d{3,4})");
    return text.contains(birthNumber) ||
           std::ranges::any_of(QStringList{"Novák Jan", "Veselá Marie", "Horák Karel"},
                               [&](const QString& name) { return text.contains(name, Qt::CaseInsensitive); });
}

/// Runs the target of every menu row of the edition, and in each window that it opens presses every button of every
/// page, every item of a button's menu and of a list's shortcut menu, and every toolbar button. Every question gets
/// yes, every folder or file to write gets a place in `folder`, and every print dialog prints.
class EveryButton {
public:
    EveryButton(Walk& walk, QString folder) : ui_(walk.ui), folder_(std::move(folder)) {}

    void run()
    {
        forEveryMenuTarget([this](const QString& path, const MenuTarget& target) { runRow(path, target); });
    }

    /// Where each print dialog was opened.
    QStringList printDialogs;

private:
    void runRow(const QString& path, const MenuTarget& target)
    {
        SCOPED_TRACE(path.toStdString());
        // These change the menu itself, or leave the practice.
        if (target.nazproc == "konec" || target.nazproc == "akomplet" || target.nazproc == "akservis")
            return;
        ui_.key(Qt::Key_Shift);
        ui_.start([target] { proved(target); });
        QWidget* first = &ui_.window();
        if (first != oApp.mainWindow && !qobject_cast<QMessageBox*>(first) && !qobject_cast<QFileDialog*>(first) &&
            first->objectName() != "dlgtisk")
            pressEverything(*first, path);
        sayYes(QPointer<QWidget>(oApp.mainWindow.data()), path);
    }

    void pressEverything(QWidget& window, const QString& path)
    {
        const QPointer<QWidget> home(&window);
        QList<QPointer<QTabBar>> bars;
        for (QTabBar* tabs : window.findChildren<QTabBar*>())
            bars << tabs;
        for (const QPointer<QTabBar>& tabs : bars) {
            for (int page = 0; home && tabs && tabs->isVisible() && page < tabs->count(); ++page) {
                if (!tabs->isTabVisible(page) || !tabs->isTabEnabled(page))
                    continue;
                ui_.page(plainCaption(tabs->tabText(page)));
                pressButtons(home, path);
                if (home)
                    openShortcutMenus(home, path);
            }
        }
        if (home)
            pressButtons(home, path);
        if (home && activeToolbarClient() && ui_.window().window() == oApp.mainWindow)
            pressToolbar(home, path);
    }

    void pressButtons(const QPointer<QWidget>& home, const QString& path)
    {
        // A press may destroy the buttons after it, so they are watched from the start.
        QList<QPointer<QAbstractButton>> buttons;
        for (QAbstractButton* button : home->findChildren<QAbstractButton*>())
            buttons << button;
        for (const QPointer<QAbstractButton>& button : buttons) {
            if (!home)
                return;
            if (!button || !button->isVisible() || !button->isEnabled() ||
                qobject_cast<QTabBar*>(button->parentWidget()) || leaves(*button))
                continue;
            const QString name = path + ": " + (button->text().isEmpty() ? button->objectName() : button->text());
            SCOPED_TRACE(name.toStdString());
            if (auto* push = qobject_cast<QPushButton*>(button.data()); push && push->menu()) {
                QList<QPointer<QAction>> items;
                for (QAction* item : push->menu()->actions())
                    items << item;
                for (const QPointer<QAction>& item : items) {
                    if (item && home)
                        trigger(home, name + "|" + item->text(), item);
                }
                continue;
            }
            ui_.start([button] {
                if (button)
                    button->click();
            });
            sayYes(home, name);
        }
    }

    /// Closing buttons are pressed last, by the tour's way back.
    static bool leaves(const QAbstractButton& button)
    {
        const QString text = plainCaption(button.text()).trimmed();
        return button.objectName().startsWith("cmdZrus") || button.objectName() == "cmdKonec" ||
               QStringList{"Konec", "Zavřít", "Storno", "Zrušit", "Zpět"}.contains(text);
    }

    void openShortcutMenus(const QPointer<QWidget>& home, const QString& path)
    {
        QList<QPointer<zibgrd>> grids;
        for (QWidget* widget : home->findChildren<QWidget*>()) {
            if (zibgrd* grid = zibgrd::of(widget); grid && grid == widget)
                grids << grid;
        }
        for (const QPointer<zibgrd>& grid : grids) {
            if (!home || !grid || !grid->isVisible())
                continue;
            QWidget* viewport = grid->view().viewport();
            ui_.start([viewport] { Q_EMIT viewport->customContextMenuRequested({10, 10}); });
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup)
                continue;
            QList<QPointer<QAction>> items;
            for (QAction* item : popup->actions()) {
                if (!item->isSeparator() && item->isEnabled() && !item->menu())
                    items << item;
            }
            ui_.key(Qt::Key_Escape);
            const QString name = path + ": " + grid->objectName() + "|";
            for (const QPointer<QAction>& item : items) {
                if (item && home)
                    trigger(home, name + item->text(), item);
            }
        }
    }

    void pressToolbar(const QPointer<QWidget>& home, const QString& path)
    {
        for (const ToolbarRow& button : readToolbarTable()) {
            if (!home || button.nazev == "fkonec" || !activeToolbarClient() ||
                !activeToolbarClient()->buttonState(button.nazev).isAvailable())
                continue;
            // As the toolbar's button does, whether or not the user's toolbar shows it.
            ui_.start([name = button.nazev] {
                if (ToolbarClient* client = activeToolbarClient())
                    client->pressButton(name);
            });
            sayYes(home, path + ": toolbar " + button.nazev);
        }
    }

    void trigger(const QPointer<QWidget>& home, const QString& name, const QPointer<QAction>& item)
    {
        SCOPED_TRACE(name.toStdString());
        ui_.start([item] {
            if (item)
                item->trigger();
        });
        sayYes(home, name);
    }

    /// Agrees to each window that comes until `home` is in front again, or gone: a print is printed, a file to be
    /// written goes into the test's folder, and a file to be read is not given.
    void sayYes(const QPointer<QWidget>& home, const QString& name)
    {
        for (int windows = 0; ui_.hasWindow() && (home ? &ui_.window() != home.data() : true); ++windows) {
            QWidget& front = ui_.window();
            if (!home && &front == oApp.mainWindow)
                return;
            if (windows == 40) {
                ADD_FAILURE() << name.toStdString() << " will not end: " << ui_.windowText().toStdString();
                return;
            }
            if (front.objectName() == "dlgerror_ng") {
                ADD_FAILURE() << name.toStdString() << ": " << ui_.windowText().toStdString();
                ui_.closeWindow();
            } else if (auto* chooser = qobject_cast<QFileDialog*>(&front)) {
                answer(*chooser);
            } else if (front.objectName() == "dlgtisk") {
                if (std::ranges::any_of(printed_, [&](const QPointer<QWidget>& one) { return one == &front; })) {
                    ui_.closeWindow();
                } else {
                    printed_ << &front;
                    printDialogs << name;
                    ui_.press("cmdTisk");
                }
            } else if (QAbstractButton* agree = agreeing(front); agree && windows < 12) {
                const QPointer<QAbstractButton> target(agree);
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

    void answer(QFileDialog& chooser)
    {
        if (chooser.fileMode() == QFileDialog::Directory) {
            ui_.choosePath(folder_);
        } else if (chooser.acceptMode() == QFileDialog::AcceptSave) {
            const QString proposed = QFileInfo(chooser.findChild<QLineEdit*>("fileNameEdit")->text()).fileName();
            ui_.choosePath(folder_ + "/" + (proposed.isEmpty() ? QString("soubor") : proposed));
        } else {
            ui_.choosePath({});
        }
    }

    static QAbstractButton* agreeing(QWidget& window)
    {
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            const QString text = plainCaption(button->text()).trimmed();
            if (button->isVisible() && button->isEnabled() &&
                QStringList{"Ano", "OK", "O K", "Uložit", "Zapsat", "Pokračovat", "Odeslat"}.contains(text))
                return button;
        }
        return nullptr;
    }

    Driver& ui_;
    QString folder_;
    QList<QPointer<QWidget>> printed_;
};

/// Every file under the folder, read as text.
QStringList filesUnder(const QString& folder)
{
    QStringList texts;
    QDirIterator each(folder, QDir::Files, QDirIterator::Subdirectories);
    while (each.hasNext()) {
        QFile file(each.next());
        if (file.open(QIODevice::ReadOnly))
            texts << file.fileName() + "\n" + QString::fromUtf8(file.readAll());
    }
    return texts;
}

/// A user at `level` in every area, with the reports' switch, presses everything of every window of a filled
/// practice while personal data are protected: he changes no row, takes no patient out into a folder or an opened
/// file, and prints none.
void pressEverythingAt(const QString& edition, Access level)
{
    Walk::firstDay(edition, [level](Walk& walk) {
        fillEveryAgenda(walk);
        aplconfig.lZibGdpr.save(true).orThrow();
        Walk::addUser("nikdo", int(level), {"lZibTiskSes"});
    });
    Walk walk(edition, QDate(2025, 4, 7));
    walk.logInAs("nikdo");
    ASSERT_TRUE(uprava.lZibTiskSes());
    const TempFolder chosen;
    const QStringList before = storedRows();

    EveryButton tour(walk, chosen.path());
    tour.run();
    walk.actAfterAChangeElsewhere("Kartotéka|Karty pacientů", false);

    // The word index and the log of what was printed are no data of the practice's own.
    const auto own = [](const QStringList& rows) {
        QStringList kept;
        std::ranges::copy_if(rows, std::back_inserter(kept), [](const QString& row) {
            return !row.startsWith("SYS_FT") && !row.startsWith("_SYS_FT") && !row.startsWith("RAVARODI|");
        });
        return kept;
    };
    const QStringList kept = own(before);
    const QStringList after = own(storedRows());
    QStringList changed;
    for (const QString& row : after) {
        if (!kept.contains(row))
            changed << row;
    }
    EXPECT_EQ(changed.join(u'\n').toStdString(), "");
    EXPECT_EQ(after.size(), kept.size());
    for (const QString& file : filesUnder(chosen.path()))
        EXPECT_FALSE(namesAPatient(file)) << file.section(u'\n', 0, 0).toStdString();
    for (const QString& address : walk.desktop.opened) {
        QFile file(QUrl(address).toLocalFile());
        if (file.open(QIODevice::ReadOnly))
            EXPECT_FALSE(namesAPatient(QString::fromUtf8(file.readAll()))) << address.toStdString();
    }
    for (const FakePrinters::Job& job : walk.printers().jobs) {
        const QString paper = pdfText(job.pdf);
        EXPECT_FALSE(namesAPatient(paper)) << paper.left(300).toStdString() << "\nOpened from:\n"
                                           << tour.printDialogs.join(u'\n').toStdString();
    }
    walk.program.leavePractice();
    // The sales that the cash register could not record are offered once more.
    if (walk.ui.title() == "Registrace tržeb")
        walk.ui.press("Ne");
    walk.program.quit();
}

TEST(EveryButton, OfAGeneralPracticeUnderProtectionAtTheViewLevel)
{
    pressEverythingAt("general", Access::View);
}

TEST(EveryButton, OfAGeneralPracticeUnderProtectionAtThePrintLevel)
{
    pressEverythingAt("general", Access::Print);
}

TEST(EveryButton, OfADentalPracticeUnderProtectionAtTheViewLevel)
{
    pressEverythingAt("dental", Access::View);
}

TEST(EveryButton, OfADentalPracticeUnderProtectionAtThePrintLevel)
{
    pressEverythingAt("dental", Access::Print);
}

} // namespace
} // namespace zepir
