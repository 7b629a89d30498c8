#include "platform/table/delimited.h"

#include "platform/table/declaration.h"
#include "support/base/testing.h"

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

TEST(Delimited, TakesSemicolonsAndPassesOverHeadings)
{
    const DelimitedFormat format{u';', CodePage::Windows1250,
                                 [](const QStringList& values) { return values[0] == "Kód"; }};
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

} // namespace
} // namespace zepir
