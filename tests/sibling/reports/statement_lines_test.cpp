#include "fixture.h"
#include "framework/context/settings.h"
#include "sibling/reports/statement_lines.h"

#include <QScopeGuard>

namespace zepir::sibling {
namespace {

TableDef statementTable()
{
    QList<FieldDef> fields{{"oznaceni", FieldType::Character, 5}, {"text", FieldType::Character, 40},
                           {"text2", FieldType::Character, 40},   {"ang", FieldType::Character, 40},
                           {"nem", FieldType::Character, 40},     {"TypZaver", FieldType::Character, 3}};
    for (const char* amount : {"pocstav", "brutto", "korekce", "netto", "minobd", "minobd_h"})
        fields << FieldDef{amount, FieldType::Numeric, 14, 2};
    return {"ROZVAHA", fields};
}

/// A statement of twelve lines: line n has pocstav 100, brutto n, korekce 10 n and netto 50.
Cursor statement(const QString& closingType = {})
{
    Cursor lines = Cursor::temporary(statementTable());
    for (int n = 1; n <= 12; ++n) {
        Record line = lines.blank();
        line.set("oznaceni", QString("A.%1").arg(n))
            .set("text", QString("Řádek %1").arg(n))
            .set("text2", "druhý")
            .set("ang", n == 2 ? "Line 2" : "")
            .set("TypZaver", closingType)
            .set("pocstav", Decimal(100))
            .set("brutto", Decimal(n))
            .set("korekce", Decimal(10 * n))
            .set("netto", Decimal(50))
            .set("minobd", Decimal(7))
            .set("minobd_h", Decimal(8));
        lines.append(line);
    }
    lines.first();
    return lines;
}

class Statement : public HostFirm {
protected:
    ~Statement() override { firconfig.nZibMutace.set(1); }
};

TEST_F(Statement, ThePictureShowsDecimalsUnlessTheUnitsAreWhole)
{
    struct Case {
        std::optional<int> rounding;
        Value value;
        const char* text;
    };
    const Case cases[] = {
        {4, "7654321.5"_d, " 7 654 321,50"},      {3, "7654321.5"_d, "  7 654 322"},
        {std::nullopt, "1.5"_d, "         1,50"}, {2, "-9999999.99"_d, "-9 999 999,99"},
        {4, "99999999.99"_d, "99 999 999,99"},    {4, "-10000000"_d, "-10000000,00"},
        {4, "100000000"_d, "100000000,00"},       {1, QString(), "           "},
        {2, QString(), "             "},          {3, 0, "          0"},
    };
    for (const Case& one : cases) {
        oApp.oPub.clear();
        if (one.rounding)
            oApp.oPub.AddProperty("nZaokr", *one.rounding);
        EXPECT_EQ(MujTransForm(one.value), one.text) << toDisplay(one.value);
    }
}

TEST_F(Statement, ColumnsFollowTheClosingTypeAndReadALineByItsNumber)
{
    oApp.oPub.AddProperty("nZaokr", 3);
    const Cursor lines = statement("ODD");
    const FakeReport report(lines);
    EXPECT_EQ(statementColumn("GoRoPoRA4", 12, "ODD").trimmed(), "150");
    EXPECT_EQ(statementColumn("GoRoPoRA4", 12, "ROC").trimmed(), "7");
    EXPECT_EQ(statementColumn("GoRoPoRA4", 12).trimmed(), "150"); // the line's own type
    EXPECT_EQ(statementColumn("GoRoPoVy4", 3, "ODD").trimmed(), "133");
    EXPECT_EQ(statementColumn("GoRoPoVy4", 3, "PER").trimmed(), "8");
    for (const char* type : {"ODD", "ROC", "PER"})
        EXPECT_EQ(statementColumn("GoRoPoRP4", 5, type), QString(11, ' ')) << type;
    EXPECT_EQ(as<Decimal>(statementValue("brutto+korekce", 4)), 44);
    EXPECT_EQ(as<QString>(statementValue("oznaceni", 9)), "A.9");
    // Reading moved nothing: the records still stand on their first line.
    EXPECT_EQ(lines.recno(), 1);
}

TEST_F(Statement, RangeSumsAndNamesInThePrintLanguage)
{
    const Cursor lines = statement();
    FakeReport report(lines);
    EXPECT_EQ(rangeSum("brutto", 5, 8), 5 + 6 + 7 + 8);
    EXPECT_EQ(rangeSum("brutto", 8, 5), 0);
    firconfig.nZibMutace.set(2);
    EXPECT_EQ(GoText(2), "Line 2");
    EXPECT_EQ(GoText(3), "Řádek 3"); // no English name
    report.show("ROZVAHA", 4);
    EXPECT_EQ(GoText(40), "Řádek 4"); // outside the statement: the line in hand
    firconfig.nZibMutace.set(4);
    EXPECT_EQ(GoText(2), "Řádek 2");
    EXPECT_EQ(GoText2(2), "druhý");
}

TEST_F(Statement, HeaderTexts)
{
    const auto restore = qScopeGuard([] {
        for (const auto* text : {&fconfig.cZibFuosCis_pop, &fconfig.cZibFuosCis_ori, &fconfig.cZibFuosStat,
                                 &fconfig.cZibSupForma, &fconfig.cZibSuHlCin1, &fconfig.cZibRok})
            text->set({});
    });
    fconfig.cZibFuosCis_pop.set("1024");
    fconfig.cZibFuosStat.set("Česká republika");
    EXPECT_EQ(DejRopoNazev(1), "Ukázková účetní s.r.o., Masarykova 1 1024, 53701 Chrudim, Česká republika");
    fconfig.cZibFuosCis_ori.set("12a");
    EXPECT_THAT(DejRopoNazev(1), HasText("Masarykova 1 1024/12a, "));
    fconfig.cZibSupForma.set("706");
    fconfig.cZibSuHlCin1.set("Obchod");
    EXPECT_EQ(DejRopoNazev(2), "Spolek, Obchod, 87654321");
    fconfig.cZibSupForma.set("112");
    EXPECT_EQ(DejRopoNazev(2), "Společnost s ručením omezeným, Obchod, 87654321");
    EXPECT_EQ(DejRopoNazev(3), "");

    fconfig.cZibRok.set("2024");
    EXPECT_EQ(Kcemu("ROC"), "k 31.12.2024");
    oApp.oPub.AddProperty("nObdobi", 2);
    oApp.oPub.AddProperty("dOd", QDate(2024, 1, 1));
    oApp.oPub.AddProperty("dDo", QDate(2024, 6, 30));
    EXPECT_EQ(Kcemu("ODD"), "od 01.01.2024 do 30.06.2024");
    oApp.oPub.AddProperty("lPriloha5", true);
    oApp.oPub.AddProperty("dDatumDo", QDate(2024, 12, 31));
    EXPECT_EQ(Kcemu("ODD"), "sestavená k 31.12.2024");

    oApp.oPub.AddProperty("nZaokr", 2);
    EXPECT_EQ(Vcem(), "( v tis. Kč na 2 des. místa )");
    oApp.oPub.AddProperty("nZaokr", 5);
    EXPECT_EQ(Vcem(), "");
    oApp.oPub.AddProperty("dDatZav", QDate(2025, 1, 15));
    EXPECT_EQ(Okamzik(), "Okamžik sestavení:15.01.2025");
}

TEST_F(Statement, VatReturnLinesByTheirNumber)
{
    Cursor vat = Cursor::temporary(TableDef{"DPHPRIZ",
                                            {{"radek", FieldType::Character, 3},
                                             {"zaklad", FieldType::Numeric, 14, 2},
                                             {"vystup", FieldType::Numeric, 14, 2}}});
    vat.setAlias("DphPriz");
    vat.append(vat.blank().set("radek", "001").set("zaklad", Decimal(1000)).set("vystup", Decimal(210)));
    vat.append(vat.blank().set("radek", "040").set("zaklad", Decimal(50)));
    const FakeReport report(statement(), vat);
    EXPECT_EQ(GoDph(1, 2), 210);
    EXPECT_EQ(GoDph(40, 1), 50);
    EXPECT_EQ(GoDph(2, 1), 0);
    EXPECT_EQ(GoDph(1, 6), 0);
}

} // namespace
} // namespace zepir::sibling
