#pragma once

#include "framework/firms/backup/restoring.h"
#include "framework/ui/base/zibform.h"
#include "platform/zip/zip_progress.h"

namespace zepir {

class Gauge;

/// The progress window of packing and unpacking, which cannot be cancelled. It appears with the work and runs one
/// operation. Each tells the user why it failed, and answers with a logical.
class dlgbackup : public zibform {
public:
    explicit dlgbackup(const QString& caption);

    /// Today's backup of the open practice, for which nobody else may be in it. The database is open shared afterwards.
    /// The daily run `offersPassword`: at the first backup the administrator is asked to choose one.
    bool backUp(const QString& backupFolder, bool offersPassword = false);
    /// After `backUp`: whether its warning of files left out has said already that the archive was written.
    bool saidWritten() const { return !missing_.isEmpty(); }
    /// Restores the open practice from a daily backup once `confirm` agrees, and leaves its database closed. The
    /// replaced data go to `keepAs`.
    Restore::Outcome restore(const QString& archive, const QString& keepAs, const std::function<bool()>& confirm);
    /// Unpacks a practice's archive for an import.
    bool unpackForImport(const QString& archive, const QString& folder);
    /// Packs a folder with its subfolders, but for ZALOHY.
    bool zip(const QString& folder, const QString& archive, const QString& password = {});
    /// Unpacks any archive over what the folder holds.
    bool unzip(const QString& archive, const QString& folder);

private:
    void showStep(const QString& text);
    ZipProgress progressOf(const QString& activity);
    bool pack(const QString& folder, const QString& archive, const QString& password);
    void warnOfMissing(const QString& archive) const;

    QStringList missing_;
    QString step_;
    QString unenciphered_;
    Gauge* dz_status_arch;
};

/// Unpacks an archive into a folder, by default a new temporary one, and returns that; empty after a failure, which
/// removes the temporary folder unless the run was `simple`. A `simple` run shows no window, asks for no password and
/// reports nothing.
QString sys_unzip(const QString& archive, const QString& folder = {}, bool simple = false);

} // namespace zepir
