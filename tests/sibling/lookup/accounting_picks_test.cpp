#include "lookup_fixture.h"
#include "sibling/documents/document_form.h"
#include "sibling/posting/posting_tab.h"

namespace zepir::sibling {
namespace {

constexpr int kEveryAgenda = 0x1ff;

/// The posting tab's cells and the invoice's order field, picking through the session, which is watched.
class AccountingPicks : public FastLookup {
protected:
    AccountingPicks()
    {
        fconfig.lZibAutoFakVyd.set(true);
        fconfig.lZibPovolitPap.set(true);
        setFormTakeover([this](const QString& name, const std::any& parameter) {
            asked << name;
            return fastLookupTakeover(name, parameter);
        });
    }
    ~AccountingPicks() override
    {
        fconfig.lZibPovolitPap.set(false);
        for (int n = 1; n <= 12; ++n)
            uconfig.nZibPedal[n].set(0);
    }

    zibgrd& journalLines() { return dynamic_cast<DocumentForm&>(ui.window()).zauctPage()->zibgrdradky(); }
    QString partnerOfLine() { return journalLines().cursor().get<QString>("ico").trimmed(); }

    QStringList asked;
};

TEST_F(AccountingPicks, ThePartnerCellIsTakenOverByTheLookupWhereTheMaskSaysAndTheOrderFieldNeverIs)
{
    for (int n = 1; n <= 12; ++n)
        uconfig.nZibPedal[n].set(kEveryAgenda);
    editPostedInvoice(ui, "Zaúčtování");
    QWidget* form = &ui.window();
    asked.clear();
    enterCell(ui, journalLines(), "ico", "2707");
    auto* lookup = dynamic_cast<pedal*>(&ui.window());
    ASSERT_TRUE(lookup) << "the invoices' bit of the partners' mask opens the lookup";
    ui.choose("Zibgrd2", "Zdravotnické potřeby Novák s.r.o.");
    ui.press("cmdOk1");
    ui.waitUntil([&] { return &ui.window() == form; });
    letThePickEnd(ui);
    EXPECT_EQ(partnerOfLine(), "27074358");
    EXPECT_EQ(asked, QStringList({"CisIco"}));

    // Without the invoices' bit the full list picks, as before.
    uconfig.nZibPedal[kPartners].set(kEveryAgenda & ~(1 << kInvoiceAgenda));
    enterCell(ui, journalLines(), "ico", "1");
    EXPECT_EQ(ui.title(), "Vyhledejte firmu:");
    ui.choose("zibgrd1", "27074358");
    ui.press("OK");
    letThePickEnd(ui);
    EXPECT_EQ(partnerOfLine(), "27074358");

    // The orders list goes through the session too, and is never a lookup.
    asked.clear();
    ui.page("Doklad");
    ui.enter("txtZakazka", "X1");
    EXPECT_EQ(ui.title(), "Vyhledejte zakázku:");
    ui.press("Storno");
    EXPECT_EQ(asked, QStringList({"Zak1"}));
    ui.press("vratit");
    ui.closeWindow();
}

} // namespace
} // namespace zepir::sibling
