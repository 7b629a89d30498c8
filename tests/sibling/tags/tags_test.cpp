#include "framework/context/aplikace.h"
#include "framework/context/sezeni.h"
#include "framework/firms/datzdroj.h"
#include "framework/ui/agenda/frmhlav.h"
#include "framework/ui/search/zibtxtincrsearch.h"
#include "platform/core/text.h"
#include "platform/table/database.h"
#include "sibling/host/app.h"
#include "sibling/host/product.h"
#include "sibling/tags/stitky.h"
#include "support/program/program.h"
#include "support/sibling/seed.h"
#include "tables/cisico.h"
#include "tables/cisstit.h"
#include "tables/stitky.h"

#include <QLineEdit>

namespace zepir::sibling {
namespace {

/// The seeded double-entry firm, logged in, with its partners open.
class Partners : public testing::Test {
protected:
    Partners()
    {
        const QString folder = Program::dataSourceOf(app());
        createSiblingSource(folder);
        EXPECT_TRUE(datzdroj().regdatovyzdroj(folder));
        host.launch();
        host.firstLogin();
        ui.start([] { oApp.oSession->spustform("CisIco"); });
        form = &dynamic_cast<frmhlav&>(ui.window());
    }
    ~Partners() override
    {
        ui.closeWindow();
        host.leavePractice();
        host.quit();
    }

    Cursor& partners() const { return form->mainTable(); }
    int idOf(const QString& name) const { return oApp.database->find(CISICO::nazev, name).value()[CISICO::id]; }
    void goTo(const QString& name)
    {
        ASSERT_TRUE(partners().locate(partners().rows().matching("nazev", name)));
        form->pohyb();
    }
    /// The names of the partners that the list shows.
    QStringList listed() const
    {
        QStringList names;
        for (const Record& row : partners().rows())
            names << row.get<QString>("nazev");
        return names;
    }
    /// The program runs its own event loop, so only the window in front tells that a step has ended.
    void backAtTheList()
    {
        ui.waitUntil([&] { return &ui.window() == form; });
    }
    /// Filters by the seeded tags, all three marked, joined as `andOr` asks.
    void filterByAllTags(bool together)
    {
        ui.start([this] { form->pressButton("filtr"); });
        EXPECT_EQ(ui.title(), "Zadejte kritéria pro výběr:");
        ui.press("cmdStitky");
        EXPECT_EQ(ui.title(), "Zvolte štítky k omezení výběru CISICO");
        ui.press("cmdVse");
        ui.press("OK");
        EXPECT_EQ(ui.text("txtStitky"), "DLUH, NOVY, VIP");
        if (together != (ui.text("cmdStitkyAndOr") == "zároveň"))
            ui.press("cmdStitkyAndOr");
        EXPECT_EQ(ui.text("cmdStitkyAndOr"), together ? "zároveň" : "anebo");
        ui.picture(together ? "dlgvyber_tags" : "dlgvyber_tags_any");
        ui.press("CmdOK");
        backAtTheList();
    }

    Program host{hostProduct};
    Driver& ui = host.ui;
    frmhlav* form = nullptr;
};

TEST_F(Partners, FiltersByTagsThatARecordCarriesAllOrAny)
{
    filterByAllTags(true);
    EXPECT_EQ(listed(), QStringList{"Zdravotnické potřeby Novák s.r.o."});
    filterByAllTags(false);
    EXPECT_EQ(listed(), (QStringList{"Lékárna U Zlatého lva", "Ordinace praktického lékaře",
                                     "Zdravotnické potřeby Novák s.r.o."}));
    // "Vyčisti" forgets the tags and the switch as well.
    ui.start([this] { form->pressButton("filtr"); });
    EXPECT_EQ(ui.text("txtStitky"), "DLUH, NOVY, VIP");
    EXPECT_EQ(ui.text("cmdStitkyAndOr"), "anebo");
    ui.press("CmdVycisti");
    EXPECT_EQ(ui.text("txtStitky"), "");
    ui.press("CmdStorno");
    backAtTheList();
    EXPECT_EQ(listed().size(), 4);
}

TEST_F(Partners, TheCardShowsTheTagsMainFirstAndTheChoiceIsSavedWithTheRecord)
{
    ui.page("Karta");
    goTo("Zdravotnické potřeby Novák s.r.o.");
    EXPECT_EQ(ui.text("txtStitky"), "VIP, DLUH, NOVY");
    EXPECT_EQ(ui.widget("txtStitky").toolTip(), "Významný zákazník\r\nNeuhrazené faktury\r\nNový zákazník");
    // VIP is the main tag: red text on white.
    const QPalette colours = dynamic_cast<QLineEdit&>(ui.widget("txtStitky")).palette();
    EXPECT_EQ(colours.color(QPalette::Disabled, QPalette::Text), QColor(0xFF, 0, 0));
    EXPECT_EQ(colours.color(QPalette::Disabled, QPalette::Base), QColor(Qt::white));
    ui.picture("partner_card_tags");

    // Browsing, the picker only shows the record's tags.
    goTo("Jan Dvořák");
    EXPECT_EQ(ui.text("txtStitky"), "");
    EXPECT_EQ(ui.widget("txtStitky").toolTip(), "(žádné štítky)");
    ui.press("cmdStitky");
    EXPECT_EQ(ui.title(), "Vyberte štítky k aktuálnímu záznamu CISICO");
    EXPECT_FALSE(ui.isEnabled("OK"));
    ui.press("Storno");

    // Editing, the choice shows at once, and only the save stores it.
    ui.start([this] { form->pressButton("zmena"); });
    backAtTheList();
    ui.press("cmdStitky");
    ui.press("cmdVse");
    ui.picture("dlg_vybrech_tags");
    ui.press("OK");
    EXPECT_EQ(ui.text("txtStitky"), "DLUH, NOVY, VIP"); // none is main
    const int dvorak = idOf("Jan Dvořák");
    EXPECT_EQ(oApp.database->rows<STITKY>().matching(STITKY::id_hlava, dvorak).count(), 0);
    ui.start([this] { form->pressButton("uloz"); });
    backAtTheList();
    EXPECT_EQ(oApp.database->rows<STITKY>().matching(STITKY::id_hlava, dvorak).count(), 3);
    EXPECT_EQ(rtrim(oApp.database->find(CISICO::id, dvorak).value()[CISICO::stitky]), "DLUH, NOVY, VIP");
}

TEST_F(Partners, TheSearchBoxFindsByTheBeginningOfTheName)
{
    auto& search = dynamic_cast<zibtxtincrsearch&>(ui.widget("txtIncrSearch"));
    EXPECT_EQ(search.text(), ""); // empty at the start, though a partner is current
    search.setFocus();
    ui.keys("lé");
    EXPECT_EQ(partners().get<QString>("nazev"), "Lékárna U Zlatého lva");
    EXPECT_EQ(search.text(), "Lékárna U Zlatého lva");
    EXPECT_EQ(search.cursorPosition(), 2);
    EXPECT_EQ(search.selectedText(), "kárna U Zlatého lva");
    ui.picture("partners_search");
    ui.keys("x");
    EXPECT_TRUE(partners().eof());
    EXPECT_EQ(search.text(), "LÉX");
    // Without a match Backspace takes two letters, after a completion the completion and one.
    ui.key(Qt::Key_Backspace);
    EXPECT_EQ(search.text().left(search.cursorPosition()), "L");
    EXPECT_EQ(search.text(), "Lékárna U Zlatého lva");
    ui.keys("é");
    ui.key(Qt::Key_Backspace);
    EXPECT_EQ(search.text().left(search.cursorPosition()), "L");
    ui.key(Qt::Key_Backspace);
    EXPECT_EQ(search.text(), "");
    EXPECT_TRUE(partners().eof());
}

TEST_F(Partners, StockCardsFilterByTheirOwnCriteria)
{
    ui.closeWindow();
    ui.start([] { oApp.oSession->spustform("SklKarta"); });
    form = &dynamic_cast<frmhlav&>(ui.window());
    ui.start([this] { form->pressButton("filtr"); });
    EXPECT_EQ(ui.window().objectName(), "dlgvyber4");
    EXPECT_FALSE(ui.has("Cena 1")); // price levels are not offered
    ui.type("Sklad", "301");
    ui.press("CmdOK");
    backAtTheList();
    EXPECT_EQ(listed(), (QStringList{"Příručka první pomoci", "Rukavice nitrilové, 100 ks"}));
}

} // namespace
} // namespace zepir::sibling
