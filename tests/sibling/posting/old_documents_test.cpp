#include "framework/context/aplikace.h"
#include "framework/context/guard.h"
#include "framework/context/settings.h"
#include "framework/ui/agenda/frmapp.h"
#include "sibling/core/fiscal.h"
#include "sibling/core/settings.h"
#include "sibling/posting/dlgstary.h"
#include "support/base/accidents.h"
#include "support/sibling/seeded_host.h"
#include "tables/uct2.h"
#include "tables/uct2c.h"
#include "tables/uct2r.h"
#include "tables/uct2rc.h"

#include <QScopeGuard>

namespace zepir::sibling {
namespace {

/// A bank statement with its posting of two lines, and an invoice, whose register has no archive of its own.
class OldDocuments : public SeededHost {
protected:
    OldDocuments()
    {
        // Its postings are written by hand, of amounts that its statements do not hold.
        checkBooks = false;
        start_ = fiscalYear().current().first;
        Transaction transaction(*oApp.database);
        post("BANKA", 9701, "S9701", start_.addDays(-20));
        post("BANKA", 9702, "S9702", start_);
        transaction.commit().orThrow();
    }

    void post(const QString& table, int id, const QString& number, QDate pripad, bool old = false)
    {
        const int posting = id + 100;
        oApp.database->append(RecordOf<UCT2>()
                                  .set(UCT2::id, posting)
                                  .set(UCT2::druh, "BV")
                                  .set(UCT2::doklad, number)
                                  .set(UCT2::variabil, "77")
                                  .set(UCT2::datpripad, pripad));
        for (int line = 1; line <= 2; ++line)
            oApp.database->append(RecordOf<UCT2R>()
                                      .set(UCT2R::id, posting * 10 + line)
                                      .set(UCT2R::id_hlava, posting)
                                      .set(UCT2R::kcs, Decimal(line)));
        oApp.database->append(Record(oApp.database->storedDefinition(table))
                                  .set("id", id)
                                  .set("doklad", number)
                                  .set("druh", "BV")
                                  .set("stara", old)
                                  .set(table == "BANKA" ? "zaplaceno" : "pripad", pripad)
                                  .set("id_denik", posting));
    }

    /// Ctrl+F8 on a document of the bank statements.
    void open(const QString& number, const QString& menu = "Doklady|Bankovní výpisy")
    {
        ui.menu(menu);
        ui.choose("zibgrd1", number);
        ui.key(Qt::Key_F8, Qt::ControlModifier);
        ASSERT_EQ(ui.title(), "Speciální operace");
    }

    /// OK, then the second that the written changes stay on the screen.
    void confirm()
    {
        ui.press("OK");
        ui.waitUntil([&] { return ui.title() != "Speciální operace"; });
    }

    static bool exists(const QString& table, int id) { return oApp.database->rows(table).matching("id", id).exists(); }
    static Record record(const QString& table, int id)
    {
        return *oApp.database->rows(table).matching("id", id).first();
    }

    QDate start_;
};

TEST_F(OldDocuments, LastYearsStatementMovesWithItsPostingToTheArchives)
{
    open("S9701");
    EXPECT_EQ(ui.text("Ziblblstary"), "Doklad je z aktuálního účetního období");
    EXPECT_EQ(ui.text("Ziblbludoklad"), "Doklad je zaúčtován jako BV/S9701/77 s ID=9801.");
    EXPECT_FALSE(ui.isChecked("Zibchkstary"));
    EXPECT_TRUE(ui.isEnabled("Zibchkvymaz"));
    EXPECT_TRUE(ui.has("Ziblin1"));
    ui.picture("dlgstary");
    // Level 80 is refused whatever the boxes say.
    uprava.iZibUct.set(80);
    ui.press("OK");
    ui.answer("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
    uprava.iZibUct.set(90);
    ui.check("Zibchkstary");
    confirm();

    EXPECT_FALSE(exists("UCT2", 9801));
    EXPECT_EQ(oApp.database->rows<UCT2R>().matching(UCT2R::id_hlava, 9801).count(), 0);
    EXPECT_TRUE(exists("UCT2C", 9801));
    EXPECT_EQ(oApp.database->rows<UCT2RC>().matching(UCT2RC::id_hlava, 9801).count(), 2);
    EXPECT_FALSE(exists("BANKA", 9701));
    const Record archived = record("BANKAC", 9701);
    EXPECT_TRUE(archived.get<bool>("stara"));
    EXPECT_EQ(archived.get<int>("id_denik"), 9801);
    ui.closeWindow();
}

TEST_F(OldDocuments, TheDialogAsksTheBookkeeperAsHeStandsNowAndLogsTheDeletedPosting)
{
    aplconfig.lZibDokladLogging.set(true);
    const auto unlogged = qScopeGuard([] { aplconfig.lZibDokladLogging.set(false); });
    int quits = 0;
    errorHooks().quit = [&quits] { ++quits; };
    const auto unhooked = qScopeGuard([] {
        errorHooks().quit = {};
        ulozuziv(*oApp.oZumpa, "ucetni");
    });
    const auto logged = [](int posting) {
        return oApp.database->rows("SYS_ZUR").matching("tabulka", "UCT2").matching("id_tab", posting).toList();
    };
    workAs("ucetni");
    open("S9701");
    ui.check("Zibchkvymaz");
    lowestRights(administrators(), "ucetni").orThrow();
    ui.press("OK");
    ui.answer("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
    EXPECT_TRUE(exists("UCT2", 9801));

    workAs("ucetni");
    confirm();
    EXPECT_FALSE(exists("UCT2", 9801));
    const std::vector<Record> rows = logged(9801);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].get<int>("operace"), 2);
    EXPECT_EQ(rows[0].get<QString>("uzivatel").trimmed(), "UCETNI");

    // Removed while the dialog stood open: he is told, and the posting stays.
    open("S9702");
    ui.check("Zibchkvymaz");
    ASSERT_TRUE(zrusuziv(*administrators(), "ucetni"));
    ui.press("OK");
    ui.answer("Uživatel ucetni byl mezitím zrušen. Program bude ukončen.");
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(exists("UCT2", 9802));
    EXPECT_TRUE(logged(9802).empty());
    ulozuziv(*oApp.oZumpa, "ucetni");
    ui.closeWindow();
}

TEST_F(OldDocuments, RemovingThePostingKeepsTheStatementMarkedOld)
{
    open("S9701");
    ui.check("Zibchkstary");
    ui.check("Zibchkvymaz");
    confirm();
    EXPECT_FALSE(exists("UCT2", 9801));
    EXPECT_FALSE(exists("UCT2C", 9801));
    const Record kept = record("BANKA", 9701);
    EXPECT_TRUE(kept.get<bool>("stara"));
    EXPECT_EQ(kept.get<int>("id_denik"), 0);
    ui.closeWindow();
}

TEST_F(OldDocuments, ThisYearsStatementStaysAndStornoChangesNothing)
{
    open("S9702");
    ui.check("Zibchkstary");
    ui.press("OK");
    ui.answer("Datum uskutečnění účetního případu nedovoluje označit doklad jako Starý!");
    ui.press("Storno");
    EXPECT_FALSE(record("BANKA", 9702).get<bool>("stara"));
    EXPECT_TRUE(exists("UCT2", 9802));

    // A current document may lose its posting.
    open("S9702");
    ui.check("Zibchkvymaz");
    confirm();
    EXPECT_FALSE(exists("UCT2", 9802));
    EXPECT_EQ(record("BANKA", 9702).get<int>("id_denik"), 0);
    EXPECT_FALSE(record("BANKA", 9702).get<bool>("stara"));
    ui.closeWindow();
}

TEST_F(OldDocuments, TheDialogKeepsTheFormsArchiveMode)
{
    for (const bool archive : {false, true}) {
        ui.menu("Doklady|Bankovní výpisy");
        dynamic_cast<frmapp&>(ui.window()).ArchivData = archive;
        ui.choose("zibgrd1", "S9702");
        ui.key(Qt::Key_F8, Qt::ControlModifier);
        ASSERT_EQ(ui.title(), "Speciální operace");
        EXPECT_EQ(dynamic_cast<dlgstary&>(ui.window()).ArchivData, archive);
        ui.press("Storno");
        ui.closeWindow();
    }
}

TEST_F(OldDocuments, AFullDiskChangesNothingAndSaysSo)
{
    open("S9701");
    ui.check("Zibchkstary");
    {
        const FullDisk full(1);
        ui.press("OK");
        ui.answer("Změny se nepodařilo zapsat, nic nebylo změněno.");
    }
    EXPECT_TRUE(exists("UCT2", 9801));
    EXPECT_FALSE(exists("UCT2C", 9801));
    EXPECT_TRUE(exists("BANKA", 9701));
    EXPECT_FALSE(exists("BANKAC", 9701));
    EXPECT_FALSE(record("BANKA", 9701).get<bool>("stara"));
    ui.closeWindow();
}

TEST_F(OldDocuments, PostingStatesOfUnpostedAndLostDocuments)
{
    {
        Transaction transaction(*oApp.database);
        oApp.database->append(Record(oApp.database->storedDefinition("BANKA"))
                                  .set("id", 9703)
                                  .set("doklad", "S9703")
                                  .set("druh", "BV")
                                  .set("id_denik", 4242));
        oApp.database->append(
            Record(oApp.database->storedDefinition("BANKA")).set("id", 9704).set("doklad", "S9704").set("druh", "BV"));
        transaction.commit().orThrow();
    }
    open("S9704");
    EXPECT_EQ(ui.text("Ziblbludoklad"), "Doklad není zaúčtován.");
    EXPECT_FALSE(ui.isEnabled("Zibchkvymaz"));
    // No posting to stand on: its date passes.
    ui.check("Zibchkstary");
    confirm();
    EXPECT_TRUE(record("BANKAC", 9704).get<bool>("stara"));
    ui.closeWindow();

    open("S9703");
    EXPECT_EQ(ui.text("Ziblbludoklad"), "Účetní doklad je k nenalezení.");
    EXPECT_EQ(ui.text("Zibchkvymaz"), "Odstranit vazbu na neex. účetní doklad");
    ui.check("Zibchkvymaz");
    confirm();
    EXPECT_EQ(record("BANKA", 9703).get<int>("id_denik"), 0);
    ui.closeWindow();
}

TEST_F(OldDocuments, UntickingOldFollowsThePostingsDate)
{
    {
        Transaction transaction(*oApp.database);
        post("POH1", 9705, "I9705", start_.addDays(3), true);
        post("POH1", 9706, "I9706", start_.addDays(-3), true);
        post("BANKA", 9707, "S9707", start_.addDays(-3), true);
        transaction.commit().orThrow();
    }
    open("S9707");
    EXPECT_EQ(ui.text("Ziblblstary"), "Doklad pochází ze staršího účetního období");
    EXPECT_TRUE(ui.isChecked("Zibchkstary"));
    ui.check("Zibchkstary", false);
    ui.press("OK");
    ui.answer("V této evidenci není dovoleno odstranit příznak Starý!");
    // Ticked on an old document: nothing to do.
    ui.check("Zibchkstary");
    confirm();
    EXPECT_TRUE(exists("UCT2", 9807));
    ui.closeWindow();

    open("I9706", "Doklady|Vydané faktury");
    ui.check("Zibchkstary", false);
    ui.press("OK");
    ui.answer("Datum uskutečnění účetního případu nedovoluje označit doklad jako aktuální!");
    ui.press("Storno");
    EXPECT_TRUE(record("POH1", 9706).get<bool>("stara"));
    ui.closeWindow();

    open("I9705", "Doklady|Vydané faktury");
    ui.check("Zibchkstary", false);
    confirm();
    EXPECT_FALSE(record("POH1", 9705).get<bool>("stara"));
    ui.closeWindow();
}

/// An issued invoice of the tax records, in a table that carries the older-period mark.
class TaxRecordsMark : public SeededHost {
protected:
    TaxRecordsMark()
    {
        TableDef definition{.name = "POH1"};
        definition.fields << FieldDef{"id", FieldType::Integer} << FieldDef{"pripad", FieldType::Date}
                          << FieldDef{"starde", FieldType::Logical} << FieldDef{"id_eet", FieldType::Integer};
        database_ = Database::inMemory({definition});
        start_ = fiscalYear().current().first;
    }
    Cursor& invoice(QDate pripad, bool old, int eet = 5)
    {
        database_.append(Record(database_.storedDefinition("POH1"))
                             .set("id", 1)
                             .set("pripad", pripad)
                             .set("starde", old)
                             .set("id_eet", eet));
        Cursor& table = form_.open(database_, "POH1");
        table.first();
        return table;
    }
    static Record stored(const Database& database) { return *database.rows("POH1").first(); }

    Database database_;
    QDate start_;
    zibfrm form_{"poh1", "Vydané faktury"};
};

TEST_F(TaxRecordsMark, TheDecisiveDateAndTheRightGuardTheMark)
{
    invoice(start_, false);
    auto& dialog = ui.open<dlgstarde>(form_, "poh1");
    EXPECT_EQ(ui.text("Ziblblstary"), "Doklad je z aktuálního účetního období");
    ui.picture("dlgstarde");
    ui.check("Zibchkstary");
    uprava.iZibUct.set(80);
    ui.press("OK");
    ui.answer("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
    uprava.iZibUct.set(90);
    // A name in small letters is tested all the same.
    ui.press("OK");
    ui.answer("Datum účetního případu je po začátku aktuálního účetního období. Doklad nelze označit jako starý!");
    EXPECT_FALSE(stored(database_).get<bool>("starde"));
    form_.session().find("POH1")->set("pripad", start_.addDays(-1));
    ui.press("OK");
    ui.waitUntil([&] { return !dialog.isVisible(); });
    EXPECT_TRUE(stored(database_).get<bool>("starde"));
    EXPECT_EQ(stored(database_).get<int>("id_eet"), 0);
}

TEST_F(TaxRecordsMark, MarkingCurrentNeedsADateInTheYear)
{
    invoice(start_.addDays(-1), true);
    ui.open<dlgstarde>(form_, "POH1");
    ui.check("Zibchkstary", false);
    ui.press("OK");
    ui.answer(
        "Datum účetního případu je před začátkem aktuálního účetního období. Doklad nelze označit jako aktuální!");
    EXPECT_TRUE(stored(database_).get<bool>("starde"));
    EXPECT_EQ(stored(database_).get<int>("id_eet"), 5);
    ui.press("Storno");
}

/// The sample's paid invoice 250009 and its statement 250005, posted last year.
class PaidOldDocuments : public SeededHost {
protected:
    PaidOldDocuments() : SeededHost(kDoubleEntryFirm, SeedPosting::Posted)
    {
        uprava.iZibUct.set(90);
        const int entry = stored("BANKA", "250005").get<int>("id_denik");
        Record posting = *oApp.database->rows("UCT2").matching("id", entry).first();
        oApp.database->update(posting.set("datpripad", fiscalYear().current().first.addDays(-10)));
    }

    static Record stored(const char* table, const char* doklad)
    {
        return *oApp.database->rows(table).matching("doklad", QString(doklad)).first();
    }
};

// A statement moved into the archive of statements, where a statement typed into the archive holds its id, is moved
// whole under an id of the archive's own, and goes on paying what it paid; the other keeps its own.
TEST_F(PaidOldDocuments, AStatementMovesIntoAnArchiveWhoseStatementHoldsItsId)
{
    const Record statement = stored("BANKA", "250005");
    const Record other = stored("BANKAC", "250006");
    ASSERT_EQ(other.get<int>("id"), statement.get<int>("id")) << "the sample's archive holds the id";
    ui.menu("Doklady|Bankovní výpisy");
    ui.choose("zibgrd1", "250005");
    ui.key(Qt::Key_F8, Qt::ControlModifier);
    ui.check("Zibchkstary");
    ui.press("OK");
    ui.waitUntil([&] { return ui.title() != "Speciální operace"; });
    ui.closeWindow();

    EXPECT_FALSE(oApp.database->rows("BANKA").matching("doklad", QString("250005")).exists());
    const std::optional<Record> moved = oApp.database->rows("BANKAC").matching("doklad", QString("250005")).first();
    ASSERT_TRUE(moved) << "the statement is in the archive";
    const Record& archived = *moved;
    EXPECT_NE(archived.get<int>("id"), other.get<int>("id"));
    EXPECT_EQ(archived.get<int>("id_denik"), statement.get<int>("id_denik"));
    // Its lines stay among the live ones, naming it.
    EXPECT_EQ(oApp.database->rows("BANKAR").matching("id_hlava", archived.value("id")).sum("kcs"), Decimal(1210));
    EXPECT_EQ(stored("BANKAC", "250006").get<int>("id"), other.get<int>("id"));
    EXPECT_EQ(oApp.database->rows("BANKARC").matching("id_hlava", other.value("id")).count(), 1);
    EXPECT_EQ(stored("POH1", "250009").get<Decimal>("zaplkcs"), Decimal(1210));
}

// A journal's archive whose entry holds the id of the statement's posting, as no posting leaves it: the move is
// refused, and nothing is changed.
TEST_F(PaidOldDocuments, AStatementWhosePostingsIdTheJournalsArchiveHoldsStays)
{
    const Record statement = stored("BANKA", "250005");
    const int entry = statement.get<int>("id_denik");
    oApp.database->append(RecordOf<UCT2C>().set(UCT2C::id, entry).set(UCT2C::doklad, "X250001"));
    ui.menu("Doklady|Bankovní výpisy");
    ui.choose("zibgrd1", "250005");
    ui.key(Qt::Key_F8, Qt::ControlModifier);
    ui.check("Zibchkstary");
    ui.press("OK");
    ui.answer("Doklad se nepodařilo přenést do archivu, nic nebylo změněno.");
    ui.waitUntil([&] { return ui.title() != "Speciální operace"; });
    ui.closeWindow();
    EXPECT_EQ(stored("BANKA", "250005").get<int>("id"), statement.get<int>("id"));
    EXPECT_FALSE(stored("BANKA", "250005").get<bool>("stara"));
    EXPECT_TRUE(oApp.database->rows("UCT2").matching("id", entry).exists());
    EXPECT_FALSE(oApp.database->rows("BANKAC").matching("doklad", QString("250005")).exists());
    oApp.database->rows("UCT2C").matching("doklad", QString("X250001")).remove();
}

} // namespace
} // namespace zepir::sibling
