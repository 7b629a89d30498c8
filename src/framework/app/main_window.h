#pragma once

#include <QMainWindow>

#include <memory>

namespace zepir {

class Desktop;
class MainStatusBar;
struct CommandLine;

/// The program's one main window. While it lives `oApp` has it, with its desktop and its status bar.
class MainWindow : public QMainWindow {
public:
    explicit MainWindow(const CommandLine& commandLine);
    ~MainWindow() override;

    /// Applies the product's edition and writes its version on the desktop: in brackets when it has been written
    /// since the start or the last practice was left.
    void vypis_verze();
    /// Takes the version off the desktop, as leaving a practice does.
    void removeVersionLine();
    /// Shows the background that the logged-in user has chosen; without a user there is none.
    void change_bg();
    /// Names the user in the status bar.
    void showUser(const QString& user);

protected:
    /// Leaves the open practice instead; without one the request is ignored.
    void closeEvent(QCloseEvent* event) override;

private:
    Desktop* desktop_;
    std::shared_ptr<MainStatusBar> statusBar_;
    bool isVersionWritten_ = false;
};

} // namespace zepir
