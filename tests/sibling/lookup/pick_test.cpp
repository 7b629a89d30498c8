#include "framework/context/form_host.h"
#include "framework/ui/grid/layout_table.h"
#include "lookup_fixture.h"
#include "tables/_design.h"
#include "tables/cisico.h"

#include <QPointer>

namespace zepir::sibling {
namespace {

class PartnerPick : public FastLookup {
protected:
    PartnerPick()
    {
        const std::pair<const char*, const char*> partners[] = {
            {"12345678", "Novák a syn s.r.o."}, {"23456789", "KANOVNÍK stavby a.s."}, {"34567890", "Dvořák Petr"}};
        int id = 900;
        for (const auto& [ico, name] : partners) {
            oApp.database->append(RecordOf<CISICO>()
                                      .set(CISICO::id, ++id)
                                      .set(CISICO::ico, ico)
                                      .set(CISICO::nazev, name)
                                      .set(CISICO::dic, QString("CZ") + ico)
                                      .set(CISICO::censkup, "2")
                                      .set(CISICO::platcedph, true)
                                      .set(CISICO::splatnost, 14));
        }
        caller = &agenda("CisStit");
        scrollLock = true;
    }

    /// The transfer object of a partner's pick, as an invoice's partner field makes it.
    static prenosy partnerPick(const QString& name)
    {
        prenosy transfer;
        transfer.row = {{"cDejNazev", name},        {"cDejIco", QString()},   {"cZapisIco", QString("-")},
                        {"cZapisNazev", QString()}, {"cZapisDic", QString()}, {"cZapisCsk", QString()},
                        {"lZapisPlatceDph", false}, {"lBlokujPedal", false},  {"nZapisSplatnost", 1}};
        return transfer;
    }

    QWidget* caller = nullptr;
};

TEST_F(PartnerPick, AnAsteriskListsThePartnersWhoseNameContainsTheRestInAnyCase)
{
    prenosy transfer = partnerPick("*nov ");
    pedal* lookup = pick("CisIco", transfer);
    ASSERT_TRUE(lookup);
    EXPECT_EQ(lookup->objectName(), "ped_CisIco");
    EXPECT_EQ(lookup->windowTitle(), "Adresář firem");
    EXPECT_EQ(listed(*lookup, "nazev"),
              QStringList({"KANOVNÍK stavby a.s.", "Novák a syn s.r.o.", "Zdravotnické potřeby Novák s.r.o."}));
    EXPECT_EQ(transfer.get<QString>("cDejNazev"), "nov");
    EXPECT_EQ(lookup->table().get<QString>("nazev"), "Novák a syn s.r.o.") << "the name is sought through its tag";
    EXPECT_TRUE(ui.isEnabled("cmdZrus1"));
    ui.picture("pedal_cisico");

    ui.press("cmdOk1");
    ui.waitUntil([&] { return &ui.window() == caller; });
    EXPECT_TRUE(transfer.lRet);
    EXPECT_EQ(transfer.get<QString>("cZapisIco"), "12345678");
    EXPECT_EQ(transfer.get<QString>("cZapisNazev"), "Novák a syn s.r.o.");
    EXPECT_EQ(transfer.get<QString>("cZapisDic"), "CZ12345678");
    EXPECT_EQ(transfer.get<QString>("cZapisCsk"), "2");
    EXPECT_TRUE(transfer.get<bool>("lZapisPlatceDph"));
    EXPECT_FALSE(transfer.row.contains("cZapisBIC")) << "the hand-back adds no property";
    EXPECT_EQ(transfer.get<int>("nZapisSplatnost"), 1) << "a property that the list does not hand back stays";
}

TEST_F(PartnerPick, ADoubleClickChoosesOnlyInAColumnThatSorts)
{
    prenosy transfer = partnerPick("*nov");
    pedal* lookup = pick("CisIco", transfer);
    ASSERT_TRUE(lookup);
    zibgrd& grid = lookup->Zibgrd2();
    grid.view().setObjectName("cells");
    ui.start([&] { grid.focusColumn(*grid.findColumn("mesto")); });
    ui.doubleClick("cells");
    EXPECT_EQ(&ui.window(), lookup);
    EXPECT_FALSE(transfer.lRet);
    ui.start([&] { grid.focusColumn(*grid.findColumn("nazev")); });
    ui.doubleClick("cells");
    ui.waitUntil([&] { return &ui.window() == caller; });
    EXPECT_TRUE(transfer.lRet);
    EXPECT_EQ(transfer.get<QString>("cZapisIco"), "12345678");
}

TEST_F(PartnerPick, StornoEmptiesTheHandBacksNamedAfterTheTablesFields)
{
    prenosy transfer = partnerPick("Dvo");
    transfer.lRet = true;
    transfer.row["cZapisDic"] = QString("CZ999");
    transfer.row["nZapisIco"] = 5;                 // the field is text: the wrong letter
    transfer.row["cZapisCena"] = QString("stays"); // no such field
    ASSERT_TRUE(pick("CisIco", transfer));
    ui.press("cmdZrus1");
    ui.waitUntil([&] { return &ui.window() == caller; });
    EXPECT_FALSE(transfer.lRet);
    EXPECT_EQ(transfer.get<QString>("cZapisIco"), "");
    EXPECT_EQ(transfer.get<QString>("cZapisDic"), "");
    EXPECT_FALSE(transfer.get<bool>("lZapisPlatceDph"));
    EXPECT_EQ(transfer.get<int>("nZapisSplatnost"), 0);
    EXPECT_EQ(transfer.get<int>("nZapisIco"), 5);
    EXPECT_EQ(transfer.get<QString>("cZapisCena"), "stays");
    EXPECT_EQ(transfer.get<QString>("cDejNazev"), "Dvo");
}

TEST_F(PartnerPick, ProductCodeTakesTheWholeCurrentRowIntoTheHandBacksOfItsFields)
{
    prenosy transfer = partnerPick("Dvo");
    transfer.row["nZapisIco"] = 5;                 // the field is text: the wrong letter
    transfer.row["cZapisCena"] = QString("stays"); // no such field
    const QPointer<pedal> lookup = pick("CisIco", transfer);
    ASSERT_TRUE(lookup);
    lookup->dej_property();
    EXPECT_TRUE(transfer.lRet);
    EXPECT_EQ(transfer.get<QString>("cZapisIco"), "34567890");
    EXPECT_EQ(transfer.get<QString>("cZapisNazev"), "Dvořák Petr");
    EXPECT_EQ(transfer.get<QString>("cZapisDic"), "CZ34567890");
    EXPECT_TRUE(transfer.get<bool>("lZapisPlatceDph"));
    EXPECT_EQ(transfer.get<int>("nZapisSplatnost"), 14);
    EXPECT_EQ(transfer.get<int>("nZapisIco"), 5);
    EXPECT_EQ(transfer.get<QString>("cZapisCena"), "stays");
    EXPECT_FALSE(transfer.row.contains("cZapisUlice")) << "the hand-back adds no property";
    ui.key(Qt::Key_Escape);
    ui.waitUntil([&] { return !lookup; });
}

TEST_F(PartnerPick, EscReleasesTheLookupAndChangesNothing)
{
    prenosy transfer = partnerPick("*nov");
    transfer.lRet = true;
    const QPointer<pedal> lookup = pick("CisIco", transfer);
    ASSERT_TRUE(lookup);
    ui.key(Qt::Key_Escape);
    ui.waitUntil([&] { return !lookup; });
    EXPECT_EQ(&ui.window(), caller);
    EXPECT_TRUE(transfer.lRet);
    EXPECT_EQ(transfer.get<QString>("cZapisIco"), "-");
    EXPECT_FALSE(transfer.get<bool>("lBlokujPedal"));
    EXPECT_EQ(oApp.oSession->is_form("ped_CisIco"), nullptr);
}

TEST_F(PartnerPick, TheListKeepsOneLayoutWhetherItPicksOrOnlyLists)
{
    prenosy transfer = partnerPick("");
    pedal* lookup = pick("CisIco", transfer);
    ASSERT_TRUE(lookup);
    const QString hidden = shownSources(*lookup).at(1);
    openHeaderMenu(*lookup, 1);
    ui.menu("Skrýt sloupec");
    ui.press("cmdZrus1");

    QStringList keys;
    withLayoutTable(_DESIGN::definition(), [&keys](const Database& database) {
        for (const auto& row : database.rows<_DESIGN>())
            keys << row[_DESIGN::formname].trimmed() + '/' + row[_DESIGN::parename].trimmed() + '/' +
                        row[_DESIGN::gridname].trimmed();
    });
    keys.removeDuplicates();
    EXPECT_EQ(keys, QStringList({"PED_CISICO/CNTPEDAL/ZIBGRD2"}));

    ui.start([] { oApp.oSession->spustform("pedal", QString("CisIco")); });
    auto& plain = dynamic_cast<pedal&>(ui.window());
    EXPECT_FALSE(shownSources(plain).contains(hidden)) << "the plain list restores what the pick stored";
    ui.closeWindow();
}

TEST_F(PartnerPick, ASecondSelectionReplacesTheFirst)
{
    prenosy transfer = partnerPick("");
    pedal* lookup = pick("CisIco", transfer);
    ASSERT_TRUE(lookup);
    ui.start([&] { lookup->zibsynchx({901, 903}); });
    EXPECT_EQ(listed(*lookup, "ico"), QStringList({"34567890", "12345678"}));
    EXPECT_EQ(lookup->table().get<QString>("ico"), "12345678");
    ui.start([&] { lookup->zibsynchx({902}); });
    EXPECT_EQ(listed(*lookup, "ico"), QStringList({"23456789"}));
    ui.press("cmdZrus1");
}

TEST_F(PartnerPick, TheFullFormOpensOnceWithTheSameTransferObject)
{
    std::vector<std::pair<QString, prenosy*>> requests;
    setFormTakeover([&requests](const QString& name, const std::any& parameter) {
        if (prenosy* const* transfer = std::any_cast<prenosy*>(&parameter))
            requests.emplace_back(name, *transfer);
        return fastLookupTakeover(name, parameter);
    });
    prenosy transfer = partnerPick("*nov");
    const QPointer<pedal> lookup = pick("CisIco", transfer);
    ASSERT_TRUE(lookup);
    ui.press("CmdOk2");
    // The full form picks for the same caller, so it comes as a pick of its own and the lookup waits behind it.
    EXPECT_EQ(ui.title(), "Vyhledejte firmu:");
    EXPECT_TRUE(transfer.get<bool>("lBlokujPedal"));
    ASSERT_EQ(requests.size(), 2u) << "the pick, then the full form, which the lookup does not take again";
    EXPECT_EQ(requests[1].first, "CisIco");
    EXPECT_EQ(requests[1].second, &transfer);
    ui.press("cmdZrus1");
    ui.waitUntil([&] { return !lookup; });
    EXPECT_EQ(requests.size(), 2u);
}

TEST_F(PartnerPick, WithoutTheFirmsSwitchOrTheCallersAgendaNoLookupOpens)
{
    fconfig.lZibZrychleni.set(false);
    prenosy transfer = partnerPick("*nov");
    EXPECT_FALSE(pick("CisIco", transfer));
    EXPECT_EQ(ui.window().objectName(), "frmCisIco");
    EXPECT_EQ(transfer.get<QString>("cDejNazev"), "*nov");
    ui.closeWindow();

    fconfig.lZibZrychleni.set(true);
    prenosy blocked = partnerPick("*nov");
    blocked.row["lBlokujPedal"] = true;
    EXPECT_FALSE(pick("CisIco", blocked));
    ui.closeWindow();

    scrollLock = false;
    prenosy plain = partnerPick("*nov");
    EXPECT_FALSE(pick("CisIco", plain)) << "a partner's pick from an agenda outside the table needs Scroll Lock";
    ui.closeWindow();
}

TEST_F(FastLookup, TheUsersMaskOfTheListOrScrollLockDecides)
{
    bool& lock = scrollLock;
    struct Case {
        const char* list;
        const char* caller;
        int maskList;
        int mask;
        bool withoutLock, withLock;
    };
    const Case cases[] = {
        {"POH1", "frmBanka", 1, 1, true, true},         {"POH1", "frmBanka", 1, 2, false, true},
        {"poh1", "frmPokladna", 1, 0, false, false},    {"CISICO", "frmCisStit", 11, 0, false, true},
        {"CISDOKL", "frmZap1", 12, 0, false, true},     {"ZAV1N", "frmSklVyd", 5, 16, true, true},
        {"ZAV1", "frmSklVyd", 5, 16, true, true},       {"ZAV1N", "frmSklVyd", 6, 16, false, true},
        {"SKLKARTA", "frmObjVyd", 10, 128, true, true}, {"CENIK", "frmBanka", 1, 1, false, false},
        {"CISICO", "frmCash_Pod", 11, 256, true, true},
    };
    for (const Case& c : cases) {
        for (int n = 1; n <= 12; ++n)
            uconfig.nZibPedal[n].set(n == c.maskList ? c.mask : 0);
        lock = false;
        EXPECT_EQ(testpedal(c.list, c.caller), c.withoutLock) << c.list << " " << c.caller;
        lock = true;
        EXPECT_EQ(testpedal(c.list, c.caller), c.withLock) << c.list << " " << c.caller << " with Scroll Lock";
    }
}

} // namespace
} // namespace zepir::sibling
