#include "practice/import/prevod.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/sezeni.h"
#include "framework/db/dbcontrol.h"
#include "framework/firms/backup/backup_files.h"
#include "framework/firms/backup/dlgbackup.h"
#include "framework/ui/base/path_pickers.h"
#include "platform/core/clock.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "practice/core/practice_type.h"
#include "practice/core/settings.h"
#include "practice/import/carried_settings.h"
#include "practice/import/import_run.h"
#include "practice/import/prevod_1.h"
#include "tables/karta.h"

using namespace std::chrono_literals;

namespace zepir {
namespace {

constexpr char kNotFound[] =
    "Zdrojová data nebyla nalezena nebo neodpovídají požadovanému formátu. Načtení nebude provedeno.";
constexpr char kFailed[] = "Načtení dat se nezdařilo, data ordinace zůstala beze změny.";
constexpr char kSettingsBack[] = "Nastavení ordinace zůstalo také beze změny.";
constexpr char kSettingsNotBack[] = "Nastavení převzatá z původního programu se nepodařilo vrátit, zkontrolujte "
                                    "nastavení ordinace:";

/// The old installation's folders, from its status table.
struct Folders {
    QString data;
    QString insurers;
    QString invoices;
};

/// The folder that a row of the status table gives, below the source's folder; nothing when the row is missing.
std::optional<QString> folderOfRow(const XBaseTable& status, const QString& source, qint64 row)
{
    const int cesta = status.indexOf("Cesta");
    if (cesta < 0 || row >= status.rowCount())
        return std::nullopt;
    const std::optional<Value> path = status.value(row, cesta);
    if (!path || typeOf(*path) != ValueType::Text)
        return std::nullopt;
    return joinPath(source, std::get<QString>(*path));
}

/// The old program reads them without asking; we ask before anything is changed.
std::optional<Folders> foldersOf(const QString& statusPath, const QString& source)
{
    const Result<XBaseTable> status = XBaseTable::open(statusPath);
    if (!status)
        return std::nullopt;
    const auto data = folderOfRow(*status, source, 0);
    const auto insurers = folderOfRow(*status, source, 30);
    const auto invoices = folderOfRow(*status, source, 35);
    if (!data || !insurers || !invoices || !folderExists(*data) || !fileExists(joinPath(*data, "Karta.DBF")))
        return std::nullopt;
    return Folders{withSlash(*data), withSlash(*insurers), withSlash(*invoices)};
}

std::optional<XBaseTable> tableIfThere(const QString& path)
{
    // What stands there and is no plain file is refused when it is opened.
    if (!nameTaken(path))
        return std::nullopt;
    return XBaseTable::open(path).orThrow();
}

bool isTextField(const XBaseTable& table, const QString& name)
{
    const int field = table.indexOf(name);
    return field >= 0 && table.fields()[field].type == 'C';
}

} // namespace

frmPrevod::frmPrevod() : dlgwiz("Prevod", kImportTitle)
{
    setHelpContextId(kImportHelpId);
    cConfigZdroje = fconfig.cZibConfigZdroje();
    const bool general = LicZepir("P");
    const bool dental = !general && LicZepir("D");
    nFormatZdroje = dental ? 2 : 1;

    Panel& source = body().group("Zadejte cestu ke zdrojovým datům:");
    txtConfigZdroje_ = &source.field("", cConfigZdroje);
    // The old box took 50 typed characters; a chosen path is often longer, and is kept whole.
    txtConfigZdroje_->named("txtConfigZdroje").maxLength(fconfig.cZibConfigZdroje.maxLength()).chars(45).wide();
    txtConfigZdroje_->hint("Cesta ke konfiguračnímu souboru zdrojových dat (Config.dbf, Zib_data.dbf).");
    txtConfigZdroje_->picker([this] { pickFile(); },
                             "Vyhledání konfiguračního souboru zdrojových dat (Config.dbf, Zib_data.dbf).");
    source.text(dental ? "(např. C:\\KORVI\\CONFIG.DBF)" : "(např. C:\\VOLTIS\\CONFIG.DBF)").named("lblPriklad");

    zibopg& format = body()
                         .group("Zdrojová data jsou ve formátu:")
                         .radio("", nFormatZdroje, {" VOLTIS 8.0", " KORVI 8.0"})
                         .named("opgFormatZdroje")
                         .confirmsWith(cmdOk);
    format.optionEnabledIf(1, [=] { return !dental; }).optionEnabledIf(2, [=] { return !general; });

    const QString what = LicZepir("D") ? "převést jen karty, chorobopis, kříž chrupu, ceníky a číselníky, ostatní "
                                         "soubory vyčistit"
                                       : "převést jen karty, chorobopis, ceníky a číselníky, ostatní soubory vyčistit";
    body().check(what, lVycistit).named("chkVycistit").hint("Příznak \"převést jen karty, chorobopis a číselníky\".");
}

void frmPrevod::pickFile()
{
    const QString start = cConfigZdroje.trimmed().isEmpty() ? documentsFolder() : folderOf(resolvePath(cConfigZdroje));
    takePath(*txtConfigZdroje_, chooseFile(QString(kImportTitle) + " - Vyberte konfigurační soubor:", start,
                                           "Tabulky dBase (*.[dD][bB][fF])"));
}

bool frmPrevod::accept()
{
    cConfigZdroje = cConfigZdroje.trimmed();
    // Remembered before anything is tested, so a mistyped path is offered again.
    fconfig.cZibConfigZdroje.save(cConfigZdroje).orThrow();
    fconfig.nZibFormatZdroje.save(Decimal(nFormatZdroje)).orThrow();

    const QString path = resolvePath(cConfigZdroje);
    if (cConfigZdroje.isEmpty() || fileNameOf(path).toUpper() != "CONFIG.DBF" || !fileExists(path))
        return refuse(kNotFound, *txtConfigZdroje_);
    auto alone = std::make_unique<ExclusiveAccess>();
    if (!*alone)
        return false;
    alone_ = std::move(alone);
    return true;
}

void frmPrevod::showModal()
{
    oApp.oPub.set(llByloStorno, true);
    dlgwiz::showModal();
    if (!alone_)
        return;
    nacti(nFormatZdroje == 2 ? Edition::Korvi : Edition::Voltis);
    alone_.reset();
    lRetVal = true;
}

std::optional<qint64> frmPrevod::vyberuzi(const XBaseTable& config)
{
    frmPrevod_0 choice(config);
    lVybralUzi = choice.run();
    if (!lVybralUzi || choice.nUzivatel < 1 || choice.nUzivatel > config.rowCount())
        return std::nullopt;
    return choice.nUzivatel - 1;
}

void frmPrevod::nacti(Edition edition)
{
    const QString path = resolvePath(cConfigZdroje);
    const QString other = edition == Edition::Voltis ? "KORVI" : "VOLTIS";
    if (path.toUpper().contains(other)) {
        msg::vystraha(
            edition == Edition::Voltis
                ? "Pokoušíte se načíst konfiguraci programu KORVI do systému VOLTIS. Načtení nebude provedeno."
                : "Pokoušíte se načíst konfiguraci programu VOLTIS do systému KORVI. Načtení nebude provedeno.",
            kImportTitle);
        return;
    }
    const Result<XBaseTable> config = XBaseTable::open(path);
    if (!config) {
        msg::vystraha(QString(kNotFound) + "\r" + config.error().text, kImportTitle);
        return;
    }
    qint64 row = 0;
    if (config->rowCount() > 1) {
        const std::optional<qint64> chosen = vyberuzi(*config);
        if (!chosen)
            return;
        row = *chosen;
    } else if (config->rowCount() == 0) {
        msg::vystraha(kNotFound, kImportTitle);
        return;
    }

    if (!isTextField(*config, "AKTDR") || !isTextField(*config, "POSLNADS")) {
        msg::vystraha("Původní konfigurační soubor neodpovídá verzi 8.0. Načtení dat nebude provedeno.", kImportTitle);
        return;
    }
    const int lekar = config->indexOf("Lekar");
    const std::optional<Value> doctor = lekar < 0 ? std::nullopt : config->value(row, lekar);
    if (!doctor || typeOf(*doctor) != ValueType::Text || std::get<QString>(*doctor).trimmed().isEmpty()) {
        msg::vystraha("V původním konfiguračním souboru není uvedeno jméno lékaře. Bez něho nelze v novém systému "
                      "nastavit přístup k záznamům v chorobopisu a dalším dokladům. Zadejte v původním programu lékaře "
                      "a spusťte import dat znovu.",
                      kImportTitle);
        return;
    }

    const int statusField = config->indexOf("Status");
    const std::optional<Value> status = statusField < 0 ? std::nullopt : config->value(row, statusField);
    const QString source = folderOf(path);
    const std::optional<Folders> folders =
        status && typeOf(*status) == ValueType::Text
            ? foldersOf(joinPath(source, std::get<QString>(*status).trimmed() + ".DBF"), source)
            : std::nullopt;
    if (!folders) {
        msg::vystraha(kNotFound, kImportTitle);
        return;
    }

    // The tables are opened before the question, so that a damaged one changes nothing.
    if (const Status readable = checkOldTables(folders->data, edition); !readable) {
        msg::vystraha(QString(kNotFound) + "\r" + readable.error().text, kImportTitle);
        return;
    }

    // Asked only of a source that has been read and checked, and one Enter keeps the practice.
    const qint64 patients = practiceDatabase().rows<KARTA>().count();
    if (!msg::lanone(QString("Načtení nahradí data otevřené ordinace %1 (pacientů v kartotéce: %2) daty z původního "
                             "programu. Před načtením se pořídí záloha současných dat.\r"
                             "Opravdu si přejete zahájit načítání dat ze systému %3 ?")
                         .arg(oApp.cFirma.trimmed())
                         .arg(patients)
                         .arg(editionLabel(edition)),
                     false, kImportTitle))
        return;

    // What is replaced is kept first, as the daily backup keeps it; the backup leaves the practice shared.
    const QString backups = backupFolder();
    if (!dlgbackup("Zálohování dat firmy").backUp(backups)) {
        msg::vystraha("Zálohu současných dat ordinace se nepodařilo pořídit. Načtení nebude provedeno.", kImportTitle);
        return;
    }
    // Another station may have come in meanwhile; taking the data back has said so.
    if (!excl_open())
        return;
    const QString backup = todaysFile(backups, "ZIP");

    // Carried before the run, which reads some of them; a failed run puts them back.
    const Result<CarriedSettings> carried = attempt([&] {
        return carrySettings({*config, row, tableIfThere(joinPath(folders->insurers, "POJISTOV.DBF")),
                              tableIfThere(joinPath(folders->invoices, "POH1.DBF"))},
                             edition);
    });
    if (!carried) {
        msg::vystraha(QString(kFailed) + "\r" + carried.error().text, kImportTitle);
        return;
    }

    hide();
    Clock::pause(500ms);
    QStringList unheld;
    QStringList report;
    QString failure;
    try {
        oApp.oSession->spustform(
            "Prevod_1", frmPrevod_1::Parameters{edition, folders->data, lVycistit, &unheld, &report, &failure});
    } catch (...) {
        (void)carried->putBack();
        throw;
    }
    if (oApp.oPub.get(llByloStorno)) {
        const Status back = carried->putBack();
        const QString settings =
            back ? QString(kSettingsBack) : QString("%1 %2").arg(kSettingsNotBack, back.error().text);
        if (!failure.isEmpty() || !back) {
            msg::vystraha(QString("%1 %2\rZáloha dat před načtením: %3\r%4").arg(kFailed, settings, backup, failure),
                          kImportTitle);
        }
        return;
    }
    fconfig.dZibZahaj.save(Clock::today()).orThrow();
    QString done = "Načítání dat bylo ukončeno. Nezapomeňte nyní provést kontrolu nastavení základní konfigurace a "
                   "osobních údajů.";
    if (!report.isEmpty())
        done += "\r\r" + report.join("\r") + "\r";
    if (!unheld.isEmpty())
        done += "\rTato pole nemohla převzít některé původní hodnoty a zůstala v nich hodnota nového záznamu: " +
                unheld.join(", ") + ".";
    msg::info(done, kImportTitle);
}

frmPrevod_0::frmPrevod_0(const XBaseTable& config) : dlgwiz("Prevod_0", kImportTitle)
{
    setHelpContextId(kImportHelpId);
    nUzivatel = fconfig.nZibZdrojUzivatel().toInt();
    std::vector<Choice> users;
    const int lekar = config.indexOf("Lekar");
    for (qint64 row = 0; row < config.rowCount(); ++row) {
        const std::optional<Value> name = lekar < 0 ? std::nullopt : config.value(row, lekar);
        const QString doctor = name && typeOf(*name) == ValueType::Text ? std::get<QString>(*name) : QString();
        users.emplace_back(int(row + 1), QString("%1. %2").arg(row + 1, 2).arg(doctor));
    }
    body().text("Vyberte původního uživatele:");
    body().list("", nUzivatel, users).named("lstVyberUzi").hint("Uživatelé původní instalace.").onDoubleClick([this] {
        cmdOk.click();
    });
    setDefaultButton(cmdOk);
}

bool frmPrevod_0::accept()
{
    fconfig.nZibZdrojUzivatel.save(Decimal(nUzivatel)).orThrow();
    return true;
}

} // namespace zepir
