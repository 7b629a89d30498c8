#pragma once

#include "framework/app/program.h"
#include "support/base/testing.h"
#include "support/driver/driver.h"

namespace zepir {

/// The whole program, run in the test's empty home folder and worked through its real windows.
///
///     Program program;
///     program.firstStart();
///     program.ui.menu("Číselníky|Diagnózy MKN-10");
class Program {
public:
    static constexpr char kPassword[] = "Tajne-heslo-1";

    /// The practice; the edition is "general" or "dental".
    explicit Program(const QString& edition = "general");
    /// Another product on the framework, made anew at each launch as the program would make it.
    explicit Program(std::function<Product()> product, const QString& edition = "general");
    /// Ends the program from wherever the test has left it.
    ~Program();

    /// Returns at the first window that waits for the user.
    void launch(const QStringList& parameters = {});
    bool hasEnded() const { return ui.hasReturned(); }

    /// From an empty home folder to a new practice open in the main window; it is the next four steps.
    void firstStart();
    void createDataSource();
    /// From the chooser and back to it.
    void addPractice(const QString& name = "Ordinace");
    /// From the chooser; the administrator changes the initial password to `kPassword`, and declines to protect the
    /// first backup, whose question holds `backupQuestion`.
    void firstLogin(const QString& backupQuestion = "Přejete si je chránit heslem?");
    /// From the login dialog, with `kPassword`.
    void logIn();

    /// From the main window to the chooser.
    void leavePractice();
    /// From the chooser.
    void quit();

    /// Where the wizard proposes it; ends in "/".
    static QString dataSource();
    static QString dataSourceOf(const zib2000& product);

    Driver ui;

private:
    void changePassword();

    std::function<Product()> product_;
    bool hasSuperPassword_ = false;
};

} // namespace zepir
