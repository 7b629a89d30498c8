#include "practice/billing/handed_out.h"

#include "framework/config/zumpa.h"
#include "framework/db/folders.h"
#include "platform/core/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "practice/accounts/document_numbers.h"
#include "practice/billing/format/file_reader.h"
#include "practice/core/settings.h"
#include "tables/davky.h"
#include "tables/davkyr.h"
#include "tables/regpac.h"
#include "tables/ucty.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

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

/// What the users' own settings say of them, to tell whose series an invoice is.
struct Users {
    QMap<QString, QString> doctors;        ///< by login, as the overview's `lekar` holds it
    QMap<QString, QStringList> workplaces; ///< by login, the IČP of each specialty

    /// The one login that `doctor` is, else nothing.
    QString ofDoctor(const QString& doctor) const
    {
        const QStringList logins = doctors.keys(doctor.trimmed().left(30).trimmed().toUpper());
        return logins.size() == 1 ? logins.first() : QString();
    }

    /// The one login whose workplaces a file names; another workplace, such as the facility's, tells nothing.
    QString ofWorkplaces(const QSet<QString>& named) const
    {
        QStringList logins;
        for (const auto& [login, own] : workplaces.asKeyValueRange()) {
            if (std::ranges::any_of(own, [&](const QString& icp) { return named.contains(icp); }))
                logins << login;
        }
        return logins.size() == 1 ? logins.first() : QString();
    }
};

void readSettings(const QString& folder, HandedOut& out, Users& users, QString& batchFolder)
{
    const auto store = zumpa::open(joinPath(folder, kFirmConfigFile), zumpa::Table::Firm);
    if (!store)
        return;
    std::ignore = attempt([&] {
        const Rows rows = (*store)->database().rows();
        for (const auto& [key, entry] : zumpa::typedValues(rows.matching("nazev2", fconfig.nZibPoslDavka.storedName())))
            out.batch = std::max(out.batch, qint64(as<Decimal>(entry.second).toInt()));
        const auto eachUser = [&](const SettingKey& key, const auto& take) {
            for (const Record& row : rows.matching("nazev2", key.storedName())) {
                const std::optional<Value> value = zumpa::typedValue(row);
                if (value && row.get<QString>("typ") == typeOf(key))
                    take(row.get<QString>("nazev1"), as<QString>(*value));
            }
        };
        eachUser(uconfig.cZibPoslFakt,
                 [&](const QString& login, const QString& last) { out.invoiceCounters[login] = last; });
        eachUser(uconfig.cZibLekar, [&](const QString& login, const QString& doctor) {
            if (!isBlank(doctor))
                users.doctors[login] = doctor.trimmed().left(30).trimmed().toUpper();
        });
        for (const SettingKey* key : {&uconfig.cZibIcp, &uconfig.cZibIcp2}) {
            eachUser(*key, [&](const QString& login, const QString& icp) {
                if (!isBlank(icp))
                    users.workplaces[login] << icp.trimmed().toUpper();
            });
        }
        const auto last = [&](const SettingKey& key) {
            const auto stored = (*store)->dejhodnotu(typeOf(key), key.storedName(), kFirConfig);
            return stored && *stored ? as<QString>(**stored).trimmed() : QString();
        };
        out.document = std::max(out.document, numberOf(last(fconfig.cZibPoslAmb)).value_or(0));
        batchFolder = last(fconfig.cZibDavkyAdr);
        if (batchFolder.isEmpty())
            batchFolder = as<QString>(fconfig.cZibDavkyAdr.defaultValue()).trimmed();
        return Status();
    });
}

std::optional<QList<ReadRecord>> recordsOf(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile() || file.size() > kLargestFile)
        return std::nullopt;
    const Result<QByteArray> bytes = zepir::readFile(path);
    if (!bytes)
        return std::nullopt;
    const bool isInvoice = file.fileName().startsWith("FDAVKA", Qt::CaseInsensitive);
    QList<ReadRecord> records = isInvoice ? readFdavka(*bytes) : readKdavka(*bytes);
    records.removeIf([](const ReadRecord& record) { return !record.isWellFormed; });
    return records;
}

/// The workplaces that the batch file beside an invoice file bills.
QSet<QString> workplacesBeside(const QString& invoiceFile)
{
    QSet<QString> named;
    const QString name = fileNameOf(invoiceFile);
    const QString batchFile = joinPath(folderOf(invoiceFile), "KDAVKA" + name.mid(QString("FDAVKA").size()));
    for (const ReadRecord& record : recordsOf(batchFile).value_or(QList<ReadRecord>())) {
        if (const QString icp = record["IČP"].trimmed().toUpper(); !icp.isEmpty())
            named << icp;
    }
    return named;
}

/// Whose an invoice is goes to the first source that tells.
void noteInvoice(HandedOut& out, qint64 number, const QString& owner, const QString& foundIn)
{
    auto& invoice = out.invoices[number];
    if (invoice.foundIn.isEmpty() || (invoice.owner.isEmpty() && !owner.isEmpty()))
        invoice = {owner, foundIn};
}

void readFile(const QString& path, const Users& users, HandedOut& out)
{
    const auto records = recordsOf(path);
    if (!records)
        return;
    const bool isInvoice = fileNameOf(path).startsWith("FDAVKA", Qt::CaseInsensitive);
    const QString owner = isInvoice ? users.ofWorkplaces(workplacesBeside(path)) : QString();
    for (const ReadRecord& record : *records) {
        if (const auto batch = numberOf(record["Číslo dávky"]))
            out.batch = std::max(out.batch, *batch);
        if (const auto invoice = numberOf(record["Číslo faktury"]))
            noteInvoice(out, *invoice, owner, path);
        // A drug document takes the number after its account's, which the series keeps for it.
        if (const auto document = numberOf(record["Číslo dokladu"]))
            out.document = std::max(out.document, record.line.startsWith(u'Z') ? *document - 1 : *document);
    }
}

bool isBatchFile(const QString& name)
{
    return name.startsWith("KDAVKA.", Qt::CaseInsensitive) || name.startsWith("FDAVKA.", Qt::CaseInsensitive);
}

void readOverviews(const QString& folder, const Users& users, HandedOut& out, QStringList& files)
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
                // The run numbers its invoices from the series of the doctor who runs it.
                const QString owner = users.ofDoctor(row[DAVKY::lekar]);
                for (const auto& [field, file] :
                     {std::pair{DAVKY::fakcislo, DAVKY::fdavka}, {DAVKY::fakcis_eu, DAVKY::fdavka_eu}}) {
                    if (const auto invoice = numberOf(row[field]))
                        noteInvoice(out, *invoice, owner, isBlank(row[file]) ? QString("DAVKY") : row[file].trimmed());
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
        if (database->hasTable("UCTY")) {
            for (const auto& row : database->rows<UCTY>()) {
                for (const auto& field : {UCTY::hciv, UCTY::puvhciv})
                    out.document = std::max(out.document, numberOf(row[field]).value_or(0));
            }
        }
        return Status();
    });
}

} // namespace

HandedOut handedOut(const QString& folder)
{
    HandedOut out;
    Users users;
    QString batchFolder;
    readSettings(folder, out, users, batchFolder);
    QStringList files;
    readOverviews(folder, users, out, files);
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
        readFile(resolvePath(path), users, out);
    return out;
}

Result<QStringList> keepAbove(const QString& folder, const HandedOut& before)
{
    const HandedOut restored = handedOut(folder);
    const auto store = zumpa::open(joinPath(folder, kFirmConfigFile), zumpa::Table::Firm);
    ZEPIR_TRY(store);
    QMap<QString, QString> counters = restored.invoiceCounters;
    const auto raise = [&](const QString& owner, qint64 invoice) {
        const QString last = counters.value(owner, as<QString>(uconfig.cZibPoslFakt.defaultValue()));
        if (numberOf(last).value_or(-1) < invoice)
            counters[owner] = zeroPadded(invoice, std::max(int(last.trimmed().size()), 1));
    };
    for (const auto& [owner, last] : before.invoiceCounters.asKeyValueRange()) {
        if (!counters.contains(owner) || numberOf(last).value_or(-1) > numberOf(counters[owner]).value_or(-1))
            counters[owner] = last;
    }
    // Where each series is known to have started: its counters and its invoices are all of it that is known.
    QMap<QString, qint64> lowest;
    const auto seen = [&](const QString& owner, qint64 number) {
        if (number > 0)
            lowest[owner] = std::min(lowest.value(owner, number), number);
    };
    for (const HandedOut* practice : {&before, &restored}) {
        for (const auto& [owner, last] : practice->invoiceCounters.asKeyValueRange())
            seen(owner, numberOf(last).value_or(0));
    }
    for (const auto& [invoice, found] : before.invoices.asKeyValueRange()) {
        if (!found.owner.isEmpty()) {
            seen(found.owner, invoice);
            raise(found.owner, invoice);
        }
    }
    QStringList guesses;
    for (const auto& [invoice, found] : before.invoices.asKeyValueRange()) {
        if (!found.owner.isEmpty())
            continue;
        // A series known from below it to above it has most likely issued it; raising another one past it would
        // meet that series.
        const bool passed = std::ranges::any_of(counters.asKeyValueRange(), [&](const auto& series) {
            return numberOf(series.second).value_or(0) >= invoice && lowest.value(series.first, invoice + 1) <= invoice;
        });
        if (passed)
            continue;
        // The series below it that would reach it first; one that has not started is nobody's yet.
        QString nearest;
        qint64 nearestAt = 0;
        for (const auto& [owner, last] : counters.asKeyValueRange()) {
            const qint64 at = numberOf(last).value_or(0);
            if (at < invoice && at > nearestAt)
                std::tie(nearest, nearestAt) = std::pair(owner, at);
        }
        if (nearest.isEmpty())
            continue;
        raise(nearest, invoice);
        guesses << QString("Soubor %1 neříká, čí je faktura č. %2. Její číslo proto převzala nejbližší nižší řada "
                           "faktur, uživatele %3.")
                       .arg(found.foundIn, counters[nearest], nearest.trimmed());
    }
    const qint64 batch = std::max(before.batch, restored.batch);
    const qint64 document = std::max(before.document, restored.document);
    const auto lastDocument =
        (*store)->dejhodnotu(typeOf(fconfig.cZibPoslAmb), fconfig.cZibPoslAmb.storedName(), kFirConfig);
    const bool raisesDocuments =
        numberOf(lastDocument && *lastDocument ? as<QString>(**lastDocument) : QString()).value_or(0) < document;
    const Status stored = (*store)->database().transact([&] {
        (*store)
            ->ulozhodnotu(typeOf(fconfig.nZibPoslDavka), fconfig.nZibPoslDavka.storedName(), Decimal(batch), kFirConfig)
            .orThrow();
        if (raisesDocuments)
            (*store)
                ->ulozhodnotu(typeOf(fconfig.cZibPoslAmb), fconfig.cZibPoslAmb.storedName(),
                              zeroPadded(document, accountSeries().width), kFirConfig)
                .orThrow();
        for (const auto& [owner, last] : counters.asKeyValueRange()) {
            if (last != restored.invoiceCounters.value(owner))
                (*store)
                    ->ulozhodnotu(typeOf(uconfig.cZibPoslFakt), uconfig.cZibPoslFakt.storedName(), last, owner)
                    .orThrow();
        }
    });
    ZEPIR_TRY(stored);
    return guesses;
}

} // namespace zepir
