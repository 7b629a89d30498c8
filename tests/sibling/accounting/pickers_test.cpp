#include "framework/context/aplikace.h"
#include "framework/context/pub.h"
#include "framework/ui/agenda/frmapp.h"
#include "framework/ui/dialogs/dlgwiz.h"
#include "platform/expr/printer.h"
#include "platform/table/cursor.h"
#include "sibling/accounting/cmbdd.h"
#include "sibling/accounting/pick_forms.h"
#include "sibling/accounting/uctvyb.h"
#include "sibling/core/settings.h"
#include "support/sibling/seeded_host.h"

namespace zepir::sibling {
namespace {

class Pickers : public SeededHost {
protected:
    ~Pickers() override
    {
        uprava.cZibPoh1.set("");
        uprava.nZibPoh1.set(0);
    }

    void add(const QString& table, std::initializer_list<std::pair<const char*, AnyValue>> values)
    {
        Record row(oApp.database->storedDefinition(table));
        row.set("id", 900000 + ++added_);
        for (const auto& [field, value] : values)
            row.set(field, value);
        oApp.database->append(row);
    }

    /// Opens a list to pick from, and tells how many rows it offers.
    qint64 offered(const QString& list, prenosy& transfer)
    {
        ui.start([&] { openPickList(list, transfer); });
        auto* form = dynamic_cast<frmapp*>(&ui.window());
        return form ? form->mainTable().count() : -1;
    }

private:
    int added_ = 0;
};

TEST_F(Pickers, TheSeriesBoxOffersAndAllowsTheSeriesOfTheUsersRights)
{
    add("CISDOKL", {{"druh", "FP"}, {"nazev", "Faktury zálohové"}, {"prefix", "FP"}, {"delka", 4}});
    add("CISDOKL", {{"druh", "PD"}, {"nazev", "Prodejky"}, {"prefix", "PD"}, {"delka", 4}});
    uprava.cZibPoh1.set("FV, FP");
    uprava.nZibPoh1.set(2);
    ui.menu("Doklady|Vydané faktury");
    ui.press("pridejh");
    ui.page("Doklad");
    const QStringList offered = ui.items("cmbDruh");
    ASSERT_EQ(offered.size(), 2) << offered.join('|').toStdString();
    EXPECT_TRUE(offered[0].startsWith("FP")) << offered[0].toStdString();
    EXPECT_TRUE(offered[1].startsWith("FV")) << offered[1].toStdString();

    ui.enter("cmbDruh", "PD");
    EXPECT_EQ(ui.title(), "Dokladová řada");
    ui.answer("Vaše přístupová práva nepovolují používat Druh dokladu PD.");
    // A new document has no series of its own to fall back on, so the box is empty and stays.
    // The box's own notice, as any box refusing a value gives it: no message to answer.
    EXPECT_EQ(ui.notice(), "Chybné zadání...");
    EXPECT_TRUE(ui.hasFocus("cmbDruh"));
    EXPECT_EQ(ui.text("cmbDruh"), "");

    ui.enter("cmbDruh", "FV");
    EXPECT_EQ(ui.text("txtDoklad"), "250004");
    ui.enter("cmbDruh", "FP");
    EXPECT_EQ(ui.text("txtDoklad"), "FP0001");
    ui.picture("cmbdd");
    // "+" picks from the whole list of series, which stands on the box's series.
    ui.press("cmbDruh");
    ui.keys("+");
    EXPECT_EQ(ui.title(), "Vyhledejte řadu dokladů:");
    ui.choose("zibgrd1", "FV");
    ui.press("OK");
    EXPECT_EQ(ui.text("cmbDruh"), "FV");
    EXPECT_EQ(ui.text("txtDoklad"), "250004");
    ui.press("vratit");

    // The rules without the box: an empty list restricts nothing, and the listed series show as quoted codes.
    SeriesRules rules(*oApp.database, "Poh1");
    EXPECT_EQ(rules.DejDruhy(), "'FV', 'FP'");
    EXPECT_FALSE(rules.lPravoDD("PD"));
    EXPECT_TRUE(rules.lPravoDD("FP", true));
    EXPECT_EQ(rules.dejPrvniDruh(), "FV");
    uprava.nZibPoh1.set(3);
    EXPECT_TRUE(rules.lPravoDD("PD"));
    EXPECT_FALSE(rules.lPravoDD("PD", true));
    uprava.cZibPoh1.set("");
    uprava.nZibPoh1.set(2);
    EXPECT_EQ(rules.DejDruhy(), "''");
    EXPECT_TRUE(rules.lPravoDD("PD"));
    // Under a group filter a series without a group is refused, and one that is not there passes to its existence
    // test.
    rules.lcfiltrdd = "FP,OP";
    EXPECT_FALSE(rules.lPravoDD("PD"));
    EXPECT_TRUE(rules.lPravoDD("XX"));
}

TEST_F(Pickers, TheBranchAndTheGroupFilterTheSeries)
{
    add("CISDOKL", {{"druh", "B2"}, {"nazev", "Pobočka 2"}, {"pobocka", 2}, {"skupina", "P"}});
    add("CISDOKL", {{"druh", "OP"}, {"nazev", "Ostatní pohledávky"}, {"skupina", "OP"}});
    SeriesRules rules(*oApp.database, {});
    fconfig.nZibPobocka.set(2);
    std::vector<SeriesRow> shown = rules.create_data(false, false);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].druh, "B2");
    bool ofFirm = true;
    EXPECT_TRUE(rules.exists("fv", &ofFirm));
    EXPECT_FALSE(ofFirm);
    fconfig.nZibPobocka.set(0);
    fconfig.lZib_nepobocky.set(true);
    rules.lcfiltrdd = "FP,OP";
    shown = rules.create_data(false, false);
    QStringList codes;
    for (const SeriesRow& row : shown)
        codes << row.druh;
    // P stands within "FP,OP" too.
    EXPECT_EQ(codes, QStringList({"B2", "OP"}));
    EXPECT_TRUE(rules.allBranches());
    EXPECT_TRUE(rules.exists("B2", &ofFirm));
    EXPECT_TRUE(ofFirm);
    fconfig.lZib_nepobocky.set(false);
}

TEST_F(Pickers, TheListedSeriesFollowTheirTableTheSettingsAndTheRights)
{
    SeriesRules rules(*oApp.database, "Poh1");
    const auto codes = [&] {
        QStringList listed;
        for (const SeriesRow& row : rules.listed(true, true))
            listed << row.druh.trimmed();
        return listed;
    };
    const QStringList before = codes();
    ASSERT_FALSE(before.contains("FP"));
    // A series added here, and one that another station adds.
    add("CISDOKL", {{"druh", "FP"}, {"nazev", "Faktury zálohové"}});
    EXPECT_TRUE(codes().contains("FP"));
    Database station = Database::open(oApp.database->path()).orThrow();
    Record other(station.storedDefinition("CISDOKL"));
    other.set("id", 990001).set("druh", "PD").set("nazev", "Prodejky");
    station.append(other);
    EXPECT_TRUE(codes().contains("PD"));
    // The user's rights, a group filter and a branch narrow it at once.
    uprava.cZibPoh1.set("FP, PD");
    uprava.nZibPoh1.set(2);
    EXPECT_EQ(codes(), QStringList({"FP", "PD"}));
    uprava.cZibPoh1.set("PD");
    EXPECT_EQ(codes(), QStringList({"PD"}));
    uprava.nZibPoh1.set(0);
    rules.lcfiltrdd = "XY";
    EXPECT_EQ(codes(), QStringList());
    rules.lcfiltrdd.clear();
    fconfig.nZibPobocka.set(7);
    EXPECT_EQ(codes(), QStringList());
    fconfig.nZibPobocka.set(0);
    EXPECT_EQ(codes().size(), before.size() + 2);
}

TEST_F(Pickers, TheListsPickWhatTheirCallersConditionsLetThrough)
{
    add("UCTOSN", {{"ucet", "P01"}, {"nazev", "Příjmy"}, {"pv", "P"}});
    add("UCTOSN", {{"ucet", "P0101"}, {"nazev", "Tržby"}, {"pv", "P"}});
    add("UCTOSN", {{"ucet", "V0101"}, {"nazev", "Nákup"}, {"pv", "V"}});
    prenosy columns;
    columns.row["cDejUcet"] = QString("P0");
    columns.row["cDejFilter"] = toText(analyticAccounts("P"));
    EXPECT_EQ(offered("UctOsnS", columns), 1);
    EXPECT_EQ(ui.title(), "Vyhledejte sloupec:");
    ui.picture("UctOsnS");
    ui.press("OK");
    EXPECT_TRUE(columns.lRet);
    EXPECT_EQ(transferText(columns, "cZapisUcet"), "P0101");
    prenosy built;
    built.conditions["cDejFilter"] = analyticAccounts("V");
    EXPECT_EQ(offered("UctOsnS", built), 1) << "a condition handed over as built";
    ui.press("OK");
    EXPECT_EQ(transferText(built, "cZapisUcet"), "V0101");

    add("PAPZMENY", {{"kod", "Z1"}, {"nazev", "Přírůstek"}, {"md", true}});
    add("PAPZMENY", {{"kod", "Z2"}, {"nazev", "Úbytek"}, {"md", false}});
    oApp.oPub.set(Public<bool>{"llMD"}, false);
    prenosy change;
    EXPECT_EQ(offered("PapZmeny", change), 1);
    ui.press("Storno");
    EXPECT_FALSE(change.lRet);

    add("CISDOKL", {{"druh", "F1"}, {"skupina", "FPX"}});
    add("CISDOKL", {{"druh", "O1"}, {"skupina", "OP"}});
    prenosy series;
    series.row["cDejSkupina"] = QString("XP");
    EXPECT_EQ(offered("CisDokl", series), 2);
    ui.press("Storno");
}

TEST_F(Pickers, AfterAPickTheGridStandsWhereThePickBegan)
{
    add("CISSTRED", {{"stred", "S9"}, {"nazev", "Sklad"}});
    TableDef definition;
    definition.name = "RADKY";
    definition.fields = {{.name = "stred", .type = FieldType::Character, .width = 5}};
    Cursor lines = Cursor::temporary(definition);
    std::vector<RecNo> rows;
    for (int i = 0; i < 3; ++i)
        rows.push_back(lines.appendBlank());
    lines.goTo(rows[1]);

    QString stred = "S  ";
    dlgwiz cell("dlgradek", "Řádek");
    zibtxt& box = cell.body().field("Středisko", stred).named("txtStred");
    ui.show(cell);
    uctvyb pickers(nullptr, &lines);
    bool done = false;
    ui.start([&] {
        pickers.stredisko(box);
        done = true;
    });
    EXPECT_EQ(ui.title(), "Vyhledejte středisko:");
    // The form's reactivation moves the grid meanwhile.
    lines.goTo(rows[2]);
    ui.choose("zibgrd1", "S9");
    ui.press("OK");
    ui.waitUntil([&] { return done; });
    EXPECT_EQ(ui.title(), "Řádek");
    EXPECT_EQ(lines.recno(), rows[1]);
    EXPECT_EQ(stred, "S9");

    // A cancelled pick keeps the text.
    done = false;
    ui.start([&] {
        pickers.tzmeny(box, false);
        done = true;
    });
    ui.press("Storno");
    ui.waitUntil([&] { return done; });
    EXPECT_EQ(stred, "S9");
    EXPECT_FALSE(oApp.oPub.get(Public<bool>{"llMD"}));
    ui.press("Storno");
}

TEST_F(Pickers, ACashDocumentKeepsItsDesksBalance)
{
    // The desk's balance is written by hand beside its documents.
    checkBooks = false;
    for (const Record& desk : oApp.database->rows("POKLADNY").matching("pokladna", "P1")) {
        Record changed = desk;
        changed.set("pocstav", 500);
        changed.set("prijem", 200);
        changed.set("vydej", 100);
        changed.set("stav", 600);
        oApp.database->update(changed);
    }
    const auto desk = [](const char* field) {
        return oApp.database->rows("POKLADNY").matching("pokladna", "P1").first()->get<Decimal>(field);
    };
    ui.menu("Doklady|Pokladní doklady");
    ui.press("pridejh");
    ui.page("Doklad");
    ui.enter("txtDoklad", "P990001");
    ui.enter("txtPokladna", "P1");
    ui.enter("txtPV", "P");
    ui.enter("txtKcs", "1000");
    EXPECT_EQ(ui.text("txtStavUctu"), "1 600,00");
    ui.picture("poklad_stav");
    ui.press("uloz");
    EXPECT_EQ(desk("prijem"), 1200);
    EXPECT_EQ(desk("stav"), 1600);
    ui.press("zmena");
    ui.page("Doklad");
    ui.enter("txtKcs", "1500");
    EXPECT_EQ(ui.text("txtStavUctu"), "2 100,00");
    ui.press("uloz");
    EXPECT_EQ(desk("prijem"), 1700);
    EXPECT_EQ(desk("stav"), 2100);
    ui.closeWindow();
}

TEST_F(Pickers, ABankStatementMovedToAnotherAccountLeavesTheOldOne)
{
    add("BANUCTY", {{"banucet", "B2"}, {"nazev", "Spořicí účet"}, {"mena", "CZK"}, {"pocstav", 5000}});
    const auto account = [](const char* code, const char* field) {
        return oApp.database->rows("BANUCTY").matching("banucet", code).first()->get<Decimal>(field);
    };
    ui.menu("Doklady|Bankovní výpisy");
    ui.press("pridejh");
    ui.page("Doklad");
    ui.enter("txtDoklad", "B990001");
    ui.enter("txtBanucet", "B1");
    ui.enter("txtPV", "V");
    ui.enter("txtKcs", "400");
    // Beside the sample's own statements of 1 210, the live one and the archived one.
    EXPECT_EQ(ui.text("txtStavUctu"), "2 020,00");
    ui.press("uloz");
    EXPECT_EQ(account("B1", "vydej"), 400);
    ui.press("zmena");
    ui.page("Doklad");
    ui.enter("txtBanucet", "B2");
    // The new account has the statement already; the old one keeps it until the save.
    EXPECT_EQ(ui.text("txtStavUctu"), "4 600,00");
    EXPECT_EQ(account("B1", "vydej"), 400);
    ui.press("uloz");
    EXPECT_EQ(account("B1", "vydej"), 0);
    EXPECT_EQ(account("B1", "stav"), 2420);
    EXPECT_EQ(account("B2", "vydej"), 400);
    EXPECT_EQ(account("B2", "stav"), 4600);
    ui.closeWindow();
}

} // namespace
} // namespace zepir::sibling
