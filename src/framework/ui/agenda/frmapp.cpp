// The life of an agenda's window: its start, coming to the front, and closing.

#include "framework/ui/agenda/frmapp.h"

#include "framework/context/aplikace.h"
#include "framework/context/form_host.h"
#include "framework/context/guard.h"
#include "framework/context/product.h"
#include "framework/ui/dialogs/frmpopup.h"
#include "framework/ui/grid/personal_data.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/widgets/notice.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace zepir {

frmapp::frmapp(const QString& name, const QString& caption) : zibfrm(name, caption)
{
    setDesignSize(780, 500);
    resizestatic();
    body().readOnlyIf([this] { return !luloz(); });
    bindActions();
}

frmapp::~frmapp()
{
    qApp->removeEventFilter(this);
    setActive(false);
}

Cursor& frmapp::mainTable() const
{
    return *const_cast<frmapp*>(this)->session().cursors().at(0);
}

bool frmapp::mayStay() const
{
    return !cpristup || isModal() || muzu_tam(*cpristup);
}

bool frmapp::mayOpen() const
{
    if (mayStay())
        return true;
    msg::info("Do této evidence nemáte přístup!", "Uživatelská práva");
    return false;
}

void frmapp::aboutToShow()
{
    zibfrm::aboutToShow();
    // A minimised form is hidden inside its frame, and comes here again when it is restored.
    if (std::exchange(started_, true))
        return;
    Init();

    if (isModal()) {
        if (agendaServices().makeToolbar)
            setHeader(agendaServices().makeToolbar(*this));
        Activate();
        return;
    }
    place_.restore();
    if (auto* frame = qobject_cast<QMdiSubWindow*>(frameOf(this))) {
        connect(frame->mdiArea(), &QMdiArea::subWindowActivated, this, [this, frame] {
            // The signal also comes, with no window, when the whole program loses the focus.
            if (frame->mdiArea())
                guarded([&] { setActive(frame->mdiArea()->currentSubWindow() == frame); });
        });
    }
    setActive(true);
}

void frmapp::Init()
{
    if (filter.lcinitialfilter.isAlwaysTrue())
        filter.lcinitialfilter = mainTable().filter();
    filter.validrec_switch = filter.validrec_on && filter.validrec_cfg && (*filter.validrec_cfg)();
    set_filter();
    leaveHiddenRow(mainTable());
    // A form over personal data asks their level of its prints, exports and selections, whether or not it says so.
    npravogdpr = std::max(npravogdpr, printLevelOf(mainTable().definition()));
    for (const AgendaAction output : {AgendaAction::tisk, AgendaAction::export_, AgendaAction::exdat})
        actions[output].level = std::max(actions[output].level, npravogdpr);
    // Any of the form's grids can be exported, so each needs its right.
    for (QWidget* part : findChildren<QWidget*>()) {
        if (auto* grid = dynamic_cast<zibgrd*>(part))
            grid->agendaMenu([this] { return rightLevel(); }, mainTable().definition().name).npravogdpr = npravogdpr;
    }
    if (agendaServices().load_plugins)
        plugins_ = agendaServices().load_plugins(*this);
    qApp->installEventFilter(this);
}

void frmapp::setActive(bool active)
{
    if (active == (activeToolbarClient() == this))
        return;
    oApp.lvToolbar = active && vtoolbar;
    setActiveToolbarClient(active ? this : nullptr);
    frmpopup::followForm(*this, active, luloz());
    if (active)
        Activate();
    else
        oApp.oMojeAplikace->nHelpId = 0;
}

void frmapp::Activate()
{
    setHelpContextId(helpContextId());
    if (!vtoolbar && !luloz())
        zmena();
    rereadRecord();
}

/// Another window or station may have changed it meanwhile.
void frmapp::rereadRecord()
{
    if (!luloz()) {
        mainTable().refresh();
        if (mainTable().isDeleted())
            leaveHiddenRow(mainTable());
    }
    pohyb();
}

bool frmapp::worksOn(const QString& table) const
{
    // `session()` is not const, though looking at its cursors changes nothing.
    for (const Cursor* cursor : const_cast<frmapp*>(this)->session().cursors()) {
        if (equalsNoCase(cursor->definition().name, table))
            return true;
    }
    return false;
}

bool frmapp::event(QEvent* event)
{
    // A dialog that has just closed has taken the help topic with it.
    if (event->type() == QEvent::WindowActivate && activeToolbarClient() == this)
        setHelpContextId(helpContextId());
    if (event->type() == QEvent::WindowActivate && isVisible() && !isModal() && !luloz()) {
        if (activeToolbarClient() == this)
            guarded([this] { rereadRecord(); });
        else if (isWindow())
            guarded([this] { setActive(true); });
    }
    return zibfrm::event(event);
}

bool frmapp::escape()
{
    if (!luloz())
        fkonec();
    else if (confirmCancel())
        vratit();
    return true;
}

bool frmapp::fkonec()
{
    // In a picker, saving closes the window by itself.
    return finishEdit() && (frameOf(this)->isHidden() || frameOf(this)->close());
}

void frmapp::closeEvent(QCloseEvent* event)
{
    if (luloz()) {
        notice("Záznam nejprve uložte, nebo změny odmítněte.");
        event->ignore();
        return;
    }
    if (started_ && !isModal())
        guarded([this] { place_.store(); });
    setActive(false);
    zibfrm::closeEvent(event);
}

} // namespace zepir
