#include "framework/context/form_host.h"
#include "framework/context/registry.h"
#include "framework/context/rights.h"
#include "framework/context/settings.h"
#include "framework/db/folders.h"
#include "framework/selection/dlgvyber_ng.h"
#include "framework/selection/frmfulltext.h"
#include "framework/selection/frmvyber.h"
#include "framework/selection/fulltext_index.h"
#include "framework/selection/tbrvyber.h"
#include "framework/selection/zibxml.h"
#include "framework/ui/agenda/frmhlav.h"
#include "framework/ui/grid/zibgrd.h"

#include "platform/core/codepage.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/os/registry.h"
#include "practice/accounts/module.h"
#include "practice/core/settings.h"
#include "support/driver/driver.h"
#include "support/os/desktop.h"
#include "support/surgery/surgery.h"
#include "tables/_nv_oblib.h"
#include "tables/ravarodi.h"
#include <QApplication>
#include <QHeaderView>
#include <QScopeGuard>
#include <QTableView>
#include <QToolBar>

namespace zepir {
namespace {

struct AccountSearch : Surgery {
    AccountSearch()
    {
        oApp.datovy_zdroj = station.dataSource();
        registerAccounts();
        forms().add<frmvyber, colvyber*>("frmvyber");
        for (const char* name : {"Novák Jan", "NOVÁKOVÁ MARIE", "Dvořák Petr"})
            accounts_.push_back(addAccount(addPatient(name)));
    }

    frmhlav& openAgenda()
    {
        ui.start([] { oApp.oSession->spustform("ucty"); });
        return dynamic_cast<frmhlav&>(ui.window());
    }
    frmvyber& openSearch()
    {
        auto& agenda = dynamic_cast<frmhlav&>(ui.window());
        ui.start([&] { agenda.pressButton("vyber"); });
        return dynamic_cast<frmvyber&>(ui.window());
    }
    void search(const QString& field, const QString& relation, const QString& value)
    {
        ui.choose("cmbField1", field);
        ui.choose("cmbVztah1", relation);
        if (!value.isNull())
            ui.type("txtValue1", value);
        ui.press("Provést výběr ...");
    }

    std::vector<Account> accounts_;
    Driver ui;
};

TEST_F(AccountSearch, FindsByANamePartAndHandsTheResultToTheAgenda)
{
    frmhlav& agenda = openAgenda();
    frmvyber& form = openSearch();
    EXPECT_EQ(ui.title(), "Hledání a výběry");
    search("Jméno", "Obsahuje", "nov");
    ui.picture("frmvyber_result");

    Cursor& found = *form.vysledek();
    ASSERT_EQ(found.count(), 2);
    for (const Record& row : found.rows())
        EXPECT_TRUE(row.get<bool>(0));

    // Enter moves the agenda to the account.
    found.first();
    ui.key(Qt::Key_Return);
    EXPECT_EQ(agenda.Zibgrd1().cursor().get<QString>("hciv"), accounts_[0][UCTY::hciv]);

    ui.start([&] { bringToFront(&form); });
    ui.press("Promítnout výběr ...");
    EXPECT_EQ(agenda.Zibgrd1().cursor().count(), 2);

    ui.start([&] { agenda.close(); });
    ui.start([&] { form.najdi_zaznam(); });
    EXPECT_THAT(ui.notice(), HasText("Synchronizaci nelze provést, původní formulář byl již zavřen!"));
}

TEST_F(AccountSearch, TheColumnThatSortsTheResultIsMarkedAndASecondClickKeepsItAscending)
{
    openAgenda();
    frmvyber& form = openSearch();
    search("Jméno", "Obsahuje", "nov");
    zibgrd& grid = *form.findChild<zibgrd*>("Zibgrd1_frame");
    EXPECT_EQ(grid.sortedColumn(), nullptr);
    int name = -1;
    for (int at = 0; at < int(grid.columns().size()); ++at)
        if (grid.columns()[size_t(at)]->caption() == "Jméno")
            name = at;
    ASSERT_GT(name, 0);
    for (int click = 0; click < 2; ++click) {
        ui.start([&] { Q_EMIT grid.view().horizontalHeader()->sectionClicked(name); });
        ASSERT_NE(grid.sortedColumn(), nullptr);
        EXPECT_EQ(grid.sortedColumn()->caption(), "Jméno");
        form.vysledek()->first();
        EXPECT_EQ(form.vysledek()->get<QString>(grid.sortedColumn()->field()->name).trimmed(), "Novák Jan");
    }
}

TEST_F(AccountSearch, CriteriaRowsStayNumberedInTheirOrderAndTheFocusFollowsARemoval)
{
    openAgenda();
    frmvyber& form = openSearch();
    cntparams& rows = form.criteria();
    const auto focused = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : ""; };
    ui.choose("cmbField1", "Jméno");
    ui.choose("cmbVztah1", "Začíná na");
    ui.press("cmdPlus1");
    ui.choose("cmbField2", "Jméno");
    ui.choose("cmbVztah2", "Je přesně");
    ui.press("cmdPlus2");
    ui.choose("cmbField3", "Jméno");
    ui.choose("cmbVztah3", "Obsahuje");
    // Under row 1 of three: the former rows 2 and 3 become rows 3 and 4.
    ui.press("cmdPlus1");
    ASSERT_EQ(rows.rowCount(), 4);
    EXPECT_EQ(focused(), "cmbField2");
    const auto relations = [&] {
        QStringList codes;
        for (const Param& param : rows.dej_params())
            codes << param.vztah;
        return codes;
    };
    EXPECT_EQ(relations(), (QStringList{"=", "==", "$"}));

    ui.press("cmdMinus2");
    EXPECT_EQ(focused(), "cmbField2");
    ui.press("cmdMinus3");
    EXPECT_EQ(focused(), "cmbField2");
    ui.press("cmdMinus1");
    EXPECT_EQ(focused(), "cmbField1");
    EXPECT_EQ(relations(), (QStringList{"=="}));
    ui.press("cmdMinus1");
    EXPECT_EQ(rows.rowCount(), 0);
    EXPECT_TRUE(rows.dej_params().empty());
}

TEST_F(AccountSearch, EscClosesTheWindowWhileItsResultGridHasTheFocus)
{
    openAgenda();
    const QPointer<frmvyber> form = &openSearch();
    search("Jméno", "Obsahuje", "nov");
    QWidget& grid = ui.widget("Zibgrd1");
    ASSERT_TRUE(grid.isAncestorOf(QApplication::focusWidget()));
    ui.key(Qt::Key_Escape);
    EXPECT_TRUE(!form || !form->isVisible());
}

TEST_F(AccountSearch, AChoiceOfColumnsShowsWithTheNextRun)
{
    openAgenda();
    frmvyber& form = openSearch();
    search("Jméno", "Je naplněné", QString());
    zibgrd& grid = *form.findChild<zibgrd*>("Zibgrd1_frame");
    const std::vector<GridColumn*> shown = grid.columns();
    const auto name = std::ranges::find(shown, QString("Jméno"), &GridColumn::caption);
    ASSERT_NE(name, shown.end());
    // A header sorts by its column, and the mark's header turns every mark over.
    ui.start([&] { Q_EMIT grid.view().horizontalHeader()->sectionClicked(int(name - shown.begin())); });
    form.vysledek()->first();
    EXPECT_THAT(form.vysledek()->get<QString>("hjmeno"), HasText("Dvořák"));
    ui.start([&] { Q_EMIT grid.view().horizontalHeader()->sectionClicked(0); });
    EXPECT_EQ(form.vysledek()->rows().where([](const Record& row) { return row.get<bool>(0); }).count(), 0);
    ui.page("Parametry výběru");
    ui.press("Sloupce ...");
    ui.press("OK");
    EXPECT_EQ(form.findChild<zibgrd*>("Zibgrd1_frame")->columns().size(), 1U);
    ui.press("Parametry ...");
    ui.press("OK");
    ui.press("Provést výběr ...");
    EXPECT_GT(form.findChild<zibgrd*>("Zibgrd1_frame")->columns().size(), 1U);
}

TEST_F(AccountSearch, SaysWhenNothingMatchesOrAFullTextIsTooShort)
{
    openAgenda();
    openSearch();
    search("Jméno", "Je přesně", "nikdo");
    // The warning names the form; the empty result is plain information.
    EXPECT_EQ(ui.title(), "Informace");
    ui.answer("Výběr neobsahuje žádný výsledek, patrně příliš přísné výběrové kritérium.");
    ui.choose("cmbVztah1", "FullText");
    ui.type("txtValue1", "no");
    ui.press("Provést výběr ...");
    EXPECT_EQ(ui.title(), "Hledání a výběry");
    ui.answer("Fulltext vyžaduje zadat minimálně 3 znaky");
}

TEST_F(AccountSearch, FindsByTheWordIndexOnceItIsBuilt)
{
    ui.start(ind_full);
    ui.answer("Fulltextový index dosud nebyl vytvořen.\nPřejete si spustit fulltextové indexování?", "Ne");
    EXPECT_FALSE(db.rows("SYS_FT").exists());

    ui.start(ind_full);
    ui.answer("Přejete si spustit fulltextové indexování?", "Ano");
    ui.answer("Fulltextový index byl vytvořen.");
    ui.waitUntil([&] { return ui.hasReturned(); });
    EXPECT_EQ(firconfig.dZibFullTextDatum(), today);
    const auto stored = db.rows("SYS_FT").matching("slovo", "DVORAK").where([](const Record& word) {
        return word.get<QString>("tabulka") == "KARTA" && word.get<QString>("polozka") == "JMENO";
    });
    EXPECT_TRUE(stored.exists());
    EXPECT_TRUE(db.rows("SYS_FT").matching("slovo", "09543").exists());

    openAgenda();
    frmvyber& form = openSearch();
    search("Jméno", "FullText", "dvorak");
    ASSERT_EQ(form.vysledek()->count(), 1);
    EXPECT_EQ(form.vysledek()->get<QString>(1), accounts_[2][UCTY::hciv]);

    // Without its table of occurrences the index is made anew before the search.
    ASSERT_OK(Database(db).dropTable("SYS_FTR"));
    ui.page("Parametry výběru");
    ui.press("Provést výběr ...");
    ui.answer("Tvorba fulltextového indexu nebyla dokončena. Index se nyní vytvoří znovu.");
    ui.answer("Fulltextový index byl vytvořen.");
    ASSERT_EQ(form.vysledek()->count(), 1);
    EXPECT_EQ(db.rows("SYS_FTR").count(), db.rows("SYS_FT").sum("pocet").toInt());

    // An upgrade makes the data anew from the declarations, without the index's own tables: the search says so, and
    // speaks of no build cut off.
    for (const QString& own : {kFullTextChecks, kFullTextChanged})
        ASSERT_OK(Database(db).dropTable(own));
    ui.page("Parametry výběru");
    ui.press("Provést výběr ...");
    ui.answer("Fulltextový index vytvořila předchozí verze programu. Po upgradu dat se nyní vytvoří znovu.");
    ui.answer("Fulltextový index byl vytvořen.");
    ASSERT_EQ(form.vysledek()->count(), 1);
}

TEST_F(AccountSearch, TheFirstFullTextSearchMakesTheIndexThatWasNeverMade)
{
    openAgenda();
    frmvyber& form = openSearch();
    search("Jméno", "FullText", "dvorak");
    ui.answer("Fulltextový index dosud nebyl vytvořen. Index se nyní vytvoří.");
    ui.answer("Fulltextový index byl vytvořen.");
    ASSERT_EQ(form.vysledek()->count(), 1);
    EXPECT_EQ(firconfig.dZibFullTextDatum(), today);
}

TEST_F(AccountSearch, TheNewDialogListsOnlyWhatItFound)
{
    aplconfig.lZibVyberNG.set(true);
    frmhlav& agenda = openAgenda();
    ui.start([&] { agenda.pressButton("filtr"); });
    EXPECT_THAT(ui.title(), HasText("Výběr záznamů z evidence"));
    ui.press("Vybrat");
    ui.answer("Nenalezeny žádné záznamy, asi příliš přísné výběrové kritérium.");
    ui.page("Ambulantní účty");
    auto& dialog = dynamic_cast<dlgvyber_ng&>(ui.window());
    QWidget* plain = dialog.findChild<QWidget*>("cnt_ucty_hpor");
    ASSERT_TRUE(plain && plain->isVisible());
    ui.press("Cmdredtag");
    EXPECT_FALSE(plain->isVisible());
    ui.page("Oblíbené");
    EXPECT_FALSE(dialog.Cmdredtag().isChecked());
    ui.page("Ambulantní účty");
    EXPECT_TRUE(dialog.Cmdredtag().isChecked());
    ui.press("Cmdredtag");
    EXPECT_TRUE(plain->isVisible());
    // In designer mode a field goes among the favourites by its bubble.
    ui.press("Cmddesigner");
    QWidget& name = ui.widget("Jméno");
    ui.start([&] {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(&name, &enter);
    });
    ui.press("imgplus");
    EXPECT_FALSE(name.isEnabled());
    ui.page("Oblíbené");
    EXPECT_NE(dialog.pgfCriteria().widget(0)->findChild<QWidget*>("cnt_ucty_hjmeno"), nullptr);
    ui.press("Cmddesigner");
    ui.type("Jméno", "nov");
    ui.picture("dlgvyber_ng");
    ui.press("Vybrat");
    ui.answer("Nalezeno celkem 2 záznamů.");
    ui.waitUntil([&] { return ui.hasReturned(); });
    EXPECT_EQ(agenda.Zibgrd1().cursor().count(), 2);
}

TEST_F(AccountSearch, KeepsTheFavouritesInTheOrderOfTheirAddition)
{
    oApp.sys_hostname = "STANICE";
    oApp.sys_uziv_jmeno = "Marie";
    {
        Favourites favourites("frmUcty");
        favourites.restore_popular();
        for (const char* field : {"a", "b", "c"})
            favourites.add_popular("ucty", field);
        favourites.remove_popular("UCTY", "b");
        favourites.add_popular("ucty", "d");
        favourites.save_popular();
    }
    Favourites again("frmUcty");
    again.restore_popular();
    QStringList fields;
    for (const Favourite& each : again.rows())
        fields << each.field_name;
    EXPECT_EQ(fields, (QStringList{"a", "c", "d"}));
    Favourites other("frmUcty2");
    other.restore_popular();
    EXPECT_TRUE(other.rows().empty());

    // Each computer, user and agenda form has a file of its own, of the four fields.
    EXPECT_EQ(fileNameOf(again.file()), "stanice_marie_frmucty.dbf");
    const Database kept = Database::open(again.file()).orThrow();
    const Rows stored = kept.rows("_w_popular");
    EXPECT_EQ(stored.count(), 3);
    QStringList columns;
    for (const FieldDef& field : stored.definition().fields)
        columns << field.name;
    EXPECT_EQ(columns, (QStringList{"alias_name", "field_name", "field_no", "from_to"}));
    // A list that was never read leaves the file as it was.
    Favourites unread("frmUcty");
    unread.save_popular();
    again.restore_popular();
    EXPECT_EQ(again.rows().size(), 3u);
    // The favourites that the shared table of an earlier version kept come over until the first save.
    const Database shared =
        Database::openOrCreate(joinPath(commonFolder(), "_nv_oblib.dbf"), {_NV_OBLIB::definition()}).orThrow();
    shared.append(RecordOf<_NV_OBLIB>()
                      .set(_NV_OBLIB::hostname, "stanice")
                      .set(_NV_OBLIB::username, "marie")
                      .set(_NV_OBLIB::formname, "stanice_marie_frmfaktury")
                      .set(_NV_OBLIB::alias_name, "faktury")
                      .set(_NV_OBLIB::field_name, "cislo")
                      .set(_NV_OBLIB::field_no, 1));
    Favourites carried("frmFaktury");
    carried.restore_popular();
    ASSERT_EQ(carried.rows().size(), 1u);
    EXPECT_EQ(carried.rows().front().field_name, "cislo");

    const std::tuple<int, int, int, int> cells[] = {{1, 5, 1, 1}, {5, 5, 1, 5}, {6, 5, 2, 1}, {12, 5, 3, 2}};
    for (const auto& [order, rows, column, row] : cells)
        EXPECT_EQ(cellOf(order, rows), std::pair(column, row)) << order;
    EXPECT_EQ(criteriaMask({.name = "a", .type = FieldType::Numeric, .width = 8, .decimals = 2}), "999999.99");
    EXPECT_EQ(criteriaMask({.name = "a", .type = FieldType::Character, .width = 10}), "XXXXXXXXXX");
    EXPECT_EQ(criteriaMask({.name = "a", .type = FieldType::Integer}), "999999999");
    EXPECT_EQ(criteriaMask({.name = "a", .type = FieldType::Numeric, .width = 5}), "99999");
}

TEST_F(AccountSearch, KeepsTemplatesAndCarriesThemInFiles)
{
    openAgenda();
    frmvyber& first = openSearch();
    ui.press("new");
    ui.type("txtTemplateName", "Nováci");
    ui.press("OK");
    search("Jméno", "Obsahuje", "nov");
    ui.start([&] { first.close(); });

    frmvyber& again = openSearch();
    EXPECT_EQ(ui.text("template"), "Nováci");
    ASSERT_EQ(again.criteria().dej_params().size(), 1U);
    EXPECT_EQ(again.criteria().dej_params()[0].value, Value(QString("nov")));
    ui.press("new");
    ui.type("txtTemplateName", "NOVÁCI");
    ui.press("OK");
    ui.answer("Šablona s tímto názvem již existuje!");

    // A file of another agenda is refused; one of this agenda brings its values back, and a field that it does not
    // offer gives an empty row.
    TemplateFile file{.name = "Dovezená",
                      .creator = "jana",
                      .datetime = "01/03/2024 10:00:00",
                      .parent_form = "FRMJINY",
                      .child_table = "UCTY",
                      .rows = {{"UCTY", "UCTY.HBOD", true, ">=", 'N', false, "12.5"_d},
                               {"UCTY", "UCTY.NIC", true, "=", 'C', false, QString("x")},
                               {"UCTY", "UCTY.HDAT", true, "=", 'D', false, QDate(2024, 3, 1)},
                               {"UCTY", "UCTY.HBOD", true, "$", 'C', false, QString("12")}},
                      .hasRows = true};
    const QString path = station.dataSource() + "dovezena.tmpl";
    ASSERT_OK(writeFile(path, templateFileBytes(file)));
    ui.press("import");
    ui.choosePath(path);
    ui.answer("Tato šablona není určena pro tuto evidenci!");

    file.parent_form = again.env.lcParentFormName;
    ASSERT_OK(writeFile(path, templateFileBytes(file)));
    ui.press("import");
    ui.choosePath(path);
    ui.answer("Opravdu si přejete importovat šablonu 'Dovezená' (ze dne 01/03/2024 10:00:00), kterou vytvořil JANA?",
              "Ano");
    const std::vector<Param> rows = again.criteria().dej_params();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].value, Value("12.5"_d));
    EXPECT_EQ(rows[1].value, Value(QDate(2024, 3, 1)));
    // A stored type other than the field's own gives an empty row too.
    EXPECT_EQ(again.criteria().rowCount(), 4);
    ui.press("Provést výběr ...");
    ui.answer("Výběr neobsahuje žádný výsledek");
}

TEST_F(AccountSearch, TheClassicBarTitlesItsChoosersOwnWay)
{
    struct Case {
        bool multi;
        QString exported;
        QString imported;
    };
    openAgenda();
    for (const Case& each : {Case{true, "Uložení exportované šablony", "Výběr importované šablony"},
                             Case{false, "Uložení nové šablony", "Výběr šablony"}}) {
        SCOPED_TRACE(each.multi);
        aplconfig.lZibMultiTB.set(each.multi);
        frmvyber& form = openSearch();
        EXPECT_EQ(form.findChild<QToolBar*>(each.multi ? "tbrvyber_ng" : "tbrvyber") != nullptr, true);
        ui.press("new");
        ui.type("txtTemplateName", each.multi ? "Moje" : "Klasická");
        ui.press("OK");
        ui.press("export");
        EXPECT_EQ(ui.title(), each.exported);
        ui.choosePath({});
        ui.press("import");
        EXPECT_EQ(ui.title(), each.imported);
        ui.choosePath({});
        ui.start([&] { form.close(); });
    }
    aplconfig.lZibMultiTB.set(true);
}

TEST_F(AccountSearch, OnlyTheMultiBarBringsTheOfferedFieldsOfAChosenTemplate)
{
    openAgenda();
    for (const bool multi : {true, false}) {
        SCOPED_TRACE(multi);
        aplconfig.lZibMultiTB.set(multi);
        frmvyber& form = openSearch();
        for (const QString name : {multi ? "První" : "Prvá", multi ? "Druhá" : "Druhý"}) {
            ui.press("new");
            ui.type("txtTemplateName", name);
            ui.press("OK");
        }
        std::pair<QString, QString> hidden;
        for (const Record& row : form.wFields().allRows()) {
            if (hidden.first.isEmpty() && !row.get<bool>("sel") && row.get<QString>("field") != "*")
                hidden = {row.get<QString>("table"), row.get<QString>("field")};
        }
        ASSERT_FALSE(hidden.first.isEmpty());
        SelectionStores stores(StoreOwner::of(form.env.lcParentFormName, form.env.lcTablesNames()));
        QString first;
        for (const StoredTemplate& each : stores.templates()) {
            if (each.name == (multi ? "První" : "Prvá"))
                first = each.key;
        }
        ASSERT_FALSE(first.isEmpty());
        stores.saveChoice(false, first, {{hidden, true}});
        ui.choose("template", multi ? "První" : "Prvá");
        bool offered = false;
        for (const Record& row : form.wFields().allRows()) {
            if (std::pair(row.get<QString>("table"), row.get<QString>("field")) == hidden)
                offered = row.get<bool>("sel");
        }
        EXPECT_EQ(offered, multi);
        ui.start([&] { form.close(); });
    }
    aplconfig.lZibMultiTB.set(true);
}

TEST_F(AccountSearch, FindsTheTemplatesOfALongFormNameAgain)
{
    SelectionStores stores(StoreOwner::of("frmVelmiDlouhyNazevFormulare", "UCTY"));
    const QString key = stores.addTemplate("Dlouhá");
    stores.setDefault(key);
    stores.saveProfile(key, {{"UCTY", "UCTY.HJMENO", true, "$", 'C', false, QString("nov")}});
    const SelectionStores again(StoreOwner::of("frmVelmiDlouhyNazevFormulare", "UCTY"));
    ASSERT_EQ(again.templates().size(), 1U);
    EXPECT_TRUE(again.templates()[0].userdef);
    EXPECT_EQ(again.profile(key).size(), 1U);
    EXPECT_TRUE(SelectionStores(StoreOwner::of("frmVelmiDlouhyNazevFormulare", "UCTY,UCTYVYK")).templates().empty());

    // Saved with fewer criteria, the surplus ones go; with none, the stored ones stay.
    stores.saveProfile(key, {{"UCTY", "UCTY.HBOD", true, ">", 'N', true, "5"_d},
                             {"UCTY", "UCTY.HJMENO", true, "$", 'C', false, QString("a")}});
    stores.saveProfile(key, {{"UCTY", "UCTY.HBOD", true, ">", 'N', false, "7"_d}});
    stores.saveProfile(key, {});
    ASSERT_EQ(again.profile(key).size(), 1U);
    EXPECT_EQ(again.profile(key)[0].value, Value("7"_d));
}

TEST_F(AccountSearch, KeepsTheChoiceOfAFieldThatIsNotListedNow)
{
    SelectionStores stores(StoreOwner::of("frmZkouska", "UCTY"));
    const std::pair<QString, QString> name{"UCTY", "HJMENO"}, points{"UCTY", "HBOD"}, day{"UCTY", "HDAT"};
    stores.saveChoice(false, {}, {{name, true}, {points, false}});
    stores.saveChoice(false, {}, {{points, true}, {day, true}});
    stores.saveChoice(false, {}, {{points, true}, {day, false}});
    const std::map<std::pair<QString, QString>, bool> expected{{name, true}, {points, true}, {day, false}};
    EXPECT_EQ(stores.choice(false, "DEFAULT"), expected);
    EXPECT_TRUE(stores.choice(true, {}).empty());
}

TEST_F(AccountSearch, ExportsTheMarkedRowsUnderTheAgendasRules)
{
    const FakeDesktop desktop;
    openAgenda();
    frmvyber& form = openSearch();
    ui.press("XML Export");
    EXPECT_THAT(ui.notice(), HasText("Nejdříve musíte provést výběr"));
    search("Jméno", "Je naplněné", QString());
    ASSERT_EQ(form.vysledek()->count(), 3);
    form.vysledek()->first();
    form.vysledek()->set(0, false);

    form.liPravo = form.liPravoGDPR - 1;
    ui.press("XML Export");
    ui.answer("Nemáte právo pro tisky a exporty v souvislosti s nařízením o ochraně osobních údajů (GDPR)");
    EXPECT_FALSE(db.rows<RAVARODI>().exists());

    form.liPravo = 99;
    aplconfig.lZibGdprMoniUsr.set(true);
    ui.press("XML Export");
    ui.answer("Chcete otevřít vyexportovaný XML soubor?", "Ano");
    ASSERT_EQ(desktop.opened.size(), 1);
    const QByteArray xml = readFile(QUrl(desktop.opened[0]).toLocalFile()).orThrow();
    EXPECT_EQ(xml.count("<VYSLEDEK>"), 2);
    EXPECT_EQ(xml.count("<_SEL>.T.</_SEL>"), 2);
    EXPECT_TRUE(xml.contains("<HJMENO>NOV\xc1KOV\xc1 MARIE"));
    ASSERT_EQ(db.rows<RAVARODI>().count(), 1);
    EXPECT_EQ(db.rows<RAVARODI>().first()->get<QString>("akce"), "Přehled ambulantních účtů - XML export");

    // Refused to be opened, the file stays in the practice's export folder, and the question said where.
    const QString exports = joinPath(oApp.sys_datapath1, "exporty");
    ui.press("XLS Export");
    const QString asked = ui.windowText();
    ui.answer("Chcete otevřít vyexportovaný XLS soubor?", "Ne");
    const QStringList written = listFiles(withSlash(exports), "*.xls");
    ASSERT_EQ(written.size(), 1);
    EXPECT_THAT(asked, HasText(withSlash(exports) + written[0]));
    EXPECT_THAT(decode(readFile(withSlash(exports) + written[0]).orThrow()), HasText("NOVÁKOVÁ MARIE"));
    EXPECT_EQ(db.rows<RAVARODI>().count(), 2);
    EXPECT_EQ(form.vysledek()->count(), 3);
    ui.press("XLS Export");
    ui.answer("Chcete otevřít vyexportovaný XLS soubor?", "Ano");
    EXPECT_EQ(listFiles(withSlash(exports), "*.xls").size(), 2);
    EXPECT_TRUE(QUrl(desktop.opened.back()).toLocalFile().startsWith(withSlash(exports)));
}

TEST_F(AccountSearch, AViewOnlyUserGetsTheResultOutNeitherByItsButtonsNorByTheListExport)
{
    const FakeDesktop desktop;
    openAgenda();
    frmvyber& form = openSearch();
    search("Jméno", "Je naplněné", QString());
    ASSERT_EQ(form.vysledek()->count(), 3);
    form.liPravo = int(Access::View);
    zibgrd& result = *zibgrd::of(&ui.widget("Zibgrd1"));
    ui.start([&] { result.export2excel(); });
    ui.answer("Vaše přístupová práva nepovolují provádět tisky a exporty.");
    ui.press("XLS Export");
    ui.answer("Nemáte právo pro tisky a exporty");
    EXPECT_TRUE(listFiles(documentsFolder(), "gridexcel*").isEmpty());
    EXPECT_TRUE(desktop.opened.isEmpty());

    form.liPravo = form.exportLevel();
    ui.start([&] { result.export2excel(); });
    ASSERT_EQ(listFiles(documentsFolder(), "gridexcel*").size(), 1);
    EXPECT_THAT(decode(readFile(documentsFolder() + listFiles(documentsFolder(), "gridexcel*")[0]).orThrow()),
                HasText("NOVÁKOVÁ MARIE"));
}

TEST_F(AccountSearch, AUserLoweredWhileTheSelectionIsOpenGetsNoResultOut)
{
    const FakeDesktop desktop;
    openAgenda();
    frmvyber& form = openSearch();
    search("Jméno", "Je naplněné", QString());
    ASSERT_EQ(form.vysledek()->count(), 3);
    uprava.iZibHromad.set(int(Access::View));
    ui.press("XML Export");
    ui.answer("Nemáte právo pro tisky a exporty");
    ui.press("XLS Export");
    ui.answer("Nemáte právo pro tisky a exporty");
    zibgrd& result = *zibgrd::of(&ui.widget("Zibgrd1"));
    ui.start([&] { result.export2excel(); });
    ui.answer("Vaše přístupová práva nepovolují provádět tisky a exporty.");
    EXPECT_TRUE(listFiles(documentsFolder(), "gridexcel*").isEmpty());
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(AccountSearch, ABetaUserSeesEachQueryAndMayRunOnlyASelect)
{
    ASSERT_OK(setRegistryValue("Software\\ORMELA a.s.", "Typ uzivatele", "BETA"));
    // The registry outlives the test, and the tests after it search as an ordinary user.
    const auto ordinary = qScopeGuard([] {
        (void)setRegistryValue("Software\\ORMELA a.s.", "Typ uzivatele", "ENDUSER");
        setInstallation("product/testInstallation", "false");
    });
    // Outside a test installation a line of one's own settings opens no query.
    openAgenda();
    openSearch();
    EXPECT_FALSE(ui.has("edtSelect"));
    ui.closeWindow();
    ui.closeWindow();

    setInstallation("product/testInstallation", "true");
    openAgenda();
    frmvyber& form = openSearch();
    search("Jméno", "Obsahuje", "nov");
    EXPECT_THAT(ui.text("edtSelect"), HasText("contains(UCTY.HJMENO, \"nov\")"));
    EXPECT_EQ(form.vysledek(), nullptr);
    ui.press("Pokračovat ...");
    ASSERT_NE(form.vysledek(), nullptr);
    EXPECT_EQ(form.vysledek()->count(), 2);

    for (const char* text :
         {"DELETE FROM UCTY", "SELECT .T. AS _SEL FROM UCTY INTO CURSOR vysledek; DELETE FROM UCTY"}) {
        ui.page("SQL Select");
        ui.type("edtSelect", text);
        ui.press("Pokračovat ...");
        ui.answer("Tento text nelze provést: povolen je jediný SELECT do kurzoru vysledek.");
    }
    EXPECT_EQ(db.rows<UCTY>().count(), 3);
    EXPECT_EQ(form.vysledek()->count(), 2);

    // The list keeps the prices from its users, and so does a query, however it names them.
    for (const char* text : {"SELECT .T. AS _SEL, UCTY.HCENBOD AS cena FROM UCTY INTO CURSOR vysledek",
                             "SELECT .T. AS _SEL FROM UCTY WHERE UCTY.HCELKEM > 0 INTO CURSOR vysledek"}) {
        ui.page("SQL Select");
        ui.type("edtSelect", text);
        ui.press("Pokračovat ...");
        ui.answer("není k výběru nabízena");
    }
}

TEST_F(AccountSearch, FromTheProceduresPageFindsOneRowPerLine)
{
    for (const Account& account : accounts_)
        ASSERT_OK(accounts.write(stored(account), ProcedureEntry{.vdat = today, .vkod = "09119"}));
    openAgenda();
    ui.page("Výkony");
    frmvyber& form = openSearch();
    search("Jméno", "Obsahuje", "nov");
    ASSERT_NE(form.vysledek(), nullptr);
    EXPECT_EQ(form.vysledek()->count(), 4);
    EXPECT_TRUE(form.vysledek()->definition().hasField("id_b"));
}

} // namespace
} // namespace zepir
