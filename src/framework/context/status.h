#pragma once

#include "platform/widgets/notice.h"

#include <QDate>
#include <QString>

#include <chrono>

namespace zepir {

/// What the lower layers need of the main window's status bar.
class StatusBar {
public:
    virtual ~StatusBar() = default;
    virtual void showText(const QString& text) = 0;
    /// A bar that cannot time a text just shows it.
    virtual void showForAWhile(const QString& text, std::chrono::milliseconds) { showText(text); }
    /// A maximum of 0 hides the bar, -1 makes it run without a measure.
    virtual void showProgress(int position, int maximum) = 0;
    virtual void showWorkingDate(QDate date) = 0;
    /// The panel of unregistered sales: a warning with their count, "EET OK" for 0, hidden when negative.
    virtual void showSales(int /*count*/) {}
    virtual int shownSales() const { return -1; }
};

/// Shows a text in the status bar, if there is one; an empty text clears it.
void statusText(const QString& text);

/// Shows a text for a while, then puts back the one that it covered unless another came meanwhile.
void statusMessage(const QString& text, std::chrono::milliseconds shown);

/// The status bar's progress bar, hidden again at the end of the scope.
class StatusProgress {
public:
    static constexpr int kEndless = -1;

    explicit StatusProgress(int maximum);
    ~StatusProgress();
    Q_DISABLE_COPY_MOVE(StatusProgress)

    void step(int position) const;

private:
    int maximum_;
};

} // namespace zepir
