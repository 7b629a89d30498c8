#include "framework/menu/zib_toolbars.h"

#include "framework/context/aplikace.h"
#include "framework/context/guard.h"
#include "framework/context/settings.h"
#include "framework/context/status.h"
#include "framework/menu/formbtn.h"
#include "framework/menu/menugen.h"
#include "framework/ui/dialogs/dlgwiz.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QToolBar>

#include <algorithm>

namespace zepir {
namespace {

constexpr int kSmallIcon = 16;
constexpr int kUsualIcon = 22;

QString titleOfBar(int skupina)
{
    static const QStringList titles{"Nástroje", "Aplikace",          "Pohyb po záznamech", "Úpravy",
                                    "Řádky",    "Práce se seznamem", "Funkce okna",        "Zavření okna"};
    return titles.value(skupina, titles.front());
}

int usualIconSize()
{
    if (const int size = uziconfig.cZibTBSize().toInt(); aplconfig.lZibCustTB() && size > 0)
        return size;
    return aplconfig.lZibMultiTB() ? kUsualIcon : kSmallIcon;
}

} // namespace

ZibToolbars::ZibToolbars(QMainWindow& window, const std::vector<ToolbarRow>& table)
    : window_(&window), several_(aplconfig.lZibMultiTB())
{
    for (const ToolbarRow& row : table) {
        if (row.typ == ToolbarRow::Typ::Form)
            formButtons_.push_back(new formbtn(row, activeToolbarClient, barOf(row), window));
        else if (row.typ == ToolbarRow::Typ::HotKey)
            hotKeys_[QKeySequence(row.hotkey)] = [target = row.target] { proved(target); };
        else
            addApplicationButton(row);
    }
    if (several_) {
        for (const auto& [skupina, layout] : loadBarLayouts()) {
            if (bars_.contains(skupina))
                bars_[skupina].layout = layout;
        }
    }
    placeBars();
    addOvladani();
    qApp->installEventFilter(this);
    onToolbarChange(this, [this] { DesignAll(); });
    DesignAll();
}

ZibToolbars::~ZibToolbars()
{
    if (!window_)
        return;
    if (several_)
        storeLayout();
    for (const auto& [skupina, bar] : bars_)
        delete bar.widget;
    delete ovladani_;
}

QToolBar& ZibToolbars::barOf(const ToolbarRow& row)
{
    const int skupina = several_ ? row.skupina() : 0;
    Bar& bar = bars_[skupina];
    if (!bar.widget) {
        bar.widget = new QToolBar(titleOfBar(skupina), window_);
        bar.widget->setObjectName(several_ ? QString("toolbar%1").arg(skupina) : "oFToolbar");
        bar.widget->setFloatable(false);
        bar.widget->setContextMenuPolicy(Qt::PreventContextMenu);
        bar.widget->toggleViewAction()->setVisible(false);
        bar.layout.position = skupina;
    }
    return *bar.widget;
}

void ZibToolbars::addApplicationButton(const ToolbarRow& row)
{
    QToolBar& bar = barOf(row);
    auto* action = new QAction(&bar);
    addButton(bar, *action, row);
    action->setVisible(row.typ == ToolbarRow::Typ::Application);
    connect(action, &QAction::triggered, this, guardedSlot([target = row.target] { proved(target); }));
    if (!row.hotkey.isEmpty()) {
        hotKeys_[QKeySequence(row.hotkey)] = [action] {
            if (action->isVisible() && !QApplication::activeModalWidget())
                action->trigger();
        };
    }
}

void ZibToolbars::placeBars()
{
    std::vector<Bar*> bars;
    for (auto& [skupina, bar] : bars_)
        bars.push_back(&bar);
    std::ranges::stable_sort(bars, {}, [](const Bar* bar) { return bar->layout.position; });
    for (const Bar* bar : bars) {
        const int size = bar->layout.iconsize > 0 ? bar->layout.iconsize : usualIconSize();
        bar->widget->setIconSize({size, size});
        window_->addToolBar(bar->layout.area, bar->widget);
    }
}

void ZibToolbars::storeLayout()
{
    // With no form open most bars are hidden, and only a shown one knows where it stands.
    for (const auto& [skupina, bar] : bars_)
        bar.widget->show();
    window_->layout()->activate();
    std::map<int, BarLayout> layouts;
    for (auto& [skupina, bar] : bars_) {
        bar.layout.area = window_->toolBarArea(bar.widget);
        bar.layout.position = int(std::ranges::count_if(bars_, [&](const auto& other) {
            const QPoint here = bar.widget->pos();
            const QPoint there = other.second.widget->pos();
            return std::tuple(there.y(), there.x(), other.first) <= std::tuple(here.y(), here.x(), skupina);
        }));
        layouts[skupina] = bar.layout;
    }
    saveBarLayouts(layouts);
}

void ZibToolbars::addOvladani()
{
    QMenuBar& menuBar = *window_->menuBar();
    // Every other letter of it opens another pad or a page of an agenda.
    ovladani_ = new QMenu("Ovl&ádání", &menuBar);
    ovladani_->setFont(menuFont());
    ovladani_->menuAction()->setObjectName("Ovladani");
    const QList<QAction*> pads = menuBar.actions();
    const auto okna =
        std::ranges::find_if(pads, [](const QAction* pad) { return equalsNoCase(pad->objectName(), "OKNA"); });
    menuBar.insertMenu(okna == pads.end() ? nullptr : *okna, ovladani_);

    connect(ovladani_->menuAction(), &QAction::hovered, this, [] { statusText("Ovládání formuláře"); });
    connect(ovladani_, &QMenu::aboutToHide, this, [] { statusText({}); });
    connect(ovladani_, &QMenu::aboutToShow, this, [this] {
        ovladani_->clear();
        const QObject* bar = nullptr;
        for (formbtn* button : formButtons_) {
            if (!button->isEnabled())
                continue;
            if (std::exchange(bar, button->parent()) != button->parent())
                ovladani_->addSeparator();
            ovladani_->addAction(button->icon(), button->prompt(), button, &QAction::trigger);
        }
    });
}

void ZibToolbars::DesignAll()
{
    if (!window_)
        return;
    for (formbtn* button : formButtons_)
        button->refresh();
    for (const auto& [skupina, bar] : bars_)
        bar.widget->setVisible(bar.layout.visible && std::ranges::any_of(bar.widget->actions(), &QAction::isVisible));
    ovladani_->menuAction()->setEnabled(std::ranges::any_of(formButtons_, &QAction::isEnabled));
}

QAction* ZibToolbars::findButton(const QString& name) const
{
    for (const auto& [skupina, bar] : bars_) {
        for (QAction* button : bar.widget->actions()) {
            if (equalsNoCase(button->objectName(), name))
                return button;
        }
    }
    return nullptr;
}

bool ZibToolbars::isNamedButtonAvailable(const QString& name) const
{
    const QAction* button = findButton(name);
    return button && button->isVisible() && button->isEnabled();
}

void ZibToolbars::setNamedButton(const QString& name, bool shown)
{
    QAction* button = findButton(name);
    if (!button)
        return notice("toolbarbutton " + name + " neni", {});
    if (auto* formButton = dynamic_cast<formbtn*>(button))
        formButton->allowed = shown;
    else
        button->setVisible(shown);
    DesignAll();
}

void ZibToolbars::show_properties()
{
    int iconsize = bars_.empty() ? 0 : bars_.begin()->second.layout.iconsize;
    dlgwiz dialog("dlg_toolbars", "Nástrojové lišty");
    Panel& shown = dialog.body().group("Zobrazovat lišty");
    for (auto& [skupina, bar] : bars_)
        shown.check(bar.widget->windowTitle(), bar.layout.visible);
    dialog.body().radio("Velikost ikon", iconsize, {{kSmallIcon, "malé"}, {0, "běžné"}, {32, "velké"}}).horizontal();
    if (!dialog.run())
        return;
    for (auto& [skupina, bar] : bars_)
        bar.layout.iconsize = iconsize;
    storeLayout();
    placeBars();
    DesignAll();
}

/// The toolkit's shortcuts stop at a modal window, but help and the keys that fill a field must work in dialogs too.
bool ZibToolbars::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || oApp.llLocked ||
        QApplication::activePopupWidget() || qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        return false;
    const auto found = hotKeys_.find(QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()));
    if (found == hotKeys_.end())
        return false;
    if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
        guarded(std::function(found->second));
    return true;
}

QWidget* makeFormToolbar(ToolbarClient& form)
{
    auto* bar = new QToolBar;
    bar->setObjectName("oFToolbar");
    bar->setIconSize(QSize(usualIconSize(), usualIconSize()));
    std::vector<formbtn*> buttons;
    for (const ToolbarRow& row : readToolbarTable()) {
        if (row.typ == ToolbarRow::Typ::Form)
            buttons.push_back(new formbtn(
                row, [&form] { return &form; }, *bar, *bar));
    }
    const auto redraw = [buttons] { std::ranges::for_each(buttons, &formbtn::refresh); };
    onToolbarChange(bar, redraw);
    redraw();
    return bar;
}

} // namespace zepir
