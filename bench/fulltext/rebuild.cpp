#include "framework/selection/fulltext.h"
#include "framework/selection/fulltext_index.h"
#include "support/base/temp_folder.h"
#include "support/figures.h"
#include "support/other_station.h"
#include "support/plain_wait.h"
#include "support/sample/sample.h"
#include "support/station/station.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <map>

#include <sqlite3.h>

// The word index of the large practice: its first build into an empty index, as when a practice switches it on, and a
// rebuild over the index that it left, and a look-up in it. The baseline is a plain program's index: SQLite's own
// full-text tables over the same fields of the same rows of a copy of the practice, keeping no copy of the text, as the
// project's index keeps none, with the same durability and cache, folding case and accents as the index does, and found
// by the same words: the text as a prefix, and each of its beginnings of at least three letters as a whole word. Both
// sides are timed under another station that saves its cards, and with their connections open.

namespace zepir {
namespace {

constexpr int kLookUps = 20;

/// Its failures are kept rather than asserted: a plain side that did nothing would make every ratio absurd, so the
/// measurement fails with its reason instead of printing figures.
struct Plain {
    explicit Plain(const QString& path)
    {
        if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            failure = "The plain program cannot open the copy " + path.toStdString() + ": " + sqlite3_errmsg(db);
            return;
        }
        // It waits for the other station as the project does.
        waitAsTheProjectDoes(db);
        run("PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL; PRAGMA cache_size = -16000");
    }
    ~Plain() { sqlite3_close(db); }

    bool run(const QByteArray& sql) const
    {
        if (!failure.empty())
            return false;
        char* message = nullptr;
        if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &message) != SQLITE_OK) {
            failure = "The plain program failed: " + std::string(message ? message : sqlite3_errmsg(db));
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        sqlite3_free(message);
        return failure.empty();
    }

    sqlite3* db = nullptr;
    mutable std::string failure;
};

QByteArray quoted(const QString& name)
{
    return '"' + name.toUtf8() + '"';
}

/// The tables and fields that the index holds.
std::vector<std::pair<QString, QStringList>> indexedTables(const Database& database)
{
    std::vector<std::pair<QString, QStringList>> tables;
    for (const QString& table : database.tableNames()) {
        const TableDef definition = database.storedDefinition(table);
        QStringList fields;
        for (const int field : indexedFieldsOf(definition))
            fields << definition.fields[field].name;
        if (!fields.isEmpty())
            tables.emplace_back(table, fields);
    }
    return tables;
}

/// As in a practice whose index was never built: its two declared tables empty, and none of its own tables and
/// triggers. The file is compacted, so that the build grows it as it would grow a practice's.
void emptyIndex(Database& database)
{
    for (const QString& table : database.tableNames()) {
        database.setTrigger(changeTriggerOf(table), {});
        database.setTrigger(insertTriggerOf(table), {});
    }
    for (const QString& name : {kFullTextWords, kFullTextOccurrences}) {
        const TableDef declared = database.storedDefinition(name);
        database.dropTable(name).orThrow();
        database.createTable(declared).orThrow();
    }
    for (const QString& name : {kFullTextChecks, kFullTextChanged})
        database.dropTable(name).orThrow();
    database.reopen(OpenMode::Exclusive).orThrow();
    database.vacuum().orThrow();
    database.reopen(OpenMode::Shared).orThrow();
}

/// One contentless full-text table a table, filled from its rows by one statement in a transaction of its own.
void buildPlain(const Plain& plain, const std::vector<std::pair<QString, QStringList>>& tables)
{
    for (const auto& [table, fields] : tables) {
        if (!plain.failure.empty())
            return;
        QByteArray columns;
        for (const QString& field : fields)
            columns += (columns.isEmpty() ? "" : ", ") + quoted(field);
        const QByteArray index = quoted("ft_" + table);
        plain.run("BEGIN IMMEDIATE; CREATE VIRTUAL TABLE " + index + " USING fts5(" + columns +
                  ", content = '', detail = column, tokenize = 'unicode61 remove_diacritics 2'); INSERT INTO " + index +
                  "(rowid, " + columns + ") SELECT id, " + columns + " FROM " + quoted(table) +
                  " WHERE _deleted = 0; COMMIT");
    }
}

/// A plain program's look-up of the words of one field: a contentless table of that field alone, and one statement
/// prepared once.
class PlainLookUp {
public:
    PlainLookUp(const Plain& plain, const QString& table, const QString& field)
    {
        const QByteArray index = quoted("ft_" + table + '_' + field);
        plain.run("BEGIN IMMEDIATE; CREATE VIRTUAL TABLE " + index +
                  " USING fts5(w, content = '', tokenize = 'unicode61 remove_diacritics 2'); INSERT INTO " + index +
                  "(rowid, w) SELECT id, " + quoted(field) + " FROM " + quoted(table) + " WHERE _deleted = 0; COMMIT");
        sqlite3_prepare_v2(plain.db, "SELECT rowid FROM " + index + " WHERE " + index + " MATCH ?", -1, &statement_,
                           nullptr);
    }
    ~PlainLookUp() { sqlite3_finalize(statement_); }
    PlainLookUp(const PlainLookUp&) = delete;
    PlainLookUp& operator=(const PlainLookUp&) = delete;

    std::set<int> find(const QString& text) const
    {
        QStringList words{text.toLower() + '*'};
        for (int length = 3; length < text.size(); ++length)
            words << text.left(length).toLower();
        const QByteArray match = words.join(" OR ").toUtf8();
        sqlite3_reset(statement_);
        sqlite3_bind_text(statement_, 1, match.constData(), int(match.size()), SQLITE_TRANSIENT);
        std::set<int> ids;
        while (sqlite3_step(statement_) == SQLITE_ROW)
            ids.insert(sqlite3_column_int(statement_, 0));
        return ids;
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};

/// The bytes of the pages that the tables chosen by `tables`, an SQL condition on their names, hold with their
/// indexes: what a backup packs of them.
double bytesOfTables(const QString& path, const QByteArray& tables)
{
    sqlite3* db = nullptr;
    double bytes = 0;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        waitAsTheProjectDoes(db);
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT sum(pgsize) FROM dbstat('main', 1) WHERE name IN (SELECT name FROM sqlite_schema "
                           "WHERE " +
                               tables + ")",
                           -1, &query, nullptr);
        if (sqlite3_step(query) == SQLITE_ROW)
            bytes = sqlite3_column_double(query, 0);
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return bytes;
}

/// The index's tables, those that the practice declares and its own, with the chunks of its occurrences.
double bytesOfIndex(const QString& path)
{
    return bytesOfTables(path, "tbl_name IN ('" + kFullTextWords.toUtf8() + "', '" + kFullTextOccurrences.toUtf8() +
                                   "_packed', '" + kFullTextChecks.toUtf8() + "', '" + kFullTextChanged.toUtf8() +
                                   "')");
}

double bytesOfPlainIndex(const QString& path)
{
    return bytesOfTables(path, "tbl_name GLOB 'ft_*'");
}

/// The plain program's build on a copy of the practice that `copied` makes: what it spent, and its index's bytes.
struct PlainBuild {
    Spent spent;
    double bytes = 0;
    std::string failure;
};

PlainBuild plainBuildOn(const QString& copy, const std::function<bool()>& copied,
                        const std::vector<std::pair<QString, QStringList>>& tables)
{
    PlainBuild build;
    QFile::remove(copy);
    if (!copied()) {
        build.failure = "The copy of the practice for the plain program failed (is the disk full?).";
        return build;
    }
    {
        const Plain plain(copy);
        OtherStation other(copy, "KARTA");
        build.spent = spentOn([&] { buildPlain(plain, tables); });
        build.failure = plain.failure;
    }
    build.bytes = bytesOfPlainIndex(copy);
    return build;
}

ZEPIR_FIGURES(rebuild)
{
    // Kept to the end: destroyed among the statics, it would check its numbers after the table layer's caches are gone.
    static const Station& station = *new Station;
    static const TempFolder folder;
    static const bool filled = [] {
        fillSample(station.db(), SampleSize::large());
        return true;
    }();
    (void)filled;
    // Each of our builds is paired with a plain one, and which of the two goes first alternates from run to run, so
    // that neither side meets the machine only after the other has warmed or loaded it.
    static int runs = 0;
    const bool plainFirst = runs++ % 2 == 1;
    const QString before = folder / "before.dbc";
    const QString copy = folder / "plain.dbc";
    for (auto _ : state) {
        if (station.db().hasTable(kFullTextChecks))
            emptyIndex(station.db());
        QFile::remove(before);
        if (!station.db().snapshot(before)) {
            state.SkipWithError("The copy of the practice for the plain program failed (is the disk full?).");
            break;
        }
        const auto tables = indexedTables(station.db());
        const auto buildOurs = [&](const char* blockName) {
            OtherStation other(station.db().path(), "KARTA");
            cusfulltext builder(station.db());
            const Spent spent = spentOn([&] { EXPECT_TRUE(builder.indexuj_databazi()); });
            state.counters[blockName] = other.longestWaitMs();
            state.counters["fulltext.words"] = double(builder.words());
            state.counters["fulltext.occurrences"] = double(builder.occurrences());
            return spent;
        };
        const auto paired = [&](const char* blockName, Spent& spent, PlainBuild& plain,
                                const std::function<bool()>& copied) {
            if (!plainFirst)
                spent = buildOurs(blockName);
            plain = plainBuildOn(copy, copied, tables);
            if (plainFirst && plain.failure.empty())
                spent = buildOurs(blockName);
            return plain.failure.empty();
        };
        Spent firstBuild;
        Spent rebuild;
        PlainBuild firstPlain;
        PlainBuild rebuildPlain;
        // The first build's plain one starts from the practice as it was before the index, as ours does; the
        // rebuild's from the practice with the index that the first left, as ours does, and the look-ups search it.
        if (!paired("fulltext.first_block_ms", firstBuild, firstPlain, [&] { return QFile::copy(before, copy); })) {
            state.SkipWithError(firstPlain.failure.c_str());
            break;
        }
        // As a practice that switches the index on holds it, before any rebuild.
        const double indexBytes = bytesOfIndex(station.db().path());
        if (indexBytes <= 0 || firstPlain.bytes <= 0) {
            state.SkipWithError("The pages of the indexes could not be counted.");
            break;
        }
        if (!paired("fulltext.block_ms", rebuild, rebuildPlain, [&] { return station.db().snapshot(copy).ok(); })) {
            state.SkipWithError(rebuildPlain.failure.c_str());
            break;
        }
        state.counters["fulltext.first_build_ms"] = firstBuild.ms;
        state.counters["fulltext.first_build_plain_ms"] = firstPlain.spent.ms;
        state.counters["fulltext.first_build_ratio"] = firstBuild.ms / firstPlain.spent.ms;
        state.counters["fulltext.first_build_cpu_ratio"] = firstBuild.cpuMs / firstPlain.spent.cpuMs;
        state.counters["fulltext.rebuild_ms"] = rebuild.ms;
        state.counters["fulltext.rebuild_plain_ms"] = rebuildPlain.spent.ms;
        state.counters["fulltext.rebuild_ratio"] = rebuild.ms / rebuildPlain.spent.ms;
        state.counters["fulltext.rebuild_cpu_ratio"] = rebuild.cpuMs / rebuildPlain.spent.cpuMs;
        state.counters["fulltext.size_mb"] = indexBytes / 1e6;
        state.counters["fulltext.plain_size_mb"] = firstPlain.bytes / 1e6;
        state.counters["fulltext.size_ratio"] = indexBytes / firstPlain.bytes;

        // The look-ups in turns, so that both meet the same machine.
        const Plain plain(copy);
        const PlainLookUp names(plain, "UCTY", "HJMENO");
        if (!plain.failure.empty()) {
            state.SkipWithError(plain.failure.c_str());
            break;
        }
        Spent ours;
        Spent theirs;
        for (int round = 0; round < kLookUps; ++round) {
            std::set<int> found;
            std::set<int> plainFound;
            ours += spentOn([&] { found = fullTextIds(station.db(), {"UCTY", "HJMENO", "NOVAKOVA", false}); });
            theirs += spentOn([&] { plainFound = names.find("NOVAKOVA"); });
            EXPECT_FALSE(found.empty());
            EXPECT_EQ(found, plainFound);
        }
        state.counters["fulltext.lookup_ms"] = ours.ms / kLookUps;
        state.counters["fulltext.lookup_plain_ms"] = theirs.ms / kLookUps;
        state.counters["fulltext.lookup_ratio"] = ours.ms / theirs.ms;
        state.counters["fulltext.lookup_cpu_ratio"] = ours.cpuMs / theirs.cpuMs;
    }
}

/// Set in a fresh copy of this benchmark, to the number of patients of the practice whose first build it measures.
constexpr char kFreshBuild[] = "ZEPIR_FRESH_FIRST_BUILD";

/// The first build into an empty index while another station saves its cards, in a process that has built nothing
/// before, as in a practice that switches the index on: the memory that an earlier build freed would hide its peak.
/// At ten times the size the plain program builds its index of a copy too, under the same station.
void freshFirstBuild(benchmark::State& state)
{
    const int patients = qEnvironmentVariableIntValue(kFreshBuild);
    for (auto _ : state) {
        const Station station;
        fillSample(station.db(), SampleSize::of(patients));
        {
            OtherStation other(station.db().path(), "KARTA");
            cusfulltext builder(station.db());
            Spent spent;
            state.counters["peak_mb"] =
                peakMegabytesAboveStartOf([&] { spent = spentOn([&] { EXPECT_TRUE(builder.indexuj_databazi()); }); });
            state.counters["wait_ms"] = other.longestWaitMs();
            state.counters["ms"] = spent.ms;
            state.counters["cpu_ms"] = spent.cpuMs;
        }
        if (patients == SampleSize::large().patients)
            continue;
        const TempFolder folder;
        const QString copy = folder / "plain.dbc";
        if (!station.db().snapshot(copy)) {
            state.SkipWithError("The copy of the tenfold practice for the plain program failed (is the disk full?).");
            break;
        }
        const auto tables = indexedTables(station.db());
        // The copy holds our index too, which the plain program's leaves alone.
        Spent spent;
        {
            const Plain plain(copy);
            OtherStation other(copy, "KARTA");
            spent = spentOn([&] { buildPlain(plain, tables); });
            if (!plain.failure.empty()) {
                state.SkipWithError(plain.failure.c_str());
                break;
            }
        }
        state.counters["plain_ms"] = spent.ms;
        state.counters["plain_cpu_ms"] = spent.cpuMs;
        const double ours = bytesOfIndex(station.db().path());
        const double plainBytes = bytesOfPlainIndex(copy);
        if (ours <= 0 || plainBytes <= 0) {
            state.SkipWithError("The pages of the tenfold practice's indexes could not be counted.");
            break;
        }
        state.counters["size_ratio"] = ours / plainBytes;
    }
}

[[maybe_unused]] const bool freshFirstBuildRegistered = [] {
    if (qEnvironmentVariableIsSet(kFreshBuild))
        benchmark::RegisterBenchmark("freshFirstBuild", freshFirstBuild)->Iterations(1)->Repetitions(1);
    return true;
}();

/// The figures of a fresh copy of this benchmark that measured the first build of a practice of so many patients, by
/// name; empty when it failed, which it has told on its error output.
std::map<QString, double> firstBuildInFreshProcess(int patients)
{
    QProcess copy;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kFreshBuild, QString::number(patients));
    copy.setProcessEnvironment(environment);
    copy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    copy.start(QCoreApplication::applicationFilePath(), {"--benchmark_filter=^freshFirstBuild"});
    std::map<QString, double> figures;
    if (!copy.waitForFinished(-1) || copy.exitStatus() != QProcess::NormalExit || copy.exitCode() != 0)
        return figures;
    for (const QByteArray& line : copy.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 2)
            figures[QString::fromUtf8(words[0])] = words[1].toDouble();
    }
    return figures;
}

/// The first build at the large practice's size and at ten times it, each in a fresh process, once a process: the
/// tenfold practice takes minutes to make and to index.
ZEPIR_FIGURES(growth)
{
    static const auto [large, tenfold] = [] {
        auto atSize = firstBuildInFreshProcess(SampleSize::large().patients);
        return std::pair(std::move(atSize), firstBuildInFreshProcess(10 * SampleSize::large().patients));
    }();
    for (auto _ : state) {
        if (large.empty() || tenfold.empty()) {
            state.SkipWithError("The first build in a fresh process failed.");
            break;
        }
        state.counters["fulltext.first_build_growth"] = tenfold.at("ms") / large.at("ms");
        // Which of the two moved, where the growth moves between processes.
        state.counters["fulltext.growth_large_ms"] = large.at("ms");
        state.counters["fulltext.growth_tenfold_ms"] = tenfold.at("ms");
        state.counters["fulltext.tenfold_wait_ms"] = tenfold.at("wait_ms");
        state.counters["fulltext.first_build_peak_mb"] = large.at("peak_mb");
        state.counters["fulltext.tenfold_first_build_peak_mb"] = tenfold.at("peak_mb");
        state.counters["fulltext.tenfold_first_build_ratio"] = tenfold.at("ms") / tenfold.at("plain_ms");
        state.counters["fulltext.tenfold_first_build_cpu_ratio"] = tenfold.at("cpu_ms") / tenfold.at("plain_cpu_ms");
        state.counters["fulltext.tenfold_size_ratio"] = tenfold.at("size_ratio");
    }
}

} // namespace
} // namespace zepir
