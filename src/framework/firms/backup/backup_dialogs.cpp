#include "framework/firms/backup/backup_dialogs.h"

#include "framework/firms/backup/backup_files.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

namespace zepir {

dlg_vytbk::dlg_vytbk(const QString& backupFolder) : zibdlg("dlg_vytbk", "Vytváření bezpečnostní kopie")
{
    setHelpContextId(kBackupHelpId);
    setOpeningSize(380, 0);
    body().text("Při vytváření bezpečnostní kopie nesmí\ns tímto programem na síti nikdo pracovat.\n"
                "Opravdu chcete pokračovat?");
    if (fileExists(todaysFile(backupFolder, "ZIP"))) {
        body().check("Přepsat dnešní bezpečnostní kopii?", overwrite_).saveval(false);
        cmdOk.enabledIf([this] { return overwrite_; });
    }
}

dlg_obnbk::dlg_obnbk(const QString& backupFolder)
    : zibdlg("dlg_obnbk", "Obnovení dat z bezpečnostní kopie"), lcbkadr(backupFolder)
{
    setHelpContextId(kBackupHelpId);
    setOpeningSize(380, 0);
    std::vector<Choice> zalohy;
    for (const QString& name : datedFiles(lcbkadr, "ZIP")) {
        zalohy.emplace_back(Value(name), dtoc(QDate::fromString(baseNameOf(name), "yyyyMMdd")));
        soub = name;
    }
    body().text("Vyberte zálohu ze které\nchcete obnovit data:");
    body().list({}, soub, zalohy).named("zalohy").lines(8).saveval(false).onDoubleClick([this] { cmdOk.click(); });
}

QString dlg_obnbk::chosenArchive() const
{
    return joinPath(lcbkadr, soub);
}

} // namespace zepir
