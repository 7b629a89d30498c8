#include "fixture.h"
#include "framework/print/rendering.h"
#include "platform/expr/parser.h"
#include "platform/os/files.h"
#include "platform/report/codes.h"
#include "platform/report/template_parser.h"
#include "platform/table/declaration.h"
#include "sibling/reports/document_print.h"
#include "tables/cisico.h"
#include "tables/cisicok.h"
#include "tables/poh1.h"
#include "tables/poh1dz.h"
#include "tables/poh1r.h"
#include "tables/poh1z.h"
#include "tables/uct8.h"
#include "tables/uct8r.h"
#include "tables/uctosn1.h"

#include <QScopeGuard>

namespace zepir::sibling {
namespace {

TEST(DocumentPrint, BarCodesAndVatCodes)
{
    EXPECT_EQ(CarKod("8594001234561", 10), "859400123456");
    EXPECT_EQ(CarKod("85940012", 9), "8594001");
    EXPECT_EQ(CarKod("ABC-1", 1), "ABC-1");
    EXPECT_EQ(CarKod("8594001234561", 5), "");
    EXPECT_EQ(CarKod("85A4001234567", 10), "");
    EXPECT_EQ(dejEanPara(" 8594001234561 "),
              "cText=\"8594001234561\", nImageHeight=70, nFactor=2, lAddCheckDigit=.f., lShowStartStopChars=.f., "
              "nFontSize=8, nBarcodeType=151");
    const std::pair<std::pair<const char*, const char*>, const char*> types[] = {{{"012345678905", ""}, "161"},
                                                                                 {{"1234", "code39"}, "121"},
                                                                                 {{"1234", "QR"}, "110"},
                                                                                 {{"8594001234561", "UPCA"}, "161"}};
    for (const auto& [given, type] : types)
        EXPECT_TRUE(dejEanPara(given.first, given.second).endsWith(QString("nBarcodeType=") + type)) << given.first;
    // The report's bar code object draws what the parameters name.
    const Result<QImage> ean = codePicture(Symbology::Kit, dejEanPara("8594001234561"));
    ASSERT_TRUE(ean) << ean.error().text;
    EXPECT_GT(ean->width(), ean->height() / 10);
    EXPECT_FALSE(codePicture(Symbology::Kit, dejEanPara("ABC", "EAN13")));
    EXPECT_FALSE(codePicture(Symbology::Kit, "nBarcodeType=151"));

    EXPECT_TRUE(PocDan("d1") && PocDan("I1") && PocDan("EQ"));
    EXPECT_FALSE(PocDan("I1", true) || PocDan("") || PocDan("D") || PocDan("D1,D2"));
}

/// The texts of a rendering, a line each.
QStringList printedTexts(const ReportTemplate& report, const ReportData& data)
{
    const Result<Document> printed = renderReport(report, data, "", {});
    EXPECT_TRUE(printed) << (printed ? QString() : printed.error().text);
    QStringList texts;
    if (printed) {
        for (const PrintedPage& page : printed->pages) {
            for (const PageText& text : page.texts)
                texts << text.text;
        }
    }
    return texts;
}

TEST_F(HostFirm, HeaderAndFooterTextsByTheCustomersCountry)
{
    oApp.oPub.AddProperty("cZibFakZah", QString("Doma"));
    oApp.oPub.AddProperty("cZibZahZah", QString("Abroad"));
    oApp.oPub.AddProperty("cZibZahSpo", QString("Thank you"));
    for (const char* text : {"cZibZahlavi", "cZibPata"})
        oApp.oPub.AddProperty(text, QString("?"));
    // The calls print nothing; the template prints what they leave.
    const ReportTemplate report = parseTemplate(R"(band summary
row "{ZahText("")}{cZibZahlavi}|{ZahText("CZ")}{cZibZahlavi}|{ZahText("cz")}{cZibZahlavi}"
row "{SpoText("SK")}{cZibPata}|{SpoText("CZ")}{cZibPata}|"
)")
                                      .orThrow();
    Cursor rows = Cursor::temporary(TableDef{"pom", {{"id", FieldType::Integer}}});
    rows.appendBlank();
    ReportData data;
    data.cursor = &rows;
    EXPECT_EQ(printedTexts(report, data), QStringList({"Doma|Doma|Abroad", "Thank you||"}));
}

TEST_F(HostFirm, AnInvoiceSumsItsPricesPerCurrencyAndPrintsTheClausesOfItsVatCode)
{
    Cursor rows = Cursor::temporary(
        parseTable("table radky\n    kod C(5)\n    mena C(3)\n    cenao N(10,2)\n    cenav N(10,2)").orThrow());
    const std::pair<const char*, int> lines[] = {{"CZK", 100}, {"EUR", 10}, {"CZK", 50}, {"USD", 1},
                                                 {"GBP", 2},   {"PLN", 3},  {"HUF", 4}};
    for (const auto& [currency, price] : lines)
        rows.append(rows.blank()
                        .set("kod", QString(currency).left(1))
                        .set("mena", currency)
                        .set("cenao", Decimal(price))
                        .set("cenav", Decimal(price * 2)));
    // The caller starts the values that the template prints, which the helpers then set.
    for (int slot = 1; slot <= 5; ++slot) {
        oApp.oPub.AddProperty(QString("cMena%1").arg(slot), QString());
        oApp.oPub.AddProperty(QString("nCenaO%1").arg(slot), Decimal());
        oApp.oPub.AddProperty(QString("nCenaV%1").arg(slot), Decimal());
    }
    addToCollection("oZibFakPat", "D1", QString("Daň odvede zákazník."));
    addToCollection("oZibFakPat", "ZZ", QString("Obecná doložka."));
    addToCollection("oZibZahPat", "ZZ", QString("General clause."));
    for (const char* text : {"cZibDD", "cZibDDZZ", "lcObjednavka"})
        oApp.oPub.AddProperty(text, QString());
    const ReportTemplate report =
        parseTemplate(R"(row "{kod} {SumProdejCena(mena, cenao, cenav)} {zapisobjednavku("lcObjednavka", kod)}"
band summary
row "{DDText("", "D1")}{cZibDD} {cZibDDZZ}"
row "{DDText("SK", "D1")}{cZibDD}|{cZibDDZZ}"
row "{cMena1} {nCenaO1} {nCenaV1}, {cMena2} {nCenaO2}, {cMena5} {nCenaO5}, {lcObjednavka}"
)")
            .orThrow();
    ReportData data;
    data.cursor = &rows;
    // A preview and then the print: each sums the rows once.
    for (int run = 0; run < 2; ++run) {
        const QStringList texts = printedTexts(report, data);
        EXPECT_EQ(texts.mid(0, 2), QStringList({"C 0 Ano", "E 0 Ano"})) << run;
        EXPECT_EQ(texts.mid(7), QStringList({"Daň odvede zákazník. Obecná doložka.", "|General clause.",
                                             "CZK 150 300, EUR 10, PLN 3, H"}))
            << run;
    }
    EXPECT_EQ(collectionKeys("oMeny"), QStringList({"CZK", "EUR", "USD", "GBP", "PLN", "HUF"}))
        << "a sixth currency is kept but not summed";
    EXPECT_FALSE(oApp.oPub.find("cMena6"));
}

TEST_F(HostFirm, AProgramFileIsCopiedOutOnlyFromTheProgramFolder)
{
    const QString program = oApp.sys_projpath;
    const auto restore = qScopeGuard([&] { oApp.sys_projpath = program; });
    oApp.sys_projpath = folder / "program/";
    folder.write("program/tridy/bitmapy/logo.bmp", "BM");
    folder.write("tajne.txt", "heslo");
    const QString copy = ExtractFile("tridy/bitmapy/logo.bmp");
    ASSERT_FALSE(copy.isEmpty());
    EXPECT_EQ(*readFile(copy), "BM");
    EXPECT_EQ(toDisplay(oApp.oPub.find("lcTempTarget").value_or(QString())), copy);

    oApp.oPub.AddProperty("lcBitmapFolder", folder.path());
    EXPECT_TRUE(ExtractFile("tridy/bitmapy/logo.bmp").startsWith(folder / "TMP"));
    for (const QString& refused : QStringList{"../tajne.txt", folder / "tajne.txt", "chybi.bmp", ""})
        EXPECT_EQ(ExtractFile(refused), "") << refused;
}

TEST(DocumentPrint, RowAmounts)
{
    // Rate 25 for 1 unit, a coefficient that differs, a row within a crown of the invoice.
    EXPECT_EQ(dejKcRad(false, 1, 25, 0, 1000, "1000.50"_d, 2, 500, 20), 40);
    EXPECT_EQ(dejKcRad(true, 1, 25, 0, 1000, "1000.50"_d, 2, "60.005"_d, 20), 121);
    EXPECT_EQ(dejKcRad(false, 1, 25, 0, 1000, 1002, -2, 500, 20), 40);
    EXPECT_EQ(dejKcRad(true, 1, 25, 1, 1000, 1002, 1, 500, 20), 500);
    EXPECT_EQ(dejKcRad(true, 25, 25, 1, 1000, 1002, 1, 500, 20), 500);
    EXPECT_EQ(dejKcRad(false, 25, 100, 4, 1000, 1002, 3, 500, 20), 60);
    // A rate of 0 gives no amount in the foreign currency rather than a division by zero.
    EXPECT_EQ(dejKcRad(false, 1, 0, 1, 1000, 1000, 2, 500, 20), 0);
}

class InvoiceTables : public HostFirm {
protected:
    InvoiceTables()
    {
        fak.setAlias("fak");
        fak.append(RecordOf<POH1>().set(POH1::id, 1));
        lines.setAlias("radky");
        notes.setAlias("poh1z");
        advances.setAlias("poh1dz");
    }
    void addOrders(std::initializer_list<const char*> orders)
    {
        for (const char* order : orders)
            lines.append(
                RecordOf<POH1R>().set(POH1R::id, ++lastId).set(POH1R::id_hlava, 1).set(POH1R::objednavka, order));
    }
    void addNotes(std::initializer_list<const char*> numbers)
    {
        for (const char* number : numbers)
            notes.append(
                RecordOf<POH1Z>().set(POH1Z::id, ++lastId).set(POH1Z::id_hlava, 1).set(POH1Z::dl_zbozi, number));
    }

    CursorOf<POH1> fak = CursorOf<POH1>::temporary();
    CursorOf<POH1R> lines = CursorOf<POH1R>::temporary();
    CursorOf<POH1Z> notes = CursorOf<POH1Z>::temporary();
    CursorOf<POH1DZ> advances = CursorOf<POH1DZ>::temporary();
    int lastId = 0;
};

TEST_F(InvoiceTables, OrdersAndDeliveryNotesOnlyWhenThereAreSeveral)
{
    addOrders({"OBJ1", "OBJ1"});
    addNotes({"DL1"});
    {
        const FakeReport report(fak, lines, notes);
        EXPECT_EQ(ZobrazPrilohy("radky"), "");
    }
    addNotes({"DL2"});
    {
        const FakeReport report(fak, lines, notes);
        EXPECT_EQ(ZobrazPrilohy("radky"), "Dodací listy: DL1, DL2");
        EXPECT_EQ(ZobrazPrilohy("radky", 1), "");
    }
    addOrders({" OBJ0 ", ""});
    const FakeReport report(fak, lines, notes);
    EXPECT_EQ(ZobrazPrilohy("radky"), "Dodací listy: DL1, DL2\r\nObjednávky: OBJ0, OBJ1");
    EXPECT_EQ(ZobrazPrilohy("radky", 1), "Objednávky: OBJ0, OBJ1");
}

TEST_F(InvoiceTables, AdvanceRowsOfTheInvoiceByTheirPlaceInTheGroup)
{
    advances.append(RecordOf<POH1DZ>().set(POH1DZ::id, ++lastId).set(POH1DZ::id_hlava, 2).set(POH1DZ::zaklad2, 999));
    advances.append(RecordOf<POH1DZ>()
                        .set(POH1DZ::id, ++lastId)
                        .set(POH1DZ::id_hlava, 1)
                        .set(POH1DZ::zaklad2, 100)
                        .set(POH1DZ::dan2, 21));
    advances.append(RecordOf<POH1DZ>()
                        .set(POH1DZ::id, ++lastId)
                        .set(POH1DZ::id_hlava, 1)
                        .set(POH1DZ::zaklad2, 50)
                        .set(POH1DZ::dan2, "10.5"_d));
    const FakeReport report(fak, advances);
    EXPECT_EQ(advanceSum("zaklad2"), 150);
    EXPECT_EQ(advanceSum("dan2"), "31.5"_d);
    const auto godz = [](int row, const QString& expression = "RECNO()") {
        return GoDZ(row, expression, Value(1), "ID_HLAVA=FAK.ID", "poh1dz", "ID_HLAVA", false);
    };
    EXPECT_EQ(godz(0), Value(2));
    EXPECT_EQ(godz(2, "zaklad2 + dan2"), Value("60.5"_d));
    EXPECT_EQ(godz(3), Value(QString()));
    EXPECT_EQ(GoDZ(1, "zaklad2", {}, "zaklad2 < 100", "poh1dz", "", true), Value("50"_d));
}

TEST_F(InvoiceTables, TheAdvancesOfTheInvoiceAloneBetweenTwoBands)
{
    for (const auto& [invoice, base] : {std::pair{2, 999}, {1, 100}, {1, 50}})
        advances.append(
            RecordOf<POH1DZ>().set(POH1DZ::id, ++lastId).set(POH1DZ::id_hlava, invoice).set(POH1DZ::zaklad2, base));
    const ReportTemplate report = parseTemplate(R"(row "{NastavUpDz()}první {poh1dz.zaklad2}"
list poh1dz
    row "{zaklad2}"
end
row "{UvolniDz("poh1dz", "Fak")}všechny od {poh1dz.zaklad2}"
list poh1dz
    row "{zaklad2}"
end
)")
                                      .orThrow();
    ReportData data;
    data.cursor = &fak;
    data.cursors = {&advances};
    EXPECT_EQ(printedTexts(report, data),
              QStringList({"první 100", "100", "50", "všechny od 999", "999", "100", "50"}));
    EXPECT_FALSE(NastavUpDz()) << "outside a report";
}

TEST_F(InvoiceTables, TheRecipientsContactLine)
{
    Cursor document = Cursor::temporary(TableDef{"SKLPOH", {{"prijemce", FieldType::Character, 40}}});
    document.append(document.blank().set("prijemce", "Jana Malá"));
    CursorOf<CISICO> partner = CursorOf<CISICO>::temporary();
    partner.append(RecordOf<CISICO>().set(CISICO::id, 7));
    CursorOf<CISICOK> contacts = CursorOf<CISICOK>::temporary();
    contacts.append(RecordOf<CISICOK>()
                        .set(CISICOK::id, 1)
                        .set(CISICOK::id_hlava, 7)
                        .set(CISICOK::jmeno, "Jana Malá")
                        .set(CISICOK::telefon, "777 123 456"));
    oApp.oPub.AddProperty("lTiskKontakt", true);
    {
        const FakeReport report(document, partner, contacts);
        EXPECT_EQ(DejKontakt(), "777 123 456");
    }
    contacts.first();
    contacts.set(CISICOK::ulice, "Lipová 12");
    contacts.set(CISICOK::misto, "Chrudim");
    contacts.set(CISICOK::email, "jana@example.cz");
    {
        const FakeReport report(document, partner, contacts);
        EXPECT_EQ(DejKontakt(), "Lipová 12, Chrudim, Tel: 777 123 456, Email: jana@example.cz");
        oApp.oPub.AddProperty("lTiskKontakt", false);
        EXPECT_EQ(DejKontakt(), "Lipová 12, Chrudim");
    }
    document.first();
    document.set("prijemce", "Petr Velký");
    const FakeReport report(document, partner, contacts);
    EXPECT_EQ(DejKontakt(), "");
}

TEST_F(HostFirm, PostingSummaryAndCashDocumentPurposes)
{
    Cursor lines = Cursor::temporary(TableDef{"VYSLEDEK",
                                              {{"ur_text", FieldType::Character, 30},
                                               {"ur_kcs", FieldType::Numeric, 14, 2},
                                               {"gen_kcs", FieldType::Numeric, 14, 2},
                                               {"ud_dogener", FieldType::Logical},
                                               {"ev_kcs", FieldType::Numeric, 14, 2},
                                               {"cnt_porcis", FieldType::Integer}}});
    const auto add = [&](const char* text, Decimal amount, int document, Decimal documentAmount,
                         bool generated = false) {
        lines.append(lines.blank()
                         .set("ur_text", text)
                         .set(generated ? "gen_kcs" : "ur_kcs", amount)
                         .set("ud_dogener", generated)
                         .set("ev_kcs", documentAmount)
                         .set("cnt_porcis", document));
    };
    add("tržba", 100, 1, 130);
    add("DPH", 21, 1, 130);
    add("záloha", 9, 1, 130, true);
    add("", 5, 2, 5);
    add(" Tržba ", 50, 3, 50);
    SumPrehled2(lines);
    const auto pub = [](const QString& name) { return oApp.oPub.find(name).value_or(Value(QString("?"))); };
    // In the order of their third letters: "", "DPH", "ZÁLOHA", "TRŽBA".
    EXPECT_EQ(pub("sumprehled11"), Value(QString("Bez textu")));
    EXPECT_EQ(pub("sumprehled21"), Value(QString("DPH")));
    EXPECT_EQ(pub("sumprehled42"), Value(Decimal(150)));
    EXPECT_EQ(pub("sumprehledzaloha2"), Value(Decimal(9)));
    EXPECT_EQ(pub("sumprehled51"), Value(QString()));
    EXPECT_EQ(pub("sumprehled212"), Value(Decimal(185)));
    EXPECT_EQ(pub("sumprehled222"), Value(Decimal(185)));
    EXPECT_EQ(pub("sumprehled232"), Value(Decimal(0)));
    {
        const FakeReport report(lines);
        EXPECT_EQ(SumPrehled(1, 1), Value(QString("DPH"))); // without the empty text
        EXPECT_EQ(SumPrehled(3, 2), Value(Decimal(150)));
        EXPECT_EQ(SumPrehled(4, 1), Value(QString()));
    }

    Cursor headers =
        Cursor::temporary(TableDef{"POKLADNA", {{"id", FieldType::Integer}, {"Poznamka", FieldType::Character, 40}}});
    headers.append(headers.blank().set("id", 1).set("Poznamka", "Nákup"));
    Cursor rows = Cursor::temporary(TableDef{"POKLADNAR",
                                             {{"id_hlava", FieldType::Integer},
                                              {"poznamka", FieldType::Character, 40},
                                              {"variabil", FieldType::Character, 10}},
                                             {{"id_hlava"}}});
    for (const auto& [purpose, symbol] :
         {std::pair{"Nákup", "11"}, {"Poštovné", ""}, {"poštovné", "12"}, {"Poštovné", "12"}})
        rows.append(rows.blank().set("id_hlava", 1).set("poznamka", purpose).set("variabil", symbol));
    const Cursor purposes = PripravTiskPokDok(headers, rows, {});
    EXPECT_EQ(purposes.alias(), "VarUcely");
    const Record first = *purposes.rows().first();
    EXPECT_EQ(first.get<QString>("ucely"), "Nákup, Poštovné, poštovné");
    EXPECT_EQ(first.get<QString>("vary"), "11, 12, 12");
    EXPECT_EQ(oApp.oPub.find("lnTiskTyp"), Value(2));
}

TEST_F(HostFirm, ATaxRecordsReportHasItsColumnsPrepared)
{
    oApp.database->append(RecordOf<UCTOSN1>().set(UCTOSN1::ucet, "2.01.").set(UCTOSN1::nazev, "Tržby"));
    for (const auto& [id, direction, amount] : {std::tuple{1, "P", 120}, {2, "V", 80}}) {
        oApp.database->append(RecordOf<UCT8>()
                                  .set(UCT8::id, id)
                                  .set(UCT8::doklad, QString("D%1").arg(id))
                                  .set(UCT8::pv, direction)
                                  .set(UCT8::kcs, amount));
        oApp.database->append(RecordOf<UCT8R>()
                                  .set(UCT8R::id, 10 + id)
                                  .set(UCT8R::id_hlava, id)
                                  .set(UCT8R::sloupec, "2.01.")
                                  .set(UCT8R::kcs, amount));
    }
    const ReportTemplate report = parseTemplate(R"(@Priprava NaplnUct8p2 2 false true
list uct8h
    row "{S201} | {S202}"
end
list uct8p
    row "{doklad} {S201}"
end
)")
                                      .orThrow();
    ReportData data;
    data.condition = parseExpr("pv = 'P'").orThrow();
    const Result<Document> printed = renderReport(report, data, "", {});
    ASSERT_OK(printed);
    QStringList texts;
    for (const PrintedPage& page : printed->pages) {
        for (const PageText& text : page.texts)
            texts << text.text;
    }
    EXPECT_EQ(texts, QStringList({"Tržby | Zdanitelné příjmy celkem", "D1 120", "Celkem 120"}));
}

} // namespace
} // namespace zepir::sibling
