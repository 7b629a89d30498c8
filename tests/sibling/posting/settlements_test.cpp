#include "framework/context/aplikace.h"
#include "sibling/core/settings.h"
#include "sibling/posting/typed_documents.h"
#include "sibling/posting/zibuct.h"
#include "support/print/fake_printers.h"
#include "support/print/report_text.h"
#include "support/sibling/seeded_host.h"

#include <QMessageBox>

namespace zepir::sibling {
namespace {

/// Payments and set-offs of the seeded invoice of May (250501, 1 210) and received invoice 250011 (1 210), typed into
/// their windows.
class Settlements : public SeededHost, public testing::WithParamInterface<const char*> {
protected:
    Settlements() : SeededHost(GetParam())
    {
        for (const Setting<bool>* each : {&fconfig.lZibAutoFakVyd, &fconfig.lZibAutoFakPri, &fconfig.lZibAutoPokl,
                                          &fconfig.lZibAutoBan, &fconfig.lZibAutoZapoc})
            each->set(true);
    }

    /// Saves the seeded document again, which posts it.
    void post(const char* window, const char* doklad)
    {
        ui.menu(window);
        ui.choose("zibgrd1", doklad);
        ui.press("zmena");
        ui.press("uloz");
        EXPECT_EQ(qobject_cast<QMessageBox*>(&ui.window()), nullptr) << doklad << " is posted without a word";
        ui.closeWindow();
    }

    /// A new set-off of 15 May with a line of each amount for each invoice named, typed up to its save.
    void typeSetOff(const std::vector<std::pair<const char*, const char*>>& lines)
    {
        ui.menu("Doklady|Zápočty");
        ui.press("pridejh");
        ui.choose("cmbDruh", "ZT");
        ui.enter("txtZaplaceno", "15.05.2025");
        ui.page("Položky");
        for (const auto& [invoice, amount] : lines) {
            typeSetOffLine(ui, invoice, QString("Zápočet ") + invoice, amount);
        }
        ui.press("uloz");
    }

    /// A new cash receipt of 20 May on the desk P1 whose line pays the invoice of May by its symbol, typed up to its
    /// save; its number.
    QString typeReceiptPayingTheInvoice()
    {
        ui.menu("Doklady|Pokladní doklady");
        ui.press("pridejh");
        ui.choose("cmbDruh", "PP");
        const QString receipt = ui.text("txtDoklad").trimmed();
        ui.enter("txtPokladna", "P1");
        ui.enter("txtPv", "P");
        ui.enter("txtZaplaceno", "20.05.2025");
        ui.page("Položky");
        typeLine(ui, {{"text", "Úhrada faktury"},
                      {"dan", nullptr},
                      {"zaklad", nullptr},
                      {"dph", nullptr},
                      {"kcs", nullptr},
                      {"stred", nullptr},
                      {"zakazka", nullptr},
                      {"variabil", qPrintable(stored("POH1", "250501").get<QString>("variabil").trimmed())}});
        ui.key(Qt::Key_Tab);
        return receipt;
    }

    static Record stored(const char* table, const char* doklad)
    {
        return *oApp.database->rows(table).matching("doklad", doklad).first();
    }

    /// Each column of an invoice's expected entry with what it expects and what is realised of it.
    static QStringList expectedEntry(const char* table, const char* doklad)
    {
        QStringList lines;
        for (const Record& line :
             oApp.database->rows("UCT9R").matching("id_hlava", stored(table, doklad).value("id_denik")))
            lines << line.get<QString>("sloupec").trimmed() + " " + line.get<Decimal>("kcs").toString(2) + " " +
                         line.get<Decimal>("real_kcs").toString(2);
        lines.sort();
        return lines;
    }

    /// The side, column and amount of each line of a document's money journal entry.
    static QStringList moneyEntry(const Record& document)
    {
        QStringList lines;
        for (const Record& line : oApp.database->rows("UCT8R").matching("id_hlava", document.value("id_denik")))
            lines << line.get<QString>("pv").trimmed() + " " + line.get<QString>("sloupec").trimmed() + " " +
                         line.get<Decimal>("kcs").toString(2);
        lines.sort();
        return lines;
    }
};

using TaxRecordsSettlements = Settlements;

TEST_P(Settlements, ASetOffSettlesAsMuchOfEachSideOrIsRefused)
{
    // One side only, or sides of different amounts, settle nothing.
    typeSetOff({{"250501", "500"}});
    ui.answer("Zápočet započítává pohledávky a závazky ve stejné výši: pohledávky činí 500,00 Kč, závazky 0,00 Kč.");
    ui.page("Položky");
    typeSetOffLine(ui, "250011", "Zápočet 250011", "400");
    ui.press("uloz");
    ui.answer("Zápočet započítává pohledávky a závazky ve stejné výši: pohledávky činí 500,00 Kč, závazky 400,00 Kč.");
    ui.press("vratit");
    ui.closeWindow();
    EXPECT_FALSE(oApp.database->rows("ZAPOC1")
                     .matching("druh", "ZT")
                     .where([](const Record& row) { return row.get<QDate>("zaplaceno") == QDate(2025, 5, 15); })
                     .exists());

    // As much of each: the set-off is what one side settles, and each invoice is paid its line.
    typeSetOff({{"250501", "500"}, {"250011", "500"}});
    EXPECT_EQ(qobject_cast<QMessageBox*>(&ui.window()), nullptr) << "saved without a word";
    ui.closeWindow();
    const Record setOff =
        *oApp.database->rows("ZAPOC1")
             .where([](const Record& row) { return row.get<QDate>("zaplaceno") == QDate(2025, 5, 15); })
             .first();
    EXPECT_EQ(setOff.get<Decimal>("kcs"), Decimal(500));
    EXPECT_EQ(stored("POH1", "250501").get<Decimal>("zaplkcs"), Decimal(500));
    EXPECT_EQ(stored("ZAV1", "250011").get<Decimal>("zaplkcs"), Decimal(500));
    if (!fconfig.lZibDanEvid()) {
        QStringList journal;
        for (const Record& line : oApp.database->rows("UCT2R").matching("id_hlava", setOff.value("id_denik")))
            journal << line.get<QString>("md").trimmed() + "/" + line.get<QString>("d").trimmed() + " " +
                           line.get<Decimal>("kcs").toString(2);
        EXPECT_EQ(journal, QStringList({"321000/311000 500.00"}));
    }
}

// A set-off line settles no more than its document still owes, checked as the set-off is written.
TEST_P(Settlements, ASetOffSettlesNoMoreThanItsDocumentsStillOwe)
{
    typeSetOff({{"250501", "1210"}, {"250011", "1210"}});
    EXPECT_EQ(qobject_cast<QMessageBox*>(&ui.window()), nullptr) << "saved without a word";
    ui.closeWindow();

    // Both paid whole now: another 121 of each is refused, and neither is paid beyond its total.
    typeSetOff({{"250501", "121"}, {"250011", "121"}});
    ui.answer("Doklad 250501 zbývá uhradit jen 0,00 Kč, ne 121,00 Kč.");
    ui.press("vratit");
    ui.closeWindow();
    EXPECT_EQ(stored("POH1", "250501").get<Decimal>("zaplkcs"), Decimal(1210));
    EXPECT_EQ(stored("ZAV1", "250011").get<Decimal>("zaplkcs"), Decimal(1210));
    EXPECT_EQ(oApp.database->rows("ZAPOC1")
                  .where([](const Record& row) { return row.get<QDate>("zaplaceno") == QDate(2025, 5, 15); })
                  .count(),
              1);
}

// The overview of the set-offs holds a set-off's amount against what it posts: in tax records against each side that
// it realises, not against the income and the expense together.
TEST_P(Settlements, TheOverviewOfSetOffsFindsASetOffOfBothSidesRight)
{
    post("Doklady|Vydané faktury", "250501");
    post("Doklady|Přijaté faktury", "250011");
    typeSetOff({{"250501", "1210"}, {"250011", "1210"}});
    EXPECT_EQ(qobject_cast<QMessageBox*>(&ui.window()), nullptr) << "saved without a word";
    ui.closeWindow();
    const QString doklad =
        oApp.database->rows("ZAPOC1")
            .where([](const Record& row) { return row.get<QDate>("zaplaceno") == QDate(2025, 5, 15); })
            .first()
            ->get<QString>("doklad")
            .trimmed();

    FakePrinters printers;
    ui.menu("Doklady|Přehled zaúčtování...");
    ui.choose("cmbEvidence", "ZAPOC1");
    ui.check("chkObdobi");
    ui.enter("txtOd", "15.05.2025");
    ui.enter("txtDo", "15.05.2025");
    ui.press("OK");
    ui.press("Tisk");
    ASSERT_FALSE(printers.jobs.empty());
    const QString printed = pdfText(printers.jobs.back().pdf);
    ui.press("Konec");
    EXPECT_THAT(printed, HasText(doklad));
    EXPECT_THAT(printed, HasText("1 210,00"));
    EXPECT_THAT(printed, testing::Not(HasText("Nesouhlasí")));
    EXPECT_THAT(printed, HasText("Dokladů: 1 z toho nesouhlasí: 0"));
}

INSTANTIATE_TEST_SUITE_P(BothFirms, Settlements, testing::Values(kDoubleEntryFirm, kTaxRecordsFirm),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param == kDoubleEntryFirm ? "DoubleEntry" : "TaxRecords");
                         });

// The sample's cash series and set-offs are tied to no receivables: what pays an invoice realises it all the same.
TEST_P(TaxRecordsSettlements, WhatPaysAnInvoiceRealisesItsBaseAndVatWhateverItsSeriesOrSide)
{
    post("Doklady|Vydané faktury", "250501");
    post("Doklady|Přijaté faktury", "250011");
    ASSERT_EQ(expectedEntry("POH1", "250501"), QStringList({"P01 1000.00 0.00", "P90 210.00 0.00"}));

    // A cash receipt of a series tied to no receivables pays the issued invoice by its symbol.
    const QString receipt = typeReceiptPayingTheInvoice();
    ui.press("uloz");
    EXPECT_EQ(qobject_cast<QMessageBox*>(&ui.window()), nullptr) << "no posting error stands in front";
    ui.closeWindow();
    EXPECT_EQ(expectedEntry("POH1", "250501"), QStringList({"P01 1000.00 1000.00", "P90 210.00 210.00"}));
    EXPECT_EQ(moneyEntry(stored("POKLAD", qPrintable(receipt))), QStringList({"P P01 1000.00", "P P90 210.00"}));

    // A statement whose header names no side pays the received invoice by its line's symbol.
    ui.menu("Doklady|Bankovní výpisy");
    ui.press("pridejh");
    ui.choose("cmbDruh", "BV");
    const QString statement = ui.text("txtDoklad").trimmed();
    ui.enter("txtBanucet", "B1");
    ui.enter("txtZaplaceno", "21.05.2025");
    ui.page("Položky");
    ui.press("cmdNovyRadek");
    ui.enter("variabil", stored("ZAV1", "250011").get<QString>("variabil").trimmed());
    ui.key(Qt::Key_Tab);
    ui.press("uloz");
    EXPECT_EQ(qobject_cast<QMessageBox*>(&ui.window()), nullptr) << "no posting error stands in front";
    ui.closeWindow();
    EXPECT_EQ(expectedEntry("ZAV1", "250011"), QStringList({"V02 1000.00 1000.00", "V90 210.00 210.00"}));
    EXPECT_EQ(moneyEntry(stored("BANKA", qPrintable(statement))), QStringList({"V V02 1000.00", "V V90 210.00"}));
}

TEST_P(TaxRecordsSettlements, ASetOffRealisesEachInvoiceOnItsOwnSide)
{
    post("Doklady|Vydané faktury", "250501");
    post("Doklady|Přijaté faktury", "250011");
    typeSetOff({{"250501", "1210"}, {"250011", "1210"}});
    EXPECT_EQ(qobject_cast<QMessageBox*>(&ui.window()), nullptr) << "no posting error stands in front";
    ui.closeWindow();
    EXPECT_EQ(expectedEntry("POH1", "250501"), QStringList({"P01 1000.00 1000.00", "P90 210.00 210.00"}));
    EXPECT_EQ(expectedEntry("ZAV1", "250011"), QStringList({"V02 1000.00 1000.00", "V90 210.00 210.00"}));
    const Record setOff =
        *oApp.database->rows("ZAPOC1")
             .where([](const Record& row) { return row.get<QDate>("zaplaceno") == QDate(2025, 5, 15); })
             .first();
    EXPECT_EQ(setOff.get<Decimal>("kcs"), Decimal(1210));
    EXPECT_EQ(moneyEntry(setOff), QStringList({"P P01 1000.00", "P P90 210.00", "V V02 1000.00", "V V90 210.00"}))
        << "neither income of its column nor twice its amount";
}

// A line beside them that pays nothing would be lost from the money journal: the save refuses the document.
TEST_P(TaxRecordsSettlements, APaymentWithALineThatPaysNothingIsNotSaved)
{
    post("Doklady|Vydané faktury", "250501");
    const QString receipt = typeReceiptPayingTheInvoice();
    typeLine(ui, {{"text", "Prodej"}, {"dan", "21.0"}, {"zaklad", "100"}});
    ui.press("uloz");
    EXPECT_EQ(ui.title(), "Chyby při ukládání dokladu");
    EXPECT_THAT(ui.items("lstBugy"), testing::ElementsAre(kUnpairedBesidePayment));
    EXPECT_EQ(ui.text("txtBug"),
              "Doklad nebyl uložen. Položka na částku 121,00 CZK není spárována s fakturou. Uložte ji samostatným "
              "dokladem.");
    ui.closeWindow();
    ui.press("vratit");
    ui.closeWindow();
    EXPECT_FALSE(oApp.database->rows("POKLAD").matching("doklad", receipt).exists());
    EXPECT_EQ(expectedEntry("POH1", "250501"), QStringList({"P01 1000.00 0.00", "P90 210.00 0.00"}));
}

INSTANTIATE_TEST_SUITE_P(TaxRecords, TaxRecordsSettlements, testing::Values(kTaxRecordsFirm));

} // namespace
} // namespace zepir::sibling
