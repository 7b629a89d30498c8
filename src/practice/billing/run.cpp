#include "practice/billing/run.h"

#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/uniq.h"
#include "platform/core/text.h"
#include "platform/os/paths.h"
#include "platform/table/errors.h"
#include "practice/accounts/document_numbers.h"
#include "practice/billing/feedback.h"
#include "practice/billing/format/invoice_file.h"
#include "practice/core/settings.h"
#include "tables/davky.h"
#include "tables/faktury.h"
#include "tables/pojistov.h"
#include "tables/regpac.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace zepir {
namespace {

/// Another station may have moved a counter since this one loaded its settings.
template <typename T>
T storedValue(const Setting<T>& counter)
{
    const std::optional<Value> stored = liveConfig(counter.level()).dejhodnotu(counter);
    return stored ? as<T>(*stored) : counter();
}

/// Beside the practice's database, so that no other practice's run reads it.
QString journalOf(const Database& database)
{
    return database.path().isEmpty() ? QString() : folderOf(database.path()) + ".~davka.run";
}

/// "DAVKY 123": the overview row that a run stores first.
bool isStored(const Database& database, const QString& decision)
{
    const QString table = decision.section(u' ', 0, 0);
    bool isNumber = false;
    const int id = decision.section(u' ', 1, 1).toInt(&isNumber);
    if (!isNumber || !database.hasTable(table))
        throw Failure(0, "Nelze dokončit přerušenou dávku: neznámý záznam \"" + decision + "\".");
    return database.rows(table).matching("id", id).exists();
}

} // namespace

Result<RunLock> RunLock::take(const Database& database)
{
    Cursor batches = database.cursor<DAVKY>();
    if (!batches.lockHeader())
        return Error{TableError::kRowLocked,
                     "Dávku právě vytváří jiný uživatel. Počkejte, až skončí, a spusťte ji znovu."};
    ZEPIR_TRY(attempt([&] {
        return settleRun(journalOf(database), [&](const QString& decision) { return isStored(database, decision); });
    }));
    return RunLock(std::move(batches));
}

Status settleRuns(const Database& database)
{
    // While another station's run holds the lock, its journal is its own.
    const Result<RunLock> lock = RunLock::take(database);
    return lock || lock.error().number == TableError::kRowLocked ? Status() : Status(lock.error());
}

RunOutput::RunOutput(const RunLock& lock)
    : database_(lock.database()), nPoslDavka_(storedValue(fconfig.nZibPoslDavka).toInt()),
      cFakCislo_(storedValue(uconfig.cZibPoslFakt))
{
}

QString RunOutput::nextDocument()
{
    // Other stations open accounts meanwhile, so each number is drawn from the store itself.
    return oApp.oUniq->IncCisloDokladu(accountSeries())->number;
}

std::pair<QString, bool> RunOutput::nextInvoice()
{
    const std::optional<QString> free = dejcisfakt(cFakCislo_, [this](const QString& number) {
        return issuedInvoices_.contains(number) || database_.matching(FAKTURY::doklad, number).exists();
    });
    cFakCislo_ = free.value_or(cFakCislo_);
    issuedInvoices_ << cFakCislo_;
    return {cFakCislo_, free.has_value()};
}

QString RunOutput::addFile(const QString& folder, const QString& name, const QByteArray& bytes)
{
    return bytes.isEmpty() ? QString() : storedRunPath(files_.add(freeFolder(folder), name, bytes));
}

QString RunOutput::freeFolder(const QString& folder)
{
    if (const auto known = folders_.constFind(folder); known != folders_.cend())
        return *known;
    // The folders that the overviews point into, also those whose files were since moved away.
    QSet<QString> recorded;
    const auto note = [&](const QString& path) {
        if (!isBlank(path))
            recorded << QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(runFilePath(path))).absolutePath());
    };
    for (const auto& row : database_.rows<DAVKY>()) {
        for (const auto& field : {DAVKY::kdavka, DAVKY::fdavka, DAVKY::kdavka_eu, DAVKY::fdavka_eu})
            note(row[field]);
    }
    for (const auto& row : database_.rows<REGPAC>())
        note(row[REGPAC::kdavka]);
    const auto isFree = [&](const QString& candidate) {
        const QString resolved = resolvePath(candidate);
        return !recorded.contains(QDir::cleanPath(QFileInfo(resolved).absoluteFilePath())) &&
               QDir(resolved).entryList({"KDAVKA.*", "FDAVKA.*"}, QDir::Files | QDir::Hidden).isEmpty();
    };
    QString free = withoutSlash(folder);
    for (int next = 2; !isFree(free); ++next)
        free = withoutSlash(folder) + '_' + QString::number(next);
    return folders_[folder] = free;
}

int RunOutput::addRow(Record row)
{
    rows_.push_back({std::move(row), 0});
    return int(rows_.size());
}

void RunOutput::addRows(std::vector<Record> rows, int head)
{
    for (Record& row : rows)
        rows_.push_back({std::move(row), head});
}

void RunOutput::drawIds()
{
    // One block for each table, as each id drawn is a commit of the counters' file.
    QMap<QString, int> counts;
    for (const auto& [row, head] : rows_)
        ++counts[row.definition().name];
    QMap<QString, int> next;
    for (const auto& [table, count] : counts.asKeyValueRange())
        next[table] = nove_id(table, count);
    std::vector<int> ids;
    for (auto& [row, head] : rows_) {
        ids.push_back(next[row.definition().name]++);
        row.set("id", ids.back());
        if (head > 0)
            row.set("id_hlava", ids[head - 1]);
    }
    if (!rows_.empty())
        decision_ = rows_.front().row.definition().name + ' ' + QString::number(ids.front());
}

void RunOutput::storeWithCounters(std::function<void()> work, QStringList laterIds)
{
    withCounters_ = std::move(work);
    laterIds_ = std::move(laterIds);
}

Status RunOutput::saveCounters(bool withIds) const
{
    const auto save = [this]() -> Status {
        ZEPIR_TRY(fconfig.nZibPoslDavka.save(nPoslDavka_));
        if (withCounters_)
            withCounters_();
        return {};
    };
    // All lie in the practice's configuration table, so one commit stores them with the ids drawn, or none.
    if (!oApp.oZumpa || !oApp.oUniq)
        return save();
    QMap<QString, int> counts;
    for (const QString& table : laterIds_)
        ++counts[table];
    if (withIds) {
        for (const auto& [row, head] : rows_)
            ++counts[row.definition().name];
    }
    return oApp.oUniq->drawAhead(counts, [&] { save().orThrow(); });
}

Status RunOutput::saveInvoiceCounter() const
{
    return issuedInvoices_.isEmpty() ? Status() : uconfig.cZibPoslFakt.save(cFakCislo_);
}

Status RunOutput::produce(const std::function<void()>& compose)
{
    // A run refused as it is put together has written nothing, so it spends no number.
    ZEPIR_TRY(attempt([&] {
        compose();
        return Status();
    }));
    ZEPIR_TRY(saveCounters(true));
    ZEPIR_TRY(attempt([&] {
        drawIds();
        return Status();
    }));
    return files_.writeAside(journalOf(database_), decision_);
}

Status RunOutput::store(const std::function<void()>& alsoStored)
{
    ZEPIR_TRY(files_.giveNames());
    std::optional<Error> gone;
    const Status stored = database_.transactLarge([&] {
        for (const auto& [row, head] : rows_)
            database_.append(row);
        if (alsoStored)
            alsoStored();
        // The last thing before the commit, as the folder may lie on a stick or a share that went meanwhile.
        if (const Status found = files_.inPlace(); !found) {
            gone = found.error();
            throw Failure(found.error().number, found.error().text);
        }
    });
    if (!stored) {
        files_.discard();
        return gone ? *gone : notStored(stored.error());
    }
    files_.finish();
    // The invoices' numbers are spent with the rows that record them. Should this fail or be cut off, the next run
    // still passes over them, as it passes over every number that an invoice row holds.
    std::ignore = saveInvoiceCounter();
    const QStringList missing = files_.restoreMissing();
    if (missing.isEmpty())
        return {};
    return Error{kRecordedWithoutFiles,
                 "Dávka byla zaznamenána do Přehledu vytvořených dávek a její účty byly uzavřeny, ale adresář pro "
                 "dávky přestal být dostupný a tyto soubory v něm nejsou:\n\n" +
                     missing.join('\n') +
                     "\n\nZpřístupněte adresář pro dávky a soubory vytvořte znovu: v Přehledu vytvořených dávek "
                     "vymažte záznamy této dávky, v Ambulantních účtech otevřete její účty (Hromadné otevření účtů) "
                     "a spusťte vytvoření dávky znovu."};
}

QStringList unknownInsurers(const Database& database, const QStringList& codes)
{
    QStringList warnings;
    for (const QString& code : codes) {
        if (!database.matching(POJISTOV::kod, code).exists())
            warnings << "Pojišťovna " + code + " nebyla nalezena v Číselníku pojišťoven!";
    }
    return warnings;
}

Error notStored(const Error& cause)
{
    return {cause.number, "Nepodařilo se uložit změny!\n\n" + cause.text};
}

} // namespace zepir
