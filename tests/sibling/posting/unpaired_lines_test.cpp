#include "framework/context/aplikace.h"
#include "framework/context/settings.h"
#include "sibling/core/settings.h"
#include "sibling/documents/books_check.h"
#include "sibling/documents/document_form.h"
#include "sibling/posting/typed_documents.h"
#include "sibling/transfer/agenda_hooks.h"
#include "sibling/transfer/agenda_transfer.h"
#include "sibling/transfer/hand_overs.h"
#include "support/base/temp_folder.h"
#include "support/sibling/seeded_host.h"

#include <gmock/gmock.h>

#include <QMessageBox>

#include <functional>

namespace zepir::sibling {
namespace {

/// Lines that pay no document, copied, typed by hand and brought in, in the windows of both kinds of firm that post
/// them as they are saved: the save refuses each that the books check would name.
class UnpairedLines : public SeededHost, public testing::WithParamInterface<const char*> {
protected:
    UnpairedLines() : SeededHost(GetParam())
    {
        for (const Setting<bool>* each : {&fconfig.lZibAutoFakVyd, &fconfig.lZibAutoFakPri, &fconfig.lZibAutoPokl,
                                          &fconfig.lZibAutoBan, &fconfig.lZibAutoZapoc, &fconfig.lZibAutoIntDokl})
            each->set(true);
        fconfig.lZibZrychleni.set(false);
    }

    bool doubleEntry() const { return QString(GetParam()) == kDoubleEntryFirm; }

    static std::optional<Record> stored(const char* table, const QString& doklad)
    {
        return oApp.database->rows(table).matching("doklad", doklad).first();
    }

    /// Fails with the text of a box that stands in front where none should.
    void expectNoBox(const std::string& why)
    {
        if (auto* box = qobject_cast<QMessageBox*>(&ui.window()))
            ADD_FAILURE() << why << ": " << box->text().toStdString();
    }

    /// The text of the box that refused the save, answered, and the edit given up; empty where the save went through.
    QString refusal()
    {
        auto* box = qobject_cast<QMessageBox*>(&ui.window());
        if (!box)
            return {};
        const QString text = box->text();
        ui.answer(text);
        ui.press("vratit");
        return text;
    }

    /// A new document of the series in the open window, dated 20 May, on the page of its lines; its number.
    QString begin(const char* series)
    {
        ui.press("pridejh");
        ui.choose("cmbDruh", series);
        const QString doklad = ui.text("txtDoklad").trimmed();
        ui.enter(QString(series) == "IN" ? "txtUskut" : "txtZaplaceno", "20.05.2025");
        ui.page("Položky");
        return doklad;
    }

    /// A statement's line of `amount` that pays the document of the symbol.
    void typeBankPayment(const char* amount, const char* symbol)
    {
        ui.press("cmdNovyRadek");
        ui.enter("variabil", symbol);
        ui.key(Qt::Key_Tab);
        dynamic_cast<DocumentForm&>(ui.window()).lines().set("kcs", *Decimal::parse(QString(amount)));
    }

    /// Saves the document in front, which pays what it names, without a word; its number.
    QString saveWhole(const QString& doklad)
    {
        ui.press("uloz");
        expectNoBox("the payment " + doklad.toStdString() + " is saved");
        return doklad;
    }

    /// A received invoice FD250611 of 1 210,00, of the symbol 7700611; its symbol.
    const char* receiveInvoice()
    {
        ui.menu("Doklady|Přijaté faktury");
        typeReceivedInvoice(ui, {.doklad = "FD250611",
                                 .issued = "12.05.2025",
                                 .arrived = "12.05.2025",
                                 .supply = "12.05.2025",
                                 .variabil = "7700611",
                                 .base = "1000"});
        expectNoBox("the received invoice is saved");
        ui.closeWindow();
        return "7700611";
    }
};

// Every kind of paying document: a copy of one that pays saves a line that pays nothing, and a line typed by hand on a
// receivable's or payable's account pays nothing either. Each is refused in Czech, or saved with the books whole.
TEST_P(UnpairedLines, ACopyOfAPaymentOrALineTypedOnAReceivableIsRefusedOrKeepsTheBooks)
{
    const char* payable = receiveInvoice();
    struct Kind {
        const char* window;
        const char* table;
        /// Types and saves a document that pays, in the open window; its number.
        std::function<QString()> paying;
        /// Types a document with a line that pays nothing on a receivable's or payable's account, in double entry,
        /// and how its refusal ends.
        std::function<void()> byHand;
        const char* byHandRefusal = nullptr;
    };
    const Kind kinds[] = {
        {"Doklady|Pokladní doklady", "POKLAD",
         [&] {
             const QString receipt = begin("PP");
             typePaymentLine(ui, "Úhrada", "500", "250001");
             return saveWhole(receipt);
         }},
        {"Doklady|Pokladní doklady", "POKLAD",
         [&] {
             const QString expense = begin("PV");
             typePaymentLine(ui, "Úhrada", "500", payable);
             return saveWhole(expense);
         }},
        {"Doklady|Pokladní doklady v cizí měně", "POKLAD_Z",
         [&] {
             const QString receipt = begin("PE");
             ui.page("Doklad");
             ui.enter("txtKurz", "25");
             ui.page("Položky");
             typePaymentLine(ui, "Úhrada", "10", "250003");
             return saveWhole(receipt);
         }},
        {"Doklady|Bankovní výpisy", "BANKA", [] { return QString("250005"); },
         [&] {
             begin("BV");
             typeStatementLine(ui, "Úhrada bez symbolu", "221000", "311000", "1210");
         },
         "řádek 1 210,00: účtuje na účet 311000 pohledávek a závazků a nehradí žádný doklad."},
        {"Doklady|Bankovní výpisy", "BANKA",
         [&] {
             ui.press("pridejh");
             ui.choose("cmbDruh", "BV");
             const QString statement = ui.text("txtDoklad").trimmed();
             ui.enter("txtBanucet", "B1");
             ui.enter("txtZaplaceno", "20.05.2025");
             ui.page("Položky");
             typeBankPayment("500", "250001");
             return saveWhole(statement);
         }},
        {"Doklady|Zápočty", "ZAPOC1",
         [&] {
             // Of an invoice posted as it is saved, as the tax records realise a set-off only of a posted one.
             ui.closeWindow();
             const QString invoice = typeIssuedInvoice(ui);
             ui.menu("Doklady|Zápočty");
             const QString setOff = begin("ZT");
             typeSetOffLine(ui, invoice, "Zápočet " + invoice, "200");
             typeSetOffLine(ui, "FD250611", "Zápočet FD250611", "200");
             return saveWhole(setOff);
         }},
        {"Doklady|Interní doklady", "UCT5", [] { return QString("250016"); },
         [&] {
             begin("IN");
             typeLine(ui, {{"text", "Přeúčtování"}, {"md", "321000"}, {"d", "311000"}, {"kcs", "300"}});
         },
         "řádek 300,00: účtuje na účet 321000 pohledávek a závazků a nehradí žádný doklad."},
    };
    const auto paid = [] {
        QStringList amounts;
        for (const char* table : {"POH1", "ZAV1"})
            for (const Record& row : oApp.database->rows(table))
                amounts << row.get<QString>("doklad").trimmed() + " " + row.get<Decimal>("zaplkcs").toString(2);
        return amounts;
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.window);
        ui.menu(kind.window);
        const QString original = kind.paying();
        ASSERT_TRUE(stored(kind.table, original)) << "the paying document stands";
        const QStringList paidBefore = paid();
        const qint64 documents = oApp.database->rows(kind.table).count();
        ui.choose("zibgrd1", original);
        ui.press("copydok");
        ui.press("uloz");
        // A copy that pays as its original did is a payment of its own, and is refused only beyond what is owed.
        if (const QString refused = refusal(); !refused.isEmpty()) {
            EXPECT_EQ(oApp.database->rows(kind.table).count(), documents) << "the copy is not stored";
            EXPECT_EQ(paid(), paidBefore) << "nothing more is paid";
        }
        EXPECT_THAT(booksFaults(*oApp.database), testing::IsEmpty()) << "the copy keeps the books";
        if (kind.byHand && doubleEntry()) {
            const qint64 before = oApp.database->rows(kind.table).count();
            kind.byHand();
            ui.press("uloz");
            const QString refused = refusal();
            EXPECT_TRUE(refused.startsWith("Doklad nelze uložit, účetnictví by nesouhlasilo s doklady. " +
                                           QString(kind.table) + " "))
                << refused.toStdString();
            EXPECT_TRUE(refused.endsWith(kind.byHandRefusal)) << refused.toStdString();
            EXPECT_EQ(oApp.database->rows(kind.table).count(), before);
            EXPECT_THAT(booksFaults(*oApp.database), testing::IsEmpty());
        }
        ui.closeWindow();
    }
}

// A desk's line with the symbol of a document that it cannot pay, one of the other currency, is told so at the symbol
// and refused at the save: it is no sale.
TEST_P(UnpairedLines, ASymbolOfADocumentOfAnotherCurrencyIsRefusedNotBookedAsASale)
{
    const struct {
        const char* window;
        const char* table;
        const char* series;
        const char* amount;
        const char* symbol;
        const char* atSymbol;
        const char* refusal;
    } cases[] = {
        {"Doklady|Pokladní doklady", "POKLAD", "PP", "500", "250003",
         "Doklad 250003 s variabilním symbolem 250003 je v měně EUR. Doklad v měně CZK ho uhradit nemůže.",
         "Položka \"Úhrada\" s variabilním symbolem 250003 nehradí žádný doklad: doklad 250003 je v měně EUR. Zadejte "
         "ji bez variabilního symbolu, nebo ji zadejte na doklad v jeho měně."},
        {"Doklady|Pokladní doklady v cizí měně", "POKLAD_Z", "PE", "10", "250001",
         "Doklad 250001 s variabilním symbolem 250001 je v měně CZK. Doklad v měně EUR ho uhradit nemůže.",
         "Položka \"Úhrada\" s variabilním symbolem 250001 nehradí žádný doklad: doklad 250001 je v měně CZK. Zadejte "
         "ji bez variabilního symbolu, nebo ji zadejte na doklad v jeho měně."},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.series);
        const qint64 before = oApp.database->rows(one.table).count();
        ui.menu(one.window);
        begin(one.series);
        typePaymentLine(ui, "Úhrada", one.amount, nullptr);
        ui.enter("variabil", one.symbol);
        if (qobject_cast<QMessageBox*>(&ui.window()))
            ui.answer(one.atSymbol);
        ui.press("uloz");
        EXPECT_EQ(refusal(), one.refusal);
        ui.closeWindow();
        EXPECT_EQ(oApp.database->rows(one.table).count(), before);
    }
}

// An invoice paid from the desk keeps the symbol that the desk's line names it by, as one paid by a statement does:
// changed, a copy of the receipt would pay nothing by it.
TEST_P(UnpairedLines, AnInvoicePaidFromTheDeskKeepsItsSymbol)
{
    const QString invoice = typeIssuedInvoice(ui);
    const QString symbol = stored("POH1", invoice)->get<QString>("variabil").trimmed();
    ui.menu("Doklady|Pokladní doklady");
    const QString receipt = begin("PP");
    typePaymentLine(ui, "Úhrada", "500", symbol.toLatin1().constData());
    saveWhole(receipt);
    ui.closeWindow();
    ui.menu("Doklady|Vydané faktury");
    ui.choose("zibgrd1", invoice);
    ui.press("zmena");
    ui.page("Doklad");
    ui.enter("txtVariabil", "999111");
    ui.press("uloz");
    if (auto* box = qobject_cast<QMessageBox*>(&ui.window()); box && box->text().contains("přeúčtovat"))
        ui.answer(box->text(), "Ano");
    EXPECT_EQ(refusal(), "Doklad " + invoice + " je uhrazen 500,00 Kč doklady " + receipt + ". Variabilní symbol z " +
                             symbol + " na 999111 mu lze změnit, až jeho úhrady vymažete nebo změníte.");
    ui.closeWindow();
    EXPECT_EQ(stored("POH1", invoice)->get<QString>("variabil").trimmed(), symbol);
}

// A statement brought in by the agenda import whose line pays no document here, by a symbol of none or of one paid
// whole, comes without the receivable's account that its pairing gave it; saved, it is asked for its account.
TEST_P(UnpairedLines, AnImportedStatementLineThatPaysNothingHereKeepsNoReceivablesAccount)
{
    const std::optional<AgendaHandOver> handOver = handOverOf(*oApp.database, "BANKA");
    ASSERT_TRUE(handOver);
    // The folder's statement 250005 renumbered, its line naming an invoice by an id that this firm does not give.
    TempFolder folder;
    const Status undone = oApp.database->transact([&] {
        for (Record statement : oApp.database->rows("BANKA").matching("doklad", QString("250005")).toList()) {
            oApp.database->update(statement.set("doklad", "259905"));
            for (Record line : oApp.database->rows("BANKAR").matching("id_hlava", statement.value("id")).toList())
                oApp.database->update(line.set("id_evid", 99999));
        }
        exportTables(*oApp.database, handOver->tables, folder.path()).orThrow();
        throw Failure(0, "undone");
    });
    ASSERT_EQ(undone.error().text, "undone");
    firconfig.nZibPrihrej[handOver->code].set(2);
    ui.menu("Doklady|Bankovní výpisy");
    AgendaTransfer* transfer = agendaTransferOf(ui.window());
    ASSERT_TRUE(transfer && transfer->import(0, folder.path(), true, true));
    const std::optional<Record> imported = stored("BANKA", "259905");
    ASSERT_TRUE(imported);
    const Record line = *oApp.database->rows("BANKAR").matching("id_hlava", imported->value("id")).first();
    EXPECT_EQ(line.get<int>("id_evid"), 0);
    if (doubleEntry()) {
        EXPECT_EQ(line.get<QString>("md").trimmed(), "221000");
        EXPECT_EQ(line.get<QString>("d").trimmed(), "") << "no receivables account of no document";
    }
    EXPECT_THAT(booksFaults(*oApp.database), testing::IsEmpty());
    EXPECT_EQ(stored("POH1", "250009")->get<Decimal>("zaplkcs"), Decimal(1210)) << "paid once";
    // Saved, its line is asked for the account that it posts to; in tax records told that it pays nothing by the
    // symbol of the invoice paid whole.
    ui.closeWindow();
    ui.menu("Doklady|Bankovní výpisy");
    ui.choose("zibgrd1", "259905");
    ui.press("zmena");
    ui.press("uloz");
    EXPECT_EQ(refusal(),
              doubleEntry() ? "Řádek výpisu \"Zdravotnický materiál\" na částku 1 210,00 CZK má jen účet banky 221000. "
                              "Zadejte protiúčet na straně D."
                            : "Položka \"Zdravotnický materiál\" s variabilním symbolem 250009 nehradí žádný doklad, "
                              "ač doklad 250009 tento symbol má. Vyberte doklad k úhradě v poli variabilního symbolu, "
                              "nebo symbol smažte.");
    ui.closeWindow();
}

INSTANTIATE_TEST_SUITE_P(BothFirms, UnpairedLines, testing::Values(kDoubleEntryFirm, kTaxRecordsFirm),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param == kDoubleEntryFirm ? "DoubleEntry" : "TaxRecords");
                         });

} // namespace
} // namespace zepir::sibling
