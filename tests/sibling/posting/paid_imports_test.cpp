#include "framework/context/aplikace.h"
#include "framework/context/settings.h"
#include "sibling/core/settings.h"
#include "sibling/documents/books_check.h"
#include "sibling/transfer/agenda_hooks.h"
#include "sibling/transfer/agenda_transfer.h"
#include "sibling/transfer/batch.h"
#include "sibling/transfer/hand_overs.h"
#include "support/base/temp_folder.h"
#include "support/sibling/seeded_host.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QFile>

#include <functional>
#include <memory>

namespace zepir::sibling {
namespace {

/// Imports of issued invoices over the sample's, whose 250009 (1 210,00) statement 250005 pays whole: an incoming
/// invoice carries this firm's payments, never those of the firm that wrote the folder.
class PaidImports : public SeededHost, public testing::WithParamInterface<const char*> {
protected:
    PaidImports() : SeededHost(GetParam(), SeedPosting::Posted) {}

    static Record stored(const char* table, const char* doklad)
    {
        return *oApp.database->rows(table).matching("doklad", doklad).first();
    }

    static AgendaHandOver invoices() { return *handOverOf(*oApp.database, "POH1"); }

    /// The issued invoices as another firm wrote them: this firm's, changed by `change` in the folder only.
    static std::unique_ptr<TempFolder> folderOf(const std::function<void(Database&)>& change)
    {
        auto folder = std::make_unique<TempFolder>();
        const Status undone = oApp.database->transact([&] {
            change(*oApp.database);
            exportTables(*oApp.database, invoices().tables, folder->path()).orThrow();
            throw Failure(0, "undone");
        });
        EXPECT_EQ(undone.error().text, "undone");
        return folder;
    }

    /// Changes the stored invoice `doklad` by `how`.
    static void change(Database& firm, const char* doklad, const std::function<void(Record&)>& how)
    {
        const std::vector<Record> rows = firm.rows("POH1").matching("doklad", QString(doklad)).toList();
        ASSERT_EQ(rows.size(), 1U) << doklad;
        Record row = rows.front();
        how(row);
        firm.update(row);
    }

    /// Imports the folder into the issued invoices with the option bits, as the toolbar does; `refusal` is what the
    /// import is refused with, none when it is not.
    bool import(const TempFolder& folder, int bits, const QString& refusal = {})
    {
        firconfig.nZibPrihrej[invoices().code].set(bits);
        ui.menu("Doklady|Vydané faktury");
        AgendaTransfer* transfer = agendaTransferOf(ui.window());
        EXPECT_TRUE(transfer);
        bool imported = false;
        if (refusal.isEmpty()) {
            imported = transfer && transfer->import(0, folder.path(), false, true);
        } else {
            ui.start([&] { imported = transfer && transfer->import(0, folder.path(), false, true); });
            ui.answer(refusal);
        }
        ui.closeWindow();
        return imported;
    }

    /// The statement lines that pay the invoice `doklad`, by the id that they name.
    static qint64 statementLinesPaying(const Record& invoice)
    {
        return oApp.database->rows("BANKAR").matching("id_evid", invoice.get<int>("id")).count();
    }
};

// Replacing a paid invoice, alone or with everything, the incoming one takes over its payments: the statement pays
// it, its paid amount and day are counted from them; an invoice that replaces none comes unpaid.
TEST_P(PaidImports, AReplacementTakesOverThePaymentsAndANewInvoiceComesUnpaid)
{
    const Record paid = stored("POH1", "250009");
    ASSERT_EQ(paid.get<Decimal>("zaplkcs"), Decimal(1210));
    ASSERT_EQ(statementLinesPaying(paid), 1);
    for (const int bits : {0, 1, 0 | 4, 1 | 4}) {
        SCOPED_TRACE(bits);
        // The folder's firm had not been paid for 250009, and had been paid 500 of an invoice that this firm lacks.
        const std::unique_ptr<TempFolder> folder = folderOf([](Database& firm) {
            change(firm, "250009", [](Record& row) {
                row.set("zaplkcs", Decimal()).set("zaplaceno", QDate()).set("predmet", "Z jiné firmy");
            });
            Record other = *firm.rows("POH1").matching("doklad", QString("250009")).first();
            firm.append(
                other.set("id", 9901).set("doklad", "259901").set("variabil", "259901").set("zaplkcs", Decimal(500)));
        });
        const int before = stored("POH1", "250009").get<int>("id");
        ASSERT_TRUE(import(*folder, bits));
        const Record replaced = stored("POH1", "250009");
        EXPECT_NE(replaced.get<int>("id"), before) << "the incoming one";
        EXPECT_EQ(replaced.get<QString>("predmet").trimmed(), "Z jiné firmy");
        EXPECT_EQ(replaced.get<Decimal>("zaplkcs"), Decimal(1210));
        EXPECT_EQ(replaced.get<QDate>("zaplaceno"), paid.get<QDate>("zaplaceno"));
        EXPECT_EQ(statementLinesPaying(replaced), 1);
        const Record added = stored("POH1", "259901");
        EXPECT_EQ(added.get<Decimal>("zaplkcs"), Decimal());
        EXPECT_FALSE(added.get<QDate>("zaplaceno").isValid());
        EXPECT_THAT(booksFaults(*oApp.database), testing::IsEmpty());
    }
    // Posted again in its window, it is realised by the payments that it took over.
    fconfig.lZibAutoFakVyd.set(true);
    ui.menu("Doklady|Vydané faktury");
    ui.choose("zibgrd1", "250009");
    ui.press("zmena");
    ui.press("uloz");
    ui.closeWindow();
    EXPECT_GT(stored("POH1", "250009").get<int>("id_denik"), 0);
}

/// A folder whose 250009 this firm's payments could not pay, and what the import is refused with.
struct Untakeable {
    const char* name;
    std::function<void(Record&)> change;
    const char* refusal;
    int bits = 0;
};

// Where the incoming invoice cannot take the payments, or a paid one would go with nothing in its place, nothing is
// imported and the refusal names the invoice and its payments.
TEST_P(PaidImports, AnInvoiceThatCannotTakeThePaymentsIsNotImported)
{
    const Untakeable cases[] = {
        {"another currency", [](Record& row) { row.set("mena", "EUR").set("castka", Decimal(50)); },
         "Doklad 250009 je uhrazen 1 210,00 Kč doklady 250005. Měnu z CZK na EUR mu lze změnit, až jeho úhrady "
         "vymažete nebo změníte."},
        {"a total below what was paid", [](Record& row) { row.set("kcs", Decimal(1000)); },
         "Doklad 250009 je uhrazen 1 210,00 Kč doklady 250005. Částku na 1 000,00 Kč mu lze změnit, až jeho úhrady "
         "vymažete nebo změníte."},
        {"a credit note", [](Record& row) { row.set("kcs", Decimal(-1210)); },
         "Doklad 250009 je uhrazen 1 210,00 Kč doklady 250005. Částku na -1 210,00 Kč mu lze změnit, až jeho úhrady "
         "vymažete nebo změníte.",
         1},
        {"none in its place", [](Record& row) { row.set("doklad", "259902"); },
         "Doklad 250009 je uhrazen 1 210,00 Kč doklady 250005. Vymazat jej lze, až jeho úhrady vymažete nebo "
         "změníte.",
         1},
    };
    const Record paid = stored("POH1", "250009");
    const qint64 count = oApp.database->rows("POH1").count();
    for (const Untakeable& one : cases) {
        SCOPED_TRACE(one.name);
        const std::unique_ptr<TempFolder> folder =
            folderOf([&](Database& firm) { change(firm, "250009", one.change); });
        EXPECT_FALSE(import(*folder, one.bits, one.refusal));
        EXPECT_EQ(stored("POH1", "250009").get<int>("id"), paid.get<int>("id")) << "under its own id, still paid";
        EXPECT_EQ(stored("POH1", "250009").get<Decimal>("zaplkcs"), Decimal(1210));
        EXPECT_EQ(statementLinesPaying(paid), 1);
        EXPECT_EQ(oApp.database->rows("POH1").count(), count);
    }
}

/// A batch of branch 3 that brings the firm's issued invoices, changed by `change` at the branch, received at the head
/// office as its last page receives it.
Result<ImportResult> receiveBatch(const std::function<void(Database&)>& change)
{
    firconfig.nZibPobocka.set(3);
    BatchExport created(*oApp.database);
    BatchImport received(*oApp.database);
    const Status undone = oApp.database->transact([&] {
        change(*oApp.database);
        created.dav2(QDate(2000, 1, 1)).orThrow();
        throw Failure(0, "undone");
    });
    EXPECT_EQ(undone.error().text, "undone");
    const auto moved = [&] {
        for (const QString& name : QDir(created.ctemp()).entryList(QDir::Files))
            if (!QFile::copy(created.ctemp() + "/" + name, received.ctemp() + "/" + name))
                return Status(Error{0, "Dávku nelze přenést."});
        return Status();
    };
    EXPECT_TRUE(created.dav5(*oApp.oUniq, received.ctemp() + "/" + created.proposedName(), moved));
    firconfig.nZibPobocka.set(0);
    EXPECT_TRUE(received.idav3(3));
    return received.idav6(*oApp.oUniq);
}

// A batch of branches replaces the invoices as an import in their window does: the replacement takes over the
// payments, or where it could not, nothing of the batch is received.
TEST_P(PaidImports, ABatchKeepsTheBooksOfTheInvoicesThatItReplaces)
{
    fconfig.cZibIco.set("12345678");
    const Record paid = stored("POH1", "250009");
    const Result<ImportResult> refused = receiveBatch(
        [](Database& firm) { change(firm, "250009", [](Record& row) { row.set("kcs", Decimal(1000)); }); });
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().text, "Doklad 250009 je uhrazen 1 210,00 Kč doklady 250005. Částku na 1 000,00 Kč mu lze "
                                    "změnit, až jeho úhrady vymažete nebo změníte.");
    EXPECT_EQ(stored("POH1", "250009").get<int>("id"), paid.get<int>("id"));
    EXPECT_FALSE(lastReceived(*oApp.database)) << "no batch received";

    ASSERT_TRUE(receiveBatch([](Database& firm) {
        change(firm, "250009", [](Record& row) { row.set("zaplkcs", Decimal()).set("zaplaceno", QDate()); });
    }));
    const Record replaced = stored("POH1", "250009");
    EXPECT_NE(replaced.get<int>("id"), paid.get<int>("id"));
    EXPECT_EQ(replaced.get<Decimal>("zaplkcs"), Decimal(1210));
    EXPECT_EQ(statementLinesPaying(replaced), 1);
}

INSTANTIATE_TEST_SUITE_P(BothFirms, PaidImports, testing::Values(kDoubleEntryFirm, kTaxRecordsFirm),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param == kDoubleEntryFirm ? "DoubleEntry" : "TaxRecords");
                         });

} // namespace
} // namespace zepir::sibling
