#include "sibling/transfer/davky.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "framework/context/uniq.h"
#include "framework/db/dbcontrol.h"
#include "framework/ui/base/path_pickers.h"
#include "framework/ui/base/zibdlg.h"
#include "framework/ui/zip/zibzipovani.h"
#include "platform/os/paths.h"
#include "platform/widgets/button.h"
#include "platform/widgets/choice.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/text_box.h"
#include "sibling/transfer/agenda_hooks.h"
#include "sibling/transfer/batch.h"
#include "tables/dzurnal.h"

#include <QDir>

namespace zepir::sibling {
namespace {

constexpr char kCreating[] = "Průvodce vytvořením dávky";
constexpr char kReceiving[] = "Průvodce přijetím dávky";
constexpr char kExclusive[] =
    "Tato operace vyžaduje výhradní přístup k datům. Uzavřete všechny právě otevřené formuláře.";

/// Whether the user may create and receive batches; tells him when not.
bool mayTransfer()
{
    if (uziprava.lZibDavky())
        return true;
    msg::vystraha("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
    return false;
}

/// Whether no form is open; tells the user when one is.
bool noFormOpen()
{
    if (oApp.oSession->dej_pocforms() == 0)
        return true;
    msg::fatalchyba("Tato operace vyžaduje výhradní přístup k datům.\nUzavřete všechny právě otevřené formuláře a akci "
                    "zopakujte.",
                    kOpeningFailedTitle);
    return false;
}

/// A wizard page; all pages of a wizard share one size.
class Page : public zibwiz {
public:
    Page(const QString& name, const QString& title) : zibwiz(name, title) { setOpeningSize(660, 340); }

    void heading(const QString& text) { body().text(text).heading(); }
    /// The table of what a batch holds.
    void contents(const std::function<const std::map<QString, qint64>&()>& davka)
    {
        body()
            .textOf([davka] {
                QStringList lines;
                for (const auto& [soubor, pocvet] : davka())
                    lines << QString("%1: %2").arg(soubor).arg(pocvet);
                return lines.isEmpty() ? QString("Dávka je prázdná.") : lines.join('\n');
            })
            .named("davka");
    }
    /// A drive is a folder here.
    zibtxt& disk(QString& folder)
    {
        return btnvyberdir(body().field("Disk", folder).named("Zibcmb1").wide(), "Výběr složky");
    }
};

bool folderExists(const QString& folder)
{
    if (!folder.trimmed().isEmpty() && QDir(folder.trimmed()).exists())
        return true;
    msg::fatalchyba("Složka " + folder.trimmed() + " neexistuje.", "Pozor !");
    return false;
}

/// Runs pages from the first: Další goes on, < Zpět back, Storno ends. True when the last page went on.
bool pageLoop(const std::vector<Page*>& pages, const std::function<void(size_t page, zibwiz::Step step)>& left = {})
{
    for (size_t page = 0; page < pages.size();) {
        const zibwiz::Step step = pages[page]->ask();
        if (left)
            left(page, step);
        if (step == zibwiz::Step::Cancel)
            return false;
        if (step == zibwiz::Step::Next)
            ++page;
        else if (page > 0)
            --page;
    }
    return true;
}

QString journalLine(const Record& row)
{
    const int sequence = row.get<int>("iddavka");
    const int branch = row.get<int>("pobocka");
    return QString("%1  %2  %3  %4  %5")
        .arg(row.get<QString>("akce") == "VYT" ? "Vytvořena" : "Přijata", batchFileName(sequence, branch),
             branch == 0 ? QString("centrála  ") : QString("pobočka %1").arg(branch, -2),
             row.get<DateTime>("datvyst").date().toString("dd.MM.yyyy"), row.get<QString>("oduziv"));
}

class Dlg_Davka : public zibdlg {
public:
    Dlg_Davka() : zibdlg("Dlg_Davka", "Přehled dávek") { setOpeningSize(620, 360); }
};

} // namespace

void wizexport()
{
    if (!mayTransfer())
        return;
    BatchExport batch(*oApp.database);
    QDate dodne = QDate::currentDate();
    QString disk = oApp.sys_datapath1;

    Page page1("dlgexp1", kCreating);
    page1.heading("Tato volba umožňuje přenos dat mezi centrálou firmy a jejími pobočkami bez přímého spojení "
                  "počítačovou sítí. Je třeba zadat které evidence přenášet a jakou cestou.");
    page1.body().text(kExclusive);
    page1.Cmdzpet.enabledIf([] { return false; });
    page1.onOk(noFormOpen);

    Page page2("dlgexp2", kCreating);
    page2.body().date("Výběr přenášených agend do", dodne).named("dodne");
    page2.body().text("Dávka ponese partnery a faktury zapsané nebo změněné od tohoto dne.").note();
    page2.onOk([&] {
        if (const Status exported = batch.dav2(dodne); !exported)
            return page2.refuse(exported.error().text);
        return true;
    });

    Page page3("dlgexp3", kCreating);
    page3.heading("Obsah vytvořené dávky");
    page3.contents([&]() -> const std::map<QString, qint64>& { return batch.davka(); });

    Page page4("dlgexp4", kCreating);
    page4.heading("Výběr cílového média");
    page4.disk(disk);
    page4.onOk([&] { return folderExists(disk); });

    Page page5("dlgexp5", kCreating);
    zibzipovani Zibzip(page5.body());
    Zibzip.setCakce("EXPORT");
    Zibzip.ctempdir = batch.ctemp();
    page5.cmdOk.text("\\<Dokončit>");
    bool finished = false;
    page5.onOk([&] {
        if (!Zibzip.mayPack())
            return false;
        const Status written = batch.dav5(*oApp.oUniq, Zibzip.archiv(), [&] { return Zibzip.pack(); });
        if (!written)
            msg::fatalchyba("Dávka nebyla vytvořena.\n" + written.error().text, "Pozor !");
        finished = bool(written);
        return true;
    });

    pageLoop({&page1, &page2, &page3, &page4, &page5}, [&](size_t page, zibwiz::Step step) {
        if (page == 3 && step == zibwiz::Step::Next)
            Zibzip.setCsoubor(joinPath(disk.trimmed(), batch.proposedName()));
    });
    if (finished)
        msg::info("Dávka " + fileNameOf(Zibzip.archiv()) + " byla vytvořena.", kCreating);
}

void wizimport()
{
    if (!mayTransfer() || !noFormOpen())
        return;
    const ExclusiveAccess alone;
    if (!alone)
        return;
    BatchImport batch(*oApp.database);
    const int own = firconfig.nZibPobocka().toInt();
    const auto last = lastReceived(*oApp.database);
    int box = own == 0 && last ? last->first : 0;
    QString disk = oApp.sys_datapath1;

    Page page1("dlgimp1", kReceiving);
    page1.heading("Tato volba umožňuje přenos dat mezi centrálou firmy a jejími pobočkami bez přímého spojení "
                  "počítačovou sítí. Je třeba zadat cestou k dávce.");
    page1.body().text(kExclusive);
    page1.Cmdzpet.enabledIf([] { return false; });
    page1.onOk(noFormOpen);

    Page page2("dlgimp2", kReceiving);
    page2.heading("Výběr zdrojového média");
    page2.disk(disk);
    Panel& origin = page2.body().group("Původ dávky").visibleIf([own] { return own == 0; });
    origin.spin("Pobočka", box, 0, 9999).named("txtPobocka");
    page2.onOk([&] {
        if (!folderExists(disk))
            return false;
        // The name expected follows the last batch received, from whichever branch.
        if (const QString refusal = sourceRefusal(box, own, last ? last->second : 0); !refusal.isEmpty()) {
            msg::fatalchyba(refusal, "Špatný zdroj dávky");
            return false;
        }
        return true;
    });

    Page page3("dlgimp3", kReceiving);
    zibzipovani Zibzip(page3.body());
    Zibzip.setCakce("IMPORT");
    Zibzip.ctempdir = batch.ctemp();
    page3.onOk([&] {
        if (!Zibzip.rozbaleni())
            return false;
        if (const Status read = batch.idav3(box); !read) {
            batch.idav98();
            msg::fatalchyba(read.error().text, "Pozor !");
            return false;
        }
        return true;
    });

    Page page4("dlgimp4", kReceiving);
    page4.heading("Obsah vybrané dávky");
    page4.contents([&]() -> const std::map<QString, qint64>& { return batch.davka(); });

    Page page5("dlgimp5", kReceiving);
    page5.heading("Přihrávání dávky");
    page5.body().textOf([&] {
        return "Dávka " + batch.batchNumberText() +
               " se přihraje do dat firmy: partneři a faktury z ní nahradí stejné partnery a faktury v datech.";
    });

    Page page6("dlgimp6", kReceiving);
    page6.heading("Přehled výsledku přihrávání");
    page6.contents([&]() -> const std::map<QString, qint64>& { return batch.davka(); });
    page6.cmdOk.text("\\<Dokončení >");
    std::optional<ImportResult> loaded;
    page6.onOk([&] {
        const auto result = batch.idav6(*oApp.oUniq);
        if (!result)
            msg::fatalchyba("Dávka nebyla přihrána.\n" + result.error().text, "Pozor !");
        else
            loaded = *result;
        return true;
    });

    // The batch's number is told once its loading page has been left, by any button.
    bool loadingLeft = false;
    pageLoop({&page1, &page2, &page3, &page4, &page5, &page6}, [&](size_t page, zibwiz::Step step) {
        if (page == 4)
            loadingLeft = true;
        if (page == 1 && step == zibwiz::Step::Next) {
            const int sequence = last && last->first == box ? last->second : 0;
            Zibzip.setCsoubor(joinPath(disk.trimmed(), batchFileName(sequence + 1, box)));
        }
        // Leaving a received batch: its files go, so that another can be taken.
        if ((page == 3 && step == zibwiz::Step::Back) || (page >= 3 && step == zibwiz::Step::Cancel))
            batch.idav98();
    });
    // The product closes the run: a loaded batch, or one left unfinished.
    const BatchHooks& hooks = batchHooks();
    if (loaded && hooks.preskladneni)
        hooks.preskladneni(batch.batchNumberText().toLongLong());
    else if (!loaded && hooks.idavx)
        hooks.idavx(loadingLeft ? batch.batchNumberText() : QString("0"));
    if (hooks.idav99)
        hooks.idav99(true);
    if (loaded) {
        QStringList counts;
        for (const auto& [table, rows] : loaded->appended)
            counts << QString("%1: %2").arg(table).arg(rows);
        msg::info("Dávka " + batch.batchNumberText() + " byla přihrána.\n" + counts.join('\n'), kReceiving);
    }
}

void dlgdavka()
{
    if (!mayTransfer())
        return;
    QStringList lines;
    for (const Record& row : oApp.database->rows("DZURNAL").inStoredOrder())
        lines << journalLine(row);
    int chosen = 0;
    Dlg_Davka dialog;
    dialog.body().text(lines.isEmpty() ? "Žádná dávka nebyla vytvořena ani přijata." : "Vytvořené a přijaté dávky:");
    dialog.body().list({}, chosen, lines).named("dzurnal").lines(12);
    dialog.cmdZrus.hidden();
    dialog.run();
}

BatchHooks& batchHooks()
{
    static BatchHooks hooks;
    return hooks;
}

void registerBatchTransfer()
{
    registerAgendaTransferForms();
    menuActions().add("dlg_vytdav", wizexport);
    menuActions().add("dlg_pridav", wizimport);
    menuActions().add("dlg_potdav", dlgdavka);
}

} // namespace zepir::sibling
