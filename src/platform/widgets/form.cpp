#include "platform/widgets/form.h"

#include "platform/widgets/look.h"
#include "platform/widgets/panel.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTabBar>
#include <QWindow>

#include <algorithm>

namespace zepir {
namespace {

enum FrameRow { kHeaderRow, kBodyRow, kButtonRow };
enum FrameColumn { kStripColumn, kBodyColumn };

QGridLayout& frameOf(Form& form)
{
    return *static_cast<QGridLayout*>(form.layout());
}

} // namespace

/// Drops a click that would take the user out of a control whose value is refused.
class Form::ClickWatcher : public QObject {
public:
    static void install()
    {
        static QPointer<ClickWatcher> watcher;
        if (!watcher) {
            watcher = new ClickWatcher;
            watcher->setParent(qApp);
            qApp->installEventFilter(watcher);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowBlocked)
            ++interruptions_;
        if (event->type() == QEvent::WindowBlocked ||
            (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()))
            Form::showWhatWasPutOff();
        if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType())
            return false;

        auto* target = static_cast<QWidget*>(watched);
        Form* form = Form::of(target);
        if (!form || !form->editing_ || form->mayPass(target))
            return false;
        const bool leaves = Control::of(form->focusWidget()) != form->editing_ || qobject_cast<QTabBar*>(target);
        if (!leaves)
            return false;

        // A box or a picker that the checks have opened has taken the release of this click.
        const int before = interruptions_;
        return !form->commit() || interruptions_ != before;
    }

private:
    int interruptions_ = 0;
};

Form::Form(const QString& name)
{
    applyLook();
    ClickWatcher::install();
    setObjectName(name);
    setAutoFillBackground(true);

    auto* frame = new QGridLayout(this);
    frame->setContentsMargins({});
    frame->setSpacing(0);
    body_ = new Panel(*this, this);
    body_->setContentsMargins(look::kMargin, look::kMargin, look::kMargin, look::kMargin);
    frame->addWidget(body_, kBodyRow, kBodyColumn);
    frame->setRowStretch(kBodyRow, 1);
    frame->setColumnStretch(kBodyColumn, 1);

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        keepFocusFrom(old, now);
        focusMoved(now);
    });
}

Form::~Form()
{
    // The derived form, with the variables that the controls read, is gone already.
    disconnect(qApp, nullptr, this, nullptr);
    editing_ = nullptr;
    refreshSteps_.clear();
    if (modalLoop_)
        modalLoop_->quit();
}

Form* Form::of(const QWidget* widget)
{
    for (auto* part = const_cast<QWidget*>(widget); part; part = part->isWindow() ? nullptr : part->parentWidget())
        if (auto* form = dynamic_cast<Form*>(part))
            return form;
    return nullptr;
}

Panel& Form::buttons()
{
    if (!buttons_) {
        buttons_ = new Panel(*this, this, Panel::Flow::Across);
        buttons_->setContentsMargins(look::kMargin, 10, look::kMargin, 10);
        setBackground(buttons_, look::kBand);
        sideButtons_ = &buttons_->row();
        buttons_->stretch();
        frameOf(*this).addWidget(buttons_, kButtonRow, kStripColumn, 1, 2);
    }
    return *buttons_;
}

Panel& Form::sideButtons()
{
    buttons();
    return *sideButtons_;
}

void Form::setHeader(QWidget* header)
{
    frameOf(*this).addWidget(header, kHeaderRow, kStripColumn, 1, 2);
}

void Form::setSideStrip(QWidget* strip)
{
    frameOf(*this).addWidget(strip, kBodyRow, kStripColumn);
}

void Form::setOpeningSize(int width, int height)
{
    openingSize_ = {width, height};
}

QSize Form::sizeHint() const
{
    QSize size = QWidget::sizeHint().expandedTo(openingSize_);
    if (hasHeightForWidth())
        size.setHeight(std::max(heightForWidth(size.width()), openingSize_.height()));
    return size;
}

void Form::showOverActiveWindow()
{
    QWidget* owner =
        QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    if (owner && owner != this) {
        winId();
        windowHandle()->setTransientParent(owner->windowHandle());
    }
    show();
}

void Form::showModal()
{
    showOverActiveWindow();

    // A form may hide itself for a while and come back; only a form that stays hidden is over.
    const QPointer<Form> self = this;
    while (self && isVisible()) {
        QEventLoop loop;
        modalLoop_ = &loop;
        if (loop.exec(QEventLoop::DialogExec) != 0 || (self && modalLoop_))
            break;
    }
}

void Form::setVisible(bool visible)
{
    if (visible == !isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide))
        return;
    if (visible) {
        prepareToShow();
        QWidget::setVisible(true);
        followFocus();
        return;
    }
    const bool wasVisible = isVisible();
    abandonEdit();
    stopEditing();
    QWidget::setVisible(false);
    if (modalLoop_)
        std::exchange(modalLoop_, nullptr)->quit();
    if (wasVisible)
        hidden();
}

void Form::prepareToShow()
{
    const bool first = !std::exchange(wasShown_, true);
    if (first && buttons_) {
        // Whatever joins a window last is last in its tab order.
        const bool wanted = !buttons_->isHidden() || !buttons_->testAttribute(Qt::WA_WState_ExplicitShowHide);
        const QPointer<QWidget> focused = focusWidget();
        buttons_->setParent(nullptr);
        frameOf(*this).addWidget(buttons_, kButtonRow, kStripColumn, 1, 2);
        buttons_->setVisible(wanted);
        if (focused)
            focused->setFocus();
    }
    aboutToShow();
    refresh();
    if (!focusWidget())
        focusFirstControl();
    if (first && isWindow())
        centre();
}

void Form::centre()
{
    // A dialog has no parent widget, so by itself it would open on the first monitor wherever the program is.
    const QWindow* owner = windowHandle() ? windowHandle()->transientParent() : nullptr;
    const QRect room = (owner ? owner->screen() : screen())->availableGeometry();
    if (!testAttribute(Qt::WA_Resized))
        resize(sizeHint().boundedTo(room.size() - QSize(20, 50)));
    if (!testAttribute(Qt::WA_Moved))
        move(room.center() - rect().center());
}

void Form::focusFirstControl()
{
    for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
        const bool takesFocus = (next->focusPolicy() & Qt::TabFocus) && !next->focusProxy() && next->isEnabled();
        if (takesFocus && isAncestorOf(next) && next->isVisibleTo(this) && !qobject_cast<QTabBar*>(next)) {
            const Control* control = Control::of(next);
            const bool isButton = buttons_ && buttons_->isAncestorOf(next);
            if (isButton && defaultButton_ && defaultButton_->isEnabled())
                next = defaultButton_;
            else if (control && control->binding().isBound() && !control->isEditable())
                continue;
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void Form::refresh()
{
    if (refreshing_)
        return;
    const QScopedValueRollback busy(refreshing_, true);
    if (!valuesPutOff_)
        std::erase(putOff(), this);
    // A setting changed between two refreshes shows at the next.
    preferencesOfRefresh_.reset();
    std::erase_if(refreshSteps_, [](const auto& step) { return !step.first; });
    for (std::size_t i = 0; i < refreshSteps_.size(); ++i)
        if (refreshSteps_[i].first)
            Action(refreshSteps_[i].second)();
}

ControlPreferences Form::preferences() const
{
    if (!refreshing_)
        return readPreferences();
    if (!preferencesOfRefresh_)
        preferencesOfRefresh_ = readPreferences();
    return *preferencesOfRefresh_;
}

void Form::onRefresh(QObject* owner, Action step)
{
    refreshSteps_.emplace_back(owner, std::move(step));
}

std::vector<Control*> Form::controls() const
{
    std::vector<Control*> all;
    for (const auto& step : refreshSteps_)
        if (auto* control = dynamic_cast<Control*>(step.first.data()); control && std::ranges::count(all, control) == 0)
            all.push_back(control);
    return all;
}

bool Form::guard(const Action& action)
{
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        warn(QString::fromUtf8(failure.what()));
        return false;
    }
}

bool Form::runAction(const Action& action)
{
    const QPointer<Form> self = this;
    if (actionDepth_++ == 0)
        refreshedForAction_ = false;
    const bool finished = guard(action);
    if (!self)
        return finished;
    const bool outermost = --actionDepth_ == 0;
    const bool refreshed = outermost && std::exchange(refreshedForAction_, false);
    if (isVisible() && !refreshed) {
        if (outermost) {
            guard([this] { refresh(); });
        } else {
            // The action that holds this one refreshes the form when it ends, and its checks read the conditions:
            // those are set now, the values shown then.
            refreshedForAction_ = false;
            const QScopedValueRollback later(valuesPutOff_, true);
            guard([this] { refresh(); });
            if (std::find(putOff().begin(), putOff().end(), this) == putOff().end())
                putOff().emplace_back(this);
        }
    }
    return finished;
}

std::vector<QPointer<Form>>& Form::putOff()
{
    static std::vector<QPointer<Form>> forms;
    return forms;
}

void Form::showWhatWasPutOff()
{
    for (const QPointer<Form>& form : std::exchange(putOff(), {})) {
        if (!form)
            continue;
        for (Control* control : form->controls())
            if (control->widget()->isVisible())
                control->bringUpToDate();
    }
}

void Form::refreshedForAction()
{
    refreshedForAction_ = actionDepth_ > 0;
}

void Form::warn(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void Form::setDefaultButton(zibcmd& button)
{
    if (defaultButton_)
        defaultButton_->setDefault(false);
    defaultButton_ = button.pushButton();
    defaultButton_->setDefault(true);
}

void Form::setCancelButton(zibcmd& button)
{
    cancelButton_ = button.skipsValidation().pushButton();
}

bool Form::escape()
{
    if (cancelButton_)
        cancelButton_->click();
    return cancelButton_;
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        // Esc always gets through: what is being typed is dropped unchecked, whatever the window then does.
        dropEdit();
        const QPointer<Form> self = this;
        bool used = true;
        guard([&] { used = escape(); });
        if (self)
            followFocus();
        event->setAccepted(used);
    } else if (Control::isEnter(*event) && defaultButton_) {
        defaultButton_->click();
    } else {
        QWidget::keyPressEvent(event);
    }
}

} // namespace zepir
