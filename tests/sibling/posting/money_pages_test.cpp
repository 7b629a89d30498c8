#include "framework/context/aplikace.h"
#include "framework/context/registry.h"
#include "framework/firms/datzdroj.h"
#include "framework/ui/grid/grid_column.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/widgets/form.h"
#include "platform/widgets/text_box.h"
#include "sibling/core/settings.h"
#include "sibling/documents/document_form.h"
#include "sibling/host/app.h"
#include "sibling/host/product.h"
#include "sibling/posting/pg_zauctde.h"
#include "sibling/posting/posting_tab.h"
#include "support/os/desktop.h"
#include "support/program/program.h"
#include "support/sibling/seeded_host.h"
#include "tables/poh1.h"
#include "tables/uct8.h"
#include "tables/uct8r.h"
#include "tables/uct9.h"
#include "tables/uct9r.h"

#include <QTableView>

namespace zepir::sibling {
namespace {

/// The split of a tax-records line as the real one hands it back: the line's properties are kept, the new rows'
/// columns and amounts given.
class SplitStandIn : public Form {
public:
    SplitStandIn(QVariantMap& given, std::vector<std::tuple<int, const char*, int>> rows)
        : Form("dlg_uctde"), given_(given), rows_(std::move(rows))
    {
    }
    void showModal() override
    {
        for (const QByteArray& name : dynamicPropertyNames())
            given_[name] = property(name);
        for (const auto& [k, column, amount] : rows_) {
            const QString n = k == 1 ? QString() : QString::number(k);
            setProperty(("lcNovSloupec" + n).toUtf8(), column);
            setProperty(("lnNovKcs" + n).toUtf8(), Decimal(amount).toString());
            setProperty(("lcNovText" + n).toUtf8(), "Část " + QString::number(k));
        }
        setProperty("lRetVal", true);
    }

private:
    QVariantMap& given_;
    std::vector<std::tuple<int, const char*, int>> rows_;
};

/// The tooltip of the header of the grid's column of that caption.
QString headerTip(zibgrd& grid, const QString& caption)
{
    const QAbstractItemModel& model = *grid.view().model();
    for (int section = 0; section < model.columnCount(); ++section) {
        if (model.headerData(section, Qt::Horizontal).toString().trimmed() == caption)
            return model.headerData(section, Qt::Horizontal, Qt::ToolTipRole).toString();
    }
    return {};
}

/// The host logged in to its tax-records firm, whose issued invoices post into the expected journal.
class MoneyPages : public SeededHost {
protected:
    MoneyPages() : SeededHost(kTaxRecordsFirm) { fconfig.lZibAutoFakVyd.set(true); }

    void editOnThePostingTab() { editPostedInvoice(ui, "Peněžní deník"); }
    static int journal() { return journalOfSeededInvoice(); }
    DocumentForm& form() { return dynamic_cast<DocumentForm&>(ui.window()); }
    MoneyPostingPage& page() { return *form().moneyPage(); }
    Cursor& lines() { return page().lines(); }
    /// Puts the grid on the line of that column.
    void standOn(const QString& column)
    {
        const auto line =
            lines().rows().where([&](const Record& row) { return row.get<QString>("sloupec").trimmed() == column; });
        ASSERT_TRUE(line.exists());
        lines().goTo(line.first()->recno());
        page().zibgrdradky().refresh();
    }
    void enterCell(const char* column, const QString& text)
    {
        sibling::enterCell(ui, page().zibgrdradky(), column, text);
    }
    /// Lets the cell's check end and reads the cell.
    void expectCell(const char* field, const QString& code)
    {
        letThePickEnd(ui);
        EXPECT_EQ(lines().get<QString>(field).trimmed(), code);
    }
    zibtxt& editor(const char* column) { return page().zibgrdradky().findColumn(column)->editor(); }
    QStringList shownLines()
    {
        QStringList shown;
        for (const Record& line : lines().rows())
            shown << line.get<QString>("sloupec").trimmed() + " " + line.get<Decimal>("kcs").toString(2) + " " +
                         line.get<Decimal>("real_kcs").toString(2);
        return shown;
    }
};

TEST_F(MoneyPages, TheExpectedPageShowsTheEntryAndCountsDeductionsNegativeInItsTotals)
{
    editOnThePostingTab();
    EXPECT_STREQ(page().metaObject()->className(), "zepir::sibling::pg_zauctde");
    EXPECT_EQ(form().aktalias().alias(), "UCT9R");
    EXPECT_EQ(page().iniselali, "POH1");
    EXPECT_EQ(shownLines(), QStringList({"P01 1000.00 0.00", "P90 210.00 0.00"}));
    EXPECT_EQ(ui.text("txtKcs"), "1 210,00");
    EXPECT_TRUE(ui.text("txtCelkDoklad").startsWith("1 210,00")) << ui.text("txtCelkDoklad").toStdString();
    EXPECT_EQ(headerTip(page().zibgrdradky(), "Název"), "Název sloupce");
    EXPECT_EQ(headerTip(*page().zibgrdradky8(), "Název"), "Název sloupce");
    // The base has been claimed in part; the VAT line is a deduction.
    standOn("P01");
    lines().set("real_kcs", Decimal(400));
    standOn("P90");
    lines().set("odecist", true);
    lines().set("real_kcs", Decimal(10));
    page().obnov();
    EXPECT_EQ(page().header().get<Decimal>("kcs"), Decimal(790));
    EXPECT_EQ(page().header().get<Decimal>("real_kcs"), Decimal(390));
    EXPECT_EQ(ui.text("txtCeka"), "400,00");
    ui.picture("money_page");
    // A deleted line counts no more.
    lines().remove();
    page().obnov();
    EXPECT_EQ(page().header().get<Decimal>("kcs"), Decimal(1000));
    EXPECT_EQ(ui.text("txtCeka"), "600,00");
    ui.press("vratit");
    ui.closeWindow();
}

TEST_F(MoneyPages, AClaimedLineIsReadOnlyInACurrentDocumentAndEditableInOneTakenOver)
{
    editOnThePostingTab();
    standOn("P01");
    lines().set("real_kcs", Decimal(400));
    form().refresh();
    for (const char* column : {"sloupec", "kcs", "text", "stred", "zakazka", "aktivita", "real_kcs"})
        EXPECT_FALSE(editor(column).isEditable()) << column;
    // The payments in the cash book add up to what was claimed when the edit began: the claim stays as it is.
    standOn("P90");
    for (const char* column : {"sloupec", "kcs", "text", "stred"})
        EXPECT_TRUE(editor(column).isEditable()) << column;
    EXPECT_FALSE(editor("real_kcs").isEditable());
    EXPECT_EQ(form().lnlzeuplatnituct9, 1);
    // Taken over from an older period, everything may be corrected.
    form().header().set("starde", true);
    standOn("P01");
    for (const char* column : {"sloupec", "kcs", "text", "stred", "real_kcs"})
        EXPECT_TRUE(editor(column).isEditable()) << column;
    ui.press("vratit");
    EXPECT_EQ(form().lnlzeuplatnituct9, -2);
    ui.closeWindow();
}

TEST_F(MoneyPages, ThePaymentsAreListedAndWhileTheyDoNotAddUpToTheClaimTheClaimMayBeCorrected)
{
    // Its money journal entries are written straight into the tables.
    checkBooks = false;
    // A bank statement paid 500 of the invoice, and nothing of it has been claimed.
    oApp.database->append(RecordOf<UCT8>()
                              .set(UCT8::id, 9001)
                              .set(UCT8::doklad, "B250001")
                              .set(UCT8::zdroj, "Bankovní výpisy")
                              .set(UCT8::datpripad, QDate(2025, 5, 20)));
    oApp.database->append(RecordOf<UCT8R>()
                              .set(UCT8R::id, 9101)
                              .set(UCT8R::id_hlava, 9001)
                              .set(UCT8R::sloupec, "P01")
                              .set(UCT8R::kcs, Decimal(500))
                              .set(UCT8R::id_evid, 2801)
                              .set(UCT8R::sparevid, "FAK"));
    editOnThePostingTab();
    zibgrd& payments = *page().zibgrdradky8();
    ASSERT_EQ(payments.cursor().count(), 1);
    const Record paid = payments.cursor().record();
    EXPECT_EQ(toDisplay(payments.valueOf(*payments.columns()[3], paid)).trimmed(), "B250001");
    EXPECT_EQ(toDisplay(payments.valueOf(*payments.columns()[6], paid)).trimmed(), "Příjmy za zboží");
    standOn("P01");
    EXPECT_TRUE(editor("real_kcs").isEditable());
    EXPECT_EQ(form().lnlzeuplatnituct9, 0);
    ui.press("vratit");
    ui.closeWindow();
}

TEST_F(MoneyPages, ASplitKeepsTheClaimOnTheSplitLineAndTheNewLinesClaimNothing)
{
    // The realised amount is typed on the posting page of an entry that no payment made.
    checkBooks = false;
    editOnThePostingTab();
    standOn("P01");
    lines().set("real_kcs", Decimal(400));
    // Two new lines of 300 and 800, and one of nothing, which makes no line.
    QVariantMap given;
    forms().add("dlg_uctde", [&given](const std::any&) -> std::unique_ptr<QWidget> {
        return std::make_unique<SplitStandIn>(
            given, std::vector<std::tuple<int, const char*, int>>{{1, "P02", 300}, {2, "P01", 800}, {3, "P02", 0}});
    });
    ui.press("cmdRozuct");
    EXPECT_EQ(given.value("lcPuvSloupec").toString().trimmed(), "P01");
    EXPECT_EQ(given.value("lcPuvPV").toString().trimmed(), "P");
    EXPECT_EQ(Decimal::parse(given.value("lnPuvKcs").toString()), Decimal(1000));
    // The remainder may go below zero; the new lines pair with the invoice as the split one does.
    EXPECT_THAT(shownLines(), testing::UnorderedElementsAre("P01 -100.00 400.00", "P02 300.00 0.00", "P01 800.00 0.00",
                                                            "P90 210.00 0.00"));
    for (const Record& line : lines().rows()) {
        EXPECT_EQ(line.get<QString>("pv").trimmed(), "P");
        EXPECT_EQ(line.get<QString>("sparevid").trimmed(), "FAK");
        EXPECT_EQ(line.get<int>("id_evid"), 2801);
    }
    ui.press("uloz");
    EXPECT_EQ(oApp.database->rows<UCT9R>().matching(UCT9R::id_hlava, journal()).count(), 4);
    ui.closeWindow();
}

TEST_F(MoneyPages, UnknownCodesOpenTheirPickerAndAreEmptiedWithTheirMessage)
{
    editOnThePostingTab();
    standOn("P90");
    // A column of the other kind opens the picker; cancelled, it stays without a word, as it is in the list.
    enterCell("sloupec", "V01");
    EXPECT_EQ(ui.title(), "Vyhledejte sloupec:");
    ui.press("Storno");
    expectCell("sloupec", "V01");
    // Not in the list: emptied silently without a centre, with the message on a centre.
    enterCell("sloupec", "X99");
    ui.press("Storno");
    expectCell("sloupec", "");
    enterCell("stred", "S3");
    enterCell("sloupec", "X99");
    ui.press("Storno");
    ui.answer("Sloupec X99 nebyl nalezen ani na daném středisku ani samostatně.");
    expectCell("sloupec", "");
    enterCell("stred", "XX9");
    EXPECT_EQ(ui.title(), "Vyhledejte středisko:");
    ui.press("Storno");
    ui.answer("Středisko XX9 nebylo nalezeno v číselníku středisek.");
    expectCell("stred", "");
    enterCell("zakazka", "Z9");
    ui.press("Storno");
    ui.answer("Zakázka Z9 nebyla nalezena evidenci zakázek.");
    enterCell("aktivita", "AK");
    ui.press("Storno");
    ui.answer("Aktivita AK nebyla nalezena v číselníku aktivit.");
    expectCell("aktivita", "");
    // A pick fills the cell.
    enterCell("stred", "X");
    ui.choose("zibgrd1", "S0");
    ui.press("OK");
    expectCell("stred", "S0");
    ui.enter("txtPripad", "");
    ui.answer("Datum Peněžního případu nemůže být prázdné!");
    EXPECT_TRUE(ui.hasFocus("txtPripad"));
    ui.enter("txtPripad", "12.05.2025");
    ui.press("vratit");
    ui.closeWindow();
}

TEST_F(MoneyPages, TheCashBookAddsEveryLineAndTheCopyLocksEveryClaimedLine)
{
    editOnThePostingTab();
    Cursor& uct8 = *form().session().find("UCT8");
    Cursor& uct8r = *form().session().find("UCT8R");
    uct8.append(Record(uct8.definition()).set("id", 9001).set("pv", "P").set("zdroj", "Pokladní deník"));
    for (const auto& [id, kcs, odecist] : {std::tuple{9101, 100, false}, std::tuple{9102, 50, true}})
        uct8r.append(Record(uct8r.definition())
                         .set("id", id)
                         .set("id_hlava", 9001)
                         .set("sloupec", "P01")
                         .set("kcs", Decimal(kcs))
                         .set("odecist", odecist));
    MoneyPageHost cashHost;
    cashHost.editing = [] { return true; };
    cashHost.columnNames = form().session().find("UctOsn2");
    pg_zauctpd cash(form(), nullptr, uct8, uct8r, cashHost);
    cash.ukaz(9001);
    cash.obnov();
    EXPECT_EQ(uct8.get<Decimal>("kcs"), Decimal(150));
    EXPECT_EQ(cash.zibgrdradky8(), nullptr);
    EXPECT_EQ(cash.zibgrdradky().findColumn("real_kcs"), nullptr);
    const auto* document = Control::of(cash.findChild<QWidget*>("txtCelkDoklad"));
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(isEmpty(document->value()));
    EXPECT_EQ(Control::of(cash.findChild<QWidget*>("txtKcs"))->caption(), "Celkem uplatněno");
    EXPECT_FALSE(cash.isLineLocked());

    // The copy: no claimed column, every captioned field offered, and a claimed line locked even when taken over.
    form().header().set("starde", true);
    MoneyPageHost copyHost;
    copyHost.editing = [] { return true; };
    copyHost.columnNames = form().session().find("UctOsn2");
    copyHost.mainTable = &form().header();
    pg_zauctdekopie copy(form(), nullptr, page().header(), lines(), copyHost);
    copy.ukaz(journal());
    EXPECT_EQ(copy.zibgrdradky().findColumn("real_kcs"), nullptr);
    EXPECT_TRUE(copy.iniselali.isEmpty());
    lines().set("real_kcs", Decimal(5));
    EXPECT_TRUE(copy.isLineLocked());
    EXPECT_FALSE(page().isLineLocked());
    ui.press("vratit");
    ui.closeWindow();
}

} // namespace
} // namespace zepir::sibling
