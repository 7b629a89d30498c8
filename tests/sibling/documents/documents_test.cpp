#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/firms/datzdroj.h"
#include "platform/core/date.h"
#include "platform/expr/parser.h"
#include "sibling/core/settings.h"
#include "sibling/documents/document_form.h"
#include "sibling/host/app.h"
#include "sibling/host/product.h"
#include "support/os/desktop.h"
#include "support/program/program.h"
#include "support/sibling/seed.h"
#include "support/sibling/seed_documents.h"
#include "support/sibling/seeded_host.h"
#include "tables/sklkarta.h"

#include <QtWidgets>

namespace zepir {
namespace {

class Documents : public SeededHost {
protected:
    /// One line of an issued invoice, 1 × 100 at the basic rate, typed on its page; the header's page is shown again.
    void typeItem()
    {
        ui.page("Položky");
        ui.press("cmdNovyRadek");
        ui.key(Qt::Key_Tab);
        ui.enter("nazev", "Obvaz");
        ui.enter("dan", "21.0");
        ui.enter("pocet", "1");
        ui.key(Qt::Key_Tab);
        ui.enter("cena", "100");
        ui.key(Qt::Key_Tab);
        ui.page("Doklad");
    }

    Decimal stock(const char* sklad, const char* material) const
    {
        for (const RecordOf<SKLKARTA>& card : oApp.database->rows<SKLKARTA>().matching(SKLKARTA::sklad, sklad)) {
            if (card[SKLKARTA::material].trimmed() == material)
                return card[SKLKARTA::stavpj];
        }
        return Decimal(-1);
    }
};

TEST_F(Documents, RefuseVatDatesInLockedReturnsAndNewTypesBeforeApril2011)
{
    ui.menu("Doklady|Daň odvedená odběratelem");
    ui.press("pridejh");
    EXPECT_EQ(ui.text("cmbMena"), "CZK");
    ui.enter("txtDoklad", "250077");
    ui.enter("txtPV", "X");
    ui.enter("txtOdvod_dat", "10.02.2025");
    ui.enter("txtNarok_dat", "15.03.2025");
    ui.press("uloz");
    ui.answer("Datum daňové povinnosti 10.02.2025 a uplatnění odpočtu 15.03.2025 patří do období s podaným přiznáním "
              "DPH.");
    ui.enter("txtOdvod_dat", "10.04.2025");
    ui.enter("txtNarok_dat", "15.04.2025");
    ui.press("uloz");
    EXPECT_TRUE(oApp.database->rows("DPH_ODNA").matching("doklad", "250077").exists());
    ui.closeWindow();

    ui.menu("Doklady|Vydané faktury");
    ui.press("pridejh");
    ui.enter("txtDoklad", "250078");
    ui.enter("txtEx", "I1");
    ui.enter("txtUskut", "31.03.2011");
    ui.press("uloz");
    ui.answer("Typ daňového dokladu I1 lze použít pro datum uskutečnění zdanitelného plnění 01.04.2011 a vyšší.");
    ui.enter("txtUskut", "01.04.2011");
    typeItem();
    ui.press("uloz");
    ui.answer("Faktura nemá odběratele. Přejete si ji přesto uložit?", "Ano");
    ui.answer("Datum účetního případu 01.04.2011 leží mimo účetní rok firmy", "Ano");
    EXPECT_TRUE(oApp.database->rows("POH1").matching("doklad", "250078").exists());
    ui.closeWindow();
}

TEST_F(Documents, FreezeTheVatFieldsOfAnInvoiceInALockedReturn)
{
    ui.menu("Doklady|Vydané faktury");
    ui.choose("zibgrd1", kLockedInvoice);
    ui.press("zmena");
    ui.answer("Opravujete doklad, který byl zahrnut do přiznání DPH. Vaše přístupová práva dovolují odblokovat zámek "
              "v Archivu DPH.");
    ui.page("Doklad");
    EXPECT_FALSE(ui.isEnabled("txtEx"));
    EXPECT_TRUE(ui.isEnabled("txtSplatnost"));
    ui.picture("host_invoice_locked");
    ui.enter("txtSplatnost", "28.02.2025");
    // Its dates are in the locked period, yet the correction of the document itself is let through.
    ui.press("uloz");
    EXPECT_EQ((*oApp.database->rows("POH1").matching("doklad", kLockedInvoice).first()).get<QDate>("splatnost"),
              QDate(2025, 2, 28));
    EXPECT_TRUE(ui.isEnabled("txtEx")); // the freeze ends with the edit

    // A user who may not release the lock is told so, and edits on with the VAT fields frozen.
    sibling::uprava.iZibDoklady.set(69);
    ui.press("zmena");
    ui.answer("Opravujete doklad, který byl zahrnut do přiznání DPH. Vaše přístupová práva nedovolují odblokovat "
              "zámek v Archivu DPH.");
    EXPECT_FALSE(ui.isEnabled("txtEx"));
    ui.press("vratit");
    sibling::uprava.iZibDoklady.set(90);
    ui.closeWindow();
}

TEST_F(Documents, ReceiptsAndIssuesMoveTheStockOfTheirCards)
{
    const Decimal before = stock("001", "DEZ-500");
    const auto write = [this](const char* menu, const char* doklad, const char* count) {
        ui.menu(menu);
        ui.press("pridejh");
        EXPECT_EQ(ui.title(), "Zadejte sklad:");
        ui.press("OK");
        ui.enter("txtDoklad", doklad);
        ui.page("Položky");
        ui.press("cmdNovyRadek");
        ui.enter("material", "DEZ-500");
        EXPECT_EQ(ui.text("nazev"), "Dezinfekce rukou 500 ml");
        ui.key(Qt::Key_Return);
        ui.enter("pocet", count);
        ui.press("uloz");
    };
    write("Doklady|Příjemky", "P250002", "6");
    EXPECT_EQ(stock("001", "DEZ-500"), before + Decimal(6));
    // The line is priced at the supplier's price, and the document sums its lines.
    const auto receipt = oApp.database->rows("SKLPOH").matching("doklad", "P250002").first();
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receipt->get<Decimal>("cenacelk"), "393.00"_d);
    ui.picture("host_stock_receipt");
    ui.closeWindow();

    write("Doklady|Výdejky", "V250002", "2");
    EXPECT_EQ(stock("001", "DEZ-500"), before + Decimal(4));
    // A deleted issue gives its goods back.
    ui.press("vymazh");
    ui.answer("", "Ano");
    EXPECT_EQ(stock("001", "DEZ-500"), before + Decimal(6));
    ui.closeWindow();
}

TEST_F(Documents, InvoiceLinesAreEditedInACopyThatKeepsOthersChanges)
{
    const auto lineOf = [](const QString& invoice) {
        const int id = (*oApp.database->rows("POH1").matching("doklad", invoice).first()).get<int>("id");
        return *oApp.database->rows("POH1R").matching("id_hlava", id).first();
    };
    ui.menu("Doklady|Vydané faktury");
    ui.choose("zibgrd1", "250009");
    ui.press("zmena");
    ui.page("Položky");
    ui.enter("material", "RUK-100");
    ui.enter("nazev", "Rukavice velké");
    // Meanwhile another station changes the line's quantity.
    Record elsewhere = lineOf("250009");
    elsewhere.set("pocet", Decimal(5));
    oApp.database->update(elsewhere);
    ui.press("uloz");
    EXPECT_EQ(lineOf("250009").get<QString>("nazev").trimmed(), "Rukavice velké");
    EXPECT_EQ(lineOf("250009").get<Decimal>("pocet"), Decimal(5));

    ui.press("zmena");
    ui.page("Položky");
    ui.enter("dan", "12.0");
    Record gone = lineOf("250009");
    gone.setDeleted(true);
    oApp.database->update(gone);
    ui.press("uloz");
    ui.answer("Řádek dokladu \"Rukavice velké\" mezitím vymazal jiný uživatel. Doklad nelze uložit, zrušte jeho "
              "opravu, nebo tento řádek z dokladu vymažte a ostatní změny uložte.");
    ui.press("vratit");
    ui.closeWindow();
}

TEST_F(Documents, AnInvoiceLinesAmountsShowTheirThousandsApart)
{
    ui.menu("Doklady|Vydané faktury");
    ui.choose("zibgrd1", "250002");
    ui.page("Položky");
    // The thermometers: 2 x 590.
    QStringList cells;
    for (const QTableView* grid : ui.window().findChildren<QTableView*>()) {
        if (!grid->isVisible() || grid->objectName() == "zibgrd1")
            continue;
        const QAbstractItemModel& model = *grid->model();
        for (int row = 0; row < model.rowCount(); ++row)
            for (int column = 0; column < model.columnCount(); ++column)
                cells << model.index(row, column).data().toString();
    }
    EXPECT_TRUE(cells.contains("1 180,00")) << cells.join(" | ").toStdString();
    ui.closeWindow();
}

TEST_F(Documents, TheLinesAmountsStayInSightAtTheFormsFirstSize)
{
    // The amount that a user must see last on each page of lines.
    const struct {
        const char* menu;
        const char* amount;
    } cases[] = {{"Doklady|Bankovní výpisy", "Částka"}, {"Doklady|Vydané faktury", "Celkem"}};
    for (const auto& test : cases) {
        ui.menu(test.menu);
        ui.page("Položky");
        const QTableView* lines = nullptr;
        for (const QTableView* grid : ui.window().findChildren<QTableView*>()) {
            if (grid->isVisible() && grid->objectName() != "zibgrd1")
                lines = grid;
        }
        ASSERT_TRUE(lines) << test.menu;
        const QAbstractItemModel& model = *lines->model();
        int amount = -1;
        for (int column = 0; column < model.columnCount(); ++column) {
            if (model.headerData(column, Qt::Horizontal).toString() == test.amount)
                amount = column;
        }
        ASSERT_GE(amount, 0) << test.menu;
        EXPECT_LE(lines->columnViewportPosition(amount) + lines->columnWidth(amount), lines->viewport()->width())
            << test.menu;
        ui.closeWindow();
    }
}

TEST_F(Documents, LinkTheLinesPageToTheHeader)
{
    ui.menu("Doklady|Vydané faktury");
    auto* const form = dynamic_cast<sibling::DocumentForm*>(&ui.window());
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->environment());
    setenvironment_& links = *form->environment();
    ASSERT_TRUE(links.ObjectOK());
    EXPECT_EQ(links.maintable, "POH1");
    // The list, the card, the lines and the posting tab.
    EXPECT_EQ(links.countoftables, 4);
    EXPECT_EQ(links.row(1).masterKey, "ID");
    EXPECT_FALSE(links.row(1).slaveKey);
    EXPECT_EQ(links.row(3).alias, "POH1R");
    EXPECT_EQ(links.row(3).slaveKey, "ID_HLAVA");
    // The lines follow the invoice in front.
    for (const Record& invoice : oApp.database->rows("POH1")) {
        ui.choose("zibgrd1", invoice.get<QString>("doklad").trimmed());
        EXPECT_EQ(form->lines().count(),
                  oApp.database->rows("POH1R").matching("id_hlava", invoice.get<int>("id")).count());
    }

    // The link goes into a filter of the user's, and replaces only its own part when set again.
    auto* const pages = form->findChild<QTabWidget*>("Zibpgf1");
    ASSERT_TRUE(pages);
    QWidget* const linesPage = pages->widget(2);
    ASSERT_TRUE(form->lines().setFilter(*parseExpr("kcs > 0"), links.links()));
    const QString merged = links.GetOriginalFilter("POH1R", "(((((", ")))))", "POH1R.ID_HLAVA=POH1.ID");
    EXPECT_TRUE(merged.endsWith(".AND.(((((POH1R.ID_HLAVA=POH1.ID)))))")) << merged;
    ASSERT_TRUE(links.SetPage(linesPage, false));
    EXPECT_EQ(links.GetOriginalFilter("POH1R", "(((((", ")))))", "1=1"),
              merged.left(merged.indexOf("(((((")) + "(((((1=1)))))");

    // An object that has not found its page frame, or a page it does not know, does nothing.
    setenvironment_ unplaced(nullptr);
    EXPECT_FALSE(unplaced.initialized);
    EXPECT_FALSE(unplaced.SetAllPage());
    setenvironment_ fresh(form, false);
    EXPECT_FALSE(fresh.ObjectOK());
    EXPECT_FALSE(fresh.AddTable(linesPage, "POH1R"));
    fresh.Initialize();
    ASSERT_TRUE(fresh.ObjectOK());
    EXPECT_EQ(fresh.zibpgf, "Controls(1)");
    EXPECT_FALSE(fresh.SetPage(linesPage));
    EXPECT_FALSE(fresh.SetPage(nullptr));
    EXPECT_TRUE(fresh.SetPage(pages->widget(0)));
    EXPECT_TRUE(fresh.SetAllPage());
    EXPECT_TRUE(fresh.AddTable(linesPage, "POH1R"));
    EXPECT_TRUE(fresh.SetPage(linesPage));
    // A page that is not there is refused, and the trace says why.
    oApp.sys_pltf_betauser = true;
    EXPECT_FALSE(fresh.AddTable(nullptr, "POH1R"));
    EXPECT_FALSE(fresh.AddTable(nullptr, "POH1", "ID", "POH1R", "ID_HLAVA"));
    EXPECT_FALSE(fresh.AddTable(new QWidget(form), "POH1R"));
    oApp.sys_pltf_betauser = false;
    QFile log(QDir(oApp.cfUsrAplDir).filePath(oApp.oMojeAplikace->cNazevProduktu.trimmed().toLower() + ".log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString trace = QStringDecoder("windows-1250").decode(log.readAll());
    EXPECT_EQ(trace.count("AddTable> Parametry nejsou správných typů (Object, Character)."), 2) << trace;
    EXPECT_TRUE(trace.contains("AddTable> Parametr lPage není založen na třídě page.")) << trace;
    EXPECT_EQ(fresh.GetIndexKey("POH1R", "POH1"), "ID_HLAVA");
    EXPECT_EQ(fresh.GetIndexKey("CISICO"), "ID");
    pages->addTab(new QWidget, "Navíc");
    EXPECT_FALSE(fresh.SetAllPage());
    ui.closeWindow();

    // A form that registers no pages has its main table's row and nothing else.
    ui.menu("Firma|Adresář firem");
    auto* const partners = dynamic_cast<frmpgf*>(&ui.window());
    ASSERT_TRUE(partners && partners->environment());
    EXPECT_TRUE(partners->environment()->ObjectOK());
    EXPECT_EQ(partners->environment()->countoftables, 2);
    EXPECT_EQ(partners->environment()->row(1).alias, "CISICO");
    EXPECT_EQ(partners->environment()->row(2).alias, "");
    ui.closeWindow();
}

TEST_F(Documents, EachNewDocumentTakesTheNextNumberOfItsSeriesAndADuplicateIsRefused)
{
    const auto counter = [](const char* series) {
        return (*oApp.database->rows("CISDOKL").matching("druh", series).first()).get<Decimal>("poslcis");
    };
    ui.menu("Doklady|Vydané faktury");
    // The series box offers the invoices' own series only.
    ui.press("pridejh");
    const QStringList offered = ui.items("cmbDruh");
    EXPECT_EQ(offered.size(), 1) << offered.join(" | ").toStdString();
    EXPECT_TRUE(offered.value(0).startsWith("FV")) << offered.join(" | ").toStdString();
    ui.press("vratit");
    for (const char* expected : {"250004", "250005", "250006"}) {
        ui.press("pridejh");
        ui.choose("cmbDruh", "FV");
        ui.enter("txtVystavena", "12.05.2025");
        ui.enter("txtUskut", "12.05.2025");
        typeItem();
        ui.press("uloz");
        ui.answer("Faktura nemá odběratele. Přejete si ji přesto uložit?", "Ano");
        const std::optional<Record> saved = oApp.database->rows("POH1").matching("doklad", expected).first();
        ASSERT_TRUE(saved) << expected << ui.windowText().toStdString();
        EXPECT_EQ(saved->get<QString>("variabil"), expected);
    }
    EXPECT_EQ(counter("FV"), Decimal(6));
    // A number typed by hand that the series already has stops the save, and the counter stays.
    ui.press("pridejh");
    ui.choose("cmbDruh", "FV");
    ui.enter("txtDoklad", "250005");
    typeItem();
    ui.press("uloz");
    ui.answer("Faktura nemá odběratele. Přejete si ji přesto uložit?", "Ano");
    ui.answer("Doklad číslo 250005 řady FV již existuje.");
    EXPECT_EQ(oApp.database->rows("POH1").matching("doklad", "250005").count(), 1);
    EXPECT_EQ(counter("FV"), Decimal(6));
    // One typed ahead of the counter is kept, and the box proposes the number after it, which the save takes.
    ui.enter("txtDoklad", "250007");
    ui.press("uloz");
    ui.answer("Faktura nemá odběratele. Přejete si ji přesto uložit?", "Ano");
    ASSERT_TRUE(oApp.database->rows("POH1").matching("doklad", "250007").exists());
    ui.press("pridejh");
    ui.choose("cmbDruh", "FV");
    EXPECT_EQ(ui.text("txtDoklad").trimmed(), "250008");
    typeItem();
    ui.press("uloz");
    ui.answer("Faktura nemá odběratele. Přejete si ji přesto uložit?", "Ano");
    EXPECT_TRUE(oApp.database->rows("POH1").matching("doklad", "250008").exists());
    EXPECT_EQ(counter("FV"), Decimal(8));
    ui.closeWindow();
}

TEST_F(Documents, ACashDocumentStartsWithItsSeriesNumberDateAndDeskAndSumsItsItems)
{
    const auto desk = [] {
        return (*oApp.database->rows("POKLADNY").matching("pokladna", "P1").first()).get<Decimal>("stav");
    };
    const Decimal before = desk();
    ui.menu("Doklady|Pokladní doklady");
    ui.press("pridejh");
    EXPECT_EQ(ui.text("cmbDruh"), "PP");
    EXPECT_EQ(ui.text("txtDoklad"), "P250001");
    EXPECT_EQ(ui.text("txtPokladna"), "P1");
    EXPECT_EQ(ui.text("txtPV"), "P");
    EXPECT_EQ(ui.text("txtZaplaceno"), dtoc(workingDate()));
    // The series of the desk's expenses turns the document into an expense of that desk.
    ui.choose("cmbDruh", "PV");
    EXPECT_EQ(ui.text("txtPokladna"), "P1");
    EXPECT_EQ(ui.text("txtPV"), "V");
    ui.choose("cmbDruh", "PP");
    EXPECT_EQ(ui.text("txtPV"), "P");
    // The desk has a list of its own to pick from.
    ui.press("txtPokladna_pick");
    ui.choose("zibgrd1", "P2");
    ui.press("cmdOk1");
    EXPECT_EQ(ui.text("txtPokladna"), "P2");
    ui.press("txtPokladna_pick");
    ui.choose("zibgrd1", "P1");
    ui.press("cmdOk1");
    EXPECT_EQ(ui.text("txtPokladna"), "P1");
    ui.enter("txtZaplaceno", "12.05.2025");
    ui.page("Položky");
    ui.press("cmdNovyRadek");
    ui.enter("text", "Vklad do pokladny");
    ui.enter("dan", "0");
    ui.key(Qt::Key_Tab);
    ui.key(Qt::Key_Tab);
    ui.enter("kcs", "1000");
    ui.press("uloz");
    const std::optional<Record> saved = oApp.database->rows("POKLAD").matching("doklad", "P250001").first();
    ASSERT_TRUE(saved) << ui.windowText().toStdString();
    EXPECT_EQ(saved->get<Decimal>("kcs"), Decimal(1000));
    EXPECT_EQ(saved->get<Decimal>("zaklad0"), Decimal(1000));
    ui.page("Doklad");
    EXPECT_EQ(ui.text("txtKcs"), "1 000,00") << "an amount shows its thousands apart";
    // Its number gives it no variable symbol: 250001 is the issued invoice 250001's, which a payment names.
    EXPECT_EQ(saved->get<QString>("variabil"), "");
    ASSERT_TRUE(oApp.database->rows("POH1").matching("variabil", "250001").exists());
    EXPECT_EQ(desk(), before + Decimal(1000));
    ui.closeWindow();
}

TEST_F(Documents, ACustomersNameTypedIntoAnInvoiceIsLookedUp)
{
    ui.menu("Doklady|Vydané faktury");
    ui.press("pridejh");
    // A whole name brings the customer's id.
    ui.enter("txtNazOdb", "Lékárna U Zlatého lva");
    EXPECT_EQ(ui.text("txtIcoOdb"), "45274649");
    // A part of it opens the list at it.
    ui.enter("txtNazOdb", "Ordinace");
    ASSERT_NE(ui.title(), "Vydané faktury");
    ui.press("cmdOk1");
    EXPECT_EQ(ui.text("txtNazOdb"), "Ordinace praktického lékaře");
    EXPECT_EQ(ui.text("txtIcoOdb"), "61859575");
    ui.press("vratit");
    ui.closeWindow();
}

} // namespace
} // namespace zepir
