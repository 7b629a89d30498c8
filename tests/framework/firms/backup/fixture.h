#pragma once

#include "framework/firms/firm_choice.h"
#include "platform/table/database.h"
#include "support/base/testing.h"
#include "support/program/program.h"

namespace zepir {

/// The whole program, with a small practice open.
class BackupTest : public testing::Test {
protected:
    BackupTest();

    /// Every row of every table, and every file of the subfolders but for the backups.
    static QMap<QString, QByteArray> contentsOf(const QString& folder);
    static QStringList entriesOf(const QString& archive);
    /// A copy of an archive in which `change` has had its way with the unpacked files.
    QString doctored(const QString& archive, const QString& name, const std::function<void(const QString&)>& change);

    void put(const QString& file, const QByteArray& bytes) const;
    /// Changes rows, replaces an attachment and adds another.
    void work() const;
    /// From the chooser to the first thing that happens after the login.
    void enterPractice();
    /// Leaves the practice and comes back, `days` later.
    void comeBack(int days = 1);
    /// Through the menu; returns the archive.
    QString archive(const QString& name = "archiv.zip");
    void pickArchive(const QString& path);
    /// From the main window or the chooser, without the password.
    void openManager(FirmChoice::Code mode = FirmChoice::Manager);
    static QStringList registeredFolders();
    /// In the window that asks for a one-time password: the notice that OK gives, or nothing.
    QString offerOneTimePassword(const QString& password, const QString& confirmation);
    /// Whether a password box shows asterisks, also while the pointer is over it.
    bool staysHidden(const QString& control);
    static void setDataVersion(const QString& folder, const QString& version);

    FakeClock clock;
    TempFolder outside;
    Program program;
    Driver& ui = program.ui;
    const QString source = Program::dataSource();
    const QString practice = source + "DATA1/";
    const QString backups = practice + "ZALOHY/";
};

} // namespace zepir
