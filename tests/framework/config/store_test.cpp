#include "framework/config/identity.h"
#include "framework/config/print_memory.h"
#include "framework/config/repoconfig.h"
#include "framework/config/saved_session.h"
#include "framework/config/user_accounts.h"
#include "framework/config/value_lists.h"
#include "framework/config/version_marks.h"
#include "framework/config/windconfig.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/settings.h"
#include "support/base/testing.h"
#include "support/driver/driver.h"

#include <QDir>
#include <QWidget>

namespace zepir {
namespace {

using testing::ElementsAre;

struct Store : testing::Test {
    qint64 rowCount() const { return store.database().rows().count(); }

    TempFolder folder;
    std::shared_ptr<zumpa> shared = zumpa::create(folder / "ZIB_USER.DBF", zumpa::Table::Firm).orThrow();
    zumpa& store = *shared;
};

TEST_F(Store, KeepsValuesOfEveryTypeUnderLongNames)
{
    const QString owner = "an owner longer than its column";
    const std::pair<QString, Value> cases[] = {
        {"CTEXT", QString("kůň")},   {"IWHOLE", -7},
        {"NNUMBER", "1.25"_d},       {"LFLAG", true},
        {"DDAY", QDate(2025, 4, 5)}, {"il_aFormWithAVeryLongName", 12},
    };
    for (const auto& [key, value] : cases) {
        EXPECT_EQ(*store.dejhodnotu("XHODNOTA", key, owner), std::nullopt);
        ASSERT_OK(store.ulozhodnotu("XHODNOTA", key, value, owner));
        ASSERT_OK(store.ulozhodnotu("XHODNOTA", key, value, owner));
        EXPECT_EQ(*store.dejhodnotu("XHODNOTA", key, owner), value) << key;
    }
    EXPECT_EQ(store.rows({"XHODNOTA"}).count(), 6);
}

TEST_F(Store, RefusedValueLeavesNoRow)
{
    EXPECT_EQ(store.ulozhodnotu("IHODNOTA", "IPOCET", QString("5"), "A").error().number, 1014);
    EXPECT_EQ(store.ulozhodnotu("XHODNOTA", "XPOCET", 5, "A").error().number, 1011);
    EXPECT_EQ(store.dejhodnotu("", "IPOCET", "A").error().number, 1010);
    EXPECT_EQ(rowCount(), 0);
}

TEST_F(Store, OpensOnlyAConfigurationTableAndAgainAfterClosing)
{
    EXPECT_EQ(zumpa::open(folder / "none.dbf", zumpa::Table::Firm).error().number, 1007);
    ASSERT_OK(Database::create(folder / "other.dbf", {TableDef{"other", {{"pkid", FieldType::Integer}}}}));
    EXPECT_EQ(zumpa::open(folder / "other.dbf", zumpa::Table::Firm).error().number, 1013);

    const auto second = zumpa::create(folder / "second.dbf", zumpa::Table::Firm).orThrow();
    ulozfirmu(*second, "Druhá");
    store.close();
    ASSERT_OK(store.reopen_file());
    EXPECT_EQ(dejfirmu(store), "");
}

TEST_F(Store, CountsIdsForEachTableAndForItsOwnRows)
{
    EXPECT_EQ(store.dejlastid("ucty"), 0);
    EXPECT_EQ(store.dejuniq("ucty"), 1);
    EXPECT_EQ(store.dejuniq("UCTY", 10), 2);
    EXPECT_EQ(store.dejuniq("Ucty"), 12);
    EXPECT_EQ(store.read<int>({"UNIQ", "ZIBUSER"}, "pkid"), 1);
    EXPECT_EQ(store.read<int>({"UNIQ", "UCTY"}, "pkid"), 2);

    ASSERT_OK(store.ulozuniq("ucty", std::numeric_limits<int>::max() - 1));
    EXPECT_EQ(store.dejuniq("ucty"), std::numeric_limits<int>::max());
    EXPECT_THROW(store.dejuniq("ucty"), Failure);
}

TEST_F(Store, AUsersRowsFollowTheNameAndGoWithIt)
{
    ASSERT_TRUE(ulozuziv(store, "novak", "Jan", "Novák"));
    ASSERT_TRUE(ulozuziv(store, "bila"));
    ulozheslo(store, "novak", "secret-digest");
    ASSERT_OK(store.ulozhodnotu("NPRAVO", "NPOBOCKA", 3, "novak"));
    ulozsezeni(store, "novak", {"S1", {{"karta", 1}}});
    EXPECT_FALSE(ulozuziv(store, "novak"));
    EXPECT_FALSE(ulozuziv(store, kFirConfig));
    EXPECT_FALSE(zmenuziv(store, "novak", "bila", "", ""));

    ASSERT_TRUE(zmenuziv(store, "novak", "jnovak", "Jan", "Nový"));
    const UserAccount renamed = dejuzivatele(store).front();
    EXPECT_EQ(renamed.prijmeni, "Nový");
    EXPECT_EQ(renamed.heslo, "secret-digest");
    EXPECT_EQ(renamed.pobocka, 3);
    EXPECT_EQ(dejsezeni(store, "jnovak").forms.size(), 1u);

    EXPECT_FALSE(zrusuziv(store, "novak"));
    EXPECT_TRUE(zrusuziv(store, "jnovak"));
    EXPECT_EQ(dejuzivatele(store).size(), 1u);
    EXPECT_FALSE(store.database().rows().withDeleted().matching("nazev1", QString("jnovak")).exists());
    EXPECT_FALSE(store.database().rows().withDeleted().matching("hodn_chr", QString("secret-digest")).exists());
}

TEST_F(Store, RemembersOneLoginForEachComputerAndAccount)
{
    const QString computer = "a-computer-with-a-long-name";
    ulozlogin(store, computer, "eva", "first");
    ulozlogin(store, computer, "eva", " Správce");
    ulozlogin(store, "other", "eva", "third");
    EXPECT_EQ(dej_logname(store, computer, "eva"), " Správce");
    zruslogin(store, computer);
    EXPECT_EQ(dej_logname(store, computer, "eva"), "");
    EXPECT_EQ(store.rows({"LOGIN"}).count(), 1);
}

TEST_F(Store, ListsTheSellersOfACashDesk)
{
    for (const auto& [name, level, desks] : {std::tuple("A", 60, 1), {"B", 60, 2}, {"C", 40, 1}}) {
        ulozuziv(store, name, "Eva", name);
        ASSERT_OK(store.ulozhodnotu("IPRAVO", "IOBCH", level, name));
        ASSERT_OK(store.ulozhodnotu("NPRAVO", "NKASY", desks, name));
        ASSERT_OK(store.ulozhodnotu("CPRAVO", "CKASY", QString("K1, K2"), name));
    }
    EXPECT_EQ(dejprodavace(store, "K2"), "Eva A,Eva B");
    EXPECT_EQ(dejprodavace(store, "K3"), "Eva A");
}

TEST_F(Store, MatchesVersionMarks)
{
    for (const char* mark : {"2025.1", "2025.2", "2026.1", "2026.1"})
        ulozverziapp(store, "ZEPIR", mark);
    EXPECT_EQ(store.rows({"VERZEAPP"}).count(), 3);
    for (const char* mask : {"2026.*", "*.*", "*", "2025.2"})
        EXPECT_TRUE(dejverziapp(store, "ZEPIR", mask)) << mask;
    for (const char* mask : {"2024.*", "2025.3", "2025"})
        EXPECT_FALSE(dejverziapp(store, "ZEPIR", mask)) << mask;
    EXPECT_FALSE(dejverziapp(store, "OTHER", "*.*"));
    EXPECT_FALSE(zrusverziapp(store, "ZEPIR", "2024.1"));
    EXPECT_TRUE(zrusverziapp(store, "ZEPIR", "2026.1"));
    EXPECT_FALSE(dejverziapp(store, "ZEPIR", "2026.*"));
}

TEST_F(Store, AShorterSessionReusesTheRows)
{
    ulozsezeni(store, "eva", {"S1", {{"karta", 2, "7"}, {"ucty", 1}, {"leky", 3}}});
    EXPECT_THAT(dejsezeni(store, "eva").forms,
                ElementsAre(SavedForm{"ucty", 1}, SavedForm{"karta", 2, "7"}, SavedForm{"leky", 3}));
    const qint64 rows = rowCount();
    ulozsezeni(store, "eva", {"S1", {{"vykony", 1}}});
    ulozsezeni(store, "eva", {"", {{"leky", 1}}});
    EXPECT_THAT(dejsezeni(store, "eva").forms, ElementsAre(SavedForm{"vykony", 1}));
    EXPECT_EQ(rowCount(), rows);

    const FormState state{1, 2, 300, 400, 2, 77};
    EXPECT_EQ(dejform(store, "eva", "frmAVeryLongFormName"), std::nullopt);
    ulozform(store, "eva", "frmAVeryLongFormName", state);
    EXPECT_EQ(dejform(store, "eva", "frmAVeryLongFormName"), state);
}

TEST_F(Store, AWindowComesBackWhereItWasUnlessThatIsOffTheScreen)
{
    const auto reopened = [&](QRect place) {
        QWidget left;
        left.setObjectName("dlgWithAVeryLongName");
        left.setGeometry(place);
        windconfig positions(shared, "an account of twenty");
        positions.uloz_form(left);
        positions.ulozkonfig();

        QWidget again;
        again.setObjectName(left.objectName());
        again.move(5, 5);
        windconfig(shared, "an account of twenty").nastav_form(again);
        return again.geometry();
    };
    EXPECT_EQ(reopened({40, 50, 300, 200}), QRect(40, 50, 300, 200));
    const qint64 rows = rowCount();
    EXPECT_EQ(reopened({9000, 50, 310, 210}), QRect(5, 5, 310, 210));
    EXPECT_EQ(rowCount(), rows);
}

TEST_F(Store, ListsTemplateVariantsWhoseFilesExist)
{
    for (const char* file : {"A.FRX", "B.FRX", "C.FRX"})
        folder.write(file, "x");
    repoconfig report(store, "ZEPIR", "UCTY.FRX", folder.path());
    report.uloz_reporty({{"C.FRX", "FAKTURA "}, {"A.FRX", "Úzká"}, {"B.FRX", "Široká"}});
    QFile::remove(folder / "A.FRX");
    EXPECT_THAT(report.dej_reporty(),
                ElementsAre(TemplateVariant{"C.FRX", "FAKTURA"}, TemplateVariant{"B.FRX", "Široká"}));
    EXPECT_FALSE(report.istemplatenameunique("Faktura"));
    report.uloz_reporty({{"B.FRX", "Široká"}});
    EXPECT_TRUE(report.istemplatenameunique("Faktura"));

    report.ulozreport("eva", "B.FRX");
    store.add({"TEMPLATE", "ZEPIR", "UCTY.FRX", "EVA"});
    EXPECT_EQ(report.dejreport("eva"), "");
    report.ulozreport("Eva", "C.FRX");
    EXPECT_EQ(report.dejreport("eva"), "C.FRX");
}

TEST_F(Store, TakesOverThePreviousVersionsTemplates)
{
    folder.write("old/ucty.frx", "changed");
    folder.write("old/own.frx", "old");
    EXPECT_THAT(repoconfig::upgrade_templates(store, "ZEPIR", folder / "old", folder / "new", {}).error().text,
                HasText("Neexistuje složka"));
    folder.write("new/own.frx", "new");
    ASSERT_OK(repoconfig::upgrade_templates(store, "ZEPIR", folder / "old", folder / "new", {"Ucty"}));

    const auto variants = repoconfig(store, "ZEPIR", "UCTY.FRX", folder / "new").dej_reporty();
    ASSERT_EQ(variants.size(), 1u);
    EXPECT_EQ(folder.read("new/" + variants[0].file), "changed");
    EXPECT_EQ(folder.read("new/own.frx"), "new");
}

TEST_F(Store, ThePrintDialogRemembersForAllTemplatesOrForEach)
{
    oApp.oAZumpa = shared;
    ulozdlgtisk("ucty", "LCHKBACKGROUND", true);
    ulozdlgtisk("ucty", "NKOPIE", 3);
    EXPECT_EQ(dejdlgtisk("leky", "LCHKBACKGROUND"), Value(true));
    EXPECT_EQ(dejdlgtisk("leky", "NKOPIE"), Value(3));
    aplconfig.lZibDlgTiskShare.set(false);
    EXPECT_EQ(dejdlgtisk("leky", "NKOPIE"), std::nullopt);

    // A counter at its end: the value that has a row is still stored, a new one is refused in words.
    ASSERT_OK(store.ulozuniq("ZIBUSER", 5));
    ASSERT_OK(store.ulozuniq("ZIBUSER", std::numeric_limits<int>::max()));
    aplconfig.lZibDlgTiskShare.set(true);
    EXPECT_TRUE(ulozdlgtisk("ucty", "NKOPIE", 4));
    Driver ui;
    bool stored = true;
    ui.start([&] { stored = ulozdlgtisk("ucty", "NZOOM", 2); });
    ui.answer("Chyba č.1012 - generování UNIQ.");
    EXPECT_FALSE(stored);
    EXPECT_EQ(dejdlgtisk("ucty", "NZOOM"), std::nullopt);
    EXPECT_EQ(dejdlgtisk("ucty", "NKOPIE"), Value(4));
    oApp.oAZumpa.reset();
}

TEST_F(Store, AValueListKeepsTheIdsOfTheItemsThatStay)
{
    ulozlist(store, kStatutoryBody, {{0, "Adam"}, {0, "Bára"}, {0, ""}});
    const auto members = dejclenlist(store, kStatutoryBody);
    ASSERT_EQ(members.size(), 2u);
    ulozlist(store, kStatutoryBody, {{members[1].pkid, "Barbora"}, {0, "Cyril"}});
    EXPECT_THAT(dejlist(store, kStatutoryBody), ElementsAre(testing::FieldsAre(members[1].pkid, "Barbora", 0, 0),
                                                            testing::Field(&ListItem::hodn_chr, "Cyril")));
    EXPECT_TRUE(dejlist(store, kInventoryCommission).empty());
}

} // namespace
} // namespace zepir
