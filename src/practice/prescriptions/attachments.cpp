#include "practice/prescriptions/attachments.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/ui/base/path_pickers.h"
#include "framework/ui/grid/zibgrd3.h"
#include "platform/os/paths.h"
#include "platform/os/shell.h"
#include "practice/prescriptions/service_calls.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace zepir {
namespace {

const QStringList kTypes{"pdf", "doc", "docx", "txt", "jpg", "xls", "xlsx", "rtf", "xml"};

std::unique_ptr<pzp> clientFor(const QString& document, const QString& message)
{
    auto client = std::make_unique<pzp>();
    prepareDoctor(*client);
    client->lc_ID_Dokladu = document;
    client->lc_AutorizacniID = message;
    client->oDoklad.cID_Dokladu = document;
    return client;
}

void openAttachment(const QString& path, const QString& title)
{
    if (!QFileInfo::exists(path)) {
        msg::info("Zadaný soubor nebyl nalezen!", title);
        return;
    }
    // A file from outside is opened only when it is of a kind that is offered for attaching.
    if (!isAttachableFile(path)) {
        msg::vystraha("Soubor typu „" + QFileInfo(path).suffix() + "“ se z bezpečnostních důvodů neotevírá.\n" +
                          "Je uložen v " + QDir::toNativeSeparators(path),
                      title);
        return;
    }
    if (const Status opened = openDocument(path); !opened)
        msg::vystraha(opened.error().text, title);
}

} // namespace

bool isAttachableFile(const QString& path)
{
    return kTypes.contains(QFileInfo(path).suffix().toLower());
}

dlg_pripojit::dlg_pripojit() : dlgwiz("dlg_pripojit", "Připojit přílohu")
{
    Panel& file = body().row("Vyhledejte soubor:");
    file.display("", lc_soubor).named("txtSoubor").hint("Soubor s přílohou (PDF,DOC,TXT,JPG,XLS,RTF,XML).");
    file.button("...", [this] { chooseFile(); }).named("cmdlSoubor").hint("Vyhledání souboru s přílohou.");
    file.button("Zobrazit", [this] { preview(); }).named("cmdlZobraz").hint("Zobrazí přílohu v asociovaném programu.");
    body().field("Název", lc_nazev).named("txtNazev").maxLength(40).hint("Název přílohy.");
    body().field("Popis", lc_popis).named("txtPopis").maxLength(40).hint("Popis přílohy.");
    body()
        .combo("Typ přílohy", lc_typprilohy,
               {{"ZDRDOK", "ZDRDOK\tZdravotní dokumentace"},
                {"TECHPOP", "TECHPOP\tTechnický popis"},
                {"CENKAL", "CENKAL\tCenová kalkulace"},
                {"OST", "OST\tOstatní"}})
        .named("txtTypPrilohy")
        .lzeprazdne()
        .hint("Typ přílohy.");
}

void dlg_pripojit::chooseFile()
{
    // The working folder of an open practice is its own folder, whatever the process was started in.
    const QString exports = joinPath(oApp.sys_datapath1, "EXPORTY");
    const auto chosen =
        zepir::chooseFile("Vyhledejte soubor s přílohou:", QFileInfo(exports).isDir() ? exports : oApp.sys_datapath1,
                          "Přílohy (*.pdf *.doc *.docx *.txt *.jpg *.xls *.xlsx *.rtf *.xml)");
    if (!chosen)
        return;
    lc_soubor = *chosen;
    lc_nazev = QFileInfo(*chosen).fileName().left(40);
    refresh();
}

void dlg_pripojit::preview()
{
    openAttachment(lc_soubor, "Příloha");
}

bool dlg_pripojit::accept()
{
    if (lc_soubor.trimmed().isEmpty())
        return refuse("Nezadali jste žádný soubor!");
    if (lc_nazev.trimmed().isEmpty())
        return refuse("Název nemůže být prázdný!");
    if (lc_popis.trimmed().isEmpty())
        return refuse("Popis nemůže být prázdný!");
    if (lc_typprilohy.trimmed().isEmpty())
        return refuse("Typ přílohy nemůže být prázdný!");
    return true;
}

bool readAttachments(CursorOf<C_PRILOHY>& attachments, const QString& document, const QString& message)
{
    const auto client = clientFor(document, message);
    if (!callAgency(*client, "SeznamPriloh", "Načítám data z CÚeP SUKL..."))
        return false;
    attachments.rows().remove();
    for (const pzp::ListedAttachment& item : client->oPrilohy) {
        const QDateTime made = QDateTime::fromString(item.cZalozeni.left(19), Qt::ISODate);
        attachments.append(RecordOf<C_PRILOHY>()
                               .set(C_PRILOHY::zalozeni, made.isValid() ? DateTime(made) : DateTime())
                               .set(C_PRILOHY::typprilohy, item.cTypPrilohy)
                               .set(C_PRILOHY::nazev, item.cNazev)
                               .set(C_PRILOHY::popis, item.cPopis)
                               .set(C_PRILOHY::jmenouzivatele, item.cJmenoUzivatele)
                               .set(C_PRILOHY::roleuzivatele, item.cRoleUzivatele)
                               .set(C_PRILOHY::id_prilohy, item.cID_Prilohy));
    }
    attachments.first();
    return true;
}

dlg_prilohy::dlg_prilohy(CursorOf<C_PRILOHY>& attachments)
    : dlgwiz("dlg_prilohy", "Seznam příloh"), attachments_(attachments)
{
    cmdZrus.hide();
    body().display("ID dokladu:", lc_id_dokladu).named("txtIdDokladu");
    zibgrd3& grid = addGrid3(body(), attachments, "grdPrilohy");
    grid.column("Založení", C_PRILOHY::zalozeni).hint("Čas založení.");
    grid.column("Typ přílohy", C_PRILOHY::typprilohy).hint("Typ přílohy.");
    grid.column("Název", C_PRILOHY::nazev).chars(24).hint("Název souboru.");
    grid.column("Popis", C_PRILOHY::popis).chars(24).hint("Popis.");
    grid.column("Uživatel", C_PRILOHY::jmenouzivatele).hint("Jméno uživatele.");
    grid.column("Role uživatele", C_PRILOHY::roleuzivatele);
    grid.column("ID přílohy", C_PRILOHY::id_prilohy).hint("ID přílohy.");
    Panel& buttons = body().row();
    buttons.button(" PŘIPOJIT PŘÍLOHU", [this] { attach(); })
        .named("cmdPripojitPrilohu")
        .icon("673", 24)
        .hint("Připojení přílohy k poukazu.");
    buttons.button(" NAČÍST PŘÍLOHU", [this] { load(); })
        .named("cmdNacistPrilohu")
        .icon("673", 24)
        .hint("Načtení a zobrazení přílohy.");
}

void dlg_prilohy::aboutToShow()
{
    attachments_.first();
}

void dlg_prilohy::attach()
{
    dlg_pripojit choice;
    if (!choice.run())
        return;
    const auto client = clientFor(lc_id_dokladu, lc_id_zpravy);
    client->oPriloha = {choice.lc_typprilohy.trimmed(),
                        choice.lc_nazev.trimmed(),
                        choice.lc_popis.trimmed(),
                        {},
                        choice.lc_soubor.trimmed()};
    if (!callAgency(*client, "PripojitPrilohu", "Posílám data do CÚeP SUKL..."))
        return;
    oApp.oPub.set(publics::lcId_prilohy, client->lc_resp_id_prilohy);
    oApp.oPub.set(publics::lcId_zpravy, client->lc_resp_id_zpravy);
    msg::info("Příloha byla připojena k poukazu. \rID přílohy: " + client->lc_resp_id_prilohy +
                  "\rID zprávy: " + client->lc_resp_id_zpravy,
              "Úspěch!");
    readAttachments(attachments_, lc_id_dokladu, lc_id_zpravy);
    refresh();
}

void dlg_prilohy::load()
{
    const QString id = attachments_.eof() ? QString() : attachments_[C_PRILOHY::id_prilohy].trimmed();
    if (id.isEmpty()) {
        msg::info("ID přílohy je prázdné. Nastavte se na nějakou konkrétní přílohu.", "Načíst přílohu");
        return;
    }
    const auto client = clientFor(lc_id_dokladu, lc_id_zpravy);
    client->oDoklad.cID_Prilohy = id;
    if (callAgency(*client, "NacistPrilohu", "Načítám data z CÚeP SUKL..."))
        openAttachment(client->lo_resp_priloha.cSoubor, "Načíst přílohu");
}

} // namespace zepir
