#include "framework/context/aplikace.h"
#include "sibling/core/settings.h"
#include "sibling/posting/typed_documents.h"
#include "support/sibling/seeded_host.h"
#include "tables/poh1.h"
#include "tables/poh1r.h"
#include "tables/uct2.h"
#include "tables/uct2r.h"

namespace zepir::sibling {
namespace {

struct Line {
    const char* dan;
    const char* pocet;
    const char* cena;
    const char* sleva = nullptr;
};

/// An invoice typed through its window, and what its header must hold once saved.
struct Invoice {
    const char* name;
    const char* day;
    std::vector<Line> lines;
    Decimal kcs;
    const char* mena = "CZK";
    const char* kurz = "1";
    bool dobropis = false;
    int rounding = 1;
};

/// Issued invoices saved through their window: the header is summed from the lines, and the journal equals it.
class InvoiceSums : public SeededHost {
protected:
    InvoiceSums() { fconfig.lZibAutoFakVyd.set(true); }

    /// Types the invoice, and returns the number that its series proposed.
    QString type(const Invoice& invoice)
    {
        ui.press("pridejh");
        ui.choose("cmbDruh", "FV");
        const QString doklad = ui.text("txtDoklad").trimmed();
        ui.enter("txtNazOdb", kPartner);
        for (const char* date : {"txtVystavena", "txtUskut", "txtPripad"})
            ui.enter(date, invoice.day);
        if (QString(invoice.mena) != "CZK") {
            ui.enter("cmbMena", invoice.mena);
            ui.enter("txtKurz", invoice.kurz);
        }
        if (invoice.dobropis) {
            ui.check("chkDobropis");
            ui.enter("txtDobrDat", invoice.day);
        }
        ui.page("Položky");
        for (const Line& line : invoice.lines) {
            ui.press("cmdNovyRadek");
            ui.key(Qt::Key_Tab);
            ui.enter("nazev", "Zboží");
            ui.enter("dan", line.dan);
            ui.enter("pocet", line.pocet);
            ui.key(Qt::Key_Tab);
            ui.enter("cena", line.cena);
            if (line.sleva)
                ui.enter("sleva", line.sleva);
        }
        return doklad;
    }
};

TEST_F(InvoiceSums, TheHeaderIsTheSumOfItsLinesAndTheJournalEqualsItToTheHaller)
{
    const Invoice invoices[] = {
        {"21 and 12 % in 2025", "12.05.2025", {{"21.0", "2", "500"}, {"12.0", "3", "100"}}, "1546.00"_d},
        {"15 and 10 % in 2023", "12.05.2023", {{"15.0", "1", "1000"}, {"10.0", "1", "200"}}, "1370.00"_d},
        {"whole crowns", "12.05.2025", {{"21.0", "1", "999.99"}}, "1210.00"_d, "CZK", "1", false, 4},
        {"a discount", "12.05.2025", {{"21.0", "4", "250", "10"}}, "1089.00"_d},
        {"a quantity of three decimals", "12.05.2025", {{"21.0", "1,235", "100"}}, "149.44"_d},
        {"euros, each line valued apart",
         "12.05.2025",
         {{"21.0", "3", "10.01"}, {"21.0", "1", "0.33"}},
         "894.07"_d,
         "EUR",
         "24.335"},
        {"a credit note", "12.05.2025", {{"21.0", "-2", "500"}}, "-1210.00"_d, "CZK", "1", true},
        {"lines outside VAT only", "12.05.2025", {{"0", "1", "1000"}}, "1000.00"_d},
    };
    std::optional<RecordOf<POH1>> euros;
    ui.menu("Doklady|Vydané faktury");
    for (const Invoice& invoice : invoices) {
        SCOPED_TRACE(invoice.name);
        fconfig.nZibZaokrFakVyd.set(invoice.rounding);
        const int before = oApp.database->rows<POH1>().count();
        type(invoice);
        ui.press("uloz");
        // An invoice of an earlier year is saved into this year's books only when the user says so.
        if (QString(invoice.day).endsWith("2023"))
            ui.answer("Datum účetního případu 12.05.2023 leží mimo účetní rok firmy", "Ano");
        ASSERT_EQ(ui.title(), ui.window().windowTitle()) << ui.windowText().toStdString();
        ASSERT_EQ(oApp.database->rows<POH1>().count(), before + 1);
        const std::optional<RecordOf<POH1>> saved =
            oApp.database->rows<POH1>().orderedBy("id", Direction::Descending).first();
        ASSERT_TRUE(saved);
        const RecordOf<POH1>& header = *saved;
        if (QString(invoice.mena) == "EUR")
            euros = header;
        if (QString(invoice.name).contains("three decimals")) {
            const RecordOf<POH1R> line =
                *oApp.database->rows<POH1R>().matching(POH1R::id_hlava, header[POH1::id]).first();
            EXPECT_EQ(line[POH1R::pocet], "1.235"_d);
            EXPECT_EQ(line[POH1R::kcs], "123.50"_d);
        }
        Decimal lines;
        for (const RecordOf<POH1R>& line : oApp.database->rows<POH1R>().matching(POH1R::id_hlava, header[POH1::id]))
            lines += line[POH1R::kcraduct];
        const Decimal vat = header[POH1::dan22] + header[POH1::dan5] + header[POH1::dan3];
        const Decimal bases = header[POH1::zaklad22] + header[POH1::zaklad5] + header[POH1::zaklad3] +
                              header[POH1::zaklad0] + header[POH1::zakladosv];
        EXPECT_EQ(header[POH1::kcs], invoice.kcs);
        EXPECT_EQ(bases + vat, header[POH1::kcs]);
        // What the lines do not hold is the rounding, in the base of the 0 % row.
        EXPECT_EQ(lines + vat + (invoice.rounding == 4 ? "0.01"_d : Decimal()), header[POH1::kcs]);

        const std::optional<RecordOf<UCT2>> journal =
            oApp.database->rows<UCT2>().matching(UCT2::id, header[POH1::id_denik]).first();
        ASSERT_TRUE(journal);
        EXPECT_EQ((*journal)[UCT2::kcs], header[POH1::kcs]);
        Decimal posted;
        for (const RecordOf<UCT2R>& line : oApp.database->rows<UCT2R>().matching(UCT2R::id_hlava, (*journal)[UCT2::id]))
            posted += line[UCT2R::kcs];
        EXPECT_EQ(posted, header[POH1::kcs]);
    }
    ASSERT_TRUE(euros);
    EXPECT_EQ((*euros)[POH1::castka], "36.74"_d);
    EXPECT_EQ((*euros)[POH1::zaklad22], "738.81"_d);
    EXPECT_EQ((*euros)[POH1::dan22], "155.26"_d);
    ui.closeWindow();
}

TEST_F(InvoiceSums, ARateNotInForceOnTheInvoicesDayIsRefusedBeforeAnythingIsStored)
{
    ui.menu("Doklady|Vydané faktury");
    // Typed into the line, the rate is refused at once.
    type({"", "12.05.2025", {}, {}});
    ui.press("cmdNovyRadek");
    ui.key(Qt::Key_Tab);
    ui.enter("nazev", "Zboží");
    ui.enter("dan", "10.0");
    ui.answer("Sazba DPH 10 % neplatí k datu 12.05.2025. Platné sazby jsou 21 %, 12 %, 0 % a osvobozeno.");
    ui.press("vratit");

    // A rate that the invoice's new day no longer has stops the save.
    const int before = oApp.database->rows<POH1>().count();
    type({"", "12.05.2023", {{"15.0", "1", "1000"}}, {}});
    ui.page("Doklad");
    ui.enter("txtUskut", "12.05.2025");
    ui.press("uloz");
    ui.answer("Sazba DPH 15 % neplatí k datu 12.05.2025.");
    ui.press("vratit");
    EXPECT_EQ(oApp.database->rows<POH1>().count(), before);
    ui.closeWindow();
}

} // namespace
} // namespace zepir::sibling
