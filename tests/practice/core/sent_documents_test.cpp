#include "framework/config/identity.h"
#include "framework/config/zumpa.h"
#include "framework/db/folders.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "practice/core/sent_documents.h"
#include "support/base/temp_folder.h"
#include "support/station/station.h"
#include "tables/recepty.h"

#include <QDateTime>
#include <QFile>

#include <map>

namespace zepir {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

RecordOf<RECEPTY> prescription(int patient, const QString& drug)
{
    return RecordOf<RECEPTY>()
        .set(RECEPTY::id_hlava, patient)
        .set(RECEPTY::datum, QDate(2025, 4, 5))
        .set(RECEPTY::ltyp, "1")
        .set(RECEPTY::jmeno, "Novák Jan")
        .set(RECEPTY::rod_cis, "80-01-01/1238")
        .set(RECEPTY::rad1, drug);
}

/// Sends the row as the prescriptions page does: the note first, then the row marked.
RecordOf<RECEPTY> send(const Station& station, RecordOf<RECEPTY> row, const QString& code)
{
    row.set(RECEPTY::erecept, true).set(RECEPTY::carkod, code);
    const QString drug = row[RECEPTY::rad1].trimmed();
    EXPECT_OK(keepSentDocument(station.db(), row,
                               {"erecept", "Novák Jan (80-01-01/1238)", "e-recept ze dne 05.04.2025 (" + drug + ")"}));
    station.db().update(row);
    return row;
}

/// A copy of the practice's files as a backup brings them back, taken now.
struct Backup {
    explicit Backup(const Station& station)
    {
        EXPECT_OK(station.db().snapshot(databaseIn(folder.path())));
        EXPECT_OK(copyFile(oApp.sys_zib_user, joinPath(folder.path(), kFirmConfigFile)));
    }
    QString path() const { return folder.path(); }
    Database open() const { return Database::open(databaseIn(folder.path())).orThrow(); }
    /// Each prescription's drug, and its bar code where it is marked sent.
    QStringList marks() const
    {
        QStringList marks;
        for (const auto& row : open().rows<RECEPTY>())
            marks << row[RECEPTY::rad1].trimmed() + (row[RECEPTY::erecept] ? " " + row[RECEPTY::carkod] : "");
        return marks;
    }
    TempFolder folder;
};

QString noteOf(const RecordOf<RECEPTY>& row)
{
    return joinPath(sentDocumentsFolder(oApp.sys_datapath1), QString("RECEPTY_%1_erecept.json").arg(row[RECEPTY::id]));
}

// A restored row is marked again only where it is the one that was sent: an id that the restored data gave to
// another patient's prescription is named once, and that prescription stays the practice's to send.
TEST(SentDocuments, OnlyTheRowThatWasSentIsMarkedAgainAndAMissingOneIsNamedOnce)
{
    Station station("D");
    const RecordOf<RECEPTY> backedUp = station.add(prescription(1, "BETALOC"));
    const Backup restored(station);

    // After the backup: the prescription sent, and another of the patient written and sent.
    send(station, backedUp, "ABCDEF123456");
    const RecordOf<RECEPTY> later = send(station, station.add(prescription(1, "ALBEFEN")), "GHIJKL654321");
    // The restored data give the later one's id to another patient's prescription.
    restored.open().append(prescription(2, "PARALEN").set(RECEPTY::id, later[RECEPTY::id]));

    const auto said = markSentAgain(oApp.sys_datapath1, restored.path());
    ASSERT_OK(said);
    EXPECT_THAT(said->missing, ElementsAre(HasText("Novák Jan (80-01-01/1238): e-recept ze dne 05.04.2025 (ALBEFEN), "
                                                   "odesláno ")));
    EXPECT_THAT(said->unreadable, IsEmpty());
    EXPECT_THAT(restored.marks(), ElementsAre("BETALOC ABCDEF123456", "PARALEN"));

    const auto again = markSentAgain(oApp.sys_datapath1, restored.path());
    ASSERT_OK(again);
    EXPECT_THAT(again->missing, IsEmpty());
    EXPECT_THAT(restored.marks(), ElementsAre("BETALOC ABCDEF123456", "PARALEN"));
}

// Every single-bit flip of a note, then the restore: the note is named, or (were its content still whole) its row
// marked with the restored values kept; never an end, never a value taken from a damaged note.
TEST(SentDocuments, EveryFlippedBitOfANoteIsNamedAndNoneChangesTheRestoredRow)
{
    Station station;
    const RecordOf<RECEPTY> written = station.add(prescription(1, "BETALOC"));
    const Backup restored(station);
    send(station, written, "ABCDEF123456");
    const QString note = noteOf(written);
    const QByteArray whole = readFile(note).orThrow();
    RecordOf<RECEPTY> before = *restored.open().rows<RECEPTY>().first();

    const auto sameAsBefore = [&](const RecordOf<RECEPTY>& row, qsizetype bit) {
        for (const FieldDef& field : row.definition().fields) {
            if (field.name != "erecept" && field.name != "carkod")
                EXPECT_EQ(compare(row.value(field.name), before.value(field.name)), 0)
                    << "bit " << bit << " changed " << field.name.toStdString();
        }
    };
    std::map<std::string, int> outcomes;
    for (qsizetype bit = 0; bit < whole.size() * 8; ++bit) {
        QByteArray flipped = whole;
        flipped[bit / 8] = char(flipped[bit / 8] ^ (1 << bit % 8));
        // Written plainly: a synced write for each of the thousands of flips would only cost time.
        QFile file(note);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(flipped) == flipped.size());
        file.close();
        const auto said = markSentAgain(oApp.sys_datapath1, restored.path());
        ASSERT_OK(said) << "bit " << bit;
        const bool named = said->unreadable.size() == 1 && said->unreadable[0].startsWith(note);
        const bool marked = said->unreadable.isEmpty() && said->missing.isEmpty();
        outcomes[named ? "named" : marked ? "marked" : "neither"]++;
        EXPECT_TRUE(named || marked) << "bit " << bit;
        std::ignore = eraseFile(note + ".nahlaseno");
        // A mark or a value taken stays in the restored row: checked here where one should be, at the end for all.
        if (marked) {
            const Database copy = restored.open();
            RecordOf<RECEPTY> row = *copy.rows<RECEPTY>().first();
            EXPECT_TRUE(row[RECEPTY::erecept] && row[RECEPTY::carkod] == "ABCDEF123456") << "bit " << bit;
            sameAsBefore(row, bit);
            copy.update(row.set(RECEPTY::erecept, false).set(RECEPTY::carkod, QString()));
            before = *copy.rows<RECEPTY>().first();
        }
    }
    const RecordOf<RECEPTY> after = *restored.open().rows<RECEPTY>().first();
    EXPECT_FALSE(after[RECEPTY::erecept]);
    sameAsBefore(after, -1);
    for (const auto& [outcome, flips] : outcomes)
        RecordProperty(outcome, flips);
    EXPECT_EQ(outcomes["named"], whole.size() * 8) << "marked " << outcomes["marked"];
    writeFile(note, whole).orThrow();
}

// A note cut short, emptied, or of another making is named by its file, and by its patient and document where those
// are still there; the row stays the practice's to ask about, and the note is named once.
TEST(SentDocuments, ANoteThatCannotBeReadIsNamedOnce)
{
    struct Case {
        const char* damage;
        std::function<QByteArray(const QByteArray&)> of;
        const char* said;
    };
    const std::vector<Case> cases = {
        {"cut in half", [](const QByteArray& note) { return note.left(note.size() / 2); }, ""},
        {"emptied", [](const QByteArray&) { return QByteArray(); }, ""},
        {"without its check",
         [](const QByteArray& note) {
             QByteArray bare = note;
             return bare.replace("\"kontrola\"", "\"kontrolA\"");
         },
         " (Novák Jan (80-01-01/1238): e-recept ze dne 05.04.2025 (BETALOC))"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.damage);
        Station station;
        const RecordOf<RECEPTY> written = station.add(prescription(1, "BETALOC"));
        const Backup restored(station);
        send(station, written, "ABCDEF123456");
        const QString note = noteOf(written);
        writeFile(note, test.of(readFile(note).orThrow())).orThrow();

        const auto said = markSentAgain(oApp.sys_datapath1, restored.path());
        ASSERT_OK(said);
        EXPECT_THAT(said->unreadable, ElementsAre(note + test.said));
        EXPECT_THAT(said->missing, IsEmpty());
        EXPECT_THAT(restored.marks(), ElementsAre("BETALOC"));
        EXPECT_THAT(
            sentAgainWarning(*said).toStdString(),
            testing::AllOf(testing::HasSubstr("ověřte u příslušné služby"), testing::HasSubstr(note.toStdString())));
        const auto again = markSentAgain(oApp.sys_datapath1, restored.path());
        ASSERT_OK(again);
        EXPECT_THAT(again->unreadable, IsEmpty());
    }
}

// A birth number corrected after the sending rewrites the sent row; the row is still the one that was sent.
TEST(SentDocuments, ARowWhoseBirthNumberWasCorrectedIsStillTheSentOne)
{
    Station station;
    RecordOf<RECEPTY> written = send(station, station.add(prescription(1, "PRIORIX")), "ABCDEF123456");
    // The correction rewrites the patient's rows, the sent one too, and then the backup is made.
    written.set(RECEPTY::rod_cis, "84-09-27/6700");
    station.db().update(written);
    const Backup restored(station);

    const auto said = markSentAgain(oApp.sys_datapath1, restored.path());
    ASSERT_OK(said);
    EXPECT_THAT(said->missing, IsEmpty());
    EXPECT_THAT(said->unreadable, IsEmpty());
    EXPECT_THAT(restored.marks(), ElementsAre("PRIORIX ABCDEF123456"));
    EXPECT_EQ((*restored.open().rows<RECEPTY>().first())[RECEPTY::rod_cis], "84-09-27/6700");
}

// What the folder kept of a practice that an import replaced belongs to that practice alone: a restore of data of
// the new practice names none of it, one of the replaced practice's own backup still reads it.
TEST(SentDocuments, TheNotesOfAReplacedPracticeServeOnlyItsOwnBackups)
{
    Station station;
    const RecordOf<RECEPTY> written = station.add(prescription(1, "BETALOC"));
    const Backup replacedOwn(station);
    send(station, station.add(prescription(1, "ALBEFEN")), "GHIJKL654321");
    send(station, written, "ABCDEF123456");
    const QString notes = sentDocumentsFolder(oApp.sys_datapath1);

    // The import: the folder's notes aside, and the new practice with a stamp of its own.
    const QString aside = joinPath(notes, QString(kReplacedNotesPrefix) + "20250405120000");
    ASSERT_OK(makeFolder(aside));
    for (const QString& name : listFiles(notes))
        ASSERT_OK(moveFile(joinPath(notes, name), joinPath(aside, name)));
    {
        const auto store = zumpa::open(oApp.sys_zib_user, zumpa::Table::Firm).orThrow();
        store->write({"RAZITKO"}, "hodn_chr", QString());
        givePracticeStamp(*store);
    }
    const Backup imported(station);
    imported.open().rows<RECEPTY>().remove();
    const auto none = markSentAgain(oApp.sys_datapath1, imported.path());
    ASSERT_OK(none);
    EXPECT_THAT(none->missing, IsEmpty());
    EXPECT_THAT(none->unreadable, IsEmpty());

    const auto own = markSentAgain(oApp.sys_datapath1, replacedOwn.path());
    ASSERT_OK(own);
    EXPECT_THAT(own->missing, ElementsAre(HasText("(ALBEFEN)")));
    EXPECT_THAT(replacedOwn.marks(), ElementsAre("BETALOC ABCDEF123456"));
}

// The restored data bring the notes that their backup held; where the practice has named one since or written it
// anew, its own stands. Asides of a killed write go.
TEST(SentDocuments, ANoteNamedOnceDoesNotComeBackWithTheBackup)
{
    Station station;
    const RecordOf<RECEPTY> written = send(station, station.add(prescription(1, "BETALOC")), "ABCDEF123456");
    const QString notes = sentDocumentsFolder(oApp.sys_datapath1);
    const Backup restored(station);
    ASSERT_OK(makeFolder(sentDocumentsFolder(restored.path())));
    ASSERT_OK(copyFile(noteOf(written), joinPath(sentDocumentsFolder(restored.path()), fileNameOf(noteOf(written)))));
    restored.open().rows<RECEPTY>().remove();
    ASSERT_OK(renameFile(noteOf(written), noteOf(written) + ".nahlaseno"));
    ASSERT_OK(writeFile(joinPath(notes, ".~k1lled.tmp"), "{"));

    const auto said = markSentAgain(oApp.sys_datapath1, restored.path());
    ASSERT_OK(said);
    EXPECT_THAT(said->missing, IsEmpty());
    EXPECT_THAT(listFiles(sentDocumentsFolder(restored.path()), "*", Hidden::Include), IsEmpty());
    EXPECT_THAT(listFiles(notes, "*", Hidden::Include), ElementsAre(fileNameOf(noteOf(written)) + ".nahlaseno"));

    // The next sending takes away an aside that a killed one left an hour ago, and leaves one being written now.
    for (const char* name : {".~old.tmp", ".~new.tmp"})
        ASSERT_OK(writeFile(joinPath(notes, name), "{"));
    QFile old(joinPath(notes, ".~old.tmp"));
    ASSERT_TRUE(old.open(QIODevice::ReadWrite) &&
                old.setFileTime(QDateTime::currentDateTime().addSecs(-7200), QFileDevice::FileModificationTime));
    old.close();
    send(station, station.add(prescription(1, "ALBEFEN")), "GHIJKL654321");
    EXPECT_FALSE(fileExists(joinPath(notes, ".~old.tmp")));
    ASSERT_TRUE(fileExists(joinPath(notes, ".~new.tmp")));
    ASSERT_OK(eraseFile(joinPath(notes, ".~new.tmp")));
}

// The warning names a few rows whole and cuts a long list short, so that its box stays on the screen.
TEST(SentDocuments, TheWarningOfMissingRowsFitsTheScreen)
{
    const auto rows = [](int count) {
        QStringList lines;
        for (int row = 1; row <= count; ++row)
            lines << QString("Novák Jan (800101/1238): e-recept č. %1").arg(row);
        return lines;
    };
    EXPECT_EQ(sentAgainWarning({rows(10), {}}).count('\r'), 10);
    EXPECT_THAT(sentAgainWarning({rows(10), {}}).toStdString(), testing::Not(testing::HasSubstr("Celkem")));
    const QString cut = sentAgainWarning({rows(250), {}});
    EXPECT_EQ(cut.count('\r'), 12);
    EXPECT_TRUE(cut.contains("e-recept č. 10\r")) << cut.toStdString();
    EXPECT_FALSE(cut.contains("e-recept č. 11")) << cut.toStdString();
    EXPECT_TRUE(cut.endsWith("Celkem 250 dokladů, všechny jsou zapsány v záznamu systémových událostí."));
    const QString both = sentAgainWarning({rows(1), {"ODESLANO/RECEPTY_7_erecept.json"}});
    EXPECT_TRUE(both.contains("chybí") && both.endsWith("ODESLANO/RECEPTY_7_erecept.json")) << both.toStdString();
}

} // namespace
} // namespace zepir
