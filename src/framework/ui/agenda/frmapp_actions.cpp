// The routes by which the user reaches an agenda's operations: buttons and keys.

#include "framework/context/aplikace.h"
#include "framework/context/form_host.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "framework/sys/roles.h"
#include "framework/ui/agenda/diagnostics.h"
#include "framework/ui/agenda/frmapp.h"
#include "framework/ui/grid/grid_reports.h"
#include "framework/ui/grid/zibgrd.h"

#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

#include <algorithm>

namespace zepir {

namespace {

/// Whether Ctrl with this key moves or deletes by words in the box: there it must not save or cancel the record.
bool worksOnWords(const QWidget* box, Qt::Key key)
{
    QString text;
    qsizetype caret = 0;
    if (const auto* line = qobject_cast<const QLineEdit*>(box); line && !line->isReadOnly()) {
        text = line->text();
        caret = line->cursorPosition();
    } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(box); memo && !memo->isReadOnly()) {
        text = memo->toPlainText();
        caret = memo->textCursor().position();
    }
    if (!text.simplified().contains(u' '))
        return false;
    return key == Qt::Key_Left || ((key == Qt::Key_Right || key == Qt::Key_Delete) && caret < text.size());
}

} // namespace

using enum AgendaAction;

void frmapp::bindActions()
{
    const auto bindMove = [this](AgendaAction amongRecords, AgendaAction amongLines, Move move) {
        actions[amongRecords].run = [this, move] { presunh(move); };
        actions[amongLines].run = [this, move] {
            if (!commit())
                return;
            presun(aktalias(), move);
            pohyb();
        };
    };
    bindMove(prvnih, prvniv, Move::First);
    bindMove(minulah, minulav, Move::Previous);
    bindMove(dalsih, dalsiv, Move::Next);
    bindMove(poslednih, posledniv, Move::Last);

    actions[AgendaAction::zmena].run = [this] { zmena(); };
    actions[AgendaAction::pridejh].run = [this] { pridejh(); };
    actions[AgendaAction::vymazh].run = [this] { vymazh(); };
    actions[AgendaAction::vymazv].run = [this] { vymazv(); };
    actions[AgendaAction::uloz].run = [this] { uloz(); };
    actions[AgendaAction::vratit].run = [this] { vratit(); };
    actions[AgendaAction::tisk].run = [this] { tisk(); };
    actions[AgendaAction::tisk].rightClick = [this] { tiskr(cTiskMenu); };
    actions[AgendaAction::exdat].run = [this] { exdat(); };
    actions[AgendaAction::fkonec].run = [this] { fkonec(); };
    actions[AgendaAction::hledej].run = [this] { hledej(); };
    actions[AgendaAction::suma].run = [this] { suma(); };
    actions[AgendaAction::recinfo].run = [this] { recinfo(); };
    // Without the attachments dialog, as in a product that keeps no attachments, there is nothing to offer.
    if (forms().contains("dlg_medi"))
        actions[AgendaAction::mmedia].run = [this] { mmedia(); };
    actions[AgendaAction::filtr].run = [this] { filtr(); };
    actions[AgendaAction::filtr].rightClick = [this] { filtrr(); };
}

ButtonState frmapp::stateOf(AgendaAction action, std::optional<int> level) const
{
    const AgendaSituation situation{
        .npravo = level.value_or(npravo()), .editing = luloz(), .onLines = lines_ != nullptr};
    ButtonState state = actions.state(action, situation);
    if (action == AgendaAction::filtr)
        state.icon = filter.icon();
    if (action == AgendaAction::vymazh && !lvymazh_)
        state.enabled = false;
    return state;
}

void frmapp::zhasnivymazh()
{
    if (actions[AgendaAction::vymazh].offered && lvymazh_) {
        lvymazh_ = false;
        reftoolbar();
    }
}

void frmapp::rozsvitvymazh()
{
    if (actions[AgendaAction::vymazh].offered && !lvymazh_ && !luloz()) {
        lvymazh_ = true;
        reftoolbar();
    }
}

ButtonState frmapp::buttonState(const QString& button) const
{
    const std::optional<AgendaAction> action = actionNamed(button);
    return action ? stateOf(*action) : ButtonState();
}

void frmapp::pressButton(const QString& button, Gesture gesture)
{
    if (const std::optional<AgendaAction> action = actionNamed(button))
        runAction([&] { run(*action, gesture); });
}

/// False when the action is not available.
bool frmapp::run(AgendaAction action, Gesture gesture)
{
    // What the window does not offer now at any level is no action of this key or button; what it offers is asked of
    // the user as he stands now, for the window may have stood open while another station lowered or removed him.
    // Leaving an edit or the window writes nothing, so no level holds him there.
    if (oApp.llLocked || !stateOf(action, int(Access::Unlimited)).isAvailable())
        return false;
    const bool leaves = action == AgendaAction::vratit || action == AgendaAction::fkonec;
    if (leaves ? !passesWindowGate() : !standsNow() || !mayStill(action))
        return true;
    if (action == AgendaAction::vratit && gesture == Gesture::HotKey && !confirmCancel())
        return true;
    if (const Action operation = gesture == Gesture::RightClick ? actions[action].rightClick : actions[action].run)
        operation();
    return true;
}

bool frmapp::standsNow()
{
    if (!passesWindowGate() || withdrawsWithheld())
        return false;
    if (mayStay())
        return true;
    refuseByRights();
    return false;
}

bool frmapp::mayStill(AgendaAction action)
{
    if (stateOf(action).isAvailable())
        return true;
    refuseByRights();
    return false;
}

void frmapp::refuseByRights() const
{
    msg::vystraha("Pro uskutečnění této operace nemáte dostatečné oprávnění!", windowTitle());
    reftoolbar();
}

bool frmapp::confirmCancel() const
{
    return msg::lanone("Opravdu si přejete odmítnout změny aktuálního záznamu?", false, "Prosím, odpovězte!");
}

bool frmapp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || watched != (focusWidget() ? focusWidget() : this))
        return false;
    const auto* pressed = static_cast<QKeyEvent*>(event);
    const QKeyCombination key(pressed->modifiers() & ~Qt::KeypadModifier, Qt::Key(pressed->key()));
    bool used = true;
    guard([&] { used = KeyPress(key); });
    return used;
}

bool frmapp::KeyPress(QKeyCombination key)
{
    if (key.keyboardModifiers() == Qt::NoModifier && key.key() >= Qt::Key_F9 && key.key() <= Qt::Key_F12) {
        constexpr std::array kHooks = {&frmapp::hkf9, &frmapp::hkf10, &frmapp::hkf11, &frmapp::hkf12};
        if (standsNow())
            (this->*kHooks[key.key() - Qt::Key_F9])();
        refresh();
        return true;
    }
    if (key.keyboardModifiers() != Qt::ControlModifier || worksOnWords(focusWidget(), key.key()))
        return false;

    if (key.key() == Qt::Key_Space) {
        activateNextForm();
        return true;
    }
    if (key.key() == Qt::Key_P || key.key() == Qt::Key_G) {
        bool& narrowing = key.key() == Qt::Key_P ? filter.lfiltrpristup_switch : filter.validrec_switch;
        narrowing = !narrowing;
        set_filter();
        if (!luloz())
            leaveHiddenRow(mainTable());
        pohyb();
        return true;
    }
    return tb_hotkeys(key.key()) || diagnosticKey(key.key());
}

/// The keys for the right hand. Each runs the first of its actions that is available.
bool frmapp::tb_hotkeys(Qt::Key key)
{
    struct HotKey {
        Qt::Key key;
        AgendaAction action;
        Gesture gesture = Gesture::Click;
    };
    static constexpr HotKey kHotKeys[] = {
        {Qt::Key_Return, AgendaAction::zmena},   {Qt::Key_Enter, AgendaAction::zmena},
        {Qt::Key_Insert, AgendaAction::pridejh}, {Qt::Key_Insert, pridejv},
        {Qt::Key_Delete, AgendaAction::vymazh},  {Qt::Key_Delete, AgendaAction::vymazv},
        {Qt::Key_Down, AgendaAction::tisk},      {Qt::Key_Up, AgendaAction::tisk, Gesture::RightClick},
        {Qt::Key_Right, AgendaAction::uloz},     {Qt::Key_Left, AgendaAction::vratit, Gesture::HotKey},
    };
    bool known = false;
    for (const HotKey& hotKey : kHotKeys) {
        if (hotKey.key != key)
            continue;
        known = true;
        if (uziconfig.lZibHotKeyR() && run(hotKey.action, hotKey.gesture)) {
            refresh();
            break;
        }
    }
    return known;
}

bool frmapp::diagnosticKey(Qt::Key key)
{
    const bool developing = !oApp.sys_pltf_runtime;
    if (key == Qt::Key_F1)
        logupdates(*this);
    else if (key == Qt::Key_F2)
        logdispstat(*this);
    else if (key == Qt::Key_F3 && developing)
        logevents();
    else if (key == Qt::Key_F5 && (developing || sys_isbetauser()))
        spustodlg("frmcolmgr");
    else if (key == Qt::Key_F9 && developing)
        logactivecontrol(*this);
    else
        return false;
    return true;
}

void frmapp::activateNextForm()
{
    if (!oApp.oSession || isModal())
        return;
    const std::vector<OpenForm> open = oApp.oSession->openForms();
    const auto own = std::ranges::find(open, this, [](const OpenForm& each) { return each.form.data(); });
    if (own != open.end() && commit())
        bringToFront((own + 1 == open.end() ? open.front() : own[1]).form);
}

void frmapp::tiskr(const QString& menu)
{
    std::unique_ptr<QMenu> shown;
    if (!menu.isEmpty() && agendaServices().genshort)
        shown = agendaServices().genshort(menu);
    zibgrd* grid = zibgrd::of(focusWidget());
    if (!shown && !grid)
        return;
    if (!shown) {
        shown = std::make_unique<QMenu>();
        shown->setObjectName(menu + 's');
    }
    const bool reports = grid && reportmenu_short(*shown, *grid, !shown->isEmpty());
    if (!shown->isEmpty() && (reports || !menu.isEmpty()))
        shown->exec(QCursor::pos());
}

void frmapp::exdat()
{
    msg::info("Tato volba zatím není k dispozici.", "Export dat do cizí aplikace");
}

} // namespace zepir
