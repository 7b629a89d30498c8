#include "fixture.h"
#include "platform/expr/parser.h"
#include "platform/expr/scope.h"
#include "platform/table/declaration.h"
#include "platform/table/row_rule.h"

namespace zepir {
namespace {

using CursorTest = TableTest;
using testing::ElementsAre;

TEST_F(CursorTest, AFewFieldsOfRowsAreReadPageByPageInTheirOrder)
{
    QStringList names;
    for (int i = 0; i < 300; ++i)
        names << QString("Jméno %1").arg((i * 37) % 300, 3, 10, QChar('0'));
    const Database database = createWith(names);
    const Rows rows = database.rows("osoby").orderedBy("jmeno").where(Expr::field("id") > 5);
    std::vector<int> ids;
    for (const Record& row : rows)
        ids.push_back(row.get<int>("id"));
    // Past the first pages, where the next one starts from the key of the last row given.
    std::vector<int> read;
    EXPECT_TRUE(rows.walk({"id"}, [&](const Record& row) {
        read.push_back(row.get<int>("id"));
        return true;
    }));
    EXPECT_EQ(read, ids);
    int visited = 0;
    EXPECT_FALSE(rows.walk({"id"}, [&](const Record&) { return ++visited < 100; }));
    EXPECT_EQ(visited, 100);
}

TEST_F(CursorTest, StoredValuesOfEveryPageComeInStoredOrderWithoutTheDeletedRows)
{
    QStringList names;
    for (int i = 0; i < 5000; ++i)
        names << (i % 7 == 0 ? QString() : QString("Žluťák %1").arg(i));
    const Database database = createWith(names);
    database.rows("osoby").where(Expr::field("id") > 4990).set("pozn", "Dvořák\nz Brna");
    // Pages of long texts end sooner.
    database.rows("osoby")
        .where(Expr::field("id") > 1000)
        .where(Expr::field("id") < 1004)
        .set("pozn", QString(400'000, u'é'));
    database.rows("osoby").where([](const Record& row) { return row.get<int>("id") % 1000 == 3; }).remove();
    std::vector<std::pair<int, QString>> expected;
    for (const Record& row : database.rows("osoby").inStoredOrder())
        expected.emplace_back(row.get<int>("id"), row.get<QString>("jmeno") + '|' + row.get<QString>("pozn"));

    const TableDef& table = database.rows("osoby").definition();
    std::vector<std::pair<int, QString>> read;
    EXPECT_TRUE(database.rows("osoby").walkStored(
        {table.indexOf("id")}, {table.indexOf("jmeno"), table.indexOf("pozn")},
        [&](std::span<const qint64> numbers, std::span<const QByteArrayView> texts) {
            read.emplace_back(int(numbers[0]), QString::fromUtf8(texts[0]) + '|' + QString::fromUtf8(texts[1]));
            return true;
        }));
    EXPECT_EQ(read.size(), 4995u);
    EXPECT_EQ(read, expected);

    int visited = 0;
    EXPECT_FALSE(
        database.rows("osoby").walkStored({table.indexOf("id")}, {}, [&](auto, auto) { return ++visited < 2100; }));
    EXPECT_EQ(visited, 2100);
    // Only the table's own rows, and a text only as a text.
    EXPECT_EQ(
        failureOf([&] {
            database.rows("osoby").where(Expr::field("id") > 5).walkStored({}, {}, [](auto, auto) { return true; });
        }),
        TableError::kStructure);
    EXPECT_EQ(failureOf([&] {
                  database.rows("osoby").walkStored({table.indexOf("jmeno")}, {}, [](auto, auto) { return true; });
              }),
              kErrorTypeMismatch);
}

TEST_F(CursorTest, EveryTypeSurvivesTheFile)
{
    const DateTime moment(QDate(2025, 12, 31), QTime(23, 59, 58));
    // Units of one to three bytes, a pair of surrogates, and a lone one, which is stored as conversion gives it.
    const QString memo = QString("žluť € 😀 ").repeated(3000) + QChar(0xd83d);
    const QByteArray bytes("\0\xff\0", 3);
    auto row = person(-7, " Správce  ", "ABCD");
    row.set(OSOBY::order, "-12.345"_d).set(OSOBY::datum, QDate(1899, 2, 28)).set(OSOBY::cas, moment);
    row.set(OSOBY::plati, true).set(OSOBY::pozn, memo).set(OSOBY::pozn, memo + "  ").set(OSOBY::obraz, bytes);
    create().append(row);
    open().append(RecordOf<OSOBY>());

    const auto read = *open().find(OSOBY::id, -7);
    EXPECT_EQ(read[OSOBY::jmeno], " Správce");
    EXPECT_EQ(read[OSOBY::kod], "ABC");
    EXPECT_EQ(read.textBytes(OSOBY::jmeno), QString(" Správce").toUtf8());
    EXPECT_TRUE(open().find(OSOBY::id, 0)->textBytes(OSOBY::jmeno).isEmpty());
    EXPECT_THROW(read.textBytes(OSOBY::datum), Failure);
    EXPECT_EQ(read[OSOBY::order], "-12.35"_d);
    EXPECT_EQ(read[OSOBY::datum], QDate(1899, 2, 28));
    EXPECT_EQ(read[OSOBY::cas], moment);
    EXPECT_TRUE(read[OSOBY::plati]);
    EXPECT_EQ(read[OSOBY::pozn], QString::fromUtf8((memo + "  ").toUtf8()));
    EXPECT_EQ(read[OSOBY::obraz], bytes);
    for (int i = 0; i < OSOBY::definition().fields.size(); ++i)
        EXPECT_TRUE(isEmpty(open().find(OSOBY::id, 0)->value(i))) << i;
    EXPECT_EQ(open().storedDefinition("osoby"), OSOBY::definition());
}

TEST_F(CursorTest, RowsThatFillDifferentFieldsComeBackAsSetAndByTheirKeys)
{
    // More kinds of rows than there are insert statements kept for them, with names that repeat, differ by one letter
    // or stand at other places in their rows.
    std::vector<RecordOf<OSOBY>> written;
    {
        const Database database = create();
        Transaction transaction(database);
        for (int i = 0; i < 64; ++i) {
            RecordOf<OSOBY> row;
            row.set(OSOBY::id, i + 1);
            if (i & 1)
                row.set(OSOBY::pozn, QString("poznámka").left(i % 9));
            if (i & 2)
                row.set(OSOBY::kod, QString("KL").mid(i % 3, 1));
            if (i & 4)
                row.set(OSOBY::order, Decimal(i % 5));
            if (i & 8)
                row.set(OSOBY::datum, QDate(2025, 1, 1 + i));
            if (i & 16)
                row.set(OSOBY::plati, i % 3 == 0);
            if (i & 32 || i % 5 == 0)
                row.set(OSOBY::jmeno, i % 7 ? "Šimon" : "Šimek");
            database.append(row);
            written.push_back(row);
        }
        transaction.commit().orThrow();
    }

    const Database database = open();
    auto people = database.cursor<OSOBY>();
    for (const auto& row : written) {
        const auto read = database.find(OSOBY::id, row[OSOBY::id]);
        ASSERT_TRUE(read);
        for (int field = 0; field < OSOBY::definition().fields.size(); ++field)
            EXPECT_EQ(read->value(field), row.value(field)) << row[OSOBY::id] << ' ' << field;
        const auto same = std::ranges::count_if(written, [&](const auto& other) {
            return other[OSOBY::kod] == row[OSOBY::kod] && other[OSOBY::jmeno] == row[OSOBY::jmeno];
        });
        EXPECT_EQ(people.rows().withKey("dvojice", {row[OSOBY::kod], row[OSOBY::jmeno]}).count(), same);
        EXPECT_TRUE(people.seek("jmeno", row[OSOBY::jmeno].toUpper()));
    }
    // Nothing to write, in a table whose keys have no columns of their own.
    auto lines = database.cursor<RADKY>();
    EXPECT_GT(lines.append(RecordOf<RADKY>()), 0);
    EXPECT_EQ(database.rows<RADKY>().count(), 1);
}

TEST_F(CursorTest, AValueThatDoesNotFitIsRefusedByName)
{
    auto people = createWith({"Adam"}).cursor<OSOBY>();
    for (const Decimal fitting : {"999.994"_d, "-99.994"_d, "-99.99"_d})
        EXPECT_OK(people.trySet("order", fitting));
    for (const Decimal wide : {"999.995"_d, "-99.995"_d, "-100"_d, "100000000000000000000"_d}) {
        const Status status = people.trySet("order", wide);
        EXPECT_EQ(status.error().number, kErrorNumericOverflow);
        EXPECT_THAT(status.error().text, HasText("OSOBY.order"));
    }
    EXPECT_EQ(people.trySet("id", "3000000000"_d).error().number, kErrorNumericOverflow);
    EXPECT_EQ(people.trySet("id", "text").error().number, kErrorTypeMismatch);
    EXPECT_EQ(people.trySet("nic", 1).error().number, TableError::kUnknownField);
    EXPECT_EQ((*open().find(OSOBY::id, 1))[OSOBY::order], "-99.99"_d);
}

TEST(RecordCopy, AFieldSetFromAnotherRowHoldsWhatItsValueWouldBeSetTo)
{
    const auto tableOf = [](std::initializer_list<std::tuple<const char*, FieldType, int, int>> fields) {
        TableDef table;
        for (const auto& [name, type, width, decimals] : fields) {
            FieldDef field;
            field.name = name, field.type = type, field.width = width, field.decimals = decimals;
            table.fields.push_back(field);
        }
        return table;
    };
    using enum FieldType;
    const TableDef from = tableOf({{"text", Character, 10, 0},
                                   {"memo", Memo, 0, 0},
                                   {"amount", Numeric, 10, 2},
                                   {"rate", Numeric, 12, 4},
                                   {"day", Date, 0, 0},
                                   {"count", Integer, 0, 0}});
    const TableDef to = tableOf({{"text", Character, 12, 0},
                                 {"short", Character, 3, 0},
                                 {"memo", Memo, 0, 0},
                                 {"amount", Numeric, 10, 2},
                                 {"tenths", Numeric, 10, 1},
                                 {"narrow", Numeric, 5, 2},
                                 {"day", Date, 0, 0},
                                 {"count", Integer, 0, 0}});
    Record source(from);
    source.set("text", "Žlutý kůň").set("memo", "Dlouhá poznámka").set("amount", "1234.56"_d);
    source.set("rate", "0.1255"_d).set("day", QDate(2025, 5, 31)).set("count", -7);
    const std::pair<const char*, const char*> cases[] = {
        {"text", "text"},     {"text", "short"},    {"memo", "memo"},    {"memo", "short"},
        {"amount", "amount"}, {"amount", "tenths"}, {"rate", "tenths"},  {"amount", "narrow"},
        {"day", "day"},       {"count", "count"},   {"count", "amount"}, {"day", "text"},
    };
    for (const auto& [field, target] : cases) {
        SCOPED_TRACE(std::string(field) + " > " + target);
        Record copied(to), set(to);
        const Status byCopy = statusOf([&] { copied.setFrom(to.positionOf(target), source, from.positionOf(field)); });
        const Status byValue = statusOf([&] { set.set(target, source.value(field)); });
        ASSERT_EQ(bool(byCopy), bool(byValue));
        if (!byCopy)
            EXPECT_EQ(byCopy.error().number, byValue.error().number);
        EXPECT_TRUE(copied.hasValuesOf(set));
        EXPECT_EQ(copied.wasSet(target), set.wasSet(target));
    }
}

TEST_F(CursorTest, SeeksInCzechOrder)
{
    auto people =
        createWith({"Chalupa", "Novák Jan", "Hora", "Novák", "Čech", "novak", "Nováková", "Cibulka"}).cursor<OSOBY>();
    people.setOrder(OSOBY::jmeno);
    EXPECT_THAT(namesOf(people.rows()),
                ElementsAre("Cibulka", "Čech", "Hora", "Chalupa", "novak", "Novák", "Novák Jan", "Nováková"));
    EXPECT_THAT(namesOf(people.rows().startingWith("jmeno", "c")), ElementsAre("Cibulka"));
    EXPECT_THAT(namesOf(people.rows().startingWith("jmeno", "NOVAK ")), ElementsAre("novak", "Novák", "Novák Jan"));
    EXPECT_THAT(namesOf(people.rows().where(startsWith(OSOBY::jmeno, "c"))), ElementsAre("Cibulka", "Chalupa"));

    ASSERT_TRUE(people.seek("NOVÁK"));
    EXPECT_EQ(people[OSOBY::id], 4);
    EXPECT_FALSE(people.seekNearest("i"));
    EXPECT_EQ(people[OSOBY::jmeno], "novak");
    EXPECT_FALSE(people.seekPrefix("i"));
    EXPECT_TRUE(people.eof());
    EXPECT_EQ(people[OSOBY::jmeno], "");
    EXPECT_TRUE(people.seek("kratke", "Novotný"));

    people.setOrder(OSOBY::jmeno, Direction::Descending);
    EXPECT_FALSE(people.seekNearest("i"));
    EXPECT_EQ(people.keyValue(), Value(QString("Chalupa")));
}

TEST(TagTest, KeysOfTextsAreAlikeWhetherTheirLettersAreAsciiOrNot)
{
    Cursor names = Cursor::temporary(parseTable(R"(table JMENA
        a C(6)
        b C(8)
        tag dvojice czech = upper(a) + left(b, 4))")
                                         .orThrow());
    for (const auto& [a, b] :
         {std::pair{"ab", "zzzzz"}, {"abc", "a"}, {"ab", "Čáp"}, {"ab", "Cap"}, {"ab", "Dub"}, {"áb", "x"}}) {
        names.append(names.blank().set("a", QString(a)).set("b", QString(b)));
    }
    names.setOrder("dvojice");

    // "AB    Cap", "AB    Čáp", "AB    Dub", "ÁB    x", "AB    zzzz", "ABC   a"
    EXPECT_THAT(names.rows().numbers(), ElementsAre(4, 3, 5, 6, 1, 2));
    ASSERT_TRUE(names.seek({"Ab", "ZZZZ"}));
    EXPECT_EQ(names.recno(), 1);
}

TEST(TagTest, ConcatenatedKeysArePaddedAndSoughtByPieces)
{
    Cursor links = Cursor::temporary(parseTable(R"(table ODKAZY
        table C(6)
        id I
        typ N(1,0)
        visible L
        tag odkaz = upper(table) + str(id, 8) + iif(typ = 5, "U", "M") + transform(visible))")
                                         .orThrow());
    for (const auto& [id, kind] : {std::pair{10, 5}, {9, 1}, {10, 1}})
        links.append(links.blank().set("table", "karta").set("id", id).set("typ", kind));
    links.setOrder("odkaz");

    EXPECT_THAT(links.rows().numbers(), ElementsAre(2, 3, 1));
    ASSERT_TRUE(links.seek({"Karta", 10, "U"}));
    EXPECT_EQ(links.keyValue(), Value(QString("KARTA       10U.F.")));
    EXPECT_EQ(links.rows().withKey("odkaz", {"karta", 10}).count(), 2);
    EXPECT_TRUE(links.seek("KARTA        9M.F."));
    EXPECT_FALSE(links.seek("kart"));
    EXPECT_FALSE(links.seek({"karta  x", 10}));

    links.addTag({"typ"});
    links.addTag({"odkaz", {{"id"}}});
    EXPECT_THAT(links.rows().numbers(), ElementsAre(2, 1, 3));
    EXPECT_TRUE(links.seek("typ", 5));
}

TEST_F(CursorTest, AMalformedFilterLeavesTheOldOne)
{
    auto people = createWith({"Adam", "Eva"}).cursor<OSOBY>();
    ASSERT_OK(people.setFilter(*parseExpr("osoby.id > 1")));
    EXPECT_THAT(people.setFilter(Expr::field("vek") > 1).error().text, HasText("vek"));
    EXPECT_THAT(namesOf(people.rows()), ElementsAre("Eva"));
}

TEST_F(CursorTest, AChildFollowsItsParent)
{
    const Database database = createWith({"Adam", "Eva", "Jan"});
    for (const auto& row : {line(2, "a"), line(1, "b"), line(2, "c"), line(0, "orphan")})
        database.append(row);
    auto people = database.cursor<OSOBY>();
    auto lines = database.cursor<RADKY>();
    lines.setRelation(people, OSOBY::id, "id_hlava");

    EXPECT_EQ(lines[RADKY::text], "b");
    const quint64 revision = lines.revision();
    people.next();
    EXPECT_NE(lines.revision(), revision);
    EXPECT_TRUE(lines.next());
    EXPECT_EQ(lines[RADKY::text], "c");
    EXPECT_FALSE(lines.next());
    people.skip(5);
    EXPECT_EQ(lines.count(), 0);
    EXPECT_EQ(failureOf([&] { people.setRelation(lines, RADKY::id_hlava, "id"); }), TableError::kStructure);
}

/// Names qualified by the cursor's alias read its current row, and count how often they are read.
class CursorScope : public Scope {
public:
    explicit CursorScope(const Cursor& cursor) : cursor_(cursor) {}

    Reader readerOf(const QString& alias, const QString& name) const override
    {
        if (alias.compare(cursor_.alias(), Qt::CaseInsensitive) != 0)
            return {};
        return [this, name] {
            ++reads;
            return cursor_.value(name);
        };
    }

    mutable int reads = 0;

private:
    const Cursor& cursor_;
};

QStringList textsOf(const Rows& rows)
{
    QStringList texts;
    for (const Record& row : rows)
        texts << row[RADKY::text];
    return texts;
}

TEST_F(CursorTest, AFilterOnAnotherCursorsFieldFollowsIt)
{
    const Database database = createWith({"Adam", "Eva", "Jan"});
    for (const auto& row : {line(2, "a", 1), line(1, "b", 2), line(2, "c", 3), line(0, "orphan", 4)})
        database.append(row);
    auto people = database.cursor<OSOBY>();
    people.update(people.record().set(OSOBY::kod, "c"));
    auto lines = database.cursor<RADKY>();
    const CursorScope scope(people);
    ASSERT_OK(lines.setFilter(*parseExpr("radky.id_hlava = osoby.id and radky.body > 1"), &scope));

    EXPECT_THAT(textsOf(lines.rows()), ElementsAre("b"));
    EXPECT_EQ(lines[RADKY::text], "b");
    people.next();
    // The cursor stays where it was until it moves.
    EXPECT_EQ(lines[RADKY::text], "b");
    EXPECT_EQ(lines.count(), 1);
    EXPECT_TRUE(lines.first());
    EXPECT_EQ(lines[RADKY::text], "c");
    EXPECT_FALSE(lines.next());

    // Rows not yet saved are shown by the same value.
    lines.setBuffering(Buffering::OptimisticTable);
    lines.append(line(2, "d", 5));
    lines.first();
    lines.update(lines.record().set(RADKY::id_hlava, 1));
    EXPECT_THAT(textsOf(lines.rows()), ElementsAre("d"));
    people.first();
    EXPECT_THAT(textsOf(lines.rows()), ElementsAre("b", "c"));
    lines.revert();

    // A text field, and the field named first.
    ASSERT_OK(lines.setFilter(*parseExpr("osoby.kod = radky.text"), &scope));
    EXPECT_THAT(textsOf(lines.rows()), ElementsAre("c"));
    people.skip(5);
    EXPECT_EQ(lines.count(), 0);
}

TEST_F(CursorTest, AFilterOnAnotherCursorsFieldReadsOnlyItsKey)
{
    const Database database = createWith({"Adam", "Eva"});
    {
        Transaction transaction(database);
        for (int i = 0; i < 300; ++i)
            database.append(line(1, QString::number(i)));
        database.append(line(2, "only"));
        transaction.commit().orThrow();
    }
    auto people = database.cursor<OSOBY>();
    people.next();
    auto lines = database.cursor<RADKY>();
    const CursorScope scope(people);
    ASSERT_OK(lines.setFilter(*parseExpr("radky.id_hlava = osoby.id"), &scope));
    scope.reads = 0;
    EXPECT_TRUE(lines.first());
    EXPECT_EQ(lines[RADKY::text], "only");
    EXPECT_FALSE(lines.next());
    EXPECT_LT(scope.reads, 10);
}

TEST_F(CursorTest, TheBufferKeepsStatesAndOldValues)
{
    auto people = createWith({"Adam", "Eva"}).cursor<OSOBY>();
    people.setBuffering(Buffering::OptimisticTable);
    people.set(OSOBY::jmeno, "Zdeněk");
    EXPECT_EQ(people.oldValue("jmeno"), Value(QString("Adam")));
    EXPECT_EQ(people.fieldState("jmeno"), FieldState::Changed);
    EXPECT_EQ(people.fieldState("kod"), FieldState::Unchanged);
    const RecNo added = people.append(people.blank().set(OSOBY::id, 3));
    EXPECT_EQ(people.fieldState("id"), FieldState::AppendedChanged);
    EXPECT_EQ(people.deletionState(), FieldState::Appended);
    EXPECT_THAT(people.pendingRows(), ElementsAre(1, -1));

    open().matching(OSOBY::id, 1).set(OSOBY::kod, "X");
    ASSERT_OK(people.save());
    EXPECT_EQ(people.recno(), 3);
    EXPECT_TRUE(people.goTo(added));
    EXPECT_TRUE(people.seek("dvojice", {"X", "Zdeněk"})) << "both stations' fields are kept, and both are in the key";
}

TEST_F(CursorTest, ARowBufferSavesWhenItsCursorLeaves)
{
    auto people = createWith({"Adam", "Eva"}).cursor<OSOBY>();
    people.setBuffering(Buffering::PessimisticRow);
    people.set(OSOBY::jmeno, "Alois");
    people.clone().next();
    EXPECT_THAT(namesOf(open().rows<OSOBY>()), ElementsAre("Adam", "Eva"));
    people.next();
    EXPECT_THAT(namesOf(open().rows<OSOBY>()), ElementsAre("Alois", "Eva"));

    people.set(OSOBY::id, 1);
    EXPECT_EQ(failureOf([&] { people.first(); }), TableError::kDuplicateKey);
    EXPECT_EQ(people[OSOBY::jmeno], "Eva");
}

TEST_F(CursorTest, AFailedSaveWritesNothingAndLosesNothing)
{
    const Database database = createWith({"Adam"});
    DataSession session;
    auto& lines = session.open<RADKY>(database, Buffering::PessimisticTable);
    auto& people = session.open<OSOBY>(database, Buffering::PessimisticTable);
    lines.append(line(2, "řádek"));
    people.append(person(1, "Eva"));

    const Status refused = session.save();
    EXPECT_EQ(refused.error().number, TableError::kDuplicateKey);
    EXPECT_THAT(refused.error().text, HasText("OSOBY.id"));
    EXPECT_EQ(database.rows<RADKY>().count(), 0);
    EXPECT_EQ(lines.recno(), -1);

    people.set(OSOBY::id, 2);
    ASSERT_OK(session.save());
    EXPECT_EQ(open().rows<RADKY>().count(), 1);
    EXPECT_FALSE(session.hasChanges());
}

TEST_F(CursorTest, ALoopMayChangeItsTable)
{
    const Database database = create();
    Transaction transaction(database);
    for (int i = 0; i < 700; ++i)
        database.append(line(i % 2, {}, 1));
    for (auto row : database.matching(RADKY::id_hlava, 1))
        database.update(row.set(RADKY::body, row[RADKY::body] + 1));
    EXPECT_EQ(database.rows<RADKY>().sum(RADKY::body), 1050);
    const auto moveOn = [](auto& row) { row.set(RADKY::id_hlava, row[RADKY::id_hlava] + 1); };
    EXPECT_EQ(database.rows<RADKY>().orderedBy("id_hlava").update(moveOn), 700);
    EXPECT_EQ(database.cursor<RADKY>().appendAll(database.matching(RADKY::id_hlava, 2)), 350);
}

TEST_F(CursorTest, ManyRowsAddedAtOnceKeepTheirOrderKeysAndStamps)
{
    // More rows than one block, whose keys are made on several threads, and a table whose rows ask a rule.
    constexpr int kRows = 20'000;
    TableDef table = OSOBY::definition();
    table.rowRule = "pocet";
    registerRowRule("pocet", [](const RowWrite& write) { write.row.set("pozn", write.isBuffered ? "b" : "n"); });
    const auto many = [] {
        std::vector<Record> rows;
        for (int i = 0; i < kRows; ++i)
            rows.push_back(
                person(i + 1, QString("Člověk %1").arg(kRows - i, 5, 10, QChar(u'0')), QString::number(i % 7)));
        return rows;
    };
    for (const Buffering buffering : {Buffering::None, Buffering::OptimisticTable}) {
        Database database = Database::inMemory({table});
        Cursor people = database.cursor();
        people.setBuffering(buffering);
        qint64 heard = 0;
        people.appendAll(many(), [&](qint64 done) { EXPECT_EQ(done, ++heard); });
        EXPECT_EQ(heard, kRows);
        if (buffering != Buffering::None)
            ASSERT_OK(people.save());

        const Rows stored = database.rows(table);
        EXPECT_EQ(stored.count(), kRows);
        EXPECT_EQ(stored.first()->get<int>("id"), 1);
        EXPECT_EQ(stored.first()->get<QString>("pozn"), buffering == Buffering::None ? "n" : "b");
        // Each tag finds the rows by keys made from their own fields.
        EXPECT_EQ(stored.orderedBy("jmeno").first()->get<int>("id"), kRows);
        EXPECT_EQ(stored.withKey("jmeno", "člověk 12345").first()->get<int>("id"), kRows - 12'345 + 1);
        EXPECT_EQ(stored.withKey("kratke", "člo").count(), kRows);
        EXPECT_EQ(stored.withKey("kod", "6").count(), kRows / 7);
    }
}

TEST_F(CursorTest, RowsThatFillDifferentFieldsAddedAtOnceKeepTheirNumbersAndValues)
{
    // Runs of rows that fill the same fields, long and short, each row with the number after the one before.
    const auto filled = [](int i) { return i % 50 < 30 || i % 7 == 0; };
    std::vector<Record> rows;
    for (int i = 0; i < 300; ++i) {
        RecordOf<OSOBY> row = person(i + 1, filled(i) ? QString("Jméno %1").arg(i) : QString());
        if (i % 7 == 0)
            row.set(OSOBY::kod, "K");
        row.setDeleted(i % 41 == 40);
        rows.push_back(std::move(row));
    }
    Database database = Database::inMemory({OSOBY::definition()});
    database.cursor().appendAll(std::move(rows));
    std::vector<std::tuple<RecNo, int, QString, QString, bool>> stored;
    for (const Record& row : database.rows("osoby").withDeleted().inStoredOrder())
        stored.emplace_back(row.recno(), row.get<int>("id"), row.get<QString>("jmeno"), row.get<QString>("kod"),
                            row.isDeleted());
    ASSERT_EQ(stored.size(), 300U);
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(stored[size_t(i)], std::tuple(RecNo(i + 1), i + 1, filled(i) ? QString("Jméno %1").arg(i) : QString(),
                                                QString(i % 7 == 0 ? "K" : ""), i % 41 == 40));
    }
    EXPECT_EQ(database.rows("osoby").withKey("kod", "K").count(), 42);
    EXPECT_EQ(database.rows("osoby").withKey("jmeno", "jméno 279").first()->get<int>("id"), 280);

    // A row whose key is taken, amid a statement of many, leaves none of them written.
    std::vector<Record> more;
    for (int i = 0; i < 300; ++i)
        more.push_back(person(i == 200 ? 5 : 1000 + i, "Další"));
    EXPECT_EQ(failureOf([&] { database.cursor().appendAll(std::move(more)); }), TableError::kDuplicateKey);
    EXPECT_EQ(database.rows("osoby").withDeleted().count(), 300);
}

TEST_F(CursorTest, RowsAddedInTheOrderOfATagAreStoredInItsOrderWithEqualKeysAsGiven)
{
    const std::vector<std::pair<QString, QString>> given{{"Novák", "B"},
                                                         {"Chalupa", "A"},
                                                         {"Cyril", "C"},
                                                         {"novák", "A"},
                                                         {"Bárta", "C"},
                                                         {"Baum", "B"},
                                                         {"Čermák", "A"},
                                                         {"", "B"},
                                                         // Alike in more than their first letters.
                                                         {"Nováková Eva", "A"},
                                                         {"Nováková Anna", "B"}};
    const auto rows = [&] {
        std::vector<Record> all;
        for (int i = 0; i < int(given.size()); ++i)
            all.push_back(person(i + 1, given[size_t(i)].first, given[size_t(i)].second));
        return all;
    };
    const auto storedIds = [](const Database& database) {
        std::vector<int> ids;
        for (const Record& row : database.rows("osoby").inStoredOrder())
            ids.push_back(row.get<int>("id"));
        return ids;
    };
    for (const Buffering buffering : {Buffering::None, Buffering::OptimisticTable}) {
        SCOPED_TRACE(int(buffering));
        // A tag of Czech sort keys, and a tag on a column as it stands.
        for (const auto& [tag, expected] : {std::pair{OSOBY::tags::jmeno, std::vector{8, 5, 6, 3, 7, 2, 1, 4, 10, 9}},
                                            {OSOBY::tags::kod, std::vector{2, 4, 7, 9, 1, 6, 8, 10, 3, 5}}}) {
            Database database = Database::inMemory({OSOBY::definition()});
            Cursor people = database.cursor();
            people.setBuffering(buffering);
            people.appendAllInOrderOf(tag, rows());
            if (buffering != Buffering::None)
                ASSERT_OK(people.save());
            EXPECT_EQ(storedIds(database), expected);
            EXPECT_EQ(database.rows("osoby").withKey("jmeno", "novák").count(), 2);
        }
    }
}

TEST_F(CursorTest, CopiesOfRowsHoldTheirValuesInTheirOrderHoweverTheyAreWritten)
{
    // Every type, blank fields and more rows than one statement takes; copied from statement to statement, and with
    // a row made for each where the source's buffer, a test, a key of the target's own or a narrower field asks.
    const auto copies = [](const QString& name, const QString& extra) {
        return parseTable("table " + name +
                          "\n znacka L\n jmeno C(12)\n id I\n order N(6,2)\n datum D\n cas T\n plati L\n pozn M\n"
                          " obraz G\n" +
                          extra)
            .orThrow();
    };
    const TableDef inFile = copies("KOPIE", {});
    {
        Database database = Database::create(path, {OSOBY::definition(), RADKY::definition(), inFile}).orThrow();
        Transaction transaction(database);
        for (int i = 0; i < 700; ++i) {
            auto row = person(i + 1, i % 5 ? QString("Jméno %1").arg(i) : QString(), i % 3 ? "K" : "");
            if (i % 4 == 0)
                row.set(OSOBY::order, Decimal(i) / 8).set(OSOBY::datum, QDate(2024, 1, 1).addDays(i));
            if (i % 6 == 1)
                row.set(OSOBY::cas, DateTime(QDate(2025, 2, 3), QTime(4, 5, i % 60))).set(OSOBY::plati, true);
            if (i % 7 == 2)
                row.set(OSOBY::pozn, QString("žluť %1 ").repeated(i % 30)).set(OSOBY::obraz, QByteArray("\0\xff", 2));
            row.setDeleted(i % 97 == 3);
            database.append(row);
        }
        transaction.commit().orThrow();
    }
    const Database source = open();
    Cursor buffered = source.cursor<OSOBY>();
    buffered.setBuffering(Buffering::OptimisticTable);
    ASSERT_TRUE(buffered.goTo(12));
    buffered.set(OSOBY::jmeno, "Jméno změněné");
    buffered.append(person(1000, "Jméno nové", "N"));
    const Expr named = contains(Expr::field("jmeno"), "no");
    TableDef narrower = copies("KOPIE", {});
    narrower.fields[1].width = 5;
    const std::vector<std::pair<AnyField, AnyField>> fields = {
        {"id", "id"},   {"jmeno", "jmeno"}, {"order", "order"}, {"datum", "datum"},
        {"cas", "cas"}, {"plati", "plati"}, {"pozn", "pozn"},   {"obraz", "obraz"}};
    const struct {
        const char* what;
        Rows rows;
        TableDef target;
        bool inSource;
    } cases[] = {
        {"sifted", source.rows("osoby").where(named), copies("KOPIE", {}), false},
        {"in the source's file", source.rows("osoby").where(named), inFile, true},
        {"all, deleted too", source.rows("osoby").withDeleted(), copies("KOPIE", {}), false},
        {"buffered", buffered.allRows().where(named), copies("KOPIE", {}), false},
        {"tested", source.rows("osoby").where([](const Record& row) { return row.get<int>("id") % 2 == 0; }),
         copies("KOPIE", {}), false},
        {"keyed", source.rows("osoby").where(named), copies("KOPIE", "tag jmeno czech\n"), false},
        {"narrower", source.rows("osoby").where(named), narrower, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const TableDef& target = each.target;
        const Database memory = Database::inMemory({target});
        const Database& into = each.inSource ? source : memory;
        Cursor copied = into.cursor(target);
        Record rest = copied.blank().set("znacka", true);
        EXPECT_EQ(copied.appendCopies(each.rows, fields, rest), each.rows.count());

        std::vector<std::vector<Value>> expected;
        for (const Record& row : each.rows) {
            Record wanted = copied.blank().set("znacka", true);
            for (const auto& [from, to] : fields)
                wanted.set(to, row.value(from));
            std::vector<Value> values;
            for (int i = 0; i < target.fields.size(); ++i)
                values.push_back(wanted.value(i));
            expected.push_back(values);
        }
        ASSERT_GT(expected.size(), 256U);
        size_t at = 0;
        for (const Record& row : into.rows(target).withDeleted().inStoredOrder()) {
            ASSERT_LT(at, expected.size());
            EXPECT_EQ(row.recno(), RecNo(at + 1));
            EXPECT_FALSE(row.isDeleted());
            for (int i = 0; i < target.fields.size(); ++i)
                EXPECT_EQ(row.value(i), expected[at][size_t(i)]) << at << ' ' << i;
            ++at;
        }
        EXPECT_EQ(at, expected.size());
    }

    // Rows of the very table are listed first, or the copy would go on into those that it adds.
    Cursor own = source.cursor(inFile);
    const qint64 before = source.rows(inFile).count();
    EXPECT_EQ(own.appendCopies(source.rows(inFile), {{"jmeno", "jmeno"}}, own.blank()), before);
    EXPECT_EQ(source.rows(inFile).count(), 2 * before);
    // Rows of nothing but what the rest holds.
    const Database marks = Database::inMemory({copies("ZNACKY", {})});
    Cursor marked = marks.cursor("znacky");
    EXPECT_EQ(marked.appendCopies(source.rows("osoby").where(named), {}, marked.blank().set("znacka", true)), 554);
    EXPECT_EQ(marks.rows("znacky").where(Expr::field("znacka")).count(), 554);
}

TEST_F(CursorTest, RowsOfNumbersAddedAtOnceAreStoredAsTheirRecordsWouldBe)
{
    // Numbers alone, and the tables where a record is made for each row after all: one with a key of its own, one
    // with a row rule, one buffered.
    registerRowRule("cisla", [](const RowWrite& write) { write.row.set("pozn", "r"); });
    const auto numbers = [](const QString& extra) {
        return parseTable("table CISLA\n id I\n skupina I\n pocet I\n pozn C(5)\n tag id candidate\n tag skupina\n" +
                          extra)
            .orThrow();
    };
    TableDef ruled = numbers({});
    ruled.rowRule = "cisla";
    const std::pair<TableDef, Buffering> cases[] = {{numbers({}), Buffering::None},
                                                    {numbers("tag pozn czech\n"), Buffering::None},
                                                    {ruled, Buffering::None},
                                                    {numbers({}), Buffering::OptimisticTable}};
    constexpr int kRows = 700;
    for (const auto& [table, buffering] : cases) {
        SCOPED_TRACE(table.tags.size() * 10 + int(buffering));
        Database database = Database::inMemory({table});
        database.cursor().append(database.cursor().blank().set("id", 1000).set("pozn", "x"));
        Cursor rows = database.cursor();
        rows.setBuffering(buffering);
        const int fields[] = {table.indexOf("skupina"), table.indexOf("id")};
        rows.appendNumbers(fields, kRows, [](qint64 row, std::span<qint64> values) {
            values[0] = row / 10;
            values[1] = row + 1;
        });
        if (buffering != Buffering::None)
            ASSERT_OK(rows.save());

        std::vector<std::tuple<RecNo, int, int, int, QString>> stored;
        for (const Record& row : database.rows(table).inStoredOrder())
            stored.emplace_back(row.recno(), row.get<int>("id"), row.get<int>("skupina"), row.get<int>("pocet"),
                                row.get<QString>("pozn"));
        ASSERT_EQ(stored.size(), size_t(kRows + 1));
        const QString stamp = table.rowRule.isEmpty() ? "" : "r";
        for (int i = 0; i < kRows; ++i)
            EXPECT_EQ(stored[size_t(i + 1)], std::tuple(RecNo(i + 2), i + 1, i / 10, 0, stamp));
        EXPECT_EQ(database.rows(table).withKey("skupina", 69).count(), 10);
        EXPECT_EQ(database.rows(table).withKey("id", 700).first()->recno(), kRows + 1);
    }

    // A number that a candidate key already holds, amid many rows, leaves none of them written.
    Database database = Database::inMemory({numbers({})});
    Cursor rows = database.cursor();
    rows.appendNumbers(std::array{0}, 3, [](qint64 row, std::span<qint64> values) { values[0] = row + 1; });
    EXPECT_EQ(failureOf([&] {
                  rows.appendNumbers(std::array{0}, 500, [](qint64 row, std::span<qint64> values) {
                      values[0] = row == 300 ? 2 : row + 10;
                  });
              }),
              TableError::kDuplicateKey);
    EXPECT_EQ(database.rows("cisla").withDeleted().count(), 3);
}

TEST_F(CursorTest, ABlankRowIsAddedWhetherOrNotItsTableHasKeysOfItsOwn)
{
    // With no field to write and no key of its own to store, the row names its record number alone.
    for (const char* const tag : {"tag id", "tag pozn czech"}) {
        SCOPED_TRACE(tag);
        Database database =
            Database::inMemory({parseTable(QString("table CISLA\n id I\n pozn C(5)\n") + tag).orThrow()});
        Cursor rows = database.cursor();
        rows.appendBlank();
        rows.append(rows.blank().set("id", 7));
        rows.appendBlank();
        EXPECT_THAT(database.rows("cisla").inStoredOrder().numbers(), ElementsAre(1, 2, 3));
        EXPECT_EQ(database.rows("cisla").matching("id", 7).first()->recno(), 2);
    }
}

TEST_F(CursorTest, TheRowRuleSeesEveryWriteUnlessSwitchedOff)
{
    TableDef table = RADKY::definition();
    table.rowRule = "razitko";
    Database database = Database::inMemory({table});
    Cursor lines = database.cursor();
    EXPECT_EQ(failureOf([&] { lines.appendBlank(); }), TableError::kStructure);

    registerRowRule("razitko", [](const RowWrite& write) {
        write.row.set("text", QString("%1%2%3").arg(write.isNew).arg(write.isBuffered).arg(write.isChanged));
    });
    const auto stampAfter = [&](const std::function<void()>& work) {
        work();
        lines.save().orThrow();
        return lines.get<QString>("text");
    };
    EXPECT_EQ(stampAfter([&] { lines.appendBlank(); }), "101");
    lines.setBuffering(Buffering::OptimisticTable);
    EXPECT_EQ(stampAfter([&] { lines.appendBlank(); }), "110");
    EXPECT_EQ(stampAfter([&] { lines.remove(); }), "011");
    EXPECT_EQ(stampAfter([&] { lines.recall(); }), "010");
    database.setRowRulesEnabled(false);
    EXPECT_EQ(stampAfter([&] { lines.set("text", "moje"); }), "moje");
}

TEST_F(CursorTest, ANumberDeclaredWiderTakesTheFileThatStoresItNarrower)
{
    const auto prices = [](const char* uhp) {
        return parseTable(QString("table CENY\n kod C(5)\n uhp %1\n tag kod").arg(uhp)).orThrow();
    };
    {
        Database older = Database::create(path, {prices("N(5,2)")}).orThrow();
        Transaction transaction(older);
        older.cursor("CENY").append(older.cursor("CENY").blank().set("kod", "A").set("uhp", Decimal(50)));
        transaction.commit().orThrow();
    }
    Database database = open();
    Cursor wider = database.cursor(prices("N(6,2)"));
    Transaction transaction(database);
    wider.append(wider.blank().set("kod", "B").set("uhp", Decimal(100)));
    transaction.commit().orThrow();
    EXPECT_EQ(database.rows("CENY").sum("uhp"), Decimal(150));
    EXPECT_EQ(failureOf([&] { database.cursor(prices("N(6,3)")); }), TableError::kStructure);
}

TEST_F(CursorTest, MaintenanceKeepsRowNumbers)
{
    Database database = createWith({"Adam", "Eva", "Bartoloměj"});
    auto people = database.cursor<OSOBY>();
    people.remove();
    EXPECT_EQ(database.pack().error().number, TableError::kNeedsExclusive);
    ASSERT_OK(database.reopen(OpenMode::Exclusive));
    ASSERT_OK(database.pack());
    ASSERT_OK(database.reindex());
    ASSERT_OK(database.vacuum());
    EXPECT_TRUE(people.eof());
    EXPECT_THAT(people.rows().withDeleted().orderedBy("jmeno").numbers(), ElementsAre(3, 2));

    const TableDef changed = parseTable("table OSOBY\n nove L\n jmeno C(4)\n id N(3,0)\n tag jmeno").orThrow();
    ASSERT_OK(database.restructure(changed));
    EXPECT_THAT(namesOf(database.rows("osoby").orderedBy("jmeno")), ElementsAre("Bart", "Eva"));
    EXPECT_THAT(database.rows("osoby").numbers(), ElementsAre(2, 3));
    EXPECT_EQ(failureOf([&] { people.first(); }), TableError::kClosed);
    EXPECT_EQ(failureOf([&] { database.cursor<OSOBY>(); }), TableError::kStructure);
    EXPECT_THAT(database.checkIntegrity(), ElementsAre());
}

TEST_F(CursorTest, ARebuildRefusesARepeatedKeyAndKeepsTheOldTags)
{
    Database database = createWith({"Adam", "Eva"});
    ASSERT_OK(database.reopen(OpenMode::Exclusive));
    const Status rebuilt = database.reindex("osoby", [&] { database.append(person(2, "Bartoloměj")); });
    EXPECT_EQ(rebuilt.error().number, TableError::kDuplicateKey);
    EXPECT_THAT(rebuilt.error().text, HasText("OSOBY"));
    EXPECT_TRUE(database.hasTagsOf(OSOBY::definition()));
    EXPECT_THAT(namesOf(database.rows("osoby").orderedBy("jmeno")), ElementsAre("Adam", "Eva"));
    EXPECT_THAT(database.checkIntegrity(), ElementsAre());
}

TEST_F(CursorTest, OneRowOfABufferIsSavedAndUnlockedAlone)
{
    auto people = createWith({"Adam", "Bára"}).cursor<OSOBY>();
    people.setBuffering(Buffering::PessimisticTable);
    people.rows().set(OSOBY::kod, "NEW");
    ASSERT_OK(people.saveRow(1));
    people.unlockRow(1);

    auto others = open().cursor<OSOBY>();
    EXPECT_EQ(others.matching(OSOBY::kod, "NEW").count(), 1);
    EXPECT_TRUE(others.lockRow(1));
    EXPECT_FALSE(others.lockRow(2));
}

TEST_F(CursorTest, HiddenRowsComeBackWhenAskedFor)
{
    auto people = createWith({"Adam", "Bára", "Cyril"}).cursor<OSOBY>();
    people.remove();
    ASSERT_OK(people.setFilter(OSOBY::jmeno == "Cyril"));
    EXPECT_EQ(people.count(), 1);
    people.clearFilter();
    EXPECT_EQ(people.count(), 2);
    people.setShowDeleted(true);
    EXPECT_EQ(people.count(), 3);
}

// The index of such a tag holds the deleted rows alone; the rows are ordered and found through it as before.
TEST_F(CursorTest, ATagOnTheDeletionMarkOrdersAndFindsTheRowsOfBothMarks)
{
    Database database = createWith({"Adam", "Bára", "Cyril", "Dana", "Emil"});
    for (const int id : {2, 4})
        database.rows<OSOBY>().matching(OSOBY::id, id).remove();
    const auto check = [&] {
        EXPECT_THAT(database.rows("osoby").withDeleted().orderedBy("sys_dele").numbers(), ElementsAre(1, 3, 5, 2, 4));
        EXPECT_THAT(database.rows("osoby").withDeleted().orderedBy("sys_dele", Direction::Descending).numbers(),
                    ElementsAre(4, 2, 5, 3, 1));
        auto people = database.cursor<OSOBY>();
        people.setShowDeleted(true);
        people.setOrder("sys_dele");
        ASSERT_TRUE(people.seek(true));
        EXPECT_EQ(people.recno(), 2);
        ASSERT_TRUE(people.previous());
        EXPECT_EQ(people.recno(), 5);
        ASSERT_TRUE(people.seek(false));
        EXPECT_EQ(people.recno(), 1);
        EXPECT_THAT(database.checkIntegrity(), ElementsAre());
    };
    check();
    ASSERT_OK(database.reopen(OpenMode::Exclusive));
    ASSERT_OK(database.reindex());
    check();
}

TEST_F(CursorTest, AReadOfFewFieldsStillTestsAndMergesWholeRows)
{
    Database database = create();
    for (const auto& [id, name, code] : {std::tuple{1, "Nováková", "A"},
                                         {2, "Dvořák", "B"},
                                         {3, "NOVÁK", "C"},
                                         {4, "Novotný", "D"},
                                         {5, "Svoboda", "E"}})
        database.append(person(id, name, code));
    auto people = database.cursor<OSOBY>();
    people.setBuffering(Buffering::OptimisticTable);
    ASSERT_TRUE(people.goTo(2));
    people.set(OSOBY::jmeno, "Novák");
    ASSERT_TRUE(people.goTo(4));
    people.remove();

    const auto read = [&](const Rows& rows) {
        QStringList found;
        for (const Record& row : rows.toList({OSOBY::id}))
            found << QString("%1 %2 %3").arg(row[OSOBY::id]).arg(row[OSOBY::jmeno], row[OSOBY::kod]);
        return found;
    };
    // The tested name is read, the code is not; the buffered row is whole, and stands in its place.
    EXPECT_THAT(read(people.allRows().where(contains(OSOBY::jmeno, "nov"))),
                ElementsAre("1 Nováková ", "2 Novák B", "3 NOVÁK "));
    EXPECT_THAT(read(people.allRows().where(contains(OSOBY::jmeno, "nov")).withDeleted()),
                ElementsAre("1 Nováková ", "2 Novák B", "3 NOVÁK ", "4 Novotný D"));
    // A test of unknown fields, or an order, gets whole rows.
    EXPECT_THAT(read(people.allRows().where([](const Record& row) { return row[OSOBY::kod] != "B"; })),
                ElementsAre("1 Nováková A", "3 NOVÁK C", "5 Svoboda E"));
    EXPECT_THAT(read(people.allRows().where(contains(OSOBY::jmeno, "nov")).orderedBy("jmeno")),
                ElementsAre("2 Novák B", "3 NOVÁK C", "1 Nováková A"));
}

} // namespace
} // namespace zepir
