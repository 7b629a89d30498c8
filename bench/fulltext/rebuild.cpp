#include "framework/selection/fulltext.h"
#include "framework/selection/fulltext_index.h"
#include "support/base/temp_folder.h"
#include "support/figures.h"
#include "support/other_station.h"
#include "support/plain_wait.h"
#include "support/sample/sample.h"
#include "support/station/station.h"

#include <gtest/gtest.h>

#include <QFile>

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
    const QString copy = folder / "plain.dbc";
    for (auto _ : state) {
        Spent firstBuild;
        Spent rebuild;
        if (station.db().hasTable(kFullTextChecks))
            emptyIndex(station.db());
        {
            OtherStation other(station.db().path(), "KARTA");
            cusfulltext builder(station.db());
            firstBuild = spentOn([&] { EXPECT_TRUE(builder.indexuj_databazi()); });
            state.counters["fulltext.first_build_ms"] = firstBuild.ms;
            state.counters["fulltext.first_block_ms"] = other.longestWaitMs();
        }
        {
            OtherStation other(station.db().path(), "KARTA");
            cusfulltext builder(station.db());
            rebuild = spentOn([&] { EXPECT_TRUE(builder.indexuj_databazi()); });
            state.counters["fulltext.rebuild_ms"] = rebuild.ms;
            state.counters["fulltext.block_ms"] = other.longestWaitMs();
            state.counters["fulltext.words"] = double(builder.words());
            state.counters["fulltext.occurrences"] = double(builder.occurrences());
        }
        QFile::remove(copy);
        if (!station.db().snapshot(copy)) {
            state.SkipWithError("The copy of the practice for the plain program failed (is the disk full?).");
            break;
        }
        const auto tables = indexedTables(station.db());
        {
            const Plain plain(copy);
            OtherStation other(copy, "KARTA");
            const Spent plainBuild = spentOn([&] { buildPlain(plain, tables); });
            if (!plain.failure.empty()) {
                state.SkipWithError(plain.failure.c_str());
                break;
            }
            state.counters["fulltext.rebuild_plain_ms"] = plainBuild.ms;
            state.counters["fulltext.rebuild_ratio"] = rebuild.ms / plainBuild.ms;
            state.counters["fulltext.rebuild_cpu_ratio"] = rebuild.cpuMs / plainBuild.cpuMs;
            state.counters["fulltext.first_build_ratio"] = firstBuild.ms / plainBuild.ms;
            state.counters["fulltext.first_build_cpu_ratio"] = firstBuild.cpuMs / plainBuild.cpuMs;
        }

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

/// The first build at the large practice's size and at ten times it, each into an empty index while another station
/// saves its cards, measured once a process: the tenfold practice takes minutes to make and to index. At ten times the
/// size the plain program builds its index of a copy too, under the same station.
ZEPIR_FIGURES(growth)
{
    struct Build {
        Spent spent;
        double peakMb;        ///< of resident memory, above what the process held as the build began
        double longestWaitMs; ///< of the other station's saves
        Spent plain;
        std::string failure; ///< of the plain side, which then measured nothing
    };
    static const auto [large, tenfold] = [] {
        const auto firstBuildOf = [](const SampleSize& size, bool withPlain) {
            const Station station;
            fillSample(station.db(), size);
            Build build{};
            {
                OtherStation other(station.db().path(), "KARTA");
                cusfulltext builder(station.db());
                build.peakMb = peakMegabytesAboveStartOf(
                    [&] { build.spent = spentOn([&] { EXPECT_TRUE(builder.indexuj_databazi()); }); });
                build.longestWaitMs = other.longestWaitMs();
            }
            if (withPlain) {
                const TempFolder folder;
                const QString copy = folder / "plain.dbc";
                if (!station.db().snapshot(copy)) {
                    build.failure =
                        "The copy of the tenfold practice for the plain program failed (is the disk full?).";
                    return build;
                }
                const auto tables = indexedTables(station.db());
                const Plain plain(copy);
                OtherStation other(copy, "KARTA");
                build.plain = spentOn([&] { buildPlain(plain, tables); });
                build.failure = plain.failure;
            }
            return build;
        };
        const Build atSize = firstBuildOf(SampleSize::large(), false);
        return std::pair(atSize, firstBuildOf(SampleSize::of(10 * SampleSize::large().patients), true));
    }();
    for (auto _ : state) {
        if (!tenfold.failure.empty()) {
            state.SkipWithError(tenfold.failure.c_str());
            break;
        }
        state.counters["fulltext.first_build_growth"] = tenfold.spent.ms / large.spent.ms;
        // Which of the two moved, where the growth moves between processes.
        state.counters["fulltext.growth_large_ms"] = large.spent.ms;
        state.counters["fulltext.growth_tenfold_ms"] = tenfold.spent.ms;
        state.counters["fulltext.tenfold_wait_ms"] = tenfold.longestWaitMs;
        state.counters["fulltext.first_build_peak_mb"] = large.peakMb;
        state.counters["fulltext.tenfold_first_build_peak_mb"] = tenfold.peakMb;
        state.counters["fulltext.tenfold_first_build_ratio"] = tenfold.spent.ms / tenfold.plain.ms;
        state.counters["fulltext.tenfold_first_build_cpu_ratio"] = tenfold.spent.cpuMs / tenfold.plain.cpuMs;
    }
}

} // namespace
} // namespace zepir
