#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/ui/agenda/frmhlav.h"
#include "framework/ui/edit/editlabel.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/core/clock.h"
#include "support/driver/driver.h"
#include "support/station/station.h"
#include "tables/pravidla.h"
#include "tables/ucty.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QSlider>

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
        Page2.field("D", {ucty, UCTY::hbod}).picker([] {}, "Vybrat");
        Page2.check("E", marked).named("chkE");
        Page2.button("Tlačítko", [] {}).named("cmdTest");
        addPage("\\<Prázdná").text("Nic k nastavení");
    }

    using frmhlav::Frmedit_1;
    using frmhlav::Zibgrd1;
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
        // Up to the numbers that the tests type into new accounts.
        station.handedOut(accountSeries(), "3");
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

    ui.key(Qt::Key_Escape);
    Designed& again = open();
    ui.page("Karta");
    const QStringList chain = tabChain(*again.Zibpgf1.currentWidget());
    EXPECT_EQ(chain.first(), "hciv");
    EXPECT_THAT(chain.mid(1, 2), UnorderedElementsAre("hjmeno", "hdat"));
    EXPECT_FALSE(chain.contains("hbod")) << "tab order 0";
    EXPECT_FALSE(chain.contains("chkE")) << "a control without a row, on a page that has rows";
}

TEST_F(FormEditor, WithoutItsColourAMandatoryFieldIsNeitherMarkedNorTested)
{
    Designed& form = open();
    store("B", 2, 1);
    form.Frmedit_1.MandatoryColorEnabled = false;
    ui.key(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_FALSE(Control::of(control("B"))->backColor().isValid());
    ui.type("A", "3");
    press("uloz");
    EXPECT_TRUE(station.otherStation().find(UCTY::hciv, "3"));
    ui.start([&] { EXPECT_EQ(form.Frmedit_1.TestValue(&form.Zibpgf1), 1); });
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
    EXPECT_THAT(tabChain(*again.Zibpgf1.currentWidget()).mid(0, 5),
                ElementsAre("hdat", "hbod", "hbod_pick", "hciv", "hjmeno"));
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

TEST_F(FormEditor, GroupsShareTheMandatoryFlagAndTheirNames)
{
    Designed& form = open();
    ui.page("Karta");
    form.Frmedit_1.frm_design("LOAD");
    const auto marker = [&](int number) -> editlabel& {
        return ui.find<editlabel>("_fe_con" + QString::number(number));
    };
    const auto newGroup = [&](int number, const QString& name) {
        ui.rightClick("_fe_con" + QString::number(number));
        ui.menu("Skupiny|Přidat do skupiny/ změnit|Vytvořit novou skupinu");
        ui.type("txtValue", name);
        ui.press("OK");
    };
    newGroup(1, "Jména");
    newGroup(2, "jména");
    EXPECT_EQ(marker(6).Groups, QStringList({"Jména", "jména"})) << "letter case makes another group";
    newGroup(3, "Jména");
    ui.answer("Skupina s tímto názvem již existuje");

    ui.rightClick("_fe_con1");
    ui.menu("Pole je povinné");
    ui.rightClick("_fe_con3");
    ui.menu("Skupiny|Přidat do skupiny/ změnit|Jména");
    EXPECT_EQ(marker(3).Mandatory, 1) << "a box joining takes the mandatory flag of the group";
    ui.rightClick("_fe_con6");
    ui.menu("Skupiny|Přidat do skupiny/ změnit|Jména");
    EXPECT_EQ(marker(6).Mandatory, 0) << "a button takes no mandatory flag";
    ui.rightClick("_fe_con3");
    ui.menu("Pole je povinné");
    EXPECT_EQ(marker(1).Mandatory, 0) << "a change goes to the whole group";
    EXPECT_EQ(Control::of(control("A"))->backColor(), QColor(Qt::white));

    ui.rightClick("_fe_con2");
    ui.menu("Skupiny|Odebrat ze skupiny");
    EXPECT_EQ(marker(4).Groups, QStringList({"Jména"})) << "the last member took its group's name along";
    ui.rightClick("_fe_con1");
    ui.menu("Skupiny|Odebrat ze skupiny");
    EXPECT_EQ(marker(4).Groups, QStringList({"Jména"}));
    form.Frmedit_1.frm_design("SAVE");
    EXPECT_EQ(rules().find(PRAVIDLA::container, pathOf("C"))->get<QString>(PRAVIDLA::groups), "Jména");
}

TEST_F(FormEditor, DefaultsAreCheckedByTheirTypeAndTheAccessLevelBySlider)
{
    Designed& form = open();
    ui.page("Karta");
    form.Frmedit_1.frm_design("LOAD");
    const auto ask = [&](int number, const QString& typed) {
        ui.rightClick("_fe_con" + QString::number(number));
        ui.menu("Výchozí hodnota");
        ui.type("txtValue", typed);
        ui.press("OK");
    };
    ask(5, "2");
    ui.answer("Špatná hodnota pro výraz typu logical.");
    EXPECT_EQ(ui.find<editlabel>("_fe_con5").DefaultValue, "");
    ask(5, "1");
    EXPECT_EQ(ui.find<editlabel>("_fe_con5").DefaultValue, "1");
    ui.rightClick("_fe_con5");
    ui.menu("Výchozí hodnota");
    ui.answer("Výchozí hodnota je : 1. Přejete si výchozí hodnotu změnit ?", "Ano");
    ui.press("OK");
    EXPECT_EQ(ui.find<editlabel>("_fe_con5").DefaultValue, "1") << "an empty answer keeps the value";

    ui.rightClick("_fe_con1");
    ui.menu("Přístupová práva (1)");
    EXPECT_EQ(ui.title(), "Access rights");
    ui.start([&] { ui.find<QSlider>("sldLevel").setValue(7); });
    ui.closeWindow();
    EXPECT_EQ(ui.find<editlabel>("_fe_con1").AccessRights, 7);
    form.Frmedit_1.frm_design("SAVE");
    EXPECT_EQ(rules().find(PRAVIDLA::container, pathOf("A"))->get<int>(PRAVIDLA::accrights), 7);
    EXPECT_EQ(rules().find(PRAVIDLA::container, pathOf("chkE"))->get<QString>(PRAVIDLA::defvalue), "1");
}

TEST_F(FormEditor, RefusesWhatItCannotDo)
{
    Designed& form = open();
    formedit_& editor = form.Frmedit_1;
    EXPECT_EQ(editor.ActivateForm(&ui.widget("hciv"), 1), -1) << "no page";
    EXPECT_EQ(editor.ActivateForm(&form.Zibpgf1, 5), -3);
    EXPECT_EQ(editor.DeactivateForm(true), 0) << "not in design mode";
    ui.page("Karta");
    EXPECT_EQ(editor.ActivateForm(&form.Zibpgf1, 2), 1);
    ui.start([&] { EXPECT_EQ(editor.ActivateForm(&form.Zibpgf1, 2), 1); });
    ui.answer("Editační režim je již zapnut na jiné záložce.");
    ui.start([&] { EXPECT_EQ(editor.ActivateForm(&form.Zibpgf1, 4), 1); });
    ui.answer("Nelze parametrizovat prvky, načítat výchozí hodnoty a testovat vyplněnost polí");
    EXPECT_EQ(editor.DeactivateForm(false), 1);
    EXPECT_EQ(rules().rows<PRAVIDLA>().count(), 0) << "dropped";

    ui.page("Prázdná");
    form.Frmedit_1.frm_design("LOAD");
    EXPECT_FALSE(form.Frmedit_1.l_indesignmode) << "a page without managed controls gets no design mode";
    EXPECT_EQ(editor.TestValue(&form.Zibpgf1), 1);
}

TEST_F(FormEditor, AListsLayoutIsKeptOnlyWhileItsMarkerSaysSo)
{
    Designed& form = open();
    const auto widthOfName = [](Designed& shown) {
        return shown.Zibgrd1().layoutOf(*shown.Zibgrd1().findColumn("hjmeno")).width;
    };
    form.Frmedit_1.frm_design("LOAD");
    ui.rightClick("_fe_con1");
    ui.menu("Uložit pořadí sloupců a jejich šířku");
    ui.start([&] {
        ColumnLayout layout = form.Zibgrd1().layoutOf(*form.Zibgrd1().findColumn("hjmeno"));
        layout.width = 333;
        form.Zibgrd1().setLayout(*form.Zibgrd1().findColumn("hjmeno"), layout);
    });
    form.Frmedit_1.frm_design("SAVE");
    ui.key(Qt::Key_Escape);
    Designed& again = open();
    EXPECT_EQ(widthOfName(again), 333);

    again.Frmedit_1.frm_design("LOAD");
    EXPECT_TRUE(ui.find<editlabel>("_fe_con1").SaveColumn);
    ui.rightClick("_fe_con1");
    ui.menu("Uložit pořadí sloupců a jejich šířku");
    again.Frmedit_1.frm_design("SAVE");
    EXPECT_EQ(rules()
                  .find(PRAVIDLA::container, formedit_::GetObjectPath(&again.Zibgrd1()))
                  ->get<QString>(PRAVIDLA::gridparam),
              "")
        << "a marker without the flag removes the layout";
}

TEST_F(FormEditor, AGridLayoutSkipsColumnsThatAreGone)
{
    Designed& form = open();
    zibgrd& grid = form.Zibgrd1();
    ColumnLayout name = grid.layoutOf(*grid.findColumn("hjmeno"));
    name.width = 321;
    grid.setLayout(*grid.findColumn("hjmeno"), name);
    const QString xml = gridLayoutXml(grid).replace("<namecolumn>hciv</namecolumn>", "<namecolumn>zmizel</namecolumn>");
    name.width = 50;
    grid.setLayout(*grid.findColumn("hjmeno"), name);
    EXPECT_TRUE(applyGridLayoutXml(grid, xml));
    EXPECT_EQ(grid.layoutOf(*grid.findColumn("hjmeno")).width, 321);
    EXPECT_FALSE(applyGridLayoutXml(grid, "<nic>"));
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
