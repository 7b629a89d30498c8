#include "framework/context/form_host.h"

#include "framework/context/aplikace.h"
#include "platform/widgets/form.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace zepir {
namespace {

class LoopUntilHidden : public QEventLoop {
public:
    explicit LoopUntilHidden(QWidget& form) { form.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A spontaneous hide is only the window being minimised.
        if (event->type() == QEvent::Hide && !event->spontaneous())
            quit();
        return false;
    }
};

} // namespace

void showModeless(QWidget* form)
{
    form->setAttribute(Qt::WA_DeleteOnClose);
    if (!oApp.mdiArea) {
        form->show();
        form->activateWindow();
        return;
    }
    const bool sized = form->testAttribute(Qt::WA_Resized);
    const bool placed = form->testAttribute(Qt::WA_Moved);
    const QRect wanted(form->pos(), form->size());

    QMdiSubWindow* frame = oApp.mdiArea->addSubWindow(form);
    QObject::connect(form, &QObject::destroyed, frame, &QObject::deleteLater);
    frame->setWindowIcon(form->windowIcon());
    // A frame that Tab has once reached moves the focus on by one control whenever it comes to the front.
    frame->setFocusPolicy(Qt::ClickFocus);
    frame->ensurePolished();
    const QRect area = oApp.mdiArea->viewport()->rect();
    if (sized)
        frame->resize(wanted.size().grownBy(frame->contentsMargins()).boundedTo(area.size()));
    if (placed) {
        // A position stored on a larger screen must not put the form out of reach.
        frame->move(std::max(0, std::min(wanted.x(), area.width() - frame->width())),
                    std::max(0, std::min(wanted.y(), area.height() - frame->height())));
    }
    form->show();
    frame->show();
}

void runModally(QWidget& form)
{
    if (auto* ours = dynamic_cast<Form*>(&form)) {
        ours->showModal();
        return;
    }
    if (!form.parentWidget())
        form.setParent(topWindow(), form.windowFlags() | Qt::Dialog);
    form.setWindowModality(Qt::ApplicationModal);
    if (auto* dialog = qobject_cast<QDialog*>(&form)) {
        dialog->exec();
        return;
    }
    LoopUntilHidden loop(form);
    form.show();
    if (form.isVisible())
        loop.exec(QEventLoop::DialogExec);
}

QWidget* frameOf(QWidget* form)
{
    auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    return frame ? frame : form;
}

void bringToFront(QWidget* form)
{
    QWidget* frame = frameOf(form);
    if (frame->isMinimized())
        frame->showNormal();
    if (auto* subWindow = qobject_cast<QMdiSubWindow*>(frame)) {
        subWindow->mdiArea()->setActiveSubWindow(subWindow);
    } else {
        frame->raise();
        frame->activateWindow();
    }
}

QWidget* activeForm()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (!oApp.mdiArea)
        return QApplication::activeWindow();
    const QMdiSubWindow* frame = oApp.mdiArea->currentSubWindow();
    return frame && frame->isVisible() ? frame->widget() : nullptr;
}

} // namespace zepir
