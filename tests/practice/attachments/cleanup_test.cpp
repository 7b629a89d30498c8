#include "fixture.h"

#include "framework/context/aplikace.h"
#include "framework/context/registry.h"
#include "platform/widgets/notice.h"
#include "practice/accounts/access.h"
#include "practice/core/settings.h"
#include "tables/chorob.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zepir {
namespace {

struct Cleanup : Attachments {
    qint64 count() const { return db.rows<MEDIA>().count(); }
};

TEST_F(Cleanup, OnlyTheFilesOfDeletedRecordsThatNothingElseNamesGoToTheTrash)
{
    const int live = patient[KARTA::id];
    const int gone = live + 100;
    for (const char* name : {"zive.pdf", "sirotek.pdf", "sdileny.pdf", "www.example.cz", "stranka.url"})
        folder.write(QString("MEDIA/") + name, "x");
    attach("KARTA", live, media("zive.pdf"));
    attach("KARTA", live, "C:\\jinde\\sdileny.pdf");
    attach("KARTA", live, media("bez_souboru.pdf"));
    attach("KARTA", gone, media("sirotek.pdf"));
    attach("KARTA", gone, media("sdileny.pdf"));
    attach("KARTA", gone, "http://www.example.cz", 2);
    attach("KARTA", gone, "12", 5);
    attach("NEZNAMA", gone, media("stranka.url"));
    station.add(RecordOf<CHOROB>().set(CHOROB::id, 55).set(CHOROB::id_hlava, live));
    attach("CHOROB", 55, media("zive.pdf"));
    db.cursor<CHOROB>().rows().remove();

    const Result<MediaCleanup> done = removeOrphanedAttachments();
    ASSERT_OK(done);
    EXPECT_EQ(done->rows, 5);
    EXPECT_EQ(done->files, 1);
    EXPECT_FALSE(QFileInfo::exists(media("sirotek.pdf")));
    EXPECT_EQ(rowsOf("KARTA", live).size(), 3u);
    EXPECT_TRUE(rowsOf("KARTA", gone).empty());
    EXPECT_TRUE(rowsOf("CHOROB", 55).empty());
    EXPECT_EQ(rowsOf("NEZNAMA", gone).size(), 1u);
    for (const char* kept : {"zive.pdf", "sdileny.pdf", "www.example.cz", "stranka.url"})
        EXPECT_TRUE(QFileInfo::exists(media(kept))) << kept;

    // Nothing left to clean: the files stay and "Hotovo!" is said all the same.
    const qint64 before = count();
    ui.start(mm_genocida);
    EXPECT_EQ(currentNotice(), "Hotovo!");
    EXPECT_EQ(count(), before);
}

TEST_F(Cleanup, TheMenuActionAsksForTheRightToDelete)
{
    attach("KARTA", patient[KARTA::id] + 1, media("sirotek.pdf"));
    uprava.iZibOrdin.set(int(Access::EditAll));
    ui.start([] { menuActions().run("ne_prilohy"); });
    ui.answer("Vaše přístupová práva nepovolují provádět mazání zápisů.");
    EXPECT_EQ(count(), 1);
    uprava.iZibOrdin.set(int(Access::Delete));
    ui.start([] { menuActions().run("ne_prilohy"); });
    EXPECT_EQ(count(), 0);
}

TEST_F(Cleanup, FilingMovesADocumentInOrChangesNothing)
{
    const QString document = folder.write("tmp/faktura.pdf", "nova");
    folder.write("MEDIA/faktura.pdf", "cizi");
    attach("KARTA", 9, media("faktura.pdf"));
    ASSERT_OK(
        media_add({.id = 3, .form = "frmFaktury", .table = "FAKTURY", .description = "Faktura", .file = document}));
    auto rows = rowsOf("FAKTURY", 3);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][MEDIA::address], media("faktura(1).pdf"));
    EXPECT_EQ(folder.read("MEDIA/faktura.pdf"), "cizi");
    EXPECT_FALSE(QFileInfo::exists(document));

    // Replacing takes the earlier one of the same kind and description away, with its file.
    const QString again = folder.write("tmp/faktura.pdf", "opravena");
    ASSERT_OK(media_add(
        {.id = 3, .form = "frmFaktury", .table = "FAKTURY", .description = "Faktura", .file = again, .replace = true}));
    rows = rowsOf("FAKTURY", 3);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(folder.read("MEDIA/" + QFileInfo(rows[0][MEDIA::address]).fileName()), "opravena");
    EXPECT_FALSE(QFileInfo::exists(media("faktura(1).pdf")));
    EXPECT_EQ(folder.read("MEDIA/faktura.pdf"), "cizi");

    // A file of the folder itself is neither copied nor erased.
    ASSERT_OK(media_add(
        {.id = 4, .form = "frmFaktury", .table = "FAKTURY", .description = "Jiná", .file = media("faktura.pdf")}));
    EXPECT_EQ(rowsOf("FAKTURY", 4).front()[MEDIA::address], media("faktura.pdf"));

    // A copy that fails stops before anything changes.
    const qint64 before = count();
    EXPECT_FALSE(media_add({.id = 3,
                            .form = "frmFaktury",
                            .table = "FAKTURY",
                            .description = "Faktura",
                            .file = folder / "tmp/chybi.pdf",
                            .replace = true}));
    EXPECT_EQ(count(), before);
    EXPECT_EQ(rowsOf("FAKTURY", 3).size(), 1u);
}

TEST_F(Cleanup, TheIdPictureFollowsTheTag)
{
    const TableDef media = MEDIA::definition();
    EXPECT_EQ(dej_strmasku_id(media, "id_table"), "########");
    EXPECT_EQ(dej_strmasku_id(media, "id_tablu"), "########");
    EXPECT_EQ(dej_strmasku_id(media, "user"), "##########");
    EXPECT_EQ(dej_strmasku_id(media, "nothing"), "##########");
}

} // namespace
} // namespace zepir
