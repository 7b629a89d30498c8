#include "platform/table/database.h"
#include "sibling/documents/numbering.h"
#include "sibling/schema/schema.h"
#include "support/base/accidents.h"
#include "support/base/testing.h"
#include "tables/cisdokl.h"
#include "tables/poh1.h"

#include <set>

namespace zepir::sibling {
namespace {

constexpr int kEach = 200;

/// A firm whose series FV has numbered three invoices, the last 250003.
class Numbering : public testing::Test {
protected:
    Numbering()
    {
        Database firm = gen_sibling_db(path()).orThrow();
        firm.append(RecordOf<CISDOKL>()
                        .set(CISDOKL::id, 1)
                        .set(CISDOKL::druh, "FV")
                        .set(CISDOKL::prefix, "25")
                        .set(CISDOKL::delka, Decimal(4))
                        .set(CISDOKL::poslcis, Decimal(3)));
    }

    QString path() const { return folder / "zibhost.dbc"; }

    /// Saves one invoice of the series as a document form does: its row and its number in one transaction.
    static Status save(const Database& firm, int id, const QString& typed = {},
                       NumberSource source = NumberSource::Counter)
    {
        return firm.transact([&] {
            Record invoice = RecordOf<POH1>().set(POH1::id, id).set(POH1::druh, "FV").set(POH1::doklad, typed);
            numberDocument(firm, invoice, source).orThrow();
            firm.append(invoice);
        });
    }

    TempFolder folder;
};

TEST_F(Numbering, TwoStationsSavingAtOnceNeverShareANumber)
{
    ChildProcess other([&](const auto& signal) {
        const Database firm = Database::open(path()).orThrow();
        signal();
        for (int one = 1; one <= kEach; ++one)
            save(firm, 10000 + one).orThrow();
    });
    ASSERT_TRUE(other.waitForSignal());
    const Database firm = Database::open(path()).orThrow();
    for (int one = 1; one <= kEach; ++one)
        ASSERT_OK(save(firm, one));
    ASSERT_TRUE(other.waitForEnd());

    std::set<QString> numbers;
    for (const RecordOf<POH1>& invoice : firm.rows<POH1>()) {
        numbers.insert(invoice[POH1::doklad]);
        EXPECT_EQ(invoice[POH1::variabil], invoice[POH1::doklad]);
    }
    EXPECT_EQ(numbers.size(), size_t(2 * kEach));
    EXPECT_EQ(*numbers.begin(), "250004");
    EXPECT_EQ(*numbers.rbegin(), "250403");
    EXPECT_EQ((*firm.find(CISDOKL::druh, "FV"))[CISDOKL::poslcis], Decimal(3 + 2 * kEach));
}

TEST_F(Numbering, ADuplicateTypedByHandIsRefusedAndTheCounterSkipsIt)
{
    const Database firm = Database::open(path()).orThrow();
    ASSERT_OK(save(firm, 1, "250005", NumberSource::Typed));
    const Status duplicate = save(firm, 2, "250005", NumberSource::Typed);
    ASSERT_FALSE(duplicate);
    EXPECT_EQ(duplicate.error().text, "Doklad číslo 250005 řady FV již existuje.");
    // A refused save leaves the counter where it was; the next two drawn pass the typed one by.
    ASSERT_OK(save(firm, 3));
    ASSERT_OK(save(firm, 4));
    EXPECT_TRUE(firm.rows<POH1>().matching(POH1::doklad, "250004").exists());
    EXPECT_TRUE(firm.rows<POH1>().matching(POH1::doklad, "250006").exists());
    EXPECT_EQ((*firm.find(CISDOKL::druh, "FV"))[CISDOKL::poslcis], Decimal(6));
    EXPECT_EQ(firm.rows<POH1>().count(), 3);
}

} // namespace
} // namespace zepir::sibling
