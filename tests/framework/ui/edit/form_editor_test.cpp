#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/ui/agenda/frmhlav.h"
#include "framework/ui/edit/editlabel.h"
#include "platform/core/clock.h"
#include "support/driver/driver.h"
#include "support/station/station.h"
#include "tables/pravidla.h"
#include "tables/ucty.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

namespace zepir {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// A card of four fields, a check box and a button: A to D are markers 1 to 4.
class Designed : public frmhlav {
public:
    Designed() : frmhlav("frmDesign", "Návrh")
    {
        Zibgrd1().column(UCTY::hciv);
        Zibgrd1().column(UCTY::hjmeno);
        Page2.field("A", {ucty, UCTY::hciv}).hint("Číslo účtu");
        Page2.field("B", {ucty, UCTY::hjmeno}).hint("Jméno pacienta");
        Page2.date("C", {ucty, UCTY::hdat});
        Page2.field("D", {ucty, UCTY::hbod});
        Page2.check("E", marked).named("chkE");
        Page2.button("Tlačítko", [] {}).named("cmdTest");
    }

    using frmhlav::Frmedit_1;
    using frmhlav::Zibpgf1;

    CursorOf<UCTY>& ucty = open<UCTY>();
    bool marked = false;
};

class FormEditor : public testing::Test {
protected:
    FormEditor()
    {
        oApp.oMojeAplikace->lFrmEdit = true;
        station.add(RecordOf<UCTY>().set(UCTY::hciv, "1").set(UCTY::hjmeno, "Novák"));
        forms().add<Designed>("Designed");
        auto& window = ui.open<QMainWindow>();
        window.resize(1100, 700);
        window.setCentralWidget(oApp.mdiArea = new QMdiArea);
        oApp.mainWindow = &window;
    }
    ~FormEditor() override { oApp.oMojeAplikace->lFrmEdit = false; }

    Designed& open()
    {
        QWidget* opened = nullptr;
        ui.start([&] { opened = oApp.oSession->spustform("Designed"); });
        return dynamic_cast<Designed&>(*opened);
    }
    void press(const char* button)
    {
        ui.start([=] { activeToolbarClient()->pressButton(button); });
    }

    /// The widget of the control that the driver finds by this name.
    QWidget* control(const QString& name) { return Control::of(&ui.widget(name))->widget(); }
    QString pathOf(const QString& name) { return formedit_::GetObjectPath(control(name)); }

    static Database rules()
    {
        return *Database::openOrCreate(oApp.sys_datapath1 + "pravidla.dbf", {PRAVIDLA::definition()});
    }
    void store(const QString& name, int tabOrder, int mandatory = 0, const QString& defaultValue = {})
    {
        rules().append(RecordOf<PRAVIDLA>()
                           .set(PRAVIDLA::container, pathOf(name))
                           .set(PRAVIDLA::taborder, tabOrder)
                           .set(PRAVIDLA::mandatory, mandatory)
                           .set(PRAVIDLA::defvalue, defaultValue)
                           .set(PRAVIDLA::accrights, 1));
    }

    QStringList captions()
    {
        QStringList texts;
        for (const char* name : {"_fe_con1", "_fe_con2", "_fe_con3", "_fe_con4"})
            texts << ui.find<editlabel>(name).text();
        return texts;
    }
    /// The names of the card's controls in the order that Tab visits them.
    QStringList tabChain(QWidget& page)
    {
        QStringList names;
        for (QWidget* next = page.nextInFocusChain(); next != &page; next = next->nextInFocusChain())
            if (page.isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus))
                if (const Control* owner = Control::of(next); owner && !names.contains(owner->widget()->objectName()))
                    names << owner->widget()->objectName();
        return names;
    }

    FakeClock clock;
    Station station;
    Driver ui;
};

TEST_F(FormEditor, StoredTabOrdersAreRenumberedWithoutGaps)
{
    Designed& form = open();
    ui.page("Karta");
    store("A", 3);
    store("B", 7);
    store("C", 7);
    store("D", 0);
    form.Frmedit_1.frm_design("LOAD");
    const QStringList shown = captions();
    EXPECT_EQ(shown[0], "1");
    EXPECT_THAT(shown.mid(1, 2), UnorderedElementsAre("2", "3"));
    EXPECT_EQ(shown[3], "");
    EXPECT_EQ(ui.find<editlabel>("_fe_con5").text(), "5") << "a control without a row shows its own place";
    ui.picture("design_mode_markers");
    form.Frmedit_1.frm_design("UNDO");
    EXPECT_FALSE(form.Frmedit_1.isDesigning());
    ui.waitUntil([&] { return !ui.has("_fe_con1"); });
}

TEST_F(FormEditor, ClickedMarkersTakeTheNextPlacesAndTheDesignOutlivesTheForm)
{
    Designed& form = open();
    ui.page("Karta");
    form.Frmedit_1.frm_design("LOAD");
    EXPECT_TRUE(form.Frmedit_1.l_indesignmode);
    EXPECT_THAT(captions(), ElementsAre("1", "2", "3", "4"));
    ui.press("_fe_con3");
    EXPECT_THAT(captions(), ElementsAre("2", "3", "1", "4"));
    ui.press("_fe_con4");
    EXPECT_THAT(captions(), ElementsAre("4", "3", "1", "2"));
    ui.press("_fe_con1");
    EXPECT_THAT(captions(), ElementsAre("3", "4", "1", "2"));
    ui.press("_fe_con2");
    EXPECT_THAT(captions(), ElementsAre("3", "4", "1", "2")) << "the last place stays the last";
    form.Frmedit_1.frm_design("SAVE");
    EXPECT_FALSE(form.Frmedit_1.l_indesignmode);
    EXPECT_EQ(rules().rows<PRAVIDLA>().count(), 6) << "one row a managed control";
    EXPECT_EQ(rules().find(PRAVIDLA::container, pathOf("C"))->get<int>(PRAVIDLA::taborder), 1);

    ui.key(Qt::Key_Escape);
    Designed& again = open();
    ui.page("Karta");
    EXPECT_THAT(tabChain(*again.Zibpgf1.currentWidget()).mid(0, 4), ElementsAre("hdat", "hbod", "hciv", "hjmeno"));
    again.Frmedit_1.frm_design("LOAD");
    EXPECT_THAT(captions(), ElementsAre("3", "4", "1", "2"));
    again.Frmedit_1.frm_design("SAVE");
    EXPECT_EQ(rules().rows<PRAVIDLA>().count(), 6) << "saving again updates the rows";
}

TEST_F(FormEditor, AnEmptyMandatoryFieldStopsTheSaveAndDefaultsFillANewRecord)
{
    Designed& form = open();
    store("B", 2, 1);
    store("D", 4, 0, "<<ABS(-2.6)>>");
    store("C", 3, 0, "<<DATUM>>");
    ui.key(Qt::Key_Escape);
    open();
    ui.key(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(ui.text("D"), "3");
    EXPECT_EQ(ui.text("C"), dtoc(Clock::today()));
    EXPECT_EQ(Control::of(&ui.widget("B"))->backColor(), QColor(128, 255, 255));
    ui.type("A", "2");
    press("uloz");
    ui.answer("Není vyplněno povinné pole : Jméno pacienta");
    EXPECT_TRUE(ui.hasFocus("B"));
    EXPECT_FALSE(station.otherStation().find(UCTY::hciv, "2")) << "nothing is stored";
    ui.type("B", "Dvořák");
    press("uloz");
    EXPECT_EQ(station.otherStation().find(UCTY::hciv, "2")->get<QString>(UCTY::hjmeno), "Dvořák");
    (void)form;
}

TEST_F(FormEditor, MarkersMenuSetsTheMandatoryFlagAndTheTabStop)
{
    Designed& form = open();
    ui.page("Karta");
    form.Frmedit_1.frm_design("LOAD");
    ui.rightClick("_fe_con6");
    QStringList offered;
    for (const QAction* item : QApplication::activePopupWidget()->actions())
        if (!item->isSeparator())
            offered << item->text().remove('&');
    EXPECT_THAT(offered, ElementsAre("Nastavit pořadí ovladače", "Skupiny", "Přístupová práva (1)", "Nápověda"))
        << "a button's marker";
    ui.key(Qt::Key_Escape);

    ui.rightClick("_fe_con2");
    ui.menu("Pole je povinné");
    EXPECT_EQ(ui.find<editlabel>("_fe_con2").Mandatory, 1);
    EXPECT_EQ(Control::of(control("B"))->backColor(), QColor(128, 255, 255));
    ui.rightClick("_fe_con2");
    ui.menu("Nastavit pořadí ovladače");
    EXPECT_THAT(captions(), ElementsAre("1", "", "2", "3"));
    ui.press("_fe_con2");
    EXPECT_THAT(captions(), ElementsAre("1", "", "2", "3")) << "a marker out of the order ignores clicks";
    ui.rightClick("_fe_con2");
    ui.menu("Nastavit pořadí ovladače");
    EXPECT_THAT(captions(), ElementsAre("2", "1", "3", "4"));
    form.Frmedit_1.frm_design("SAVE");
    EXPECT_EQ(rules().find(PRAVIDLA::container, pathOf("B"))->get<int>(PRAVIDLA::mandatory), 1);
}

TEST(MacroLanguage, ExpandsKnownMacrosAndLeavesBadSyntaxAlone)
{
    FakeClock clock;
    Driver ui;
    formedit_ editor;
    EXPECT_EQ(editor.MacroInterpreter("bez maker"), "bez maker");
    EXPECT_EQ(editor.MacroInterpreter("<<abs(-2.5)>> ks"), "3 ks");
    EXPECT_EQ(editor.MacroInterpreter("<<DATUM>>"), " " + dtoc(Clock::today()) + " ");
    ui.start([&] { EXPECT_EQ(editor.MacroInterpreter("<<DATUM>>>>"), "<<DATUM>>>>"); });
    ui.answer("Chybná syntaxe makrojazyka. Makra nebudou fungovat.");
    ui.start([&] { EXPECT_EQ(editor.MacroInterpreter("a<<XY>>b<<ZZ>>"), "ab"); });
    ui.answer("V příkazu makrojazyka je naznámý příkaz.");
}

} // namespace
} // namespace zepir
