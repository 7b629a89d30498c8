#include "framework/context/aplikace.h"
#include "sibling/core/settings.h"
#include "sibling/posting/typed_documents.h"
#include "support/sibling/seeded_host.h"
#include "tables/uct2.h"
#include "tables/uct2r.h"
#include "tables/uct5.h"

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

} // namespace
} // namespace zepir::sibling
