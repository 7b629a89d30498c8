#include "framework/context/aplikace.h"
#include "sibling/core/settings.h"
#include "sibling/documents/books_check.h"
#include "support/sibling/seeded_host.h"
#include "tables/sklkarta.h"
#include "tables/sklpoh.h"
#include "tables/sklpohr.h"

#include <gmock/gmock.h>

#include <functional>

namespace zepir::sibling {
namespace {

/// A firm's books put out of step with its documents as a fault of the program would leave them, and what the check
/// of the books must say of it.
struct Break {
    const char* name;
    const char* firm;
    std::function<void(Database&)> apply;
    const char* finding;
};

/// Changes each row of `table` that `field` matches to `value` by `change`.
void change(Database& firm, const char* table, const char* field, const Value& value,
            const std::function<void(Record&)>& how)
{
    const std::vector<Record> rows = firm.rows(table).matching(field, value).toList();
    ASSERT_FALSE(rows.empty()) << table << " " << field;
    for (Record row : rows) {
        how(row);
        firm.update(row);
    }
}

int journalOf(Database& firm, const char* table, const char* doklad)
{
    return firm.rows(table).matching("doklad", QString(doklad)).first()->get<int>("id_denik");
}

void times(Record& row, const char* field, const Decimal& factor)
{
    row.set(field, row.get<Decimal>(field) * factor);
}

/// A card without stock before its receipt of five at 100, and an issue of three that cost 180 as if the receipt had
/// stayed at 60.
void repricedUnderItsIssue(Database& firm)
{
    firm.append(RecordOf<SKLKARTA>()
                    .set(SKLKARTA::id, 9801)
                    .set(SKLKARTA::sklad, "001")
                    .set(SKLKARTA::material, "OBV-02")
                    .set(SKLKARTA::nazev, "Obvaz")
                    .set(SKLKARTA::typ, "1")
                    .set(SKLKARTA::stavpj, Decimal(2)));
    for (const auto& [id, typ, count, value] : {std::tuple{9801, "P", 5, 500}, std::tuple{9802, "V", 3, 180}}) {
        firm.append(RecordOf<SKLPOH>()
                        .set(SKLPOH::id, id)
                        .set(SKLPOH::doklad, QString(typ) + "25098" + QString::number(id))
                        .set(SKLPOH::typ, typ)
                        .set(SKLPOH::sklad, "001")
                        .set(SKLPOH::cenacelk, Decimal(value)));
        firm.append(RecordOf<SKLPOHR>()
                        .set(SKLPOHR::id, id)
                        .set(SKLPOHR::id_hlava, id)
                        .set(SKLPOHR::id_karta, 9801)
                        .set(SKLPOHR::pocet, Decimal(count))
                        .set(SKLPOHR::kcs, Decimal(value)));
    }
}

/// A card without stock before its receipts of ten at 80 and five at 100 and an issue of five at 80 between them,
/// the issue then deleted and its five back in stock, the card's average price left at the 90 of the ten it held.
void averageLeftBehind(Database& firm)
{
    fconfig.nZibZpusobSkladu.set(Decimal(2));
    firm.append(RecordOf<SKLKARTA>()
                    .set(SKLKARTA::id, 9803)
                    .set(SKLKARTA::sklad, "001")
                    .set(SKLKARTA::material, "OBV-03")
                    .set(SKLKARTA::nazev, "Obvaz")
                    .set(SKLKARTA::typ, "1")
                    .set(SKLKARTA::cenask, Decimal(90))
                    .set(SKLKARTA::stavpj, Decimal(15)));
    for (const auto& [id, count, value] : {std::tuple{9803, 10, 800}, std::tuple{9804, 5, 500}}) {
        firm.append(RecordOf<SKLPOH>()
                        .set(SKLPOH::id, id)
                        .set(SKLPOH::doklad, "P25098" + QString::number(id))
                        .set(SKLPOH::typ, "P")
                        .set(SKLPOH::sklad, "001")
                        .set(SKLPOH::cenacelk, Decimal(value)));
        firm.append(RecordOf<SKLPOHR>()
                        .set(SKLPOHR::id, id)
                        .set(SKLPOHR::id_hlava, id)
                        .set(SKLPOHR::id_karta, 9803)
                        .set(SKLPOHR::pocet, Decimal(count))
                        .set(SKLPOHR::kcs, Decimal(value)));
    }
}

const Break kBreaks[] = {
    // A set-off that posted both its sides: 1 210 where it settles 605 of each.
    {"SetOffPostedTwice", kDoubleEntryFirm,
     [](Database& firm) {
         change(firm, "UCT2R", "id_hlava", journalOf(firm, "ZAPOC1", "250007"),
                [](Record& line) { times(line, "kcs", Decimal(2)); });
     },
     "Účet 311000: v deníku 7 847,87, otevřené doklady 8 452,87, rozdíl -605,00"},
    // A statement's line that paid an invoice but realised nothing of it.
    {"PaymentNotRealised", kTaxRecordsFirm,
     [](Database& firm) {
         const int entry = journalOf(firm, "POH1", "250009");
         change(firm, "UCT9", "id", entry, [](Record& row) { row.set("real_kcs", Decimal()); });
         change(firm, "UCT9R", "id_hlava", entry, [](Record& row) { row.set("real_kcs", Decimal()); });
     },
     "Očekávaný zápis 250009: realizováno 0,00, platby 1 210,00, rozdíl -1 210,00"},
    // A cash document edited to 1 089, its desk following and its journal not.
    {"CashEditedAndNotPosted", kDoubleEntryFirm,
     [](Database& firm) {
         change(firm, "POKLAD", "doklad", QString("250001"), [](Record& row) { row.set("kcs", Decimal(1089)); });
         change(firm, "POKLADNY", "pokladna", QString("P1"),
                [](Record& row) { row.set("stav", row.get<Decimal>("stav") - Decimal(121)); });
     },
     "Účet 211000: v deníku 2 420,00, pokladní a bankovní doklady 2 299,00, rozdíl 121,00"},
    // Euro cash whose amount in euros was multiplied by the rate, the desk following in euros.
    {"EuroCashMultipliedByTheRate", kDoubleEntryFirm,
     [](Database& firm) {
         change(firm, "POKLAD_Z", "doklad", QString("250003"), [](Record& row) { row.set("castka", Decimal(1210)); });
     },
     "Pokladna P2 v měně: stav 100,00, doklady 1 260,00, rozdíl -1 160,00"},
    // A receipt deleted after its units left, or two stations issuing the last of them.
    {"CardBelowZero", kDoubleEntryFirm,
     [](Database& firm) {
         change(firm, "SKLKARTA", "material", QString("DEZ-500"), [](Record& row) { row.set("stavpj", Decimal(-3)); });
     },
     "Karta 001 DEZ-500: stav -3,000 pod nulou"},
    // A receipt re-priced after some of it was issued at the old price.
    {"ReceiptRepricedUnderItsIssue", kDoubleEntryFirm, repricedUnderItsIssue,
     "Karta 001 OBV-02: příjmy bez výdejů 320,00, FIFO 200,00, rozdíl 120,00"},
    // An issue of stock that was there before any receipt, valued at another price than its card's.
    {"StockBeforeItsReceiptsIssuedAtAnotherPrice", kDoubleEntryFirm,
     [](Database& firm) {
         const int issue = firm.rows("SKLPOH").matching("doklad", QString("V250001")).first()->get<int>("id");
         change(firm, "SKLPOHR", "id_hlava", issue, [](Record& line) { line.set("kcs", Decimal(400)); });
     },
     "Karta 001 RUK-100: příjmy bez výdejů 3 516,00, FIFO 3 560,00, rozdíl -44,00"},
    {"AveragePriceNotFollowingTheBooks", kDoubleEntryFirm, averageLeftBehind,
     "Karta 001 OBV-03: příjmy bez výdejů 1 300,00, stav průměrnou cenou 1 350,00, rozdíl -50,00"},
    // An issue at fixed prices that took another price than the card's.
    {"FixedPriceNotTaken", kDoubleEntryFirm,
     [](Database& firm) {
         fconfig.nZibZpusobSkladu.set(Decimal(1));
         change(firm, "SKLKARTA", "material", QString("RUK-100"), [](Record& row) { row.set("cenask", Decimal(95)); });
     },
     "Karta 001 RUK-100 výdejka V250001: cena 356,00, pevná cena 380,00, rozdíl -24,00"},
    // A receipt on the payables account whose posted invoice names it: the debt stands there twice.
    {"ReceiptOwedBesideItsInvoice", kDoubleEntryFirm,
     [](Database& firm) {
         change(firm, "ZAV1", "doklad", QString("250011"), [](Record& row) { row.set("prijemka", "P250001"); });
     },
     "Účet 321000: v deníku -3 520,00, otevřené doklady -2 630,00, rozdíl -890,00"},
    // Wages posted as cash.
    {"PayrollPostedAsCash", kDoubleEntryFirm,
     [](Database& firm) {
         change(firm, "UCT2R", "id_hlava", journalOf(firm, "MZD6", "250018"),
                [](Record& line) { line.set("md", "211000").set("d", "604000"); });
     },
     "Účet 211000: v deníku 3 630,00, pokladní a bankovní doklady 2 420,00, rozdíl 1 210,00"},
    // An invoice paid twice over by its statement's line.
    {"PaidBeyondItsTotal", kDoubleEntryFirm,
     [](Database& firm) {
         change(firm, "BANKAR", "sparevid", QString("FAK"), [](Record& line) { times(line, "kcs", Decimal(2)); });
         change(firm, "POH1", "doklad", QString("250009"), [](Record& row) { times(row, "zaplkcs", Decimal(2)); });
     },
     "POH1 250009: zaplaceno 2 420,00, celkem 1 210,00, rozdíl 1 210,00"},
    // A paid invoice deleted, its payment left paired to nothing.
    {"PaysADeletedDocument", kDoubleEntryFirm,
     [](Database& firm) { firm.rows("POH1").matching("doklad", QString("250009")).remove(); },
     "BANKA 250005 řádek 1 210,00: platí doklad, který neexistuje nebo není jeho druhu"},
    // An invoice in euros paid by a statement in crowns.
    {"PaidInAnotherCurrency", kDoubleEntryFirm,
     [](Database& firm) {
         change(firm, "POH1", "doklad", QString("250009"), [](Record& row) { row.set("mena", "EUR"); });
     },
     "BANKA 250005 řádek 1 210,00: doklad 250009 v měně EUR placený v měně CZK"},
    // An invoice in euros standing paid in euros by no payment.
    {"PaidInEurosByNoPayment", kDoubleEntryFirm,
     [](Database& firm) {
         change(firm, "POH1", "doklad", QString("250003"), [](Record& row) { row.set("zaplcastka", "60.50"_d); });
     },
     "POH1 250003: zaplaceno v měně 60,50, platby v měně 0,00, rozdíl 60,50"},
    // A statement's money entry left realising an invoice that went, as an import that replaced it left it.
    {"RealisesADeletedDocument", kTaxRecordsFirm,
     [](Database& firm) {
         change(firm, "UCT8R", "id_hlava", journalOf(firm, "BANKA", "250005"), [](Record& line) {
             if (line.get<int>("id_evid") != 0)
                 line.set("id_evid", 9999);
         });
     },
     "Peněžní deník 250005 řádek 1 000,00: uvádí doklad FAK, který neexistuje"},
    // Cash in euros missing from the money journal.
    {"EuroCashOutOfTheJournal", kTaxRecordsFirm,
     [](Database& firm) { firm.rows("UCT8R").matching("id_hlava", journalOf(firm, "POKLAD_Z", "250003")).remove(); },
     "POKLAD_Z 250003: doklad 1 210,00, peněžní deník 0,00, rozdíl 1 210,00"},
    // A card's stock typed by hand.
    {"StockTypedByHand", kDoubleEntryFirm,
     [](Database& firm) {
         change(firm, "SKLKARTA", "material", QString("RUK-100"), [](Record& row) {
             if (row.get<QString>("sklad") == "001")
                 row.set("stavpj", Decimal(50));
         });
     },
     "Karta 001 RUK-100: stav 50,000, počáteční stav 34,000 a pohyby: přijato 10,000, vydáno 4,000"},
    // A statement's line that no column of the money journal took.
    {"MoneyOutOfTheJournal", kTaxRecordsFirm,
     [](Database& firm) {
         const int entry = firm.rows("BANKA").first()->get<int>("id_denik");
         firm.rows("UCT8R").matching("id_hlava", entry).remove();
     },
     "BANKA 250005: doklad 1 210,00, peněžní deník 0,00, rozdíl 1 210,00"},
};

class BrokenBooks : public SeededHost, public testing::WithParamInterface<Break> {
protected:
    BrokenBooks() : SeededHost(GetParam().firm, SeedPosting::Posted)
    {
        // Each firm here is put out of step on purpose.
        checkBooks = false;
    }
    ~BrokenBooks() override { fconfig.nZibZpusobSkladu.set({}); }
};

TEST_P(BrokenBooks, TheCheckOfTheBooksNamesTheAccountAndTheDifference)
{
    EXPECT_THAT(booksFaults(*oApp.database), testing::IsEmpty()) << "the sample's books agree before";
    GetParam().apply(*oApp.database);
    EXPECT_THAT(booksFaults(*oApp.database), testing::Contains(QString(GetParam().finding)));
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenBooks, testing::ValuesIn(kBreaks),
                         [](const testing::TestParamInfo<Break>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zepir::sibling
