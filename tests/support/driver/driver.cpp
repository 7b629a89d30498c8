#include "support/driver/driver.h"

#include "platform/widgets/caption.h"
#include "platform/widgets/control.h"
#include "platform/widgets/form.h"
#include "platform/widgets/look.h"
#include "platform/widgets/notice.h"
#include "support/driver/inspection.h"
#include "support/driver/stage.h"

#include <QtWidgets>

namespace zepir {
namespace {

using namespace std::chrono_literals;

/// How long a window or a control may be late, when the program waits for a timer or a socket first.
constexpr auto kPatience = 4s;

/// A label of one line that is narrower than its text, unless it was meant to give way.
bool isCut(const QLabel& label)
{
    return label.isVisible() && !label.wordWrap() && label.pixmap().isNull() &&
           label.sizePolicy().horizontalPolicy() != QSizePolicy::Ignored && label.width() < label.sizeHint().width();
}

/// A push or tool button that says nothing: no text, no tip and no name for a reader of the screen.
bool isUnlabelled(const QAbstractButton& button)
{
    const bool ours = qobject_cast<const QPushButton*>(&button) || qobject_cast<const QToolButton*>(&button);
    return ours && button.isVisible() && !button.objectName().startsWith("qt_") && button.text().trimmed().isEmpty() &&
           button.toolTip().isEmpty() && button.accessibleName().isEmpty();
}

} // namespace

Driver::Driver()
{
    applyLook();
    stage_ = std::make_unique<Stage>();
}

Driver::~Driver()
{
    const QWidget* front = stage_->frontWindow();
    if (front && isMessageBox(*front) && std::uncaught_exceptions() == 0)
        ADD_FAILURE() << "An unexpected message box:\n" << describe(*front);
}

void Driver::fail(const QString& what) const
{
    QString report = what;
    if (QWidget* front = stage_->frontWindow()) {
        report += "\nIn front: " + describe(frontFormOf(*front)).replace(u'\n', " | ").left(1500);
        report += "\nIts controls: " + listControls(frontFormOf(*front)).left(2000);
    } else {
        report += "\nNo window is shown.";
    }
    throw std::runtime_error(report.toStdString());
}

void Driver::start(std::function<void()> code)
{
    play(std::move(code));
    noteWindows();
}

void Driver::play(std::function<void()> code)
{
    stage_->play(std::move(code));
}

bool Driver::hasReturned() const
{
    return stage_->unfinishedSteps() == 0;
}

void Driver::show(QWidget& window)
{
    start([&window] {
        auto* form = dynamic_cast<Form*>(&window);
        if (form && form->isModal())
            form->showModal();
        else
            window.show();
    });
}

/// Pictures the window, the form and the page in front, each once, and sees that they fit the smallest screen, show
/// their labels whole and say what each button does.
void Driver::noteWindows()
{
    QWidget* window = stage_->frontWindow();
    if (!window)
        return;
    const auto isNew = [this](QWidget* widget) {
        const bool fresh = std::count(seen_.begin(), seen_.end(), widget) == 0;
        if (fresh)
            seen_.emplace_back(widget);
        return fresh;
    };
    for (QWidget* form : {window, &frontFormOf(*window)}) {
        const QString name = form->objectName().isEmpty() ? form->windowTitle() : form->objectName();
        const bool fresh = isNew(form);
        if (fresh) {
            savePicture(*form, name);
            const QSize least = form->minimumSizeHint();
            EXPECT_EQ(least.boundedTo(form->screen()->size()), least) << name << " does not fit the screen";
            for (const QLabel* label : form->findChildren<QLabel*>())
                EXPECT_FALSE(isCut(*label)) << name << " cuts its text " << label->text();
            for (const QAbstractButton* button : form->findChildren<QAbstractButton*>())
                EXPECT_FALSE(isUnlabelled(*button))
                    << name << " has a button that says nothing: " << button->objectName();
        }
        for (const QTabWidget* frame : form->findChildren<QTabWidget*>()) {
            const bool own = &frontFormOf(*form) == form && frame->isVisible() && frame->count() > 0;
            if (own && isNew(frame->currentWidget()) && !fresh)
                savePicture(*form, name + u'-' + plainCaption(frame->tabText(frame->currentIndex())));
        }
    }
}

void Driver::picture(const QString& name)
{
    savePicture(window(), name);
}

bool Driver::happens(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(2);
        start([] {});
    }
    return true;
}

void Driver::waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    if (!happens(condition, limit))
        fail("What the test waited for did not happen.");
}

bool Driver::hasWindow() const
{
    return stage_->frontWindow() != nullptr;
}

QWidget& Driver::window()
{
    if (!happens([this] { return hasWindow(); }, kPatience))
        fail("A window was expected.");
    return frontFormOf(*stage_->frontWindow());
}

QString Driver::title()
{
    return hasWindow() ? window().windowTitle() : QString();
}

QString Driver::windowText()
{
    return describe(window());
}

QWidget* Driver::lookFor(const QString& control) const
{
    QWidget* front = stage_->frontWindow();
    if (!front)
        return nullptr;
    if (isMessageBox(*front) && !answering_)
        fail("An unexpected message box stands in the way of \"" + control + "\".");
    if (QWidget* found = findControls(frontFormOf(*front), control).value(0))
        return found;
    // The toolbars of the main window, but not its other forms.
    for (QWidget* found : findControls(*front, control))
        if (const auto* area = front->findChild<QMdiArea*>(); !area || !area->isAncestorOf(found))
            return found;
    return nullptr;
}

QWidget& Driver::widget(const QString& control)
{
    if (!happens([&] { return lookFor(control) != nullptr; }, kPatience))
        fail("There is no control \"" + control + "\".");
    QWidget& found = *lookFor(control);
    // A box on a page not in front shows its value when the page is turned to; a test reads it as it would be then.
    if (Control* bound = Control::of(&found))
        bound->bringUpToDate();
    return found;
}

bool Driver::has(const QString& control)
{
    return lookFor(control) != nullptr;
}

QString Driver::text(const QString& control)
{
    return textOf(widget(control));
}

bool Driver::hasFocus(const QString& control)
{
    const QWidget& found = widget(control);
    return found.hasFocus() || found.isAncestorOf(QApplication::focusWidget());
}

QStringList Driver::items(const QString& control)
{
    QWidget& found = widget(control);
    const auto* combo = qobject_cast<QComboBox*>(&found);
    const QAbstractItemModel* model = combo ? combo->model() : find<QAbstractItemView>(control).model();
    QStringList lines;
    for (int row = 0; row < model->rowCount(); ++row)
        lines << model->index(row, 0).data().toString();
    return lines;
}

QString Driver::notice() const
{
    return currentNotice();
}

void Driver::answer(const QString& text, const QString& button)
{
    const auto isShown = [&] { return hasWindow() && describe(window()).simplified().contains(text.simplified()); };
    const auto isOtherBox = [this] { return hasWindow() && isMessageBox(window()); };
    happens([&] { return isShown() || isOtherBox(); }, kPatience);
    if (!isShown())
        fail("The message \"" + text + "\" was expected.");
    const QScopedValueRollback answering(answering_, true);
    press(button);
}

} // namespace zepir
