#include "sibling/documents/vat_checks.h"

#include "support/base/testing.h"
#include "tables/dph_odna.h"
#include "tables/dphevi.h"
#include "tables/dphpriz_a.h"
#include "tables/poh1.h"
#include "tables/zav1.h"

namespace zepir::sibling {
namespace {

struct DateCase {
    const char* what;
    const TableDef& table;
    std::map<QString, Value> fields;
    bool second;
    QString field;
    QString name;
};

Record rowOf(const TableDef& table, const std::map<QString, Value>& fields)
{
    Record row(table);
    for (const auto& [field, value] : fields)
        row.set(field, value);
    return row;
}

TEST(VatChecks, TakeTheDecisiveDateByTableAndKind)
{
    const QDate feb(2025, 2, 10), mar(2025, 3, 15);
    const DateCase cases[] = {
        {"credit note", POH1::definition(), {{"dobropis", true}, {"ex", QString("U1")}}, false, "dobrdat", "doručení"},
        {"U1", POH1::definition(), {{"ex", QString("U1")}}, false, "vystavena", "vystavena"},
        {"export", POH1::definition(), {{"ex", QString("E3")}}, false, "celndat", "Přechod přes celnici"},
        {"E5 issued only",
         POH1::definition(),
         {{"ex", QString("E5")}, {"vystavena", feb}},
         false,
         "vystavena",
         "vystavena"},
        {"E5 equal dates",
         POH1::definition(),
         {{"ex", QString("E5")}, {"vystavena", feb}, {"uskut", feb}},
         false,
         "uskut",
         "uskutečnění zdanitelného plnění"},
        {"E5 issued earlier",
         POH1::definition(),
         {{"ex", QString("E5")}, {"vystavena", feb}, {"uskut", mar}},
         false,
         "vystavena",
         "vystavena"},
        {"E5 none", POH1::definition(), {{"ex", QString("E5")}}, false, "uskut", "uskutečnění zdanitelného plnění"},
        {"plain invoice", POH1::definition(), {}, false, "uskut", "uskutečnění zdanitelného plnění"},
        {"received", ZAV1::definition(), {}, false, "uplat", "uplatnění odpočtu"},
        {"received credit", ZAV1::definition(), {{"dobropis", true}}, false, "dosla", "došla"},
        {"X first", DPH_ODNA::definition(), {{"pv", QString("x")}}, false, "odvod_dat", "daňové povinnosti"},
        {"X second", DPH_ODNA::definition(), {{"pv", QString("X")}}, true, "narok_dat", "uplatnění odpočtu"},
        {"P claim", DPH_ODNA::definition(), {{"pv", QString("P")}}, false, "narok_dat", "uplatnění odpočtu"},
        {"no rule", DPHEVI::definition(), {}, false, "", ""},
    };
    for (const DateCase& one : cases) {
        SCOPED_TRACE(one.what);
        const VatDate date = DatumProDph(one.table.name, rowOf(one.table, one.fields), one.second);
        EXPECT_EQ(date.field, one.field);
        EXPECT_EQ(date.name, one.name);
    }
    EXPECT_EQ(DatumProDphText("DPHEVI", Record(DPHEVI::definition())), "|");
}

class Returns : public testing::Test {
protected:
    Returns() { database.setRowRulesEnabled(false); }

    Database database = Database::inMemory({DPHPRIZ_A::definition(), DPHEVI::definition(), POH1::definition()});

    int addReturn(QDate from, QDate to, const QString& lock)
    {
        const int id = int(database.rows<DPHPRIZ_A>().count()) + 1;
        database.append(RecordOf<DPHPRIZ_A>()
                            .set(DPHPRIZ_A::id, id)
                            .set(DPHPRIZ_A::obdobiod, from)
                            .set(DPHPRIZ_A::obdobido, to)
                            .set(DPHPRIZ_A::zamek, lock));
        return id;
    }
    void list(const QString& table, int document, int vat)
    {
        database.append(RecordOf<DPHEVI>()
                            .set(DPHEVI::id, int(database.rows<DPHEVI>().count()) + 1)
                            .set(DPHEVI::soubor, table)
                            .set(DPHEVI::id_soubor, document)
                            .set(DPHEVI::id_dph, vat));
    }
};

TEST_F(Returns, LockedPeriodsRefuseTheDatesOfADocument)
{
    addReturn(QDate(2025, 1, 1), QDate(2025, 3, 31), "Podáno");
    addReturn(QDate(2025, 4, 1), QDate(2025, 6, 30), "");
    EXPECT_TRUE(lDatumJevObdobiDPH(database, QDate(2025, 3, 31)));
    EXPECT_FALSE(lDatumJevObdobiDPH(database, QDate(2025, 4, 1)));
    EXPECT_TRUE(lDatumJevObdobiDPH(database, QDate(2025, 4, 1), true));
    EXPECT_FALSE(lDatumJevObdobiDPH(database, QDate()));

    const Record both =
        rowOf(DPH_ODNA::definition(),
              {{"pv", QString("X")}, {"odvod_dat", QDate(2025, 2, 10)}, {"narok_dat", QDate(2025, 3, 15)}});
    EXPECT_EQ(vatDateFault(database, "DPH_ODNA", both, true, false),
              "Datum daňové povinnosti 10.02.2025 a uplatnění odpočtu 15.03.2025 patří do období s podaným přiznáním "
              "DPH.");
    const Record claimLater =
        rowOf(DPH_ODNA::definition(),
              {{"pv", QString("X")}, {"odvod_dat", QDate(2025, 2, 10)}, {"narok_dat", QDate(2025, 4, 15)}});
    EXPECT_EQ(vatDateFault(database, "DPH_ODNA", claimLater, true, false),
              "Datum daňové povinnosti 10.02.2025 patří do období s podaným přiznáním DPH.");
    // A document that is itself in a locked return is guarded when its edit starts, not here.
    EXPECT_EQ(vatDateFault(database, "DPH_ODNA", both, false, true), "");
    EXPECT_NE(vatDateFault(database, "DPH_ODNA", both, true, true), "");
    // A table without a rule passes.
    EXPECT_EQ(vatDateFault(database, "DPHEVI", Record(DPHEVI::definition()), true, false), "");
}

TEST_F(Returns, ADocumentCountsAsLockedWhenAnyOfItsReturnsIs)
{
    const int open = addReturn(QDate(2025, 1, 1), QDate(2025, 3, 31), "");
    const int locked = addReturn(QDate(2025, 4, 1), QDate(2025, 6, 30), "Podáno");
    list("POH1", 7, open);
    EXPECT_FALSE(lJeVpriznaniDPH(database, "poh1", 7));
    EXPECT_TRUE(lJeVpriznaniDPH(database, "poh1", 7, true));
    list("POH1", 7, locked);
    EXPECT_TRUE(lJeVpriznaniDPH(database, "poh1", 7));
    EXPECT_FALSE(lJeVpriznaniDPH(database, "ZAV1", 7, true));
    EXPECT_FALSE(lJeVpriznaniDPH(database, "POH1", 8, true));
    // Without the list of the returns' documents, as in the practice, nothing is listed.
    EXPECT_FALSE(lJeVpriznaniDPH(Database::inMemory({POH1::definition()}), "POH1", 7, true));
}

TEST(VatChecks, RestrictTheNewTaxDocumentTypesToApril2011)
{
    const auto invoice = [](QDate taxable) {
        return rowOf(POH1::definition(), {{"ex", QString("I1")}, {"uskut", taxable}});
    };
    EXPECT_EQ(exFault("I1", "POH1", invoice(QDate(2011, 3, 31))),
              "Typ daňového dokladu I1 lze použít pro datum uskutečnění zdanitelného plnění 01.04.2011 a vyšší.");
    EXPECT_EQ(exFault("I1", "POH1", invoice(QDate(2011, 4, 1))), "");
    EXPECT_EQ(exFault("I1", "POH1", invoice(QDate())), "");
    EXPECT_EQ(dDatPlatEx("ZZ", "DPH_ODNA"), QDate());
    EXPECT_EQ(dDatPlatEx("zz", "ZAV1"), QDate(2011, 4, 1));
    EXPECT_EQ(dDatPlatEx("E9", "POH2"), QDate());
    EXPECT_EQ(dDatPlatEx("U1", "POH1"), QDate());
}

TEST(VatChecks, EvaluateTheAppliedAmountOnlyWhenAsked)
{
    EXPECT_EQ(LzeUplatnitUct9(-1, Decimal(100), Decimal(100)), 1);
    EXPECT_EQ(LzeUplatnitUct9(-1, Decimal(90), Decimal(100)), 0);
    EXPECT_EQ(LzeUplatnitUct9(-2, Decimal(90), Decimal(100)), -2);
    EXPECT_EQ(LzeUplatnitUct9(0, Decimal(100), Decimal(100)), 0);
}

} // namespace
} // namespace zepir::sibling
