#include "framework/context/aplikace.h"
#include "framework/firms/datzdroj.h"
#include "sibling/core/settings.h"
#include "sibling/documents/document_form.h"
#include "sibling/host/app.h"
#include "sibling/host/product.h"
#include "support/os/desktop.h"
#include "support/program/program.h"
#include "support/sibling/seed.h"
#include "tables/poh1.h"
#include "tables/uct1.h"
#include "tables/uct2.h"
#include "tables/uct2r.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>

namespace zepir {
namespace {

class InvoicePosting : public testing::Test {
protected:
    InvoicePosting()
    {
        const QString folder = Program::dataSourceOf(sibling::app());
        createSiblingSource(folder);
        EXPECT_TRUE(datzdroj().regdatovyzdroj(folder));
        host.launch();
        host.firstLogin();
        sibling::fconfig.lZibAutoFakVyd.set(true);
    }
    ~InvoicePosting() override
    {
        host.leavePractice();
        host.quit();
    }

    static RecordOf<POH1> invoice() { return *oApp.database->rows<POH1>().matching(POH1::doklad, "250501").first(); }
    static Decimal total(const char* account, const char* field)
    {
        return (*oApp.database->rows<UCT1>().matching(UCT1::ucet, account).first()).get<Decimal>(field);
    }
    /// The lines of a journal document as text and amount, in their stored order.
    static QStringList linesOf(int document)
    {
        QStringList lines;
        for (const RecordOf<UCT2R>& line : oApp.database->rows<UCT2R>().matching(UCT2R::id_hlava, document))
            lines << line[UCT2R::text].trimmed() + " " + line[UCT2R::md].trimmed() + "/" + line[UCT2R::d].trimmed() +
                         " " + line[UCT2R::kcs].toString(2);
        return lines;
    }

    void save(const QString& dueDate)
    {
        ui.menu("Doklady|Vydané faktury");
        ui.choose("zibgrd1", "250501");
        ui.press("zmena");
        ui.page("Doklad");
        ui.enter("txtSplatnost", dueDate);
        ui.press("uloz");
    }

    FakeDesktop desktop;
    Program host{sibling::hostProduct};
    Driver& ui = host.ui;
};

TEST_F(InvoicePosting, SavingAnIssuedInvoicePostsItAndRepostingLeavesTheTotals)
{
    save("26.05.2025");
    const int first = invoice()[POH1::id_denik];
    ASSERT_NE(first, 0);
    const RecordOf<UCT2> header = *oApp.database->rows<UCT2>().matching(UCT2::id, first).first();
    EXPECT_EQ(header[UCT2::kcs], Decimal(1210));
    EXPECT_EQ(header[UCT2::obdobi], "05");
    EXPECT_EQ(header[UCT2::zdroj].trimmed(), "Vydané faktury");
    EXPECT_EQ(header[UCT2::obsah].trimmed(), "Faktury vydané");
    EXPECT_EQ(linesOf(first),
              QStringList({"Základ (21.0% DPH) 311000/604000 1000.00", "DPH (21.0%) 311000/343021 210.00"}));
    EXPECT_EQ(total("311000", "md05"), Decimal(1210));
    EXPECT_EQ(total("311000", "zustatek"), Decimal(1210));
    EXPECT_EQ(total("604000", "d05"), Decimal(1000));
    EXPECT_EQ(total("343021", "d05"), Decimal(210));
    ui.closeWindow();

    // Declined, the document keeps its journal document.
    save("27.05.2025");
    ui.answer("Přejete si přeúčtovat doklad ?", "Ne");
    EXPECT_EQ(invoice()[POH1::id_denik], first);
    ui.closeWindow();

    save("28.05.2025");
    ui.answer("Přejete si přeúčtovat doklad ?", "Ano");
    const int second = invoice()[POH1::id_denik];
    EXPECT_NE(second, first);
    EXPECT_FALSE(oApp.database->rows<UCT2>().matching(UCT2::id, first).exists());
    EXPECT_TRUE(linesOf(first).isEmpty());
    EXPECT_EQ(linesOf(second).size(), 2);
    EXPECT_EQ(total("311000", "md05"), Decimal(1210));
    EXPECT_EQ(total("604000", "d05"), Decimal(1000));
    ui.closeWindow();

    // With automatic posting off the document keeps its journal document, and the user hears why.
    sibling::fconfig.lZibAutoFakVyd.set(false);
    save("29.05.2025");
    ui.answer("Přejete si přeúčtovat doklad ?", "Ano");
    ui.answer("Máte vypnuté automatické účtování, doklad nebyl přeúčtován.");
    EXPECT_EQ(invoice()[POH1::id_denik], second);
    ui.closeWindow();
}

TEST_F(InvoicePosting, ASavedInvoiceKeepsTheFocusAndTheCurrentLineAndShowsItsCardForBrowsing)
{
    ui.menu("Doklady|Vydané faktury");
    ui.choose("zibgrd1", "250501");
    ui.press("zmena");
    ui.page("Doklad");
    ui.enter("txtSplatnost", "26.05.2025");
    auto& form = dynamic_cast<sibling::DocumentForm&>(ui.window());
    const QPointer<QWidget> focused = QApplication::focusWidget();
    ASSERT_TRUE(focused);
    // The lines are a working copy while the invoice is edited, so the line is known by its id.
    const int line = form.lines().get<int>("id");

    ui.press("uloz");
    ASSERT_NE(invoice()[POH1::id_denik], 0);
    EXPECT_FALSE(form.luloz());
    EXPECT_EQ(QApplication::focusWidget(), focused.data());
    EXPECT_EQ(form.lines().get<int>("id"), line);
    // The card is refreshed for browsing: the due date as stored, in a box that no longer takes typing.
    QWidget& box = ui.widget("txtSplatnost");
    const auto* due = qobject_cast<QLineEdit*>(&box) ? qobject_cast<QLineEdit*>(&box) : box.findChild<QLineEdit*>();
    ASSERT_TRUE(due);
    EXPECT_EQ(due->text(), "26.05.2025");
    EXPECT_TRUE(due->isReadOnly());
    ui.closeWindow();
}

} // namespace
} // namespace zepir
