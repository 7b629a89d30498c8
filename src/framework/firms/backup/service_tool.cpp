#include "framework/firms/backup/service_tool.h"

#include "framework/config/version_marks.h"
#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/msg.h"
#include "framework/context/print_request.h"
#include "framework/context/product.h"
#include "framework/context/sezeni.h"
#include "framework/context/status.h"
#include "framework/db/data_source.h"
#include "framework/db/free_tables.h"
#include "framework/firms/backup/analysis_mail.h"
#include "framework/firms/data_wizard.h"
#include "framework/firms/datzdroj.h"
#include "framework/firms/frmspravce2.h"
#include "framework/ui/base/path_pickers.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/installation.h"
#include "platform/os/paths.h"
#include "platform/os/program_version.h"
#include "platform/os/temp.h"
#include "platform/os/workstation.h"
#include "platform/table/declaration.h"

#include <QPrinterInfo>

namespace zepir {
namespace {

constexpr InstallationKey<QStringList> kFamilyProducts{"makers/familyProducts"};

bool asks(const QString& question)
{
    return msg::lanone(question, true, "Prosím, odpovězte!");
}

/// A command that works on the selected practice.
auto onPractice(void (*command)(const Firm&))
{
    return [command](frmspravce2& manager) {
        if (const Firm* firm = manager.selectedFirm())
            command(*firm);
        else
            msg::chyba("Musíte určit konkrétní firmu a ne pouze uzel!");
    };
}

void openConsole(const Firm& firm)
{
    spustodlg("servis", firm.datapath);
}

void rescue(frmspravce2&)
{
    msg::info("Tato funkce není k dispozici.\rData poškozené firmy zachrání její kopie (tlačítko Kopie).");
}

void registerProgram(frmspravce2&)
{
    const auto file = chooseFile("Program systému NEXO", programFolder(), "Najděte program systému NEXO (*.exe *.EXE)");
    if (!file)
        return;
    const ProgramVersion program = versionOfProgram(*file);
    const QString name = program.productName.trimmed().toUpper();
    if (installation(kFamilyProducts).contains(name, Qt::CaseInsensitive))
        regexe(*oApp.oAZumpa, {name, program.fileVersion.left(6), *file});
    else
        msg::chyba("Tento EXE nepatří mezi programy systému NEXO");
}

void changeDataSource(frmspravce2& manager)
{
    const QString folder = datawizard();
    if (folder.isEmpty())
        return;
    if (!zaloz_dbzdroj(folder) || !FirmRegister(joinPath(folder, kRegisterFile)).isready())
        msg::chyba("Chyba č. A1006> Datový zdroj nelze vytvořit v adresáři " + folder + '.');
    else if (!oApp.oDatovyZdroj->regdatovyzdroj(folder))
        msg::fatalchyba("Chyba č. A1007> Datový zdroj se nepodařilo zapsat do registrů.");
    else // The choice of practice opens it, with its own settings and templates.
        manager.hide();
}

void sendData(const Firm& firm)
{
    sendFirmFromManager(firm.datapath);
}

QString productLabel(const Firm& firm)
{
    if (firm.aplikace != oApp.oMojeAplikace->cDatabaze1)
        return firm.aplikace;
    return firm.zepirtype == "P" ? "NEXO VOLTIS" : firm.zepirtype == "D" ? "NEXO KORVI" : firm.aplikace;
}

void printFirms(frmspravce2& manager)
{
    Cursor list = Cursor::temporary(parseTable("table c_firmlist\n aplikace C(20)\n nazev C(60)\n verzedat C(10)\n"
                                               " datapath M\n poznamka M\n"
                                               " tag tag_list czech = aplikace + nazev + verzedat")
                                        .orThrow());
    for (const Firm& firm : manager.firms()) {
        list.append(list.blank()
                        .set("aplikace", productLabel(firm))
                        .set("nazev", firm.nazev)
                        .set("verzedat", firm.verzedat)
                        .set("datapath", firm.datapath)
                        .set("poznamka", firm.poznamka));
    }
    list.setOrder("tag_list");
    printReport({"firmlist", "Seznam zpracovávaných organizací", &list});
}

void readFirmsAnew(frmspravce2& manager)
{
    manager.reload(0, FirmCache::Refresh);
}

void cleanConfiguration(const Firm& firm)
{
    const auto offer = [](const QString& question, const QString& table, Cleaning cleaning) {
        if (asks(question))
            vymaz_duplicit(table, cleaning);
    };
    offer("Přejete si provést údržbu aplikační konfigurace?", oApp.sys_zib_appl, Cleaning::SOFT);
    offer("Přejete si vymazat duplicity v aplikační konfiguraci?", oApp.sys_zib_appl, Cleaning::HARD);
    oApp.oAConfig.dejkonfig().orThrow();
    const QString own = joinPath(firm.datapath, kFirmConfigFile);
    offer("Přejete si provést údržbu konfigurace firmy " + firm.nazev + '?', own, Cleaning::SOFT);
    offer("Přejete si vymazat duplicity konfigurace firmy " + firm.nazev + '?', own, Cleaning::HARD);
}

QByteArray diagnosis()
{
    const WaitWindow waiting("Prosím, čekejte ...");
    const OsDetails system = osDetails();
    const QStringList lines = {
        "Program: " + oApp.oMojeAplikace->cNazevProduktu + ' ' + oApp.oMojeAplikace->cVerzeProduktu,
        "Složka programu: " + programFolder(),
        "Datový zdroj: " + oApp.datovy_zdroj,
        "Počítač: " + computerName(),
        "Systém: " + system.name + ", " + system.os + ", " + system.architecture + ", " + system.locale,
        QString("Paměť: %1 MB, volná %2 MB").arg(system.memoryKb / 1024).arg(system.freeMemoryKb / 1024),
        QString("Qt: ") + qVersion(),
        "Tiskárny: " + QPrinterInfo::availablePrinterNames().join(", "),
        "Výchozí tiskárna: " + QPrinterInfo::defaultPrinterName(),
    };
    return lines.join(u'\n').toUtf8() + '\n';
}

void sendDiagnosis(frmspravce2&)
{
    std::optional<WorkFolder> work;
    if (!statusOf([&] { work.emplace(); }))
        return msg::varovani("Z neznámých důvodů nevznikla pracovní složka pro sběr diagnostických dat.", "Pozor!");
    if (!asks("Opravdu si přejete provést sběr a odeslání dat za účelem diagnostiky tohoto počítače?"))
        return;
    if (const QString log = work->path() + "diagnostika.log"; writeFile(log, diagnosis()))
        sys_send_diag_email(work->path());
    else
        msg::varovani("Z neznámých důvodů diagnostický soubor " + log + " nevznikl.", "Pozor!");
}

} // namespace

void addServiceCommands()
{
    using enum ManagerCommand::Needs;
    serviceCommands().insert({
        {1,
         {"Zibcmdrefresh",
          {},
          "Vynutí načtení informací o všech zpracovávaných firmách",
          Nothing,
          readFirmsAnew,
          "refresh"}},
        {2, {"Zibcmdsettings", {}, "Speciální servisní operace", Nothing, onPractice(cleanConfiguration), "options"}},
        {3, {"Zibcmddiag", "DIAG", "Provede sběr a odeslání diagnostických dat", Nothing, sendDiagnosis}},
        {10, {"Zibcmdservis", "Servis", "Vstup do příkazové řádky", Nothing, onPractice(openConsole)}},
        {20, {"Zibcmdzachr", "Záchrana", "Záchrana firemních dat s narušenými tabulkami (databází)", Nothing, rescue}},
        {30, {"Zibcmdreg", "Registrace apl.", "Registrace programů do konfigu", Nothing, registerProgram}},
        {40,
         {"Zibcmdzmenadz", "Změna dat.zdroje", "Změna nebo založení nového datového zdroje", Nothing,
          changeDataSource}},
        {50,
         {"Zibcmdsend", "Odeslání dat", "Zabalení a odeslání dat firmy k analýze (opravě)", Nothing,
          onPractice(sendData)}},
        {70, {"cmdListFirms", "Soupis firem", {}, Nothing, printFirms}},
    });
}

} // namespace zepir
