// How a form lets the focus go from one control to the next.

#include "platform/widgets/form.h"

#include "platform/widgets/button.h"

#include <QMetaObject>

namespace zepir {

bool Form::commit()
{
    if (!release())
        return false;
    followFocus();
    return true;
}

void Form::moveFocus(bool forward, bool byEnter)
{
    const QPointer<QWidget> from = focusWidget();
    const QPointer<Control> leaving = Control::of(from);
    if (!release())
        return;
    // A hook may have sent the focus somewhere itself.
    if (focusWidget() == from) {
        focusNextPrevChild(forward);
        // Else the focus would wait on the button, where a blank typed for the next field opens the picker.
        const bool onPicker = leaving && leaving->picker_ && focusWidget() == leaving->picker_->widget();
        if (onPicker && byEnter && preferences().enterSkipsButtons)
            focusNextPrevChild(forward);
    }
    followFocus();
}

/// Validates the control being edited and lets it go, or takes the focus back to it.
bool Form::release()
{
    if (!editing_ || validating_)
        return true;

    const QPointer<Form> self = this;
    const QPointer<Control> control = editing_;
    bool accepted = false;
    validating_ = true;
    const bool finished = runAction([&] {
        accepted = control->validate();
        if (!accepted || !control)
            return;
        stopEditing();
        if (control->onLeave_ && control->isEditable())
            control->onLeave_();
    });
    if (!self)
        return false;
    validating_ = false;

    if (!accepted && control) {
        control->focus();
        control->setEditing(true);
    }
    return accepted && finished;
}

void Form::stopEditing()
{
    if (Control* control = std::exchange(editing_, nullptr))
        control->setEditing(false);
}

void Form::abandonEdit()
{
    if (editing_)
        editing_->discardTyping();
}

void Form::dropEdit()
{
    abandonEdit();
    stopEditing();
}

bool Form::checkRequired()
{
    for (Control* control : controls()) {
        const bool hiddenByCondition = control->cell_->isHidden();
        if (control->widget()->isEnabled() && !hiddenByCondition && !control->passesRequired()) {
            control->focus();
            return false;
        }
    }
    return true;
}

void Form::focusMoved(QWidget* now)
{
    if (validating_ || !now || Form::of(now) != this)
        return;
    if (!editing_)
        followFocus();
    else if (Control::of(now) != editing_)
        // Checks may open windows, which must not happen in the middle of the toolkit's change of focus.
        QMetaObject::invokeMethod(
            this, [this] { settle(); }, Qt::QueuedConnection);
}

/// A control disabled while it has the focus hands it on along the focus chain, out of the form if need be, and the
/// form's keys would then reach nothing of it: the focus stays in the form, on the next control that takes it.
void Form::keepFocusFrom(QWidget* old, QWidget* now)
{
    if (!old || (old->isEnabled() && old->isVisible()) || Form::of(old) != this || (now && Form::of(now) == this) ||
        !isVisible())
        return;
    for (QWidget* next = old->nextInFocusChain(); next && next != old; next = next->nextInFocusChain()) {
        if (Form::of(next) == this && next->isEnabled() && next->isVisible() && (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void Form::settle()
{
    if (isVisible() && editing_ && !mayPass(focusWidget()))
        static_cast<void>(commit());
}

void Form::followFocus()
{
    Control* control = Control::of(focusWidget());
    if (!editing_ && isVisible() && control && control->binding().isBound()) {
        editing_ = control;
        guard([control] { control->enter(); });
    }
}

bool Form::mayPass(const QWidget* target) const
{
    const Control* control = Control::of(target);
    return control && (control == editing_ || control->skipsValidation_);
}

} // namespace zepir
