#include "lookup_fixture.h"
#include "sibling/documents/document_form.h"
#include "sibling/lookup/handbacks.h"
#include "tables/cisico.h"
#include "tables/poh1.h"

#include <tuple>

namespace zepir::sibling {
namespace {

class DocumentPicks : public FastLookup {
protected:
    DocumentPicks()
    {
        // One of its invoices is written partly paid, without the payment.
        checkBooks = false;
        oApp.database->append(RecordOf<CISICO>()
                                  .set(CISICO::id, 901)
                                  .set(CISICO::ico, "23456789")
                                  .set(CISICO::nazev, "KANOVNÍK stavby a.s."));
        for (int n = 1; n <= 12; ++n)
            uconfig.nZibPedal[n].set(0);
    }
    ~DocumentPicks() override { uconfig.nZibPedal[kPartners].set(0); }

    /// A new issued invoice, on its card.
    void newInvoice()
    {
        ui.menu("Doklady|Vydané faktury");
        ui.press("pridejh");
        ui.page("Doklad");
    }
    Cursor& invoice() { return dynamic_cast<DocumentForm&>(ui.window()).header(); }
    /// Two unpaid invoices with variable symbols, the second of 2420 with 420 paid.
    static void addInvoices()
    {
        for (const auto& [id, variabil, kcs] : {std::tuple{951, "2505001", 1000}, std::tuple{952, "2506001", 2420}})
            oApp.database->append(RecordOf<POH1>()
                                      .set(POH1::id, id)
                                      .set(POH1::doklad, QString("F") + variabil)
                                      .set(POH1::variabil, variabil)
                                      .set(POH1::mena, "CZK")
                                      .set(POH1::kcs, Decimal(kcs))
                                      .set(POH1::zaplkcs, Decimal(id == 952 ? 420 : 0)));
    }
};

TEST_F(DocumentPicks, APartnerPickedInTheLookupFillsTheInvoicesPartner)
{
    uconfig.nZibPedal[kPartners].set(1 << kInvoiceAgenda);
    newInvoice();
    QWidget* form = &ui.window();
    // A name that no partner has whole opens the list at it as the box is left.
    ui.enter("txtNazOdb", "*nov");
    auto* lookup = dynamic_cast<pedal*>(&ui.window());
    ASSERT_TRUE(lookup) << "the invoices' bit of the partners' mask opens the lookup without Scroll Lock";
    EXPECT_EQ(listed(*lookup, "nazev"), QStringList({"KANOVNÍK stavby a.s.", "Zdravotnické potřeby Novák s.r.o."}));
    ui.choose("Zibgrd2", "Zdravotnické potřeby Novák s.r.o.");
    ui.press("cmdOk1");
    ui.waitUntil([&] { return &ui.window() == form; });
    EXPECT_EQ(ui.text("txtIcoOdb"), "27074358");
    EXPECT_EQ(ui.text("txtNazOdb"), "Zdravotnické potřeby Novák s.r.o.");
    EXPECT_EQ(invoice().get<QString>("icoodb").trimmed(), "27074358") << "the field that the lists of invoices read";
    EXPECT_EQ(invoice().get<QString>("nazodb").trimmed(), "Zdravotnické potřeby Novák s.r.o.");
    // Picked as typed whole, the partner's 14 days from the issue make the due date.
    EXPECT_EQ(ui.text("txtVystavena"), "30.06.2025");
    EXPECT_EQ(ui.text("txtSplatnost"), "14.07.2025");

    // Storno of a pick leaves the partner as it was.
    ui.press("txtIcoOdb_pick");
    ASSERT_TRUE(dynamic_cast<pedal*>(&ui.window()));
    ui.press("cmdZrus1");
    ui.waitUntil([&] { return &ui.window() == form; });
    EXPECT_EQ(ui.text("txtIcoOdb"), "27074358");
    ui.press("vratit");
}

TEST_F(DocumentPicks, WithTheLookupOffTheFullListPicksAndHandsBackAlike)
{
    fconfig.lZibZrychleni.set(false);
    uconfig.nZibPedal[kPartners].set(1 << kInvoiceAgenda);
    newInvoice();
    QWidget* form = &ui.window();
    ui.press("txtIcoOdb_pick");
    EXPECT_FALSE(dynamic_cast<pedal*>(&ui.window()));
    EXPECT_EQ(ui.title(), "Vyhledejte firmu:");
    ui.choose("zibgrd1", "Lékárna U Zlatého lva");
    ui.press("cmdOk1");
    ui.waitUntil([&] { return &ui.window() == form; });
    EXPECT_EQ(ui.text("txtIcoOdb"), "45274649");
    EXPECT_EQ(ui.text("txtNazOdb"), "Lékárna U Zlatého lva") << "the full list hands back the name as well";
    EXPECT_EQ(ui.text("txtSplatnost"), "14.07.2025");
    ui.press("vratit");
    ui.closeWindow();

    // A document list in pick mode stands on the symbol and hands back what the lookup would.
    addInvoices();
    agenda("CisStit");
    prenosy transfer;
    declareHandBacks(transfer, "Poh1");
    transfer.row["cDejVariabil"] = QString("2506");
    EXPECT_FALSE(pick("Poh1", transfer));
    EXPECT_EQ(ui.window().objectName(), "frmPoh1");
    ui.press("cmdOk1");
    ui.waitUntil([&] { return ui.window().objectName() == "frmCisStit"; });
    EXPECT_TRUE(transfer.lRet);
    EXPECT_EQ(transfer.get<QString>("cZapisDoklad").trimmed(), "F2506001");
    EXPECT_EQ(transfer.get<QString>("cZapisVariabil").trimmed(), "2506001");
    EXPECT_EQ(transfer.get<Decimal>("nZapisKcs"), Decimal(2420));
    EXPECT_EQ(transfer.get<Decimal>("nZapisId"), Decimal(952));
}

TEST_F(DocumentPicks, TheCallingFormsBitOfTheUsersMaskDecides)
{
    const std::pair<const char*, int> callers[] = {{"Banka", 0}, {"Poklad", 1},    {"Zapoc1", 2},
                                                   {"Poh1", 3},  {"frmsklvyd", 4}, {"frmsklpri", 5}};
    for (const auto& [form, bit] : callers) {
        QWidget& caller = agenda(form);
        for (const bool set : {true, false}) {
            uconfig.nZibPedal[kPartners].set(set ? 1 << bit : 0x1ff & ~(1 << bit));
            prenosy transfer;
            declareHandBacks(transfer, "CisIco");
            pedal* lookup = pick("CisIco", transfer);
            EXPECT_EQ(lookup != nullptr, set) << form << (set ? " with its bit" : " without its bit");
            ui.press("cmdZrus1");
            ui.waitUntil([&] { return &ui.window() == &caller; });
        }
        ui.closeWindow();
    }
}

TEST_F(DocumentPicks, AReceiptLinePicksACardOfItsWarehouseWithTheLookupOnOrOff)
{
    constexpr int kCards = 10;
    constexpr int kReceiptAgenda = 5;
    uconfig.nZibPedal[kCards].set(1 << kReceiptAgenda);
    for (const bool fast : {true, false}) {
        fconfig.lZibZrychleni.set(fast);
        ui.menu("Doklady|Příjemky");
        QWidget* form = &ui.window();
        ui.press("pridejh");
        ui.press("OK");
        ui.page("Položky");
        ui.press("cmdNovyRadek");
        ui.press("material_pick");
        auto& list = dynamic_cast<frmapp&>(ui.window());
        EXPECT_EQ(dynamic_cast<pedal*>(&list) != nullptr, fast);
        QStringList warehouses;
        for (const Record& card : list.mainTable().rows())
            warehouses << card.get<QString>("sklad");
        warehouses.removeDuplicates();
        EXPECT_EQ(warehouses, QStringList{"001"}) << "the cards of the receipt's warehouse, fast " << fast;
        ui.choose(fast ? "Zibgrd2" : "zibgrd1", "Dezinfekce rukou 500 ml");
        ui.press("cmdOk1");
        ui.waitUntil([&] { return &ui.window() == form; });
        const Cursor& line = dynamic_cast<DocumentForm&>(*form).lines();
        EXPECT_EQ(line.get<QString>("material").trimmed(), "DEZ-500");
        EXPECT_EQ(line.get<QString>("nazev").trimmed(), "Dezinfekce rukou 500 ml");
        EXPECT_EQ(line.get<Decimal>("cena"), "65.50"_d) << "a receipt takes the supplier's price";
        ui.press("vratit");
        ui.closeWindow();
    }
}

TEST_F(DocumentPicks, TheSeriesAndTheInvoiceThatABankLinePaysArePickedInTheLookup)
{
    constexpr int kIssuedInvoices = 1, kSeries = 12, kBankAgenda = 0;
    uconfig.nZibPedal[kSeries].set(1 << kInvoiceAgenda);
    newInvoice();
    QWidget* form = &ui.window();
    ui.press("cmbDruh_pick");
    ASSERT_TRUE(dynamic_cast<pedal*>(&ui.window()));
    ui.choose("Zibgrd2", "FV");
    ui.press("cmdOk1");
    ui.waitUntil([&] { return &ui.window() == form; });
    EXPECT_EQ(ui.text("cmbDruh"), "FV");
    EXPECT_EQ(ui.text("txtDoklad"), "250004") << "the series' next number";
    ui.press("vratit");
    ui.closeWindow();

    addInvoices();
    uconfig.nZibPedal[kIssuedInvoices].set(1 << kBankAgenda);
    ui.menu("Doklady|Bankovní výpisy");
    form = &ui.window();
    ui.press("pridejh");
    ui.page("Doklad");
    ui.enter("txtPV", "P");
    ui.page("Položky");
    ui.press("cmdNovyRadek");
    ui.type("variabil", "2506");
    ui.press("variabil_pick");
    auto* lookup = dynamic_cast<pedal*>(&ui.window());
    ASSERT_TRUE(lookup) << "an income pays an invoice issued";
    EXPECT_EQ(lookup->pnazev, "Poh1");
    ui.press("cmdOk1");
    ui.waitUntil([&] { return &ui.window() == form; });
    const Cursor& line = dynamic_cast<DocumentForm&>(*form).lines();
    EXPECT_EQ(line.get<QString>("variabil").trimmed(), "2506001");
    EXPECT_EQ(line.get<Decimal>("kcs"), Decimal(2000)) << "what is left to pay";
    EXPECT_EQ(line.get<QString>("sparevid").trimmed(), "FAK") << "the line pays the picked invoice";
    EXPECT_EQ(line.get<int>("id_evid"), 952);
    ui.press("vratit");
    ui.closeWindow();
}

} // namespace
} // namespace zepir::sibling
