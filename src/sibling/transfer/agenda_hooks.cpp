#include "sibling/transfer/agenda_hooks.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/settings.h"
#include "framework/ui/agenda/agenda_actions.h"
#include "framework/ui/base/path_pickers.h"
#include "framework/ui/dialogs/ravarodi.h"
#include "platform/os/paths.h"
#include "platform/table/database.h"

#include <QDir>
#include <QFileInfo>

#include <set>

namespace zepir::sibling {
namespace {

constexpr char kExport[] = "Export";
constexpr char kImport[] = "Import";

QString startFolder()
{
    const QString folder = firconfig.cZibPrenosAdr().trimmed();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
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

} // namespace

std::optional<AgendaHandOver> handOverOf(const QString& table)
{
    if (table.compare("CISICO", Qt::CaseInsensitive) == 0)
        return AgendaHandOver{39, "CISICO", "ico", {{.soub = "CISICO"}}};
    if (table.compare("POH1", Qt::CaseInsensitive) == 0)
        return AgendaHandOver{15, "POH1", "doklad", {{.soub = "POH1"}, {.soub = "POH1R", .nadriz = "POH1"}}};
    return std::nullopt;
}

void exportAgenda(const AgendaHandOver& agenda, const QString& caption, const std::vector<int>* selection)
{
    TransferList tables = agenda.tables;
    if (selection) {
        const std::set<int> chosen(selection->begin(), selection->end());
        for (TransferTable& table : tables)
            if (table.soub.compare(agenda.keyTable, Qt::CaseInsensitive) == 0)
                table.filtr = [chosen](const Record& row) { return chosen.contains(row.get<int>("id")); };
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
    const auto written = exportTables(*oApp.database, tables, folder);
    if (written) {
        zapisakci(caption + " - export do DBF");
        msg::info("Export souborů dokončen.", kExport);
    } else {
        msg::varovani("Export souborů nebyl úspěšně dokončen!\n" + written.error().text, kExport);
    }
}

bool importAgenda(const AgendaHandOver& agenda)
{
    const int bits = firconfig.nZibPrihrej[agenda.code]().toInt();
    const auto chosen = chooseFolder(startFolder());
    if (!chosen)
        return false;
    const QString folder = withSlash(*chosen);
    if (folder.startsWith(withSlash(oApp.sys_datapath1), Qt::CaseInsensitive)) {
        msg::chyba("Nemá smysl importovat z právě zpracovávané firmy.", false, "Chyba");
        return false;
    }
    if (!msg::lanone("Přejete si provést import souborů?", true, kImport))
        return false;
    firconfig.cZibPrenosAdr.set(folder);
    const ImportOptions options{
        .replaceAll = (bits & 1) != 0,
        .keyTable = agenda.keyTable,
        .keyField = agenda.keyField,
        .keepPresent = (bits & 2) != 0,
        .keepDates = (bits & 8) != 0,
        .workingDate = workingDate(),
        .goOnWithout =
            [](const QString& missing) {
                return msg::lanone("Cílové místo neobsahuje, nebo se z něj nepovedlo importovat nepovinný(é) "
                                   "soubor(y): " +
                                       missing + "! Chcete pokračovat v importu?",
                                   true, kImport);
            },
    };
    const auto imported = importTables(*oApp.database, *oApp.oUniq, agenda.tables, folder, options);
    if (!imported) {
        if (!imported.error().answered)
            msg::chyba(imported.error().text, false, kImport);
        msg::varovani("Import souborů nebyl úspěšný.", kImport);
        return false;
    }
    msg::info("Import souborů byl dokončený.", kImport);
    return true;
}

void offerAgendaTransfer(AgendaActions& actions, const QString& table, const QString& caption,
                         std::function<void()> imported, SelectionInForce selection)
{
    const auto agenda = handOverOf(table);
    if (!agenda)
        return;
    actions[AgendaAction::export_].offered = true;
    actions[AgendaAction::export_].run = [agenda, caption, selection] {
        exportAgenda(*agenda, caption, selection ? selection() : nullptr);
    };
    actions[AgendaAction::import].offered = true;
    actions[AgendaAction::import].run = [agenda, imported] {
        if (importAgenda(*agenda) && imported)
            imported();
    };
}

} // namespace zepir::sibling
