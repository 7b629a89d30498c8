#include "framework/context/aplikace.h"
#include "sibling/posting/overview.h"
#include "support/sibling/seeded_host.h"

namespace zepir::sibling {
namespace {

/// The host's sample, as a user opens it: its seeded documents posted.
class PostedSample : public SeededHost {
protected:
    explicit PostedSample(const char* firm = kDoubleEntryFirm) : SeededHost(firm, SeedPosting::Posted) {}

    /// Each document that the overview of all evidences lists, with its findings; "" for one found right.
    std::map<QString, QString> overviewOfAll() const
    {
        PostingOverview overview(*oApp.database);
        std::map<QString, QString> documents;
        if (!overview.prehlzauct_all())
            return documents;
        for (const Record& row : overview.vysl_kumul()->rows())
            documents[row.get<QString>("ev_name").trimmed() + " " + row.get<QString>("ev_doklad").trimmed()] +=
                row.get<QString>("cchyba").trimmed();
        return documents;
    }
};

class PostedTaxRecordsSample : public PostedSample {
protected:
    PostedTaxRecordsSample() : PostedSample(kTaxRecordsFirm) {}
};

/// The issued invoices that the overview lists, with their findings.
std::map<QString, QString> invoicesOf(const std::map<QString, QString>& documents)
{
    std::map<QString, QString> invoices;
    for (const auto& [document, findings] : documents) {
        if (document.startsWith("POH1 "))
            invoices[document] = findings;
    }
    return invoices;
}

/// Every issued invoice of the firm, found right.
std::map<QString, QString> everyInvoiceRight()
{
    std::map<QString, QString> invoices;
    for (const Record& invoice : oApp.database->rows("POH1"))
        invoices["POH1 " + invoice.get<QString>("doklad").trimmed()] = "";
    return invoices;
}

TEST_F(PostedSample, TheOverviewFindsEveryIssuedInvoiceOfTheDoubleEntryFirmPosted)
{
    const std::map<QString, QString> expected = everyInvoiceRight();
    EXPECT_EQ(expected.size(), 6);
    EXPECT_EQ(invoicesOf(overviewOfAll()), expected);
}

TEST_F(PostedTaxRecordsSample, TheOverviewFindsEveryIssuedInvoiceOfTheTaxRecordsFirmPosted)
{
    const std::map<QString, QString> expected = everyInvoiceRight();
    EXPECT_EQ(expected.size(), 6);
    EXPECT_EQ(invoicesOf(overviewOfAll()), expected);
}

} // namespace
} // namespace zepir::sibling
