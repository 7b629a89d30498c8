#include "fixture.h"

#include "framework/context/aplikace.h"
#include "framework/context/settings.h"
#include "framework/ui/base/row_markers.h"
#include "framework/ui/grid/personal_data.h"
#include "platform/os/files.h"
#include "platform/os/workstation.h"
#include "practice/attachments/filing.h"
#include "practice/core/personal_data.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUrl>

#include <QDesktopServices>

#include <dlfcn.h>
#include <unistd.h>

namespace zepir {
namespace {

/// The paths that this program has synced, in order.
std::vector<QString>& syncedPaths()
{
    static std::vector<QString> paths;
    return paths;
}

} // namespace
} // namespace zepir

/// Stands in for the system's call, to see what the program syncs.
extern "C" int fsync(int descriptor)
{
    char path[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    if (const ssize_t length = ::readlink(link.c_str(), path, sizeof path); length > 0)
        zepir::syncedPaths().push_back(QString::fromUtf8(path, length));
    static const auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    return real(descriptor);
}

namespace zepir {
namespace {

using Filing = Attachments;

TEST_F(Filing, AFileAttachedTwiceGetsACopyOfItsOwnAndThePaperClipOpensIt)
{
    const QString source = folder.write("zdroj/nález.pdf", "%PDF");
    openCard();
    EXPECT_EQ(ui.title(), "Přílohy ke kartě pacienta");
    EXPECT_FALSE(QDir(media()).exists() && !QDir(media()).isEmpty());
    addFile(source, "Nález z kardiologie");
    ui.press("cmdPridat");
    EXPECT_EQ(ui.text("txtPopis"), "Nález z kardiologie #2");
    ui.enter("txtSoubor", source);
    ui.press("OK");
    ui.picture("attachments");

    const auto rows = rowsOf("KARTA", patient[KARTA::id]);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][MEDIA::address], media("nález.pdf"));
    EXPECT_EQ(rows[1][MEDIA::address], media("nález(1).pdf"));
    EXPECT_EQ(rows[1][MEDIA::descript], "Nález z kardiologie #2");
    EXPECT_EQ(rows[0][MEDIA::computer], computerName());
    EXPECT_EQ(rows[0][MEDIA::form], "frmKarta");
    EXPECT_EQ(rows[0][MEDIA::addr_typ], 1);
    for (const auto& row : rows)
        EXPECT_EQ(attachmentState(row[MEDIA::address], row[MEDIA::computer]), AttachmentState::Present);
    EXPECT_TRUE(QFileInfo::exists(source));
    ui.press("cmdZavrit");

    ui.start([this] { openFirstAttachment("Karta", patient[KARTA::id]); });
    EXPECT_THAT(desktop.opened, testing::ElementsAre(HasText("n%C3%A1lez.pdf")));
}

TEST_F(Filing, TakenNamesAreNeverOverwrittenAndALongNameIsShortenedToFit)
{
    for (const char* taken : {"a.pdf", "a(1).pdf", "a(2).pdf"})
        folder.write(QString("MEDIA/") + taken, "old");
    const QString longName = QString(120, 'x') + ".pdf";
    const QStringList failed = [&] {
        Cursor rows = db.cursor("MEDIA");
        return fileAttachments(rows, {"frmKarta", "KARTA", patient[KARTA::id]},
                               folder.write("a.pdf", "new") + "\r\n" + folder.write(longName, "long") + "\r\n" +
                                   media("a.pdf"),
                               "Popis", 1);
    }();
    EXPECT_TRUE(failed.isEmpty()) << failed.join('\n');
    const auto rows = rowsOf("KARTA", patient[KARTA::id]);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][MEDIA::address], media("a(3).pdf"));
    EXPECT_EQ(folder.read("MEDIA/a(3).pdf"), "new");
    EXPECT_EQ(folder.read("MEDIA/a.pdf"), "old");
    EXPECT_EQ(rows[1][MEDIA::address].size(), kAddressWidth);
    EXPECT_TRUE(rows[1][MEDIA::address].endsWith("x.pdf"));
    EXPECT_TRUE(QFileInfo::exists(rows[1][MEDIA::address]));
    // A file of the folder itself gets a copy of its own.
    EXPECT_EQ(rows[2][MEDIA::address], media("a(4).pdf"));

    // Once the name is long, the number still fits.
    Cursor again = db.cursor("MEDIA");
    EXPECT_TRUE(fileAttachments(again, {"frmKarta", "KARTA", 999}, folder / longName, "Popis", 1).isEmpty());
    const QString second = rowsOf("KARTA", 999).front()[MEDIA::address];
    EXPECT_EQ(second.size(), kAddressWidth);
    EXPECT_TRUE(second.endsWith("x(1).pdf")) << second;
}

TEST_F(Filing, ANameWithoutExtensionKeepsItsName)
{
    const QString source = folder.write("zdroj/Zprava", "text");
    Cursor rows = db.cursor("MEDIA");
    const AttachmentOwner card{"frmKarta", "KARTA", patient[KARTA::id]};
    EXPECT_TRUE(fileAttachments(rows, card, source + "\r\n" + source, "Popis", 1).isEmpty());
    const auto stored = rowsOf("KARTA", patient[KARTA::id]);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0][MEDIA::address], media("Zprava"));
    EXPECT_EQ(stored[1][MEDIA::address], media("Zprava(1)"));
    EXPECT_EQ(folder.read("MEDIA/Zprava(1)"), "text");
}

TEST_F(Filing, AFileThatCannotBeAttachedIsNamedAndLeavesNothing)
{
    openCard();
    addFile(folder / "chybi.pdf");
    ui.answer("chybi.pdf");
    EXPECT_TRUE(rowsOf("KARTA", patient[KARTA::id]).empty());
    EXPECT_TRUE(QDir(media()).isEmpty());
}

TEST_F(Filing, ALinkIsStoredAsItsFilesBytesOnTheDiskAndAPipeIsRefused)
{
    const QString original = folder.write("jinde/nález.pdf", "%PDF-1.4");
    ASSERT_TRUE(QFile::link(original, folder / "odkaz.pdf"));
    openCard();
    syncedPaths().clear();
    addFile(folder / "odkaz.pdf", "Nález");
    const auto rows = rowsOf("KARTA", patient[KARTA::id]);
    ASSERT_EQ(rows.size(), 1u);
    const QString stored = rows[0][MEDIA::address];
    EXPECT_FALSE(QFileInfo(stored).isSymLink());
    // A power cut after the row's commit finds the copy and its name on the disk.
    EXPECT_THAT(syncedPaths(),
                testing::IsSupersetOf({QFileInfo(stored).canonicalFilePath(), QFileInfo(media()).canonicalFilePath()}));
    ASSERT_OK(eraseFile(original));
    EXPECT_EQ(*readFile(stored), "%PDF-1.4");

    folder.pipe("roura.pdf");
    ASSERT_TRUE(QFile::link(folder / "roura.pdf", folder / "k-roure.pdf"));
    for (const char* name : {"roura.pdf", "k-roure.pdf"}) {
        addFile(folder / name, "Roura");
        ui.answer("není obyčejný soubor");
    }
    EXPECT_EQ(rowsOf("KARTA", patient[KARTA::id]).size(), 1u);
    EXPECT_EQ(QDir(media()).entryList(QDir::Files).size(), 1);
}

TEST_F(Filing, TheRightLevelDecidesWhatMayBeDone)
{
    attach("KARTA", patient[KARTA::id], media("x.pdf"));
    const struct {
        int level;
        bool add, remove, open;
    } cases[] = {{90, true, true, true}, {40, true, false, true}, {30, false, false, true}, {10, false, false, false}};
    for (const auto& expected : cases) {
        openCard(expected.level);
        EXPECT_EQ(ui.isEnabled("cmdPridat"), expected.add) << expected.level;
        EXPECT_EQ(ui.isEnabled("cmdOpravitPopis"), expected.add) << expected.level;
        EXPECT_EQ(ui.isEnabled("cmdOdebrat"), expected.remove) << expected.level;
        EXPECT_EQ(ui.isEnabled("cmdOtevrit"), expected.open) << expected.level;
        EXPECT_EQ(ui.isEnabled("cmdJitKSouboru"), expected.open) << expected.level;
        ui.key(Qt::Key_Escape);
        EXPECT_NE(ui.title(), "Přílohy ke kartě pacienta");
    }
}

TEST_F(Filing, GoingToTheFileShowsItAloneAndOnlyToWhoMayTakeOutThePatientsFiles)
{
    registerPersonalDataRules();
    const auto reset = qScopeGuard([] {
        personalDataRules() = {};
        aplconfig.lZibGdpr.set(false);
    });
    folder.write("MEDIA/jiny-pacient.pdf", "cizí nález");
    attach("KARTA", patient[KARTA::id], folder.write("MEDIA/zprava.pdf", "nález"));
    aplconfig.lZibGdpr.set(true);
    for (const int level : {20, 30}) {
        openCard(level);
        EXPECT_TRUE(ui.isEnabled("cmdOtevrit")) << level;
        EXPECT_FALSE(ui.isEnabled("cmdJitKSouboru")) << level;
        ui.key(Qt::Key_Escape);
    }
    EXPECT_TRUE(desktop.opened.isEmpty());

    openCard(int(Access::PrintPersonalData));
    ui.press("cmdJitKSouboru");
    ASSERT_EQ(desktop.opened.size(), 1);
    const QString shown = QUrl(desktop.opened.front()).toLocalFile();
    EXPECT_THAT(shown, testing::Not(HasText(media())));
    EXPECT_EQ(QDir(shown).entryList(QDir::Files), QStringList{"zprava.pdf"});
}

TEST_F(Filing, InAMovedPracticeTheFileIsFoundAndRemovedInTodaysFolder)
{
    const QString old = folder.write("stara/MEDIA/zprava.pdf", "puvodni");
    folder.write("MEDIA/zprava.pdf", "dnesni");
    attach("KARTA", patient[KARTA::id], old);
    openCard();
    ui.press("cmdOtevrit");
    EXPECT_THAT(desktop.opened, testing::ElementsAre(HasText("/MEDIA/zprava.pdf")));
    EXPECT_THAT(desktop.opened, testing::Not(testing::Contains(HasText("stara"))));
    ui.press("cmdJitKSouboru");
    EXPECT_EQ(desktop.opened.size(), 2);

    ui.press("cmdOdebrat");
    ui.answer("Přejete si odstranit odkaz na tento soubor?", "Ano");
    ui.answer(QDir::toNativeSeparators(media("zprava.pdf")), "Ano");
    EXPECT_FALSE(QFileInfo::exists(media("zprava.pdf")));
    EXPECT_EQ(folder.read("stara/MEDIA/zprava.pdf"), "puvodni");
    EXPECT_TRUE(rowsOf("KARTA", patient[KARTA::id]).empty());
}

TEST_F(Filing, InThePracticesOwnFolderAnAttachmentIsStoredByItsNameSoThatACopiedPracticeKeepsItsOwn)
{
    fconfig.cZibMMDir.set(QString());
    const QString before = oApp.sys_datapath1;
    const auto restore = qScopeGuard([before] { oApp.sys_datapath1 = before; });
    oApp.sys_datapath1 = folder / "DATA1";
    const QString source = folder.write("zdroj/zprava.pdf", "puvodni");
    openCard();
    addFile(source, "Zpráva");
    ui.press("cmdZavrit");
    ASSERT_EQ(rowsOf("KARTA", patient[KARTA::id]).size(), 1u);
    EXPECT_EQ(rowsOf("KARTA", patient[KARTA::id])[0][MEDIA::address], "zprava.pdf");
    EXPECT_EQ(folder.read("DATA1/MEDIA/zprava.pdf"), "puvodni");

    // The same rows in a copy of the practice: its removal takes the copy's file and leaves the original's.
    folder.write("DATA2/MEDIA/zprava.pdf", "kopie");
    oApp.sys_datapath1 = folder / "DATA2";
    openCard();
    ui.press("cmdOdebrat");
    ui.answer("Přejete si odstranit odkaz na tento soubor?", "Ano");
    ui.answer(QDir::toNativeSeparators(folder / "DATA2/MEDIA/zprava.pdf"), "Ano");
    ui.press("cmdZavrit");
    EXPECT_FALSE(QFileInfo::exists(folder / "DATA2/MEDIA/zprava.pdf"));
    EXPECT_EQ(folder.read("DATA1/MEDIA/zprava.pdf"), "puvodni");
}

TEST_F(Filing, AMissingFileShowsWhereItWasRecordedAndCannotBeLocated)
{
    const struct {
        QString computer;
        AttachmentState state;
    } cases[] = {{computerName(), AttachmentState::Missing}, {"JINY-PC", AttachmentState::Elsewhere}};
    for (const auto& expected : cases)
        EXPECT_EQ(attachmentState("C:\\MEDIA\\pryc.pdf", expected.computer), expected.state);
    EXPECT_EQ(attachmentState("5", "JINY-PC"), AttachmentState::Elsewhere);

    attach("KARTA", patient[KARTA::id], media("pryc.pdf"));
    openCard();
    ui.press("cmdOtevrit");
    ui.answer("Jejda! Soubor " + QDir::toNativeSeparators(media("pryc.pdf")) + " nenalezen.");
    ui.press("cmdJitKSouboru");
    ui.answer("Jejda! Soubor " + QDir::toNativeSeparators(media("pryc.pdf")) + " nenalezen.");
    ui.press("cmdOdebrat");
    ui.answer("Přejete si odstranit odkaz na tento soubor?", "Ano");
    EXPECT_TRUE(rowsOf("KARTA", patient[KARTA::id]).empty());
}

TEST_F(Filing, AFileWithoutAViewerSaysSo)
{
    const QString file = folder.write("MEDIA/snimek.dcm", "DICM");
    attach("KARTA", patient[KARTA::id], file);
    openCard();
    ui.press("cmdOtevrit");
    EXPECT_THAT(desktop.opened, testing::ElementsAre(HasText("snimek.dcm")));
    QDesktopServices::unsetUrlHandler("file");
    ui.press("cmdOtevrit");
    ui.answer("nelze otevřít: v počítači není nainstalován program, který by jej zobrazil.");
    QDesktopServices::setUrlHandler("file", const_cast<FakeDesktop*>(&desktop), "open");
}

TEST_F(Filing, TheDescriptionChangesOnlyWhenANewOneIsGiven)
{
    attach("KARTA", patient[KARTA::id], media("x.pdf"));
    openCard();
    for (const auto& [typed, button, kept] : {std::tuple("Jiný", "Storno", "Příloha"),
                                              {"", "OK", "Příloha"},
                                              {"Nový popis přílohy", "OK", "Nový popis přílohy"}}) {
        ui.press("cmdOpravitPopis");
        EXPECT_EQ(ui.text("txtValue"), "Příloha");
        ui.enter("txtValue", typed);
        ui.press(button);
        EXPECT_EQ(rowsOf("KARTA", patient[KARTA::id]).front()[MEDIA::descript], kept);
        if (QString(kept) != "Příloha")
            break;
    }
}

TEST_F(Filing, TheListIsTheRecordsOwnAndItsIconsFollowTheStoredExtension)
{
    attach("KARTA", patient[KARTA::id], media("a.pdf"));
    attach("KARTAX", patient[KARTA::id], media("b.pdf"));
    attach("KARTA", patient[KARTA::id] + 1, media("c.pdf"));
    Cursor rows = db.cursor("MEDIA");
    EXPECT_EQ(attachmentsOf(rows, {"frmKarta", "KARTA", patient[KARTA::id]}).count(), 1);

    const struct {
        int kind;
        const char* address;
        const char* icon;
    } cases[] = {{2, "x.pdf", "mm_url"}, {1, "x.JPG", "mm_jpg"}, {1, "x.jpg", "mm_def"}, {1, "x.PDF", "mm_pdf"},
                 {1, "x.ODT", "mm_doc"}, {1, "x.CSV", "mm_xls"}, {5, "12", "mm_def"},    {4, "x.TXT", "mm_def"}};
    for (const auto& expected : cases)
        EXPECT_EQ(attachmentIcon(expected.kind, expected.address), expected.icon) << expected.address;
    for (const auto& [table, caption] : {std::pair("karta ", "Přílohy ke kartě pacienta"),
                                         {"Chorob", "Přílohy k dennímu záznamu"},
                                         {"UCTY", "Přílohy k záznamu"}})
        EXPECT_EQ(attachmentsCaption(table), caption);
}

} // namespace
} // namespace zepir
