#pragma once

#include <QDate>
#include <QPointer>
#include <QString>

#include <chrono>

class QLabel;
class QWidget;

namespace zepir {

/// What the lower layers need of the main window's status bar.
class StatusBar {
public:
    virtual ~StatusBar() = default;
    virtual void showText(const QString& text) = 0;
    /// A maximum of 0 hides the bar, -1 makes it run without a measure.
    virtual void showProgress(int position, int maximum) = 0;
    virtual void showWorkingDate(QDate date) = 0;
};

/// Shows a text in the status bar, if there is one; an empty text clears it.
void statusText(const QString& text);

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

/// A small centred window with a text, shown while the scope's work goes on.
class WaitWindow {
public:
    explicit WaitWindow(const QString& text);
    ~WaitWindow();
    Q_DISABLE_COPY_MOVE(WaitWindow)

    void setText(const QString& text);

private:
    QPointer<QLabel> window_;
};

/// The wait window of a network request.
class dlgcommnews : public WaitWindow {
public:
    dlgcommnews() : WaitWindow("Prosím čekejte, ...\n... probíhá komunikace.") {}
};

/// A notice that needs no answer. It does not wait, and goes at the next key or click, or after `time` (0: no limit).
void notice(const QString& text, std::chrono::milliseconds time = std::chrono::seconds(2));

/// The text of the notice now shown, or an empty text.
QString currentNotice();

} // namespace zepir
