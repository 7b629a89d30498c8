#pragma once

#include <QProgressBar>

namespace zepir {

/// A progress bar with a text before its percentage.
class Gauge : public QProgressBar {
public:
    explicit Gauge(const QString& name);

    /// Lets the windows repaint when there is something new to see, so it may be called for every block.
    void report(const QString& text, int percent);
    /// Runs without a measure.
    void runOn();
    void clear() { report({}, 0); }
};

} // namespace zepir
