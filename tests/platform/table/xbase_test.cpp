#include "platform/table/xbase.h"

#include "platform/os/files.h"
#include "support/base/temp_folder.h"
#include "support/base/testing.h"
#include "support/xbase/xbase_writer.h"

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

} // namespace
} // namespace zepir
