#pragma once

#include <QPointer>
#include <QString>

class QLabel;
class QWidget;

namespace zepir {

/// Shows a short message that holds nothing up and goes at the next key or click, or after a few seconds: under
/// `near`, or in the middle of the active window. It replaces the one before.
void showNotice(const QString& text, const QWidget* near = nullptr);

/// A message that stays in the middle of the active window while some work runs.
class WaitNotice {
public:
    explicit WaitNotice(const QString& text);
    ~WaitNotice();
    WaitNotice(const WaitNotice&) = delete;
    WaitNotice& operator=(const WaitNotice&) = delete;

    void setText(const QString& text);

private:
    QPointer<QLabel> label_;
};

/// Lets the windows repaint in the middle of a long piece of work; keys and clicks wait until it is over.
void repaintWindows();

} // namespace zepir
