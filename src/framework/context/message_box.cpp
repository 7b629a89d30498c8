#include "framework/context/message_box.h"

#include "framework/context/aplikace.h"
#include "platform/core/clock.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace zepir {
namespace {

constexpr int kTickMs = 10;

std::function<void(MessageBox&)>& waitingBoxHook()
{
    static std::function<void(MessageBox&)> hook;
    return hook;
}
constexpr int kLeastTextWidth = 240;

struct ButtonLook {
    const char* name;
    const char* caption;
};

ButtonLook lookOf(Answer answer)
{
    switch (answer) {
    case Answer::Ok:
        return {"cmdOk", "&OK"};
    case Answer::Yes:
        return {"cmdAno", "&Ano"};
    case Answer::No:
        return {"cmdNe", "&Ne"};
    case Answer::Later:
        return {"cmdPozdeji", "&Později"};
    case Answer::Cancel:
        break;
    }
    return {"cmdStorno", "&Storno"};
}

QString withPlainBreaks(QString text)
{
    return text.replace("\r\n", "\n").replace('\r', '\n');
}

constexpr QChar kBreak(0x200B);
constexpr int kLongestRun = 60;

/// A word longer than a line, such as a file's path, may break anywhere: unbroken, it would widen the box past the
/// screen.
QString breakableWords(const QString& text)
{
    QString result;
    result.reserve(text.size() + text.size() / kLongestRun);
    int run = 0;
    for (const QChar character : text) {
        run = character.isSpace() || character == kBreak ? 0 : run + 1;
        if (run > kLongestRun) {
            result += kBreak;
            run = 1;
        }
        result += character;
    }
    return result;
}

} // namespace

MessageBox::MessageBox(Icon icon, const QString& title, const QString& text, std::initializer_list<Answer> buttons,
                       Answer preselected)
    : QMessageBox(icon, title, withPlainBreaks(text), NoButton, topWindow()), escape_(*std::rbegin(buttons)),
      closeBox_(escape_)
{
    setObjectName("msg");
    setTextFormat(Qt::PlainText);
    for (const Answer answer : buttons) {
        const ButtonLook look = lookOf(answer);
        // One role for all keeps the buttons in the given order on every desktop.
        QPushButton* button = addButton(look.caption, ActionRole);
        button->setObjectName(look.name);
        buttons_[answer] = button;
    }
    setDefaultButton(buttons_.at(preselected));
    setEscapeButton(buttons_.at(escape_));
    connect(&timer_, &QTimer::timeout, this, &MessageBox::tick);
}

void MessageBox::countDown(int timeoutMs)
{
    if (timeoutMs <= 0)
        return;
    bar_ = new QProgressBar(this);
    bar_->setObjectName("zibProgressbar");
    bar_->setAccessibleName("Zbývající čas");
    bar_->setTextVisible(false);
    bar_->setFixedHeight(6);
    bar_->setMaximum(std::max(1, timeoutMs / kTickMs));
    bar_->setValue(bar_->maximum());
    deadline_ = Clock::ticks() + std::chrono::milliseconds(timeoutMs);

    QList<QWidget*> widgets = findChildren<QWidget*>();
    widgets.append(this);
    for (QWidget* widget : widgets) {
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
    }
    timer_.start(kTickMs);
}

void setWaitingBoxHook(std::function<void(MessageBox&)> hook)
{
    waitingBoxHook() = std::move(hook);
}

Answer MessageBox::ask()
{
    if (waitingBoxHook())
        waitingBoxHook()(*this);
    exec();
    timer_.stop();
    for (const auto& [answer, button] : buttons_) {
        if (button == clickedButton())
            return answer;
    }
    return closeBox_;
}

void MessageBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel))
        buttons_.at(escape_)->click();
    else
        QMessageBox::keyPressEvent(event);
}

void MessageBox::closeEvent(QCloseEvent* event)
{
    // Not the base's, which would press the escape button.
    QDialog::closeEvent(event);
}

void MessageBox::showEvent(QShowEvent* event)
{
    // A box as narrow as a two-word message would cut its title. The base sizes the box by the label's minimum, so
    // a minimum above the text's own width would cut a longer text instead.
    if (auto* label = findChild<QLabel*>("qt_msgbox_label")) {
        label->setText(breakableWords(label->text()));
        const int own = label->fontMetrics().boundingRect(QRect(), 0, label->text()).width();
        label->setMinimumWidth(own < kLeastTextWidth ? kLeastTextWidth : 0);
    }
    // The base rebuilds its layout whenever a text or the icon changes, so the bar goes in last.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()); grid && bar_)
        grid->addWidget(bar_, grid->rowCount(), 0, 1, grid->columnCount());
    QMessageBox::showEvent(event);
}

bool MessageBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && timer_.isActive()) {
        timer_.stop();
        // The buttons must not jump away from under the mouse.
        QSizePolicy policy = bar_->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        bar_->setSizePolicy(policy);
        bar_->hide();
    }
    return QMessageBox::eventFilter(watched, event);
}

void MessageBox::tick()
{
    // Measured by the clock, which tests replace, rather than counted in ticks of a busy event loop.
    const auto left = deadline_ - Clock::ticks();
    if (left.count() > 0)
        bar_->setValue(std::min(bar_->maximum(), int(left.count() / kTickMs)));
    else
        defaultButton()->click();
}

} // namespace zepir
