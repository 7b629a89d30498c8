#include "practice/attachments/dlg_med2.h"

#include "framework/context/msg.h"
#include "framework/sys/web.h"
#include "framework/ui/base/path_pickers.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/temp.h"
#include "platform/widgets/notice.h"
#include "practice/attachments/scanner.h"
#include "practice/attachments/sources.h"
#include "practice/core/settings.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImageWriter>

namespace zepir {
namespace {

constexpr auto kFiveSeconds = std::chrono::seconds(5);

const char* const kFileTypes =
    "Všechny soubory (*);;Obrázky (*.jpg *.jpeg *.gif *.bmp *.JPG *.JPEG *.GIF *.BMP);;"
    "Textové dokumenty (*.doc *.odt *.rtf *.DOC *.ODT *.RTF);;Sešity (*.xls *.ods *.XLS *.ODS);;"
    "Soubory PDF (*.pdf *.PDF);;Prezentace (*.pps *.odp *.PPS *.ODP);;"
    "Videa (*.wmv *.avi *.mp4 *.WMV *.AVI *.MP4);;Zvuky (*.mp3 *.wav *.MP3 *.WAV)";

} // namespace

dlg_med2::dlg_med2(const QString& proposal) : dlgwiz("dlg_med2", "Vložit přílohu")
{
    setHelpContextId(307000);
    if (!proposal.trimmed().isEmpty())
        description = proposal;
    body()
        .radio("", opgTyp,
               {{1, "soubor na disku"},
                {2, "URL (internetová adresa)"},
                {3, "načíst z rozhraní TWAIN (skener, kamera...)"},
                {4, "načíst ze schránky"}})
        .named("opgTyp");

    Panel& file = body().row("Soubor");
    file.field("", path).named("txtSoubor").maxLength(80).chars(40).aplValid([this] {
        if (!path.trimmed().isEmpty())
            opgTyp = 1;
        return true;
    });
    file.button("...", [this] { choosePath(); }).named("cmdSoubor");
    body().check("vytvořit zástupce", shortcut).named("chkZastupce");

    body().field("Adresa", address).named("txtUrl").maxLength(80).chars(40).aplValid([this]() -> Verdict {
        if (address.trimmed().isEmpty())
            return true;
        if (!address.contains(":/")) {
            address = completedAddress(address);
            refresh();
            return Verdict::stay();
        }
        opgTyp = 2;
        return true;
    });
    body().radio("", linkKind, {{1, "uložit odkaz (URL)"}, {2, "uložit celou stránku (MHT)"}}).named("opgUrl");
    body().field("Popis ", description).named("txtPopis").maxLength(80).chars(40);
}

dlg_med2::~dlg_med2()
{
    cleanUp();
}

void dlg_med2::cleanUp()
{
    for (const QString& file : std::exchange(written_, {}))
        QFile::remove(file);
}

void dlg_med2::choosePath()
{
    path = zepir::chooseFile("Vyberte soubor", folderOf(path), kFileTypes).value_or(QString());
    refresh();
}

QString dlg_med2::newBase()
{
    const Result<QString> made = makeTempFile();
    if (!made)
        return {};
    // The empty file marks the name as taken only until the dialog's own files bear it.
    written_ << *made;
    const QString base = made->left(made->size() - extensionOf(*made).size() - 1);
    return base;
}

bool dlg_med2::accept()
{
    cleanUp();
    const QString base = newBase();
    if (description.trimmed().isEmpty())
        return refuse("Napište nějaký popis...");
    if (base.isEmpty())
        return refuse("Nemohu založit dočasný soubor.");
    bool prepared = false;
    switch (opgTyp) {
    case 1:
        prepared = prepareFile(base);
        break;
    case 2:
        prepared = prepareAddress(base);
        break;
    case 3:
        prepared = save_twain(base);
        if (!prepared) {
            finish(false);
            return false;
        }
        break;
    case 4:
        prepared = prepareClipboard(base);
        break;
    }
    if (!prepared)
        return false;
    kind = opgTyp;
    return true;
}

bool dlg_med2::prepareFile(const QString& base)
{
    if (path.trimmed().isEmpty())
        return false;
    if (!shortcut) {
        location = path.trimmed();
        return true;
    }
    const QString link = base + ".lnk";
    if (const Status made = makeShortcut(link, path.trimmed()); !made)
        return refuse(made.error().text);
    written_ << link;
    location = link;
    return true;
}

bool dlg_med2::prepareAddress(const QString& base)
{
    if (address.trimmed().isEmpty())
        return false;
    if (linkKind == 1) {
        const QString file = base + ".url";
        if (const Status written = writeNewFile(file, internetShortcut(address)); !written)
            return refuse(written.error().text);
        written_ << file;
        location = file;
        return true;
    }
    if (!uziconfig.lZibInternet())
        return refuse("Oops! Není nastavené připojení k internetu.");
    const QString file = base + ".mht";
    Result<QByteArray> archive = [&] {
        const WaitWindow waiting("Čekejte, stahují se soubory...");
        return webArchive(address, configuredConnection());
    }();
    if (!archive)
        return refuse("Stránku se nepodařilo uložit: " + archive.error().text);
    if (const Status written = writeNewFile(file, *archive); !written)
        return refuse(written.error().text);
    written_ << file;
    location = file;
    return true;
}

bool dlg_med2::save_twain(const QString& base)
{
    const std::unique_ptr<Scanner> scanner = saneScanner();
    const QStringList sources = scanner->sources();
    if (sources.isEmpty()) {
        notice("Rozhraní TWAIN nějak nefunguje.", kFiveSeconds);
        return false;
    }
    QString source = sources.front();
    if (sources.size() > 1) {
        dlgwiz choice("dlgZdroj", "Výběr zdroje");
        choice.body().list("Zdroj", source, sources).named("lstZdroj");
        if (!choice.run())
            return false;
    }
    const Result<QImage> picture = scanner->acquire(source);
    if (!picture) {
        notice("Error " + QString::number(picture.error().number), kFiveSeconds);
        return false;
    }
    const QString file = base + ".jpg";
    QImageWriter writer(file, "jpeg");
    if (!writer.write(*picture)) {
        QFile::remove(file);
        notice("Error " + QString::number(int(Scanner::CannotWrite)), kFiveSeconds);
        return false;
    }
    written_ << file;
    location = file;
    return true;
}

bool dlg_med2::prepareClipboard(const QString& base)
{
    const ClipboardResult saved = save_clipboard(QApplication::clipboard()->mimeData(), base);
    if (!saved.warning.isEmpty())
        return refuse(saved.warning);
    if (saved.location.isEmpty())
        return false;
    if (!saved.location.endsWith("\r\n"))
        written_ << saved.location;
    location = saved.location;
    return true;
}

} // namespace zepir
