#include "fixture.h"

#include "framework/ui/base/row_markers.h"
#include "platform/os/temp.h"
#include "platform/widgets/notice.h"
#include "practice/attachments/sources.h"
#include "practice/core/settings.h"
#include "support/server/http_server.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QUrl>

namespace zepir {
namespace {

struct Sources : Attachments {
    Sources() { openCard(); }

    /// Opens the adding dialog with a description.
    void startAdding(const QString& description = "Popis")
    {
        ui.press("cmdPridat");
        ui.enter("txtPopis", description);
    }
    std::vector<RecordOf<MEDIA>> rows() const { return rowsOf("KARTA", patient[KARTA::id]); }
    /// What the dialogs left in the temporary folder.
    static QStringList leftInTemp()
    {
        return QDir(privateTempFolder()).entryList({"zib*"}, QDir::Files | QDir::System);
    }
};

TEST_F(Sources, ADescriptionIsRequired)
{
    ui.press("cmdPridat");
    ui.enter("txtPopis", "");
    ui.enter("txtSoubor", folder.write("a.pdf", "x"));
    ui.press("OK");
    ui.answer("Napište nějaký popis...");
    EXPECT_EQ(ui.title(), "Vložit přílohu");
    ui.press("Storno");
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(leftInTemp().isEmpty());
}

TEST_F(Sources, AnAddressGetsItsSchemeOnTheFirstLeaveAndBecomesALinkFile)
{
    startAdding("Odkaz");
    ui.enter("txtUrl", "www.example.cz");
    EXPECT_EQ(ui.text("txtUrl"), "http://www.example.cz");
    EXPECT_TRUE(ui.hasFocus("txtUrl"));
    ui.key(Qt::Key_Tab);
    EXPECT_FALSE(ui.hasFocus("txtUrl"));
    ui.press("OK");
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0][MEDIA::addr_typ], 2);
    EXPECT_TRUE(rows()[0][MEDIA::address].endsWith(".url"));
    EXPECT_EQ(QFileInfo(rows()[0][MEDIA::address]).fileName().left(3), "zib");
    EXPECT_EQ(folder.read("MEDIA/" + QFileInfo(rows()[0][MEDIA::address]).fileName()),
              "[InternetShortcut]\r\nURL=http://www.example.cz\r\nIconFile=\r\nIconIndex=0");
    EXPECT_TRUE(leftInTemp().isEmpty()) << leftInTemp().join(' ');

    // The link opens its address in the browser, and only a web address.
    ui.press("cmdOtevrit");
    ui.answer("Oops! Není nastavené připojení k internetu.");
    uziconfig.lZibInternet.set(true);
    ui.press("cmdOtevrit");
    EXPECT_EQ(desktop.opened, QStringList{"http://www.example.cz"});
    EXPECT_FALSE(openAttachmentFile(folder.write("zly.url", "[InternetShortcut]\r\nURL=file:///etc/passwd")));
    EXPECT_EQ(desktop.opened.size(), 1);
}

TEST_F(Sources, AWholePageIsArchivedWithItsPictureOrTheDialogSaysWhyNot)
{
    HttpServer server(HttpServer::Security::Plain);
    const QByteArray picture = "\x89PNG-obrazek";
    server.answer("/stranka", R"(<html><body><img src="obr.png"><p>Ordinační hodiny</p></body></html>)", 200,
                  {"Content-Type: text/html; charset=utf-8"});
    server.answer("/obr.png", picture, 200, {"Content-Type: image/png"});

    uziconfig.lZibInternet.set(false);
    startAdding("Stránka");
    ui.choose("opgTyp", "URL");
    ui.enter("txtUrl", server.url("/stranka"));
    ui.choose("opgUrl", "uložit celou stránku (MHT)");
    ui.press("OK");
    ui.answer("Oops! Není nastavené připojení k internetu.");
    EXPECT_TRUE(server.requests().empty());

    uziconfig.lZibInternet.set(true);
    ui.enter("txtUrl", server.url("/chybi"));
    ui.press("OK");
    ui.answer("Stránku se nepodařilo uložit");
    EXPECT_EQ(ui.title(), "Vložit přílohu");

    ui.enter("txtUrl", server.url("/stranka"));
    ui.press("OK");
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_TRUE(rows()[0][MEDIA::address].endsWith(".mht"));
    const QByteArray archive = folder.read("MEDIA/" + QFileInfo(rows()[0][MEDIA::address]).fileName());
    EXPECT_THAT(archive, HasText("multipart/related"));
    EXPECT_THAT(archive, HasText(picture.toBase64()));
    EXPECT_THAT(archive, HasText(QByteArray("Ordinační hodiny").toBase64().left(12)));
    EXPECT_TRUE(leftInTemp().isEmpty()) << leftInTemp().join(' ');
}

TEST_F(Sources, TheClipboardGivesFilesTextOrAPicture)
{
    startAdding("Ze schránky");
    ui.choose("opgTyp", "načíst ze schránky");
    QApplication::clipboard()->clear();
    ui.press("OK");
    ui.answer("Schránka neobsahuje použitelná data.");

    auto* files = new QMimeData;
    files->setUrls(
        {QUrl::fromLocalFile(folder.write("prvni.pdf", "1")), QUrl::fromLocalFile(folder.write("druhy.pdf", "2"))});
    QApplication::clipboard()->setMimeData(files);
    ui.press("OK");
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_EQ(rows()[0][MEDIA::address], media("druhy.pdf"));
    EXPECT_EQ(rows()[1][MEDIA::address], media("prvni.pdf"));
    for (const auto& row : rows()) {
        EXPECT_EQ(row[MEDIA::addr_typ], 4);
        EXPECT_EQ(row[MEDIA::descript], "Ze schránky");
    }
    EXPECT_TRUE(QFileInfo::exists(folder / "prvni.pdf"));

    // Rich text comes before plain text, and text outside the code page gets question marks.
    const QString base = folder / "zaklad";
    auto rich = std::make_unique<QMimeData>();
    rich->setData("text/rtf", QByteArray("{\\rtf1 tučně}\0zbytek", 20));
    rich->setText("tučně");
    EXPECT_EQ(save_clipboard(rich.get(), base).location, base + ".RTF");
    EXPECT_EQ(folder.read("zaklad.RTF"), "{\\rtf1 tučně}");
    auto text = std::make_unique<QMimeData>();
    text->setText("Žluťoučký ☺");
    EXPECT_EQ(save_clipboard(text.get(), base).location, base + ".TXT");
    EXPECT_EQ(folder.read("zaklad.TXT"), QByteArray("\x8Elu\x9Dou\xE8k\xFD ?"));
    auto image = std::make_unique<QMimeData>();
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    image->setImageData(red);
    EXPECT_EQ(save_clipboard(image.get(), base).location, base + ".JPG");
    EXPECT_TRUE(folder.read("zaklad.JPG").startsWith("\xFF\xD8"));
}

TEST_F(Sources, AShortcutPointsToTheFileWhichStaysWhereItIs)
{
    const QString source = folder.write("jinde/rtg.jpg", "rtg");
    startAdding("Rentgen");
    ui.enter("txtSoubor", source);
    ui.check("chkZastupce");
    ui.press("OK");
    ASSERT_EQ(rows().size(), 1u);
    const QFileInfo link(rows()[0][MEDIA::address]);
    EXPECT_EQ(link.suffix(), "lnk");
    EXPECT_TRUE(link.isSymLink());
    EXPECT_EQ(link.symLinkTarget(), source);
    EXPECT_EQ(link.absolutePath(), media());
    EXPECT_TRUE(QFileInfo::exists(source));
    EXPECT_TRUE(leftInTemp().isEmpty()) << leftInTemp().join(' ');

    // The original moved away: the user is told which file to look for, not the shortcut's name.
    ASSERT_TRUE(QFile::remove(source));
    ui.press("cmdOtevrit");
    ui.answer("Jejda! Soubor " + QDir::toNativeSeparators(source) + ", na který odkazuje zástupce " +
              QDir::toNativeSeparators(link.absoluteFilePath()) + ", nenalezen.");
}

TEST_F(Sources, AScanFromTheTestDeviceBecomesAPictureAndNoDeviceSaysSo)
{
    const auto useDevices = [this](const QByteArray& backends) {
        folder.write("sane/dll.conf", backends);
        folder.write("sane/test.conf", "number_of_devices 1\n");
        qputenv("SANE_CONFIG_DIR", (folder / "sane").toUtf8());
    };
    useDevices("");
    startAdding("Sken");
    ui.choose("opgTyp", "načíst z rozhraní TWAIN");
    ui.press("OK");
    EXPECT_EQ(currentNotice(), "Rozhraní TWAIN nějak nefunguje.");
    EXPECT_TRUE(rows().empty());

    useDevices("test\n");
    startAdding("Sken");
    ui.choose("opgTyp", "načíst z rozhraní TWAIN");
    ui.press("OK");
    qunsetenv("SANE_CONFIG_DIR");
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0][MEDIA::addr_typ], 3);
    EXPECT_TRUE(rows()[0][MEDIA::address].endsWith(".jpg"));
    const QImage scanned(rows()[0][MEDIA::address], "jpeg");
    EXPECT_FALSE(scanned.isNull());
    EXPECT_TRUE(leftInTemp().isEmpty()) << leftInTemp().join(' ');
}

} // namespace
} // namespace zepir
