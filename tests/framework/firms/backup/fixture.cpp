#include "framework/firms/backup/fixture.h"

#include "framework/config/identity.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/uniq.h"
#include "framework/firms/datzdroj.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/os/temp.h"
#include "platform/zip/zip_reader.h"
#include "platform/zip/zip_writer.h"
#include "tables/karta.h"
#include "tables/uctyvyk.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace zepir {

BackupTest::BackupTest()
{
    program.firstStart();
    const auto fill = [] {
        for (int i = 0; i < 30; ++i) {
            oApp.database->append(
                RecordOf<KARTA>().set(KARTA::id, nove_id("KARTA")).set(KARTA::jmeno, QString("Novák %1").arg(i)));
            oApp.database->append(RecordOf<UCTYVYK>().set(UCTYVYK::id, nove_id("UCTYVYK")));
        }
    };
    oApp.database->transact(fill).orThrow();
    put("MEDIA/2025/snímek.jpg", "rentgen");
    put("DAVKY/Spravce/D_2025_03_P/KDAVKA.111", "dávka");
    put("ERECEPTY/recept.xml", "<recept/>");
}

QMap<QString, QByteArray> BackupTest::contentsOf(const QString& folder)
{
    QMap<QString, QByteArray> contents;
    const Database database = Database::open(folder + "zepir.dbc").orThrow();
    for (const QString& table : database.tableNames()) {
        for (const Record& row : database.rows(table)) {
            for (int field = 0; field < int(row.definition().fields.size()); ++field)
                contents[table] += toDisplay(row.value(field)).toUtf8() + '|';
        }
    }
    for (const ZipSource& file : zipSourcesOf(folder, {.except = {"ZALOHY/*"}})) {
        if (file.entry.contains(u'/') && fileExists(file.path))
            contents[file.entry] = readFile(file.path).orThrow();
    }
    return contents;
}

QStringList BackupTest::entriesOf(const QString& archive)
{
    return ZipReader::open(archive).orThrow().entries();
}

QString BackupTest::doctored(const QString& archive, const QString& name,
                             const std::function<void(const QString&)>& change)
{
    const WorkFolder files;
    ZipReader::open(archive)->extractAll(files.path()).orThrow();
    change(files.path());
    writeZip(outside / name, zipSourcesOf(files.path())).orThrow();
    return outside / name;
}

void BackupTest::put(const QString& file, const QByteArray& bytes) const
{
    makeFolder(folderOf(practice + file)).orThrow();
    writeFile(practice + file, bytes).orThrow();
}

void BackupTest::work() const
{
    oApp.database->rows<KARTA>().set(KARTA::jmeno, "Přepsaný");
    oApp.database->rows("uctyvyk").remove();
    put("MEDIA/2025/snímek.jpg", "jiný");
    put("DAVKY/Spravce/D_2025_03_P/KDAVKA.111", "jiná");
    put("ERECEPTY/recept.xml", "<jiný/>");
}

void BackupTest::enterPractice()
{
    ui.press("O K");
    ui.type("Heslo", Program::kPassword);
    ui.press("OK");
}

void BackupTest::comeBack(int days)
{
    program.leavePractice();
    clock.advance(std::chrono::days(days));
    ui.press("O K");
    program.logIn();
}

QString BackupTest::archive(const QString& name)
{
    ui.menu("Servis|Archivace dat...");
    pickArchive(outside / name);
    ui.answer("Archivace dokončena úspěšně.");
    return outside / name;
}

void BackupTest::pickArchive(const QString& path)
{
    ui.press("archiv_pick");
    ui.choosePath(path);
    ui.press("O K");
}

void BackupTest::openManager(FirmChoice::Code mode)
{
    if (oApp.oSession)
        program.leavePractice();
    ui.start([mode] { manageFirms(mode); });
}

QStringList BackupTest::registeredFolders()
{
    QStringList folders;
    for (const Firm& firm : oApp.oDatovyZdroj->firms().all().orThrow())
        folders << firm.datapath;
    return folders;
}

QString BackupTest::offerOneTimePassword(const QString& password, const QString& confirmation)
{
    ui.enter("Heslo", password);
    ui.enter("Potvrzení hesla", confirmation);
    ui.press("OK");
    return ui.notice();
}

bool BackupTest::staysHidden(const QString& control)
{
    QWidget& box = ui.widget(control);
    auto* line = qobject_cast<QLineEdit*>(&box);
    line = line ? line : box.findChild<QLineEdit*>();
    if (!line)
        return false;
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&box, &enter);
    QCoreApplication::sendEvent(line, &enter);
    const bool hidden = line->echoMode() == QLineEdit::Password;
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(line, &leave);
    return hidden;
}

void BackupTest::setDataVersion(const QString& folder, const QString& version)
{
    ulozverzidat(**zumpa::open(folder + "ZIB_USER.DBF", zumpa::Table::Firm), version);
}

} // namespace zepir
