#include "practice/billing/run.h"

#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/uniq.h"
#include "framework/db/folders.h"
#include "platform/core/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/table/errors.h"
#include "practice/accounts/document_numbers.h"
#include "practice/billing/davky_fields.h"
#include "practice/billing/feedback.h"
#include "practice/billing/filed_batches.h"
#include "practice/billing/format/invoice_file.h"
#include "practice/billing/working_set.h"
#include "practice/core/settings.h"
#include "tables/davky.h"
#include "tables/faktury.h"
#include "tables/pojistov.h"
#include "tables/regpac.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace zepir {
namespace {

/// Another station may have moved a counter since this one loaded its settings.
template <typename T>
T storedValue(const Setting<T>& counter)
{
    const std::optional<Value> stored = liveConfig(counter.level()).dejhodnotu(counter);
    return stored ? as<T>(*stored) : counter();
}

constexpr char kJournalName[] = ".~davka.run";
/// What a recorded run has still to close, after the run's decision.
constexpr char kClosingName[] = ".~davka.close";

/// Beside the practice's database, so that no other practice's run reads it.
QString journalOf(const Database& database, const char* name = kJournalName)
{
    return database.path().isEmpty() ? QString() : folderOf(database.path()) + name;
}

/// The stored kind of the invoice counter's rows.
QString counterKind()
{
    return uconfig.cZibPoslFakt.storedName().left(1).toUpper() + "HODNOTA";
}

/// Where a run that was not recorded may put its invoice counter back: to where it found it, but never below a number
/// that an invoice file on disk holds, as that one may be with the insurer. `last` itself when nothing can be given.
QString givenBackTo(const Database& database, const QString& before, const QString& last)
{
    const QString to = last.trimmed();
    if (to.isEmpty() || to.size() > 18 || !isDigits(to))
        return last;
    const qint64 from = isDigits(before.trimmed()) && !isBlank(before) ? before.trimmed().toLongLong() : 0;
    // Also after a commit that failed, when even reading the database may fail.
    const Result<QSet<qint64>> filed = attempt([&] { return filedInvoiceNumbers(database); });
    // What cannot be read may hold any of them: a gap in the series, never a number given twice.
    if (!filed)
        return last;
    qint64 floor = from;
    for (const qint64 number : *filed) {
        if (number > floor && number <= to.toLongLong())
            floor = number;
    }
    return floor == from ? before : zeroPadded(floor, int(to.size()));
}

/// Puts a user's invoice counter back to where a run that was not recorded found it, unless it has moved on since.
Status giveBackInvoices(const Database& database, const QString& owner, const QString& found, const QString& last)
{
    const QString before = givenBackTo(database, found, last);
    if (before == last)
        return {};
    const Setting<QString>& counter = uconfig.cZibPoslFakt;
    const bool isOurs = owner == oApp.cUzivatel.left(kStoredNameWidth);
    if (!oApp.oZumpa) {
        if (isOurs && counter() == last)
            counter.set(before);
        return {};
    }
    return attempt([&] {
        oApp.oZumpa->atomically([&] {
            const std::optional<Value> stored =
                oApp.oZumpa->dejhodnotu(counterKind(), counter.storedName(), owner).orThrow();
            if (!stored || as<QString>(*stored) != last)
                return;
            oApp.oZumpa->ulozhodnotu(counterKind(), counter.storedName(), before, owner).orThrow();
        });
        if (isOurs && counter() == last)
            liveConfig(Level::User).setStored(counter, before);
        return Status();
    });
}

/// Whether the open practice's counters have gone as far as the run that drew `id` of `table` and, when it wrote
/// batches, the batch number `batch`: the database is then no older than the run, as a restore brings the counters
/// back with the rows. Both, as ids are drawn in blocks that a backup made after an earlier run holds already.
bool hasDrawn(const QString& table, int id, std::optional<int> batch)
{
    return oApp.oUniq && oApp.oUniq->dejlastid(table) >= id &&
           (!batch || storedValue(fconfig.nZibPoslDavka).toInt() >= *batch);
}

/// "DAVKY 123 41": the overview row that a run stores first, and the last batch number that it drew; after a tab the
/// user, and the invoice counter as the run found it and as it left it, which a run that is not recorded gives back.
/// Without the row, the run was cut off before it had decided anything, perhaps before it had noted its invoices.
class Decision {
public:
    Decision(const Database& database, const QString& decision) : database_(database), decision_(decision) {}

    Settled settled(bool allNamed) const
    {
        const QString row = decision_.section(u'\t', 0, 0);
        const QString table = row.section(u' ', 0, 0);
        bool isNumber = false;
        const int id = row.section(u' ', 1, 1).toInt(&isNumber);
        if (row.isEmpty())
            return Settled::Undone;
        if (!isNumber || !database_.hasTable(table))
            throw Failure(0, "Nelze dokončit přerušenou dávku: neznámý záznam \"" + decision_ + "\".");
        // A row deleted since still says that the run was recorded.
        if (database_.rows(table).withDeleted().matching("id", id).exists())
            return Settled::Recorded;
        // Files not all named: the commit, which needs them all in place, did not come. All named and the row not
        // there: the run was cut off just before its commit, unless the database is older than the run.
        bool hasBatch = false;
        const int batch = row.section(u' ', 2, 2).toInt(&hasBatch);
        return !allNamed || hasDrawn(table, id, hasBatch ? std::optional(batch) : std::nullopt) ? Settled::Undone
                                                                                                : Settled::Unknown;
    }

    /// A file that a batch handed over names stays, whatever the run's journal says of it.
    bool mayErase(const QString& path) const
    {
        const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        for (const auto& row : database_.rows<DAVKY>()) {
            for (const bool eu : {false, true}) {
                const DavkyFields& fields = davkyFields(eu);
                if (!row[fields.odeslana].isValid())
                    continue;
                for (const auto& field : {fields.kdavka, fields.fdavka}) {
                    const QString named = runFilePath(row[field]);
                    if (!isBlank(named) &&
                        QDir::cleanPath(QFileInfo(resolvePath(QDir::fromNativeSeparators(named))).absoluteFilePath()) ==
                            file)
                        return false;
                }
            }
        }
        return true;
    }

    /// " za období 03/2025" of the batch whose row names one of `files`, live or deleted.
    QString period(const QStringList& files) const
    {
        QSet<QString> wanted;
        for (const QString& file : files)
            wanted << QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(file)).absoluteFilePath());
        for (const auto& row : database_.rows<DAVKY>().withDeleted()) {
            for (const auto& field : {DAVKY::kdavka, DAVKY::fdavka, DAVKY::kdavka_eu, DAVKY::fdavka_eu}) {
                const QString named = runFilePath(row[field]);
                if (!isBlank(named) &&
                    wanted.contains(
                        QDir::cleanPath(QFileInfo(resolvePath(QDir::fromNativeSeparators(named))).absoluteFilePath())))
                    return " za období " + row[DAVKY::mes].trimmed() + "/" + row[DAVKY::rok].trimmed();
            }
        }
        return {};
    }

    void giveBack() const
    {
        const QStringList invoices = decision_.section(u'\t', 1).split(u'\t');
        if (invoices.size() == 3)
            giveBackInvoices(database_, invoices[0], invoices[1], invoices[2]).orThrow();
    }

private:
    Database database_;
    QString decision_;
};

/// What the user is told of a run that was cut off, once it is settled.
QString settledText(const SettledRun& run, const QString& period)
{
    const auto listed = [](const QStringList& files) { return "\n\n" + files.join('\n'); };
    switch (run.settled) {
    case Settled::Recorded:
        return "Minulé vytváření dávky" + period +
               " nedoběhlo do konce, ale dávka již byla zaznamenána v Přehledu vytvořených dávek. Dávka byla "
               "dokončena a ponechána" +
               (run.named.isEmpty() ? "." : ", její soubory jsou na svém místě:" + listed(run.named));
    case Settled::Unknown:
        return "Minulé vytváření dávky bylo přerušeno a její záznam v Přehledu vytvořených dávek chybí (data byla "
               "mezitím obnovena ze zálohy nebo byl záznam vymazán). Její soubory mohla již dostat pojišťovna, proto "
               "zůstaly:" +
               listed(run.named);
    case Settled::Undone:
        break;
    }
    QString text = "Minulé vytváření dávky bylo přerušeno dříve, než byla dávka zaznamenána. Dávka nevznikla, žádný "
                   "její účet nebyl uzavřen a vyúčtuje je příští dávka.";
    if (!run.erased.isEmpty())
        text += "\n\nJejí soubory byly vymazány:" + listed(run.erased);
    if (!run.kept.isEmpty())
        text += "\n\nTyto soubory zůstaly, protože je uvádí předaná dávka:" + listed(run.kept);
    return text;
}

Result<QString> settleJournal(const Database& database, const QString& journal)
{
    std::optional<Decision> decision;
    const Result<std::optional<SettledRun>> run = settleRun(
        journal,
        [&](const QString& decided, bool allNamed) {
            decision.emplace(database, decided);
            return decision->settled(allNamed);
        },
        [&](const QString& path) { return decision->mayErase(path); }, [&] { decision->giveBack(); });
    ZEPIR_TRY(run);
    return *run ? settledText(**run, decision ? decision->period((*run)->named) : QString()) : QString();
}

/// Closes what a recorded run that was cut off had still to close; of a run that was not recorded, nothing.
Result<QString> settleClosing(const Database& database)
{
    const QString path = journalOf(database, kClosingName);
    if (path.isEmpty() || !fileExists(path))
        return QString();
    const Result<QByteArray> bytes = readFile(path);
    ZEPIR_TRY(bytes);
    const qsizetype end = bytes->indexOf('\n');
    const QString decided = QString::fromUtf8(bytes->left(end));
    if (end >= 0 && Decision(database, decided).settled(true) == Settled::Recorded) {
        const std::optional<Closing> closing = Closing::fromBytes(bytes->mid(end + 1));
        if (!closing)
            return Error{0, "Nelze dokončit uzavření účtů přerušené dávky: soubor " + QDir::toNativeSeparators(path) +
                                " je poškozen."};
        Feedback unseen;
        closeInParts(database, *closing, unseen);
        ZEPIR_TRY(eraseFile(path));
        return QString("Uzavírání účtů minulé dávky bylo přerušeno. Nyní byly uzavřeny všechny její účty.");
    }
    ZEPIR_TRY(eraseFile(path));
    return QString();
}

} // namespace

Result<RunLock> RunLock::take(const Database& database)
{
    Cursor batches = database.cursor<DAVKY>();
    if (!batches.lockHeader())
        return Error{TableError::kRowLocked,
                     "Dávku právě vytváří jiný uživatel. Počkejte, až skončí, a spusťte ji znovu."};
    const Result<QString> run = attempt([&] { return settleJournal(database, journalOf(database)); });
    ZEPIR_TRY(run);
    const Result<QString> closed = attempt([&] { return settleClosing(database); });
    ZEPIR_TRY(closed);
    // What a kill left of a rewrite of either; no other station writes them while the lock is held.
    for (const char* name : {kJournalName, kClosingName}) {
        if (const QString journal = journalOf(database, name); !journal.isEmpty())
            (void)eraseFile(journalAside(journal));
    }
    return RunLock(std::move(batches), joinFilled({*run, *closed}, "\n\n"));
}

Status settleBeforeRestore(const QString& folder)
{
    // What a recorded run has still to close names the rows of this database, not of the restored one.
    if (const QString closing = withSlash(folder) + kClosingName; fileExists(closing)) {
        const Result<Database> database = Database::open(databaseIn(folder));
        const Result<QString> closed =
            database ? attempt([&] { return settleClosing(*database); }) : Result<QString>(database.error());
        if (!closed)
            return Error{closed.error().number, "Nelze dokončit uzavření účtů poslední dávky (soubor " +
                                                    QDir::toNativeSeparators(closing) +
                                                    "), a data proto nelze obnovit.\n\n" + closed.error().text};
    }
    const QString journal = withSlash(folder) + kJournalName;
    if (!fileExists(journal))
        return {};
    const auto refused = [&](const Error& cause) {
        return Error{cause.number, "Nelze dokončit záznam poslední dávky (soubor " + QDir::toNativeSeparators(journal) +
                                       "), a data proto nelze obnovit: po obnovení by se dávka, kterou již mohla "
                                       "pojišťovna dostat, vymazala.\n\n" +
                                       cause.text};
    };
    const Result<Database> database = Database::open(databaseIn(folder), OpenMode::ReadOnly);
    if (!database)
        return refused(database.error());
    const Result<QString> settled = attempt([&] { return settleJournal(*database, journal); });
    return settled ? Status() : Status(refused(settled.error()));
}

Result<QString> settleRuns(const Database& database)
{
    // While another station's run holds the lock, its journal is its own.
    const Result<RunLock> lock = RunLock::take(database);
    if (lock)
        return lock->settled();
    if (lock.error().number == TableError::kRowLocked)
        return QString();
    return lock.error();
}

RunOutput::RunOutput(const RunLock& lock)
    : database_(lock.database()), nPoslDavka_(storedValue(fconfig.nZibPoslDavka).toInt()), batchesBefore_(nPoslDavka_),
      cFakCislo_(storedValue(uconfig.cZibPoslFakt)), invoicesBefore_(cFakCislo_)
{
}

int RunOutput::nextBatch()
{
    if (!batchesFiledRead_) {
        nPoslDavka_ = std::max(nPoslDavka_, highestFiledBatch(database_).orThrow());
        batchesFiledRead_ = true;
    }
    return ++nPoslDavka_;
}

QString RunOutput::nextDocument()
{
    // Other stations open accounts meanwhile, so each number is drawn from the store itself.
    return oApp.oUniq->IncCisloDokladu(accountSeries())->number;
}

std::pair<QString, bool> RunOutput::nextInvoice()
{
    // A restore brings back an older counter and rows, while the invoice files that the insurers hold stay.
    if (!filedInvoices_)
        filedInvoices_ = filedInvoiceNumbers(database_).orThrow();
    const std::optional<QString> free = dejcisfakt(cFakCislo_, [this](const QString& number) {
        return issuedInvoices_.contains(number) || filedInvoices_->contains(number.toLongLong()) ||
               database_.matching(FAKTURY::doklad, number).exists();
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
        decision_ = rows_.front().row.definition().name + ' ' + QString::number(ids.front()) +
                    (nPoslDavka_ > batchesBefore_ ? ' ' + QString::number(nPoslDavka_) : QString()) + invoicesNote();
}

QString RunOutput::invoicesNote() const
{
    if (issuedInvoices_.isEmpty())
        return {};
    return QStringList{"", oApp.cUzivatel.left(kStoredNameWidth), invoicesBefore_, cFakCislo_}.join('\t');
}

void RunOutput::storeWithCounters(std::function<void()> work, QStringList laterIds)
{
    withCounters_ = std::move(work);
    laterIds_ = std::move(laterIds);
}

Status RunOutput::saveCounters(bool withIds) const
{
    const auto save = [this, withIds]() -> Status {
        ZEPIR_TRY(fconfig.nZibPoslDavka.save(nPoslDavka_));
        // With the batch numbers rather than after the rows, as each commit of the file costs a few syncs of a disk
        // that the stations share: a run that is not recorded gives the invoice numbers back.
        if (withIds && !issuedInvoices_.isEmpty())
            ZEPIR_TRY(uconfig.cZibPoslFakt.save(cFakCislo_));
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

bool RunOutput::giveBackInvoices() const
{
    // Should even this fail, the numbers are a gap in the series, never given twice.
    return issuedInvoices_.isEmpty() ||
           zepir::giveBackInvoices(database_, oApp.cUzivatel.left(kStoredNameWidth), invoicesBefore_, cFakCislo_);
}

Status RunOutput::produce(const std::function<void()>& compose)
{
    // A run refused as it is put together has written nothing, so it spends no number.
    ZEPIR_TRY(attempt([&] {
        compose();
        return Status();
    }));
    ZEPIR_TRY(files_.makeFolders());
    // The journal says which invoice numbers to give back before the counter holds them, as the row that decides the
    // run is known only once the ids are drawn. Not synced: a process that dies leaves what it wrote, and a power cut
    // just then would cost a gap in the series, never a number given twice.
    const QString journal = journalOf(database_);
    if (!issuedInvoices_.isEmpty() && !journal.isEmpty()) {
        QFile note(journal);
        if (!note.open(QIODevice::WriteOnly | QIODevice::NewOnly) || note.write(invoicesNote().toUtf8()) < 0 ||
            !note.flush())
            return Error{0, "Nemohu vytvořit soubor " + QDir::toNativeSeparators(journal) + "\n\n" +
                                "Dávka nebyla zaznamenána a žádný účet nebyl uzavřen. Odstraňte příčinu chyby a "
                                "spusťte vytvoření dávky znovu."};
    }
    if (const Status saved = saveCounters(true); !saved) {
        (void)eraseFile(journal);
        return saved;
    }
    Status written = attempt([&] {
        drawIds();
        return Status();
    });
    if (!written) {
        if (giveBackInvoices())
            (void)eraseFile(journal);
        return written;
    }
    // Its failure erases the journal with the files, once every one of them is gone.
    written = files_.writeAside(journal, decision_);
    if (!written)
        giveBackInvoices();
    return written;
}

Status RunOutput::store(const std::function<void()>& alsoStored)
{
    return store(alsoStored, nullptr, nullptr);
}

Status RunOutput::store(const std::function<void()>& alsoStored, WorkingSet& selected, Feedback& feedback)
{
    return store(alsoStored, &selected, &feedback);
}

Status RunOutput::store(const std::function<void()>& alsoStored, WorkingSet* selected, Feedback* feedback)
{
    if (const Status named = files_.giveNames(); !named) {
        giveBackInvoices();
        return named;
    }
    // Without a deciding row nothing would tell a run cut off after its commit, so all is closed with the rows.
    const QString closing = journalOf(database_, kClosingName);
    const bool inParts = selected && !selected->closing().isOnePart() && !decision_.isEmpty() && !closing.isEmpty();
    if (inParts) {
        if (const Status kept = writeFileThrough(closing, journalAside(closing),
                                                 decision_.toUtf8() + '\n' + selected->closing().toBytes());
            !kept) {
            files_.discard();
            giveBackInvoices();
            (void)eraseFile(closing);
            return notStored(kept.error());
        }
    }
    std::optional<Error> gone;
    const Status stored = database_.transactLarge([&] {
        for (const auto& [row, head] : rows_)
            database_.append(row);
        if (alsoStored)
            alsoStored();
        if (selected && !inParts)
            selected->closeWithin(*feedback);
        // The last thing before the commit, as the folder may lie on a stick or a share that went meanwhile.
        if (const Status found = files_.inPlace(); !found) {
            gone = found.error();
            throw Failure(found.error().number, found.error().text);
        }
    });
    if (!stored) {
        if (inParts)
            (void)eraseFile(closing);
        files_.discard();
        giveBackInvoices();
        if (gone)
            return *gone;
        return Error{stored.error().number, notStored(stored.error()).text + "\n\n" + kNotRecorded};
    }
    files_.finish();
    std::optional<Error> open;
    if (inParts) {
        if (const Status closed = attempt([&] {
                selected->closeInParts(*feedback);
                return eraseFile(closing);
            });
            !closed)
            open =
                Error{kRecordedNotClosed,
                      "Dávka byla zaznamenána do Přehledu vytvořených dávek, ale ne všechny její účty se podařilo "
                      "uzavřít. Uzavřou se při příštím vytvoření dávky nebo otevření Přehledu vytvořených dávek.\n\n" +
                          closed.error().text};
    }
    // A run without files has no journal but what it noted of its invoices.
    if (!issuedInvoices_.isEmpty())
        (void)eraseFile(journalOf(database_));
    if (const QString journal = journalOf(database_); !journal.isEmpty() && fileExists(journal))
        journalLeft_ = journal;
    const QStringList missing = files_.restoreMissing();
    if (missing.isEmpty())
        return open ? Status(*open) : Status();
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
