#include "framework/app/status_bar.h"

#include "framework/app/command_line.h"
#include "framework/context/aplikace.h"
#include "framework/context/guard.h"
#include "framework/sys/text.h"
#include "platform/core/clock.h"
#include "platform/os/keyboard.h"
#include "platform/widgets/icons.h"

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

namespace zepir {

MainStatusBar::MainStatusBar(QStatusBar& bar, const CommandLine& commandLine) : bar_(bar), progress_(new QProgressBar)
{
    progress_->setObjectName("statusProgress");
    progress_->setAccessibleName("Průběh operace");
    progress_->setTextVisible(false);
    progress_->setMaximumSize(180, 14);
    bar_.addPermanentWidget(progress_);
    progress_->hide();
    addKeyIndicators();
    brief_.setSingleShot(true);
    QObject::connect(&brief_, &QTimer::timeout, [this] {
        if (bar_.currentMessage() == briefText_)
            bar_.showMessage(covered_);
    });

    user_ = addPanel(StatusPanel::User, "statusUser");
    user_->setIcon(icon("zib_user"));
    user_->setVisible(oApp.oMojeAplikace->lStatusBarUserEnabled);
    showUser({});
    date_ = addPanel(StatusPanel::WorkingDate, "statusDate");
    date_->setToolTip("Pracovní datum");
    MainStatusBar::showWorkingDate(workingDate());
    sales_ = addPanel(StatusPanel::Sales, "statusSales");
    sales_->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(sales_, &QToolButton::customContextMenuRequested,
                     guardedSlot([] { oApp.oMojeAplikace->StatusBarRightClick(StatusPanel::Sales); }));
    sales_->hide();

    if (commandLine.llParSupport)
        return;
    QToolButton* support = addPanel(StatusPanel::Support, "statusSupport");
    support->setText("Podpora");
    support->setToolTip("Zpřístupnění tohoto počítače technické podpoře pomocí Teamvieweru");
    if (!commandLine.llParTeamViewer)
        support->setIcon(icon("teamvwer"));
}

void MainStatusBar::showText(const QString& text)
{
    bar_.showMessage(text);
}

void MainStatusBar::showForAWhile(const QString& text, std::chrono::milliseconds shown)
{
    // Of two brief texts in a row, the second puts back what the first covered.
    if (!brief_.isActive())
        covered_ = bar_.currentMessage();
    briefText_ = text;
    bar_.showMessage(text);
    brief_.start(shown);
}

void MainStatusBar::showProgress(int position, int maximum)
{
    using namespace std::chrono_literals;
    if (maximum == 0) {
        runSince_.reset();
        progress_->hide();
        return;
    }
    if (!runSince_)
        runSince_ = Clock::ticks();
    // A run over in a moment, as a save is, would only flash the bar, and each step repaints it at once. An endless
    // one is a wait, shown from its start.
    if (maximum > 0 && progress_->isHidden() && Clock::ticks() - *runSince_ < 250ms)
        return;
    progress_->setRange(0, std::max(maximum, 0));
    progress_->setValue(position);
    progress_->show();
}

void MainStatusBar::showWorkingDate(QDate date)
{
    date_->setIcon(icon(date == Clock::today() ? "zib_cale" : "zib_warn"));
    date_->setText(date.toString("d.M.yyyy"));
}

void MainStatusBar::showSales(int count)
{
    salesCount_ = count;
    sales_->setVisible(count >= 0);
    if (count < 0)
        return;
    sales_->setIcon(icon(count > 0 ? "important" : "check"));
    sales_->setText(count > 0 ? QString("EET %1 %2").arg(count).arg(sklonovani_trzby(count)) : QString("EET OK"));
    sales_->setToolTip(
        count > 0 ? QString("Na Finanční správě zbývá zaregistrovat %1 %2.").arg(count).arg(sklonovani_trzby(count))
                  : QString("Na Finanční správě byly zaregistrovány všechny tržby."));
}

void MainStatusBar::showUser(const QString& user)
{
    user_->setText(user.isEmpty() ? "nepřihlášen" : QString(user).replace("&", "&&"));
    user_->setToolTip(user.isEmpty() ? "" : "Jméno uživatele");
}

QToolButton* MainStatusBar::addPanel(StatusPanel panel, const QString& name)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QObject::connect(button, &QToolButton::clicked,
                     guardedSlot([panel] { oApp.oMojeAplikace->StatusBarClick(panel); }));
    bar_.addPermanentWidget(button);
    return button;
}

void MainStatusBar::addKeyIndicators()
{
    auto* caps = new QLabel("CAPS");
    auto* num = new QLabel("NUM");
    auto* time = new QLabel;
    for (QLabel* label : {caps, num, time}) {
        label->setContentsMargins(4, 0, 4, 0);
        bar_.addPermanentWidget(label);
    }
    const auto update = [=] {
        const LockKeys keys = lockKeys();
        caps->setEnabled(keys.capsLock);
        num->setEnabled(keys.numLock);
        time->setText(Clock::now().time().toString("H:mm"));
    };
    update();
    auto* timer = new QTimer(&bar_);
    QObject::connect(timer, &QTimer::timeout, update);
    timer->start(std::chrono::seconds(1));
}

} // namespace zepir
