#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/ui/base/zibfrm.h"
#include "sibling/core/settings.h"
#include "sibling/posting/posting_pages.h"
#include "sibling/posting/posting_tab.h"
#include "sibling/posting/zibuct.h"
#include "support/sibling/seeded_host.h"
#include "tables/cisdokl.h"
#include "tables/poh1.h"
#include "tables/sklpoh.h"
#include "tables/uct2.h"
#include "tables/uct2r.h"
#include "tables/uctosn.h"

#include <QScopeGuard>

#include <functional>

namespace zepir::sibling {
namespace {

class PostingChecks : public SeededHost {};

/// An issued invoice of May of 1000 without VAT, posted and stored.
void invoiceOfMay(zibuct& engine)
{
    engine.reset();
    engine.uctlautouct = engine.lzauctuj = true;
    engine.uctcalias = "POH1";
    engine.uctczdroj = "Vydané faktury";
    engine.uctcdruh = "FV";
    engine.uctcdoklad = "250900";
    engine.uctddatum = engine.uctdpripad = engine.uctduskut = QDate(2025, 5, 12);
    engine.uctlozakl = engine.uctlodph = true;
    engine.uctnkcscelkem = engine.uctnkcs = 1000;
}

int postAndStore(zibfrm& form, zibuct& engine)
{
    Transaction transaction(*oApp.database);
    engine.hlavni();
    form.tblupdate().orThrow();
    transaction.commit().orThrow();
    return engine.ucti_newid;
}

QStringList errorsOf(const zibuct& engine)
{
    QStringList errors;
    for (const colbugs::Item& error : engine.ochyby.items())
        errors << error.polozka + " | " + error.popis;
    return errors;
}

/// What the list shows for an error that has no detail of its own.
const QString kNoDetail = " | Podrobnější popis chyby není k dispozici.";
const QString kAmounts = "Zaúčtovaná částka neodpovídá částce z dokladu. | Proveďte přeúčtování dokladu. \rČástka za "
                         "doklad v evidenci je %1 Kč\rČástka za účetní doklad je %2 Kč";

TEST_F(PostingChecks, ADeclinedRepostComparesTheJournalDocumentWithTheEvidence)
{
    // The engine posts values handed to it, of no document.
    checkBooks = false;
    zibfrm form("posting", "Zaúčtování");
    zibuct engine(form, *oApp.database, {});
    invoiceOfMay(engine);
    const int posted = postAndStore(form, engine);
    ASSERT_TRUE(engine.ochyby.items().empty()) << errorsOf(engine).join("\n").toStdString();

    const struct {
        const char* name;
        std::function<void(zibuct&)> change;
        QStringList errors;
    } cases[] = {
        {"as it was posted", [](zibuct&) {}, {}},
        {"a changed amount", [](zibuct& e) { e.uctnkcscelkem = 1200; }, {kAmounts.arg("1 200,0000", "1 000,0000")}},
        {"a difference item that explains it",
         [](zibuct& e) {
             e.uctnkcscelkem = 1200;
             e.uctnkcsdiff = -200;
         },
         {}},
        {"another evidence",
         [](zibuct& e) { e.uctczdroj = "Přijaté faktury"; },
         {"Zaúčtovaný doklad pochází z jiné zdrojové evidence!" + kNoDetail}},
        {"one of a list of evidences", [](zibuct& e) { e.uctczdroj = "Přijaté faktury; Vydané faktury"; }, {}},
        {"another type and number",
         [](zibuct& e) {
             e.uctcdruh = "ZF";
             e.uctcdoklad = "250901";
         },
         {"Druh dokladu neodpovídá zaúčtovanému druhu dokladu!" + kNoDetail,
          "Číslo dokladu neodpovídá zaúčtovanému číslu dokladu!" + kNoDetail}},
        {"no type and the beginning of the number",
         [](zibuct& e) {
             e.uctcdruh.clear();
             e.uctcdoklad = "2509";
         },
         {}},
        {"a journal document that is gone",
         [](zibuct& e) { e.ucti_oldid = 99999; },
         {"Nepodařilo se najít odpovídající účetní doklad!" + kNoDetail}},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        invoiceOfMay(engine);
        engine.ucti_oldid = posted;
        engine.lzauctuj = false;
        one.change(engine);
        Transaction transaction(*oApp.database);
        EXPECT_FALSE(engine.hlavni());
        EXPECT_EQ(errorsOf(engine), one.errors);
        EXPECT_FALSE(form.hasChanges()) << "nothing is written";
    }
    // The detail that the list shows beside the error.
    engine.ochyby.reset();
    engine.is_eqedud(1000, 1210, 0, 0, 0, 0);
    EXPECT_EQ(engine.ochyby.items()[0].popis,
              "Proveďte přeúčtování dokladu. \rČástka za doklad v evidenci je 1 000,0000 "
              "Kč\rČástka za účetní doklad je 1 210,0000 Kč");
}

TEST_F(PostingChecks, AdvanceLinesCountTwiceExceptInTheExpectedJournal)
{
    // The engine posts values handed to it, of no document.
    checkBooks = false;
    zibfrm form("posting", "Zaúčtování");
    zibuct engine(form, *oApp.database, {});
    // A line of 1000 and an advance of 300 deducted from it: the evidence says 700.
    const struct {
        bool taxRecords, expected;
        QStringList errors;
    } modes[] = {{false, false, {}}, {true, false, {}}, {true, true, {kAmounts.arg("700,0000", "1 000,0000")}}};
    for (const auto& mode : modes) {
        engine.ochyby.reset();
        engine.lzibdanevid = mode.taxRecords;
        engine.lzibOcekDenik = mode.expected;
        engine.is_eqedud(700, 1300, 0, 0, 300, 0);
        EXPECT_EQ(errorsOf(engine), mode.errors) << mode.taxRecords << mode.expected;
    }
    engine.lzibdanevid = engine.lzibOcekDenik = false;

    // Rewritten from its lines, the header's total takes the advance line at its stored amount.
    invoiceOfMay(engine);
    engine.uctnzaloha = 300;
    engine.uctnkcscelkem = 700;
    const int posted = postAndStore(form, engine);
    Cursor& headers = *form.session().find("UCT2");
    ASSERT_TRUE(headers.locate(headers.allRows().matching(UCT2::id, posted)));
    headers.set(UCT2::kcs, Decimal(5));
    engine.ochyby.reset();
    engine.ucti_oldid = posted;
    EXPECT_TRUE(engine.validace(true));
    EXPECT_TRUE(engine.ochyby.items().empty()) << errorsOf(engine).join("\n").toStdString();
    EXPECT_EQ(headers.get<Decimal>(UCT2::kcs), Decimal(1300));
}

TEST_F(PostingChecks, SourceNamesAreComparedAsListsOfTrimmedNames)
{
    const struct {
        const char* name;
        const char* list;
        bool listed;
    } cases[] = {
        {"Vydané faktury", "Vydané faktury", true},
        {" Vydané faktury ", "Vydané faktury ", true},
        {"Vydané", "Vydané faktury", false},
        {"Vydané faktury", "Vydané", false},
        {"Přijaté faktury", "Vydané faktury;Přijaté faktury", true},
        {"", "Vydané faktury;", true},
        {"", "Vydané faktury", false},
        {"Ostatní", "Vydané faktury;;Přijaté", false},
        {"", "Vydané faktury;;Přijaté", true},
    };
    for (const auto& one : cases)
        EXPECT_EQ(zibuct::is_zdroj(one.name, one.list), one.listed) << one.name << " in " << one.list;
    EXPECT_EQ(zibuct::is_zdroj("Vydané faktury;Přijaté faktury"), "Vydané faktury");
    EXPECT_EQ(zibuct::is_zdroj("Vydané faktury"), "Vydané faktury");
}

TEST_F(PostingChecks, EveryAccountOfTheTypeMustStandInTheChart)
{
    // One account missing from the chart, named by two fields; the advance accounts are not looked at.
    for (Record series : oApp.database->rows<CISDOKL>().matching(CISDOKL::druh, "FV")) {
        series.set(CISDOKL::md22, "311900").set(CISDOKL::dan22md, "311900").set(CISDOKL::zalohamd, "999999");
        oApp.database->update(series);
    }
    zibfrm form("posting", "Zaúčtování");
    zibuct engine(form, *oApp.database, {});
    EXPECT_TRUE(engine.test_uctosn("XX"));
    EXPECT_TRUE(engine.ochyby.items().empty());
    const QString missing = "Účet (311900) nebyl nalezen v účtové osnově. | Účet nebyl nalezen v účtové osnově. Mohl "
                            "být buď dodatečně pozměněn nebo jsou narušeny databázové indexy.";
    EXPECT_FALSE(engine.test_uctosn("FV"));
    EXPECT_EQ(errorsOf(engine), QStringList({missing, missing}));

    // The run collects them and posts all the same.
    invoiceOfMay(engine);
    engine.uctnkcs = engine.uctnkcscelkem = 10;
    Transaction transaction(*oApp.database);
    EXPECT_FALSE(engine.hlavni());
    EXPECT_EQ(errorsOf(engine), QStringList({missing, missing}));
    EXPECT_TRUE(form.session().find("UCT2R")->allRows().matching(UCT2R::id_hlava, engine.ucti_newid).exists());
}

TEST_F(PostingChecks, AccountsThatNeedACentreOrAnOrderSayHowManyLinesLackOne)
{
    for (const auto& [account, centre, order] :
         {std::tuple{"311000", true, true}, std::tuple{"604000", true, false}, std::tuple{"343021", false, false}}) {
        for (Record entry : oApp.database->rows<UCTOSN>().matching(UCTOSN::ucet, account)) {
            entry.set(UCTOSN::vzdystred, centre).set(UCTOSN::vzdyzakaz, order);
            oApp.database->update(entry);
        }
    }
    zibfrm form("posting", "Zaúčtování");
    form.setProperty("nPocChybVzdyZakStr", 0);
    zibuct engine(form, *oApp.database, {});
    Cursor& headers = *form.session().find("UCT2");
    Cursor& lines = *form.session().find("UCT2R");
    const auto document = [&](int id, std::initializer_list<std::tuple<const char*, const char*, const char*>> rows) {
        headers.append(RecordOf<UCT2>().set(UCT2::id, id).set(UCT2::obdobi, "05"));
        for (const auto& [md, d, stred] : rows)
            lines.append(RecordOf<UCT2R>()
                             .set(UCT2R::id_hlava, id)
                             .set(UCT2R::md, md)
                             .set(UCT2R::d, d)
                             .set(UCT2R::stred, stred)
                             .set(UCT2R::kcs, Decimal(1)));
        headers.locate(headers.allRows().matching(UCT2::id, id));
    };
    // Lines of another document do not count.
    document(71, {{"604000", "311000", ""}});
    document(70, {{"311000", "604000", ""},
                  {"311000", "343021", ""},
                  {"311000", "604000", "S3"},
                  {"343021", "999999", ""},
                  {"", "604000", ""}});
    engine.kontrvzdyzakstr();
    EXPECT_EQ(errorsOf(engine), QStringList({"Účet 311000 na straně MD nemá 2x středisko. | Doplňte ho.",
                                             "Účet 311000 na straně MD nemá 3x zakázku. | Doplňte ji.",
                                             "Účet 604000 na straně D nemá 2x středisko. | Doplňte ho."}));
    EXPECT_EQ(form.property("nPocChybVzdyZakStr").toInt(), 3);
    EXPECT_TRUE(engine.lkontrvzdyzakstr);

    // Once for each request; never in the tax records or in the payroll product.
    engine.ochyby.reset();
    engine.kontrvzdyzakstr();
    EXPECT_TRUE(engine.ochyby.items().empty());
    engine.reset();
    engine.lzibdanevid = true;
    engine.kontrvzdyzakstr();
    EXPECT_TRUE(engine.ochyby.items().empty());
    engine.reset();
    engine.lzibdanevid = false;
    oApp.oMojeAplikace->lMzdy = true;
    const auto restore = qScopeGuard([] { oApp.oMojeAplikace->lMzdy = false; });
    engine.kontrvzdyzakstr();
    EXPECT_TRUE(engine.ochyby.items().empty());
    oApp.oMojeAplikace->lMzdy = false;

    // The run checks the document that it wrote, once for each request.
    for (int run = 0; run < 2; ++run) {
        invoiceOfMay(engine);
        Transaction transaction(*oApp.database);
        engine.hlavni();
        EXPECT_EQ(errorsOf(engine), QStringList({"Účet 311000 na straně MD nemá 1x středisko. | Doplňte ho.",
                                                 "Účet 311000 na straně MD nemá 1x zakázku. | Doplňte ji.",
                                                 "Účet 604000 na straně D nemá 1x středisko. | Doplňte ho."}))
            << run;
    }
}

TEST_F(PostingChecks, ThePostingPageIsKnownByItsClassDirectlyOnThePageInFront)
{
    zibfrm form("posting", "Zaúčtování");
    Cursor& invoices = form.open(*oApp.database, "POH1");
    // A main alias that is not open gives way to the form's first table.
    zibuct engine(form, *oApp.database, "POH3");
    EXPECT_EQ(engine.lcinitialselectedalias, "POH1");
    EXPECT_FALSE(engine.is_uctpage()) << "a form without pages";
    EXPECT_EQ(engine.dej_uctpage(), -1);
    QTabWidget& frame = addPageFrame(form);
    EXPECT_EQ(engine.dej_uctpage(), 1);
    for (const auto& [page, posting] : {std::pair{0, false}, {1, true}, {2, false}, {3, true}}) {
        frame.setCurrentIndex(page);
        EXPECT_EQ(engine.is_uctpage(), posting) << page;
    }

    // A posted document on the posting page is saved as edited, without the question: posted as it is stored.
    RecordOf<POH1> posted = *oApp.database->rows<POH1>().matching(POH1::id, 2801).first();
    posted.set(POH1::id_denik, 5);
    oApp.database->update(posted);
    invoices.refresh();
    ASSERT_TRUE(invoices.locate(invoices.allRows().matching(POH1::id, 2801)));
    frame.setCurrentIndex(1);
    engine.lzauctuj = false;
    EXPECT_TRUE(engine.zauct_an());
    EXPECT_TRUE(engine.lzauctuj);
    frame.setCurrentIndex(0);
    ui.start([&] { engine.zauct_an(); });
    ui.answer("Přejete si přeúčtovat doklad ?", "Ne");
    EXPECT_FALSE(engine.lzauctuj);
}

TEST_F(PostingChecks, AStockIssueIsPostedByItsDefinition)
{
    fconfig.lZibAutoSklVyd.set(true);
    fconfig.cZibObdSklVyd.set("04");
    fconfig.lZibAutoObdobi.set(false);
    for (Record series : oApp.database->rows<CISDOKL>().matching(CISDOKL::druh, "SV")) {
        series.set(CISDOKL::md, "504000").set(CISDOKL::d, "132000");
        oApp.database->update(series);
    }
    zibfrm form("posting", "Zaúčtování");
    Cursor& issues = form.open(*oApp.database, "SKLPOH");
    issues.append(RecordOf<SKLPOH>()
                      .set(SKLPOH::id, 8100)
                      .set(SKLPOH::doklad, "SV250007")
                      .set(SKLPOH::druh, "SV")
                      .set(SKLPOH::typ, "V")
                      .set(SKLPOH::sklad, "HL")
                      .set(SKLPOH::datump, DateTime(QDate(2025, 4, 22), QTime(10, 30)))
                      .set(SKLPOH::ico, "27074358")
                      .set(SKLPOH::nazev, "Zdravotnické potřeby Novák s.r.o.")
                      .set(SKLPOH::stredisko, "S3")
                      .set(SKLPOH::cenacelk, Decimal(500)));
    zibuct engine(form, *oApp.database, "SKLPOH");

    // Without a definition of that name nothing is posted.
    ui.start([&] { engine.zauctuj("prijemka"); });
    ui.answer("Neexistuje definice - účtovací metoda pro parametr prijemka");
    EXPECT_EQ(engine.ucti_newid, 0);

    // With the no-auto flag the definition leaves the decision as it was.
    engine.lzauctuj = false;
    Transaction transaction(*oApp.database);
    engine.zauctuj("vydejka", true);
    EXPECT_EQ(engine.ucti_newid, 0);
    EXPECT_EQ(engine.uctcalias, "SKLPOH");
    EXPECT_EQ(engine.uctczdroj, "Výdej ze skladu");
    EXPECT_EQ(engine.uctcfirma, "Zdravotnické potřeby Novák s.r.o.");
    EXPECT_EQ(engine.uctcstred, "S3");
    EXPECT_EQ(engine.uctcsklad, "HL");
    EXPECT_EQ(engine.uctdpripad, QDate(2025, 4, 22));
    EXPECT_EQ(engine.uctnkcscelkem, Decimal(500));
    EXPECT_EQ(engine.uctctable, "SklPohR");
    EXPECT_EQ(engine.uctxkeyvalue, Value(8100));
    EXPECT_TRUE(engine.uctlozakl);
    EXPECT_FALSE(engine.uctlodph);

    engine.zauctuj("VYDEJKA");
    ASSERT_NE(engine.ucti_newid, 0);
    EXPECT_EQ(issues.get<int>(SKLPOH::id_denik), engine.ucti_newid);
    const Record header = *form.session().find("UCT2")->allRows().matching(UCT2::id, engine.ucti_newid).first();
    EXPECT_EQ(header.get<QString>(UCT2::zdroj), "Výdej ze skladu");
    EXPECT_EQ(header.get<QString>(UCT2::obdobi), "04");
    EXPECT_EQ(header.get<QString>(UCT2::obsah), "Výdejky ze skladu");
}

TEST_F(PostingChecks, ThePayrollProductOpensOnlyTheJournalItsTypesAndItsTotals)
{
    const auto opened = [](zibfrm& form) {
        QStringList names;
        for (const char* name : {"UCT2", "UCT2R", "CISDOKL", "UCT1", "UCTOSN", "UCT10", "UCT8", "UCT8R"}) {
            if (form.session().find(name))
                names << name;
        }
        return names;
    };
    {
        zibfrm form("posting", "Zaúčtování");
        const zibuct engine(form, *oApp.database, {});
        EXPECT_EQ(opened(form), QStringList({"UCT2", "UCT2R", "CISDOKL", "UCT1", "UCTOSN", "UCT10", "UCT8", "UCT8R"}));
    }
    oApp.oMojeAplikace->lMzdy = true;
    const auto restore = qScopeGuard([] { oApp.oMojeAplikace->lMzdy = false; });
    zibfrm form("posting", "Zaúčtování");
    // A table that the owner opened stays its own.
    form.open(*oApp.database, "UCT2", CursorUse::ReadOnly);
    {
        const zibuct engine(form, *oApp.database, {});
        EXPECT_EQ(opened(form), QStringList({"UCT2", "UCT2R", "CISDOKL", "UCT1"}));
    }
    EXPECT_TRUE(form.session().find("UCT2"));
}

TEST_F(PostingChecks, TheAdvanceOfAnExpectedEntryLowersItsBasesInTheirOrder)
{
    zibfrm form("posting", "Zaúčtování");
    zibuct engine(form, *oApp.database, {});
    const struct {
        Decimal advance;
        QStringList amounts; ///< class and amount of each line of the work cursor
    } cases[] = {
        {1200, {"Z1 0.00", "D1 210.00", "O1 0.00", "Z2 310.00", "Z3 -40.00"}},
        {2000, {"Z1 0.00", "D1 210.00", "O1 0.00", "Z2 0.00", "Z3 -40.00", "Z1 -490.00"}},
        {-100, {"Z1 1000.00", "D1 210.00", "O1 10.00", "Z2 500.00", "Z3 -40.00", "Z1 100.00"}},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.advance.toString(2).toStdString());
        // The work cursor of each journal, with the same lines.
        const auto amountsAfter = [&](bool expectedJournal) {
            invoiceOfMay(engine);
            engine.zavri_cursor();
            engine.lzibdanevid = engine.lzibOcekDenik = expectedJournal;
            engine.zaloz_cursor();
            for (const auto& [cls, amount] : {std::pair{"Z1", 1000}, {"D1", 210}, {"O1", 10}, {"Z2", 500}, {"Z3", -40}})
                engine.workCursor()->append(
                    engine.workCursor()->blank().set("pom_dph", cls).set("kcs", Decimal(amount)));
            engine.uctnzaloha = one.advance;
            engine.odpocet_zaloh();
            QStringList held;
            for (const Record& line : engine.workCursor()->allRows())
                held << line.get<QString>("pom_dph").trimmed() + " " + line.get<Decimal>("kcs").toString(2);
            engine.zavri_cursor();
            engine.lzibdanevid = engine.lzibOcekDenik = false;
            return held;
        };
        EXPECT_EQ(amountsAfter(false), QStringList({"Z1 1000.00", "D1 210.00", "O1 10.00", "Z2 500.00", "Z3 -40.00"}))
            << "the accounting journal keeps its bases";
        EXPECT_EQ(amountsAfter(true), one.amounts);
    }
}

TEST_F(PostingChecks, AnInvoiceWhoseJournalDiffersAndThatIsNotPostedAgainIsNotSaved)
{
    // The journal is changed by hand behind the invoice.
    checkBooks = false;
    fconfig.lZibAutoFakVyd.set(true);
    saveSeededInvoice(ui);
    const int posted = journalOfSeededInvoice();
    ASSERT_NE(posted, 0);
    ui.closeWindow();

    // The journal's lines have moved since the invoice was posted.
    for (Record line :
         oApp.database->rows<UCT2R>().matching(UCT2R::id_hlava, posted).matching(UCT2R::kcs, Decimal(210))) {
        line.set(UCT2R::kcs, Decimal(300));
        oApp.database->update(line);
    }
    saveSeededInvoice(ui);
    ui.answer("Přejete si přeúčtovat doklad ?", "Ne");
    EXPECT_EQ(ui.title(), "Chyby při ukládání dokladu");
    ui.picture("posting_amount_differs");
    EXPECT_THAT(ui.items("lstBugy"), testing::ElementsAre("Zaúčtovaná částka neodpovídá částce z dokladu."));
    EXPECT_EQ(
        ui.text("txtBug"),
        "Doklad nebyl uložen. Částka za doklad v evidenci je 1 210,0000 Kč Částka za účetní doklad je 1 300,0000 Kč");
    ui.closeWindow();
    ui.press("vratit");
    EXPECT_EQ(oApp.database->rows<POH1>().matching(POH1::doklad, "250501").first()->get<int>(POH1::id_denik), posted);
    EXPECT_EQ(oApp.database->rows<UCT2>().matching(UCT2::id, posted).first()->get<Decimal>(UCT2::kcs), Decimal(1210));
    ui.closeWindow();
}

} // namespace
} // namespace zepir::sibling
