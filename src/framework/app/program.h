#pragma once

#include <QApplication>

#include <functional>
#include <memory>

namespace zepir {

class zib2000;
class zibkody;

/// What a product brings to the framework.
struct Product {
    std::shared_ptr<zib2000> object;
    /// Called at every start of a practice.
    std::function<std::shared_ptr<zibkody>()> makeCodeObject;
    /// Registers the product's forms and menu actions, which may replace the framework's.
    std::function<void()> registerModules;
};

/// The whole run: builds `oApp` and the main window, and goes round the firm loop (choose a practice, log in, work,
/// stop) until the user ends the program. Returns the process's exit code.
int start(const Product& product, const QStringList& parameters);

/// The last net under the guards of the actions: an exception that escapes an event goes to the global handler.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace zepir
