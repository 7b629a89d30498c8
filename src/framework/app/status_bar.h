#pragma once

#include "framework/context/product.h"
#include "framework/context/status.h"

#include <QPointer>
#include <QTimer>

#include <chrono>
#include <optional>

class QProgressBar;
class QStatusBar;
class QToolButton;

namespace zepir {

struct CommandLine;

/// The main window's status bar: a message, a progress bar, and panels whose clicks go to the product object.
class MainStatusBar : public StatusBar {
public:
    MainStatusBar(QStatusBar& bar, const CommandLine& commandLine);

    void showText(const QString& text) override;
    void showForAWhile(const QString& text, std::chrono::milliseconds shown) override;
    void showProgress(int position, int maximum) override;
    void showWorkingDate(QDate date) override;
    void showSales(int count) override;
    int shownSales() const override { return salesCount_; }
    /// An empty name says that nobody is logged in.
    void showUser(const QString& user);

private:
    QToolButton* addPanel(StatusPanel panel, const QString& name);
    void addKeyIndicators();

    QStatusBar& bar_;
    QProgressBar* progress_;
    QToolButton* user_;
    QToolButton* date_;
    QToolButton* sales_;
    int salesCount_ = -1;
    QTimer brief_;
    QString briefText_;
    QString covered_;
    /// When the run that the progress bar follows began; nothing while none runs.
    std::optional<std::chrono::milliseconds> runSince_;
};

} // namespace zepir
