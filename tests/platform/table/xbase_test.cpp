#include "platform/table/xbase.h"

#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/table/errors.h"
#include "platform/table/xbase_repair.h"
#include "platform/table/xbase_writer.h"
#include "support/base/temp_folder.h"
#include "support/base/testing.h"
#include "support/xbase/xbase_writer.h"

#include <QtEndian>

#include <csignal>
#include <sys/resource.h>

namespace zepir {
namespace {

using Column = XBaseWriter::Column;

class XBase : public testing::Test {
protected:
    QString write(const XBaseWriter& writer, const QString& name = "KARTA.DBF")
    {
        writer.write(files / name);
        return files / name;
    }

    TempFolder files;
};

TEST_F(XBase, ReadsEveryRowByNumberWithItsDeletionMark)
{
    XBaseWriter writer({{"Jmeno", 'C', 20}, {"Cena", 'N', 8, 2}, {"Datum", 'D'}, {"Zamek", 'L'}, {"Pozn", 'M'}});
    writer.row({"Dvořák Jan", Decimal::fromScaled(12050, 2), QDate(2025, 6, 1), true, "Alergie\r\nna pyl"})
        .row({"Smazaný"}, true)
        .row({"", QString(), QDate(), false, ""});
    const Result<XBaseTable> table = XBaseTable::open(write(writer));
    ASSERT_OK(table);

    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->indexOf("JMENO"), 0);
    EXPECT_EQ(table->indexOf("pozn"), 4);
    EXPECT_EQ(table->indexOf("chybí"), -1);
    EXPECT_EQ(table->fields()[1].decimals, 2);
    EXPECT_FALSE(table->isDeleted(0));
    EXPECT_TRUE(table->isDeleted(1));
    EXPECT_EQ(table->value(0, 0), Value(QString("Dvořák Jan")));
    EXPECT_EQ(table->value(0, 1), Value(Decimal::fromScaled(12050, 2)));
    EXPECT_EQ(table->value(0, 2), Value(QDate(2025, 6, 1)));
    EXPECT_EQ(table->value(0, 3), Value(true));
    EXPECT_EQ(table->value(0, 4), Value(QString("Alergie\r\nna pyl")));
    EXPECT_EQ(table->value(1, 0), Value(QString("Smazaný")));
    EXPECT_EQ(table->value(2, 1), Value(Decimal()));
    EXPECT_EQ(table->value(2, 2), Value(QDate()));
    EXPECT_EQ(table->value(2, 4), Value(QString()));
}

TEST_F(XBase, DecodesTextByTheMarkOfItsCodePage)
{
    const struct {
        CodePage written;
        uchar mark;
    } cases[] = {
        {CodePage::Ibm852, 0}, {CodePage::Ibm852, 0x64}, {CodePage::Windows1250, 0xC8}, {CodePage::Kamenicky, 0x68}};
    for (const auto& [written, mark] : cases) {
        const QString path = write(XBaseWriter({{"prij", 'C', 10}}, written, mark).row({"Dvořák"}));
        EXPECT_EQ(XBaseTable::open(path)->value(0, 0), Value(QString("Dvořák"))) << int(mark);
    }
    EXPECT_EQ(codePageOfMark(0x03), CodePage::Windows1252);
    EXPECT_EQ(codePageOfMark(0x01), CodePage::Ibm437);
    EXPECT_EQ(codePageOfMark(0x02), CodePage::Ibm850);
    EXPECT_EQ(decode("\x80\x9E\xA8", CodePage::Kamenicky), "ČŘš");
}

TEST_F(XBase, GivesNothingForBytesThatAreNoValueOfTheField)
{
    QByteArray bytes =
        XBaseWriter({{"Cena", 'N', 5}, {"Datum", 'D'}, {"Znak", 'L'}}).row({1, QDate(2025, 1, 2), true}).bytes();
    const qsizetype row = bytes.size() - 1 - 15;
    bytes.replace(row + 1, 5, "*****");
    bytes.replace(row + 6, 8, "20251399");
    bytes[row + 14] = 'x';
    ASSERT_OK(writeFile(files / "bad.dbf", bytes));
    const Result<XBaseTable> table = XBaseTable::open(files / "bad.dbf");
    ASSERT_OK(table);
    for (int field = 0; field < 3; ++field)
        EXPECT_EQ(table->value(0, field), std::nullopt) << field;
}

TEST_F(XBase, RefusesWhatIsNoTableOrIsCutShort)
{
    const QByteArray whole = XBaseWriter({{"kod", 'C', 3}}).row({"111"}).row({"201"}).bytes();
    const struct {
        QByteArray bytes;
        const char* complaint;
    } cases[] = {
        {"", "chybí hlavička"},
        {"Tohle je textový soubor, ne tabulka, a je dost dlouhý.", "neznámá verze"},
        {whole.left(whole.size() - 3), "je zkrácený: chybí 1 z jeho 2 záznamů"},
        {QByteArray(whole).replace(43, 1, "?"), "chybné pole 1"},
    };
    for (const auto& [bytes, complaint] : cases) {
        ASSERT_OK(writeFile(files / "x.dbf", bytes));
        const Result<XBaseTable> table = XBaseTable::open(files / "x.dbf");
        ASSERT_FALSE(table) << complaint;
        EXPECT_THAT(table.error().text, HasText(complaint));
        EXPECT_THAT(table.error().text, HasText("x.dbf"));
    }
    EXPECT_FALSE(XBaseTable::open(files / "nikde.dbf"));
    EXPECT_THAT(XBaseTable::open(files.pipe("ROURA.DBF")).error().text, HasText("není obyčejný soubor"));
}

TEST_F(XBase, NeedsTheMemoFileThatItsMemosLieIn)
{
    const QString path = write(XBaseWriter({{"pozn", 'M'}}).row({"Dlouhý text"}), "CHOROB.DBF");
    ASSERT_OK(moveFile(files / "CHOROB.DBT", files / "chorob.dbt"));
    EXPECT_EQ(XBaseTable::open(path)->value(0, 0), Value(QString("Dlouhý text"))) << "found in any case";

    ASSERT_OK(writeFile(files / "chorob.dbt", QByteArray(512, '\0')));
    EXPECT_THROW(XBaseTable::open(path)->value(0, 0), Failure);
    ASSERT_OK(eraseFile(files / "chorob.dbt"));
    EXPECT_THAT(XBaseTable::open(path).error().text, HasText("chybí soubor poznámek"));
}

/// The bytes of a table as Visual FoxPro or another program of its time writes them, laid out by hand rather than by
/// any writer of ours: a field is its name, type, width and flags; a row is the bytes after its deletion mark.
struct Foreign {
    struct Field {
        const char* name;
        char type;
        int width;
        uchar flags = 0;
    };

    static QByteArray table(const QList<Field>& fields, const QList<QByteArray>& rows, uchar version = 0x30,
                            uchar mark = 0x03, qsizetype headerRows = -1, bool withBacklink = true)
    {
        const int backlink = version == 0x30 && withBacklink ? 263 : 0;
        const int first = 32 + 32 * int(fields.size()) + 1 + backlink;
        int rowLength = 1;
        for (const Field& field : fields)
            rowLength += field.width;
        QByteArray bytes(32, '\0');
        bytes[0] = char(version);
        bytes[1] = char(125);
        bytes[2] = bytes[3] = 1;
        qToLittleEndian<quint32>(quint32(headerRows < 0 ? rows.size() : headerRows), bytes.data() + 4);
        qToLittleEndian<quint16>(quint16(first), bytes.data() + 8);
        qToLittleEndian<quint16>(quint16(rowLength), bytes.data() + 10);
        bytes[29] = char(mark);
        int offset = 1;
        for (const Field& field : fields) {
            QByteArray descriptor(32, '\0');
            descriptor.replace(0, qstrlen(field.name), field.name);
            descriptor[11] = field.type;
            qToLittleEndian<quint32>(quint32(offset), descriptor.data() + 12);
            descriptor[16] = char(field.width);
            descriptor[18] = char(field.flags);
            bytes += descriptor;
            offset += field.width;
        }
        bytes += '\x0D';
        bytes += QByteArray(backlink, '\0');
        for (const QByteArray& row : rows) {
            EXPECT_EQ(row.size() + 1, rowLength);
            bytes += ' ' + row;
        }
        return bytes + '\x1A';
    }

    /// A FoxPro memo file of 64-byte blocks whose block 8, the first after its header, holds these bytes under this
    /// kind (1 text, 0 picture).
    static QByteArray memo(const QByteArray& held, quint32 kind = 1)
    {
        QByteArray bytes(512, '\0');
        qToBigEndian<quint32>(quint32(8 + (8 + held.size() + 63) / 64), bytes.data());
        qToBigEndian<quint16>(64, bytes.data() + 6);
        QByteArray block(8, '\0');
        qToBigEndian<quint32>(kind, block.data());
        qToBigEndian<quint32>(quint32(held.size()), block.data() + 4);
        return bytes + block + held;
    }
};

QByteArray le32(quint32 block)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint32>(block, bytes.data());
    return bytes;
}

TEST_F(XBase, ReadsTheFilesOfOtherProgramsAsTheOtherReadersDo)
{
    // Visual FoxPro: a nullable varchar and varbinary, their flags after them; bits in turn of length then NULL.
    const QList<Foreign::Field> varying = {
        {"NAZEV", 'V', 6, 0x02}, {"DATA", 'Q', 4, 0x02}, {"_NullFlags", '0', 1, 0x05}};
    ASSERT_OK(writeFile(files / "VARY.DBF", Foreign::table(varying, {
                                                                        {"abc\0\0\x03"
                                                                         "\x01\x02\0\x02"
                                                                         "\x05",
                                                                         11},
                                                                        {"abcdef"
                                                                         "\x01\x02\x03\x04"
                                                                         "\x00",
                                                                         11},
                                                                        {"xyz\0\0\x03"
                                                                         "\0\0\0\0"
                                                                         "\x0A",
                                                                         11},
                                                                        {"\0\0\0\0\0\0"
                                                                         "\x07\0\0\x01"
                                                                         "\x06",
                                                                         11},
                                                                    })));
    const Result<XBaseTable> vary = XBaseTable::open(files / "VARY.DBF");
    ASSERT_OK(vary);
    ASSERT_EQ(vary->fields().size(), 2) << "the flags are no field";
    const struct {
        qint64 row;
        Value name;
        Value data;
    } read[] = {
        {0, QString("abc"), QByteArray("\x01\x02", 2)},
        {1, QString("abcdef"), QByteArray("\x01\x02\x03\x04", 4)},
        {2, QString(), QByteArray()}, // both NULL
        {3, QString(), QByteArray("\x07", 1)},
    };
    for (const auto& [row, name, data] : read) {
        EXPECT_EQ(vary->value(row, 0), name) << row;
        EXPECT_EQ(vary->value(row, 1), data) << row;
    }

    // Text padded with NULs, and ANSI text under the mark that Visual FoxPro gives it.
    ASSERT_OK(writeFile(files / "KARTA.DBF", Foreign::table({{"ROD_CIS", 'C', 12}, {"PRIJ", 'C', 8}},
                                                            {QByteArray("7501011234\0\0"
                                                                        "Caf\xE9    ",
                                                                        20)},
                                                            0x30, 0x57)));
    const Result<XBaseTable> card = XBaseTable::open(files / "KARTA.DBF");
    ASSERT_OK(card);
    EXPECT_EQ(card->codePage(), CodePage::Windows1252);
    EXPECT_EQ(card->value(0, 0), Value(QString("7501011234")));
    EXPECT_EQ(card->value(0, 1), Value(QString("Café")));

    // A memo marked binary keeps its bytes, which as text would not survive.
    const QByteArray picture("\x89PNG\r\n\x1A\n\0\x81\xFF", 11);
    ASSERT_OK(writeFile(files / "FOTO.DBF",
                        Foreign::table({{"POPIS", 'M', 4}, {"OBRAZ", 'M', 4, 0x04}}, {le32(8) + le32(8)})));
    ASSERT_OK(writeFile(files / "FOTO.FPT", Foreign::memo(picture)));
    const Result<XBaseTable> photo = XBaseTable::open(files / "FOTO.DBF");
    ASSERT_OK(photo);
    EXPECT_EQ(photo->value(0, 1), Value(picture));
    EXPECT_EQ(typeOf(*photo->value(0, 0)), ValueType::Text);
}

TEST_F(XBase, RefusesWhatOtherProgramsWroteAndCannotBeReadWhole)
{
    const struct {
        QByteArray table;
        const char* complaint;
    } cases[] = {
        // A header that counts one row of the two that the file holds.
        {Foreign::table({{"KOD", 'C', 3}}, {"111", "201"}, 0x03, 0x64, 1),
         "uvádí v hlavičce 1 záznamů, ale obsahuje jich 2"},
        // A binary memo of dBase's width, without the memo file it points into.
        {Foreign::table({{"KOD", 'C', 3}, {"OBSAH", 'B', 4}}, {"111" + le32(1)}, 0x03), "chybí soubor poznámek"},
        {Foreign::table({{"OBSAH", 'B', 10}}, {"         1"}, 0x83), "chybí soubor poznámek"},
        // A name twice, which would have one of its values win unseen.
        {Foreign::table({{"JMENO", 'C', 3}, {"KOD", 'C', 3}, {"kod", 'C', 3}}, {"Jan111201"}, 0x03),
         "(pole kod se opakuje)"},
        // Flags that cannot hold the bits of their fields.
        {Foreign::table({{"A", 'V', 2, 0x02},
                         {"B", 'V', 2, 0x02},
                         {"C", 'V', 2, 0x02},
                         {"D", 'V', 2, 0x02},
                         {"E", 'V', 2, 0x02},
                         {"_NullFlags", '0', 1}},
                        {QByteArray(11, ' ')}),
         "_NullFlags"},
    };
    for (const auto& [bytes, complaint] : cases) {
        ASSERT_OK(writeFile(files / "STARA.DBF", bytes));
        const Result<XBaseTable> table = XBaseTable::open(files / "STARA.DBF");
        ASSERT_FALSE(table) << complaint;
        EXPECT_THAT(table.error().text, HasText(complaint));
        EXPECT_THAT(table.error().text, HasText("STARA.DBF"));
    }
    // A last row ended by the end mark rather than by a stale count is read as the header says.
    QByteArray ended = Foreign::table({{"KOD", 'C', 3}}, {"111"}, 0x03);
    ended += QByteArray(40, '\0');
    ASSERT_OK(writeFile(files / "STARA.DBF", ended));
    EXPECT_EQ(XBaseTable::open(files / "STARA.DBF")->rowCount(), 1);
}

TEST_F(XBase, ReadsATextMemoFlaggedBinaryAsTextWhereTextIsWanted)
{
    const QByteArray anamnesis = encode(u"Alergie na penicilín, žlučník", CodePage::Windows1250);
    ASSERT_OK(writeFile(files / "KARTA.DBF", Foreign::table({{"POZN", 'M', 4, 0x04}}, {le32(8)}, 0x30, 0xC8)));
    ASSERT_OK(writeFile(files / "KARTA.FPT", Foreign::memo(anamnesis)));
    const Result<XBaseTable> card = XBaseTable::open(files / "KARTA.DBF");
    ASSERT_OK(card);
    EXPECT_EQ(card->value(0, 0), Value(anamnesis));
    EXPECT_EQ(card->value(0, 0, MemoReading::AsText), Value(QString("Alergie na penicilín, žlučník")));
}

TEST_F(XBase, RefusesAMemoPointerOutsideItsFile)
{
    // dBase III's blocks of 512 bytes: this pointer times 512 wraps round to block 1.
    QByteArray memo(512, '\0');
    memo += "Cizí text\x1A\x1A";
    memo += QByteArray(512 - 11, '\0');
    ASSERT_OK(writeFile(files / "CHOROB.DBT", memo));
    for (const QByteArray& pointer : {QByteArray(" 36028797018963969"), QByteArray("                 9")}) {
        ASSERT_OK(writeFile(files / "CHOROB.DBF", Foreign::table({{"POZN", 'M', 18}}, {pointer}, 0x83)));
        const Result<XBaseTable> table = XBaseTable::open(files / "CHOROB.DBF");
        ASSERT_OK(table);
        try {
            const std::optional<Value> read = table->value(0, 0);
            ADD_FAILURE() << pointer.toStdString() << " gave " << (read ? as<QString>(*read).toStdString() : "nothing");
        } catch (const Failure& failure) {
            EXPECT_THAT(failure.error().text, HasText("Soubor poznámek k tabulce"));
        }
    }
}

TEST_F(XBase, RefusesAHeaderOrRowLengthThatDisagreesWithTheFields)
{
    const QList<Foreign::Field> fields = {{"JMENO", 'C', 8}, {"ROD_CIS", 'C', 10}};
    const QList<QByteArray> rows = {"Novak   7501011234", "Svoboda 8002022345"};
    const auto changed = [](QByteArray bytes, int at, int by) {
        qToLittleEndian<quint16>(quint16(qFromLittleEndian<quint16>(bytes.constData() + at) + by), bytes.data() + at);
        return bytes;
    };
    for (const uchar version : {uchar(0x03), uchar(0x30)}) {
        const QByteArray table = Foreign::table(fields, rows, version);
        ASSERT_OK(writeFile(files / "KARTA.DBF", table));
        ASSERT_OK(XBaseTable::open(files / "KARTA.DBF"));
        const std::pair<QByteArray, const char*> cases[] = {
            {changed(table, 8, 1), "délka hlavičky nesouhlasí s popisem polí"},
            {changed(table, 8, -32), "délka hlavičky nesouhlasí s popisem polí"},
            {changed(table, 8, 32), "délka hlavičky nesouhlasí s popisem polí"},
            {changed(table, 10, 1), "délka záznamu nesouhlasí s popisem polí"},
        };
        for (const auto& [bytes, complaint] : cases) {
            ASSERT_OK(writeFile(files / "KARTA.DBF", bytes));
            const Result<XBaseTable> read = XBaseTable::open(files / "KARTA.DBF");
            ASSERT_FALSE(read) << complaint << " " << int(version) << " "
                               << (read ? as<QString>(*read->value(0, 0)).toStdString() : "");
            EXPECT_THAT(read.error().text, HasText(complaint));
            EXPECT_THAT(read.error().text, HasText("KARTA.DBF"));
        }
    }
    // Visual FoxPro's room for the container's name, which some writers leave out: taken, but not a part of it.
    const QByteArray bare = Foreign::table(fields, rows, 0x30, 0x03, -1, false);
    for (const auto& [bytes, taken] : {std::pair(bare, true), std::pair(changed(bare, 8, 100), false)}) {
        ASSERT_OK(writeFile(files / "KARTA.DBF", bytes));
        const Result<XBaseTable> read = XBaseTable::open(files / "KARTA.DBF");
        ASSERT_EQ(bool(read), taken) << (read ? "" : read.error().text.toStdString());
        if (taken)
            EXPECT_EQ(read->value(1, 0), Value(QString("Svoboda")));
    }
    // The padding of zeros that some programs leave after the descriptors.
    QByteArray padded = Foreign::table(fields, rows, 0x03);
    padded = changed(padded.insert(32 + 32 * 2 + 1, '\0'), 8, 1);
    ASSERT_OK(writeFile(files / "KARTA.DBF", padded));
    const Result<XBaseTable> read = XBaseTable::open(files / "KARTA.DBF");
    ASSERT_OK(read);
    EXPECT_EQ(read->value(1, 1), Value(QString("8002022345")));
}

TEST_F(XBase, RefusesAMemoThatPointsIntoItsFilesHeader)
{
    const QByteArray note = encode(u"Alergie na penicilín", CodePage::Windows1250);
    QByteArray memo = Foreign::memo(note);
    ASSERT_OK(writeFile(files / "KARTA.FPT", memo));
    const auto open = [&](quint32 pointer) {
        writeFile(files / "KARTA.DBF", Foreign::table({{"POZN", 'M', 4}}, {le32(pointer)})).orThrow();
        return XBaseTable::open(files / "KARTA.DBF");
    };
    EXPECT_EQ(open(8)->value(0, 0), Value(QString("Alergie na penicilín")));
    for (quint32 pointer = 1; pointer < 8; ++pointer) {
        const Result<XBaseTable> table = open(pointer);
        ASSERT_OK(table);
        EXPECT_THROW(table->value(0, 0), Failure) << pointer;
    }
    try {
        open(3)->value(0, 0);
    } catch (const Failure& failure) {
        EXPECT_THAT(failure.error().text, HasText("Soubor poznámek k tabulce"));
        EXPECT_THAT(failure.error().text, HasText("KARTA.DBF je poškozený"));
    }

    // A block size damaged to one byte.
    qToBigEndian<quint16>(1, memo.data() + 6);
    ASSERT_OK(writeFile(files / "KARTA.FPT", memo));
    const Result<XBaseTable> damaged = open(8);
    ASSERT_FALSE(damaged);
    EXPECT_THAT(damaged.error().text, HasText("Soubor poznámek"));
    EXPECT_THAT(damaged.error().text, HasText("KARTA.FPT je poškozený (chybná velikost bloku)"));
}

TEST_F(XBase, RepairsAHeaderWhoseCountDisagreesWithTheFile)
{
    const QList<Foreign::Field> code = {{"KOD", 'C', 3}};
    const QByteArray two = Foreign::table(code, {"111", "201"}, 0x03);
    const struct {
        const char* what;
        QByteArray bytes;
        bool mayFix;
        ExtraRows extra;
        qint64 rows;
        qint64 dropped;
    } cases[] = {
        {"too small", Foreign::table(code, {"111", "201"}, 0x03, 0x64, 1), true, ExtraRows::Count, 2, 1},
        {"too small, dropped", Foreign::table(code, {"111", "201"}, 0x03, 0x64, 1).chopped(1), true, ExtraRows::Drop, 1,
         4},
        {"too large", Foreign::table(code, {"111", "201"}, 0x03, 0x64, 5).chopped(1), true, ExtraRows::Count, 2, 0},
        {"last row cut short", two.chopped(3), false, ExtraRows::Count, 1, 2},
        {"whole", two.chopped(1), true, ExtraRows::Count, 2, 0},
    };
    for (const auto& [what, bytes, mayFix, extra, rows, dropped] : cases) {
        SCOPED_TRACE(what);
        ASSERT_OK(writeFile(files / "UCTY.DBF", bytes));
        const Result<XBaseRepair> repair = repairXBaseFile(files / "UCTY.DBF", mayFix, extra);
        ASSERT_OK(repair);
        EXPECT_EQ(repair->rows, rows);
        EXPECT_EQ(repair->bytesDropped, dropped);
        const Result<XBaseTable> table = XBaseTable::open(files / "UCTY.DBF");
        ASSERT_OK(table);
        EXPECT_EQ(table->rowCount(), rows);
        EXPECT_EQ(table->value(0, 0), Value(QString("111")));
    }
    ASSERT_OK(writeFile(files / "A.DBF", Foreign::table(code, {"111"}, 0x03, 0x64, 4)));
    EXPECT_EQ(XBaseTable::open(files / "A.DBF").error().number, TableError::kRowCount);

    // Without leave to fix, an aligned file whose counts disagree stays as it was; no table is not repaired.
    const QByteArray counted = Foreign::table(code, {"111", "201"}, 0x03, 0x64, 1).chopped(1);
    ASSERT_OK(writeFile(files / "UCTY.DBF", counted));
    EXPECT_THAT(repairXBaseFile(files / "UCTY.DBF", false, ExtraRows::Count).error().text,
                HasText("hlavička uvádí počet záznamů 1, soubor jich obsahuje 2"));
    EXPECT_EQ(files.read("UCTY.DBF"), counted);
    ASSERT_OK(writeFile(files / "TEXT.DBF", "Tohle není tabulka."));
    EXPECT_THAT(repairXBaseFile(files / "TEXT.DBF", true, ExtraRows::Count).error().text, HasText("nelze opravit"));
    EXPECT_EQ(files.read("TEXT.DBF"), "Tohle není tabulka.");
}

TEST_F(XBase, WritesWideTextsAndReplacesTheTableAndItsMemosTogether)
{
    XBaseTableWriter wide({{.name = "POPIS", .type = 'C', .width = 300}, {.name = "POZN", .type = 'M', .width = 4}});
    wide.append({QString(299, u'x') + u'ž', QString("Stará poznámka")});
    ASSERT_OK(wide.write(files / "ZAL.dbf"));
    const Result<XBaseTable> read = XBaseTable::open(files / "ZAL.dbf");
    ASSERT_OK(read);
    EXPECT_EQ(read->fields()[0].width, 300);
    EXPECT_EQ(read->value(0, 0), Value(QString(299, u'x') + u'ž'));
    EXPECT_EQ(read->value(0, 1), Value(QString("Stará poznámka")));

    const QByteArray table = files.read("ZAL.dbf");
    const QByteArray memo = files.read("ZAL.fpt");
    EXPECT_THAT(
        XBaseTableWriter({{.name = "OBSAH", .type = 'C', .width = 70000}}).write(files / "ZAL.dbf").error().text,
        HasText("Pole OBSAH je pro tabulku dBase příliš široké"));

    // A disk that fills up while the table is written leaves the old table beside its old memos.
    XBaseTableWriter many({{.name = "POPIS", .type = 'C', .width = 300}, {.name = "POZN", .type = 'M', .width = 4}});
    for (int i = 0; i < 40; ++i)
        many.append({QString("řádek %1").arg(i), i == 0 ? QString("Nová") : QString()});
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual = {};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit small = {4000, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    const Status written = many.write(files / "ZAL.dbf");
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_FALSE(written);
    EXPECT_EQ(files.read("ZAL.dbf"), table);
    EXPECT_EQ(files.read("ZAL.fpt"), memo);
    EXPECT_EQ(listFiles(files.path(), "*", Hidden::Include), QStringList({"ZAL.dbf", "ZAL.fpt"}));
}

TEST_F(XBase, ATableThatCannotTakeItsPlaceLeavesTheOldMemosBesideTheOldTable)
{
    const auto writer = [](const QString& note) {
        XBaseTableWriter writer({{.name = "POZN", .type = 'M', .width = 4}});
        writer.append({note});
        return writer;
    };
    ASSERT_OK(writer("Stará poznámka").write(files / "ZAL.dbf"));
    const QByteArray memo = files.read("ZAL.fpt");
    // The memos take their place first; the table then cannot, as a folder of that name stands in its way.
    ASSERT_OK(eraseFile(files / "ZAL.dbf"));
    ASSERT_OK(makeFolder(files / "ZAL.dbf"));
    ASSERT_OK(writeFile(files / "ZAL.dbf/x", "x"));
    EXPECT_FALSE(writer("Nová poznámka, delší než ta stará").write(files / "ZAL.dbf"));
    EXPECT_EQ(files.read("ZAL.fpt"), memo);
    EXPECT_EQ(listFiles(files.path(), "*", Hidden::Include), QStringList({"ZAL.fpt"}));

    // Without old memos, the new ones do not stay behind either.
    ASSERT_OK(eraseFile(files / "ZAL.fpt"));
    EXPECT_FALSE(writer("Nová").write(files / "ZAL.dbf"));
    EXPECT_EQ(listFiles(files.path(), "*", Hidden::Include), QStringList());
}

TEST_F(XBase, ReadsDatesDigitByDigit)
{
    const struct {
        const char* bytes;
        std::optional<Value> date;
    } cases[] = {
        {"20250601", QDate(2025, 6, 1)}, {"20240229", QDate(2024, 2, 29)},
        {"20250229", std::nullopt},      {"        ", QDate()},
        {"00000000", QDate()},           {"2025 6 1", std::nullopt},
        {"00000101", std::nullopt},      {"20251301", std::nullopt},
        {"1999-1-1", std::nullopt},
    };
    for (const auto& [bytes, date] : cases) {
        ASSERT_OK(writeFile(files / "D.DBF", Foreign::table({{"DATUM", 'D', 8}}, {bytes}, 0x03)));
        EXPECT_EQ(XBaseTable::open(files / "D.DBF")->value(0, 0), date) << bytes;
    }
}

} // namespace
} // namespace zepir
