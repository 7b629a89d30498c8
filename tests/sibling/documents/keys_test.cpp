#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/context/sezeni.h"
#include "sibling/core/settings.h"
#include "sibling/posting/typed_documents.h"
#include "support/print/fake_printers.h"
#include "support/sibling/seeded_host.h"

#include <QTabWidget>
#include <QTableView>

namespace zepir::sibling {
namespace {

using DocumentKeys = SeededHost;

TEST_F(DocumentKeys, KeepOneWindowTurnThePagesAndAddALineFromTheKeyboard)
{
    FakePrinters printers;
    ui.menu("Doklady|Vydané faktury");
    // The agenda's menu row chosen again brings back its one window.
    QWidget* const invoices = &ui.window();
    ui.menu("Doklady|Vydané faktury");
    EXPECT_EQ(&ui.window(), invoices);
    EXPECT_EQ(oApp.oSession->openForms().size(), 1U);
    auto& pages = dynamic_cast<QTabWidget&>(ui.widget("Zibpgf1"));
    QStringList keys;
    for (int page = 0; page < pages.count(); ++page)
        keys << QKeySequence::mnemonic(pages.tabText(page)).toString();
    EXPECT_EQ(keys, QStringList({"Alt+S", "Alt+D", "Alt+P", "Alt+Z"}));

    ui.choose("zibgrd1", "250009");
    ui.key(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(pages.currentIndex(), 1);
    ui.press("zmena");
    ui.key(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(pages.currentIndex(), 2);
    const auto& lines = dynamic_cast<const QTableView&>(ui.widget("zibgrd2"));
    const int before = lines.model()->rowCount();
    ui.key(Qt::Key_Insert);
    EXPECT_EQ(lines.model()->rowCount(), before + 1);
    ui.press("vratit");
    ui.key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(pages.currentIndex(), 1);

    // Ctrl+P switches the list's filter, as in every agenda, and prints nothing; the toolbar prints.
    ui.page("Seznam");
    ui.key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(ui.title(), "Vydané faktury");
    EXPECT_TRUE(printers.jobs.empty());
    ui.press("tisk");
    ui.press("Tisk");
    EXPECT_FALSE(printers.jobs.empty());
    ui.press("Konec");
    ui.closeWindow();
}

TEST_F(DocumentKeys, EveryDocumentWindowNamesItsListPage)
{
    for (const char* window : {"Doklady|Příjemky", "Doklady|Výdejky", "Doklady|Pokladní doklady"}) {
        ui.menu(window);
        const auto& pages = dynamic_cast<QTabWidget&>(ui.widget("Zibpgf1"));
        EXPECT_EQ(QString(pages.tabText(0)).remove('&'), "Seznam") << window;
        EXPECT_EQ(QKeySequence::mnemonic(pages.tabText(0)).toString(), "Alt+S") << window;
        ui.closeWindow();
    }
}

TEST_F(DocumentKeys, ANewReceivedInvoiceOffersItsOwnSeriesAndTakesItsPartnerAndDatesAsTyped)
{
    oApp.oMojeAplikace->setDatum(QDate(2025, 5, 12));
    ui.menu("Doklady|Přijaté faktury");
    ui.press("pridejh");
    const QStringList series = ui.items("cmbDruh");
    ASSERT_EQ(series.size(), 1);
    EXPECT_TRUE(series.front().startsWith("FD")) << series.front().toStdString();
    for (const char* date : {"txtVystavena", "txtUskut"})
        EXPECT_EQ(ui.text(date), "12.05.2025") << date;
    EXPECT_EQ(ui.text("txtSplatnost"), "11.06.2025") << "due after the firm's thirty days";
    // A later date of issue moves the supply and the due date with it.
    ui.enter("txtSplatnost", "26.05.2025");
    ui.enter("txtVystavena", "14.05.2025");
    EXPECT_EQ(ui.text("txtUskut"), "14.05.2025");
    EXPECT_EQ(ui.text("txtSplatnost"), "28.05.2025");
    ui.enter("txtNazev", "Zdravotnické potřeby Novák s.r.o.");
    EXPECT_EQ(ui.text("txtIco"), "27074358");
    ui.press("vratit");
    ui.closeWindow();
    oApp.oMojeAplikace->setDatum({});
}

TEST_F(DocumentKeys, AnInvoiceFallsDueAfterItsPartnersDaysElseAfterTheFirms)
{
    for (const auto& [ico, days] : {std::pair{"45274649", 20}, {"61859575", 0}}) {
        Record partner = *oApp.database->rows("CISICO").matching("ico", ico).first();
        oApp.database->update(partner.set("splatnost", Decimal(days)));
    }
    oApp.oMojeAplikace->setDatum(QDate(2025, 5, 12));
    ui.menu("Doklady|Vydané faktury");
    ui.press("pridejh");
    EXPECT_EQ(ui.text("txtSplatnost"), "11.06.2025");
    ui.enter("txtNazOdb", "Lékárna U Zlatého lva");
    EXPECT_EQ(ui.text("txtSplatnost"), "01.06.2025") << "the partner's twenty days";
    ui.enter("txtNazOdb", "Ordinace praktického lékaře");
    EXPECT_EQ(ui.text("txtIcoOdb"), "61859575");
    EXPECT_EQ(ui.text("txtSplatnost"), "11.06.2025") << "a partner without days of his own";
    ui.press("vratit");
    ui.closeWindow();
    oApp.oMojeAplikace->setDatum({});
}

TEST_F(DocumentKeys, AnInvoiceWithoutLinesOrPartnerIsSavedOnlyWhenTheUserSaysSo)
{
    fconfig.lZibPlatceDph.set(true);
    const auto stored = [](const char* table, const char* doklad) {
        return oApp.database->rows(table).matching("doklad", doklad).exists();
    };
    ui.menu("Doklady|Vydané faktury");
    ui.press("pridejh");
    ui.enter("cmbDruh", "FV");
    ui.enter("txtDoklad", "250701");
    // An issued invoice totals its lines: without them it is of nothing.
    ui.press("uloz");
    ui.answer("Faktura s nulovou částkou nemůže být uložena.");
    EXPECT_FALSE(stored("POH1", "250701"));

    // More than a simplified tax document may be for: the buyer must be named.
    ui.page("Položky");
    typeLine(ui, {{"material", nullptr},
                  {"nazev", "Lůžko"},
                  {"dan", "21.0"},
                  {"pocet", "1"},
                  {"mer_jed", nullptr},
                  {"cena", "20000"}});
    ui.press("uloz");
    ui.answer("Daňový doklad na více než 10 000 Kč musí uvádět odběratele. Zadejte jeho IČO nebo název.");
    EXPECT_FALSE(stored("POH1", "250701"));
    ui.page("Doklad");
    ui.enter("txtNazOdb", "Zdravotnické potřeby Novák s.r.o.");
    ui.press("uloz");
    EXPECT_TRUE(stored("POH1", "250701"));

    // Up to that, a buyer left out is asked about.
    ui.press("pridejh");
    ui.enter("cmbDruh", "FV");
    ui.enter("txtDoklad", "250702");
    ui.page("Položky");
    typeLine(ui, {{"material", nullptr},
                  {"nazev", "Obvaz"},
                  {"dan", "21.0"},
                  {"pocet", "1"},
                  {"mer_jed", nullptr},
                  {"cena", "100"}});
    ui.press("uloz");
    ui.answer("Faktura nemá odběratele. Přejete si ji přesto uložit?", "Ano");
    EXPECT_TRUE(stored("POH1", "250702"));
    ui.closeWindow();

    // A received invoice without lines, its amounts typed into its header, is asked about; Enter gives the default
    // answer, Ne, and it stays in its edit, unsaved.
    ui.menu("Doklady|Přijaté faktury");
    ui.press("pridejh");
    ui.enter("cmbDruh", "FD");
    ui.enter("txtDoklad", "FD250702");
    ui.enter("txtZaklad22", "100");
    ui.enter("txtDan22", "21");
    ui.press("uloz");
    ui.answer("Faktura nemá žádnou položku ani dodavatele. Přejete si ji přesto uložit?", "Ne");
    EXPECT_FALSE(stored("ZAV1", "FD250702"));
    ui.press("uloz");
    ui.waitUntil([&] { return ui.windowText().contains("Přejete si ji přesto uložit?"); });
    ui.key(Qt::Key_Return);
    EXPECT_TRUE(ui.has("txtDoklad"));
    EXPECT_FALSE(stored("ZAV1", "FD250702"));
    ui.press("vratit");
    typeReceivedInvoice(ui, {.doklad = "FD250701",
                             .issued = "10.06.2025",
                             .arrived = "12.06.2025",
                             .supply = "10.06.2025",
                             .base = "20000",
                             .partner = ""});
    ui.answer("Faktura nemá dodavatele. Přejete si ji přesto uložit?", "Ano");
    EXPECT_TRUE(stored("ZAV1", "FD250701"));
    ui.closeWindow();
}

} // namespace
} // namespace zepir::sibling
