#include "framework/context/aplikace.h"
#include "framework/context/guard.h"
#include "platform/widgets/form.h"
#include "sibling/core/settings.h"
#include "sibling/posting/typed_documents.h"
#include "support/sibling/seeded_host.h"
#include "tables/uct2.h"
#include "tables/uct2r.h"
#include "tables/uct5.h"

#include <QScopeGuard>

namespace zepir::sibling {
namespace {

class BulkUnposting : public SeededHost {
protected:
    BulkUnposting() { fconfig.lZibAutoIntDokl.set(true); }

    /// Types and saves an internal document of one line, which its save posts.
    void typeInternal(const char* number, const char* amount)
    {
        ui.press("pridejh");
        ui.enter("txtDoklad", number);
        ui.enter("txtUskut", "12.05.2025");
        ui.page("Položky");
        typeLine(ui, {{"text", "Spotřeba"}, {"md", "504000"}, {"d", "395001"}, {"kcs", amount}});
        ui.press("uloz");
        ui.page("Doklad");
    }
    static int entryOf(const char* number)
    {
        return oApp.database->rows<UCT5>().matching(UCT5::doklad, number).first()->get<int>("id_denik");
    }
};

TEST_F(BulkUnposting, TheListsDocumentsLoseTheirEntriesAndTheTotalsWhatTheEntriesBrought)
{
    ui.menu("Doklady|Interní doklady");
    typeInternal("IN250701", "300");
    typeInternal("IN250702", "200");
    const int first = entryOf("IN250701"), second = entryOf("IN250702");
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    const qint64 documents = oApp.database->rows<UCT5>().count();

    ui.press("cmdHromOduct");
    ui.answer(QString("Opravdu chcete smazat zaúčtování vybraných %1 dokladů?").arg(documents), "Ne");
    EXPECT_EQ(entryOf("IN250701"), first);

    ui.press("cmdHromOduct");
    ui.answer(QString("Opravdu chcete smazat zaúčtování vybraných %1 dokladů?").arg(documents), "Ano");
    for (const RecordOf<UCT5>& document : oApp.database->rows<UCT5>())
        EXPECT_EQ(document[UCT5::id_denik], 0) << document[UCT5::doklad].trimmed().toStdString();
    for (const int entry : {first, second}) {
        EXPECT_FALSE(oApp.database->rows<UCT2>().matching(UCT2::id, entry).exists());
        EXPECT_FALSE(oApp.database->rows<UCT2R>().matching(UCT2R::id_hlava, entry).exists());
    }
    EXPECT_EQ(ui.text("txtDoklad").trimmed(), "IN250702") << "the list stays on its document";
    ui.closeWindow();
}

TEST_F(BulkUnposting, ABookkeeperLoweredOrRemovedMeanwhileUnpostsNothing)
{
    int quits = 0;
    errorHooks().quit = [&quits] { ++quits; };
    const auto unhooked = qScopeGuard([] {
        errorHooks().quit = {};
        ulozuziv(*oApp.oZumpa, "ucetni");
    });
    workAs("ucetni");
    ui.menu("Doklady|Interní doklady");
    typeInternal("IN250701", "300");
    typeInternal("IN250702", "200");
    const int first = entryOf("IN250701"), second = entryOf("IN250702");
    const QString question =
        QString("Opravdu chcete smazat zaúčtování vybraných %1 dokladů?").arg(oApp.database->rows<UCT5>().count());
    // Raised again at the administrator's station; the window shows it once it is drawn again.
    const auto standAgain = [&] {
        workAs("ucetni");
        dynamic_cast<zepir::Form&>(ui.window()).refresh();
    };
    const auto keptEntries = [&] {
        EXPECT_EQ(entryOf("IN250701"), first);
        EXPECT_EQ(entryOf("IN250702"), second);
        EXPECT_TRUE(oApp.database->rows<UCT2>().matching(UCT2::id, first).exists());
        EXPECT_TRUE(oApp.database->rows<UCT2>().matching(UCT2::id, second).exists());
    };

    lowestRights(administrators(), "ucetni").orThrow();
    ui.press("cmdHromOduct");
    ui.answer("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
    keptEntries();

    // Lowered while the question stood open: each document asks.
    standAgain();
    ui.press("cmdHromOduct");
    lowestRights(administrators(), "ucetni").orThrow();
    ui.answer(question, "Ano");
    ui.answer("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
    keptEntries();

    standAgain();
    ASSERT_TRUE(zrusuziv(*administrators(), "ucetni"));
    ui.press("cmdHromOduct");
    ui.answer("Uživatel ucetni byl mezitím zrušen. Program bude ukončen.");
    EXPECT_EQ(quits, 1);
    keptEntries();
    ulozuziv(*oApp.oZumpa, "ucetni");
    ui.closeWindow();
}

} // namespace
} // namespace zepir::sibling
