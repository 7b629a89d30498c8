#include "framework/context/aplikace.h"
#include "framework/ui/grid/zibgrd.h"
#include "sibling/core/settings.h"
#include "sibling/documents/document_form.h"
#include "sibling/posting/pg_zauct.h"
#include "sibling/posting/pg_zauctde.h"
#include "sibling/posting/posting_tab.h"
#include "support/sibling/seeded_host.h"
#include "tables/uct2r.h"
#include "tables/uct9r.h"

namespace zepir::sibling {
namespace {

/// Splits the posted invoice's line of 1,000 on its posting tab with the real dialog: 400 go to a line of their own.
/// The entry's total is the same before the save and in the stored lines.
void splitTheLineOfAThousand(Driver& ui, Cursor& lines, const TableDef& stored, const QString& tab)
{
    const auto line = lines.rows().where([](const Record& row) { return row.get<Decimal>("kcs") == Decimal(1000); });
    ASSERT_TRUE(line.exists());
    lines.goTo(line.first()->recno());
    EXPECT_EQ(ui.text("txtKcs"), "1 210,00");
    ui.press("cmdRozuct");
    EXPECT_EQ(ui.title(), "Rozúčtování řádku");
    ui.enter("txtNovKcs", "400");
    ui.press("OK");
    EXPECT_EQ(ui.text("txtKcs"), "1 210,00") << tab.toStdString();
    ui.press("uloz");
    Decimal total;
    QList<Decimal> amounts;
    for (const Record& row : oApp.database->rows(stored.name).matching("id_hlava", journalOfSeededInvoice())) {
        total += row.get<Decimal>("kcs");
        amounts << row.get<Decimal>("kcs");
    }
    EXPECT_EQ(total, Decimal(1210));
    EXPECT_EQ(amounts.size(), 3);
    // The new line stands right after the line that it was split from.
    EXPECT_EQ(amounts.indexOf(Decimal(400)), amounts.indexOf(Decimal(600)) + 1) << amounts.size();
    ui.closeWindow();
}

class JournalSplits : public SeededHost {
protected:
    explicit JournalSplits(const char* firm = kDoubleEntryFirm) : SeededHost(firm) { fconfig.lZibAutoFakVyd.set(true); }

    Cursor& postingLines() { return dynamic_cast<DocumentForm&>(ui.window()).zauctPage()->zibgrdradky().cursor(); }
};

TEST_F(JournalSplits, TheAccountingLineSplitKeepsTheEntrysTotal)
{
    editPostedInvoice(ui, "Zaúčtování");
    splitTheLineOfAThousand(ui, postingLines(), UCT2R::definition(), "dlg_uct");
}

TEST_F(JournalSplits, ThePostingLineSplitKeepsTheEntrysTotal)
{
    fconfig.lZibPovolitPap.set(true);
    editPostedInvoice(ui, "Zaúčtování");
    splitTheLineOfAThousand(ui, postingLines(), UCT2R::definition(), "dlg_uctpap");
}

class TaxRecordsSplits : public JournalSplits {
protected:
    TaxRecordsSplits() : JournalSplits(kTaxRecordsFirm) {}
};

TEST_F(TaxRecordsSplits, TheTaxRecordsLineSplitKeepsTheEntrysTotal)
{
    editPostedInvoice(ui, "Peněžní deník");
    Cursor& lines = dynamic_cast<DocumentForm&>(ui.window()).moneyPage()->lines();
    splitTheLineOfAThousand(ui, lines, UCT9R::definition(), "dlg_uctde");
}

} // namespace
} // namespace zepir::sibling
