#include "framework/context/aplikace.h"
#include "framework/ui/grid/zibgrd.h"
#include "sibling/core/settings.h"
#include "sibling/documents/document_form.h"
#include "sibling/posting/overview.h"
#include "sibling/posting/pg_zauct.h"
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

    /// A customs document typed into its form and saved: a customs value of 1000 at the basic rate, its VAT, duty and
    /// excise, come two days after its taxable supply. Gives its journal document's lines as "MD/D amount", or as
    /// "column amount" in the expected money journal.
    QStringList saveCustomsDocument()
    {
        fconfig.lZibAutoJcd.set(true);
        ui.menu("Doklady|Jednotné celní doklady");
        ui.press("pridejh");
        ui.choose("cmbDruh", "JC");
        const QString doklad = ui.text("txtDoklad").trimmed();
        for (const auto& [control, text] : {std::pair{"txtDosla", "14.04.2025"},
                                            {"txtUskut", "12.04.2025"},
                                            {"txtUplat", "14.04.2025"},
                                            {"txtZaklad22", "1000"},
                                            {"txtDan22", "210"},
                                            {"txtClo", "50"},
                                            {"txtSpotrdan", "30"},
                                            {"txtKcs", "1290"}})
            ui.enter(control, text);
        ui.press("uloz");
        const std::optional<Record> saved = oApp.database->rows("ZAV_JCD").matching("doklad", doklad).first();
        if (!saved)
            return {"not saved: " + ui.windowText()};
        ui.closeWindow();
        const QString journal = fconfig.lZibDanEvid() ? "UCT9" : "UCT2";
        QStringList lines;
        for (const Record& line : oApp.database->rows(journal + "R").matching("id_hlava", saved->get<int>("id_denik")))
            lines << (journal == "UCT2" ? line.get<QString>("md").trimmed() + "/" + line.get<QString>("d").trimmed()
                                        : line.get<QString>("sloupec").trimmed()) +
                         " " + line.get<Decimal>("kcs").toString(2);
        lines.sort();
        return lines;
    }
};

class PostedTaxRecordsSample : public PostedSample {
protected:
    PostedTaxRecordsSample() : PostedSample(kTaxRecordsFirm) {}
};

/// Every document of the evidences that the overview of all walks, found right.
std::map<QString, QString> everyDocumentRight()
{
    std::map<QString, QString> documents;
    for (const QString& evidence : PostingOverview(*oApp.database).evidences()) {
        if (!oApp.database->hasTable(evidence))
            continue;
        for (const Record& document : oApp.database->rows(evidence))
            documents[evidence + " " + document.get<QString>("doklad").trimmed()] = "";
    }
    return documents;
}

/// How many documents of the evidence there are.
std::size_t countOf(const std::map<QString, QString>& documents, const QString& evidence)
{
    return std::ranges::count_if(documents, [&](const auto& one) { return one.first.startsWith(evidence + " "); });
}

TEST_F(PostedSample, TheOverviewOfAllEvidencesFindsEveryDocumentOfTheDoubleEntryFirmPosted)
{
    const std::map<QString, QString> expected = everyDocumentRight();
    // The sixth issued invoice is settled by the set-offs.
    EXPECT_EQ(countOf(expected, "POH1"), 7);
    EXPECT_EQ(countOf(expected, "SKLPOH"), 2);
    EXPECT_EQ(countOf(expected, "MZD6"), 1);
    EXPECT_EQ(overviewOfAll(), expected);
}

TEST_F(PostedTaxRecordsSample, TheOverviewOfAllEvidencesFindsEveryDocumentOfTheTaxRecordsFirmPosted)
{
    const std::map<QString, QString> expected = everyDocumentRight();
    EXPECT_EQ(countOf(expected, "POH1"), 6);
    EXPECT_EQ(countOf(expected, "BANKA"), 1);
    EXPECT_EQ(overviewOfAll(), expected);
}

// The customs office is owed the VAT, duty and excise, which the posting overview compares; the customs value is the
// goods', which their supplier's invoice posts.
TEST_F(PostedSample, ACustomsDocumentPostsItsVatDutyAndExciseNotItsCustomsValue)
{
    EXPECT_EQ(saveCustomsDocument(), QStringList({"343021/321000 210.00", "518000/321000 80.00"}));
    EXPECT_EQ(overviewOfAll(), everyDocumentRight());
}

TEST_F(PostedTaxRecordsSample, ACustomsDocumentIsExpectedToBePaidItsVatDutyAndExcise)
{
    EXPECT_EQ(saveCustomsDocument(), QStringList({"V03 80.00", "V90 210.00"}));
    EXPECT_EQ(overviewOfAll(), everyDocumentRight());
}

TEST_F(PostedSample, AReceivedInvoicesPostingPageShowsOnlyTheLinesOfItsJournalDocument)
{
    ui.menu("Doklady|Přijaté faktury");
    const Record invoice = *oApp.database->rows("ZAV1").first();
    ui.choose("zibgrd1", invoice.get<QString>("doklad").trimmed());
    ui.page("Zaúčtování");
    auto& form = dynamic_cast<DocumentForm&>(ui.window());
    const int journal = invoice.get<int>("id_denik");
    ASSERT_NE(journal, 0);
    QStringList shown;
    for (const Record& line : form.zauctPage()->zibgrdradky().cursor().rows())
        shown << QString::number(line.get<int>("id_hlava")) + " " + line.get<QString>("md").trimmed() + "/" +
                     line.get<QString>("d").trimmed() + " " + line.get<Decimal>("kcs").toString(2);
    EXPECT_EQ(shown, QStringList({QString::number(journal) + " 518000/321000 1000.00",
                                  QString::number(journal) + " 343021/321000 210.00"}));
    ui.closeWindow();
}

} // namespace
} // namespace zepir::sibling
