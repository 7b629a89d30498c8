#include "framework/firms/backup/dbulohy.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/db/folders.h"
#include "framework/db/free_tables.h"
#include "framework/db/maintenance.h"
#include "framework/db/validation.h"
#include "platform/os/paths.h"
#include "platform/table/errors.h"
#include "platform/widgets/notice.h"

#include <QProgressBar>

namespace zepir {
namespace {

constexpr int kHelpId = 580200;

QString failed(const Error& error)
{
    if (error.number == TableError::kDamaged)
        msg::fatalchyba(kInvalidDatabaseText, kInvalidDatabaseTitle);
    else
        msg::fatalchyba(error.text);
    return "Chyba během zpracování.";
}

QString phaseText(PackPhase phase)
{
    switch (phase) {
    case PackPhase::Pack:
        return "Pakování tabulky ";
    case PackPhase::Clean:
        return "Úklid tabulky ";
    case PackPhase::Index:
        return "Generování indexů ";
    case PackPhase::Counters:
        return "Kontrola ID tabulky ";
    case PackPhase::Shrink:
        return "Pakování databáze ";
    }
    return {};
}

} // namespace

dbulohy::dbulohy()
    : zibdlg("dbulohy", "Indexace a pakování databáze"),
      soubor(QString("Databáze obsahuje %1 tabulek.").arg(oApp.database->tableNames().size())),
      teplomer(new QProgressBar)
{
    setHelpContextId(kHelpId);
    setOpeningSize(560, 0);
    body().display({}, soubor).named("soubor").wide();
    body().add(teplomer).setObjectName("teplomer");
    teplomer->setAccessibleName("Průběh");
    teplomer->setValue(0);
    cmdOk.text("S\\<pustit").enabledIf([this] { return !hasRun_; });
}

bool dbulohy::accept()
{
    hasRun_ = true;
    soubor = maintain();
    cmdZrus.text(cmdkonec).focus();
    return false;
}

QString dbulohy::maintain()
{
    const Database database = *oApp.database;
    setStatus("Test validity databáze");
    // Pages are checked by the run itself, which goes through only if new tags cure what is wrong with them.
    if (!hasProductSchema(database))
        return failed({TableError::kDamaged, {}});
    const auto onTable = [this](PackPhase phase, const QString& table, int number, int count) {
        teplomer->setMaximum(count);
        teplomer->setValue(number);
        setStatus(phaseText(phase) + table.toUpper());
    };
    if (const Status packed = indexAndPack({database, oApp.oZumpa}, onTable); !packed)
        return failed(packed.error());

    const QString done = QString("Všech %1 tabulek zpracováno.").arg(database.tableNames().size());
    if (index_freetab(oApp.sys_zib_user) && index_freetab(joinPath(oApp.sys_datapath1, kJournalFile)))
        return done;
    return done + " Generování volných indexů se nezdařilo.";
}

void dbulohy::setStatus(const QString& text)
{
    soubor = text;
    refresh();
    repaintWindows();
}

} // namespace zepir
