#include "framework/firms/firm.h"

#include "framework/config/identity.h"
#include "framework/config/zumpa.h"
#include "framework/db/replacement.h"
#include "framework/firms/datzdroj.h"
#include "framework/sys/versions.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/table/errors.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace zepir {
namespace {

template <class T>
T settingOfAnyOwner(const zumpa& settings, const QString& key, AnyField field)
{
    const auto row = settings.database().rows().matching("nazev2", key).first();
    return row ? row->get<T>(field) : T{};
}

Result<Firm> readDetails(const QString& folder, const QString& database)
{
    const auto file = Database::open(joinPath(folder, kFirmConfigFile), OpenMode::ReadOnly);
    ZEPIR_TRY(file);
    const zumpa settings(*file, zumpa::Table::Firm);
    const QString logo = dejlogo(settings);
    return Firm{
        .datapath = folder,
        .aplikace = baseNameOf(database).toUpper(),
        .nazev = dejfirmu(settings),
        .verzedat = dejverzidat(settings),
        .zpracrok = dejzpracrok(settings),
        .varianta = dejvariantu(settings),
        .danevid = settingOfAnyOwner<int>(settings, "LDANEVID", "hodn_int") != 0,
        .zepirtype = settingOfAnyOwner<QString>(settings, "CLICZEPIR", "hodn_chr").trimmed(),
        .dic = settings.read<QString>({"CHODNOTA", kFirConfig, "CDIC"}, "hodn_chr").trimmed(),
        .bitmapa = logo.isEmpty() ? QString() : joinPath(folder, logo),
        .poznamka = dejpoznamku(settings),
        .hashID = dej_hash_firmy(folder),
    };
}

bool isOnlyHeld(const Error& error)
{
    static const QList<int> busy = {TableError::kBusy, TableError::kInUse, TableError::kNeedsExclusive};
    return busy.contains(error.number);
}

} // namespace

bool isToTakeOver(const Firm& firm)
{
    return firm.varianta == 0 && firm.zpracrok == 0 && firm.verzedat.trimmed().isEmpty();
}

std::optional<Firm> damagedFirm(const Firm& row)
{
    const QString& folder = row.datapath;
    const QStringList databases = listFiles(folder, "*.dbc");
    if (databases.isEmpty() || !fileExists(joinPath(folder, kFirmConfigFile)) || !finishReplacement(folder))
        return std::nullopt;
    const Result<Firm> read = attempt([&] { return readDetails(folder, databases.first()); });
    if (read || isOnlyHeld(read.error()))
        return std::nullopt;
    Firm firm{
        .porcis = row.porcis,
        .id = row.id,
        .datapath = row.datapath,
        .netdatapath = row.netdatapath,
        .aplikace = stemOf(databases.first()).toUpper(),
        .nazev = row.nazev.trimmed().isEmpty() ? fileNameOf(QDir::cleanPath(folder)) : row.nazev,
        .damage =
            read.error().number == TableError::kDamaged
                ? QString("Soubor %1 s nastavením ordinace je poškozený.").arg(kFirmConfigFile)
                : QString("Soubor %1 s nastavením ordinace nelze přečíst: %2").arg(kFirmConfigFile, read.error().text)};
    return firm;
}

Firm missingFirm(const Firm& row)
{
    Firm firm = row;
    if (firm.nazev.trimmed().isEmpty())
        firm.nazev = fileNameOf(QDir::cleanPath(row.datapath));
    firm.damage = QString("Složka ordinace %1 neexistuje.").arg(row.datapath);
    firm.missing = true;
    return firm;
}

QString damageNotice(const Firm& firm)
{
    if (firm.needsNewerProgram) {
        return QString("Ordinaci \"%1\" ve složce %2 nelze otevřít: její data (verze %3) jsou novější, než zná tento "
                       "program (verze dat %4).\n\nNa této stanici je starší verze programu. Nainstalujte na ni "
                       "stejnou verzi programu, jakou mají ostatní stanice; data ordinace zůstala beze změny.")
            .arg(firm.nazev.trimmed(), firm.datapath, firm.verzedat, currentDataVersion());
    }
    if (firm.awaitingUpgrade) {
        return QString("Ordinaci \"%1\" ve složce %2 nelze otevřít: její data (verze %3) čekají na upgrade na "
                       "verzi %4.\n\nUpgrade povolíte v okně Supersprávce tlačítkem Upgrade firem; při příštím "
                       "spuštění programu bude ordinace nabídnuta k upgradu.")
            .arg(firm.nazev.trimmed(), firm.datapath, firm.verzedat, currentDataVersion());
    }
    if (firm.missing) {
        return QString("Ordinaci \"%1\" nelze otevřít: její složka %2 neexistuje.\n\n"
                       "Vraťte složku ordinace na její místo, anebo ji přidejte znovu: v okně Supersprávce "
                       "tlačítkem Import, volbou \"Data jsou uložena ve složce\", ze složky, kde nyní je, a s "
                       "cílovou složkou %2.")
            .arg(firm.nazev.trimmed(), firm.datapath);
    }
    return QString("Ordinaci \"%1\" ve složce %2 nelze otevřít.\n%3\n\n"
                   "V okně Supersprávce můžete ordinaci obnovit ze zálohy tlačítkem Import a poškozenou pak "
                   "zrušit tlačítkem Zrušit. Data poškozené ordinace lze také zabalit a odeslat k analýze "
                   "tlačítkem Odeslání dat servisního nástroje.")
        .arg(firm.nazev.trimmed(), firm.datapath, firm.damage);
}

std::optional<Firm> dejfirmdetail(const QString& folder, const QString& networkPath)
{
    if (!finishReplacement(folder))
        return std::nullopt;
    const QStringList databases = listFiles(folder, "*.dbc");
    if (databases.isEmpty())
        return std::nullopt;
    Result<Firm> firm = attempt([&] { return readDetails(folder, databases.first()); });
    if (!firm)
        return std::nullopt;
    firm->netdatapath = networkPath;
    return *firm;
}

QString dej_hash_firmy(const QString& folder)
{
    const QFileInfo file(joinPath(folder, kFirmConfigFile));
    if (!file.isFile())
        return {};
    const QString stamp =
        file.lastModified().toString("yyyyMMddhhmmss") + QString::number(file.size()).rightJustified(12);
    return QString::fromLatin1(QCryptographicHash::hash(stamp.toLatin1(), QCryptographicHash::Sha256).toHex());
}

} // namespace zepir
