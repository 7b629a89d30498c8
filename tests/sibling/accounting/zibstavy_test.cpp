#include "platform/table/cursor.h"
#include "platform/table/data_session.h"
#include "sibling/accounting/zibstavy.h"
#include "sibling/schema/schema.h"
#include "support/base/testing.h"

namespace zepir::sibling {
namespace {

/// A firm with two cash desks, one in euros, and two bank accounts.
class Balances : public testing::Test {
protected:
    Balances() : firm(gen_sibling_db(folder / "zibhost.dbc").orThrow())
    {
        add("POKLADNY", {{"pokladna", "P1"}, {"mena", "CZK"}, {"pocstav", 500}, {"prijem", 200}, {"vydej", 100}});
        add("POKLADNY", {{"pokladna", "P2"}, {"mena", "CZK"}, {"pocstav", 0}});
        add("POKLADNY", {{"pokladna", "E1"},
                         {"mena", "EUR"},
                         {"pocstav", 2500},
                         {"pocstavc", 100},
                         {"prijemc", 50},
                         {"vydejc", 20}});
        add("BANUCTY", {{"banucet", "A"}, {"pocstav", 10000}, {"prijem", 3000}, {"vydej", 1000}});
        add("BANUCTY", {{"banucet", "B"}, {"pocstav", 0}});
        add("KURZY", {{"mena", "EUR"}, {"pocstav", 100}, {"pocstavkc", 2500}, {"prijem", 10}, {"prijemkc", 250}});
        stavy.retryWait = std::chrono::milliseconds(10);
    }

    void add(const QString& table, std::initializer_list<std::pair<const char*, AnyValue>> values)
    {
        Record row(firm.storedDefinition(table));
        row.set("id", ++nextId);
        for (const auto& [field, value] : values)
            row.set(field, value);
        firm.append(row);
    }

    /// A field of a desk, an account or a currency as it is stored.
    Decimal stored(const QString& table, const QString& code, const char* field) const
    {
        const char* key = table == "POKLADNY" ? "pokladna" : table == "BANUCTY" ? "banucet" : "mena";
        for (const Record& row : firm.rows(table).matching(key, code))
            return row.get<Decimal>(field);
        return Decimal(-999);
    }

    TempFolder folder;
    Database firm;
    int nextId = 0;
    zibstavy stavy{firm};
};

TEST_F(Balances, ACashDeskCountsADocumentOnceHoweverOftenItIsAsked)
{
    EXPECT_EQ(stavy.dej_stav("POKLADNY", "P1", "P", 1000, 0, false), 1600);
    EXPECT_EQ(stored("POKLADNY", "P1", "prijem"), 200);
    EXPECT_EQ(stavy.dej_stav("POKLADNY", "P1", "P", 1000, 0, true, 1000), 1600);
    // Asked again in the same edit, with writing too, it counts the document once.
    EXPECT_EQ(stavy.dej_stav("POKLADNY", "P1", "P", 1000, 0, true, 1000), 1600);
    EXPECT_EQ(stavy.dej_stav("POKLADNY", "P1", "P", 1000, 0, false, 1000), 1600);
    stavy.release();
    EXPECT_EQ(stored("POKLADNY", "P1", "prijem"), 1200);
    EXPECT_EQ(stored("POKLADNY", "P1", "vydej"), 100);
    EXPECT_EQ(stored("POKLADNY", "P1", "stav"), 1600);
    EXPECT_EQ(stored("POKLADNY", "P1", "prijemc"), 1000);

    // The saved document edited to 1,500.
    EXPECT_EQ(stavy.dej_stav("POKLADNY", "P1", "P", 1500, 1000, true, 1500, 1000, "P"), 2100);
    stavy.release();
    EXPECT_EQ(stored("POKLADNY", "P1", "prijem"), 1700);

    // Turned into an expense of the same amount: the income falls and the expense rises by it.
    EXPECT_EQ(stavy.dej_stav("POKLADNY", "P1", "V", 1500, 1500, true, 1500, 1500, "P"), -900);
    stavy.release();
    EXPECT_EQ(stored("POKLADNY", "P1", "prijem"), 200);
    EXPECT_EQ(stored("POKLADNY", "P1", "vydej"), 1600);
    EXPECT_EQ(stored("POKLADNY", "P1", "stav"), -900);
    EXPECT_TRUE(stavy.oChyby.items().empty());
}

TEST_F(Balances, WhatAnotherStationSavedMeanwhileIsKept)
{
    zibstavy other(Database::open(folder / "zibhost.dbc").orThrow());
    // Both stations show their document's balance before either saves.
    EXPECT_EQ(stavy.dej_stav("POKLADNY", "P1", "P", 1000, 0, false), 1600);
    EXPECT_EQ(other.dej_stav("POKLADNY", "P1", "P", 300, 0, false), 900);
    EXPECT_EQ(stavy.dej_stav("POKLADNY", "P1", "P", 1000, 0, true), 1600);
    // While the first save is not over, the other station waits for the desk and says so.
    EXPECT_EQ(other.dej_stav("POKLADNY", "P1", "P", 300, 0, true), 1900);
    ASSERT_EQ(other.oChyby.count(), 1);
    EXPECT_EQ(other.oChyby.items()[0].polozka, "Chyba při zápisu do souboru pokladen.");
    EXPECT_EQ(other.oChyby.items()[0].popis, "Pokladna P1 je blokována. Proveďte přepočet pokladny ručně.");
    EXPECT_EQ(stored("POKLADNY", "P1", "prijem"), 1200);
    stavy.release();
    EXPECT_EQ(other.dej_stav("POKLADNY", "P1", "P", 300, 0, true), 1900);
    EXPECT_EQ(other.oChyby.count(), 0);
    other.release();
    EXPECT_EQ(stored("POKLADNY", "P1", "prijem"), 1500);
    EXPECT_EQ(stored("POKLADNY", "P1", "stav"), 1900);
}

TEST_F(Balances, ADocumentMovedToAnotherDeskOrAccountLeavesTheOldOne)
{
    // Without writing the old account is untouched, and the new one already has the document.
    EXPECT_EQ(stavy.dej_stav("BANUCTY", "B", "P", 1000, 1000, false, 0, 0, "P", "A"), 1000);
    EXPECT_EQ(stored("BANUCTY", "A", "prijem"), 3000);
    EXPECT_EQ(stavy.dej_stav("BANUCTY", "B", "P", 1000, 1000, true, 0, 0, "P", "A"), 1000);
    stavy.release();
    EXPECT_EQ(stored("BANUCTY", "A", "prijem"), 2000);
    EXPECT_EQ(stored("BANUCTY", "A", "stav"), 11000);
    EXPECT_EQ(stored("BANUCTY", "B", "prijem"), 1000);

    // A cash desk likewise.
    EXPECT_EQ(stavy.dej_stav("POKLADNY", "P2", "V", 300, 300, true, 300, 300, "V", "P1"), -300);
    stavy.release();
    EXPECT_EQ(stored("POKLADNY", "P1", "vydej"), -200);
    EXPECT_EQ(stored("POKLADNY", "P1", "stav"), 900);
    EXPECT_EQ(stored("POKLADNY", "P2", "vydej"), 300);
}

TEST_F(Balances, OfBothLockedAccountsOfAMovedDocumentTheCurrentOneIsReported)
{
    DataSession elsewhere;
    Cursor& accounts = elsewhere.open(firm, "BANUCTY");
    for (const Record& row : accounts.rows())
        ASSERT_TRUE(accounts.lockRow(row.recno()));
    EXPECT_EQ(stavy.dej_stav("BANUCTY", "B", "V", 400, 400, true, 0, 0, "V", "A"), -400);
    // Each refused lock empties the list before it adds its own entry.
    ASSERT_EQ(stavy.oChyby.count(), 1);
    EXPECT_EQ(stavy.oChyby.items()[0].polozka, "Chyba při zápisu do souboru pokladen.");
    EXPECT_EQ(stavy.oChyby.items()[0].popis, "Bankovní účet B je blokován. Proveďte přepočet ručně.");
    EXPECT_EQ(stored("BANUCTY", "A", "vydej"), 1000);
    EXPECT_EQ(stored("BANUCTY", "B", "vydej"), 0);
    // A new call starts with an empty list.
    accounts.unlockAll();
    EXPECT_EQ(stavy.dej_stav("BANUCTY", "B", "V", 400, 0, true), -400);
    EXPECT_EQ(stavy.oChyby.count(), 0);
}

TEST_F(Balances, TheResultIsInTheAccountsOwnCurrency)
{
    EXPECT_EQ(stavy.dej_stav("POKLADNY", "E1", "P", 250, 0, false, 10), 140);
    QString currency = "EUR";
    zibstavy bank(firm, [&currency] { return currency; });
    EXPECT_EQ(bank.dej_stav("BANUCTY", "A", "P", 500, 0, false, 20), 20);
    currency = "CZK";
    EXPECT_EQ(bank.dej_stav("BANUCTY", "A", "P", 500, 0, false, 20), 12500);
    // An empty operation of a bank document, an empty desk code and another evidence give nothing.
    EXPECT_EQ(bank.dej_stav("BANUCTY", "A", "", 500, 0, true), 0);
    EXPECT_EQ(stored("BANUCTY", "A", "prijem"), 3000);
    EXPECT_EQ(stavy.dej_stav("POKLADNY", "", "P", 500, 0, true), 0);
    EXPECT_EQ(stavy.dej_stav("KURZY", "EUR", "P", 500, 0, true), 0);
    EXPECT_EQ(stavy.stav("POKLADNY", "E1"), 0);
}

TEST_F(Balances, TheOlderWayKeepsTheCashOfACurrencyInItAndInCrowns)
{
    EXPECT_EQ(stavy.dej_stav_old("KURZY", "EUR", "P", 40, 0, true, 1000, 0), 150);
    EXPECT_EQ(stavy.dej_stav_old("KURZY", "EUR", "P", 40, 0, true, 1000, 0), 150);
    stavy.release();
    EXPECT_EQ(stored("KURZY", "EUR", "prijem"), 50);
    EXPECT_EQ(stored("KURZY", "EUR", "stav"), 150);
    EXPECT_EQ(stored("KURZY", "EUR", "prijemkc"), 1250);
    EXPECT_EQ(stored("KURZY", "EUR", "stavkc"), 3750);
    EXPECT_EQ(stavy.dej_stav_old("POKLADNY", "P1", "V", 50, 0, false), 550);
    EXPECT_EQ(stavy.dej_stav_old("BANUCTY", "A", "V", 50, 0, true), 0);
}

} // namespace
} // namespace zepir::sibling
