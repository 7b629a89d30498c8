#include "sibling/transfer/agenda_hooks.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "framework/context/status.h"
#include "framework/ui/agenda/agenda_actions.h"
#include "framework/ui/base/path_pickers.h"
#include "framework/ui/base/zibdlg.h"
#include "framework/ui/dialogs/ravarodi.h"
#include "platform/os/paths.h"
#include "platform/table/database.h"
#include "platform/widgets/notice.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <set>

namespace zepir::sibling {
namespace {

constexpr char kExport[] = "Export";
constexpr char kImport[] = "Import";
constexpr char kObjectName[] = "agendaTransfer";

QString startFolder()
{
    const QString folder = firconfig.cZibPrenosAdr().trimmed();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::rootPath();
}

/// The question about the files that an export would overwrite; empty when there are none.
QString overwriteQuestion(const TransferList& tables, const QString& folder)
{
    QStringList names;
    for (const TransferTable& table : tables) {
        if (!QDir(folder).entryList({table.fileName()}, QDir::Files).isEmpty())
            names << stemOf(table.fileName()).toUpper();
    }
    if (names.isEmpty())
        return {};
    const bool several = names.size() > 1;
    return QString("Cílové místo již obsahuje soubor") + (several ? "y" : "") + ": " + names.join(", ") +
           (several ? ". Mají" : ". Má") + " se přepsat?";
}

/// A folder that holds a firm's database of another program of the family, not an agenda's files: a database
/// container under a name other than this program's.
bool holdsOtherProductsDatabase(const QString& folder)
{
    const QString own = QFileInfo(oApp.database->path()).fileName();
    const QStringList found = QDir(folder).entryList({"*.dbc"}, QDir::Files);
    return std::ranges::any_of(found, [&](const QString& name) { return name.compare(own, Qt::CaseInsensitive) != 0; });
}

/// The least warning that the family's programs show for such a folder.
class dlg_iwarn : public zibdlg {
public:
    dlg_iwarn() : zibdlg("dlg_iwarn", "Upozornění")
    {
        body().text("Vybraná složka obsahuje databázi firmy jiného programu, ne soubory přenosu dat agendy.");
        body().text("Import z ní nelze provést. Vyberte složku, do které byl proveden export agendy.");
        cmdZrus.hidden();
    }
};

} // namespace

AgendaTransfer::AgendaTransfer(QWidget& form, AgendaHandOver agenda, QString caption, std::function<void()> first,
                               SelectionInForce selection)
    : QObject(&form), agenda_(std::move(agenda)), caption_(std::move(caption)), first_(std::move(first)),
      selection_(std::move(selection))
{
    setObjectName(kObjectName);
    indikstr = QString(20, QChar(0xB7)) + QChar(0x2022) + QString(20, QChar(0xB7));
    if (agenda_.code > 0)
        takeOptions(firconfig.nZibPrihrej[agenda_.code]().toInt());
}

void AgendaTransfer::takeOptions(int bits)
{
    prihr_mazat = bits & 1;
    prihr_ponechat = bits & 2;
    prihr_uctovat = bits & 4;
    prihr_datovat = bits & 8;
    prihr_neparuj = bits & 16;
}

void AgendaTransfer::indik()
{
    indikator = (indikator + 1) % 20;
    statusText(indikstr.mid(indikator, 20));
}

void AgendaTransfer::export_()
{
    if (!lprevadet || agenda_.tables.isEmpty())
        return;
    TransferList tables = agenda_.tables;
    // With a selection in force only its documents go, taken from the table itself.
    if (const std::vector<int>* chosen = selection_ ? selection_() : nullptr) {
        const std::set<int> ids(chosen->begin(), chosen->end());
        for (TransferTable& table : tables)
            if (table.soub.compare(agenda_.keyTable, Qt::CaseInsensitive) == 0) {
                table.filtr = [ids](const Record& row) { return ids.contains(row.get<int>("id")); };
                table.asoub.clear();
            }
    }
    const auto chosen = chooseFolder(startFolder());
    if (!chosen)
        return;
    const QString folder = *chosen;
    if (!msg::lanone("Přejete si provést export souborů?", true, kExport))
        return;
    if (const QString question = overwriteQuestion(tables, folder);
        !question.isEmpty() && !msg::lanone(question, true, kExport))
        return;
    const auto written = exportTables(*oApp.database, tables, folder, agenda_.exportHooks);
    if (written) {
        zapisakci(caption_ + " - export do DBF");
        msg::info("Export souborů dokončen.", kExport);
    } else {
        msg::varovani("Export souborů nebyl úspěšně dokončen!\n" + written.error().text, kExport);
    }
}

bool AgendaTransfer::import(int type, const QString& folderGiven, bool noMessages, bool bulk, bool noEndMessage,
                            bool neverDelete)
{
    takeOptions(agenda_.code > 0 ? firconfig.nZibPrihrej[agenda_.code]().toInt() : agenda_.prihrej_cfg);
    // The form stays where it is while it imports: hiding a window of the workspace would close it.
    preloz = false;
    bool wanted = false;
    bool done = false;
    const auto end = [&] {
        if (!agenda_.tables.isEmpty())
            // Items that lost their documents go, however the import ended.
            (void)deleteHeaderless(*oApp.database, agenda_.tables);
        if (!bulk && done && !noEndMessage)
            msg::info("Import souborů byl dokončený.", kImport);
        else if (!bulk && wanted && !done)
            msg::varovani("Import souborů nebyl úspěšný.", kImport);
        preloz = false;
        statusText({});
        if (!bulk && first_)
            first_();
        return done;
    };

    // The present rows: those of an agenda with a code go by its option, unless they may never go.
    bool replaceAll = false;
    bool cancelled = false;
    if (agenda_.code > 0) {
        replaceAll = prihr_mazat && !neverDelete;
    } else if (agenda_.mode == "A") {
        replaceAll = true;
    } else if (agenda_.mode == "X") {
        const Answer answer = msg::anonecanc("Vymazat původní záznamy?", Answer::No, "Nahradit nebo přidat");
        replaceAll = answer == Answer::Yes;
        cancelled = answer != Answer::Yes && answer != Answer::No;
    }
    if (agenda_.tables.isEmpty())
        return end();

    QString folder;
    if (!folderGiven.isEmpty() && QFileInfo(folderGiven).isDir()) {
        folder = folderGiven;
    } else if (const auto chosen = chooseFolder(startFolder())) {
        folder = *chosen;
    }
    if (!folder.isEmpty() && holdsOtherProductsDatabase(folder)) {
        spustodlg("dlg_iwarn");
        return end();
    }
    if (folder.isEmpty() || cancelled)
        return end();
    if (withSlash(folder).startsWith(withSlash(oApp.sys_datapath1), Qt::CaseInsensitive)) {
        if (!bulk)
            msg::chyba("Nemá smysl importovat z právě zpracovávané firmy.", false, "Chyba");
        return end();
    }
    if (folderGiven.isEmpty() && !bulk && !msg::lanone("Přejete si provést import souborů?", true, kImport))
        return end();
    wanted = true;
    cimportdir = folder;

    ImportHooks hooks = agenda_.importHooks;
    hooks.imp1_test = [this, test = hooks.imp1_test](ImportCopies& copies) {
        preloz = copies.preloz;
        return !test || test(copies);
    };
    const ImportOptions options{
        .replaceAll = replaceAll,
        .keyTable = agenda_.keyTable,
        .keyFields = agenda_.keyFields,
        .keepPresent = prihr_ponechat,
        .keepDates = prihr_datovat,
        .workingDate = workingDate(),
        .takePostings = prihr_uctovat,
        .archive = agenda_.archive,
        .type = type,
        .hooks = hooks,
        .goOnWithout =
            [noMessages](const QString& missing) {
                return noMessages || msg::lanone("Cílové místo neobsahuje, nebo se z něj nepovedlo importovat "
                                                 "nepovinný(é) soubor(y): " +
                                                     missing + "! Chcete pokračovat v importu?",
                                                 true, kImport);
            },
        .indik = [this] { indik(); },
    };
    const auto imported = importTables(*oApp.database, *oApp.oUniq, agenda_.tables, folder, options);
    if (!imported && !imported.error().answered && !imported.error().text.isEmpty() && !noMessages)
        msg::chyba(imported.error().text, false, kImport);
    done = bool(imported);
    return end();
}

AgendaTransfer* agendaTransferOf(QWidget& form)
{
    return form.findChild<AgendaTransfer*>(kObjectName, Qt::FindDirectChildrenOnly);
}

void offerAgendaTransfer(QWidget& form, AgendaActions& actions, const QString& table, const QString& caption,
                         std::function<void()> first, SelectionInForce selection)
{
    auto agenda = handOverOf(*oApp.database, table);
    if (!agenda)
        return;
    auto* transfer = new AgendaTransfer(form, std::move(*agenda), caption, std::move(first), std::move(selection));
    actions[AgendaAction::export_].offered = true;
    actions[AgendaAction::export_].run = [transfer] { transfer->export_(); };
    actions[AgendaAction::import].offered = true;
    actions[AgendaAction::import].run = [transfer] { transfer->import(); };
}

void registerAgendaTransferForms()
{
    forms().add("dlg_iwarn", [](const std::any&) -> std::unique_ptr<QWidget> { return std::make_unique<dlg_iwarn>(); });
}

} // namespace zepir::sibling
