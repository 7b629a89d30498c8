#pragma once

#include "framework/ui/base/zibdlg.h"

namespace zepir {

inline constexpr int kBackupHelpId = 580100;

/// Confirms a backup on demand, and guards one that was made today.
class dlg_vytbk : public zibdlg {
public:
    explicit dlg_vytbk(const QString& backupFolder);

private:
    bool overwrite_ = false;
};

/// Lets the user choose one of the daily backups in a folder, which must hold some.
class dlg_obnbk : public zibdlg {
public:
    explicit dlg_obnbk(const QString& backupFolder);

    QString chosenArchive() const;

private:
    QString lcbkadr;
    QString soub;
};

} // namespace zepir
