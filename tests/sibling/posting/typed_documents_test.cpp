#include "framework/context/aplikace.h"
#include "sibling/core/settings.h"
#include "sibling/posting/typed_documents.h"
#include "support/sibling/seeded_host.h"
#include "tables/cisdokl.h"
#include "tables/sklkarta.h"
#include "tables/uct1.h"
#include "tables/uct2.h"
#include "tables/uct2r.h"
#include "tables/uctosn.h"

namespace zepir::sibling {
namespace {

/// Documents typed through their forms post from what the user typed into their lines.
class TypedDocuments : public SeededHost {
protected:
    TypedDocuments()
    {
        for (const Setting<bool>* each :
             {&fconfig.lZibAutoFakVyd, &fconfig.lZibAutoPokl, &fconfig.lZibAutoSklVyd, &fconfig.lZibAutoIntDokl})
            each->set(true);
        oApp.database->append(
            RecordOf<CISDOKL>().set(CISDOKL::id, 9700).set(CISDOKL::druh, "UD").set(CISDOKL::nazev, "Interní doklady"));
        // Cash receipts post their bases at the reduced rate to an account of their own.
        for (Record series : oApp.database->rows<CISDOKL>().matching(CISDOKL::druh, "PP")) {
            series.set(CISDOKL::d5, "602000");
            oApp.database->update(series);
        }
        oApp.database->append(RecordOf<UCT1>().set(UCT1::id, 9702).set(UCT1::ucet, "602000"));
        oApp.database->append(
            RecordOf<UCTOSN>().set(UCTOSN::id, 9703).set(UCTOSN::ucet, "602000").set(UCTOSN::nazev, "Tržby"));
        // A material card, of the kind that the posting takes as material.
        oApp.database->append(RecordOf<SKLKARTA>()
                                  .set(SKLKARTA::id, 9701)
                                  .set(SKLKARTA::sklad, "001")
                                  .set(SKLKARTA::material, "GAZA-01")
                                  .set(SKLKARTA::nazev, "Gáza hydrofilní")
                                  .set(SKLKARTA::typ, "1")
                                  .set(SKLKARTA::mer_jed, "bal")
                                  .set(SKLKARTA::dan, "21.0")
                                  .set(SKLKARTA::stavpj, Decimal(30))
                                  .set(SKLKARTA::stavpoc, Decimal(30))
                                  .set(SKLKARTA::cenadod1, Decimal(25))
                                  .set(SKLKARTA::cenapj0, Decimal(40)));
    }

    using Posted = PostedDocument;
    static std::optional<Posted> posted(const char* table, const char* doklad) { return postedDocument(table, doklad); }
    static Rows linesOf(const char* table, const Record& document)
    {
        return oApp.database->rows(table).matching("id_hlava", document.get<int>("id"));
    }

    void newLine(std::initializer_list<std::pair<const char*, const char*>> cells) { typeLine(ui, cells); }
};

TEST_F(TypedDocuments, ACashReceiptPostsEachItemByItsRate)
{
    ui.menu("Doklady|Pokladní doklady");
    ui.press("pridejh");
    ui.enter("cmbDruh", "PP");
    ui.enter("txtDoklad", "PP250601");
    ui.enter("txtPokladna", "P1");
    ui.enter("txtPV", "P");
    ui.enter("txtZaplaceno", "12.05.2025");
    ui.enter("txtUskut", "12.05.2025");
    ui.page("Položky");
    // The VAT and the total follow the base; typed as a total, the base and VAT are taken out of it.
    newLine({{"text", "Dezinfekce"}, {"dan", "21.0"}, {"zaklad", "1000"}});
    EXPECT_EQ(ui.text("dph"), "210,00");
    ui.key(Qt::Key_Tab);
    EXPECT_EQ(ui.text("kcs"), "1210,00");
    newLine({{"text", "Příručka"}, {"dan", "15.0"}, {"zaklad", nullptr}, {"dph", nullptr}, {"kcs", "224"}});
    // A rate that the firm does not have is refused, and the document stays in its edit; the rate set right keeps the
    // total that was typed.
    ui.press("uloz");
    ui.answer("Neznámá sazba DPH (15.0)");
    for (int column = 0; column < 4; ++column)
        ui.key(Qt::Key_Backtab);
    ui.enter("dan", "12.0");
    EXPECT_EQ(ui.text("zaklad"), "200,00");
    ui.key(Qt::Key_Tab);
    EXPECT_EQ(ui.text("dph"), "24,00");
    ui.picture("host_cash_receipt_items");
    ui.press("uloz");

    const std::optional<Posted> receipt = posted("POKLAD", "PP250601");
    ASSERT_TRUE(receipt);
    for (const auto& [field, value] : std::initializer_list<std::pair<const char*, Decimal>>{
             {"zaklad22", 1000}, {"dan22", 210}, {"zaklad5", 200}, {"dan5", 24}, {"zaklad3", 0}, {"kcs", 1434}})
        EXPECT_EQ(receipt->document.get<Decimal>(field), value) << field;
    QStringList byRate;
    for (const Record& item : linesOf("POKLADR", receipt->document))
        byRate << item.get<Decimal>("zaklad22").toString(2) + " " + item.get<Decimal>("dan22").toString(2) + " " +
                      item.get<Decimal>("zaklad5").toString(2) + " " + item.get<Decimal>("dan5").toString(2);
    EXPECT_EQ(byRate, QStringList({"1000.00 210.00 0.00 0.00", "0.00 0.00 200.00 24.00"}));
    EXPECT_EQ(receipt->kcs, Decimal(1434));
    EXPECT_EQ(receipt->lines,
              QStringList({"Základ (21.0% DPH) 211000/604000 1000.00", "Základ (12.0% DPH) 211000/602000 200.00",
                           "DPH (21.0%) 211000/343021 210.00", "DPH (12.0%) 211000/343015 24.00"}));

    // An item that changes moves its amounts to its new rate, and the header with it.
    ui.press("zmena");
    ui.page("Položky");
    ui.choose("zibgrd2", "Příručka");
    ui.key(Qt::Key_Tab);
    ui.enter("dan", "0");
    ui.press("uloz");
    ui.answer("Přejete si přeúčtovat doklad ?", "Ano");
    const std::optional<Posted> changed = posted("POKLAD", "PP250601");
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->document.get<Decimal>("zaklad5"), Decimal());
    EXPECT_EQ(changed->document.get<Decimal>("zaklad0"), Decimal(224));
    EXPECT_EQ(changed->kcs, Decimal(1434));
    EXPECT_EQ(changed->lines, QStringList({"Základ 211000/604000 1224.00", "DPH (21.0%) 211000/343021 210.00"}));
    ui.closeWindow();
}

TEST_F(TypedDocuments, AStockIssuePostsItsRowsAtTheirValue)
{
    ui.menu("Doklady|Výdejky");
    ui.press("pridejh");
    ui.press("OK");
    ui.enter("cmbDruh", "SV");
    ui.enter("txtDoklad", "V250601");
    ui.page("Položky");
    newLine({{"material", "GAZA-01"}});
    ui.key(Qt::Key_Return);
    ui.enter("pocet", "4");
    ui.press("uloz");

    const std::optional<Posted> issue = posted("SKLPOH", "V250601");
    ASSERT_TRUE(issue);
    const std::optional<Record> row = linesOf("SKLPOHR", issue->document).first();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->get<QString>("typ"), "1");
    EXPECT_EQ(row->get<Decimal>("cenarad"), Decimal(100));
    EXPECT_EQ(row->get<int>("idkarta"), 9701);
    EXPECT_EQ(row->get<Decimal>("pocetpj"), Decimal(4));
    EXPECT_EQ(row->get<QString>("pv"), "V");
    EXPECT_EQ(row->get<QString>("sklad"), "001");
    EXPECT_EQ(issue->kcs, Decimal(100));
    EXPECT_EQ(issue->lines, QStringList({"Základ 504000/132000 100.00"}));
    ui.closeWindow();
}

TEST_F(TypedDocuments, AnIssuedInvoicePostsItsLinesInTheFirmsCurrency)
{
    struct Invoice {
        const char* doklad;
        const char* mena;
        const char* kurz;
        const char* cena;
        Decimal kcs;
    };
    // The same sale in crowns and in euros at 25.
    for (const Invoice& one : {Invoice{"250601", "CZK", "1", "100", 1000}, Invoice{"250602", "EUR", "25", "4", 40}}) {
        SCOPED_TRACE(one.doklad);
        ui.menu("Doklady|Vydané faktury");
        ui.press("pridejh");
        ui.enter("cmbDruh", "FV");
        ui.enter("txtDoklad", one.doklad);
        ui.enter("txtNazOdb", kPartner);
        ui.enter("txtVystavena", "12.05.2025");
        ui.enter("txtUskut", "12.05.2025");
        ui.enter("txtPripad", "12.05.2025");
        ui.enter("cmbMena", one.mena);
        ui.enter("txtKurz", one.kurz);
        ui.enter("txtZaklad22", "1000");
        ui.enter("txtDan22", "210");
        ui.enter("txtKcs", "1210");
        ui.page("Položky");
        newLine({{"material", nullptr},
                 {"nazev", "Dezinfekce rukou"},
                 {"dan", "21.0"},
                 {"pocet", "10"},
                 {"mer_jed", nullptr},
                 {"cena", one.cena},
                 {"sleva", nullptr}});
        EXPECT_EQ(ui.text("kcs"), one.kcs.toCzech(2));
        ui.press("uloz");

        const std::optional<Posted> invoice = posted("POH1", one.doklad);
        ASSERT_TRUE(invoice);
        const std::optional<Record> line = linesOf("POH1R", invoice->document).first();
        ASSERT_TRUE(line);
        EXPECT_EQ(line->get<Decimal>("kcs"), one.kcs);
        EXPECT_EQ(line->get<Decimal>("kcraduct"), Decimal(1000));
        EXPECT_EQ(invoice->kcs, Decimal(1210));
        EXPECT_EQ(invoice->lines,
                  QStringList({"Základ (21.0% DPH) 311000/604000 1000.00", "DPH (21.0%) 311000/343021 210.00"}));
        ui.closeWindow();
    }
}

TEST_F(TypedDocuments, AnInternalDocumentsItemsPostOnTheirOwnAccounts)
{
    ui.menu("Doklady|Interní doklady");
    ui.press("pridejh");
    ui.enter("cmbDruh", "UD");
    ui.enter("txtDoklad", "ID250601");
    ui.enter("txtUskut", "12.05.2025");
    ui.page("Položky");
    newLine({{"text", "Mzdy"}, {"md", "521000"}, {"d", "331000"}, {"kcs", "300"}});
    newLine({{"text", "Drobné výdaje"}, {"md", "518000"}, {"d", "395001"}, {"kcs", "120"}});
    ui.press("uloz");

    const std::optional<Posted> document = posted("UCT5", "ID250601");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->document.get<Decimal>("kcs"), Decimal(420));
    EXPECT_EQ(linesOf("UCT5R", document->document).sum("zaklad0"), Decimal(420));
    EXPECT_EQ(document->kcs, Decimal(420));
    EXPECT_EQ(document->lines,
              QStringList({"Základ (0% DPH) 521000/331000 300.00", "Základ (0% DPH) 518000/395001 120.00"}));
    ui.closeWindow();
}

} // namespace
} // namespace zepir::sibling
