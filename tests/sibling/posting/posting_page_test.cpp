#include "framework/context/aplikace.h"
#include "framework/context/registry.h"
#include "framework/ui/grid/grid_column.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/widgets/form.h"
#include "sibling/core/settings.h"
#include "sibling/documents/document_definition.h"
#include "sibling/documents/document_form.h"
#include "sibling/posting/pg_zauct.h"
#include "sibling/posting/posting_tab.h"
#include "support/sibling/seeded_host.h"
#include "tables/poh1.h"
#include "tables/uct1.h"
#include "tables/uct2.h"
#include "tables/uct2r.h"

#include <QVariant>

namespace zepir::sibling {
namespace {

/// A split dialog that hands back the rows it is given, as the real one does after its OK; it remembers which of the
/// two the page opened.
class SplitStandIn : public Form {
public:
    SplitStandIn(QString name, std::vector<std::pair<int, Decimal>> rows, bool ok)
        : Form(name), rows_(std::move(rows)), ok_(ok)
    {
    }
    void showModal() override
    {
        opened().push_back(objectName());
        for (const auto& [k, amount] : rows_) {
            const QString n = k == 1 ? QString() : QString::number(k);
            setProperty(("lnNovKcs" + n).toUtf8(), amount.toString());
            setProperty(("lcNovMd" + n).toUtf8(), property("lcPuvMd"));
            setProperty(("lcNovD" + n).toUtf8(), property("lcPuvD"));
            setProperty(("lcNovText" + n).toUtf8(), "Část " + QString::number(k));
            setProperty(("lcNovICO" + n).toUtf8(), "12345678");
        }
        setProperty("lRetVal", ok_);
    }
    static std::vector<QString>& opened()
    {
        static std::vector<QString> names;
        return names;
    }

private:
    std::vector<std::pair<int, Decimal>> rows_;
    bool ok_;
};

void offerSplit(std::vector<std::pair<int, Decimal>> rows, bool ok = true)
{
    SplitStandIn::opened().clear();
    for (const char* name : {"dlg_uct", "dlg_uctpap"})
        forms().add(name, [name, rows, ok](const std::any&) -> std::unique_ptr<QWidget> {
            return std::make_unique<SplitStandIn>(name, rows, ok);
        });
}

class PostingPage : public SeededHost {
protected:
    PostingPage() { fconfig.lZibAutoFakVyd.set(true); }

    void editOnThePostingTab() { editPostedInvoice(ui, "Zaúčtování"); }
    static int journal() { return journalOfSeededInvoice(); }
    static QStringList storedLines()
    {
        QStringList lines;
        for (const RecordOf<UCT2R>& line : oApp.database->rows<UCT2R>().matching(UCT2R::id_hlava, journal()))
            lines << line[UCT2R::md].trimmed() + "/" + line[UCT2R::d].trimmed() + " " + line[UCT2R::kcs].toString(2);
        lines.sort();
        return lines;
    }
    static Decimal total(const char* account, const char* field)
    {
        return oApp.database->rows<UCT1>().matching(UCT1::ucet, account).first()->get<Decimal>(field);
    }
    pg_zauct& page() { return *dynamic_cast<DocumentForm&>(ui.window()).zauctPage(); }
    Cursor& lines() { return page().zibgrdradky().cursor(); }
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
    /// Puts the grid on the line of that amount.
    void standOn(const Decimal& amount)
    {
        const auto line = lines().rows().where([&](const Record& row) { return row.get<Decimal>("kcs") == amount; });
        ASSERT_TRUE(line.exists());
        lines().goTo(line.first()->recno());
        page().zibgrdradky().refresh();
    }
};

TEST_F(PostingPage, ShowsTheLinesOfTheDocumentInFrontAlone)
{
    saveSeededInvoice(ui);
    ui.page("Seznam");
    ui.choose("zibgrd1", "250009");
    ui.press("zmena");
    ui.press("uloz");
    const auto linesOf = [](const QString& number) {
        const int journal =
            oApp.database->rows<POH1>().matching(POH1::doklad, number).first()->get<int>(POH1::id_denik);
        return oApp.database->rows<UCT2R>().matching(UCT2R::id_hlava, journal).count();
    };
    ASSERT_GT(linesOf("250009"), 0);
    for (const char* number : {"250501", "250009"}) {
        ui.page("Seznam");
        ui.choose("zibgrd1", number);
        ui.page("Zaúčtování");
        EXPECT_EQ(ui.find<zibgrd>("zibgrdradky_frame").cursor().count(), linesOf(number)) << number;
    }
    ui.closeWindow();
}

TEST_F(PostingPage, TheRealSplitOfTheLineHandsItsRowsBack)
{
    editOnThePostingTab();
    standOn(Decimal(1000));
    ui.press("cmdRozuct");
    EXPECT_EQ(ui.title(), "Rozúčtování řádku");
    EXPECT_EQ(ui.text("txtPuvMd"), "311000");
    ui.enter("txtNovMd", "311000");
    ui.enter("txtNovD", "604000");
    ui.enter("txtNovKcs", "400");
    ui.press("OK");
    EXPECT_EQ(lines().get<Decimal>("kcs"), Decimal(600));
    QStringList amounts;
    for (const Record& line : lines().rows())
        amounts << line.get<Decimal>("kcs").toString(2);
    EXPECT_THAT(amounts, testing::IsSupersetOf({QString("600.00"), QString("400.00")}));
    ui.press("uloz");
    EXPECT_THAT(storedLines(),
                testing::UnorderedElementsAre("311000/343021 210.00", "311000/604000 600.00", "311000/604000 400.00"));
    ui.closeWindow();
}

TEST_F(PostingPage, ASplitLeavesTheRemainderOnTheLineAndTheSaveAsksNothingAndKeepsTheTotals)
{
    editOnThePostingTab();
    const Decimal debit = total("311000", "md05"), credit = total("604000", "d05");
    EXPECT_EQ(ui.text("txtKcs"), "1 210,00");
    standOn(Decimal(1000));
    offerSplit({{1, Decimal(300)}, {2, Decimal(200)}});
    ui.press("cmdRozuct");
    EXPECT_EQ(SplitStandIn::opened(), std::vector<QString>{"dlg_uct"});
    QStringList shown;
    for (const Record& line : lines().rows())
        shown << line.get<QString>("text").trimmed() + " " + line.get<Decimal>("kcs").toString(2);
    EXPECT_THAT(shown, testing::IsSupersetOf({QString("Část 1 300.00"), QString("Část 2 200.00")}));
    EXPECT_EQ(lines().get<Decimal>("kcs"), Decimal(500));
    // Without the kinds of change the new lines carry no company id, and those columns are hidden.
    for (const Record& line : lines().rows()) {
        if (line.get<QString>("text").startsWith("Část"))
            EXPECT_TRUE(line.get<QString>("ico").isEmpty());
    }
    for (const char* column : {"typzmenymd", "typzmenyd", "ico"})
        EXPECT_FALSE(page().zibgrdradky().isShown(*page().zibgrdradky().findColumn(column)));
    EXPECT_EQ(ui.text("txtKcs"), "1 210,00");
    ui.picture("posting_page_split");
    ui.press("uloz");
    EXPECT_FALSE(ui.hasWindow() && ui.title().contains("přeúčtovat"));
    EXPECT_THAT(storedLines(), testing::UnorderedElementsAre("311000/343021 210.00", "311000/604000 500.00",
                                                             "311000/604000 300.00", "311000/604000 200.00"));
    EXPECT_EQ(total("311000", "md05"), debit);
    EXPECT_EQ(total("604000", "d05"), credit);
    ui.closeWindow();
}

TEST_F(PostingPage, ACancelledOrEmptySplitChangesNothingAndTheKindsOfChangeBringTheirDialog)
{
    // The kinds of change on: the posting split dialog, and their columns shown.
    fconfig.lZibPovolitPap.set(true);
    editOnThePostingTab();
    for (const char* column : {"typzmenymd", "typzmenyd", "ico"})
        EXPECT_TRUE(page().zibgrdradky().isShown(*page().zibgrdradky().findColumn(column)));
    standOn(Decimal(1000));
    const qint64 count = lines().count();
    offerSplit({{2, Decimal(300)}}, false);
    ui.press("cmdRozuct");
    offerSplit({});
    ui.press("cmdRozuct");
    EXPECT_EQ(lines().count(), count);
    EXPECT_EQ(lines().get<Decimal>("kcs"), Decimal(1000));
    // Amounts in rows 2 and 5 only, summing over the line: two lines, row 2's first, and a negative remainder.
    offerSplit({{2, Decimal(700)}, {5, Decimal(600)}});
    ui.press("cmdRozuct");
    EXPECT_EQ(SplitStandIn::opened(), std::vector<QString>{"dlg_uctpap"});
    EXPECT_EQ(lines().get<Decimal>("kcs"), Decimal(-300));
    QStringList added;
    for (const Record& line : lines().rows()) {
        if (line.get<QString>("text").startsWith("Část"))
            added << line.get<QString>("text").trimmed() + " " + line.get<QString>("ico").trimmed();
    }
    EXPECT_THAT(added, testing::ElementsAre("Část 2 12345678", "Část 5 12345678"));
    EXPECT_EQ(ui.text("txtKcs"), "1 210,00");
    ui.press("vratit");
    ui.closeWindow();
}

TEST_F(PostingPage, UnknownCodesOpenTheirPickerAndAreEmptiedWithTheirMessageWhenNothingIsPicked)
{
    editOnThePostingTab();
    standOn(Decimal(1000));
    enterCell("stred", "XX9");
    EXPECT_EQ(ui.title(), "Vyhledejte středisko:");
    ui.press("Storno");
    ui.answer("Středisko XX9 nebylo nalezeno v číselníku středisek.");
    EXPECT_EQ(lines().get<QString>("stred").trimmed(), "");
    // An account outside the chart on a line without a centre goes silently.
    enterCell("md", "999999");
    EXPECT_EQ(ui.title(), "Vyhledejte účet:");
    ui.press("Storno");
    expectCell("md", "");
    // On a line with a centre it stays when the account file holds it without a centre.
    oApp.database->append(RecordOf<UCT1>().set(UCT1::id, 2990).set(UCT1::ucet, "395000"));
    enterCell("stred", "S3");
    enterCell("md", "395000");
    ui.press("Storno");
    expectCell("md", "395000");
    enterCell("d", "398000");
    ui.press("Storno");
    ui.answer("Účet D 398000 nebyl nalezen ani na daném středisku ani samostatně.");
    EXPECT_EQ(lines().get<QString>("d").trimmed(), "");
    // A picked code fills the cell, and the grid stays on its line.
    const RecNo line = lines().recno();
    enterCell("stred", "XX");
    ui.choose("zibgrd1", "S0");
    ui.press("OK");
    expectCell("stred", "S0");
    EXPECT_EQ(lines().recno(), line);
    ui.press("vratit");
    ui.closeWindow();
}

TEST_F(PostingPage, TheTabPutsTheJournalLinesInFrontAndAnEditedAmountMovesTheTotal)
{
    editOnThePostingTab();
    auto& form = dynamic_cast<DocumentForm&>(ui.window());
    EXPECT_EQ(form.aktalias().alias(), "UCT2R");
    EXPECT_EQ(form.loZauctPage, 3);
    standOn(Decimal(210));
    enterCell("kcs", "250");
    EXPECT_EQ(ui.text("txtKcs"), "1 250,00");
    EXPECT_EQ(page().zibgrdradky().cursor().count(), 2);
    ui.enter("txtPripad", "");
    ui.answer("Datum účetního případu nemůže být prázdné!");
    EXPECT_TRUE(ui.hasFocus("txtPripad"));
    ui.enter("txtPripad", "12.05.2025");
    ui.page("Položky");
    EXPECT_EQ(form.aktalias().alias(), "POH1R");
    ui.press("vratit");
    ui.closeWindow();
}

/// The invoices' form, noting whether it was drawn while its posting page was set up.
class WatchedInvoices : public DocumentForm {
public:
    WatchedInvoices() : DocumentForm(*documentDefinition("Poh1")) {}
    static std::vector<bool>& drawnWhileSettingUp()
    {
        static std::vector<bool> noted;
        return noted;
    }

protected:
    void pg_zauct_acti_preset() override { drawnWhileSettingUp().push_back(updatesEnabled()); }
};

TEST_F(PostingPage, ThePostingTabTakesTheDocumentsDeleteAwayAndIsDrawnOnceSetUp)
{
    WatchedInvoices::drawnWhileSettingUp().clear();
    forms().add("Poh1",
                [](const std::any&) -> std::unique_ptr<QWidget> { return std::make_unique<WatchedInvoices>(); });
    saveSeededInvoice(ui);
    auto& form = dynamic_cast<DocumentForm&>(ui.window());
    ui.page("Seznam");
    EXPECT_TRUE(ui.isEnabled("vymazh"));
    ui.page("Zaúčtování");
    EXPECT_FALSE(ui.isEnabled("vymazh")) << "Delete among the journal lines would take the whole invoice";
    EXPECT_EQ(WatchedInvoices::drawnWhileSettingUp(), std::vector<bool>({false}));
    EXPECT_TRUE(form.updatesEnabled());
    ui.page("Seznam");
    EXPECT_TRUE(ui.isEnabled("vymazh"));

    // Back to browsing after an edit, the document may be deleted again.
    ui.page("Zaúčtování");
    EXPECT_FALSE(ui.isEnabled("vymazh"));
    ui.press("zmena");
    ui.press("vratit");
    EXPECT_TRUE(ui.isEnabled("vymazh"));
    ui.closeWindow();
}

/// Stands in for the posting page and hears what it is told, with the number of lines there at that moment.
class HeardPage : public QWidget, public PostingLinesHook {
public:
    explicit HeardPage(const Cursor& lines) : lines_(lines) {}
    void zapocti_do_uct1(const QString& cOdkud, const Value& nValue, const Value& nPuvValue) override
    {
        heard << QString("%1 %2 %3 of %4")
                     .arg(cOdkud, as<Decimal>(nValue).toString(2), as<Decimal>(nPuvValue).toString(2))
                     .arg(lines_.count());
    }
    QStringList heard;

private:
    const Cursor& lines_;
};

TEST_F(PostingPage, ADeletedJournalLineIsAnnouncedToThePageWithItsAmountBeforeItGoes)
{
    editOnThePostingTab();
    auto& form = dynamic_cast<DocumentForm&>(ui.window());
    HeardPage heard(lines());
    const QPointer<QWidget> page = std::exchange(form.pg_zauctDD, &heard);
    const qint64 before = lines().count();
    standOn(Decimal(210));
    ui.press("vymazv");
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ne");
    EXPECT_EQ(lines().count(), before);
    ui.press("vymazv");
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    EXPECT_EQ(heard.heard, QStringList({QString("KCS 0.00 210.00 of %1").arg(before)}));
    EXPECT_EQ(lines().count(), before - 1);

    // The lines of the invoice itself are no journal lines.
    ui.page("Položky");
    ui.press("vymazv");
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    EXPECT_EQ(heard.heard.size(), 1);
    form.pg_zauctDD = page;
    ui.press("vratit");
    ui.closeWindow();
}

TEST_F(PostingPage, ThePeriodsAreNamedByTheirShiftedMonths)
{
    using Period = std::pair<QString, QString>;
    fconfig.nZibObdobiPosun.set(3);
    const auto periods = pg_zauct::obdobi();
    ASSERT_EQ(periods.size(), 14u);
    EXPECT_EQ(periods[0], Period("00", "Otevírací účetní zápisy"));
    EXPECT_EQ(periods[1], Period("01", "Duben"));
    EXPECT_EQ(periods[9], Period("09", "Prosinec"));
    EXPECT_EQ(periods[10], Period("10", "Leden"));
    EXPECT_EQ(periods[13], Period("13", "Uzavírací účetní zápisy"));
}

} // namespace
} // namespace zepir::sibling
