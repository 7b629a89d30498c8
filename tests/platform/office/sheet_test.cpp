#include "platform/office/sheet_writer.h"
#include "platform/office/xls_reader.h"
#include "support/base/testing.h"

#include <QDataStream>
#include <QDir>
#include <QFile>

namespace zepir {
namespace {

const QString kCzech = "Příliš žluťoučký kůň";

class XlsTest : public testing::TestWithParam<SheetFormat> {
protected:
    TempFolder folder;
    QString path = folder / "ceník.xls";
};

TEST_P(XlsTest, ReadsBackTextsNumbersAndDates)
{
    auto writer = SheetWriter::create(GetParam(), "Ceník: 1/2", {{"kod", 6}, {"naz", 40}, {"cena"}, {"od"}});
    writer->addRow({{QString("00910")}, {kCzech}, {"1234.57"_d, 2}, {QDate(2026, 2, 28)}});
    writer->addRow({{QString("=1+1")}, {QString()}, {-3}, {QDate()}});
    ASSERT_OK(writer->save(path));

    const std::vector<std::vector<Value>> expected{
        {QString("kod"), QString("naz"), QString("cena"), QString("od")},
        {QString("00910"), kCzech, "1234.57"_d, QDate(2026, 2, 28)},
        {QString("=1+1"), QString(), Decimal(-3), QString()},
    };
    EXPECT_EQ(readXls(path).orThrow(), expected);
}

TEST_P(XlsTest, HoldsAFullSheetAndRefusesOneRowMore)
{
    const auto write = [&](int rows) {
        auto writer = SheetWriter::create(GetParam(), "", {});
        for (int i = 1; i <= rows; ++i)
            writer->addRow({{i}, {QString(120, 'x')}});
        return writer->save(path);
    };
    ASSERT_OK(write(65535));
    EXPECT_FALSE(write(65536));

    const auto rows = readXls(path).orThrow();
    ASSERT_EQ(rows.size(), 65535U);
    EXPECT_EQ(rows.back().front(), Value(Decimal(65535)));
}

INSTANTIATE_TEST_SUITE_P(Formats, XlsTest, testing::Values(SheetFormat::Excel5, SheetFormat::Excel2));

TEST(SheetTest, ReportsAnUnwritableTargetAndAForeignFile)
{
    const TempFolder folder;
    const auto save = [&](const QString& name) {
        return SheetWriter::create(SheetFormat::Xlsx, "a/b", {{"kod"}})->save(folder / name);
    };
    EXPECT_FALSE(save("chybi/a.xlsx"));
    ASSERT_OK(save("a.xlsx"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"a.xlsx"});
    EXPECT_FALSE(readXls(folder / "a.xlsx"));
    EXPECT_FALSE(readXls(folder / "zadny.xls"));
    EXPECT_THAT(readXls(folder.pipe("roura.xls")).error().text, HasText("není obyčejný soubor"));
}

TEST(SheetTest, ADamagedWorkbookIsRefusedAndTheProgramGoesOn)
{
    const TempFolder folder;
    for (const QString& name : QDir(":/damaged").entryList()) {
        const QString path = folder / name;
        ASSERT_TRUE(QFile::copy(":/damaged/" + name, path));
        const auto sheet = readXls(path);
        ASSERT_FALSE(sheet) << qPrintable(name);
        EXPECT_THAT(sheet.error().text, HasText("nelze jej přečíst jako sešit XLS")) << qPrintable(name);
    }
    EXPECT_EQ(QDir(":/damaged").entryList().size(), 3);

    auto writer = SheetWriter::create(SheetFormat::Excel5, "", {{"kod"}});
    writer->addRow({{QString("00910")}});
    ASSERT_OK(writer->save(folder / "zdravy.xls"));
    EXPECT_EQ(readXls(folder / "zdravy.xls")->size(), 2U);
}

TEST(SheetTest, AnAnswerOfTheReaderThatClaimsMoreCellsThanItHoldsIsRefusedNamingTheFile)
{
    QByteArray answer;
    QDataStream out(&answer, QIODevice::WriteOnly);
    out << quint32(1'000'000) << quint16(2) << quint8(1) << qint32(7);
    const auto refused = readXlsAnswer(answer, "velky.xls");
    ASSERT_FALSE(refused);
    EXPECT_THAT(refused.error().text, HasText("velky.xls nelze přečíst jako sešit XLS"));

    QByteArray noColumns;
    QDataStream empty(&noColumns, QIODevice::WriteOnly);
    empty << quint32(4'000'000'000) << quint16(0);
    EXPECT_TRUE(readXlsAnswer(noColumns, "prazdny.xls").orThrow().empty());

    QByteArray one;
    QDataStream cell(&one, QIODevice::WriteOnly);
    cell << quint32(1) << quint16(1) << quint8(1) << qint32(7);
    EXPECT_EQ(readXlsAnswer(one, "maly.xls").orThrow(), (std::vector<std::vector<Value>>{{Decimal(7)}}));
}

} // namespace
} // namespace zepir
