#include "framework/menu/menugen.h"

#include "framework/context/aplikace.h"
#include "framework/context/form_host.h"
#include "framework/context/guard.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "framework/context/status.h"
#include "framework/context/title.h"
#include "framework/menu/text_rows.h"
#include "framework/menu/toolbar_table.h"
#include "framework/ui/agenda/toolbar_client.h"
#include "platform/widgets/caption.h"
#include "platform/widgets/icons.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace zepir {
namespace {

// Items stand in groups of a hundred numbers, with a line between two groups.
constexpr int kGroup = 100;
// A popup that holds itself must not hang the program.
constexpr int kDeepestPopup = 8;
constexpr char kRowIndex[] = "menuRow";

void tellMissing(const QString& kind, const QString& name)
{
    notice(kind + ' ' + name + " neni", {});
}

void release(QAction* item)
{
    // The item may be the very one whose action is running.
    QObject* owner = item->menu() ? static_cast<QObject*>(item->menu()) : item;
    for (QObject* holder : item->associatedObjects()) {
        if (auto* widget = qobject_cast<QWidget*>(holder))
            widget->removeAction(item);
    }
    owner->setObjectName({});
    owner->deleteLater();
}

QAction* findItem(const QWidget& menu, const QString& name)
{
    for (QAction* item : menu.actions()) {
        if (equalsNoCase(item->objectName(), name))
            return item;
        if (QAction* inner = item->menu() ? findItem(*item->menu(), name) : nullptr)
            return inner;
    }
    return nullptr;
}

/// The font system is asked anew at each look-up, though what it has does not change while the program runs; and each
/// menu asks.
bool isInstalledFamily(const QString& name)
{
    static QHash<QString, bool> known;
    auto found = known.constFind(name);
    if (found == known.cend())
        found = known.insert(name, QFontDatabase::hasFamily(name));
    return *found;
}

/// The keys of the toolbar rows that run an action, which a menu item of that action shows at its right. The key
/// itself stays the toolbar's, so that it is bound once.
NoCaseMap<QString> actionKeys()
{
    NoCaseMap<QString> keys;
    for (const ToolbarRow& row : readToolbarTable()) {
        if (row.typ != ToolbarRow::Typ::Form && !row.hotkey.trimmed().isEmpty())
            keys.emplace(row.nazev, QKeySequence(row.hotkey.trimmed()).toString(QKeySequence::NativeText));
    }
    return keys;
}

} // namespace

void proved(const MenuTarget& target)
{
    if (target.objekt == MenuTarget::Kind::Form) {
        oApp.oSession->spustform(target.nazproc);
    } else if (target.objekt == MenuTarget::Kind::Report) {
        oApp.oSession->repoform(target.nazproc);
    } else {
        if (!menuActions().run(target.nazproc))
            msg::chyba(
                QString("DEBUG>V MENU.DBF je špatně zadána položka OBJEKT(%1:action)").arg(target.nazproc.trimmed()));
        if (!activeForm())
            oApp.oMojeAplikace->nHelpId = oApp.oMojeAplikace->nHelpId_zakl;
    }
}

QFont menuFont()
{
    QFont font = QApplication::font();
    if (const QString name = uziconfig.cZibFontNameMenu().trimmed(); isInstalledFamily(name))
        font.setFamily(name);
    font.setPointSize(uziconfig.iZibFontSizeMenu() > 0 ? uziconfig.iZibFontSizeMenu() : 10);
    return font;
}

menugen::menugen(QMenuBar& bar, int libitmaska, std::vector<MenuRow> table)
    : bar_(&bar), libitmaska_(libitmaska), table_(std::move(table)), keys_(actionKeys())
{
    bar.clear();
    bar.setFont(menuFont());
    for (const MenuRow& row : table_) {
        if (row.typ == MenuRow::Typ::Permanent && row.nadriz == kMenuBar)
            generuj(row.target.nazproc);
    }
    onToolbarChange(this, [this] {
        if (bar_)
            updateItems(*bar_);
    });
    bar.show();
}

menugen::~menugen()
{
    if (!bar_)
        return;
    for (QAction* pad : bar_->actions()) {
        if (rowOf(*pad))
            release(pad);
    }
    bar_->hide();
}

bool menugen::isInEdition(const MenuRow& row) const
{
    return row.licence == 0 || (row.licence & libitmaska_) != 0;
}

const MenuRow* menugen::rowOf(const QAction& item) const
{
    const QVariant index = item.property(kRowIndex);
    return index.isValid() ? &table_[index.toInt()] : nullptr;
}

void menugen::generuj(const QString& name, const QString& after)
{
    const auto row = std::ranges::find_if(
        table_, [&](const MenuRow& pad) { return pad.nadriz == kMenuBar && equalsNoCase(pad.target.nazproc, name); });
    if (row == table_.end())
        return tellMissing("menu", name);
    QAction* pad = makeItem(*row, *bar_, 0);
    if (!pad)
        return;

    QList<QAction*> pads = bar_->actions();
    const auto named = [&pads](const QString& wanted) {
        return std::ranges::find_if(pads,
                                    [&](const QAction* other) { return equalsNoCase(other->objectName(), wanted); }) -
               pads.begin();
    };
    if (const auto twin = named(name); twin < pads.size())
        release(pads.takeAt(twin));
    bar_->insertAction(after.isEmpty() ? nullptr : pads.value(named(after) + 1), pad);
    updateItems(*bar_);
}

void menugen::uklid(const QString& name)
{
    if (QAction* item = findItem(*bar_, name))
        release(item);
    else if (std::ranges::none_of(table_, [&](const MenuRow& row) { return equalsNoCase(row.target.nazproc, name); }))
        tellMissing("menu", name);
}

void menugen::veluklid()
{
    for (QAction* pad : bar_->actions()) {
        if (const MenuRow* row = rowOf(*pad); row && row->typ != MenuRow::Typ::Permanent)
            release(pad);
    }
    settitulek();
}

std::unique_ptr<QMenu> menugen::genshort(const QString& name)
{
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName(name + 's');
    fill(*menu, name, true, 0);
    if (!menu->isEmpty())
        return menu;
    tellMissing("Shortcut menu", name);
    return nullptr;
}

QAction* menugen::makeItem(const MenuRow& row, QWidget& parent, int depth)
{
    const bool shortcut = row.typ == MenuRow::Typ::Shortcut;
    if (!isInEdition(row) || !row.target.exists() || (!shortcut && holds(row.negen)))
        return nullptr;

    QAction* item = nullptr;
    if (row.target.objekt == MenuTarget::Kind::Popup) {
        auto popup = std::make_unique<QMenu>(&parent);
        fill(*popup, row.target.nazproc, shortcut, depth + 1);
        if (popup->isEmpty())
            return nullptr;
        item = popup.release()->menuAction();
    } else {
        item = new QAction(&parent);
        item->setCheckable(row.mark);
        item->setChecked(true);
        connect(item, &QAction::triggered, this, guardedSlot([target = row.target] { proved(target); }));
    }
    item->setObjectName(row.target.nazproc);
    item->setProperty(kRowIndex, int(&row - table_.data()));
    const auto found = row.target.objekt == MenuTarget::Kind::Action ? keys_.find(row.target.nazproc) : keys_.end();
    const QString key = found == keys_.end() ? QString() : found->second;
    item->setText(accessCaption(row.prompt) + (key.isEmpty() ? QString() : '\t' + key));
    if (!row.ikona.isEmpty())
        item->setIcon(icon(row.ikona));
    connect(item, &QAction::hovered, this, [text = row.tooltip] { statusText(text); });
    return item;
}

void menugen::fill(QMenu& menu, const QString& name, bool shortcut, int depth)
{
    if (depth > kDeepestPopup)
        throw Failure(0, QString("Nabídka %1 obsahuje sama sebe.").arg(name));
    menu.setFont(menuFont());
    int group = 0;
    for (const MenuRow& row : table_) {
        if (!equalsNoCase(row.nadriz, name) || (row.typ == MenuRow::Typ::Shortcut) != shortcut)
            continue;
        if (QAction* item = makeItem(row, menu, depth)) {
            if (std::exchange(group, row.cislo / kGroup) != row.cislo / kGroup && !menu.isEmpty())
                menu.addSeparator();
            menu.addAction(item);
        }
    }
    if (equalsNoCase(name, "nastaveni"))
        addCustomization(menu);
    if (equalsNoCase(name, "OKNA"))
        addWindowList(menu);
    connect(&menu, &QMenu::aboutToShow, this, guardedSlot([this, &menu] { updateItems(menu); }));
    connect(&menu, &QMenu::aboutToHide, this, [] { statusText({}); });
}

void menugen::addCustomization(QMenu& menu)
{
    const MenuTarget target{MenuTarget::Kind::Action, "cfg_customization"};
    if (!target.exists() || !(oApp.sys_pltf_dealer || oApp.sys_pltf_betauser || oApp.sys_pltf_developer))
        return;
    menu.addSeparator();
    const QAction* item = menu.addAction("Přizpůsobení produktu", this, guardedSlot([target] { proved(target); }));
    connect(item, &QAction::hovered, this,
            [] { statusText("Zobrazí dialog s nastaveními umožňující přizpůsobení produktu"); });
}

/// The list is made when it is shown, so it cannot fall out of step with the windows.
void menugen::addWindowList(QMenu& menu)
{
    QAction* none = menu.addAction("Není otevřeno žádné okno");
    none->setEnabled(false);
    connect(&menu, &QMenu::aboutToShow, this, [&menu, none] {
        qDeleteAll(none->findChildren<QAction*>());
        none->setVisible(true);
        for (const OpenForm& open : oApp.oSession ? oApp.oSession->openForms() : std::vector<OpenForm>()) {
            auto* item = new QAction(accessCaption(open.form->windowTitle()), none);
            item->setCheckable(true);
            item->setChecked(open.form == activeForm());
            connect(item, &QAction::triggered, open.form, [form = open.form] { bringToFront(form); });
            menu.addAction(item);
            none->setVisible(false);
        }
    });
}

void menugen::updateItems(const QWidget& menu) const
{
    for (QAction* item : menu.actions()) {
        if (const MenuRow* row = rowOf(*item))
            item->setEnabled(!holds(row->skipfor));
    }
}

} // namespace zepir
