#include "framework/context/aplikace.h"
#include "framework/ui/agenda/frmhlav.h"
#include "sibling/core/settings.h"
#include "support/sibling/seeded_host.h"
#include "tables/poh1.h"
#include "tables/uct1.h"
#include "tables/uct2.h"

namespace zepir::sibling {
namespace {

class RepostButton : public SeededHost {
protected:
    static int journalOfInvoice()
    {
        return (*oApp.database->rows<POH1>().matching(POH1::doklad, "250501").first())[POH1::id_denik];
    }
    static Decimal debitOfMay()
    {
        return (*oApp.database->rows<UCT1>().matching(UCT1::ucet, "311000").first())[UCT1::md05];
    }
};

TEST_F(RepostButton, PostsTheDocumentInHandAgainThroughItsDialog)
{
    fconfig.lZibAutoFakVyd.set(true);
    ui.menu("Doklady|Vydané faktury");
    ui.choose("zibgrd1", "250501");
    // The form finds its posting page, the fourth.
    EXPECT_EQ(dynamic_cast<frmhlav&>(ui.window()).lozauctpage, 3);
    ui.press("preuctov");
    EXPECT_EQ(ui.title(), "Přeúčtování dokladu");
    ui.press("cmdOk");
    ui.answer("Doklad byl přeúčtován.");
    const int first = journalOfInvoice();
    ASSERT_NE(first, 0) << "a document not posted yet posts without a question";
    EXPECT_EQ(debitOfMay(), Decimal(1210));

    // Storno, and the engine's own No, leave the posting as it stands.
    ui.press("preuctov");
    ui.picture("dlg_magical");
    ui.press("cmdZrus");
    EXPECT_EQ(ui.title(), "Vydané faktury");
    EXPECT_EQ(journalOfInvoice(), first);
    ui.press("preuctov");
    ui.press("cmdOk");
    ui.answer("Přejete si přeúčtovat doklad ?", "Ne");
    EXPECT_EQ(journalOfInvoice(), first);
    EXPECT_EQ(debitOfMay(), Decimal(1210));

    ui.press("preuctov");
    ui.press("cmdOk");
    ui.answer("Přejete si přeúčtovat doklad ?", "Ano");
    ui.answer("Doklad byl přeúčtován.");
    const int second = journalOfInvoice();
    EXPECT_NE(second, first);
    EXPECT_FALSE(oApp.database->rows<UCT2>().matching(UCT2::id, first).exists());
    EXPECT_EQ(debitOfMay(), Decimal(1210));
    ui.picture("repost_button");

    // Not while the document is being changed.
    ui.press("zmena");
    EXPECT_FALSE(ui.isEnabled("preuctov"));
    ui.press("vratit");
    ui.closeWindow();

    // A form that does not post has no such button.
    ui.menu("Firma|Adresář firem");
    EXPECT_FALSE(ui.has("preuctov"));
    ui.closeWindow();
}

} // namespace
} // namespace zepir::sibling
