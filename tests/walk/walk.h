#pragma once

#include "support/os/desktop.h"
#include "support/print/fake_printers.h"
#include "support/program/program.h"

namespace zepir {

/// The texts typed into a window, by the name or the caption of their control.
using Entries = std::vector<std::pair<QString, QString>>;

/// A practice's work in the real program, step by step. Every step starts and ends in the bare main window
/// unless it says otherwise.
class Walk {
    // The program must end before these do.
    FakeClock clock_;
    FakePrinters printers_;

public:
    /// Starts on 10.3.2025 in an empty home folder, and makes a new practice.
    explicit Walk(const QString& edition);
    /// Starts the program on a later day, and logs in to the practice of `firstDay`.
    Walk(const QString& edition, QDate day);

    /// Works in a new practice and quits, in a process of its own: the next day has nothing but the files.
    static void firstDay(const QString& edition, const std::function<void(Walk&)>& work);

    void fill(const Entries& entries);
    /// Fills in the dialog of a menu item and confirms it.
    void configure(const QString& item, const Entries& entries);
    /// The names, numbers, address and bank of the facility and of its doctor.
    void introducePractice();
    /// Loads small files of all the published lists; the windows are those that ask how much to load. `deviceScope`,
    /// unless empty, is chosen in the one that asks which devices.
    void updateCodeLists(const QStringList& questions, const QString& deviceScope = {});
    /// Saves a new record of an agenda.
    void addRecord(const QString& agenda, const Entries& entries);
    void setPointValue(const QString& insurer, const QString& value);

    /// Leaves the new patient's card open, for the next three steps and for `closeCard`.
    void addPatient(const QString& birthNumber, const QString& name, const Entries& more = {});
    void editAccount(const Entries& header);
    void writeProcedure(const QString& code, const Entries& more = {});
    void writeDrug(const QString& code, const Entries& more = {});
    void closeCard() { ui.closeWindow(); }

    /// From the chooser.
    void enterPractice();
    /// Makes a user with `Program::kPassword` whose every area is at `level`, and who has no system right but the
    /// `switches` named ("lZibTiskSes").
    static void addUser(const QString& login, int level, const QStringList& switches = {});
    /// Leaves the practice and comes back as that user, past his first greeting.
    void logInAs(const QString& login);
    /// Opens the agenda of `menuPath`; the administrator's station then lowers the logged-in user to the lowest level,
    /// or removes him, and he asks the open agenda for the record's information: he is refused, or told that he is
    /// removed. Afterwards he stands again as before, and the agenda is closed.
    void actAfterAChangeElsewhere(const QString& menuPath, bool removes);
    /// Confirms each of the windows as it comes.
    void confirm(const QStringList& windows);

    /// Prints from the print dialog in front, closes it, and reads the paper.
    QString print(const QString& name);
    /// Prints from a page of the insurer's row in the overview of batches.
    QString printForInsurer(const QString& insurer, const QString& page, const QString& button);
    /// The lines of a file under the administrator's batch folder, with "·" for a blank.
    static QStringList batchFile(const QString& path);
    /// Copies the batch folders to where the printed papers are left: under $ZEPIR_WALK, if that is set.
    static void leaveBatches();

    /// What was printed, in its order.
    const FakePrinters& printers() const { return printers_; }

    FakeDesktop desktop;
    Program program;
    Driver& ui = program.ui;
};

} // namespace zepir
