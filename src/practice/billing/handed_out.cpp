#include "practice/billing/handed_out.h"

#include "framework/config/zumpa.h"
#include "framework/db/folders.h"
#include "platform/core/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "practice/billing/format/file_reader.h"
#include "practice/core/settings.h"
#include "tables/davky.h"
#include "tables/davkyr.h"
#include "tables/regpac.h"

#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace zepir {
namespace {

/// No batch or invoice file comes near it; a bigger one is no file of ours.
constexpr qint64 kLargestFile = 256LL * 1024 * 1024;

QString typeOf(const SettingKey& key)
{
    return key.storedName().left(1).toUpper() + "HODNOTA";
}

/// "0000000012" is 12; nothing for a text that is no number.
std::optional<qint64> numberOf(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 18 || !isDigits(trimmed))
        return std::nullopt;
    return trimmed.toLongLong();
}

void readSettings(const QString& folder, HandedOut& out, QString& batchFolder)
{
    const auto store = zumpa::open(joinPath(folder, kFirmConfigFile), zumpa::Table::Firm);
    if (!store)
        return;
    std::ignore = attempt([&] {
        const Rows rows = (*store)->database().rows();
        for (const auto& [key, entry] : zumpa::typedValues(rows.matching("nazev2", fconfig.nZibPoslDavka.storedName())))
            out.batch = std::max(out.batch, qint64(as<Decimal>(entry.second).toInt()));
        for (const Record& row : rows.matching("nazev2", uconfig.cZibPoslFakt.storedName())) {
            const std::optional<Value> last = zumpa::typedValue(row);
            if (last && row.get<QString>("typ") == typeOf(uconfig.cZibPoslFakt))
                out.invoiceCounters[row.get<QString>("nazev1")] = as<QString>(*last);
        }
        const auto stored =
            (*store)->dejhodnotu(typeOf(fconfig.cZibDavkyAdr), fconfig.cZibDavkyAdr.storedName(), kFirConfig);
        batchFolder = stored && *stored ? as<QString>(**stored).trimmed()
                                        : as<QString>(fconfig.cZibDavkyAdr.defaultValue()).trimmed();
        return Status();
    });
}

void readFile(const QString& path, HandedOut& out)
{
    const QFileInfo file(path);
    if (!file.isFile() || file.size() > kLargestFile)
        return;
    const Result<QByteArray> bytes = zepir::readFile(path);
    if (!bytes)
        return;
    const bool isInvoice = file.fileName().startsWith("FDAVKA", Qt::CaseInsensitive);
    for (const ReadRecord& record : isInvoice ? readFdavka(*bytes) : readKdavka(*bytes)) {
        if (!record.isWellFormed)
            continue;
        if (const auto batch = numberOf(record["Číslo dávky"]))
            out.batch = std::max(out.batch, *batch);
        if (const auto invoice = numberOf(record["Číslo faktury"]))
            out.invoices << *invoice;
    }
}

bool isBatchFile(const QString& name)
{
    return name.startsWith("KDAVKA.", Qt::CaseInsensitive) || name.startsWith("FDAVKA.", Qt::CaseInsensitive);
}

void readOverviews(const QString& folder, HandedOut& out, QStringList& files)
{
    const Result<Database> database = Database::open(databaseIn(folder), OpenMode::ReadOnly);
    if (!database)
        return;
    const auto note = [&](const QString& path) {
        if (!isBlank(path))
            files << (isAbsolutePath(path.trimmed()) ? path.trimmed() : joinPath(folder, path.trimmed()));
    };
    std::ignore = attempt([&] {
        if (database->hasTable("DAVKY")) {
            for (const auto& row : database->rows<DAVKY>()) {
                for (const auto& field : {DAVKY::kdavka, DAVKY::fdavka, DAVKY::kdavka_eu, DAVKY::fdavka_eu})
                    note(row[field]);
                for (const auto& field : {DAVKY::fakcislo, DAVKY::fakcis_eu}) {
                    if (const auto invoice = numberOf(row[field]))
                        out.invoices << *invoice;
                }
            }
        }
        if (database->hasTable("DAVKYR")) {
            for (const auto& row : database->rows<DAVKYR>())
                out.batch = std::max(out.batch, qint64(row[DAVKYR::posldavka].toInt()));
        }
        if (database->hasTable("REGPAC")) {
            for (const auto& row : database->rows<REGPAC>()) {
                out.batch = std::max(out.batch, qint64(row[REGPAC::posldavka].toInt()));
                note(row[REGPAC::kdavka]);
            }
        }
        return Status();
    });
}

} // namespace

HandedOut handedOut(const QString& folder)
{
    HandedOut out;
    QString batchFolder;
    readSettings(folder, out, batchFolder);
    QStringList files;
    readOverviews(folder, out, files);
    if (!batchFolder.isEmpty()) {
        const QString root = resolvePath(isAbsolutePath(batchFolder) ? batchFolder : joinPath(folder, batchFolder));
        for (QDirIterator found(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); found.hasNext();) {
            const QString path = found.next();
            if (isBatchFile(fileNameOf(path)))
                files << path;
        }
    }
    files.removeDuplicates();
    for (const QString& path : files)
        readFile(resolvePath(path), out);
    std::ranges::sort(out.invoices);
    out.invoices.erase(std::unique(out.invoices.begin(), out.invoices.end()), out.invoices.end());
    return out;
}

Status keepAbove(const QString& folder, const HandedOut& before)
{
    const HandedOut restored = handedOut(folder);
    const auto store = zumpa::open(joinPath(folder, kFirmConfigFile), zumpa::Table::Firm);
    ZEPIR_TRY(store);
    QMap<QString, QString> counters = restored.invoiceCounters;
    for (const auto& [owner, last] : before.invoiceCounters.asKeyValueRange()) {
        if (!counters.contains(owner) || numberOf(last).value_or(-1) > numberOf(counters[owner]).value_or(-1))
            counters[owner] = last;
    }
    for (const qint64 invoice : before.invoices) {
        // The series below it that would reach it first; one that has not started is nobody's yet.
        QString nearest;
        qint64 nearestAt = 0;
        for (const auto& [owner, last] : counters.asKeyValueRange()) {
            const qint64 at = numberOf(last).value_or(0);
            if (at < invoice && at > nearestAt)
                std::tie(nearest, nearestAt) = std::pair(owner, at);
        }
        if (!nearest.isEmpty())
            counters[nearest] = zeroPadded(invoice, std::max(int(counters[nearest].trimmed().size()), 1));
    }
    const qint64 batch = std::max(before.batch, restored.batch);
    return (*store)->database().transact([&] {
        (*store)
            ->ulozhodnotu(typeOf(fconfig.nZibPoslDavka), fconfig.nZibPoslDavka.storedName(), Decimal(batch), kFirConfig)
            .orThrow();
        for (const auto& [owner, last] : counters.asKeyValueRange()) {
            if (last != restored.invoiceCounters.value(owner))
                (*store)
                    ->ulozhodnotu(typeOf(uconfig.cZibPoslFakt), uconfig.cZibPoslFakt.storedName(), last, owner)
                    .orThrow();
        }
    });
}

} // namespace zepir
