#include "framework/context/aplikace.h"
#include "framework/firms/backup/fixture.h"
#include "framework/firms/backup/spanning.h"
#include "platform/os/files.h"
#include "platform/os/media.h"
#include "platform/zip/zip_reader.h"
#include "platform/zip/zip_writer.h"

#include <QFileInfo>

namespace zepir {
namespace {

using namespace testing;

class Media : public BackupTest {
protected:
    static QStringList filesOn(const QString& medium)
    {
        QStringList found;
        for (const ZipSource& file : zipSourcesOf(medium))
            found << file.entry;
        return found;
    }

    /// Answers the window that asks for a medium.
    void insert(const QString& asked, const QString& medium)
    {
        EXPECT_THAT(ui.windowText().toStdString(), HasSubstr(asked.toStdString()));
        ui.type("Médium", medium);
        ui.press("OK");
    }
};

TEST_F(Media, AnArchiveEmptiesARemovableMediumFirstOnlyAfterAYesThatNamesIt)
{
    const QString stick = outside / "KLIC";
    const MediaStandIns media({{stick, 64 << 20}});
    for (const char* file : {"KLIC/zalohy/stara.zip", "KLIC/fotky/.skryta.jpg", "KLIC/poznamky.txt"})
        outside.write(file, "x");
    const auto files = [&] { return filesOn(stick); };
    const QString question = "Vymazat všechna data z média KLIC (" + stick + "/)?";
    ui.menu("Servis|Archivace dat...");
    ui.check("Vymazat obsah cílového média");
    pickArchive(stick + "/zalohy/prvni.zip");
    ui.answer(question, "Ne");
    ui.answer("Archivace dokončena úspěšně.");
    EXPECT_THAT(files(), Contains("poznamky.txt"));

    ui.menu("Servis|Archivace dat...");
    ui.check("Vymazat obsah cílového média");
    pickArchive(stick + "/zalohy/druhy.zip");
    ui.answer(question, "Ano");
    ui.answer("Archivace dokončena úspěšně.");
    EXPECT_THAT(files(), ElementsAre("zalohy/druhy.zip")) << "the folders that lead to it stay";
    EXPECT_OK(ZipReader::open(stick + "/zalohy/druhy.zip"));

    // The practice's own disk is no removable medium: nothing is asked, and nothing goes.
    const QString fixed = outside / "pevny";
    outside.write("pevny/poznamky.txt", "x");
    ui.menu("Servis|Archivace dat...");
    ui.check("Vymazat obsah cílového média");
    pickArchive(fixed + "/treti.zip");
    ui.answer("Archivace dokončena úspěšně.");
    EXPECT_TRUE(fileExists(fixed + "/poznamky.txt"));
}

TEST_F(Media, AnArchiveLargerThanItsMediumIsSpreadOverTheNextOnesAndRestoredFromThemInTurn)
{
    const QString whole = archive("cele.zip");
    const qint64 size = QFileInfo(whole).size();
    ASSERT_GT(size, 40'000);
    std::vector<MediaStandIns::Medium> sticks;
    for (const char* name : {"USB1", "USB2", "USB3"}) {
        outside.write(QString(name) + "/.mist", "");
        sticks.push_back({outside / name, size / 2});
    }
    const MediaStandIns media(sticks);
    const QString first = outside / "USB1/archiv.zip";

    ui.menu("Servis|Archivace dat...");
    pickArchive(first);
    insert("2. díl archívu archiv.zip", outside / "USB1");
    ui.answer("už nese 1. díl archívu. Vložte jiné médium.");
    insert("2. díl archívu archiv.zip", outside.path());
    ui.answer("Další díl archívu lze zapsat jen na vyjímatelné médium");
    insert("2. díl archívu archiv.zip", outside / "USB2");
    insert("3. díl archívu archiv.zip", outside / "USB3");
    ui.answer("Počet médií archívu: 3.");
    for (int part = 1; part <= 3; ++part) {
        const auto held = archivePartOf(outside / QString("USB%1/archiv.zip").arg(part));
        ASSERT_TRUE(held) << part;
        EXPECT_EQ(held->number, part);
        EXPECT_EQ(held->last, part == 3);
    }
    EXPECT_FALSE(ZipReader::open(first)) << "a part is no archive of its own";

    const auto before = contentsOf(practice);
    work();
    // A part that has been damaged since is refused, and asked for again.
    const QString second = outside / "USB2/archiv.zip";
    const QByteArray good = *readFile(second);
    QByteArray bad = good;
    bad[bad.size() / 2] = char(bad[bad.size() / 2] ^ 0x20);
    ASSERT_OK(writeFile(second, bad));

    ui.menu("Servis|Obnova dat z archivu...");
    pickArchive(first);
    insert("2. dílem archívu archiv.zip", outside / "USB3");
    ui.answer("je 3. díl archívu, vložte médium s 2. dílem.");
    insert("2. dílem archívu archiv.zip", outside / "USB2");
    ui.answer("2. díl archívu v souboru " + second + " je poškozen.");
    ASSERT_OK(writeFile(second, good));
    insert("2. dílem archívu archiv.zip", outside / "USB2");
    insert("3. dílem archívu archiv.zip", outside / "USB3");
    ui.answer("Opravdu chcete data firmy obnovit?", "Ano");
    ui.answer("Obnovení dokončeno úspěšně.");
    ui.answer("Data firmy byla úspěšně obnovena. Pokračujte přihlášením do obnovené firmy.");
    ui.press("O K");
    program.logIn();
    EXPECT_EQ(contentsOf(practice), before);
}

TEST_F(Media, ARestoreThatIsNotGivenTheNextPartChangesNothing)
{
    const QString whole = archive("cele.zip");
    const qint64 size = QFileInfo(whole).size();
    outside.write("USB1/.mist", "");
    outside.write("USB2/.mist", "");
    const MediaStandIns media({{outside / "USB1", size * 2 / 3}, {outside / "USB2", size * 2 / 3}});
    ui.menu("Servis|Archivace dat...");
    pickArchive(outside / "USB1/archiv.zip");
    insert("2. díl archívu archiv.zip", outside / "USB2");
    ui.answer("Počet médií archívu: 2.");

    work();
    const auto changed = contentsOf(practice);
    ui.menu("Servis|Obnova dat z archivu...");
    pickArchive(outside / "USB2/archiv.zip");
    ui.answer("je 2. díl archívu. Začněte médiem s 1. dílem.");
    pickArchive(outside / "USB1/archiv.zip");
    ui.press("Storno");
    ui.answer("Obnova byla přerušena: chybí 2. díl archívu.");
    ui.press("Storno");
    EXPECT_EQ(contentsOf(practice), changed);
}

} // namespace
} // namespace zepir
