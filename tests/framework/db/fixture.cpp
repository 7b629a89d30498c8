#include "fixture.h"

#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/db/data_source.h"
#include "framework/db/dbcontrol.h"
#include "framework/db/practice.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/table/database_file.h"
#include "platform/table/declaration.h"
#include "platform/table/row_rule.h"

#include <QDirIterator>

#include <sqlite3.h>

namespace zepir {

TestSchema::TestSchema()
    : declared{*parseTable(
                   "table KARTA rule razitko\n jmeno C(30)\n pozn M\n common fields\n tag jmeno czech\n standard tags"),
               *parseTable("table ODBORN rule razitko\n kod C(3)\n naz C(60)\n common fields\n standard tags")}
{
    registerRowRule("razitko", [](const RowWrite& write) { write.row.set("vystavil", oApp.cUzivatel); });
}

Result<Database> TestSchema::gen_db(const QString& path) const
{
    return Database::create(path, declared, OpenMode::Exclusive);
}

bool TestSchema::upgtbl(const QString& oldVersion, const PracticeFiles& practice) const
{
    return !step || step(oldVersion, practice);
}

DbTest::DbTest()
{
    zib2000& product = *oApp.oMojeAplikace;
    product.oSchema = schema;
    product.cNazevProduktu = product.cDatabaze1 = product.cBTiskAdr = "ZEPIR";
    product.cVerzeProduktu = "2026.1.5";
    product.livychozimaska = 1;
    oApp.datovy_zdroj = withSlash(source.path());
    oApp.sys_datapath1 = practice;
    oApp.cUzivatel = "sestra";
    EXPECT_TRUE(run([&] {
        return zaloz_dbzdroj(source.path()) && zaloz_firmu(practice, {"Ordinace", kEmptyLogo, 2025});
    }));

    const Database database = open(practice);
    Transaction transaction(database);
    Cursor cards = database.cursor("KARTA");
    for (int id = 1; id <= kCards; ++id)
        cards.append(cards.blank()
                         .set("id", id)
                         .set("jmeno", QString("Pacient %1").arg(id))
                         .set("pozn", QString("poznamka %1.").arg(id).repeated(8)));
    transaction.commit().orThrow();
    storeOf(practice)->ulozuniq("KARTA", kCards).orThrow();
    source.write("DATA1/MEDIA/2025/snimek.jpg", "snimek");
    oApp.cUzivatel = "lekar";
}

DbTest::~DbTest()
{
    closedbc();
    oApp.oZumpa.reset();
}

Database DbTest::open(const QString& folder, OpenMode mode)
{
    return Database::open(databaseIn(folder), mode).orThrow();
}

std::shared_ptr<zumpa> DbTest::storeOf(const QString& folder)
{
    return zumpa::open(folder + kFirmConfigFile, zumpa::Table::Firm).orThrow();
}

QMap<QString, QByteArray> DbTest::filesOf(const QString& folder)
{
    QMap<QString, QByteArray> files;
    for (QDirIterator entries(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); entries.hasNext();) {
        if (const QString path = entries.next(); !path.endsWith(".lck"))
            files[QDir(folder).relativeFilePath(path)] = *readFile(path);
    }
    return files;
}

void DbTest::restore(const QString& folder, const QMap<QString, QByteArray>& files)
{
    QDir(folder).removeRecursively();
    for (const auto& [name, bytes] : files.asKeyValueRange()) {
        QDir().mkpath(folderOf(folder + name));
        QFile file(folder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
}

void DbTest::tamper(const char* sql) const
{
    sqlite3* database = nullptr;
    sqlite3_open(databaseIn(practice).toUtf8().constData(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

void DbTest::overwritePageWith(const QByteArray& text, const QString& file) const
{
    constexpr int kPage = 4096;
    QByteArray bytes = source.read(file);
    const qsizetype found = bytes.indexOf(text);
    ASSERT_GE(found, kPage);
    source.write(file, bytes.replace(found / kPage * kPage, kPage, QByteArray(kPage, '\x7f')));
}

bool DbTest::run(const std::function<bool()>& operation, const QStringList& messages)
{
    bool result = false;
    ui.start([&] { result = operation(); });
    for (const QString& message : messages)
        ui.answer(message);
    EXPECT_TRUE(ui.hasReturned()) << ui.windowText();
    return result;
}

} // namespace zepir
