#pragma once

#include "framework/menu/toolbar_layout.h"
#include "framework/menu/toolbar_table.h"

#include <QKeySequence>
#include <QObject>
#include <QPointer>

#include <map>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace zepir {

class ToolbarClient;
class formbtn;

/// The toolbars of the main window while a practice is open (`oApp.oToolbars`), with their hot keys and the menu
/// "Ovládání". They follow the active form by themselves. With `lZibMultiTB` off all buttons share one bar.
class ZibToolbars : public QObject {
public:
    /// Make it after the menu generator, into whose bar it puts its pad.
    explicit ZibToolbars(QMainWindow& window, const std::vector<ToolbarRow>& table = readToolbarTable());
    ~ZibToolbars() override;

    /// Draws the buttons as the active form wants them.
    void DesignAll();
    bool isNamedButtonAvailable(const QString& name) const;
    /// Offers or withdraws a button. A form's button still shows only where the form offers it.
    void setNamedButton(const QString& name, bool shown);
    /// Lets the user choose the bars and the size of their pictures.
    void show_properties();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Bar {
        QPointer<QToolBar> widget;
        BarLayout layout;
    };

    QToolBar& barOf(const ToolbarRow& row);
    void addApplicationButton(const ToolbarRow& row);
    void addOvladani();
    void placeBars();
    void storeLayout();
    QAction* findButton(const QString& name) const;

    QPointer<QMainWindow> window_;
    bool several_;
    std::map<int, Bar> bars_;
    std::vector<formbtn*> formButtons_;
    std::map<QKeySequence, std::function<void()>> hotKeys_;
    QPointer<QMenu> ovladani_;
};

/// The bar that a modal form carries itself, since the main window's cannot be reached from it.
QWidget* makeFormToolbar(ToolbarClient& form);

} // namespace zepir
