#include "framework/context/aplikace.h"
#include "sibling/core/settings.h"
#include "support/sibling/seeded_host.h"

namespace zepir::sibling {
namespace {

/// The sample's archived cash documents, posted, as a user edits them in their archive windows.
class ArchiveEdits : public SeededHost {
protected:
    explicit ArchiveEdits(const char* firm = kDoubleEntryFirm) : SeededHost(firm, SeedPosting::Posted)
    {
        fconfig.lZibAutoPokl.set(true);
    }

    static Record stored(const char* table, const char* doklad)
    {
        return *oApp.database->rows(table).matching("doklad", doklad).first();
    }
    static Decimal desk(const char* code, const char* field)
    {
        return oApp.database->rows("POKLADNY").matching("pokladna", code).first()->get<Decimal>(field);
    }
    /// What the document's journal entry, or in tax records its money journal entry, holds.
    static Decimal journalOf(const Record& document)
    {
        return oApp.database->rows(fconfig.lZibDanEvid() ? "UCT8R" : "UCT2R")
            .matching("id_hlava", document.value("id_denik"))
            .sum("kcs");
    }
};

class BothFirmsArchiveEdits : public ArchiveEdits, public testing::WithParamInterface<const char*> {
protected:
    BothFirmsArchiveEdits() : ArchiveEdits(GetParam()) {}
};

TEST_P(BothFirmsArchiveEdits, AnEditedCashDocumentIsPostedAgainAsItsDeskMoves)
{
    const Decimal before = desk("P1", "stav");
    ASSERT_EQ(journalOf(stored("POKLADC", "250002")), Decimal(1210));
    ui.menu("Doklady|Archivy|Pokladní doklady");
    ui.choose("zibgrd1", "250002");
    ui.press("zmena");
    ui.page("Položky");
    ui.choose("zibgrd2", "Zdravotnický materiál");
    ui.key(Qt::Key_Tab);
    ui.key(Qt::Key_Tab);
    ui.enter("zaklad", "900");
    ui.key(Qt::Key_Tab);
    ui.press("uloz");
    ui.answer("Přejete si přeúčtovat doklad ?", "Ano");
    ui.answer("Zvolený druh dokladu se nachází v aktuální Dokladové řadě.", "Ano");
    ui.closeWindow();
    const Record edited = stored("POKLADC", "250002");
    EXPECT_EQ(edited.get<Decimal>("kcs"), Decimal(1089));
    EXPECT_EQ(desk("P1", "stav"), before - Decimal(121));
    EXPECT_EQ(journalOf(edited), Decimal(1089)) << "its journal follows its desk";
}

TEST_P(BothFirmsArchiveEdits, AnAmountInEurosIsNeverTakenFromItsLinesWithoutAWord)
{
    const Decimal before = desk("P2", "stavc");
    ui.menu("Doklady|Archivy|Pokladní doklady v cizí měně");
    ui.choose("zibgrd1", "250004");
    ui.page("Doklad");
    ui.press("zmena");
    ui.enter("txtCastka", "40");
    ui.press("uloz");
    ui.answer("Částka v měně 40,00 EUR neodpovídá součtu položek dokladu 50,00 EUR. Částka dokladu se počítá z jeho "
              "položek: opravte položky.");
    ui.press("vratit");
    ui.closeWindow();
    const Record kept = stored("POKLADZC", "250004");
    EXPECT_EQ(kept.get<Decimal>("castka"), Decimal(50));
    EXPECT_EQ(kept.get<Decimal>("kcs"), Decimal(1210));
    EXPECT_EQ(desk("P2", "stavc"), before);

    // Saved as it stands, its amount in euros stays what its lines hold, not their crowns.
    ui.menu("Doklady|Archivy|Pokladní doklady v cizí měně");
    ui.choose("zibgrd1", "250004");
    ui.press("zmena");
    ui.press("uloz");
    ui.closeWindow();
    EXPECT_EQ(stored("POKLADZC", "250004").get<Decimal>("castka"), Decimal(50));
    EXPECT_EQ(stored("POKLADZC", "250004").get<Decimal>("kcs"), Decimal(1210));
    EXPECT_EQ(desk("P2", "stavc"), before);
}

INSTANTIATE_TEST_SUITE_P(Firms, BothFirmsArchiveEdits, testing::Values(kDoubleEntryFirm, kTaxRecordsFirm),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param == kDoubleEntryFirm ? "DoubleEntry" : "TaxRecords");
                         });

} // namespace
} // namespace zepir::sibling
