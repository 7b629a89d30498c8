#include "framework/selection/fulltext.h"
#include "framework/selection/fulltext_index.h"
#include "framework/selection/fulltext_runs.h"
#include "framework/ui/kody/texts.h"
#include "platform/core/collation.h"
#include "platform/table/data_session.h"
#include "platform/table/declaration.h"
#include "support/base/accidents.h"
#include "support/base/temp_folder.h"
#include "support/base/testing.h"
#include "support/crash/crash_points.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <map>
#include <set>
#include <thread>

namespace zepir {
namespace {

TableDef people()
{
    return parseTable(R"(table OSOBY
    id      I
    jmeno   C(20) "Jméno"
    poznamka M "Poznámka"
    tag id primary
    tag jmeno czech)")
        .orThrow();
}

/// The index's words and their occurrences.
QList<TableDef> fullTextTables()
{
    return {parseTable(R"(table SYS_FT
    id I
    tabulka V(10)
    polozka V(10)
    slovo V(32)
    pocet I
    tag id candidate
    tag slovo czech
    tag tabulka)")
                .orThrow(),
            parseTable("table SYS_FTR\n id I\n id_hlava I\n id_table I\n tag id candidate\n tag id_hlava").orThrow()};
}

std::vector<int> found(const Database& db, const QString& text, bool like = false, const QString& field = {})
{
    const std::set<int> ids = fullTextIds(db, {"OSOBY", field, text, like});
    return {ids.begin(), ids.end()};
}

/// Changes rows as a window's save does: through a buffer, with the index kept in the same transaction.
void save(const Database& db, const std::function<void(Cursor&)>& change)
{
    DataSession session;
    Cursor& rows = session.add(db.cursor("OSOBY"), "OSOBY");
    rows.setOrder("id");
    rows.setBuffering(Buffering::OptimisticTable);
    change(rows);
    db.transact([&] {
          FullTextUpkeep upkeep(db, session.cursors());
          session.save().orThrow();
          upkeep.write();
      }).orThrow();
}

TEST(FullTextIndex, SplitsAndFindsWords)
{
    EXPECT_EQ(wordsOf("ABC-DEF"), (QStringList{"ABC-DEF", "ABC", "DEF"}));
    EXPECT_EQ(wordsOf("S.R.O."), (QStringList{"S.R.O."}));
    EXPECT_EQ(wordsOf("(ABC) XY"), (QStringList{"(ABC)", "ABC"}));
    EXPECT_EQ(wordsOf("A!B~C TAB\tX"), (QStringList{"A!B~C", "TAB\tX"}));
    EXPECT_EQ(wordsOf("  --ABC--DE..FGH- \t\t"), (QStringList{"--ABC--DE..FGH-", "ABC", "FGH"}));
    EXPECT_EQ(keptWordsOf(QString(40, 'x') + "-yy"), (QStringList{QString(32, 'X'), QString(32, 'X')}));
    EXPECT_EQ(uvolni_slova("a,b.c/d-e_f&g|h@i#j$k%l*m(n)o+p=q[r]s{t}u\\v;w:x\"y<z>1?2'3!"),
              "a b c d e f g h i j k l m n o p q r s t u v w x y z 1 2 3!");

    TableDef withMemo = people();
    withMemo.fields[2].comment = "<NOCPTRANS>";
    Database db = Database::inMemory(QList<TableDef>{withMemo} + fullTextTables());
    const std::tuple<int, const char*, const char*> rows[] = {
        {7, "Dvořák", "žluťoučký kůň"}, {8, "ABC-DEF abc-def", "dvorak"}, {9, "Nováková", ""}};
    for (const auto& [id, jmeno, poznamka] : rows)
        db.append(Record(withMemo).set("id", id).set("jmeno", jmeno).set("poznamka", poznamka));

    cusfulltext builder(db);
    ASSERT_TRUE(builder.indexuj_databazi());
    EXPECT_EQ(builder.words(), 5);
    EXPECT_EQ(db.rows("SYS_FT").matching("slovo", "ABC-DEF").first()->get<int>("pocet"), 2);
    EXPECT_FALSE(db.rows("SYS_FT").matching("polozka", "POZNAMKA").exists());
    EXPECT_EQ(db.rows("SYS_FTR").count(), 8);
    EXPECT_EQ(fullTextState(db), FullTextState::Complete);
    EXPECT_EQ(fullTextFaults(db), QStringList());

    EXPECT_EQ(found(db, "DVORAK"), std::vector<int>{7});
    EXPECT_EQ(found(db, "NOVAKOVA"), std::vector<int>{9});
    EXPECT_EQ(found(db, "NOVAKOVAS"), std::vector<int>{9});
    EXPECT_EQ(found(db, "VORA", true), std::vector<int>{7});
    EXPECT_EQ(found(db, "B*D", true), std::vector<int>{8});
    EXPECT_EQ(found(db, "B%D", true), std::vector<int>{});
    EXPECT_EQ(fullTextIds(db, {"OSOBY", {}, "DVORAK", false}, {"OSOBY.JMENO"}).size(), 0U);

    // Stopped while the rows are read, it changes nothing: a row appended past it is found as it was before.
    cusfulltext stopped(db);
    stopped.break_it = [] { return true; };
    db.append(Record(withMemo).set("id", 10).set("jmeno", "Zelený"));
    EXPECT_FALSE(stopped.indexuj_databazi());
    EXPECT_EQ(found(db, "DVORAK"), std::vector<int>{7});
    EXPECT_EQ(found(db, "ZELENY"), std::vector<int>{10});
    EXPECT_THAT(fullTextFaults(db).join('\n'), HasText("chybí 1 výskytů slov (první: ZELENY"));

    // A rebuild whether the index grows, shrinks or grows again: the words are numbered from 1 without gaps.
    for (int grows : {1, 0, 1}) {
        db.rows("OSOBY")
            .withDeleted()
            .where(Expr::field("id") == 8 || Expr::field("id") == 10)
            .update([&](Record& row) { row.setDeleted(!grows); });
        cusfulltext again(db);
        ASSERT_TRUE(again.indexuj_databazi());
        EXPECT_EQ(db.rows("SYS_FT").count(), again.words());
        EXPECT_EQ(db.rows("SYS_FT").orderedBy("id").last()->get<int>("id"), again.words());
        EXPECT_EQ(db.rows("SYS_FTR").count(), again.occurrences());
        EXPECT_EQ(found(db, "ZELENY"), grows ? std::vector<int>{10} : std::vector<int>{});
        EXPECT_EQ(found(db, "ABC"), grows ? std::vector<int>{8} : std::vector<int>{});
        EXPECT_EQ(found(db, "DVORAK"), std::vector<int>{7});
    }
}

TEST(FullTextIndex, KeepsTheWordsOfEveryValueAsTheLookUpCutsThem)
{
    Database db = Database::inMemory(QList<TableDef>{people()} + fullTextTables());
    const std::pair<const char*, QString> rows[] = {
        {"  Žluťoučký ", "kůň\r\núpěl  ĎÁBELSKÉ ódy\n"},
        {"µ-ßŁ ł§°x", QString(40, u'ř') + "-yy " + QString(33, 'a')},
        {"a\tbc TAB\tX", "  (ABC) ABC-DEF abc-def\r\n\r\n"},
        {"Ĺĺ ŇŘ ő,ů", "   "},
        {"", "s.r.o. S.R.O. --ABC--DE..FGH-"},
    };
    int id = 0;
    for (const auto& [jmeno, poznamka] : rows)
        db.append(Record(people()).set("id", ++id).set("jmeno", jmeno).set("poznamka", poznamka));

    std::map<std::pair<QString, QString>, int> expected;
    for (const Record& row : db.rows("OSOBY").toList()) {
        for (const QString field : {"JMENO", "POZNAMKA"}) {
            for (const QString& word : keptWordsOf(row.get<QString>(field)))
                ++expected[{field, word}];
        }
    }
    cusfulltext builder(db);
    ASSERT_TRUE(builder.collect());
    std::map<std::pair<QString, QString>, int> built;
    for (const cusfulltext::Word& word : builder.wordList())
        built[{word.field, word.word}] += word.count;
    EXPECT_EQ(built, expected);
    EXPECT_TRUE(expected.contains({"POZNAMKA", QString(32, u'R')}));
}

TEST(FullTextIndex, FindsAWordByTheLettersItBeginsWithThoughTheyEndInTheCOfACh)
{
    Database db = Database::inMemory(QList<TableDef>{people()} + fullTextTables());
    db.append(Record(people()).set("id", 1).set("jmeno", "Pechová"));
    db.append(Record(people()).set("id", 2).set("jmeno", "Pecka"));
    db.append(Record(people()).set("id", 3).set("jmeno", "Peroutka"));
    ASSERT_TRUE(cusfulltext(db).indexuj_databazi());
    EXPECT_EQ(found(db, "PEC"), (std::vector<int>{1, 2}));
    EXPECT_EQ(found(db, "PECH"), std::vector<int>{1});
    EXPECT_EQ(found(db, "PER"), std::vector<int>{3});
}

TEST(FullTextIndex, FindsASavedRowByItsWordsOfToday)
{
    Database db = Database::inMemory(QList<TableDef>{people()} + fullTextTables());
    for (const auto& [id, name] : {std::pair(1, "Dvořák Jan"), {2, "Černý Petr"}, {3, "Dvořák Karel"}})
        db.append(Record(people()).set("id", id).set("jmeno", name));
    ASSERT_TRUE(cusfulltext(db).indexuj_databazi());

    save(db, [](Cursor& rows) {
        rows.seek(1);
        rows.set("jmeno", "Černý Jan");
        rows.append(rows.blank().set("id", 4).set("jmeno", "Zelená Dvořáková"));
        rows.seek(3);
        rows.remove();
    });
    EXPECT_EQ(found(db, "CERNY"), (std::vector<int>{1, 2}));
    EXPECT_EQ(found(db, "JAN"), std::vector<int>{1});
    EXPECT_EQ(found(db, "DVORAK"), std::vector<int>{4});
    EXPECT_EQ(found(db, "ZELENA"), std::vector<int>{4});
    EXPECT_EQ(found(db, "KAREL"), std::vector<int>{});
    EXPECT_EQ(fullTextFaults(db), QStringList());

    // A word that one row loses and another gains in one save, and a word twice in a row.
    save(db, [](Cursor& rows) {
        rows.seek(1);
        rows.set("jmeno", "Černý Petr");
        rows.seek(2);
        rows.set("jmeno", "Jan Jan");
    });
    EXPECT_EQ(found(db, "JAN"), std::vector<int>{2});
    EXPECT_EQ(found(db, "PETR"), std::vector<int>{1});
    EXPECT_EQ(db.rows("SYS_FT").matching("slovo", "JAN").first()->get<int>("pocet"), 2);
    EXPECT_EQ(fullTextFaults(db), QStringList());
    save(db, [](Cursor& rows) {
        rows.seek(1);
        rows.set("jmeno", "Černý Jan");
        rows.seek(2);
        rows.set("jmeno", "Černý Petr");
    });

    // Written past the index, a row is not found by the words that it lost; occurrences sent to another row find
    // neither it nor miss the row that holds the word.
    db.rows("OSOBY").matching("id", 2).update([](Record& row) { row.set("jmeno", "Bílý Petr"); });
    EXPECT_EQ(found(db, "CERNY"), std::vector<int>{1});
    const int jan = db.rows("SYS_FT").matching("slovo", "JAN").first()->get<int>("id");
    db.rows("SYS_FTR").matching("id_hlava", jan).update([](Record& row) { row.set("id_table", 4); });
    EXPECT_EQ(found(db, "JAN"), std::vector<int>{1});
    const QString faults = fullTextFaults(db).join('\n');
    EXPECT_THAT(faults, HasText("ukazuje na záznam 4, který slovo JAN v položce JMENO tabulky OSOBY neobsahuje"));
    EXPECT_THAT(faults, HasText("ukazuje na záznam 2, který slovo CERNY"));
    EXPECT_THAT(faults, HasText("Fulltextový index vytvořte znovu."));

    ASSERT_TRUE(cusfulltext(db).indexuj_databazi());
    EXPECT_EQ(found(db, "JAN"), std::vector<int>{1});
    EXPECT_EQ(found(db, "BILY"), std::vector<int>{2});
    EXPECT_EQ(fullTextFaults(db), QStringList());
}

TEST(FullTextIndex, ReadsAgainOnlyTheRowsThatItCannotVouchFor)
{
    Database db = Database::inMemory(QList<TableDef>{people()} + fullTextTables());
    for (const auto& [id, name] : {std::pair(1, "Dvořák Jan"), {2, "Černý Petr"}, {3, "Dvořák Karel"}})
        db.append(Record(people()).set("id", id).set("jmeno", name));
    ASSERT_TRUE(cusfulltext(db).indexuj_databazi());

    // Written past the index, a row is found by its words of today and by none that it lost, also after a save of
    // it, whose upkeep knows only what the row held just before.
    db.rows("OSOBY").matching("id", 2).update([](Record& row) { row.set("jmeno", "Bílý Petr"); });
    EXPECT_EQ(found(db, "BILY"), std::vector<int>{2});
    save(db, [](Cursor& rows) {
        rows.seek(2);
        rows.set("jmeno", "Bílý Pavel");
        rows.seek(1);
        rows.set("jmeno", "Dvořák Josef");
    });
    EXPECT_EQ(found(db, "CERNY"), std::vector<int>{});
    EXPECT_EQ(found(db, "PAVEL"), std::vector<int>{2});
    EXPECT_EQ(found(db, "JOSEF"), std::vector<int>{1});
    // The row saved through the window alone is vouched for by the index again: its mark went with the save.
    EXPECT_FALSE(db.rows("_SYS_FTZ").matching("id", 1).exists());
    EXPECT_TRUE(db.rows("_SYS_FTZ").matching("id", 2).exists());

    // A damaged word row or check sends no search to a row that does not hold the word.
    db.rows("SYS_FT").matching("slovo", "KAREL").update([](Record& word) { word.set("slovo", "KAMIL"); });
    EXPECT_EQ(found(db, "KAMIL"), std::vector<int>{});
    // Nor does it hide the row that holds the word renamed, which no check of a word found would tell.
    EXPECT_EQ(found(db, "KAREL"), std::vector<int>{3});
    const int dvorak = db.rows("SYS_FT").matching("slovo", "DVORAK").first()->get<int>("id");
    db.rows("_SYS_FTK").matching("id_hlava", dvorak).update([](Record& check) { check.set("kontrola", 7); });
    EXPECT_EQ(found(db, "DVORAK"), (std::vector<int>{1, 3}));
    EXPECT_THAT(fullTextFaults(db).join('\n'), HasText("Fulltextový index vytvořte znovu."));

    // Without a trigger that marks the rows written past it, the index vouches for nothing.
    for (const char* trigger : {"_ft_OSOBY", "_fti_OSOBY"}) {
        ASSERT_TRUE(cusfulltext(db).indexuj_databazi());
        EXPECT_EQ(db.rows("_SYS_FTZ").count(), 0);
        db.setTrigger(trigger, {});
        db.rows("OSOBY").matching("id", 3).update([](Record& row) { row.set("jmeno", "Zelený Karel"); });
        const int added = db.rows("OSOBY").withDeleted().orderedBy("id").last()->get<int>("id") + 1;
        db.append(Record(people()).set("id", added).set("jmeno", "Dvořák Ivan"));
        EXPECT_EQ(found(db, "DVORAK"), (std::vector<int>{1, added})) << trigger;
        EXPECT_EQ(found(db, "KAREL"), std::vector<int>{3}) << trigger;
        EXPECT_THAT(fullTextFaults(db).join('\n'), HasText("Fulltextový index nesleduje změny tabulky OSOBY."));
        db.rows("OSOBY").matching("id", added).remove();
        db.rows("OSOBY").matching("id", 3).update([](Record& row) { row.set("jmeno", "Dvořák Karel"); });
    }
}

TEST(FullTextIndex, FindsARowWhoseOccurrencesAreDamagedOrThatWasAppendedPastIt)
{
    Database db = Database::inMemory(QList<TableDef>{people()} + fullTextTables());
    for (const auto& [id, name] : {std::pair(1, "Dvořák Jan"), {2, "Černý Petr"}, {3, "Dvořák Karel"}})
        db.append(Record(people()).set("id", id).set("jmeno", name));
    ASSERT_TRUE(cusfulltext(db).indexuj_databazi());

    // Rows appended in bulk, past any window's save, are found by their words at once.
    Cursor rows = db.cursor("OSOBY");
    rows.appendAll({Record(people()).set("id", 4).set("jmeno", "Dvořák Ivan"),
                    Record(people()).set("id", 5).set("jmeno", "Zelený Ivan").set("poznamka", "alergie na pyl")});
    EXPECT_EQ(found(db, "IVAN"), (std::vector<int>{4, 5}));
    EXPECT_EQ(found(db, "ALERGIE", false, "poznamka"), std::vector<int>{5});
    EXPECT_EQ(found(db, "DVORAK"), (std::vector<int>{1, 3, 4}));

    // An occurrence lost, or each of a word's: the check knows it, and the rows answer.
    ASSERT_TRUE(cusfulltext(db).indexuj_databazi());
    const int dvorak = db.rows("SYS_FT").matching("slovo", "DVORAK").first()->get<int>("id");
    db.rows("SYS_FTR").where(Expr::field("id_hlava") == dvorak && Expr::field("id_table") == 3).remove();
    EXPECT_EQ(found(db, "DVORAK"), (std::vector<int>{1, 3, 4}));
    db.rows("SYS_FTR").matching("id_hlava", dvorak).remove();
    EXPECT_EQ(found(db, "DVORAK"), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(found(db, "DVO"), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(found(db, "CERNY"), std::vector<int>{2});
    EXPECT_THAT(fullTextFaults(db).join('\n'), HasText("Fulltextovému indexu chybí 3 výskytů slov"));
}

/// Flips the chunk of a word's occurrences as a failing disk might, past the program.
void damageChunkOf(const QString& path, int word)
{
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
    const QByteArray sql = "UPDATE SYS_FTR_packed SET data = data || x'00' WHERE grp = " + QByteArray::number(word);
    EXPECT_EQ(sqlite3_exec(raw, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_changes(raw), 1);
    sqlite3_close(raw);
}

// The index is made from the rows: a chunk of it that does not decode stops neither a save nor a search, the index's
// check names it, and the rebuild writes the index anew over it.
TEST(FullTextIndex, ADamagedChunkOfItsOccurrencesIsTheIndexsOwnFault)
{
    TempFolder folder;
    const QString path = folder / "osoby.dbc";
    QList<TableDef> tables = QList<TableDef>{people()} + fullTextTables();
    tables.back().packedBy = "id_hlava";
    Database db = Database::create(path, tables).orThrow();
    for (const auto& [id, name] : {std::pair(1, "Dvořák Jan"), {2, "Černý Petr"}, {3, "Dvořák Karel"}})
        db.append(Record(people()).set("id", id).set("jmeno", name));
    ASSERT_TRUE(cusfulltext(db).indexuj_databazi());
    const auto dvorak = [&] { return db.rows("SYS_FT").matching("slovo", "DVORAK").first()->get<int>("id"); };

    damageChunkOf(path, dvorak());
    EXPECT_THAT(fullTextFaults(db).join('\n'), HasText("Tabulka SYS_FTR fulltextového indexu je poškozena."));
    EXPECT_EQ(found(db, "DVORAK"), (std::vector<int>{1, 3}));
    EXPECT_EQ(fullTextState(db), FullTextState::Unfinished);
    ASSERT_TRUE(cusfulltext(db).indexuj_databazi());
    EXPECT_EQ(fullTextFaults(db), QStringList());
    EXPECT_EQ(found(db, "DVORAK"), (std::vector<int>{1, 3}));

    damageChunkOf(path, dvorak());
    save(db, [](Cursor& rows) {
        rows.seek(1);
        rows.set("jmeno", "Novák Jan");
    });
    EXPECT_EQ(db.rows("OSOBY").matching("id", 1).first()->get<QString>("jmeno"), "Novák Jan");
    EXPECT_EQ(fullTextState(db), FullTextState::Unfinished);
    ASSERT_TRUE(cusfulltext(db).indexuj_databazi());
    EXPECT_EQ(fullTextFaults(db), QStringList());
    EXPECT_EQ(found(db, "DVORAK"), std::vector<int>{3});
    EXPECT_EQ(found(db, "NOVAK"), std::vector<int>{1});
}

TEST(FullTextIndex, DoesNotVouchForARowWrittenWhileItIsRebuilt)
{
    Database db = Database::inMemory(QList<TableDef>{people()} + fullTextTables());
    constexpr int kPeople = 3000;
    Transaction transaction(db);
    for (int id = 1; id <= kPeople; ++id)
        db.append(Record(people()).set("id", id).set("jmeno", QString("A%1 B%1").arg(id, 4, 10, QChar('0'))));
    transaction.commit().orThrow();
    ASSERT_TRUE(cusfulltext(db).indexuj_databazi());

    // One row is written after the rebuild has read it, another by a save while the new index is written, whose
    // upkeep leaves an index being built alone.
    cusfulltext builder(db);
    builder.rowsPerPortion = 1000;
    qint64 read = 0;
    builder.zobraz_zaznam = [&] {
        if (++read == 100)
            db.rows("OSOBY").matching("id", 1).update([](Record& row) { row.set("jmeno", "Nový První"); });
    };
    bool saved = false;
    builder.betweenPortions = [&] {
        if (!std::exchange(saved, true))
            save(db, [](Cursor& rows) {
                rows.seek(2);
                rows.set("jmeno", "Nový Druhý");
            });
    };
    ASSERT_TRUE(builder.indexuj_databazi());
    EXPECT_TRUE(saved);
    EXPECT_EQ(found(db, "A0001"), std::vector<int>{});
    EXPECT_EQ(found(db, "B0002"), std::vector<int>{});
    EXPECT_EQ(found(db, "NOVY"), (std::vector<int>{1, 2}));
    EXPECT_EQ(found(db, "B0003"), std::vector<int>{3});
    EXPECT_EQ(fullTextFaults(db), QStringList());

    // An index of the layout before its own tables is not trusted, and its rebuild makes them.
    ASSERT_OK(db.dropTable("_SYS_FTK"));
    EXPECT_EQ(fullTextState(db), FullTextState::Unfinished);
    EXPECT_EQ(found(db, "B0003"), std::vector<int>{});
    ASSERT_TRUE(cusfulltext(db).indexuj_databazi());
    EXPECT_EQ(found(db, "B0003"), std::vector<int>{3});
    EXPECT_EQ(fullTextFaults(db), QStringList());
}

TEST(FullTextIndex, ReplacesAnIndexOfManyTransactions)
{
    Database db = Database::inMemory(QList<TableDef>{people()} + fullTextTables());
    // Each name is three words of its own: more words and more occurrences than one transaction writes.
    constexpr int kPeople = 3000;
    Transaction transaction(db);
    for (int id = 1; id <= kPeople; ++id)
        db.append(Record(people()).set("id", id).set("jmeno", QString("A%1 B%1 C%1").arg(id, 4, 10, QChar('0'))));
    transaction.commit().orThrow();

    for (const int kept : {kPeople, kPeople / 3, kPeople, kPeople}) {
        db.rows("OSOBY").withDeleted().update([&](Record& row) { row.setDeleted(row.get<int>("id") > kept); });
        cusfulltext builder(db);
        builder.rowsPerPortion = 1000;
        int portions = 0;
        builder.betweenPortions = [&] { ++portions; };
        ASSERT_TRUE(builder.indexuj_databazi());
        EXPECT_EQ(builder.words(), 3 * kept);
        EXPECT_GE(portions, 4);
        EXPECT_EQ(db.rows("SYS_FT").count(), builder.words());
        EXPECT_EQ(db.rows("SYS_FTR").count(), builder.occurrences());
        EXPECT_EQ(found(db, "C1000"), std::vector<int>{1000});
        EXPECT_EQ(found(db, QString("B%1").arg(kept, 4, 10, QChar('0'))), std::vector<int>{kept});
        EXPECT_EQ(found(db, "A3000").size(), kept == kPeople ? 1U : 0U);
    }
}

/// Each word after the one before it in Czech, and each occurrence in a row that holds its word.
void expectInCzechOrder(const cusfulltext& built, const Database& db)
{
    const cusfulltext::Words& words = built.wordList();
    for (size_t word = 1; word < words.size(); ++word)
        ASSERT_LE(compareCzech(words[word - 1].word, words[word].word), 0) << words[word].word.toStdString();
    std::map<int, QString> names;
    for (const Record& row : db.rows("OSOBY").toList({"id", "jmeno", "poznamka"}))
        names[row.get<int>("id")] = normalizuj(row.get<QString>("jmeno") + ' ' + row.get<QString>("poznamka"));
    for (const auto& [word, id] : built.occurrenceList())
        ASSERT_TRUE(names[id].contains(words[size_t(word - 1)].word)) << id;
}

TEST(FullTextIndex, NumbersATablesWordsInCzechOrderHoweverTheirValuesAreBatched)
{
    Database db = Database::inMemory(QList<TableDef>{people()} + fullTextTables());
    Transaction transaction(db);
    // Words that recur across rows, and rows that hold no word or only short ones, in no order of the alphabet.
    for (int id = 1; id <= 500; ++id)
        db.append(
            Record(people())
                .set("id", id)
                .set("jmeno", id % 7 == 0 ? QString("ab") : QString("ZETA%1 YPSILON%2 ZETA%1").arg(id % 13).arg(id % 5))
                .set("poznamka", id % 3 ? QString("chobot hora") : QString("pyl-%1").arg(id)));
    transaction.commit().orThrow();

    cusfulltext whole(db);
    whole.valuesPerBatch = 1'000'000;
    ASSERT_TRUE(whole.collect());
    expectInCzechOrder(whole, db);
    const auto position = [&](const QString& text) {
        const auto word = std::find_if(whole.wordList().begin(), whole.wordList().end(),
                                       [&](const cusfulltext::Word& each) { return each.word == text; });
        EXPECT_NE(word, whole.wordList().end()) << text.toStdString();
        return word - whole.wordList().begin();
    };
    // Numbers first; CH is a letter after H.
    EXPECT_EQ(whole.wordList().front().word, "102");
    EXPECT_EQ(position("CHOBOT"), position("HORA") + 1);
    const auto zeta1 = whole.wordList().begin() + position("ZETA1");
    int holdingZeta1 = 0;
    for (int id = 1; id <= 500; ++id)
        holdingZeta1 += id % 7 != 0 && id % 13 == 1;
    EXPECT_EQ(zeta1->count, 2 * holdingZeta1);
    for (const int size : {1, 7, 64}) {
        cusfulltext batched(db);
        batched.valuesPerBatch = size;
        ASSERT_TRUE(batched.collect());
        ASSERT_EQ(batched.words(), whole.words());
        for (qsizetype word = 0; word < whole.words(); ++word) {
            EXPECT_EQ(batched.wordList()[size_t(word)].word, whole.wordList()[size_t(word)].word);
            EXPECT_EQ(batched.wordList()[size_t(word)].field, whole.wordList()[size_t(word)].field);
            EXPECT_EQ(batched.wordList()[size_t(word)].count, whole.wordList()[size_t(word)].count);
        }
        EXPECT_EQ(batched.occurrenceList(), whole.occurrenceList());
    }

    // A table of many words is put in order in parts on several threads, and the parts merged.
    Transaction more(db);
    for (int id = 501; id <= 70'000; ++id)
        db.append(Record(people()).set("id", id).set("jmeno",
                                                     QString("Č%1 H%1").arg(id * 7919 % 100'003, 6, 10, QChar('0'))));
    more.commit().orThrow();
    cusfulltext many(db);
    ASSERT_TRUE(many.collect());
    EXPECT_EQ(many.words(), whole.words() + 2 * 69'500);
    expectInCzechOrder(many, db);
}

TEST(FullTextIndex, RebuildsShowingEachRowAndWritingOnlyWhatChanged)
{
    Database db = Database::inMemory(QList<TableDef>{people()} + fullTextTables());
    for (int id = 1; id <= 30; ++id)
        db.append(Record(people()).set("id", id).set("jmeno", QString("A%1 B%1").arg(id, 4, 10, QChar('0'))));
    db.rows("OSOBY").where(Expr::field("id") > 20).remove();

    // The bar reaches its total, deleted rows and all.
    qint64 total = -1;
    qint64 shown = 0;
    cusfulltext builder(db);
    builder.zobraz_soucet = [&](qint64 rows) { total = rows; };
    builder.zobraz_zaznam = [&] { ++shown; };
    ASSERT_TRUE(builder.indexuj_databazi());
    EXPECT_EQ(shown, total);
    EXPECT_GE(total, 30);

    // A rebuild of an index that holds the rows' words leaves its occurrences and checks alone.
    const Cursor occurrences = db.cursor("SYS_FTR");
    const Cursor checks = db.cursor("_SYS_FTK");
    const quint64 before = occurrences.revision() + checks.revision();
    ASSERT_TRUE(cusfulltext(db).indexuj_databazi());
    EXPECT_EQ(occurrences.revision() + checks.revision(), before);
    EXPECT_EQ(found(db, "B0020"), std::vector<int>{20});
    EXPECT_EQ(fullTextFaults(db), QStringList());

    // One that has changed gets the new words in their places.
    db.rows("OSOBY").matching("id", 1).update([](Record& row) { row.set("jmeno", "Zelený"); });
    ASSERT_TRUE(cusfulltext(db).indexuj_databazi());
    EXPECT_NE(occurrences.revision() + checks.revision(), before);
    EXPECT_EQ(found(db, "ZELENY"), std::vector<int>{1});
    EXPECT_EQ(found(db, "A0001"), std::vector<int>{});
    EXPECT_EQ(found(db, "B0020"), std::vector<int>{20});
    EXPECT_EQ(fullTextFaults(db), QStringList());
}

TEST(FullTextIndex, IsNotTrustedWhileARebuildIsCutOffOrRunning)
{
    TempFolder folder;
    const QString path = folder / "osoby.dbc";
    // Small enough under the sanitizers, whose rebuild is some fifty times slower, to be killed at each of its points.
#if defined(__SANITIZE_ADDRESS__)
    constexpr int kPeople = 300;
#elif defined(__has_feature)
    constexpr int kPeople = __has_feature(address_sanitizer) ? 300 : 1000;
#else
    constexpr int kPeople = 1000;
#endif
    {
        Database db = Database::create(path, QList<TableDef>{people()} + fullTextTables()).orThrow();
        Transaction transaction(db);
        for (int id = 1; id <= kPeople; ++id)
            db.append(Record(people()).set("id", id).set("jmeno", QString("A%1 B%1").arg(id, 4, 10, QChar('0'))));
        transaction.commit().orThrow();
        ASSERT_TRUE(cusfulltext(db).indexuj_databazi());
        // Every name changes, so that a mix of the two indexes would send a search to another row.
        save(db, [](Cursor& rows) {
            for (int id = 1; id <= kPeople; ++id) {
                rows.seek(id);
                rows.set("jmeno",
                         QString("A%1 B%2").arg(id, 4, 10, QChar('0')).arg(kPeople + 1 - id, 4, 10, QChar('0')));
            }
        });
    }
    const QByteArray before = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const auto check = [&] {
        const Database db = Database::open(path).orThrow();
        const FullTextState state = fullTextState(db);
        ASSERT_NE(state, FullTextState::Building);
        for (const int id : {1, kPeople / 2, kPeople * 7 / 9, kPeople}) {
            const QString word = QString("B%1").arg(kPeople + 1 - id, 4, 10, QChar('0'));
            const std::vector<int> ids = found(db, word);
            EXPECT_EQ(ids, state == FullTextState::Complete ? std::vector<int>{id} : std::vector<int>{}) << word;
            EXPECT_EQ(found(db, QString("A%1").arg(id, 4, 10, QChar('0'))).size(), ids.size());
        }
        if (state == FullTextState::Unfinished) {
            ASSERT_TRUE(cusfulltext(db).indexuj_databazi());
            EXPECT_EQ(found(db, "B0001"), std::vector<int>{kPeople});
        }
        EXPECT_EQ(fullTextFaults(db), QStringList());
    };
    const auto prepare = [&] {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(before);
    };
    const auto rebuild = [&] {
        const Database db = Database::open(path).orThrow();
        int portions = 0;
        cusfulltext builder(db);
        builder.rowsPerPortion = kPeople * 13 / 10;
        // Runs of a quarter of the words, each written before the next is merged.
        builder.occurrencesPerRun = 4 * kPeople;
        builder.betweenPortions = [&] { ++portions; };
        builder.indexuj_databazi();
        EXPECT_GE(portions, 2);
    };
    EXPECT_GT(crashEverywhere(prepare, rebuild, check), 4);

    // While a station writes the index, another neither trusts it nor writes it too.
    prepare();
    ChildProcess other([&](const std::function<void()>& signal) {
        const Database db = Database::open(path).orThrow();
        const FullTextBuildLock lock(db);
        db.transact([&] { markFullTextUnfinished(db); }).orThrow();
        signal();
        ChildProcess::hang();
    });
    ASSERT_TRUE(other.waitForSignal());
    const Database db = Database::open(path).orThrow();
    EXPECT_EQ(fullTextState(db), FullTextState::Building);
    EXPECT_EQ(found(db, "B0001"), std::vector<int>{});
    EXPECT_THROW(cusfulltext(db).indexuj_databazi(), Failure);
    other.kill();
    EXPECT_EQ(fullTextState(db), FullTextState::Unfinished);
}

/// The stored words by id, and the stored occurrences by id, as the rebuild's lists give them.
void expectStoredAsCollected(const Database& db)
{
    cusfulltext fresh(db);
    ASSERT_TRUE(fresh.collect());
    QStringList stored;
    for (const Record& word : db.rows("SYS_FT").where(Expr::field("id") > 0).orderedBy("id"))
        stored << QString("%1 %2 %3 %4")
                      .arg(word.get<int>("id"))
                      .arg(word.get<QString>("polozka").trimmed(), word.get<QString>("slovo").trimmed())
                      .arg(word.get<int>("pocet"));
    QStringList collected;
    for (size_t index = 0; index < fresh.wordList().size(); ++index) {
        const cusfulltext::Word& word = fresh.wordList()[index];
        collected << QString("%1 %2 %3 %4").arg(index + 1).arg(word.field, word.word).arg(word.count);
    }
    EXPECT_EQ(stored, collected);
    // Numbered from 1 and grouped by word, each word's as many as it counts.
    cusfulltext::Occurrences occurrences;
    std::map<int, int> counts;
    int id = 0;
    for (const Record& occurrence : db.rows("SYS_FTR").orderedBy("id")) {
        EXPECT_EQ(occurrence.get<int>("id"), ++id);
        occurrences.emplace_back(occurrence.get<int>("id_hlava"), occurrence.get<int>("id_table"));
        ++counts[occurrences.back().first];
    }
    EXPECT_TRUE(std::ranges::is_sorted(occurrences, {}, &std::pair<int, int>::first));
    for (const Record& word : db.rows("SYS_FT").where(Expr::field("id") > 0))
        EXPECT_EQ(counts[word.get<int>("id")], word.get<int>("pocet"));
    EXPECT_EQ(occurrences, fresh.occurrenceList());
    EXPECT_EQ(fullTextFaults(db), QStringList());
}

TEST(FullTextIndex, WritesATableWhileTheNextOnesAreReadAsIfOneThreadDidAll)
{
    TempFolder folder;
    const TableDef towns = parseTable("table MESTA\n id I\n nazev C(20)\n tag id primary").orThrow();
    const TableDef notes = parseTable("table ZAPISY\n id I\n text M\n tag id primary").orThrow();
    Database db =
        Database::create(folder / "osoby.dbc", QList<TableDef>{people(), towns, notes} + fullTextTables()).orThrow();
    const auto fill = [&](const TableDef& table, int from, int to, const std::function<QString(int)>& text) {
        Transaction transaction(db);
        for (int id = from; id <= to; ++id)
            db.append(Record(table).set("id", id).set(table.fields[1].name, text(id)));
        transaction.commit().orThrow();
    };
    fill(people(), 1, 300, [](int id) { return QString("A%1 B%1 Novák").arg(id, 4, 10, QChar('0')); });
    fill(towns, 1, 200, [](int id) { return QString("Město%1 Novák").arg(id % 50); });
    fill(notes, 1, 600, [](int id) { return QString("Zápis%1 k-%2").arg(id).arg(id % 7); });

    const auto rebuild = [&](const std::function<bool()>& stop = {}) {
        cusfulltext builder(db);
        builder.rowsPerPortion = 150;
        qint64 total = 0;
        qint64 shown = 0;
        builder.zobraz_soucet = [&](qint64 rows) { total = rows; };
        builder.zobraz_zaznam = [&] { ++shown; };
        builder.break_it = stop;
        const bool built = builder.indexuj_databazi();
        if (built)
            EXPECT_EQ(shown, total);
        return built;
    };
    ASSERT_TRUE(rebuild());
    EXPECT_EQ(fullTextState(db), FullTextState::Complete);
    expectStoredAsCollected(db);
    EXPECT_EQ(found(db, "NOVAK").size(), 300U);

    // The first table shrinks and the last grows: the old rows past the first table's new ones wait for the next.
    db.rows("OSOBY").where(Expr::field("id") > 20).remove();
    fill(notes, 601, 800, [](int id) { return QString("Zápis%1 pozdní").arg(id); });
    ASSERT_TRUE(rebuild());
    expectStoredAsCollected(db);
    EXPECT_EQ(found(db, "NOVAK").size(), 20U);

    // Stopped in the first table, it changes nothing.
    db.rows("OSOBY").matching("id", 1).update([](Record& row) { row.set("jmeno", "Zelený"); });
    int asked = 0;
    EXPECT_FALSE(rebuild([&] { return ++asked == 10; }));
    EXPECT_EQ(fullTextState(db), FullTextState::Complete);
    EXPECT_EQ(found(db, "ZELENY"), std::vector<int>{1});
    EXPECT_EQ(found(db, "B0020"), std::vector<int>{20});

    // Stopped later, once it may have begun writing, it leaves the old index or none that a search trusts.
    asked = 0;
    EXPECT_FALSE(rebuild([&] { return ++asked == 700; }));
    const FullTextState state = fullTextState(db);
    ASSERT_NE(state, FullTextState::Building);
    EXPECT_EQ(found(db, "B0020"), state == FullTextState::Complete ? std::vector<int>{20} : std::vector<int>{});
    ASSERT_TRUE(rebuild());
    expectStoredAsCollected(db);
    EXPECT_EQ(found(db, "ZELENY"), std::vector<int>{1});
}

// A word of thousands of occurrences in each run, and of more than is read at once across them, is merged whole and
// in the order read; words of one text in two fields keep the order in which they were first met.
// In several runs, or in one kept in memory.
class MergedRuns : public testing::TestWithParam<qint64> {};

INSTANTIATE_TEST_SUITE_P(FullTextIndex, MergedRuns, testing::Values(150'000, 10'000'000));

TEST_P(MergedRuns, MergesItsRunsAsOneListOfWords)
{
    RunFile file;
    WordRuns runs(file, GetParam());
    const auto occurs = [&](int slot, QStringView word, int id) {
        runs.occurs(runs.numberOf(slot, word, qHash(word, size_t(slot))), id);
    };
    for (int id = 1; id <= 200'000; ++id) {
        occurs(1, u"BETA", id);
        if (id % 9 == 0)
            occurs(0, u"BETA", id);
        if (id % 1000 == 0)
            occurs(0, u"ALFA", id);
        runs.endBatch(false);
    }
    runs.endBatch(true);
    ASSERT_EQ(runs.runs().size() >= 2U, GetParam() < 200'000);
    EXPECT_EQ(bool(runs.runs().front().held), GetParam() > 200'000);
#ifdef Q_OS_UNIX
    // The runs are written to a file that has no name, so that a build killed here would leave none behind.
    EXPECT_TRUE(QDir::temp().entryList({"zepir-index-*"}, QDir::Files).isEmpty());
#endif

    std::vector<std::pair<QString, std::vector<int>>> merged;
    ASSERT_TRUE(mergeRuns(file, runs.runs(),
                          {[&](int slot, const QString& text) {
                               merged.emplace_back(QString("%1 %2").arg(slot).arg(text), std::vector<int>());
                               return true;
                           },
                           [&](std::span<const int> ids) {
                               merged.back().second.insert(merged.back().second.end(), ids.begin(), ids.end());
                               return true;
                           },
                           [] { return true; }}));
    ASSERT_EQ(merged.size(), 3U);
    const auto multiples = [](int step, int to) {
        std::vector<int> ids;
        for (int id = step; id <= to; id += step)
            ids.push_back(id);
        return ids;
    };
    EXPECT_EQ(merged[0], std::pair(QString("0 ALFA"), multiples(1000, 200'000)));
    EXPECT_EQ(merged[1], std::pair(QString("1 BETA"), multiples(1, 200'000)));
    EXPECT_EQ(merged[2], std::pair(QString("0 BETA"), multiples(9, 200'000)));

    // The rows of the runs that can hold them, with each of their words.
    // The rows of the runs that can hold them, with each of their words; a run kept in memory, the same once it is put
    // in the file beside another.
    std::vector<WordRun> kept = runs.runs();
    file.append("other");
    for (WordRun& run : kept)
        file.keep(run);
    for (const std::vector<WordRun>& each : {runs.runs(), kept}) {
        std::multiset<QString> ofRows;
        visitRowsOfRuns(file, each, {9000, 199'999}, [&](int id, int slot, const QString& word) {
            ofRows.insert(QString("%1 %2 %3").arg(id).arg(slot).arg(word));
        });
        EXPECT_EQ(ofRows, (std::multiset<QString>{"9000 0 ALFA", "9000 0 BETA", "9000 1 BETA", "199999 1 BETA"}));
    }

    // A sink that stops stops the merge.
    int pieces = 0;
    EXPECT_FALSE(mergeRuns(file, runs.runs(),
                           {[](int, const QString&) { return true; },
                            [&](std::span<const int>) { return ++pieces < 2; }, [] { return true; }}));
    EXPECT_EQ(pieces, 2);
}

/// The three tables of the index as stored, row by row in the order of their ids.
QStringList storedIndexOf(const Database& db)
{
    QStringList rows;
    for (const Record& word : db.rows("SYS_FT").where(Expr::field("id") > 0).orderedBy("id"))
        rows << QString("%1 %2 %3 %4 %5")
                    .arg(word.get<int>("id"))
                    .arg(word.get<QString>("tabulka").trimmed(), word.get<QString>("polozka").trimmed(),
                         word.get<QString>("slovo").trimmed())
                    .arg(word.get<int>("pocet"));
    for (const Record& occurrence : db.rows("SYS_FTR").orderedBy("id"))
        rows << QString("R%1 %2 %3")
                    .arg(occurrence.get<int>("id"))
                    .arg(occurrence.get<int>("id_hlava"))
                    .arg(occurrence.get<int>("id_table"));
    for (const Record& check : db.rows("_SYS_FTK").orderedBy("id_hlava"))
        rows << QString("K%1 %2").arg(check.get<int>("id_hlava")).arg(check.get<int>("kontrola"));
    return rows;
}

// However small its runs, the build stores what one run of each table would: the same words by the same ids, the same
// occurrences and checks, also where words of one text in two fields, or words that sort first, are met in later runs.
TEST(FullTextIndex, StoresTheSameIndexFromRunsOfAnySize)
{
    TempFolder folder;
    const TableDef notes = parseTable("table ZAPISY\n id I\n text M\n tag id primary").orThrow();
    QList<TableDef> tables = QList<TableDef>{people(), notes} + fullTextTables();
    tables.back().packedBy = "id_hlava";
    const QStringList names = {"Novák", "Dvořák", "Černý", "Horák", "Chalupa", "Zelený", "Svoboda"};
    const auto create = [&](const QString& name) {
        Database db = Database::create(folder / name, tables).orThrow();
        Transaction transaction(db);
        for (int id = 1; id <= 1500; ++id)
            db.append(Record(people())
                          .set("id", id)
                          .set("jmeno", QString("%1 X%2").arg(names[id % names.size()]).arg(id * 7919 % 2003))
                          .set("poznamka", id % 3 ? QString("%1 pyl-%2").arg(names[id * 5 % names.size()]).arg(id % 11)
                                                  : QString()));
        for (int id = 1; id <= 1500; ++id)
            db.append(Record(notes).set("id", id).set("text", QString("Zápis%1 k-%2").arg(id % 400).arg(id % 7)));
        transaction.commit().orThrow();
        return db;
    };
    const auto build = [](const Database& db, qint64 run, const std::function<bool()>& stop = {}) {
        cusfulltext builder(db);
        builder.occurrencesPerRun = run;
        builder.valuesPerBatch = 16;
        builder.rowsPerPortion = 500;
        builder.break_it = stop;
        return builder.indexuj_databazi();
    };
    const Database whole = create("whole.dbc");
    ASSERT_TRUE(build(whole, 1'000'000'000));
    const QStringList expected = storedIndexOf(whole);
    ASSERT_GT(expected.size(), 7000);

    const Database runs = create("runs.dbc");
    // At 4000, the notes' words fit in one run, kept in memory, and the people's do not.
    for (const qint64 run : {100, 2000, 4000}) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(build(runs, run));
        EXPECT_EQ(storedIndexOf(runs), expected);
        EXPECT_EQ(fullTextFaults(runs), QStringList());
        cusfulltext collected(runs);
        collected.occurrencesPerRun = run;
        ASSERT_TRUE(collected.collect());
        cusfulltext inOne(whole);
        ASSERT_TRUE(inOne.collect());
        EXPECT_EQ(collected.occurrenceList(), inOne.occurrenceList());
    }

    // A rebuild in runs over the index that holds them writes nothing.
    const quint64 revision = runs.cursor("SYS_FTR").revision() + runs.cursor("_SYS_FTK").revision();
    ASSERT_TRUE(build(runs, 2000));
    EXPECT_EQ(runs.cursor("SYS_FTR").revision() + runs.cursor("_SYS_FTK").revision(), revision);

    // Stopped while it reads the runs of the first table, it changes nothing; stopped later, it leaves the old index
    // or one marked unfinished; the next build makes it whole.
    runs.rows("OSOBY").matching("id", 1).update([](Record& row) { row.set("jmeno", "Zelený"); });
    whole.rows("OSOBY").matching("id", 1).update([](Record& row) { row.set("jmeno", "Zelený"); });
    int asked = 0;
    EXPECT_FALSE(build(runs, 2000, [&] { return ++asked == 700; }));
    EXPECT_EQ(fullTextState(runs), FullTextState::Complete);
    asked = 0;
    EXPECT_FALSE(build(runs, 2000, [&] { return ++asked == 1500 + 700; }));
    EXPECT_NE(fullTextState(runs), FullTextState::Building);
    ASSERT_TRUE(build(runs, 2000));
    ASSERT_TRUE(build(whole, 1'000'000'000));
    EXPECT_EQ(storedIndexOf(runs), storedIndexOf(whole));
    EXPECT_EQ(found(runs, "ZELENY").front(), 1);

    // A damaged chunk found once the runs before it are written: the index is written anew, as a build in one run
    // writes it.
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open((folder / "runs.dbc").toUtf8().constData(), &raw), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(raw,
                               "UPDATE SYS_FTR_packed SET data = data || x'00' WHERE rowid = (SELECT max(rowid) FROM "
                               "SYS_FTR_packed)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(raw);
    }
    runs.rows("OSOBY").matching("id", 2).update([](Record& row) { row.set("jmeno", "Bílý"); });
    whole.rows("OSOBY").matching("id", 2).update([](Record& row) { row.set("jmeno", "Bílý"); });
    ASSERT_TRUE(build(runs, 2000));
    ASSERT_TRUE(build(whole, 1'000'000'000));
    EXPECT_EQ(storedIndexOf(runs), storedIndexOf(whole));
    EXPECT_EQ(fullTextFaults(runs), QStringList());

    // Rows written by another station while the runs are read and written are indexed as they are now.
    cusfulltext builder(runs);
    builder.occurrencesPerRun = 2000;
    builder.rowsPerPortion = 150;
    qint64 read = 0;
    builder.zobraz_zaznam = [&] {
        if (++read == 100)
            runs.rows("OSOBY").matching("id", 10).update([](Record& row) { row.set("jmeno", "Nový První"); });
    };
    int portions = 0;
    builder.betweenPortions = [&] {
        if (++portions == 2)
            save(runs, [](Cursor& rows) {
                rows.seek(1400);
                rows.set("jmeno", "Nový Druhý");
            });
    };
    ASSERT_TRUE(builder.indexuj_databazi());
    EXPECT_GE(portions, 2);
    EXPECT_EQ(found(runs, "NOVY"), (std::vector<int>{10, 1400}));
    EXPECT_EQ(found(runs, "PRVNI"), std::vector<int>{10});
    const std::vector<int> renamed = found(runs, QString("X%1").arg(1400 * 7919 % 2003));
    EXPECT_EQ(std::ranges::count(renamed, 1400), 0);
    EXPECT_EQ(fullTextFaults(runs), QStringList());
    EXPECT_EQ(runs.rows(kFullTextChanged).count(), 0);
}

TEST(FullTextIndex, IndexesTheCardsThatAnotherStationSavesWhileItIsRebuilt)
{
    TempFolder folder;
    const QString path = folder / "osoby.dbc";
    const QString stop = folder / "stop";
    constexpr int kPeople = 3000;
    {
        Database db = Database::create(path, QList<TableDef>{people()} + fullTextTables()).orThrow();
        Transaction transaction(db);
        for (int id = 1; id <= kPeople; ++id)
            db.append(Record(people()).set("id", id).set("jmeno", QString("A%1 B%1").arg(id, 4, 10, QChar('0'))));
        transaction.commit().orThrow();
        ASSERT_TRUE(cusfulltext(db).indexuj_databazi());
    }
    // The other station saves a new card through its window until told to stop, and renames an old one.
    ChildProcess other([&](const std::function<void()>& signal) {
        const Database db = Database::open(path).orThrow();
        for (int id = kPeople + 1; !QFile::exists(stop) && id < kPeople + 2000; ++id) {
            save(db, [&](Cursor& rows) {
                rows.append(rows.blank().set("id", id).set("jmeno", QString("Nový%1 Karta").arg(id)));
                ASSERT_TRUE(rows.seek(id - kPeople));
                rows.set("jmeno", QString("Jiný%1").arg(id - kPeople));
            });
            if (id == kPeople + 1)
                signal();
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
    });
    ASSERT_TRUE(other.waitForSignal());
    const Database db = Database::open(path).orThrow();
    cusfulltext builder(db);
    builder.rowsPerPortion = 1000;
    builder.betweenPortions = [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); };
    const qint64 before = db.rows("OSOBY").count();
    ASSERT_TRUE(builder.indexuj_databazi());
    const qint64 during = db.rows("OSOBY").count() - before;
    QFile file(stop);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(other.waitForEnd());
    EXPECT_GT(during, 5);

    // Every card is found by its words, those added during the rebuild and after it alike.
    const std::vector<int> cards = found(db, "KARTA");
    EXPECT_EQ(qint64(cards.size()), db.rows("OSOBY").count() - kPeople);
    for (const int id : cards)
        EXPECT_EQ(found(db, QString("NOVY%1").arg(id)), std::vector<int>{id});
    EXPECT_EQ(found(db, "A0001"), std::vector<int>{});
    EXPECT_EQ(found(db, "JINY").size(), cards.size());
    EXPECT_EQ(found(db, "B0003"), std::vector<int>{});
    EXPECT_EQ(found(db, QString("B%1").arg(cards.size() + 1, 4, 10, QChar('0'))),
              std::vector<int>{int(cards.size()) + 1});
    // The index holds what the rows hold, with nothing left for the rows to answer.
    EXPECT_EQ(fullTextFaults(db), QStringList());
    EXPECT_EQ(db.rows(kFullTextChanged).count(), 0);
}

} // namespace
} // namespace zepir
