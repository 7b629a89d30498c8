#include "framework/ui/base/zibdlg.h"

#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/context/sezeni.h"
#include "platform/core/no_case.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QToolBar>

namespace zepir {
namespace {

constexpr int kNarrowestDialog = 360;

QAction* toolbarExitButton()
{
    if (!oApp.mainWindow)
        return nullptr;
    for (const QToolBar* toolbar : oApp.mainWindow->findChildren<QToolBar*>())
        for (QAction* button : toolbar->actions())
            if (equalsNoCase(button->objectName(), "konec"))
                return button;
    return nullptr;
}

} // namespace

zibdlg::zibdlg(const QString& name, const QString& title)
    : zibfrm(name, title), cmdOk(buttons().button(cmdok, [this] { ok(); }).named("cmdOk")),
      cmdZrus(buttons().button(cmdzrus, [this] { storno(); }).named("cmdZrus"))
{
    makeModal(false);
    setOpeningSize(kNarrowestDialog, 0);
    setDefaultButton(cmdOk);
    setCancelButton(cmdZrus);
    if (oApp.oMojeAplikace && oApp.oMojeAplikace->lSaveVal)
        Saveval1 = std::make_unique<saveval>(*this, sideButtons());
}

zibdlg::~zibdlg()
{
    returnExitButton();
    oApp.oMojeAplikace->nHelpId = 0;
}

bool zibdlg::run()
{
    const QPointer<zibdlg> self = this;
    showModal();
    return self && lRetVal;
}

void zibdlg::showModal()
{
    // A dialog that code opens rather than the session by name still shows what its user may no longer see.
    if (!passesWindowGate()) {
        lRetVal = false;
        return;
    }
    zibfrm::showModal();
}

zibcmd& zibdlg::addButton(const QString& caption, Action action)
{
    return sideButtons().button(caption, std::move(action));
}

bool zibdlg::accept()
{
    return !onOk_ || onOk_();
}

bool zibdlg::refuse(const QString& warning)
{
    warn(warning);
    return false;
}

bool zibdlg::refuse(const QString& warning, Control& culprit)
{
    warn(warning);
    culprit.focus();
    return false;
}

void zibdlg::finish(bool answer)
{
    lRetVal = answer;
    hide();
}

void zibdlg::ok()
{
    if (checkRequired() && accept())
        finish(true);
}

void zibdlg::storno()
{
    abandonEdit();
    for (const auto& [variable, input] : inputs_)
        variable.set(input);
    cancelled();
    finish(false);
}

void zibdlg::closeEvent(QCloseEvent* event)
{
    if (isVisible())
        runAction([this] { storno(); });
    event->accept();
}

void zibdlg::setVisible(bool visible)
{
    const bool appears = visible && !isVisible();
    const bool disappears = !visible && isVisible();
    zibfrm::setVisible(visible);
    if (appears) {
        if (Saveval1)
            Saveval1->saveval_read();
        inputs_.clear();
        for (const Control* control : controls())
            if (control->binding().isVariable())
                inputs_.emplace_back(control->binding(), control->value());
        takeExitButton();
    } else if (!visible) {
        if (Saveval1 && disappears)
            Saveval1->saveval_save();
        returnExitButton();
    }
}

void zibdlg::keyPressEvent(QKeyEvent* event)
{
    if (Saveval1 && Saveval1->betakeypress(event->key(), event->modifiers()))
        return;
    zibfrm::keyPressEvent(event);
}

void zibdlg::takeExitButton()
{
    QAction* button = lSchovejToolbar ? toolbarExitButton() : nullptr;
    if (button && button->isEnabled()) {
        button->setEnabled(false);
        takenExitButton_ = button;
    }
}

void zibdlg::returnExitButton()
{
    if (QAction* button = std::exchange(takenExitButton_, nullptr))
        button->setEnabled(true);
}

zibpdlg::zibpdlg(const QString& name, const QString& title) : zibdlg(name, title)
{
    addBanner();
}

zibtdlg::zibtdlg(const QString& name, const QString& title, const QString& description, const QString& picture)
    : zibdlg(name, title)
{
    lRetVal = false;
    makeModal(true);
    setThemedTitleBar(description, picture);
}

zibwiz::zibwiz(const QString& name, const QString& title) : zibpdlg(name, title), Cmdzpet(addButton(cmdzpet, {}))
{
    cmdOk.text("\\<Další >");
    Cmdzpet.named("Cmdzpet").skipsValidation().onClick([this] {
        wentBack_ = true;
        finish(false);
    });
}

zibwiz::Step zibwiz::ask()
{
    wentBack_ = false;
    if (run())
        return Step::Next;
    return wentBack_ ? Step::Back : Step::Cancel;
}

} // namespace zepir
