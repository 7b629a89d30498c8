#include "practice/billing/filed_batches.h"

#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/db/folders.h"
#include "framework/firms/firm_register.h"
#include "platform/core/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "practice/billing/batch_folder.h"
#include "practice/billing/davky_fields.h"
#include "practice/core/settings.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace zepir {
namespace {

/// No batch or invoice file comes near it; a bigger one is no file of ours.
constexpr qint64 kLargestFile = 256LL * 1024 * 1024;

QString canonical(const QString& path)
{
    return QDir::cleanPath(QFileInfo(resolvePath(QDir::fromNativeSeparators(path))).absoluteFilePath());
}

/// A run reads every file of the practice, most of them unchanged since the last run of this process.
struct Read {
    qint64 size = 0;
    QDateTime modified;
    QList<ReadRecord> records;
};

QHash<QString, Read>& readBefore()
{
    static QHash<QString, Read> files;
    return files;
}

Result<QList<ReadRecord>> recordsOf(const QString& path, bool invoice)
{
    const QFileInfo file(path);
    Read& known = readBefore()[path];
    if (known.size == file.size() && known.modified == file.lastModified() && !known.records.isEmpty())
        return known.records;
    if (file.size() > kLargestFile)
        return Error{0, "Soubor " + QDir::toNativeSeparators(path) + " není soubor dávky: je příliš velký."};
    const Result<QByteArray> bytes = readFile(path);
    if (!bytes)
        return Error{bytes.error().number,
                     "Soubor " + QDir::toNativeSeparators(path) + " nelze přečíst.\n\n" + bytes.error().text};
    known = {file.size(), file.lastModified(), invoice ? readFdavka(*bytes) : readKdavka(*bytes)};
    return known.records;
}

/// The facility numbers that the doctors of the practice in `folder` have in their settings.
QSet<QString> facilitiesIn(const QString& folder)
{
    QSet<QString> facilities;
    if (folder.isEmpty())
        return facilities;
    if (const auto store = zumpa::open(joinPath(folder, kFirmConfigFile), zumpa::Table::Firm)) {
        std::ignore = attempt([&] {
            for (const Record& row : (*store)->database().rows().matching("nazev2", uconfig.cZibIcz.storedName())) {
                const std::optional<Value> value = zumpa::typedValue(row);
                if (value && row.get<QString>("typ") == uconfig.cZibIcz.storedName().left(1).toUpper() + "HODNOTA" &&
                    !isBlank(as<QString>(*value)))
                    facilities << as<QString>(*value).trimmed();
            }
            return Status();
        });
    }
    return facilities;
}

/// The facility numbers of the practice's doctors: a batch folder that two practices were given holds the other's
/// files too, and its account numbers are a series of its own.
QSet<QString> ownFacilities(const Database& database)
{
    // A doctor without the number writes batches without it.
    QSet<QString> own{uconfig.cZibIcz().trimmed()};
    for (const auto& row : database.rows<DAVKY>()) {
        if (!isBlank(row[DAVKY::icz]))
            own << row[DAVKY::icz].trimmed();
    }
    return own + facilitiesIn(oApp.sys_datapath1);
}

/// The batch folder that a practice's setting names, as `batchFolderPath` finds it for the open one.
QString batchFolderOf(const QString& setting, const QString& practiceFolder)
{
    const QString folder = setting.trimmed();
    return canonical(isAbsolutePath(folder) ? folder : joinPath(practiceFolder, folder));
}

/// Leaves out the batches of another facility, unless the practice's own overview names the file.
QList<ReadRecord> ownBatches(const QList<ReadRecord>& records, const QSet<QString>& own)
{
    QList<ReadRecord> kept;
    bool ours = true;
    for (const ReadRecord& record : records) {
        if (record.line.startsWith(u'D'))
            ours = own.contains(record["IČZ"].trimmed());
        if (ours)
            kept << record;
    }
    return kept;
}

bool hasName(const QString& name, const QString& prefix)
{
    static const QRegularExpression kSuffix(R"(^\.[^.]+$)");
    return name.startsWith(prefix, Qt::CaseInsensitive) && kSuffix.match(name.mid(prefix.size())).hasMatch();
}

} // namespace

bool isClaimFile(const QString& name)
{
    return hasName(name, "KDAVKA");
}

bool isInvoiceFile(const QString& name)
{
    return hasName(name, "FDAVKA");
}

Result<std::vector<FiledBatch>> filedBatches(const Database& database, bool invoices)
{
    // The rows tell which files they name, and when those were handed over.
    struct Listed {
        QDate handedOver;
    };
    QMap<QString, Listed> listed;
    for (const auto& row : database.rows<DAVKY>()) {
        for (const bool eu : {false, true}) {
            const DavkyFields& fields = davkyFields(eu);
            const QString path = row[invoices ? fields.fdavka : fields.kdavka];
            if (!isBlank(path))
                listed.insert(canonical(runFilePath(path)), {row[fields.odeslana]});
        }
    }
    QStringList paths = listed.keys();
    // A row deleted after the hand-over still tells when its files went to the insurer.
    QMap<QString, QDate> handedOverDeleted;
    for (const auto& row : database.rows<DAVKY>().withDeleted()) {
        for (const bool eu : {false, true}) {
            const DavkyFields& fields = davkyFields(eu);
            const QString path = row[invoices ? fields.fdavka : fields.kdavka];
            if (row.isDeleted() && !isBlank(path) && row[fields.odeslana].isValid())
                handedOverDeleted.insert(canonical(runFilePath(path)), row[fields.odeslana]);
        }
    }
    if (const QString folder = batchFolderPath(); !folder.isEmpty()) {
        const QString root = resolvePath(folder);
        for (QDirIterator found(root, {invoices ? "FDAVKA.*" : "KDAVKA.*"}, QDir::Files, QDirIterator::Subdirectories);
             found.hasNext();) {
            const QString path = found.next();
            if (invoices ? isInvoiceFile(fileNameOf(path)) : isClaimFile(fileNameOf(path)))
                paths << canonical(path);
        }
    }
    paths.removeDuplicates();
    paths.sort();
    const QSet<QString> own = ownFacilities(database);
    std::vector<FiledBatch> filed;
    for (const QString& path : paths) {
        // A listed file that has gone is the overview's business: it bills nothing the insurer holds here.
        if (!QFileInfo(path).isFile())
            continue;
        const auto records = recordsOf(path, invoices);
        ZEPIR_TRY(records);
        const auto row = listed.constFind(path);
        const QString name = fileNameOf(path);
        const bool isListed = row != listed.cend();
        filed.push_back({path, name.mid(name.indexOf(u'.') + 1).trimmed(),
                         isListed || invoices ? *records : ownBatches(*records, own), isListed,
                         isListed ? row->handedOver : handedOverDeleted.value(path)});
    }
    return filed;
}

QString practiceSharingBatchFolder(const QString& setting)
{
    if (oApp.datovy_zdroj.isEmpty() || oApp.sys_datapath1.isEmpty() || isBlank(setting))
        return {};
    const QString ours = batchFolderOf(setting, oApp.sys_datapath1);
    QSet<QString> own = facilitiesIn(oApp.sys_datapath1) << uconfig.cZibIcz().trimmed();
    own.remove(QString());
    const Result<std::vector<Firm>> firms = FirmRegister(joinPath(oApp.datovy_zdroj, kRegisterFile)).all();
    if (!firms || own.isEmpty())
        return {};
    for (const Firm& firm : *firms) {
        if (firm.datapath.isEmpty() || firm.missing || samePath(firm.datapath, oApp.sys_datapath1))
            continue;
        const auto store = zumpa::open(joinPath(firm.datapath, kFirmConfigFile), zumpa::Table::Firm);
        if (!store)
            continue;
        const auto stored = (*store)->dejhodnotu(fconfig.cZibDavkyAdr.storedName().left(1).toUpper() + "HODNOTA",
                                                 fconfig.cZibDavkyAdr.storedName(), kFirConfig);
        const QString theirs = stored && *stored ? as<QString>(**stored).trimmed() : QString();
        if (batchFolderOf(theirs.isEmpty() ? as<QString>(fconfig.cZibDavkyAdr.defaultValue()) : theirs,
                          firm.datapath) == ours &&
            facilitiesIn(firm.datapath).intersects(own))
            return firm.nazev.trimmed().isEmpty() ? "ve složce " + QDir::toNativeSeparators(firm.datapath)
                                                  : firm.nazev.trimmed();
    }
    return {};
}

QString sharedBatchFolderFault(const QString& setting)
{
    const QString other = practiceSharingBatchFolder(setting);
    if (other.isEmpty())
        return {};
    return QString("Adresář pro dávky %1 používá i firma %2, která vyúčtovává pod stejným IČZ. Soubory dávek každé "
                   "z nich by ta druhá považovala za své: odmítla by vyúčtovat vlastní účty a opravovala by cizí.\n\n"
                   "Zadejte v Hlavním nastavení programu na záložce Dávky adresář, který jiná firma nepoužívá.")
        .arg(QDir::toNativeSeparators(setting.trimmed()), other);
}

Result<QSet<qint64>> filedInvoiceNumbers(const Database& database)
{
    const auto filed = filedBatches(database, true);
    ZEPIR_TRY(filed);
    QSet<qint64> numbers;
    for (const FiledBatch& file : *filed) {
        for (const ReadRecord& record : file.records) {
            const QString number = record["Číslo faktury"].trimmed();
            if (!number.isEmpty() && number.size() <= 18 && isDigits(number))
                numbers << number.toLongLong();
        }
    }
    return numbers;
}

Result<int> highestFiledBatch(const Database& database)
{
    const auto filed = filedBatches(database, false);
    ZEPIR_TRY(filed);
    int highest = 0;
    for (const FiledBatch& file : *filed) {
        for (const ReadRecord& record : file.records) {
            if (record.line.startsWith(u'D'))
                highest = std::max(highest, record["Číslo dávky"].trimmed().toInt());
        }
    }
    return highest;
}

} // namespace zepir
