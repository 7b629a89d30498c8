#include "framework/context/aplikace.h"
#include "sibling/core/settings.h"
#include "sibling/documents/document_form.h"
#include "sibling/posting/typed_documents.h"
#include "support/sibling/seeded_host.h"

#include <QMessageBox>

#include <functional>

namespace zepir::sibling {
namespace {

/// The sample's paid documents edited after the fact, and payments across currencies, typed into their windows of a
/// firm that posts them: the save refuses what would leave a document paid beyond its total or in another currency.
class PaidEdits : public SeededHost, public testing::WithParamInterface<const char*> {
protected:
    PaidEdits() : SeededHost(GetParam())
    {
        for (const Setting<bool>* each : {&fconfig.lZibAutoFakVyd, &fconfig.lZibAutoFakPri, &fconfig.lZibAutoPokl,
                                          &fconfig.lZibAutoBan, &fconfig.lZibAutoZapoc})
            each->set(true);
    }

    static Record stored(const char* table, const QString& doklad)
    {
        return *oApp.database->rows(table).matching("doklad", doklad).first();
    }

    /// Fails with the text of a box that stands in front where none should.
    void expectNoBox(const char* why)
    {
        if (auto* box = qobject_cast<QMessageBox*>(&ui.window()))
            ADD_FAILURE() << why << ": " << box->text().toStdString();
    }

    /// Opens the stored document of the window for an edit.
    void edit(const char* window, const char* doklad)
    {
        ui.menu(window);
        ui.choose("zibgrd1", doklad);
        ui.press("zmena");
    }

    /// A new statement of the account B1 of 21 May, in the open window, on the page of its lines; its number.
    QString beginStatement()
    {
        ui.menu("Doklady|Bankovní výpisy");
        const QString statement = startStatement(ui, "B1", "21.05.2025");
        ui.page("Položky");
        return statement;
    }

    /// The same with the line "Poplatek" of 45 that pays nothing, on the accounts and in the column given.
    void typeFee(const char* md, const char* d, const char* column = nullptr)
    {
        beginStatement();
        typeLine(ui, {{"variabil", nullptr},
                      {"", nullptr},
                      {"", nullptr},
                      {"text", "Poplatek"},
                      {"md", md},
                      {"d", d},
                      {"kcs", "45"}});
        if (column)
            ui.enter("sloupec", column);
    }

    /// The current line pays the document of the symbol, by what the symbol box proposes, then by `amount`.
    void payBySymbol(const QString& symbol, const Decimal& amount)
    {
        ui.enter("variabil", symbol);
        ui.key(Qt::Key_Tab);
        dynamic_cast<DocumentForm&>(ui.window()).lines().set("kcs", amount);
    }

    bool doubleEntry() const { return QString(GetParam()) == kDoubleEntryFirm; }

    /// The credit note 250612 of -121,00, issued through its window, that no payment has refunded yet.
    void issueCreditNote()
    {
        startIssuedInvoice(ui, "250612", "Vrácený teploměr", "-1", "100");
        ui.page("Doklad");
        ui.check("chkDobropis");
        ui.enter("txtDobrDat", "12.05.2025");
        ui.press("uloz");
        expectNoBox("the credit note is saved without a word");
        ui.closeWindow();
    }
};

// Each question that the books check asks of the documents a save touches is asked inside the save: a document paid
// beyond its total (a credit note the other way) or in another currency, a paid document that would take another
// currency or a total below what is paid, a statement line not posted to two accounts of which one is the bank's, and
// a money journal's column that is not one of the journal's. Each is refused in its window, and nothing is stored.
TEST_P(PaidEdits, EachQuestionOfTheBooksCheckIsAskedAtTheSave)
{
    issueCreditNote();
    const QString paidWhole = "Doklad 250009 je uhrazen 1 210,00 Kč doklady 250005";
    const QString again = " mu lze změnit, až jeho úhrady vymažete nebo změníte.";
    struct Question {
        const char* asked;
        std::function<void()> type;
        QString refusal;
        bool doubleEntryOnly = false, taxRecordsOnly = false;
    };
    const Question questions[] = {
        {"paid no more than its total",
         [&] {
             ui.menu("Doklady|Pokladní doklady");
             ui.press("pridejh");
             ui.choose("cmbDruh", "PP");
             ui.enter("txtZaplaceno", "20.05.2025");
             ui.page("Položky");
             typePaymentLine(ui, "Úhrada faktury", nullptr, nullptr);
             payBySymbol("250001", Decimal(2000));
         },
         "Doklad 250001 zbývá uhradit jen 1 210,00 Kč, ne 2 000,00 Kč."},
        {"a credit note paid no more than its total below nothing",
         [&] {
             beginStatement();
             ui.press("cmdNovyRadek");
             payBySymbol("250612", Decimal(-200));
         },
         "Doklad 250612 zbývá uhradit jen -121,00 Kč, ne -200,00 Kč."},
        {"paid in its own currency",
         [&] {
             ui.menu("Doklady|Zápočty");
             ui.press("pridejh");
             ui.choose("cmbDruh", "ZT");
             ui.enter("txtZaplaceno", "15.05.2025");
             ui.page("Položky");
             typeSetOffLine(ui, "250003", "Zápočet 250003", "1000");
             typeSetOffLine(ui, "250011", "Zápočet 250011", "1000");
         },
         "Doklad 250003 je v měně EUR. Doklad v měně CZK ho uhradit nemůže."},
        {"paid in its own currency, not in the crowns of a statement in euros",
         [&] {
             ui.menu("Doklady|Bankovní výpisy");
             startStatement(ui, "B1", "21.05.2025");
             ui.enter("txtMena", "EUR");
             ui.page("Položky");
             ui.press("cmdNovyRadek");
             payBySymbol("250003", "1516.43"_d);
         },
         "Doklad 250003 je v měně EUR. Položky dokladu, které jsou v měně CZK, ho uhradit nemohou."},
        {"a paid document keeps its currency",
         [&] {
             edit("Doklady|Vydané faktury", "250009");
             ui.page("Doklad");
             ui.choose("cmbMena", "EUR");
         },
         paidWhole + ". Měnu z CZK na EUR" + again},
        {"a paid document's total no lower than paid",
         [&] {
             edit("Doklady|Vydané faktury", "250009");
             ui.page("Položky");
             typeLine(ui, {{"material", nullptr},
                           {"nazev", "Sleva"},
                           {"dan", "21.0"},
                           {"pocet", "1"},
                           {"mer_jed", nullptr},
                           {"cena", "-990"}});
         },
         paidWhole + ". Částku na 12,10 Kč" + again},
        {"a paid document keeps the symbol that its statement pays it by",
         [&] {
             edit("Doklady|Vydané faktury", "250009");
             ui.page("Doklad");
             ui.enter("txtVariabil", "999111");
         },
         paidWhole + ". Variabilní symbol z 250009 na 999111" + again},
        {"a paid document keeps the number that its set-offs pay it by",
         [&] {
             edit("Doklady|Přijaté faktury", "250097");
             ui.page("Doklad");
             ui.enter("txtDoklad", "250098");
         },
         "Doklad 250097 je uhrazen 1 210,00 Kč doklady 250007, 250008. Číslo z 250097 na 250098" + again, true},
        {"a payable paid by set-offs no lower than paid",
         [&] {
             edit("Doklady|Přijaté faktury", "250097");
             ui.page("Položky");
             ui.choose("zibgrd2", "Zdravotnický materiál");
             ui.enter("text", "Zdravotnický materiál");
             ui.enter("dan", "21.0");
             ui.enter("zaklad", "100");
         },
         "Doklad 250097 je uhrazen 1 210,00 Kč doklady 250007, 250008. Částku na 121,00 Kč" + again, true},
        {"a line posted to two accounts", [&] { typeFee(nullptr, "221000"); },
         "Řádek výpisu \"Poplatek\" na částku 45,00 CZK má jen účet banky 221000. Zadejte protiúčet na straně MD.",
         true},
        {"a line posted to two accounts, not one twice", [&] { typeFee("221000", "221000"); },
         "Řádek výpisu \"Poplatek\" na částku 45,00 CZK má na obou stranách účet 221000. Zadejte protiúčet.", true},
        {"the bank's money moving its own account", [&] { typeFee("518000", "311000"); },
         "Řádek výpisu \"Poplatek\" na částku 45,00 CZK nepohybuje účtem banky 221000. Zadejte jej na stranu MD nebo "
         "D, nebo stranu nechte prázdnou.",
         true},
        {"a money journal's column one of the journal's", [&] { typeFee(nullptr, nullptr, "X99"); },
         "Položka \"Poplatek\" na částku 45,00 CZK má sloupec X99, který peněžní deník nemá. Zadejte sloupec z "
         "rozvrhu sloupců.",
         false, true},
    };
    const auto state = [] {
        QStringList rows;
        for (const char* table : {"POH1", "ZAV1", "POKLAD", "BANKA", "ZAPOC1", "UCT2", "UCT8", "UCT9", "UCT10"}) {
            for (const Record& row : oApp.database->rows(table))
                rows << QString(table) + " " + QString::number(row.get<int>("id")) + " " +
                            (row.definition().hasField("zaplkcs")
                                 ? row.get<Decimal>("zaplkcs").toString(2) + " " + row.get<QString>("mena").trimmed() +
                                       " " + row.get<Decimal>("kcs").toString(2)
                                 : QString());
        }
        return rows;
    };
    for (const Question& question : questions) {
        if ((question.doubleEntryOnly && !doubleEntry()) || (question.taxRecordsOnly && doubleEntry()))
            continue;
        SCOPED_TRACE(question.asked);
        const QStringList before = state();
        question.type();
        ui.press("uloz");
        // A posted document may be asked about posting again before the save's transaction.
        if (auto* box = qobject_cast<QMessageBox*>(&ui.window()); box && box->text().contains("přeúčtovat"))
            ui.answer(box->text(), "Ano");
        ui.answer(question.refusal);
        ui.press("vratit");
        ui.closeWindow();
        EXPECT_EQ(state(), before) << "nothing is stored";
    }
}

// A paid document's edit that keeps what is paid is saved.
TEST_P(PaidEdits, AnEditThatKeepsWhatIsPaidIsSaved)
{
    edit("Doklady|Vydané faktury", "250009");
    ui.page("Doklad");
    ui.enter("txtSplatnost", "30.04.2025");
    ui.press("uloz");
    if (auto* box = qobject_cast<QMessageBox*>(&ui.window()); box && box->text().contains("přeúčtovat"))
        ui.answer(box->text(), "Ano");
    expectNoBox("an edit that keeps the payment is saved");
    ui.closeWindow();
    EXPECT_EQ(stored("POH1", "250009").get<QDate>("splatnost"), QDate(2025, 4, 30));
}

// A payment re-dated dates anew what it pays whole.
TEST_P(PaidEdits, AReDatedPaymentDatesWhatItPaysWhole)
{
    ASSERT_EQ(stored("POH1", "250009").get<QDate>("zaplaceno"), stored("BANKA", "250005").get<QDate>("zaplaceno"));
    edit("Doklady|Bankovní výpisy", "250005");
    ui.enter("txtZaplaceno", "28.05.2025");
    ui.press("uloz");
    if (auto* box = qobject_cast<QMessageBox*>(&ui.window()); box && box->text().contains("přeúčtovat"))
        ui.answer(box->text(), "Ano");
    expectNoBox("the statement is saved");
    ui.closeWindow();
    EXPECT_EQ(stored("POH1", "250009").get<QDate>("zaplaceno"), QDate(2025, 5, 28));
    EXPECT_EQ(stored("POH1", "250009").get<Decimal>("zaplkcs"), Decimal(1210));
}

// The desk refunds a credit note of the other side: an expense with the symbol of an issued one, a receipt with that of
// a received one, proposes what is owed as money the other way, and pays the credit note below nothing, dated paid once
// whole.
TEST_P(PaidEdits, ACreditNoteIsRefundedFromTheDesk)
{
    issueCreditNote();
    ui.menu("Doklady|Přijaté faktury");
    ui.press("pridejh");
    ui.enter("cmbDruh", "FD");
    ui.enter("txtDoklad", "FD250613");
    ui.enter("txtNazev", kPartner);
    for (const char* date : {"txtVystavena", "txtDosla", "txtUskut"})
        ui.enter(date, "12.05.2025");
    ui.enter("txtVariabil", "7700613");
    ui.check("chkDobropis");
    ui.page("Položky");
    typeLine(ui, {{"text", "Vrácené služby"}, {"dan", "21.0"}, {"zaklad", "-200"}});
    ui.press("uloz");
    expectNoBox("the received credit note is saved without a word");
    ui.closeWindow();
    const struct {
        const char* table;
        const char* doklad;
        const char* symbol;
        const char* series;
        Decimal refund;
        const char* posted;
    } notes[] = {
        {"POH1", "250612", "250612", "PV", Decimal(121), "311000/211000 121.00"},
        {"ZAV1", "FD250613", "7700613", "PP", Decimal(242), "211000/321000 242.00"},
    };
    const auto desk = [] {
        return oApp.database->rows("POKLADNY").matching("pokladna", "P1").first()->get<Decimal>("stav");
    };
    for (const auto& note : notes) {
        SCOPED_TRACE(note.doklad);
        const Decimal before = desk();
        ui.menu("Doklady|Pokladní doklady");
        ui.press("pridejh");
        ui.choose("cmbDruh", note.series);
        const QString refund = ui.text("txtDoklad").trimmed();
        ui.enter("txtZaplaceno", "20.05.2025");
        ui.page("Položky");
        typePaymentLine(ui, "Vrácení dobropisu", nullptr, note.symbol);
        EXPECT_EQ(dynamic_cast<DocumentForm&>(ui.window()).lines().get<Decimal>("kcs"), note.refund);
        ui.press("uloz");
        expectNoBox("the refund is saved without a word");
        ui.closeWindow();
        EXPECT_EQ(stored(note.table, note.doklad).get<Decimal>("zaplkcs"), -note.refund);
        EXPECT_EQ(stored(note.table, note.doklad).get<QDate>("zaplaceno"), QDate(2025, 5, 20));
        EXPECT_EQ(desk(), before + (QString(note.series) == "PV" ? -note.refund : note.refund));
        if (doubleEntry()) {
            const std::optional<PostedDocument> posted = postedDocument("POKLAD", refund);
            ASSERT_TRUE(posted);
            EXPECT_EQ(posted->kcs, note.refund);
            EXPECT_TRUE(posted->lines.join('|').contains(note.posted)) << posted->lines.join('|').toStdString();
        }
    }
}

// A receipt with the symbol of the invoice that statement 250005 paid whole pays nothing: the bookkeeper is told so
// at the symbol, and the save refuses to book it as a sale.
TEST_P(PaidEdits, AReceiptWithTheSymbolOfAPaidInvoiceIsNoSale)
{
    ui.menu("Doklady|Pokladní doklady");
    ui.press("pridejh");
    ui.choose("cmbDruh", "PP");
    const QString receipt = ui.text("txtDoklad").trimmed();
    ui.enter("txtZaplaceno", "20.05.2025");
    ui.page("Položky");
    typePaymentLine(ui, "Úhrada faktury", "1210", nullptr);
    // The amount typed before the symbol, as the grid orders them.
    ui.enter("variabil", "250009");
    ui.answer("Doklad 250009 s variabilním symbolem 250009 je již uhrazen.");
    ui.press("uloz");
    ui.answer("Položka \"Úhrada faktury\" s variabilním symbolem 250009 nehradí žádný doklad: doklad 250009 je již "
              "uhrazen. Zadejte ji bez variabilního symbolu.");
    ui.press("vratit");
    ui.closeWindow();
    EXPECT_FALSE(oApp.database->rows("POKLAD").matching("doklad", receipt).exists());
    EXPECT_EQ(stored("POH1", "250009").get<Decimal>("zaplkcs"), Decimal(1210));
}

INSTANTIATE_TEST_SUITE_P(BothFirms, PaidEdits, testing::Values(kDoubleEntryFirm, kTaxRecordsFirm),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param == kDoubleEntryFirm ? "DoubleEntry" : "TaxRecords");
                         });

} // namespace
} // namespace zepir::sibling
