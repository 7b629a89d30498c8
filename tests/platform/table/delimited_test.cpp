#include "platform/table/delimited.h"

#include "platform/table/declaration.h"
#include "support/base/testing.h"

#include <QBuffer>

#include <variant>

namespace zepir {
namespace {

Result<QStringList> read(const QByteArray& bytes, const DelimitedFormat& format = {})
{
    const TableDef layout = parseTable("table L\n kod C(3)\n naz C(20)\n cena N(6,2)").orThrow();
    QStringList rows;
    ZEPIR_TRY(readDelimited(bytes, layout, format, [&](const Record& row) {
        rows << row.get<QString>(0) + "|" + row.get<QString>(1) + "|" + row.get<Decimal>(2).toString(2);
    }));
    return rows;
}

TEST(Delimited, CutsFillsAndIgnoresAsTheLayoutSays)
{
    const QString text = "\"00123\",\"Žíla, řez 1\" dlouhý\",12.5,\"surplus\"\r\n\r\n7\r\n\"\",\"\"\"a\"\"\",\n\x1a";
    EXPECT_EQ(*read(encode(text, CodePage::Ibm852)),
              (QStringList{"001|Žíla, řez 1\" dlouhý|12.50", "7||0.00", "|\"a\"|0.00"}));
    EXPECT_EQ(*read(""), QStringList());
}

TEST(Delimited, UnquotesAndStoresTextsAsTheFieldsKeepThem)
{
    const TableDef layout = parseTable("table L\n kod C(3)\n naz C(6)\n pozn M").orThrow();
    const auto row = [&](const QString& line) {
        std::vector<Record> rows;
        readDelimited(encode(line + "\n", CodePage::Ibm852), layout, {}, [&](Record row) {
            rows.push_back(row);
        }).orThrow();
        return rows.at(0);
    };
    const struct {
        QString line;
        QStringList values;
    } cases[] = {
        {"\"a\"\"b\",\"a\"b\" , \"x\"\"\"", {"a\"b", "a\"b", "x\""}},
        {"\"ab\"c\",\"\",\"nekončí", {"ab\"", "", "nekončí"}},
        {"  ab  ,Šťáva dlouhá,  dlouhý text  ", {"ab", "Šťáva", "dlouhý text"}},
        {"\"ab \",\"ab    c\",\"  a  \"", {"ab", "ab", "  a  "}},
        {"Ůl,Señor,Я", {"Ůl", "Senor", "?"}},
    };
    for (const auto& [line, values] : cases) {
        const Record read = row(line);
        EXPECT_EQ((QStringList{read.get<QString>(0), read.get<QString>(1), read.get<QString>(2)}), values) << line;
        EXPECT_TRUE(read.wasSet(0) && read.wasSet(2)) << line;
    }
    EXPECT_FALSE(row("1,,").wasSet(1));
}

TEST(Delimited, ReadsAByteOrderMarkAsUtf8AndRefusesAHeaderOfAnotherList)
{
    const DelimitedFormat named{.columnsInFirstLine = true, .keyColumns = {"kod"}};
    EXPECT_EQ(*read("\xEF\xBB\xBF" + QString("KOD,naz\r\n001,Žíla\r\n").toUtf8(), named), QStringList{"001|Žíla|0.00"});
    EXPECT_EQ(*read("\xEF\xBB\xBF" + QString("001,Žíla\r\n").toUtf8()), QStringList{"001|Žíla|0.00"});
    const struct {
        QByteArray bytes;
        DelimitedFormat format;
        const char* complaint;
    } cases[] = {
        {"code,name\r\n001,x\r\n", named, "Řádek 1: Záhlaví souboru nejmenuje žádný údaj tohoto číselníku"},
        {"code,name\r\n001,x\r\n", {.columnsInFirstLine = true}, "nejmenuje žádný údaj"},
        {"naz,cena\r\nx,1\r\n", named, "Řádek 1: V záhlaví souboru chybí údaj \"kod\""},
        {"kod,naz\r\n001,x\r\n  ,y\r\n", named, "Řádek 3: Řádek nemá vyplněný údaj \"kod\""},
        {"001,x\r\n\"\",y\r\n", {.keyColumns = {"kod"}}, "Řádek 2: Řádek nemá vyplněný údaj \"kod\""},
    };
    for (const auto& [bytes, format, complaint] : cases) {
        const Result<QStringList> rows = read(bytes, format);
        ASSERT_FALSE(rows) << bytes.toStdString();
        EXPECT_THAT(rows.error().text, HasText(complaint));
    }
}

// A list saved as plain text from a spreadsheet or an editor is UTF-8 without its mark: read as such, as a file of a
// one-byte code page practically never is valid UTF-8. A line that the reading would store with "?" in place of a
// letter is named, not loaded.
TEST(Delimited, ReadsUtf8WithoutItsMarkAndNamesALineThatWouldTurnLettersIntoQuestionMarks)
{
    const QString czech = "Všeobecné praktické lékařství";
    const QByteArray ascii = QByteArray("002,Obecne\r\n").repeated(30'000);
    const struct {
        QByteArray bytes;
        std::variant<QStringList, const char*> outcome;
    } cases[] = {
        {("001," + czech + "\r\n").toUtf8(), QStringList{"001|Všeobecné praktické|0.00"}},
        {encode("001," + czech + "\r\n", CodePage::Ibm852), QStringList{"001|Všeobecné praktické|0.00"}},
        // Decided by the first block that holds more than ASCII.
        {ascii + ("001," + czech + "\r\n").toUtf8(), QStringList{"001|Všeobecné praktické|0.00"}},
        {("001," + czech + "\r\n").toUtf8() + ascii + "003,\xC5\r\n", "Řádek 30002: Text není v kódování UTF-8"},
        {encode(QString("001,╔═╗\r\n"), CodePage::Ibm852), "Řádek 1: Znak \"╔\" nelze uložit"},
    };
    for (const auto& [bytes, outcome] : cases) {
        const Result<QStringList> rows = read(bytes);
        if (const auto* expected = std::get_if<QStringList>(&outcome)) {
            ASSERT_OK(rows);
            EXPECT_EQ(rows->mid(rows->size() - expected->size()), *expected);
        } else {
            ASSERT_FALSE(rows);
            EXPECT_THAT(rows.error().text, HasText(std::get<const char*>(outcome)));
        }
    }
}

TEST(Delimited, StoresNumbersAsSettingThemWould)
{
    // Plain digits are read without Decimal; each text must come out as Record::set stores its parsed value.
    const TableDef layout = parseTable("table L\n a N(5,2)\n b N(13,2)\n c I\n d N(3)").orThrow();
    const char* const texts[] = {"12.5",
                                 "-0.5",
                                 "1,25",
                                 "99.99",
                                 "-9.99",
                                 "100",
                                 "0",
                                 ".5",
                                 "5.",
                                 "00012.50",
                                 " 7 ",
                                 "12.345",
                                 "-",
                                 "+3",
                                 "1 2",
                                 "1.2.3",
                                 "2147483647",
                                 "2147483648",
                                 "-2147483648",
                                 "-2147483649",
                                 "123456789012345",
                                 "1234567890123456",
                                 "999",
                                 "-99"};
    for (int field = 0; field < layout.fields.size(); ++field) {
        for (const char* text : texts) {
            QStringList values(layout.fields.size());
            values[field] = u'"' + QString(text) + u'"';
            std::vector<Record> rows;
            const Status read = readDelimited(values.join(u',').toLatin1(), layout, {},
                                              [&](Record row) { rows.push_back(std::move(row)); });
            Record expected(layout);
            const std::optional<Decimal> parsed = Decimal::parse(QString(text));
            const Status set = parsed ? expected.trySet(field, *parsed) : Status(Error{0, "chyba"});
            ASSERT_EQ(bool(read), bool(set)) << text << " in " << field;
            if (read) {
                EXPECT_EQ(rows.at(0).get<Decimal>(field), expected.get<Decimal>(field)) << text << " in " << field;
                EXPECT_TRUE(rows.at(0).wasSet(field));
            }
        }
    }
}

TEST(Delimited, TakesSemicolonsAndPassesOverHeadings)
{
    const DelimitedFormat format{u';', CodePage::Windows1250,
                                 [](DelimitedValues values) { return values[0] == u"Kód"; }};
    EXPECT_EQ(*read(encode(u"Kód;Název;Cena\n1;Šťáva;3,40"), format), QStringList{"1|Šťáva|3.40"});
}

TEST(Delimited, NamesTheLineOfABadNumber)
{
    for (const char* bytes : {"1,a,1\n2,b,x", "1,a,1\n2,b,1234567"}) {
        const Result<QStringList> rows = read(bytes);
        ASSERT_FALSE(rows);
        EXPECT_THAT(rows.error().text, HasText("Řádek 2"));
    }
}

TEST(Delimited, ReadsALargeFileInOrderAndStopsAtItsFirstBadLine)
{
    // Enough lines for several blocks, each read on several threads.
    constexpr int kLines = 60'000;
    QByteArray bytes;
    QStringList expected;
    QStringList names;
    for (int i = 1; i <= kLines; ++i) {
        names << QString("Řádek %1").arg(i);
        bytes += QByteArray::number(i % 1000) + ",\"Řádek " + QByteArray::number(i) + "\"," +
                 QByteArray::number(i % 7) + (i % 3 ? "\r\n" : "\n");
        expected << QString("%1|%2|%3.00").arg(i % 1000).arg(names.back()).arg(i % 7);
    }
    bytes = encode(QString::fromUtf8(bytes), CodePage::Ibm852);
    EXPECT_EQ(*read(bytes), expected);

    for (const int bad : {2'001, 33'333, 59'999}) {
        QByteArray broken = bytes;
        const QByteArray line = encode(QString("Řádek %1\"").arg(bad), CodePage::Ibm852);
        const qsizetype at = broken.indexOf(line) + line.size() + 1;
        broken[at] = 'x';
        QStringList taken;
        const Status read = readDelimited(broken, parseTable("table L\n kod C(3)\n naz C(20)\n cena N(6,2)").orThrow(),
                                          {}, [&](const Record& row) { taken << row.get<QString>(1); });
        ASSERT_FALSE(read);
        EXPECT_THAT(read.error().text, HasText(QString("Řádek %1: Údaj cena").arg(bad)));
        EXPECT_EQ(taken, names.mid(0, bad - 1));
    }
}

TEST(Delimited, RefusesALineCutShortWhereTheLayoutWantsAllValues)
{
    const DelimitedFormat whole{.leastValues = 3};
    const std::pair<QByteArray, const char*> cases[] = {
        {"1,a,1\r\n2,b,123\r\n", nullptr},
        {"1,a,1\r\n2,b,123", "Řádek 2: Soubor končí uprostřed řádku"},
        {"1,a,1\r\n2,b,12", "Řádek 2: Soubor končí uprostřed řádku"},
        {"1,a,1\r\n2,b", "Řádek 2: Soubor končí uprostřed řádku"},
        {"1,a,1\r\n2,b\r\n", "Řádek 2: Řádek má jen 2 z 3 údajů"},
        {"1,a,1\r\n2,\"b\"", "Řádek 2: Řádek má jen 2 z 3 údajů"},
        {"1,a,1\r\n2,b,\"1\"  ", nullptr},
        {"1,a,1\r\n2,b,1\x1a", nullptr},
        {"1,a,1\r\n2,b,1\r\n\x1a", nullptr},
        {"1,a,1\r\n2,b,1\x1a"
         "3,c,1\r\n",
         "Řádek 2: Údaj cena"},
        {"1,a,1\r\n2,b,1\r", nullptr},
    };
    for (const auto& [bytes, complaint] : cases) {
        const Result<QStringList> rows = read(bytes, whole);
        if (!complaint) {
            EXPECT_TRUE(rows) << bytes.constData();
            continue;
        }
        ASSERT_FALSE(rows) << bytes.constData();
        EXPECT_THAT(rows.error().text, HasText(complaint)) << bytes.constData();
    }
    // Without the demand, a short or cut line stays as it used to be read.
    EXPECT_EQ(*read("1,a,1\r\n2,b"), (QStringList{"1|a|1.00", "2|b|0.00"}));
}

TEST(Delimited, ReadsLinesEndedByACarriageReturnAlone)
{
    const DelimitedFormat whole{.leastValues = 3};
    EXPECT_EQ(*read("1,a,1\r2,\"b\",2.5\r\r3,c,3\r", whole), (QStringList{"1|a|1.00", "2|b|2.50", "3|c|3.00"}));
    EXPECT_EQ(*read("kod,naz\r001,x\r", {.columnsInFirstLine = true}), QStringList{"001|x|0.00"});
    EXPECT_THAT(read("1,a,1\r2,b", whole).error().text, HasText("Řádek 2: Soubor končí uprostřed řádku"));
    EXPECT_EQ(*read("\r\r\r"), QStringList());
}

TEST(Delimited, RefusesALineLongerThanAnyListHasWithoutReadingItAll)
{
    QByteArray garbage(100 * 1024 * 1024, 'x');
    garbage.prepend("1,a,1\r\n");
    QBuffer file(&garbage);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    int taken = 0;
    const Status read = readDelimited(file, parseTable("table L\n kod C(3)").orThrow(), {}, [&](Record) { ++taken; });
    ASSERT_FALSE(read);
    EXPECT_THAT(read.error().text, HasText("Řádek 2: Řádek je delší než 65536 znaků"));
    EXPECT_LT(file.pos(), 1024 * 1024);
    EXPECT_EQ(taken, 1);
}

} // namespace
} // namespace zepir
