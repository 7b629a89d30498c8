#include "practice/billing/filed_batches.h"

#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/db/folders.h"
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

/// The facility numbers of the practice's doctors: a batch folder that two practices were given holds the other's
/// files too, and its account numbers are a series of its own.
QSet<QString> ownFacilities(const Database& database)
{
    QSet<QString> own;
    const auto note = [&](const QString& icz) {
        if (!isBlank(icz))
            own << icz.trimmed();
    };
    // A doctor without the number writes batches without it.
    own << uconfig.cZibIcz().trimmed();
    for (const auto& row : database.rows<DAVKY>())
        note(row[DAVKY::icz]);
    if (!oApp.sys_datapath1.isEmpty()) {
        if (const auto store = zumpa::open(joinPath(oApp.sys_datapath1, kFirmConfigFile), zumpa::Table::Firm)) {
            std::ignore = attempt([&] {
                for (const Record& row : (*store)->database().rows().matching("nazev2", uconfig.cZibIcz.storedName())) {
                    const std::optional<Value> value = zumpa::typedValue(row);
                    if (value && row.get<QString>("typ") == uconfig.cZibIcz.storedName().left(1).toUpper() + "HODNOTA")
                        note(as<QString>(*value));
                }
                return Status();
            });
        }
    }
    return own;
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
                         isListed ? row->handedOver : QDate()});
    }
    return filed;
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
