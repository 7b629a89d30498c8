#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/db/folders.h"
#include "harness.h"
#include "platform/os/temp.h"
#include "practice/core/app.h"
#include "practice/core/sent_documents.h"
#include "practice/schema/schema.h"
#include "tables/recepty.h"

#include <QDir>
#include <QFile>

namespace zepir {
namespace {

/// The practice whose note the input is, and the data that a restore brings back: prescription 1, not yet sent.
struct Practice {
    Practice()
    {
        oApp.oMojeAplikace = std::make_shared<app>();
        oApp.oMojeAplikace->zmena_nazvu();
        for (const QString& folder : {folder, restored}) {
            QDir().mkpath(folder);
            const auto settings = zumpa::create(folder + "ZIB_USER.DBF", zumpa::Table::Firm).orThrow();
            // The stamp that the seeds name.
            settings->write({"RAZITKO"}, "hodn_chr", QString("fuzz"));
        }
        QDir().mkpath(sentDocumentsFolder(folder));
        const Database database = gen_db(databaseIn(restored)).orThrow();
        database.append(RecordOf<RECEPTY>()
                            .set(RECEPTY::id, 1)
                            .set(RECEPTY::id_hlava, 7)
                            .set(RECEPTY::datum, QDate(2025, 4, 5))
                            .set(RECEPTY::rad1, "BETALOC"));
    }

    const QString folder = privateTempFolder() + "practice/";
    const QString restored = privateTempFolder() + "restored/";
};

} // namespace

// The input is the note of prescription 1; the restore names it, or marks the row, and changes nothing that the row
// holds.
void fuzz(const QByteArray& bytes)
{
    static const Practice practice;
    const QString note = sentDocumentsFolder(practice.folder) + "RECEPTY_1_erecept.json";
    QFile::remove(note + ".nahlaseno");
    QFile file(note);
    require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "the note can be written");
    file.close();

    const Result<SentAgain> said = markSentAgain(practice.folder, practice.restored);
    require(bool(said), "a note of any content leaves the restore able to go on");
    const Database database = Database::open(databaseIn(practice.restored)).orThrow();
    RecordOf<RECEPTY> row = *database.rows<RECEPTY>().first();
    require(row[RECEPTY::rad1].trimmed() == "BETALOC" && row[RECEPTY::id_hlava] == 7 && row[RECEPTY::id] == 1,
            "what the restored row holds stays as it was");
    require(said->unreadable.size() + said->missing.size() <= 1, "the note is named once at most");
    require(!row[RECEPTY::erecept] || (said->unreadable.isEmpty() && said->missing.isEmpty()),
            "the row is marked only where its note reads back whole and names it");
    if (row[RECEPTY::erecept])
        database.update(row.set(RECEPTY::erecept, false).set(RECEPTY::carkod, QString()));
}

} // namespace zepir
