#include "framework/context/aplikace.h"
#include "framework/context/pub.h"
#include "framework/context/uniq.h"
#include "platform/expr/parser.h"
#include "platform/table/database.h"
#include "sibling/core/settings.h"
#include "sibling/forms/form_definition.h"
#include "sibling/forms/host_form.h"
#include "sibling/services/dlg_danzal.h"
#include "sibling/services/text_panels.h"
#include "sibling/services/utility.h"
#include "support/print/report_text.h"
#include "support/sibling/seeded_host.h"
#include "tables/banucty.h"
#include "tables/cisico.h"
#include "tables/cistexty.h"
#include "tables/poh1.h"
#include "tables/poh1r.h"
#include "tables/sklpoh.h"
#include "tables/sklpohr.h"
#include "tables/zak1.h"

#include <QRadioButton>

#include <QScopeGuard>

namespace zepir::sibling {
namespace {

class ServiceDialogs : public SeededHost {
protected:
    static QString stored(const QString& code, int number)
    {
        const auto row =
            oApp.database->rows<CISTEXTY>().matching(CISTEXTY::dokl, code).matching(CISTEXTY::cislo, number).first();
        return row ? (*row)[CISTEXTY::text] : QString("(žádný)");
    }
    static QString setting(const QString& name) { return toDisplay(*oApp.oFConfig.find(name)); }
};

TEST_F(ServiceDialogs, TextsComeFromTheEarlierSettingsAndGoBackIntoThem)
{
    fconfig.cZibDlZah1_[2].set("Firma");
    fconfig.cZibDlZah2_[2].set("");
    fconfig.cZibDlZah3_[2].set("Praha  ");
    fconfig.cZibZakZah1_[5].set("Pátá");

    TextPanel delivery(TextPanel::Kind::cntcfgtexty, "DODZAH", "DODSPO");
    delivery.load_texty(*oApp.database);
    EXPECT_EQ(delivery.oTexty.at("DODZAH02").Text, "Firma\r\nPraha");
    EXPECT_EQ(delivery.oTexty.at("DODZAH01").Text, "");
    EXPECT_EQ(delivery.order.size(), 22u);
    TextPanel jobs(TextPanel::Kind::cntcfgtexty, "ZAKZAH", "ZAKSPO");
    EXPECT_EQ(jobs.load_config("ZAKZAH05"), "Pátá");
    EXPECT_EQ(jobs.load_config("ZAKZAH06"), "");
    EXPECT_EQ(TextPanel::getarray(" A \r\n\r\nB\rC\nD", 3), std::vector<QString>({"A", "B", "C"}));
    EXPECT_EQ(TextPanel::getarray("A", 2), std::vector<QString>({"A", ""}));

    // The dialog: a five-line header keeps its first three lines in the settings; a footer fills all five.
    ui.menu("Nastavení|Texty dokladů...");
    ui.page("Dodací listy");
    ui.picture("cfg_texty");
    ui.choose("Zibopg1_DOD", "2");
    EXPECT_EQ(ui.text("lblParametr1_DOD"), "cZibDlZah1_2, cZibDlZah2_2, cZibDlZah3_2");
    EXPECT_EQ(ui.text("lblHodnota1_DOD"), "Firma, , Praha");
    ui.choose("Zibopg1_DOD", "3");
    ui.type("Zibedt1_DOD", "Jedna\nDvě\nTři\nČtyři\nPět");
    ui.choose("Zibopg2_DOD", "4");
    ui.type("Zibedt2_DOD", " A \n\nB");
    ui.choose("Zibopg1_DOD", "Bez záhlaví");
    EXPECT_FALSE(ui.isEnabled("Zibedt1_DOD"));
    ui.press("cmdOk");
    EXPECT_EQ(stored("DODZAH", 3), "Jedna\nDvě\nTři\nČtyři\nPět");
    EXPECT_EQ(setting("cZibDlZah1_3"), "Jedna");
    EXPECT_EQ(setting("cZibDlZah3_3"), "Tři");
    EXPECT_EQ(setting("cZibDlSpo1_4"), "A");
    EXPECT_EQ(setting("cZibDlSpo2_4"), "B");
    EXPECT_EQ(setting("cZibDlSpo3_4"), "");
    // Every number of both sets is written at the first save, text 11 empty; the set-off documents have ten.
    EXPECT_EQ(oApp.database->rows<CISTEXTY>().matching(CISTEXTY::dokl, "DODSPO").count(), 11);
    EXPECT_EQ(stored("DODSPO", 11), "");
    EXPECT_EQ(oApp.database->rows<CISTEXTY>().matching(CISTEXTY::dokl, "ZAPTXT").count(), 10);
    // Advance invoices have no kinds: one row with kind two blanks.
    const auto kinds = oApp.database->rows<CISTEXTY>().matching(CISTEXTY::dokl, "ZALTYP").toList();
    ASSERT_EQ(kinds.size(), 1u);
    EXPECT_EQ(kinds[0].get<QString>("dd"), "");
}

TEST_F(ServiceDialogs, TheInvoiceTextsPanelHasAKindList)
{
    Dlg_Fakx dialog("Dlg_Fakx", "Úprava textů faktury", 1, "");
    ui.show(dialog);
    EXPECT_EQ(ui.title(), "Úprava textů faktury");
    EXPECT_FALSE(ui.items("zibcmb1").isEmpty());
    ui.type("Zibedt3", "Text druhu");
    ui.choose("Zibopg1", "2");
    ui.type("Zibedt1", "Hlavička\nřádek 2");
    ui.picture("Dlg_Fakx");
    ui.press("cmdOk");
    EXPECT_EQ(stored("FAKZAH", 2), "Hlavička\nřádek 2");
    EXPECT_EQ(setting("cZibFAKZAH2_2"), "řádek 2");
    const auto kind = oApp.database->rows<CISTEXTY>().matching(CISTEXTY::dokl, "FAKTYP").first();
    ASSERT_TRUE(kind);
    EXPECT_EQ((*kind)[CISTEXTY::text], "Text druhu");
}

bool publicFlag(const char* name)
{
    return std::get<bool>(*oApp.oPub.find(name));
}

TEST_F(ServiceDialogs, TheInvoicePrintSettingsFollowTheInvoiceType)
{
    preparePrintPublics();
    oApp.oPub.AddProperty("nZibTiskFakt", 4);
    oApp.oPub.AddProperty("lZibTiskKumul", true);
    oApp.oPub.AddProperty("lTiskKc", true);
    fconfig.lZibTiskRozpad.set(true);
    {
        dlg_danzal dialog;
        dialog.ntypfakt = 2;
        ui.show(dialog);
        EXPECT_EQ(ui.title(), "Zadání tisku faktury");
        ui.picture("dlg_danzal");
        EXPECT_FALSE(ui.isChecked("chkTiskRozpad"));
        EXPECT_FALSE(ui.isEnabled("chkTiskKc"));
        EXPECT_FALSE(ui.isEnabled("chkEuroPrepo"));
        EXPECT_FALSE(ui.isEnabled("chkTiskFvy"));
        EXPECT_EQ(ui.widget("chkTiskPozn").toolTip(), "Příznak \"Tisknout poznámky u položek\".");
        EXPECT_EQ(ui.widget("cmdTexty").toolTip(), "Úprava textů do záhlaví a paty faktury.");
        const QList<QRadioButton*> variants = ui.widget("Zibopg1").findChildren<QRadioButton*>();
        ASSERT_EQ(variants.size(), 4);
        EXPECT_FALSE(variants[3]->isVisible());
        EXPECT_TRUE(variants[2]->isChecked());
        ui.choose("Zibopg2", "anglicky");
        EXPECT_TRUE(ui.isChecked("chkStatOdb"));
        EXPECT_FALSE(ui.isEnabled("chkStatOdb"));
        ui.choose("Zibopg2", "česky");
        EXPECT_TRUE(ui.isEnabled("chkStatOdb"));
        EXPECT_TRUE(ui.isChecked("chkStatOdb"));
        ui.press("cmdOk");
    }
    EXPECT_EQ(as<int>(*oApp.oPub.find("nZibTiskFakt")), 3);
    EXPECT_FALSE(publicFlag("lZibTiskRozpad"));
    EXPECT_FALSE(publicFlag("lTiskKc"));
    EXPECT_TRUE(publicFlag("lStatOdb"));

    // A firm that is no VAT payer sees the variants disabled; Storno changes nothing.
    fconfig.lZibPlatceDph.set(false);
    dlg_danzal dialog;
    dialog.ndruhtisku = 2;
    ui.show(dialog);
    const QList<QRadioButton*> variants = ui.widget("Zibopg1").findChildren<QRadioButton*>();
    EXPECT_FALSE(ui.isEnabled("Zibopg1"));
    EXPECT_TRUE(variants[3]->isVisible());
    ui.check("chkHlava", !ui.isChecked("chkHlava"));
    const bool before = publicFlag("lZibHlava");
    ui.press("cmdTexty");
    EXPECT_EQ(ui.title(), "Úprava textů faktury");
    ui.press("cmdZrus");
    ui.press("cmdZrus");
    EXPECT_EQ(publicFlag("lZibHlava"), before);
}

TEST_F(ServiceDialogs, EachPrintSettingOfTheInvoiceChangesItsPaper)
{
    oApp.database->append(RecordOf<CISICO>()
                              .set(CISICO::id, nove_id("CISICO"))
                              .set(CISICO::ico, "11112222")
                              .set(CISICO::nazev, "Odběratel Tisk s.r.o.")
                              .set(CISICO::stat, "SK")
                              .set(CISICO::telefon, "777123456")
                              .set(CISICO::email, "tisk@example.cz"));
    const int id = nove_id("POH1");
    oApp.database->append(RecordOf<POH1>()
                              .set(POH1::id, id)
                              .set(POH1::doklad, "250777")
                              .set(POH1::druh, "FV")
                              .set(POH1::ico, "11112222")
                              .set(POH1::nazev, "Odběratel Tisk s.r.o.")
                              .set(POH1::variabil, "250777")
                              .set(POH1::uct, "221000")
                              .set(POH1::mena, "CZK")
                              .set(POH1::vystavena, QDate(2025, 5, 12))
                              .set(POH1::uctduskut, QDate(2025, 3, 4))
                              .set(POH1::splatnost, QDate(2025, 5, 26))
                              .set(POH1::vystavil, "Novotná")
                              .set(POH1::predmet, "Dodávka nářadí")
                              .set(POH1::zaklad0, 360)
                              .set(POH1::kcs, 360));
    const auto line = [&](const char* name, Decimal cena, Decimal sleva, Decimal kcs) {
        return RecordOf<POH1R>()
            .set(POH1R::id, nove_id("POH1R"))
            .set(POH1R::id_hlava, id)
            .set(POH1R::nazev, name)
            .set(POH1R::dan, "0.0")
            .set(POH1R::pocet, 2)
            .set(POH1R::mer_jed, "ks")
            .set(POH1R::cena, cena)
            .set(POH1R::sleva, sleva)
            .set(POH1R::kcs, kcs);
    };
    oApp.database->append(line("Sada nástrojů", 200, 10, 360)
                              .set(POH1R::material, "NAS1")
                              .set(POH1R::objednavka, "OBJ-77")
                              .set(POH1R::vydejka, "VY250001"));
    oApp.database->append(line("Dárek zdarma", 0, 0, 0));
    // The issue slip of the first line, which gave out two pieces of one batch.
    const int slip = nove_id("SKLPOH");
    oApp.database->append(
        RecordOf<SKLPOH>().set(SKLPOH::id, slip).set(SKLPOH::doklad, "VY250001").set(SKLPOH::typ, "V"));
    for (const char* serial : {"SN-1001", "SN-1002"})
        oApp.database->append(RecordOf<SKLPOHR>()
                                  .set(SKLPOHR::id, nove_id("SKLPOHR"))
                                  .set(SKLPOHR::id_hlava, slip)
                                  .set(SKLPOHR::material, "NAS1")
                                  .set(SKLPOHR::sn, serial)
                                  .set(SKLPOHR::sarze, "B-77"));

    // What each setting puts on the paper, and what it shows without the setting.
    const struct {
        const char* box;
        QStringList ticked, unticked;
    } settings[] = {
        {"chkTiskKont", {"777123456 tisk@example.cz"}, {}},
        {"chkStatOdb", {"SK"}, {}},
        {"chkTiskKdo", {"Vystavil: Novotná"}, {}},
        {"chkTiskSlevy", {"2,000 ks 200,00", "Sleva 10,00 %"}, {"2,000 ks 180,00"}},
        {"chkTiskFakOdber", {"Objednávka odběratele: OBJ-77"}, {}},
        {"chkTiskFakDL", {"Dodací list: VY250001"}, {}},
        {"chkTiskZemePuvodu", {"Země původu: Slovensko"}, {}},
        {"chkTiskQR", {"QR Platba"}, {}},
        {"chkTiskRazitko", {"Razítko a podpis"}, {}},
        {"chkTiskPoznDokl", {"Poznámka: Dodávka nářadí"}, {}},
        {"chkTiskFvy", {"Výdejka č. VY250001", "B-77 SN-1002"}, {}},
        {"chkTiskSN", {"Sériové číslo: SN-1001, SN-1002"}, {}},
        {"chkTiskZcisICO", {"Šarže: B-77"}, {}},
        {"chkEuroPrepo", {"Přepočet na EUR: 14,36 EUR při kurzu 25,065 CZK/EUR"}, {}},
    };
    ui.menu("Doklady|Vydané faktury");
    ui.choose("zibgrd1", "250777");
    for (const bool ticked : {true, false}) {
        SCOPED_TRACE(ticked ? "ticked" : "unticked");
        ui.press("cmdTiskNastaveni");
        for (const auto& setting : settings)
            ui.check(setting.box, ticked);
        ui.check("chkHlava", ticked);
        ui.enter("txtZemePuvodu", "Slovensko");
        ui.enter("txtPocPriloh", ticked ? "2" : "0");
        ui.press("cmdOk");
        // The dialog shows the caller's choice of the lines with an amount only, and cannot change it.
        oApp.oPub.AddProperty("lZibTiskNenu", ticked);
        const QString paper = reportText({.report = "Faktura", .condition = POH1::id == id});
        for (const auto& setting : settings) {
            for (const QString& text : setting.ticked)
                EXPECT_EQ(paper.contains(text), ticked) << setting.box << ": " << text.toStdString();
            for (const QString& text : setting.unticked)
                EXPECT_EQ(paper.contains(text), !ticked) << setting.box << ": " << text.toStdString();
        }
        EXPECT_EQ(paper.contains("Počet příloh: 2"), ticked);
        EXPECT_EQ(paper.contains("Dárek zdarma"), !ticked);
        // The letterhead names the firm above the supplier's box.
        EXPECT_EQ(paper.count(fconfig.cZibFirma()), ticked ? 2 : 1) << paper.toStdString();
    }
    ui.closeWindow();
}

TEST_F(ServiceDialogs, ThePrintSettingsMergeSortAndBreakDownTheInvoiceLines)
{
    const int id = nove_id("POH1");
    oApp.database->append(RecordOf<POH1>()
                              .set(POH1::id, id)
                              .set(POH1::doklad, "250778")
                              .set(POH1::druh, "FV")
                              .set(POH1::variabil, "250778")
                              .set(POH1::vystavena, QDate(2025, 5, 12))
                              .set(POH1::zaklad0, 1000)
                              .set(POH1::zaklad0c, 1000)
                              .set(POH1::kcs, 1000)
                              .set(POH1::castka, 1000));
    const auto line = [&](int lineId, const char* material, const char* name, Decimal count, Decimal kcs) {
        oApp.database->append(RecordOf<POH1R>()
                                  .set(POH1R::id, lineId)
                                  .set(POH1R::id_hlava, id)
                                  .set(POH1R::material, material)
                                  .set(POH1R::nazev, name)
                                  .set(POH1R::dan, "0.0")
                                  .set(POH1R::pocet, count)
                                  .set(POH1R::mer_jed, "ks")
                                  .set(POH1R::cena, count.isZero() ? Decimal() : kcs / count)
                                  .set(POH1R::kcs, kcs));
        return lineId;
    };
    // A composite card's head line, its two components, and two equal lines that merge.
    const int head = line(nove_id("POH1R"), "A1", "Sestava stolu", 1, 600);
    line(nove_id("POH1R"), "B1", "Židle", 1, 200);
    line(nove_id("POH1R"), "C1", "Auto", 1, 100);
    line(nove_id("POH1R"), "D1", "Šroub", 2, 50);
    line(nove_id("POH1R"), "D1", "Šroub", 2, 50);
    for (const char* component : {"Deska", "Noha"}) {
        const int part = line(nove_id("POH1R"), "E1", component, 1, 0);
        oApp.database->rows<POH1R>().matching(POH1R::id, part).set(POH1R::idsada, head);
    }
    oApp.database->rows<POH1R>().matching(POH1R::id, head).set(POH1R::idsada, head);

    ui.menu("Doklady|Vydané faktury");
    ui.choose("zibgrd1", "250778");
    const auto paper = [&](bool byName, bool components, bool merged) {
        ui.press("cmdTiskNastaveni");
        ui.check("chkTiskKumul", merged);
        ui.check("chkTiskRozpad", components);
        ui.check("chkTiskOznac", byName);
        ui.press("cmdOk");
        return reportText({.report = "Faktura", .condition = POH1::id == id});
    };
    const auto inOrder = [](const QString& text, const QStringList& names) {
        qsizetype at = -1;
        for (const QString& name : names) {
            const qsizetype next = text.indexOf(name, at + 1);
            if (next <= at)
                return false;
            at = next;
        }
        return true;
    };
    const QString plain = paper(false, false, false);
    EXPECT_TRUE(inOrder(plain, {"Sestava stolu", "Židle", "Auto", "Šroub", "Šroub"})) << plain.toStdString();
    EXPECT_FALSE(plain.contains("Deska"));
    EXPECT_FALSE(plain.contains("4,000 ks"));

    const QString byName = paper(true, false, false);
    EXPECT_TRUE(inOrder(byName, {"Auto", "Sestava stolu", "Šroub", "Šroub", "Židle"})) << byName.toStdString();

    const QString components = paper(false, true, false);
    EXPECT_TRUE(inOrder(components, {"Sestava stolu", "– Deska", "– Noha", "Židle"})) << components.toStdString();

    // Merging leaves out the components, and ticking it clears the bill of materials.
    const QString merged = paper(true, true, true);
    EXPECT_EQ(merged.count("Šroub"), 1) << merged.toStdString();
    EXPECT_TRUE(merged.contains("Šroub 4,000 ks")) << merged.toStdString();
    EXPECT_FALSE(merged.contains("Deska"));
    EXPECT_TRUE(inOrder(merged, {"Auto", "Sestava stolu", "Šroub", "Židle"}));
    ui.closeWindow();
}

TEST_F(ServiceDialogs, TheInvoicePrintSettingsListTheBankAccountsByTheirLedgerAccount)
{
    // A code that sorts first, on a ledger account that sorts after the seeded one's.
    oApp.database->append(RecordOf<BANUCTY>()
                              .set(BANUCTY::id, nove_id("BANUCTY"))
                              .set(BANUCTY::banucet, "A0")
                              .set(BANUCTY::nazev, "Termínovaný účet")
                              .set(BANUCTY::uct, "221100")
                              .set(BANUCTY::mena, "CZK"));
    preparePrintPublics();
    dlg_danzal dialog;
    ui.show(dialog);
    QStringList accounts = ui.items("txtBankUct");
    accounts.removeAll(QString());
    ASSERT_EQ(accounts.size(), 2);
    EXPECT_TRUE(accounts[0].startsWith("221000")) << accounts[0];
    EXPECT_TRUE(accounts[1].startsWith("221100")) << accounts[1];
    ui.press("cmdZrus");
}

/// Posts by noting the order in hand; the order "D" fails.
class NotingPosting : public Posting {
public:
    NotingPosting(const Cursor& main, QStringList& posted) : main_(main), posted_(posted) {}
    bool zauct_an() override { return true; }
    bool zauctuj() override
    {
        posted_ << main_.get<QString>("zakazka").trimmed();
        return posted_.back() != "D";
    }
    bool zobraz_chyby() override { return true; }
    bool luctovat() const override { return true; }

private:
    const Cursor& main_;
    QStringList& posted_;
};

TEST_F(ServiceDialogs, BulkRepostingPostsWhatTheListShowsAndNamesWhatFailed)
{
    std::map<QString, int> ids;
    for (const char* code : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}) {
        ids[code] = nove_id("ZAK1");
        oApp.database->append(RecordOf<ZAK1>().set(ZAK1::id, ids[code]).set(ZAK1::zakazka, code));
    }
    HostForm form(*formDefinition("Zak1"));
    hromadne_preuctovani(form); // without a posting engine: nothing, and nothing asked
    QStringList posted;
    form.setPosting(std::make_unique<NotingPosting>(form.mainTable(), posted));
    ASSERT_TRUE(form.mainTable().setFilter(*parseExpr("zakazka >= 'C' and zakazka <= 'E'")));
    ASSERT_TRUE(form.mainTable().seek("id", KeyValues(ids["E"])));
    ui.start([&] { hromadne_preuctovani(form); });
    ui.answer("Opravdu chcete přeúčtovat vybraných 3 dokladů?", "Ano");
    ui.answer(QString("Tyto doklady se nepodařilo přeúčtovat:\n%1").arg(ids["D"]));
    EXPECT_EQ(posted, QStringList({"C", "D", "E"}));
    EXPECT_EQ(form.mainTable().get<QString>("zakazka").trimmed(), "E");

    ui.start([&] { hromadne_preuctovani(form); });
    ui.answer("Opravdu chcete přeúčtovat vybraných 3 dokladů?", "Ne");
    EXPECT_EQ(posted.size(), 3);

    // A viewer of the list writes none of its documents.
    const auto reset = qScopeGuard([] { uprava.iZibCisel.set(int(Access::Unlimited)); });
    uprava.iZibCisel.set(int(Access::View));
    ui.start([&] { hromadne_preuctovani(form); });
    ui.answer("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
    EXPECT_EQ(posted.size(), 3);
}

TEST_F(ServiceDialogs, PartnersRegistersAndTemplates)
{
    EXPECT_EQ(dej_email(*oApp.database, "00000000"), "");
    oApp.database->rows("CISICO").matching("ico", "27074358").update([](Record& row) { row.set("email", "a@b.cz"); });
    EXPECT_EQ(dej_email(*oApp.database, "27074358"), "a@b.cz");

    fconfig.cZibEetPrefProv.set("11  ");
    const Cursor preferred = dej_eet_pref();
    ASSERT_EQ(preferred.count(), 1);
    EXPECT_EQ(preferred.get<QString>("kod"), "PREF");
    EXPECT_EQ(preferred.get<QString>("provozovna"), "11");
    EXPECT_EQ(preferred.get<QString>("pokladna"), "");
    EXPECT_EQ(dej_eet_pokl(*oApp.database).count(), oApp.database->rows("POKLADNY").count());
    const Cursor tills = dej_eet_kasy(*oApp.database);
    EXPECT_EQ(tills.count(), 0);
    EXPECT_TRUE(tills.definition().hasField("pokladna"));

    EXPECT_EQ(dej_tiskovousablonu("OdpisKal"), "");
    ui.start([] { dej_tiskovousablonu("NicTakovehoNeni"); });
    ui.answer("Sestava není obsažena v kontejneru TISKY!");
}

TEST_F(ServiceDialogs, TheRoundingWindowShowsWhereTheDifferenceGoes)
{
    ui.menu("Nástroje|Haléřové vyrovnání...");
    ui.enter("txtZaklad3", "100");
    ui.enter("txtDan3", "15");
    ui.enter("txtRozdil", "0,37");
    EXPECT_EQ(ui.text("txtKoreZaklad2"), "0,37");
    EXPECT_EQ(ui.text("txtKoreZaklad3"), "0,00");
    ui.check("chkPokl");
    ui.enter("txtRozdil", "116");
    EXPECT_EQ(ui.text("txtKoreZaklad2"), "1,00");
    ui.picture("dlghalire");
    ui.press("cmdZrus");
}

TEST_F(ServiceDialogs, TextsThatCannotBeStoredKeepTheDialogOpen)
{
    Dlg_Fakx dialog("Dlg_Fakx", "Úprava textů zálohové faktury", 2, "");
    ui.show(dialog);
    ui.type("Zibedt1", "Záloha");
    ASSERT_TRUE(oApp.database->dropTable("CISTEXTY"));
    ui.press("cmdOk");
    ui.answer("Texty dokladů se nepodařilo uložit.");
    EXPECT_EQ(ui.title(), "Úprava textů zálohové faktury");
    EXPECT_EQ(ui.text("Zibedt1"), "Záloha");
    ui.press("cmdZrus");
}

TEST_F(ServiceDialogs, TheFirmsSettingsHaveAPageOfTheServices)
{
    ui.menu("Nastavení|Nastavení firmy...");
    ui.page("Služby");
    ui.picture("cfg_firma_sluzby");
    ui.enter("txtXmlEdiIdto", "ODB99");
    ui.enter("txtDPHExpire", "7");
    ui.press("cmdOk");
    EXPECT_EQ(fconfig.cZibXmlEdiIdto(), "ODB99");
    EXPECT_EQ(fconfig.nZibDPHExpire(), 7);
}

} // namespace
} // namespace zepir::sibling
