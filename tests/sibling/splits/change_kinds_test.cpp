#include "framework/context/aplikace.h"
#include "sibling/core/settings.h"
#include "sibling/documents/document_form.h"
#include "sibling/posting/pg_zauct.h"
#include "sibling/posting/posting_tab.h"
#include "sibling/splits/dialogs.h"
#include "support/sibling/seeded_host.h"
#include "tables/papzmeny.h"

namespace zepir::sibling {
namespace {

/// The firm's kinds of change: Z1 of the debit side, Z2 of the credit side, in the one list that holds both.
class ChangeKinds : public SeededHost {
protected:
    ChangeKinds()
    {
        fconfig.lZibAutoFakVyd.set(true);
        fconfig.lZibPovolitPap.set(true);
        oApp.database->append(RecordOf<PAPZMENY>()
                                  .set(PAPZMENY::id, 9601)
                                  .set(PAPZMENY::kod, "Z1")
                                  .set(PAPZMENY::nazev, "Přírůstek")
                                  .set(PAPZMENY::md, true));
        oApp.database->append(RecordOf<PAPZMENY>()
                                  .set(PAPZMENY::id, 9602)
                                  .set(PAPZMENY::kod, "Z2")
                                  .set(PAPZMENY::nazev, "Úbytek")
                                  .set(PAPZMENY::md, false));
    }

    pg_zauct& page() { return *dynamic_cast<DocumentForm&>(ui.window()).zauctPage(); }
    Cursor& lines() { return page().zibgrdradky().cursor(); }
    void enterCell(const char* column, const QString& text)
    {
        sibling::enterCell(ui, page().zibgrdradky(), column, text);
    }
    /// A code that the list does not hold on the cell's side opens the picker; cancelled, the cell's message follows
    /// and the cell is emptied.
    void refused(const char* column, const QString& code, const QString& message)
    {
        enterCell(column, code);
        EXPECT_EQ(ui.title(), "Vyhledejte typ změny:");
        ui.press("Storno");
        ui.waitUntil([&] { return ui.title() == "Typy změn"; });
        ui.answer(message);
        letThePickEnd(ui);
        EXPECT_EQ(lines().get<QString>(column).trimmed(), "");
    }
    void accepted(const char* column, const QString& code)
    {
        enterCell(column, code);
        letThePickEnd(ui);
        EXPECT_EQ(ui.title(), "Vydané faktury");
        EXPECT_EQ(lines().get<QString>(column).trimmed(), code);
    }
};

TEST_F(ChangeKinds, ThePostingPageKnowsEachKindOnItsOwnSideOnly)
{
    editPostedInvoice(ui, "Zaúčtování");
    accepted("typzmenymd", "Z1");
    accepted("typzmenyd", "Z2");
    refused("typzmenyd", "X1", "Typ změny X1 nebyl nalezena číselníku typů změn.");
    refused("typzmenyd", "Z1", "Typ změny Z1 nebyl nalezena číselníku typů změn.");
    refused("typzmenymd", "Z2", "Typ změny Z2 nebyl nalezen v číselníku typů změn.");
    ui.press("vratit");
    ui.closeWindow();
}

TEST_F(ChangeKinds, ThePostingLineSplitKnowsEachKindOnItsOwnSideOnly)
{
    dlg_uctpap dialog;
    dialog.set("lcPuvMd", QString("311000"));
    dialog.set("lcPuvD", QString("604000"));
    dialog.set("lnPuvKcs", Decimal(1000));
    ui.start([&] { dialog.Show(); });
    ui.enter("txtNovTypZmenyMD", "Z1");
    EXPECT_EQ(ui.title(), "Rozúčtování řádku");
    ui.enter("txtNovTypZmenyD", "Z1");
    EXPECT_EQ(ui.title(), "Vyhledejte typ změny:") << "a debit-side kind on the credit side";
    ui.press("Storno");
    EXPECT_EQ(ui.title(), "Rozúčtování řádku");
    ui.enter("txtNovTypZmenyD", "Z2");
    EXPECT_EQ(ui.title(), "Rozúčtování řádku");
    ui.press("Storno");
}

} // namespace
} // namespace zepir::sibling
