#include "framework/context/aplikace.h"
#include "sibling/core/settings.h"
#include "sibling/posting/typed_documents.h"
#include "support/sibling/seeded_host.h"

namespace zepir::sibling {
namespace {

/// What a cash or bank document's lines may hold, typed through the windows of each kind of firm.
class MoneyLines : public SeededHost, public testing::WithParamInterface<const char*> {
protected:
    MoneyLines() : SeededHost(GetParam())
    {
        for (const Setting<bool>* each : {&fconfig.lZibAutoPokl, &fconfig.lZibAutoBan})
            each->set(QString(GetParam()) == kDoubleEntryFirm);
    }

    /// A new cash document of the series with one line, typed up to its save; its number.
    QString beginCash(const char* series, std::initializer_list<std::pair<const char*, const char*>> cells,
                      const char* day = "12.05.2025")
    {
        ui.menu("Doklady|Pokladní doklady");
        ui.press("pridejh");
        ui.choose("cmbDruh", series);
        const QString doklad = ui.text("txtDoklad").trimmed();
        ui.enter("txtZaplaceno", day);
        ui.enter("txtUskut", day);
        ui.page("Položky");
        if (cells.size() > 0)
            typeLine(ui, cells);
        return doklad;
    }

    static bool stored(const char* table, const QString& doklad)
    {
        return oApp.database->rows(table).matching("doklad", doklad).exists();
    }
    static Decimal desk()
    {
        return oApp.database->rows("POKLADNY").matching("pokladna", "P1").first()->get<Decimal>("stav");
    }
};

TEST_P(MoneyLines, ACashDocumentOfNothingOrLessIsRefused)
{
    const Decimal before = desk();
    const struct {
        const char* what;
        std::initializer_list<std::pair<const char*, const char*>> cells;
        const char* refusal;
    } cases[] = {
        {"negative line",
         {{"text", "Prodej"}, {"dan", "21.0"}, {"zaklad", "-100"}},
         "Pokladní doklad nemůže mít zápornou částku."},
        {"line of nothing",
         {{"text", "Prodej"}, {"dan", "21.0"}, {"zaklad", "0"}},
         "Pokladní doklad s nulovou částkou nemůže být uložen."},
        {"no line", {}, "Pokladní doklad s nulovou částkou nemůže být uložen."},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.what);
        const QString doklad = beginCash("PP", one.cells);
        ui.key(Qt::Key_Tab);
        ui.press("uloz");
        ui.answer(one.refusal);
        ui.press("vratit");
        ui.closeWindow();
        EXPECT_FALSE(stored("POKLAD", doklad));
    }
    EXPECT_EQ(desk(), before);
}

TEST_P(MoneyLines, AnExpenseBeyondTheDesksBalanceIsAskedAbout)
{
    // What the desk holds goes without a word.
    QString doklad = beginCash("PV", {{"text", "Nákup"}, {"dan", "21.0"}, {"zaklad", "10"}});
    ui.key(Qt::Key_Tab);
    ui.press("uloz");
    ui.closeWindow();
    EXPECT_TRUE(stored("POKLAD", doklad));

    const Decimal before = desk();
    const QString question = QString("Pokladna P1 má jen %1 Kč; výdej by její stav snížil na %2 Kč. Přejete si doklad "
                                     "přesto uložit?")
                                 .arg(before.toGrouped(2), (before - Decimal(1210000)).toGrouped(2));
    doklad = beginCash("PV", {{"text", "Nákup"}, {"dan", "21.0"}, {"zaklad", "1000000"}});
    ui.key(Qt::Key_Tab);
    ui.press("uloz");
    ui.answer(question, "Ne");
    ui.press("vratit");
    ui.closeWindow();
    EXPECT_FALSE(stored("POKLAD", doklad));
    EXPECT_EQ(desk(), before);

    doklad = beginCash("PV", {{"text", "Nákup"}, {"dan", "21.0"}, {"zaklad", "1000000"}});
    ui.key(Qt::Key_Tab);
    ui.press("uloz");
    ui.answer(question, "Ano");
    ui.closeWindow();
    EXPECT_TRUE(stored("POKLAD", doklad));
    EXPECT_EQ(desk(), before - Decimal(1210000));
}

TEST_P(MoneyLines, ANegativeAmountTypedBeforeASymbolIsNotTurnedIntoThePayment)
{
    ui.menu("Doklady|Přijaté faktury");
    typeReceivedInvoice(
        ui,
        {.issued = "10.05.2025", .arrived = "12.05.2025", .supply = "10.05.2025", .variabil = "6001", .base = "100"});
    ui.closeWindow();
    const QString doklad = beginCash("PV", {{"text", "Úhrada"},
                                            {"dan", nullptr},
                                            {"zaklad", nullptr},
                                            {"dph", nullptr},
                                            {"kcs", "-500"},
                                            {"stred", nullptr},
                                            {"zakazka", nullptr},
                                            {"variabil", "6001"}});
    ui.key(Qt::Key_Tab);
    ui.press("uloz");
    ui.answer("Položka, která hradí doklad, nemůže mít zápornou částku.");
    ui.press("vratit");
    ui.closeWindow();
    EXPECT_FALSE(stored("POKLAD", doklad));
    EXPECT_EQ(oApp.database->rows("ZAV1").matching("variabil", "6001").first()->get<Decimal>("zaplkcs"), Decimal());
}

TEST_P(MoneyLines, ABankLineOfLettersIsNoAmount)
{
    ui.menu("Doklady|Bankovní výpisy");
    const QString statement = startStatement(ui, "B1", "13.05.2025");
    ui.page("Položky");
    typeStatementLine(ui, "Vklad", "221000", "311000", "abc");
    ui.key(Qt::Key_Tab);
    ui.press("uloz");
    ui.answer("Řádek výpisu \"Vklad\" nemá částku.");
    ui.press("vratit");
    ui.closeWindow();
    EXPECT_FALSE(stored("BANKA", statement));
}

TEST_P(MoneyLines, ACaseOfAnotherYearIsPostedWhereTheFirmsYearTakesIt)
{
    fconfig.lZibAutoPokl.set(true);
    const struct {
        const char* day;
        const char* period;
    } cases[] = {{"15.12.2024", "01"}, {"10.01.2026", "12"}};
    for (const auto& one : cases) {
        SCOPED_TRACE(one.day);
        const QString doklad = beginCash("PP", {{"text", "Prodej"}, {"dan", "21.0"}, {"zaklad", "100"}}, one.day);
        ui.key(Qt::Key_Tab);
        const QString month = QString("sl") + one.period;
        const Decimal column = oApp.database->rows("UCT10").sum(month);
        ui.press("uloz");
        ui.answer(QString("Datum účetního případu %1 leží mimo účetní rok firmy (01.01.2025 - 31.12.2025). Doklad se "
                          "zaúčtuje do období %2 účetního roku 01.01.2025 - 31.12.2025. Přejete si doklad přesto "
                          "uložit?")
                      .arg(one.day, one.period),
                  "Ano");
        ui.closeWindow();
        const std::optional<Record> receipt = oApp.database->rows("POKLAD").matching("doklad", doklad).first();
        ASSERT_TRUE(receipt);
        // The accounting journal posts it in that period; the tax records' money journal counts it in that month.
        if (QString(GetParam()) == kDoubleEntryFirm) {
            const std::optional<Record> journal =
                oApp.database->rows("UCT2").matching("id", receipt->get<int>("id_denik")).first();
            ASSERT_TRUE(journal);
            EXPECT_EQ(journal->get<QString>("obdobi"), one.period);
        } else {
            EXPECT_EQ(oApp.database->rows("UCT10").sum(month) - column, Decimal(121));
        }
    }
}

TEST_P(MoneyLines, ALinesProductBeyondAnyAmountIsRefusedAtItsBox)
{
    ui.menu("Doklady|Vydané faktury");
    ui.press("pridejh");
    ui.choose("cmbDruh", "FV");
    const QString invoice = ui.text("txtDoklad").trimmed();
    ui.enter("txtNazOdb", kPartner);
    ui.page("Položky");
    typeLine(ui, {{"material", nullptr},
                  {"nazev", "Přístroj"},
                  {"dan", "21.0"},
                  {"pocet", "99999999999"},
                  {"mer_jed", nullptr},
                  {"cena", "99999999"}});
    ui.answer("Částka položky je příliš velká, do pole Celkem se nevejde.");
    ui.press("vratit");
    ui.closeWindow();
    EXPECT_FALSE(oApp.database->rows("POH1").matching("doklad", invoice).exists());
}

TEST_P(MoneyLines, AStatementInCrownsSaysWhyItFindsNoInvoiceInEuros)
{
    const Record invoice = *oApp.database->rows("POH1").matching("doklad", "250003").first();
    ASSERT_EQ(invoice.get<QString>("mena").trimmed(), "EUR");
    const QByteArray symbol = invoice.get<QString>("variabil").trimmed().toLatin1();
    ui.menu("Doklady|Bankovní výpisy");
    ui.press("pridejh");
    ui.choose("cmbDruh", "BV");
    ui.enter("txtBanucet", "B1");
    ui.enter("txtZaplaceno", "13.05.2025");
    ui.page("Položky");
    typeLine(ui, {{"variabil", symbol.constData()}});
    ui.answer("Doklad 250003 s variabilním symbolem " + QString(symbol) +
              " je v měně EUR. Doklad v měně CZK ho uhradit nemůže.");
    ui.press("vratit");
    ui.closeWindow();
    EXPECT_EQ(oApp.database->rows("POH1").matching("doklad", "250003").first()->get<Decimal>("zaplkcs"),
              invoice.get<Decimal>("zaplkcs"));
}

TEST_P(MoneyLines, EveryRowOfASplitLineKeepsItsText)
{
    const QString doklad = beginCash("PP", {{"text", "Prodej"}, {"dan", "21.0"}, {"zaklad", "1000"}});
    ui.key(Qt::Key_Tab);
    ui.press("cmdRozepis");
    // Each row is given its VAT as well, which a base does not bring.
    ui.enter("txtNovZaklad221", "700");
    ui.enter("txtNovDan221", "147");
    ui.press("cmdPrekop1");
    ui.enter("txtNovZaklad222", "300");
    ui.enter("txtNovDan222", "63");
    ui.press("OK");
    ui.press("uloz");
    ui.closeWindow();
    const std::optional<Record> receipt = oApp.database->rows("POKLAD").matching("doklad", doklad).first();
    ASSERT_TRUE(receipt);
    QStringList lines;
    for (const Record& line : oApp.database->rows("POKLADR").matching("id_hlava", receipt->get<int>("id")))
        lines << line.get<QString>("text").trimmed() + " " + line.get<Decimal>("zaklad").toString(2);
    std::ranges::sort(lines);
    EXPECT_EQ(lines, QStringList({"Prodej 300.00", "Prodej 700.00"}));
}

TEST_P(MoneyLines, AClosedWindowGivesTheDeskBackToTheOneInFrontBeforeIt)
{
    ui.menu("Doklady|Vydané faktury");
    ui.menu("Doklady|Pokladní doklady");
    ui.menu("Firma|Účtový rozvrh");
    ui.closeWindow();
    EXPECT_EQ(ui.title(), "Pokladní doklady");
    ui.closeWindow();
    EXPECT_EQ(ui.title(), "Vydané faktury");
    ui.closeWindow();
}

INSTANTIATE_TEST_SUITE_P(Firms, MoneyLines, testing::Values(kDoubleEntryFirm, kTaxRecordsFirm),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return QString(info.param) == kDoubleEntryFirm ? "DoubleEntry" : "TaxRecords";
                         });

} // namespace
} // namespace zepir::sibling
