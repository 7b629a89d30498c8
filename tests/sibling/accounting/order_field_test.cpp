#include "framework/context/aplikace.h"
#include "framework/ui/agenda/frmapp.h"
#include "framework/ui/dialogs/dlgwiz.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/text_box.h"
#include "sibling/accounting/zibzakazka.h"
#include "sibling/core/settings.h"
#include "support/sibling/seeded_host.h"

#include <QLineEdit>

namespace zepir::sibling {
namespace {

class OrderField : public SeededHost {
protected:
    OrderField()
    {
        order("Z26001", "11111111", "S3", "OS7", "Montáž křesla");
        order("Z26002", "22222222", "S0", "OS8", "Servis rentgenu", QDate(2026, 3, 1));
        order("Z26003", "11111111", "", "", "Dodávka");
    }
    ~OrderField() override { fconfig.lZibNesplZak.set(false); }

    void order(const char* number, const char* ico, const char* stred, const char* worker, const char* texts,
               QDate done = {})
    {
        Record row(oApp.database->storedDefinition("ZAK1"));
        row.set("id", 910000 + ++added_)
            .set("zakazka", QString(number))
            .set("ico", QString(ico))
            .set("stred", QString(stred))
            .set("oscislo", QString(worker))
            .set("texty", QString(texts));
        if (done.isValid())
            row.set("splneno", done);
        oApp.database->append(row);
    }

    /// The rows that the orders list in front offers.
    qint64 offered()
    {
        auto* list = dynamic_cast<frmapp*>(&ui.window());
        return list ? list->mainTable().count() : -1;
    }

private:
    int added_ = 0;
};

TEST_F(OrderField, AnIssuedInvoiceTakesTheOrdersCustomerAndCostCentreAndIsToldOfAnotherCustomer)
{
    Record invoice(oApp.database->storedDefinition("POH1"));
    invoice.set("id", 920001).set("doklad", QString("259001")).set("druh", QString("FV"));
    oApp.database->append(invoice);
    ui.menu("Doklady|Vydané faktury");
    ui.choose("zibgrd1", "259001");
    ui.press("zmena");

    ui.enter("txtZakazka", "Z26001");
    EXPECT_EQ(ui.text("txtZakazka").trimmed(), "Z26001");
    EXPECT_EQ(ui.text("txtIcoOdb").trimmed(), "11111111");
    EXPECT_EQ(ui.text("txtStred").trimmed(), "S3");

    // Another customer's order is accepted, and the document keeps its own customer and cost centre.
    ui.enter("txtZakazka", "Z26002");
    ui.answer("Zakázka je vystavena na jiného zákazníka než doklad.");
    EXPECT_EQ(ui.text("txtZakazka").trimmed(), "Z26002");
    EXPECT_EQ(ui.text("txtIcoOdb").trimmed(), "11111111");
    EXPECT_EQ(ui.text("txtStred").trimmed(), "S3");

    // A number that is not found opens the list of the customer's orders; a cancel takes the number back.
    ui.enter("txtZakazka", "X1");
    EXPECT_EQ(ui.title(), "Vyhledejte zakázku:");
    EXPECT_EQ(offered(), 2);
    ui.press("Storno");
    EXPECT_EQ(ui.text("txtZakazka").trimmed(), "Z26002");

    // A beginning of a number takes the first order that begins with it.
    ui.enter("txtZakazka", "Z2600");
    EXPECT_EQ(ui.text("txtZakazka").trimmed(), "Z26001");
    ui.picture("zibzakazka");
    ui.press("vratit");
    ui.closeWindow();
}

TEST_F(OrderField, TheFillInFollowsItsConditionAndTheListItsFilters)
{
    QString zakazka, ico, stred, worker, note;
    dlgwiz card("dlgdoklad", "Doklad");
    Panel& body = card.body();
    // The customer's box fills in the name of the customer when it is left, as a document's does.
    QString name;
    body.field("IČO", ico).named("txtIco").aplLostFocus([&] { name = "Firma " + ico.trimmed(); });
    body.field("Středisko", stred).named("txtStred");
    body.field("Pracovník", worker).named("txtPracovnik");
    body.field("Poznámka", note).named("txtPoznamka");
    zibzakazka field(body, card, zakazka, *oApp.database);
    field.cTxtIcoOdb = "txtIco";
    field.cTxtStred = "txtStred";
    field.ctxtPracovnik = "txtPracovnik";
    field.ctxtPoznamka = "txtPoznamka";
    bool fillIn = false;
    field.cVyplnitKdyz = [&] { return fillIn; };
    ui.show(card);

    // While the condition is false only the number is taken.
    ui.enter("txtZakazka", "Z26001");
    EXPECT_EQ(zakazka.trimmed(), "Z26001");
    EXPECT_TRUE(ico.isEmpty() && stred.isEmpty() && worker.isEmpty() && note.isEmpty());

    // Two orders one after the other: the empty boxes are filled once, and both texts are noted.
    fillIn = true;
    ui.enter("txtZakazka", "Z26003");
    EXPECT_EQ(ico.trimmed(), "11111111");
    EXPECT_EQ(name, "Firma 11111111");
    EXPECT_TRUE(stred.isEmpty());
    ui.enter("txtZakazka", "Z26001");
    EXPECT_EQ(stred.trimmed(), "S3");
    EXPECT_EQ(note, "Dodávka\r\nMontáž křesla");
    // The first order had no worker, so the box was still empty for the second.
    EXPECT_EQ(worker.trimmed(), "OS7");

    // Leaving the box with the number it had on entry looks nothing up.
    ui.enter("txtZakazka", "Z26001");
    EXPECT_EQ(note, "Dodávka\r\nMontáž křesla");

    // The pick offers the customer's unfulfilled orders, and with the condition false all orders.
    fconfig.lZibNesplZak.set(true);
    ico = "22222222";
    card.refresh();
    ui.start([&] { (void)field.Click(); });
    EXPECT_EQ(offered(), 0);
    ui.press("Storno");
    fillIn = false;
    ui.start([&] { (void)field.Click(); });
    EXPECT_EQ(offered(), 3);
    ui.press("Storno");
    fconfig.lZibNesplZak.set(false);
    fillIn = true;
    ico.clear();
    worker.clear();
    card.refresh();
    bool picked = false;
    ui.start([&] { picked = field.Click(); });
    EXPECT_EQ(offered(), 4);
    ui.choose("zibgrd1", "Z26002");
    ui.press("OK");
    ui.waitUntil([&] { return picked; });
    EXPECT_EQ(zakazka.trimmed(), "Z26002");
    EXPECT_EQ(ico.trimmed(), "22222222");
    EXPECT_EQ(worker.trimmed(), "OS8");

    // Disabled, the number box is read-only and the button picks nothing.
    field.setEnabled(false);
    EXPECT_TRUE(field.txtZakazka().lineEdit()->isReadOnly());
    EXPECT_TRUE(field.Click());
    EXPECT_EQ(ui.title(), "Doklad");
    ui.press("Storno");
}

} // namespace
} // namespace zepir::sibling
