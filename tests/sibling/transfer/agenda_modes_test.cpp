#include "framework/context/aplikace.h"
#include "framework/context/settings.h"
#include "platform/os/paths.h"
#include "platform/table/xbase.h"
#include "sibling/transfer/agenda_hooks.h"
#include "support/base/temp_folder.h"
#include "support/base/testing.h"
#include "support/sibling/seeded_host.h"
#include "tables/cisico.h"
#include "tables/poh1.h"
#include "tables/poh1r.h"
#include "tables/uct2.h"
#include "tables/uct2r.h"

#include <QDir>
#include <QFile>

#include <set>

namespace zepir::sibling {
namespace {

/// The options of the agendas with a code: bit 0 deletes the present rows, bit 1 keeps present documents, bit 2
/// takes the postings along.
constexpr int kKeep = 2 | 4;
constexpr int kReplace = 4;
constexpr int kReplaceAll = 1 | 4;

/// The host's own firm, whose agendas hand their tables over to a folder and back.
class AgendaModes : public SeededHost {
protected:
    /// The rows of each table of the agenda.
    static std::vector<qint64> countsOf(const AgendaHandOver& agenda)
    {
        std::vector<qint64> counts;
        for (const TransferTable& table : agenda.tables)
            counts.push_back(oApp.database->rows(table.soub).count());
        return counts;
    }
    /// Every item points at a header that is there, and every reverse link at a row of its table.
    static void expectLinksResolve(const AgendaHandOver& agenda)
    {
        for (const TransferTable& table : agenda.tables) {
            if (table.nadriz.isEmpty())
                continue;
            SCOPED_TRACE(table.soub.toStdString());
            std::set<int> targets;
            const QString pointed = table.isReverse() ? table.soub : table.nadriz;
            for (const Record& row : oApp.database->rows(pointed))
                targets.insert(row.get<int>("id"));
            const QString holder = table.isReverse() ? table.nadriz : table.soub;
            const QString field = table.isReverse() ? table.IdVhlav : table.headerField();
            for (const Record& row : oApp.database->rows(holder))
                if (const int link = row.get<int>(field); link != 0 || !table.isReverse())
                    EXPECT_TRUE(targets.contains(link)) << holder.toStdString() << " " << link;
        }
    }
    /// Imports as the toolbar does, but with the folder given and in a bulk run, which asks and tells nothing.
    static bool import(const AgendaHandOver& agenda, const QString& folder, int bits)
    {
        if (agenda.code > 0)
            firconfig.nZibPrihrej[agenda.code].set(bits);
        QWidget form;
        AgendaTransfer transfer(form, agenda, "Agenda", {}, {});
        // An agenda without a code keeps or deletes as it is told; its question has a test of its own.
        transfer.agenda().prihrej_cfg = bits;
        if (agenda.code == 0)
            transfer.agenda().mode = bits & 1 ? "A" : "N";
        return transfer.import(0, folder, true, true);
    }

    /// An issued invoice posted to a journal entry of two lines.
    static void addPostedInvoice(int id, const QString& number)
    {
        Transaction transaction(*oApp.database);
        oApp.database->append(RecordOf<POH1>()
                                  .set(POH1::id, id)
                                  .set(POH1::doklad, number)
                                  .set(POH1::nazev, "Odběratel " + number)
                                  .set(POH1::id_denik, id + 50));
        oApp.database->append(
            RecordOf<POH1R>().set(POH1R::id, id + 1).set(POH1R::id_hlava, id).set(POH1R::nazev, "Stůl " + number));
        oApp.database->append(
            RecordOf<UCT2>().set(UCT2::id, id + 50).set(UCT2::doklad, number).set(UCT2::kcs, Decimal(1210)));
        for (const auto& [line, debit, amount] : {std::tuple(51, "311000", 1000), std::tuple(52, "311000", 210)})
            oApp.database->append(RecordOf<UCT2R>()
                                      .set(UCT2R::id, id + line + 50)
                                      .set(UCT2R::id_hlava, id + 50)
                                      .set(UCT2R::md, debit)
                                      .set(UCT2R::kcs, Decimal(amount)));
        transaction.commit().orThrow();
    }

    TempFolder folder;
};

TEST_F(AgendaModes, EveryAgendaRoundTripsInEachOfItsModesWithItsLinks)
{
    // Its posted invoice is written straight into the tables, with one journal line and no totals.
    checkBooks = false;
    addPostedInvoice(9001, "RL0001");
    int agendas = 0;
    for (const QString& table : oApp.database->tableNames()) {
        const auto agenda = handOverOf(*oApp.database, table);
        if (!agenda)
            continue;
        SCOPED_TRACE(table.toStdString());
        ++agendas;
        const QString into = folder / table.toLower();
        QDir().mkpath(into);
        // A row without a key is no document that an import could find, so each import brings it anew; and what
        // lost its header goes at the first import. From then on every mode keeps the counts.
        for (const QString& key : agenda->keyFields)
            oApp.database->rows(table).where([&](const Record& row) { return isEmpty(row.value(key)); }).remove();
        ASSERT_OK(deleteHeaderless(*oApp.database, agenda->tables));
        ASSERT_OK(exportTables(*oApp.database, agenda->tables, into));
        const std::vector<qint64> before = countsOf(*agenda);
        const auto lastId = [&] {
            const auto last = oApp.database->rows(table).orderedBy("id").last();
            return last ? last->get<int>("id") : 0;
        };

        const int highest = lastId();
        EXPECT_TRUE(import(*agenda, into, kKeep));
        EXPECT_EQ(countsOf(*agenda), before) << "present documents stay, and nothing comes twice";
        EXPECT_EQ(lastId(), highest);

        EXPECT_TRUE(import(*agenda, into, kReplace));
        EXPECT_EQ(countsOf(*agenda), before) << "each incoming document replaces its present one";
        if (before.front() > 0 && !agenda->keyFields.isEmpty())
            EXPECT_GT(lastId(), highest);
        expectLinksResolve(*agenda);

        EXPECT_TRUE(import(*agenda, into, kReplaceAll));
        EXPECT_EQ(countsOf(*agenda), before) << "everything is replaced";
        expectLinksResolve(*agenda);

        // Emptied, the agenda comes back whole.
        // The journal keeps the entries of other agendas: only this agenda's go, and their lines after them.
        for (const TransferTable& each : agenda->tables) {
            if (each.isReverse()) {
                QList<Value> named;
                for (const Record& row : oApp.database->rows(each.nadriz))
                    named << row.value(each.IdVhlav);
                for (const RecNo entry : oApp.database->rows(each.soub).numbersMatching("id", named))
                    oApp.database->rows(each.soub)
                        .where([entry](const Record& row) { return row.recno() == entry; })
                        .remove();
            }
        }
        for (const TransferTable& each : agenda->tables)
            if (!each.soub.startsWith("UCT2"))
                oApp.database->rows(each.soub).remove();
        EXPECT_TRUE(import(*agenda, into, kKeep));
        const std::vector<qint64> after = countsOf(*agenda);
        for (size_t i = 0; i < after.size(); ++i)
            EXPECT_EQ(after[i], before[i]) << agenda->tables[int(i)].soub.toStdString();
        expectLinksResolve(*agenda);
    }
    EXPECT_GE(agendas, 20) << "the documents, their archives and the code lists";
}

TEST_F(AgendaModes, AnInvoiceComesWithItsJournalEntryRenumberedAboveTheFirmsIds)
{
    // Its posted invoice is written straight into the tables, with one journal line and no totals.
    checkBooks = false;
    addPostedInvoice(9001, "RL0001");
    AgendaHandOver invoices = *handOverOf(*oApp.database, "POH1");
    invoices.tables[0].filtr = [](const Record& row) { return row.get<QString>("doklad") == "RL0001"; };
    ASSERT_OK(exportTables(*oApp.database, invoices.tables, folder.path()));
    {
        const XBaseTable journal = XBaseTable::open(folder / "uct2.dbf").orThrow();
        EXPECT_EQ(journal.rowCount(), 1) << "only the entry that the invoice names";
    }
    oApp.database->rows<POH1>().matching(POH1::doklad, "RL0001").remove();
    oApp.database->rows<UCT2>().matching(UCT2::doklad, "RL0001").remove();
    ASSERT_OK(oApp.oUniq->nastav_id("UCT2", 20000));

    EXPECT_TRUE(import(invoices, folder.path(), kKeep));
    const auto invoice = oApp.database->find(POH1::doklad, "RL0001");
    ASSERT_TRUE(invoice);
    EXPECT_GT((*invoice)[POH1::id], 9001);
    EXPECT_TRUE((*invoice)[POH1::prihranoi]) << "marked as imported";
    const int entry = (*invoice)[POH1::id_denik];
    EXPECT_GT(entry, 20000);
    const auto posted = oApp.database->find(UCT2::id, entry);
    ASSERT_TRUE(posted);
    EXPECT_EQ((*posted)[UCT2::doklad], "RL0001");
    EXPECT_EQ(oApp.database->rows<UCT2R>().matching(UCT2R::id_hlava, entry).sum(UCT2R::kcs), Decimal(1210));
    const auto line = oApp.database->rows<POH1R>().matching(POH1R::id_hlava, (*invoice)[POH1::id]).first();
    ASSERT_TRUE(line);
    EXPECT_EQ((*line)[POH1R::nazev], "Stůl RL0001");
    EXPECT_TRUE((*line)[POH1R::prihranoi]);

    // Without the postings the invoice comes unposted rather than pointing at another entry.
    oApp.database->rows<POH1>().matching(POH1::doklad, "RL0001").remove();
    EXPECT_TRUE(import(invoices, folder.path(), 2));
    EXPECT_EQ(oApp.database->find(POH1::doklad, "RL0001")->get<int>("id_denik"), 0);
}

TEST_F(AgendaModes, TheHooksDecideAndTheArgumentsLeaveOutTheQuestions)
{
    oApp.database->append(
        RecordOf<CISICO>().set(CISICO::id, 9501).set(CISICO::ico, "11111111").set(CISICO::nazev, "Starý"));
    oApp.database->rows("CISICO").where([](const Record& row) { return row.get<QString>("ico").isEmpty(); }).remove();
    AgendaHandOver partners = *handOverOf(*oApp.database, "CISICO");
    QStringList calls;
    partners.exportHooks.exp1 = [&](const QString& copies) {
        calls << "exp1";
        EXPECT_TRUE(QFile::exists(joinPath(copies, "cisico.dbf")));
    };
    ASSERT_OK(exportTables(*oApp.database, partners.tables, folder.path(), partners.exportHooks));
    EXPECT_EQ(calls, QStringList{"exp1"});
    const qint64 count = oApp.database->rows("CISICO").count();

    QWidget form;
    AgendaTransfer transfer(form, partners, "Adresář firem", {}, {});
    const auto hooks = [&](bool test, bool upr, bool fin, bool end) {
        calls.clear();
        ImportHooks& set = transfer.agenda().importHooks;
        set.imp1_test = [&calls, test](ImportCopies& copies) {
            calls << "imp1_test " + QString::number(copies.type);
            return test;
        };
        set.imp2_zauct = [&calls](ImportCopies&) { calls << "imp2_zauct"; };
        set.imp3_upr = [&calls, upr](ImportCopies&) {
            calls << "imp3_upr";
            return upr;
        };
        set.imp4_fin = [&calls, fin](ImportCopies&) {
            calls << "imp4_fin";
            return fin;
        };
        set.imp5_end = [&calls, end](ImportCopies&) {
            calls << "imp5_end";
            return end;
        };
    };
    // Replacing everything, so that a run that goes through shows in the ids.
    firconfig.nZibPrihrej[partners.code].set(1);
    hooks(false, true, true, true);
    EXPECT_FALSE(transfer.import(7, folder.path(), true, true));
    EXPECT_EQ(calls, QStringList{"imp1_test 7"});
    EXPECT_TRUE(oApp.database->find(CISICO::id, 9501)) << "nothing written";
    hooks(true, false, true, true);
    EXPECT_FALSE(transfer.import(0, folder.path(), true, true));
    EXPECT_EQ(calls, QStringList({"imp1_test 0", "imp2_zauct", "imp3_upr", "imp4_fin"})) << "both always asked";
    EXPECT_TRUE(oApp.database->find(CISICO::id, 9501));
    hooks(true, true, true, false);
    EXPECT_FALSE(transfer.import(0, folder.path(), true, true)) << "the end's answer is the import's";
    EXPECT_EQ(calls.last(), "imp5_end");
    EXPECT_FALSE(oApp.database->find(CISICO::id, 9501)) << "yet the rows are written";
    EXPECT_EQ(oApp.database->rows("CISICO").count(), count);
    EXPECT_TRUE(oApp.database->find(CISICO::ico, "11111111")->get<bool>("prihranoi"));

    // Never deleting keeps the present rows whatever the option says; the chosen folder stays with the form only.
    hooks(true, true, true, true);
    const QString transferFolder = firconfig.cZibPrenosAdr();
    EXPECT_TRUE(transfer.import(0, folder.path(), true, true, true, true));
    EXPECT_EQ(oApp.database->rows("CISICO").count(), count);
    EXPECT_EQ(transfer.cimportdir, folder.path());
    EXPECT_EQ(firconfig.cZibPrenosAdr(), transferFolder);
    EXPECT_EQ(transfer.indikstr.size(), 41);
}

TEST_F(AgendaModes, ThePayrollsDocumentsAreMergedBeforeTheyAreRenumbered)
{
    oApp.database->append(Record(oApp.database->storedDefinition("MZD6")).set("id", 9301).set("doklad", "MZ9301"));
    AgendaHandOver payroll = *handOverOf(*oApp.database, "MZD6");
    ASSERT_OK(exportTables(*oApp.database, payroll.tables, folder.path()));
    std::vector<int> seen;
    payroll.importHooks.SlucDoklady = [&](ImportCopies& copies) {
        for (const Record& row : copies.find("MZD6")->rows)
            seen.push_back(row.get<int>("id"));
    };
    std::vector<int> stored;
    for (const Record& row : oApp.database->rows("MZD6").orderedBy("id"))
        stored.push_back(row.get<int>("id"));
    ASSERT_FALSE(stored.empty());
    EXPECT_TRUE(import(payroll, folder.path(), kKeep));
    EXPECT_EQ(seen, stored) << "still under the ids of the file";
}

TEST_F(AgendaModes, WithoutMessagesAMissingOptionalFileIsPassedOver)
{
    AgendaHandOver partners = *handOverOf(*oApp.database, "CISICO");
    ASSERT_OK(exportTables(*oApp.database, partners.tables, folder.path()));
    partners.tables << TransferTable{.soub = "DRUHFA", .netreba = true};
    QWidget form;
    AgendaTransfer transfer(form, partners, "Adresář firem", {}, {});
    EXPECT_TRUE(transfer.import(0, folder.path(), true, true));
}

} // namespace
} // namespace zepir::sibling

namespace zepir::sibling {
namespace {

TEST_F(AgendaModes, TheKindsOfInvoiceAskWhetherThePresentOnesGo)
{
    const qint64 kinds = oApp.database->rows("DRUHFA").count();
    ASSERT_GT(kinds, 0);
    ASSERT_OK(exportTables(*oApp.database, handOverOf(*oApp.database, "DRUHFA")->tables, folder.path()));
    ui.menu("Firma|Druhy faktur");
    const auto importing = [&](const QString& answer) {
        ui.press("import");
        ui.answer("Vymazat původní záznamy?", answer);
    };
    // Storno stops it, though the folder is still asked for.
    ui.press("import");
    ui.answer("Nahradit nebo přidat", "Storno");
    ui.choosePath(folder.path());
    EXPECT_EQ(oApp.database->rows("DRUHFA").count(), kinds);
    // Ne keeps the present kinds, which the incoming ones are.
    importing("Ne");
    ui.choosePath(folder.path());
    ui.answer("Přejete si provést import souborů?", "Ano");
    ui.answer("Import souborů byl dokončený.");
    EXPECT_EQ(oApp.database->rows("DRUHFA").count(), kinds);
    auto* transfer = agendaTransferOf(ui.window());
    ASSERT_TRUE(transfer);
    EXPECT_EQ(transfer->cimportdir, folder.path());
    // Ano replaces them all.
    const int before = oApp.database->rows("DRUHFA").orderedBy("id").last()->get<int>("id");
    importing("Ano");
    ui.choosePath(folder.path());
    ui.answer("Přejete si provést import souborů?", "Ano");
    ui.answer("Import souborů byl dokončený.");
    EXPECT_EQ(oApp.database->rows("DRUHFA").count(), kinds);
    EXPECT_GT(oApp.database->rows("DRUHFA").orderedBy("id").first()->get<int>("id"), before);

    // A folder of another program's firm is no agenda's folder.
    const TempFolder practice;
    QFile(practice / "zepir.dbc").open(QIODevice::WriteOnly);
    importing("Ne");
    ui.choosePath(practice.path());
    EXPECT_EQ(ui.window().objectName(), "dlg_iwarn");
    ui.picture("dlg_iwarn");
    ui.press("OK");
    EXPECT_EQ(oApp.database->rows("DRUHFA").count(), kinds);
    ui.closeWindow();
}

} // namespace
} // namespace zepir::sibling
