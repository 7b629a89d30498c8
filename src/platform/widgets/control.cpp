#include "platform/widgets/control.h"

#include "platform/core/text.h"
#include "platform/widgets/caption.h"
#include "platform/widgets/flat_style.h"
#include "platform/widgets/form.h"
#include "platform/widgets/look.h"
#include "platform/widgets/notice.h"
#include "platform/widgets/panel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

namespace zepir {
namespace {

/// "Datum od:" gives "datum_od".
QString nameFrom(const QString& caption)
{
    static const QRegularExpression others("[^a-z0-9]+");
    return withoutAccents(plainCaption(caption)).toLower().replace(others, " ").trimmed().replace(u' ', u'_');
}

void turnToPageOf(QWidget* widget)
{
    for (QWidget* page = widget; page->parentWidget() && !page->isWindow(); page = page->parentWidget()) {
        if (auto* frame = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget()))
            if (frame->indexOf(page) >= 0)
                frame->setCurrentWidget(page);
    }
}

/// A whole page of the focus colour would dazzle, so a box of many lines takes a tint of it.
QColor shadeFor(const QWidget& widget, const QColor& colour)
{
    if (!widget.inherits("QAbstractScrollArea"))
        return colour;
    const auto tint = [](int channel) { return 255 - (255 - channel) / 4; };
    return {tint(colour.red()), tint(colour.green()), tint(colour.blue())};
}

} // namespace

Control::Control(Form& form, QWidget* parent, QWidget* widget, Binding binding)
    : QObject(widget), hint_(binding.description().comment), form_(form), cell_(new QWidget(parent)), widget_(widget),
      binding_(std::move(binding))
{
    auto* line = new QHBoxLayout(cell_);
    line->setContentsMargins({});
    line->setSpacing(4);
    line->addWidget(widget_, 1);
    setWide(false);
    widget_->setObjectName(binding_.description().name);
    widget_->installEventFilter(this);
    form_.onRefresh(this, [this] { refresh(); });
}

Control* Control::of(const QWidget* widget)
{
    for (; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        for (QObject* child : widget->children())
            if (auto* control = dynamic_cast<Control*>(child))
                return control;
    }
    return nullptr;
}

QString Control::caption() const
{
    return widget_->accessibleName();
}

void Control::setCaption(const QString& caption, QLabel* label)
{
    label_ = label;
    if (label)
        label->setBuddy(widget_);
    const QString plain = plainCaption(caption.isEmpty() ? binding_.description().caption : caption);
    if (!plain.isEmpty())
        widget_->setAccessibleName(plain);
    if (widget_->objectName().isEmpty())
        widget_->setObjectName(nameFrom(plain));
}

void Control::setName(const QString& name)
{
    widget_->setObjectName(name);
    if (picker_)
        picker_->named(name + "_pick");
}

void Control::setWide(bool wide)
{
    QSizePolicy policy = cell_->sizePolicy();
    policy.setHorizontalPolicy(wide ? QSizePolicy::Expanding : QSizePolicy::Maximum);
    policy.setHorizontalStretch(wide ? 1 : 0);
    cell_->setSizePolicy(policy);
}

void Control::addPicker(Action pick, const QString& tip, const QString& name)
{
    pick_ = std::move(pick);
    picker_ = new zibcmd(form_, cell_, "...", [this] { this->pick(); });
    // Enter from the field passes the button by; a user who has put the focus on it means to press it.
    picker_->named(name.isEmpty() ? widget_->objectName() + "_pick" : name).tip(tip).skipsValidation().llacceptenter();
    picker_->enabledIf([this] { return widget_->isEnabled() && !isReadOnly(); });
    picker_->widget()->setAccessibleName(tip.isEmpty() ? "Vybrat: " + caption() : tip);
    picker_->widget()->setFixedWidth(28);
    picker_->widget()->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    static_cast<QHBoxLayout*>(cell_->layout())->insertWidget(1, picker_->cell_);
    // A picker given to a field after the rest of the window is built would otherwise come last on the Tab key.
    QWidget::setTabOrder(widget_, picker_->widget());
}

void Control::addUnit(const QString& text)
{
    auto* unit = new QLabel(text, cell_);
    unit->setTextFormat(Qt::PlainText);
    unit->setIndent(2);
    cell_->layout()->addWidget(unit);
}

/// The picker starts from what is typed, unchecked: finding a better value is its job.
void Control::pick()
{
    if (form_.activeControl() == this ? !store() : !form_.commit())
        return;
    focus();
    puvvalue_ = form_.activeControl() == this ? puvvalue_ : value();
    pick_();
    if (isChanged() && onChange_) {
        puvvalue_ = value();
        onChange_();
    }
}

void Control::setValue(const Value& value)
{
    discardTyping();
    binding_.set(value);
    form_.refresh();
}

void Control::fillIn(const Value& value)
{
    puvvalue_ = this->value();
    setValue(value);
    if (onLeave_ && isEditable())
        onLeave_();
}

bool Control::isChanged() const
{
    return value() != puvvalue_;
}

bool Control::isReadOnly() const
{
    if ((binding_.isBound() && !binding_.isWritable()) || (readOnlyIf_ && readOnlyIf_()))
        return true;
    const auto* panel = dynamic_cast<const Panel*>(cell_->parentWidget());
    return panel && panel->isReadOnly();
}

bool Control::isEditable() const
{
    return binding_.isWritable() && widget_->isEnabled() && !pickOnly_ && !isReadOnly();
}

void Control::focus()
{
    turnToPageOf(widget_);
    focusTarget()->setFocus(Qt::OtherFocusReason);
}

void Control::hide()
{
    visibleIf_ = [] { return false; };
}

QString Control::toolTip() const
{
    if (!bubbleTip_.isEmpty())
        return "<b>Nápověda</b><br>" + bubbleTip_.toHtmlEscaped();
    return tip_.isEmpty() ? hint_ : tip_;
}

void Control::refresh()
{
    const bool visible = !visibleIf_ || visibleIf_();
    const bool enabled = !enabledIf_ || enabledIf_();
    for (QWidget* part : {cell_, label_.data()}) {
        if (!part)
            continue;
        if (visibleIf_)
            part->setVisible(visible);
        if (enabledIf_)
            part->setEnabled(enabled);
    }
    // Set again, an equal tip would still be announced to the widget and its accessibility.
    const QString tip = toolTip();
    if (widget_->toolTip() != tip)
        widget_->setToolTip(tip);
    if (label_ && !bubbleTip_.isEmpty() && label_->toolTip() != tip)
        label_->setToolTip(tip);
    if (widget_->accessibleName().isEmpty())
        widget_->setAccessibleName(hint_.isEmpty() ? tip_ : hint_);
    if (!binding_.isBound())
        return;
    // Most of a window's boxes stand on pages not in front: each is shown when it comes into sight. A window about
    // to be shown takes its size from all of them. Within an action the values wait for its end.
    if ((!widget_->isVisible() && form_.isVisible()) || form_.valuesPutOff_) {
        stale_ = true;
        return;
    }
    showBinding();
}

void Control::showBinding()
{
    stale_ = false;
    setReadOnly(pickOnly_ || isReadOnly());
    display(value());
}

void Control::bringUpToDate()
{
    if (stale_)
        showBinding();
}

void Control::enter()
{
    puvvalue_ = value();
    touched_ = false;
    setEditing(true);
}

void Control::setEditing(bool editing)
{
    editing_ = editing;
}

bool Control::refuse(const QString& warning)
{
    form_.warn(warning);
    return false;
}

bool Control::passesRequired()
{
    return requiredWarning_.isEmpty() || !isEmpty(value()) || refuse(requiredWarning_);
}

bool Control::passesChecks()
{
    Verdict verdict = passesRequired();
    for (std::size_t i = 0; i < checks_.size() && verdict.isAccepted(); ++i)
        verdict = checks_[i]();
    if (!verdict.isAccepted() && !verdict.isSilent())
        noticeAt(widget_, "Chybné zadání...");
    return verdict.isAccepted();
}

bool Control::validate()
{
    if (!isEditable())
        return true;
    if (!isTyped())
        return checksOnLeaving() && !isChanged() ? passesChecks() : passesRequired();
    if (!store() || !passesChecks())
        return false;
    if (onChange_ && isChanged())
        onChange_();
    return true;
}

void Control::choose(const Value& chosen)
{
    if (isEditable() && (form_.activeControl() == this || form_.commit())) {
        form_.runAction([&] {
            const Value before = value();
            if (chosen == before)
                return;
            binding_.set(chosen);
            if (!passesChecks())
                binding_.set(before);
            else if (onChange_)
                onChange_();
        });
    } else {
        refresh();
    }
}

void Control::showFocusColour(bool focused)
{
    Shade shade;
    bool banded = false;
    if (focused) {
        shade.base = shadeFor(*widget_, form_.preferences().focusColour);
        shade.text = textColourOn(shade.base);
    } else if (backColour_.isValid()) {
        shade.base = shade.button = backColour_;
    } else if (isReadOnly()) {
        banded = canShowBanded(*widget_);
        if (!banded)
            shade.base = look::kBand;
    }
    setShade(shade);
    setBanded(banded);
}

void Control::setShade(const Shade& shade)
{
    // Each refresh asks again; a palette set anew, even an equal one, costs the widget a resolution of its parents'.
    if (shown_ && shown_->first == shade && shown_->second == widget_->palette().cacheKey())
        return;
    QPalette palette;
    if (shade.base.isValid())
        palette.setColor(QPalette::Base, shade.base);
    if (shade.text.isValid())
        palette.setColor(QPalette::Text, shade.text);
    if (shade.button.isValid())
        palette.setColor(QPalette::Button, shade.button);
    widget_->setPalette(palette);
    shown_ = {shade, widget_->palette().cacheKey()};
}

void Control::setBanded(bool banded)
{
    if (std::exchange(banded_, banded) != banded)
        showBanded(*widget_, banded);
}

void Control::setBackColor(const QColor& colour)
{
    backColour_ = colour;
    showFocusColour(editing_ && isEditable());
    refresh();
}

bool Control::isEnter(const QKeyEvent& event)
{
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
           !(event.modifiers() & ~Qt::KeypadModifier);
}

bool Control::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
        touched_ = true;
    switch (event->type()) {
    case QEvent::Show:
        bringUpToDate();
        return false;
    case QEvent::KeyPress: {
        auto& key = static_cast<QKeyEvent&>(*event);
        if (picker_ && key.keyCombination() == (Qt::ALT | Qt::Key_Down)) {
            picker_->click();
            return true;
        }
        const bool tab = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
        if (!tab || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return keyPressed(key);
        form_.moveFocus(key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier), false);
        return true;
    }
    case QEvent::FocusIn:
        // Coming back from a list that the control dropped down is not entering it anew.
        if (static_cast<QFocusEvent&>(*event).reason() != Qt::PopupFocusReason)
            focusEntered();
        return false;
    case QEvent::MouseButtonDblClick:
        if (onDoubleClick_ && form_.commit())
            form_.runAction(onDoubleClick_);
        return bool(onDoubleClick_);
    case QEvent::ContextMenu:
        if (onRightClick_ && form_.commit())
            form_.runAction(onRightClick_);
        return bool(onRightClick_);
    default:
        return false;
    }
}

} // namespace zepir
