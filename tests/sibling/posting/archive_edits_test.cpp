#include "framework/context/aplikace.h"
#include "sibling/core/settings.h"
#include "sibling/posting/typed_documents.h"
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

/// Each kind of document that moves into an archive of its own, typed last December and marked old: its header goes
/// into the archive, its lines stay among the live ones and its posting goes into the journal's archive.
TEST_F(ArchiveEdits, EachKindMarkedOldIsPostedAgainInTheJournalsArchiveAndGoesWithItsPosting)
{
    fconfig.lZibAutoBan.set(true);
    fconfig.lZibAutoIntDokl.set(true);
    struct Kind {
        const char* window;
        const char* archive;
        const char* table;
        Decimal amount;
        std::function<QString()> type;
    };
    const Kind kinds[] = {
        {"Doklady|Pokladní doklady", "Doklady|Archivy|Pokladní doklady", "POKLADC", Decimal(121),
         [&] {
             ui.press("pridejh");
             ui.choose("cmbDruh", "PP");
             const QString number = ui.text("txtDoklad").trimmed();
             ui.enter("txtZaplaceno", "16.12.2024");
             ui.enter("txtUskut", "16.12.2024");
             ui.page("Položky");
             typeLine(ui, {{"text", "Prodej"}, {"dan", "21.0"}, {"zaklad", "100"}});
             return number;
         }},
        {"Doklady|Bankovní výpisy", "Doklady|Archivy|Bankovní výpisy", "BANKAC", Decimal(500),
         [&] {
             const QString number = startStatement(ui, "B1", "17.12.2024");
             ui.page("Položky");
             typeStatementLine(ui, "Vklad", "221000", "395001", "500");
             return number;
         }},
        {"Doklady|Interní doklady", "Doklady|Archivy|Interní doklady", "UCT5C", Decimal(300),
         [&] {
             ui.press("pridejh");
             ui.enter("cmbDruh", "IN");
             ui.enter("txtDoklad", "IN241201");
             ui.enter("txtUskut", "16.12.2024");
             ui.page("Položky");
             typeLine(ui, {{"text", "Spotřeba"}, {"md", "504000"}, {"d", "395001"}, {"kcs", "300"}});
             return QString("IN241201");
         }},
    };
    const auto holds = [](const char* table, const char* field, int id) {
        return oApp.database->rows(table).matching(field, id).exists();
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.table);
        ui.menu(kind.window);
        const QString number = kind.type();
        ui.press("uloz");
        ui.answer("leží mimo účetní rok firmy", "Ano");
        ui.choose("zibgrd1", number);
        ui.key(Qt::Key_F8, Qt::ControlModifier);
        ASSERT_EQ(ui.title(), "Speciální operace");
        ui.check("Zibchkstary");
        ui.press("OK");
        ui.waitUntil([&] { return ui.title() != "Speciální operace"; });
        ui.closeWindow();
        const int archived = stored(kind.table, number.toUtf8().constData()).get<int>("id_denik");
        ASSERT_TRUE(holds("UCT2C", "id", archived));

        // Edited in its archive and posted again, it is posted from its lines where they stand, into the archive.
        ui.menu(kind.archive);
        ui.choose("zibgrd1", number);
        ui.page("Doklad");
        ui.press("zmena");
        ui.enter("txtText", "Opraveno v archivu");
        ui.press("uloz");
        ui.answer("Přejete si přeúčtovat doklad ?", "Ano");
        ui.answer("Zvolený druh dokladu se nachází v aktuální Dokladové řadě.", "Ano");
        const int reposted = stored(kind.table, number.toUtf8().constData()).get<int>("id_denik");
        EXPECT_NE(reposted, archived);
        EXPECT_FALSE(holds("UCT2C", "id", archived) || holds("UCT2", "id", reposted));
        EXPECT_TRUE(holds("UCT2C", "id", reposted));
        Decimal debits;
        for (const Record& line : oApp.database->rows("UCT2RC").matching("id_hlava", reposted))
            debits += line.get<QString>("md").trimmed().isEmpty() ? Decimal() : line.get<Decimal>("kcs");
        EXPECT_EQ(debits, kind.amount);

        // Deleted from its archive, it takes its posting with it.
        ui.press("vymazh");
        ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
        EXPECT_FALSE(holds("UCT2C", "id", reposted) || holds("UCT2RC", "id_hlava", reposted));
        ui.closeWindow();
    }
}

class BothFirmsArchiveEdits : public ArchiveEdits, public testing::WithParamInterface<const char*> {
protected:
    BothFirmsArchiveEdits() : ArchiveEdits(GetParam()) {}
};

/// The firm in its next year, in which the sample's documents are of an earlier one and may be marked old.
class NextYearsArchive : public ArchiveEdits {
protected:
    explicit NextYearsArchive(const char* firm = kDoubleEntryFirm) : ArchiveEdits(firm) { fconfig.cZibRok.set("2026"); }

    /// Ctrl+F8 on the document, marked old and written: in double entry its posting moves into the journal's
    /// archive, the tax records only mark it.
    void markOld(const char* doklad)
    {
        ui.choose("zibgrd1", doklad);
        ui.key(Qt::Key_F8, Qt::ControlModifier);
        ASSERT_EQ(ui.title(), "Speciální operace");
        ui.check("Zibchkstary");
        ui.press("OK");
        ui.waitUntil([&] { return ui.title() != "Speciální operace"; });
    }

    /// The archived receipt 250002 with its first line's base edited to 900, saved.
    void editTheReceipt()
    {
        ui.choose("zibgrd1", "250002");
        ui.press("zmena");
        ui.page("Položky");
        ui.choose("zibgrd2", "Zdravotnický materiál");
        ui.key(Qt::Key_Tab);
        ui.key(Qt::Key_Tab);
        ui.enter("zaklad", "900");
        ui.key(Qt::Key_Tab);
        ui.press("uloz");
    }

    static bool holds(const char* table, const char* field, int id)
    {
        return oApp.database->rows(table).matching(field, id).exists();
    }
};

TEST_F(NextYearsArchive, AnEditPostsTheDocumentAgainInTheArchiveJournalOrIsRefused)
{
    const Decimal before = desk("P1", "stav");
    ui.menu("Doklady|Archivy|Pokladní doklady");
    markOld("250002");
    const int archived = stored("POKLADC", "250002").get<int>("id_denik");
    ASSERT_TRUE(holds("UCT2C", "id", archived));
    ASSERT_FALSE(holds("UCT2", "id", archived));

    // Kept as it is, the posting would no longer hold what the document does: the save is refused, naming both.
    editTheReceipt();
    ui.answer("Přejete si přeúčtovat doklad ?", "Ne");
    EXPECT_EQ(ui.title(), "Chyby při ukládání dokladu");
    EXPECT_EQ(
        ui.text("txtBug"),
        "Doklad nebyl uložen. Částka za doklad v evidenci je 1 089,0000 Kč Částka za účetní doklad je 1 210,0000 Kč");
    ui.closeWindow();
    ui.press("vratit");
    EXPECT_EQ(stored("POKLADC", "250002").get<Decimal>("kcs"), Decimal(1210));
    EXPECT_EQ(desk("P1", "stav"), before);

    // Posted again, it is posted where its posting stood, in the archive journal, which no totals count.
    editTheReceipt();
    ui.answer("Přejete si přeúčtovat doklad ?", "Ano");
    ui.answer("Zvolený druh dokladu se nachází v aktuální Dokladové řadě.", "Ano");
    const Record edited = stored("POKLADC", "250002");
    EXPECT_EQ(edited.get<Decimal>("kcs"), Decimal(1089));
    EXPECT_EQ(desk("P1", "stav"), before - Decimal(121));
    const int reposted = edited.get<int>("id_denik");
    EXPECT_NE(reposted, archived);
    EXPECT_FALSE(holds("UCT2C", "id", archived) || holds("UCT2RC", "id_hlava", archived));
    EXPECT_FALSE(holds("UCT2", "id", reposted) || holds("UCT2R", "id_hlava", reposted));
    EXPECT_EQ(oApp.database->rows("UCT2RC").matching("id_hlava", reposted).sum("kcs"), Decimal(1089));

    // The window's own button posts it again the same way.
    ui.press("preuctov");
    ui.press("cmdOk");
    ui.answer("Přejete si přeúčtovat doklad ?", "Ano");
    ui.answer("Zvolený druh dokladu se nachází v aktuální Dokladové řadě.", "Ano");
    ui.answer("Doklad byl přeúčtován.");
    const int byButton = stored("POKLADC", "250002").get<int>("id_denik");
    EXPECT_NE(byButton, reposted);
    EXPECT_FALSE(holds("UCT2C", "id", reposted) || holds("UCT2", "id", byButton));
    EXPECT_EQ(oApp.database->rows("UCT2RC").matching("id_hlava", byButton).sum("kcs"), Decimal(1089));
    ui.closeWindow();
}

TEST_F(NextYearsArchive, AnOldInvoiceKeepsItsArchivedPostingAndWhatItHolds)
{
    fconfig.lZibAutoFakVyd.set(true);
    ui.menu("Doklady|Vydané faktury");
    markOld("250501");
    const int archived = stored("POH1", "250501").get<int>("id_denik");
    ASSERT_TRUE(holds("UCT2C", "id", archived));

    // Raised, it would no longer be what its posting holds, and its own window does not post it again.
    ui.choose("zibgrd1", "250501");
    ui.press("zmena");
    ui.page("Položky");
    ui.choose("zibgrd2", "Dezinfekce rukou");
    for (int cell = 0; cell < 4; ++cell)
        ui.key(Qt::Key_Tab);
    ui.enter("cena", "150");
    ui.press("uloz");
    EXPECT_EQ(ui.title(), "Chyby při ukládání dokladu");
    EXPECT_EQ(ui.text("txtBug"),
              "Doklad nebyl uložen. Doklad je označen jako starý a jeho zaúčtování se zde nepřeúčtuje, proto se jeho "
              "částka nesmí změnit. Částka za doklad v evidenci je 1 815,0000 Kč Částka za účetní doklad je "
              "1 210,0000 Kč");
    ui.closeWindow();
    ui.press("vratit");
    EXPECT_EQ(stored("POH1", "250501").get<Decimal>("kcs"), Decimal(1210));

    // What leaves its amount is saved without a question, and its posting stays where it stands.
    ui.press("zmena");
    ui.page("Doklad");
    ui.enter("txtSplatnost", "31.05.2025");
    ui.press("uloz");
    EXPECT_EQ(stored("POH1", "250501").get<QDate>("splatnost"), QDate(2025, 5, 31));
    EXPECT_EQ(stored("POH1", "250501").get<int>("id_denik"), archived);
    EXPECT_TRUE(holds("UCT2C", "id", archived));

    // Nor does its re-post button, which says so and writes nothing.
    ui.press("preuctov");
    ui.press("cmdOk");
    ui.answer("Doklad je označen jako starý a jeho zaúčtování se zde nepřeúčtuje.");
    EXPECT_EQ(stored("POH1", "250501").get<int>("id_denik"), archived);
    EXPECT_TRUE(holds("UCT2C", "id", archived));
    ui.closeWindow();
}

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

TEST_P(BothFirmsArchiveEdits, ADeletedDocumentTakesItsPostingWhereverItStands)
{
    // Last year's receipt, marked old: in double entry its posting moves into the journal's archive, the tax records
    // keep theirs in the money journal.
    ui.menu("Doklady|Archivy|Pokladní doklady");
    ui.choose("zibgrd1", "250002");
    ui.page("Doklad");
    ui.press("zmena");
    ui.enter("txtZaplaceno", "16.12.2024");
    ui.enter("txtUskut", "16.12.2024");
    ui.press("uloz");
    ui.answer("Přejete si přeúčtovat doklad ?", "Ano");
    ui.answer("Zvolený druh dokladu se nachází v aktuální Dokladové řadě.", "Ano");
    ui.key(Qt::Key_F8, Qt::ControlModifier);
    ASSERT_EQ(ui.title(), "Speciální operace");
    ui.check("Zibchkstary");
    ui.press("OK");
    ui.waitUntil([&] { return ui.title() != "Speciální operace"; });
    const int posting = stored("POKLADC", "250002").get<int>("id_denik");
    const bool taxRecords = fconfig.lZibDanEvid();
    const char* journal = taxRecords ? "UCT8" : "UCT2C";
    const char* lines = taxRecords ? "UCT8R" : "UCT2RC";
    const auto holds = [](const char* table, const char* field, int id) {
        return oApp.database->rows(table).matching(field, id).exists();
    };
    ASSERT_TRUE(holds(journal, "id", posting));

    ui.choose("zibgrd1", "250002");
    ui.press("vymazh");
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    EXPECT_FALSE(oApp.database->rows("POKLADC").matching("doklad", "250002").exists());
    EXPECT_FALSE(holds(journal, "id", posting));
    EXPECT_FALSE(holds(lines, "id_hlava", posting));
    ui.closeWindow();
}

INSTANTIATE_TEST_SUITE_P(Firms, BothFirmsArchiveEdits, testing::Values(kDoubleEntryFirm, kTaxRecordsFirm),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param == kDoubleEntryFirm ? "DoubleEntry" : "TaxRecords");
                         });

} // namespace
} // namespace zepir::sibling
