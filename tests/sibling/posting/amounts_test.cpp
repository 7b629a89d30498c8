#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/context/uniq.h"
#include "framework/firms/datzdroj.h"
#include "framework/ui/base/zibfrm.h"
#include "platform/core/codepage.h"
#include "platform/os/files.h"
#include "sibling/core/settings.h"
#include "sibling/host/app.h"
#include "sibling/host/product.h"
#include "sibling/posting/zibuct.h"
#include "sibling/schema/document_tables.h"
#include "support/os/desktop.h"
#include "support/program/program.h"
#include "support/sibling/seed.h"
#include "tables/cisdokl.h"
#include "tables/poh1r.h"
#include "tables/pokladrr.h"
#include "tables/sklpohr.h"
#include "tables/uct1.h"
#include "tables/uct2.h"
#include "tables/uct2r.h"
#include "tables/uct2rpom.h"
#include "tables/uctosn.h"

#include <QScopeGuard>

#include <functional>
#include <set>

namespace zepir::sibling {
namespace {

class PostingAmounts : public testing::Test {
protected:
    PostingAmounts()
    {
        const QString folder = Program::dataSourceOf(app());
        createSiblingSource(folder);
        EXPECT_TRUE(datzdroj().regdatovyzdroj(folder));
        host.launch();
        host.firstLogin();
    }
    ~PostingAmounts() override
    {
        host.leavePractice();
        host.quit();
    }

    FakeDesktop desktop;
    Program host{hostProduct};
};

struct Case {
    const char* name;
    std::function<void(zibuct&)> request;
    QStringList lines;  ///< text, accounts and amount of each journal line, in their order
    QStringList errors; ///< text and detail of each error collected
    Decimal kcszaokr = {};
    bool stops = false; ///< no journal document is written
    /// Opens and positions the source documents that the request names, in the posting form.
    std::function<void(zibfrm&)> opens = {};
    Decimal kcsnezauct = {};
};

/// A document of the issued invoices' series, of May, which each case fills with its amounts.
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
}

QStringList linesOf(zibfrm& form, int document)
{
    QStringList lines;
    for (const Record& line : form.session().find("UCT2R")->allRows().matching(UCT2R::id_hlava, document))
        lines << line.get<QString>(UCT2R::text).trimmed() + " " + line.get<QString>(UCT2R::md).trimmed() + "/" +
                     line.get<QString>(UCT2R::d).trimmed() + " " + line.get<Decimal>(UCT2R::kcs).toString(2);
    return lines;
}

const QString kMissing = "V Dokladové řadě neuveden účetní předpis.";

TEST_F(PostingAmounts, EachRequestGivesItsJournalLines)
{
    // A second base on accounts of its own: the basic rate's base credits 604100.
    for (Record series : oApp.database->rows<CISDOKL>().matching(CISDOKL::druh, "FV")) {
        series.set(CISDOKL::d22, "604100");
        oApp.database->update(series);
    }
    oApp.database->append(RecordOf<UCTOSN>().set(UCTOSN::ucet, "604100").set(UCTOSN::nazev, "Tržby za služby"));
    // The accounts that the series below gives each rate, and the synthetic cash account.
    int chartId = 9700;
    for (const char* account : {"604021", "604015", "604010", "604001", "604099", "211"})
        oApp.database->append(
            RecordOf<UCTOSN>().set(UCTOSN::id, ++chartId).set(UCTOSN::ucet, account).set(UCTOSN::nazev, "Tržby"));
    oApp.database->append(RecordOf<POH1R>()
                              .set(POH1R::id, 9001)
                              .set(POH1R::id_hlava, 9000)
                              .set(POH1R::dan, "17.0")
                              .set(POH1R::kcraduct, Decimal(50)));
    oApp.database->append(RecordOf<POH1R>()
                              .set(POH1R::id, 9002)
                              .set(POH1R::id_hlava, 9000)
                              .set(POH1R::dan, "OS")
                              .set(POH1R::kcraduct, Decimal(30)));
    // A series with accounts of their own for every kind of amount, a stock issue of each kind of row, and a cash
    // receipt whose second-order lines post to values of their own.
    oApp.database->append(RecordOf<CISDOKL>()
                              .set(CISDOKL::id, 9100)
                              .set(CISDOKL::druh, "UD")
                              .set(CISDOKL::md, "311000")
                              .set(CISDOKL::d, "604000")
                              .set(CISDOKL::d22, "604021")
                              .set(CISDOKL::d5, "604015")
                              .set(CISDOKL::d3, "604010")
                              .set(CISDOKL::d0, "604001")
                              .set(CISDOKL::dosv, "604099")
                              .set(CISDOKL::dan22md, "311000")
                              .set(CISDOKL::dan22d, "343021")
                              .set(CISDOKL::dan5md, "311000")
                              .set(CISDOKL::dan5d, "343015")
                              .set(CISDOKL::dan3md, "311000")
                              .set(CISDOKL::dan3d, "343010")
                              .set(CISDOKL::zalohamd, "324000")
                              .set(CISDOKL::zalohad, "311000")
                              .set(CISDOKL::danzal1md, "343121")
                              .set(CISDOKL::danzal1d, "311000")
                              .set(CISDOKL::danzal2md, "343115")
                              .set(CISDOKL::danzal2d, "311000")
                              .set(CISDOKL::danzal3md, "343110")
                              .set(CISDOKL::danzal3d, "311000"));
    struct StockRow {
        const char* typ;
        Decimal value;
        const char* md;
        const char* d;
    };
    int row = 9300;
    for (const StockRow& one : std::initializer_list<StockRow>{{"1", 100, "", ""},
                                                               {"5", 0, "", ""},
                                                               {"2", 0, "518000", "604000"},
                                                               {"2", 0, "", "604000"},
                                                               {"2", 50, "", ""},
                                                               {"2", 30, "518000", ""},
                                                               {"2", 20, "518000", "604000"},
                                                               {"3", 70, "518000", "604000"},
                                                               {"4", 80, "", ""}})
        oApp.database->append(Record(SKLPOHR::definition())
                                  .set("id", ++row)
                                  .set("id_hlava", 9300)
                                  .set("typ", one.typ)
                                  .set("cenarad", one.value)
                                  .set("md", one.md)
                                  .set("d", one.d)
                                  .set("stredisko", "S3"));
    oApp.database->append(
        Record(siblingPoklad()).set("id", 9200).set("druh", "PP").set("pv", "P").set("uct", "211000"));
    oApp.database->append(Record(siblingPokladR())
                              .set("id", 9201)
                              .set("id_hlava", 9200)
                              .set("zaklad22", Decimal(1000))
                              .set("dan22", Decimal(210)));
    struct CashLine {
        Decimal kcs;
        const char* d;
        const char* zakazka;
        const char* md;
    };
    row = 9210;
    for (const CashLine& one :
         std::initializer_list<CashLine>{{400, "604100", "", ""}, {100, "", "Z25001", ""}, {300, "", "", ""}})
        oApp.database->append(RecordOf<POKLADRR>()
                                  .set(POKLADRR::id, ++row)
                                  .set(POKLADRR::id_hlava, 9200)
                                  .set(POKLADRR::id_hlavar, 9201)
                                  .set(POKLADRR::dan, "21.0")
                                  .set(POKLADRR::kcs, one.kcs)
                                  .set(POKLADRR::d, one.d)
                                  .set(POKLADRR::md, one.md)
                                  .set(POKLADRR::zakazka, one.zakazka));
    const auto cashReceipt = [](zibuct& e) {
        e.uctcalias = "POKLAD";
        e.uctczdroj = "Pokladní deník";
        e.uctcdruh = "PP";
        e.uctlozakl = e.uctlodph = false;
        e.uctctable = "POKLADR";
        e.uctckeyfield = "id_hlava";
        e.uctxkeyvalue = 9200;
        e.uctctabler = "POKLADRR";
        e.uctckeyfieldr = "id";
        e.uctckeyfieldrr = "id_hlavar";
        e.uctnkcscelkem = 1210;
    };
    const auto onCashReceipt = [](zibfrm& form) {
        Cursor& receipts = form.open(*oApp.database, "POKLAD");
        receipts.locate(receipts.allRows().matching("id", 9200));
    };
    const auto linesOfInvoice = [](int invoice, const Decimal& total) {
        return [invoice, total](zibuct& e) {
            e.uctnkcscelkem = total;
            e.uctctable = "POH1R";
            e.uctckeyfield = "id_hlava";
            e.uctxkeyvalue = invoice;
        };
    };
    const Case cases[] = {
        {"main amount", [](zibuct& e) { e.uctnkcscelkem = e.uctnkcs = 1000; }, {"Základ 311000/604000 1000.00"}, {}},
        {"base by rate beside a plain base",
         [](zibuct& e) {
             e.uctnkcscelkem = e.uctnkcs = 1000;
             e.uctnkcszakl = 800;
             e.uctnkcszaklad = 200;
         },
         {"Základ (21.0% DPH) 311000/604100 800.00", "Základ 311000/604000 200.00"},
         {}},
        {"VAT by rate",
         [](zibuct& e) {
             e.uctndanzakl = 210;
             e.uctndansniz = 15;
             e.uctnkcscelkem = 225;
         },
         {"DPH (21.0%) 311000/343021 210.00", "DPH (12.0%) 311000/343015 15.00"},
         {}},
        {"VAT switched off",
         [](zibuct& e) {
             e.uctlodph = false;
             e.uctndanzakl = 210;
         },
         {},
         {}},
        {"advance without a prescription",
         [](zibuct& e) {
             // Deducted from nothing, the advance leaves the customer a credit.
             e.uctnzaloha = 100;
             e.uctnkcscelkem = -100;
         },
         {"Záloha / 100.00"},
         {kMissing + " | V Dokladové řadě není uveden účetní předpis pro zaúčtování zálohy u tohoto druhu dokladu. "
                     "Překontrolujte jeho kontaci v Dokladové řadě."}},
        {"bases together with a line table",
         [](zibuct& e) {
             e.uctctable = "POH1R";
             e.uctckeyfield = "id_hlava";
             e.uctxkeyvalue = -1;
             e.uctnkcs = 50;
         },
         {},
         {"Při účtování řádků nelze zároveň účtovat částku celkem. | Vnitřní chyba (zibuct.UctNKcs musi byt = 0)."}},
        {"one key: one line and the rest of its rounding",
         [](zibuct& e) {
             e.uctnkcsnula = "10.004"_d;
             e.uctnkcszaklad = "10.004"_d;
             e.uctnkcscelkem = "20.008"_d;
         },
         {"Základ 311000/604000 20.01"},
         {},
         "-0.002"_d},
        {"two keys: each line rounded",
         [](zibuct& e) {
             e.uctnkcszakl = "10.004"_d;
             e.uctnkcszaklad = "10.004"_d;
             e.uctnkcscelkem = "20.008"_d;
         },
         {"Základ (21.0% DPH) 311000/604100 10.00", "Základ 311000/604000 10.00"},
         {},
         "0.008"_d},
        {"unknown series",
         [](zibuct& e) {
             e.uctcdruh = "XX";
             e.uctnkcs = 10;
         },
         {},
         {"Druh dokladu (XX) nenalezen v dokladové řadě. | Použitý druh dokladu nebyl nalezen v dokladové řadě."},
         {},
         true},
        {"alias written in small letters",
         [](zibuct& e) {
             e.uctcalias = " Poh1";
             e.uctnkcscelkem = e.uctnkcs = 5;
         },
         {"Základ 311000/604000 5.00"},
         {}},
        {"invoice lines", linesOfInvoice(2801, 1000), {"Základ (21.0% DPH) 311000/604100 1000.00"}, {}},
        {"invoice lines at an unknown rate and exempt",
         linesOfInvoice(9000, 30),
         {"Základ (osvobozeno) 311000/604000 30.00"},
         {"Neznámá sazba DPH (17.0) | Opravte sazby DPH v konfiguraci."}},
        {"bank statement without movements",
         [](zibuct& e) {
             e.uctcalias = "BANKA";
             e.uctcdruh = "BV";
         },
         {"Nulový bankovní doklad / 0.00"},
         {}},
        {"every kind of base, VAT and advance",
         [](zibuct& e) {
             // The second reduced rate stood until the end of 2023.
             e.uctduskut = QDate(2023, 5, 12);
             e.uctcdruh = "UD";
             e.uctnkcszakl = 100;
             e.uctnkcssniz = 50;
             e.uctnkcszvla = 40;
             e.uctnkcsosv = 30;
             e.uctnkcsnula = 20;
             e.uctndanzakl = 21;
             e.uctndansniz = "7.5"_d;
             e.uctndanzvla = 4;
             e.uctnzaloha = -100;
             e.uctnzalzakl = -21;
             e.uctnzalsniz = "-7.5"_d;
             e.uctnzalzvla = -4;
             // The bases and VAT of 272.5 with the advances of -132.5, which the amount check counts twice.
             e.uctnkcscelkem = 405;
         },
         {"Základ (21.0% DPH) 311000/604021 100.00", "Základ (15.0% DPH) 311000/604015 50.00",
          "Základ (10.0% DPH) 311000/604010 40.00", "Základ (0% DPH) 311000/604001 20.00",
          "Základ (osvobozeno) 311000/604099 30.00", "DPH (21.0%) 311000/343021 21.00",
          "DPH (15.0%) 311000/343015 7.50", "DPH (10.0%) 311000/343010 4.00", "Záloha 324000/311000 -100.00",
          "DPH ze zálohy (21.0%) 343121/311000 -21.00", "DPH ze zálohy (15.0%) 343115/311000 -7.50",
          "DPH ze zálohy (10.0%) 343110/311000 -4.00"},
         {}},
        {"roundings on the bases' accounts of their rates",
         [](zibuct& e) {
             e.uctduskut = QDate(2023, 5, 12);
             e.uctcdruh = "UD";
             e.uctctable = "POH1R";
             e.uctckeyfield = "id_hlava";
             e.uctxkeyvalue = -1;
             e.uctnzaokrzakl = "0.4"_d;
             e.uctnzaokrsniz = "0.3"_d;
             e.uctnzaokrzvla = "0.2"_d;
             e.uctnzaokrnula = "0.1"_d;
             e.uctnzaokrosvo = "-0.05"_d;
             e.uctnkcscelkem = "0.95"_d;
         },
         {"Zaokrouhlení (21.0%) 311000/604021 0.40", "Zaokrouhlení (15.0%) 311000/604015 0.30",
          "Zaokrouhlení (10.0%) 311000/604010 0.20", "Zaokrouhlení (0%) 311000/604001 0.10",
          "Zaokrouhlení (osvobozeno) 311000/604099 -0.05"},
         {}},
        {"stock issue: material, and performances priced or not, assigned or not",
         [](zibuct& e) {
             e.uctcalias = "SKLPOH";
             e.uctczdroj = "Výdej ze skladu";
             e.uctcdruh = "SV";
             e.uctlodph = false;
             e.uctctable = "SKLPOHR";
             e.uctckeyfield = "id_hlava";
             e.uctxkeyvalue = 9300;
             // What the priced rows come to that post or count as unposted performances.
             e.uctnkcscelkem = 170;
         },
         {"Základ 504000/132000 100.00", "Základ 518000/604000 20.00"},
         {"Nelze účtovat o neoceněném výkonu. | Doplňte cenu k řádku s výkonem.",
          "Není uveden kompletní účetní předpis. | Nelze účtovat o neoceněném výkonu. Kontace musí obsahovat stranu "
          "MD i D.",
          "Není uveden kompletní účetní předpis. | Kontace musí obsahovat stranu MD i D."},
         {},
         false,
         {},
         50},
        {"cash receipt: second-order lines of values of their own move their amounts off the item",
         cashReceipt,
         {"Základ (21.0% DPH) 211000/604000 500.00", "Základ (21.0% DPH) 211000/604100 400.00",
          "Základ (21.0% DPH) 211000/604000 100.00", "DPH (21.0%) 211000/343021 210.00"},
         {},
         {},
         false,
         onCashReceipt},
        {"cash receipt on the analytic account of its desk",
         [&](zibuct& e) {
             cashReceipt(e);
             fconfig.lZibPoklUct.set(true);
         },
         {"Základ (21.0% DPH) 211001/604000 500.00", "Základ (21.0% DPH) 211001/604100 400.00",
          "Základ (21.0% DPH) 211001/604000 100.00", "DPH (21.0%) 211001/343021 210.00"},
         {},
         {},
         false,
         [&](zibfrm& form) {
             // The series names the synthetic cash account, which the desk's analytic account completes.
             for (Record series : oApp.database->rows<CISDOKL>().matching(CISDOKL::druh, "PP")) {
                 series.set(CISDOKL::md, "211").set(CISDOKL::dan22md, "211");
                 oApp.database->update(series);
             }
             onCashReceipt(form);
         }},
        {"bank statement with its line table and no movements",
         [](zibuct& e) {
             fconfig.lZibPoklUct.set(false);
             e.uctcalias = "BANKA";
             e.uctczdroj = "Bankovní výpisy";
             e.uctcdruh = "BV";
             e.uctlozakl = e.uctlodph = false;
             e.uctctable = "BANKAR";
             e.uctckeyfield = "id_hlava";
             e.uctxkeyvalue = 9999;
         },
         {"Nulový bankovní doklad / 0.00"},
         {}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        zibfrm form("posting", "Zaúčtování");
        if (one.opens)
            one.opens(form);
        zibuct engine(form, *oApp.database, {});
        invoiceOfMay(engine);
        one.request(engine);
        Transaction transaction(*oApp.database);
        const std::optional<Record> before = form.session().find("UCT2R")->allRows().orderedBy(UCT2R::tags::id).last();
        const int drawn = before ? before->get<int>(UCT2R::id) : 0;
        engine.hlavni();
        // The lines take new numbers of their own, issued by the counter.
        std::set<int> ids;
        for (const Record& line : form.session().find("UCT2R")->allRows().matching(UCT2R::id_hlava, engine.ucti_newid))
            ids.insert(line.get<int>(UCT2R::id));
        EXPECT_EQ(qsizetype(ids.size()), one.lines.size());
        EXPECT_TRUE(ids.empty() || (*ids.begin() > drawn && *ids.rbegin() <= oApp.oUniq->dejlastid("uct2r")));
        QStringList errors;
        for (const colbugs::Item& error : engine.ochyby.items())
            errors << error.polozka + " | " + error.popis;
        EXPECT_EQ(errors, one.errors);
        EXPECT_EQ(linesOf(form, engine.ucti_newid), one.lines);
        const std::optional<Record> header =
            form.session().find("UCT2")->allRows().matching(UCT2::id, engine.ucti_newid).first();
        ASSERT_EQ(header.has_value(), !one.stops);
        if (one.stops)
            continue;
        EXPECT_EQ(header->get<Decimal>(UCT2::kcszaokr), one.kcszaokr);
        EXPECT_EQ(header->get<Decimal>(UCT2::kcsnezauct), one.kcsnezauct);
        EXPECT_EQ(header->get<QString>(UCT2::obdobi), "05");
    }

    // The accounts by rate: each side falls back on the main account by itself.
    zibfrm form("posting", "Zaúčtování");
    const zibuct engine(form, *oApp.database, {});
    QString md = "x", d = "y";
    EXPECT_FALSE(engine.dej_kontaci_podle_sazby_dph(md, d, "XX", "21.0"));
    EXPECT_EQ(md + "/" + d, "x/y");
    for (const auto& [rate, accounts] : {std::pair{"21.0", "311000/604100"},
                                         {"21", "311000/604000"},
                                         {"12.0", "311000/604000"},
                                         {"OS", "311000/604000"}}) {
        EXPECT_TRUE(engine.dej_kontaci_podle_sazby_dph(md, d, "FV", rate));
        EXPECT_EQ(md + "/" + d, accounts) << rate;
    }
}

Decimal total(const char* account, const char* field)
{
    return (*oApp.database->rows<UCT1>().matching(UCT1::ucet, account).first()).get<Decimal>(field);
}

TEST_F(PostingAmounts, ReplacingADocumentTakesOffWhatItsLinesLeftInTheTotals)
{
    zibfrm form("posting", "Zaúčtování");
    zibuct engine(form, *oApp.database, {});
    invoiceOfMay(engine);
    engine.uctnkcscelkem = engine.uctnkcs = 100;
    // A work cursor that an unfinished run left behind lends nothing to the next document.
    engine.zaloz_cursor();
    engine.workCursor()->append(RecordOf<UCT2RPOM>().set(UCT2RPOM::kcs, Decimal(7)).set(UCT2RPOM::md, "311000"));
    {
        Transaction transaction(*oApp.database);
        engine.hlavni();
        form.tblupdate().orThrow();
        transaction.commit().orThrow();
    }
    EXPECT_EQ(linesOf(form, engine.ucti_newid), QStringList({"Základ 311000/604000 100.00"}));
    EXPECT_EQ(total("311000", "md05"), Decimal(100));

    // The line is changed to 120 and then deleted in one edit: the totals lose the 100 that they hold.
    const int first = engine.ucti_newid;
    Cursor& lines = *form.session().find("UCT2R");
    ASSERT_TRUE(lines.locate(lines.allRows().matching(UCT2R::id_hlava, first)));
    lines.set(UCT2R::kcs, Decimal(120));
    invoiceOfMay(engine);
    engine.ucti_oldid = first;
    engine.uctnkcscelkem = engine.uctnkcs = 40;
    {
        Transaction transaction(*oApp.database);
        engine.hlavni();
        form.tblupdate().orThrow();
        transaction.commit().orThrow();
    }
    EXPECT_TRUE(engine.ochyby.items().empty());
    EXPECT_TRUE(linesOf(form, first).isEmpty());
    EXPECT_EQ(total("311000", "md05"), Decimal(40));
    EXPECT_EQ(total("604000", "d05"), Decimal(40));
    EXPECT_EQ(total("604000", "zustatek"), Decimal(-40));

    // Removals by hand: an id that no document has, none at all, and a source agenda's record.
    invoiceOfMay(engine);
    EXPECT_FALSE(engine.vymaz_doklad(99999));
    invoiceOfMay(engine);
    EXPECT_TRUE(engine.vymaz_doklad());
    EXPECT_TRUE(engine.vymaz_doklad(2801, "poh1"));
    EXPECT_FALSE(form.session().find("POH1")->rows().matching("id", 2801).exists());
    EXPECT_EQ(total("311000", "md05"), Decimal(40));
}

TEST_F(PostingAmounts, OnlyTheClassesOfARateAreFoldedBeforeTheLinesAreMerged)
{
    zibfrm form("posting", "Zaúčtování");
    zibuct engine(form, *oApp.database, {});
    invoiceOfMay(engine);
    engine.ucti_newid = 9990;
    engine.zaloz_cursor();
    // A cash line of no rate class beside the main amount and two bases, all on the same accounts.
    for (const auto& [kcs, pomDph, text] : {std::tuple{50, "Z9", "Základ"},
                                            {100, "ZA", "Základ"},
                                            {20, "Z1", "Základ (21.0% DPH)"},
                                            {30, "Z2", "Základ (12.0% DPH)"}})
        engine.workCursor()->append(RecordOf<UCT2RPOM>()
                                        .set(UCT2RPOM::md, "211000")
                                        .set(UCT2RPOM::d, "604000")
                                        .set(UCT2RPOM::kcs, Decimal(kcs))
                                        .set(UCT2RPOM::text, text)
                                        .set(UCT2RPOM::pom_typ, "9")
                                        .set(UCT2RPOM::pom_dph, pomDph));
    Transaction transaction(*oApp.database);
    engine.kumulace_radku();
    EXPECT_EQ(linesOf(form, 9990), QStringList({"Základ 211000/604000 50.00", "Základ 211000/604000 150.00"}));
}

TEST_F(PostingAmounts, ASaveThatDoesNotCommitLeavesNothingOfItsPosting)
{
    zibfrm form("posting", "Zaúčtování");
    zibuct engine(form, *oApp.database, {});
    invoiceOfMay(engine);
    engine.uctnkcscelkem = engine.uctnkcs = 100;
    {
        Transaction transaction(*oApp.database);
        engine.hlavni();
        form.tblupdate().orThrow();
    }
    // The next attempt of the same save starts from what is stored.
    engine.dropPending();
    EXPECT_FALSE(form.hasChanges());
    {
        Transaction transaction(*oApp.database);
        engine.hlavni();
        form.tblupdate().orThrow();
        transaction.commit().orThrow();
    }
    EXPECT_EQ(oApp.database->rows<UCT2>().count(), 1);
    EXPECT_EQ(oApp.database->rows<UCT2R>().count(), 1);
    EXPECT_EQ(total("311000", "md05"), Decimal(100));
}

TEST_F(PostingAmounts, NoTotalsAreKeptByThePayrollProductBySwitchOrForAnOldDocument)
{
    zibfrm form("posting", "Zaúčtování");
    zibuct engine(form, *oApp.database, {});
    invoiceOfMay(engine);
    engine.uctnkcscelkem = engine.uctnkcs = 100;
    Transaction transaction(*oApp.database);
    engine.hlavni();
    form.tblupdate().orThrow();
    const int posted = engine.ucti_newid;
    ASSERT_EQ(total("311000", "md05"), Decimal(100));
    const auto restore = qScopeGuard([] { oApp.oMojeAplikace->lMzdy = false; });
    for (const char* what : {"payroll", "switch", "old"}) {
        SCOPED_TRACE(what);
        oApp.oMojeAplikace->lMzdy = QString(what) == "payroll";
        engine.lnezapisuj_do_uct1 = QString(what) == "switch";
        engine.uctlstara = QString(what) == "old";
        engine.zapocti_do_uct1("-", posted);
        engine.zapocti_do_uct1("-", "UCT2", posted);
        form.tblupdate().orThrow();
        EXPECT_EQ(total("311000", "md05"), Decimal(100));
        EXPECT_EQ(total("604000", "d05"), Decimal(100));
    }
}

TEST_F(PostingAmounts, ATotalsRowHeldElsewhereStaysAndTheErrorIsCollected)
{
    Cursor elsewhere = oApp.database->cursor<UCT1>();
    ASSERT_TRUE(elsewhere.locate(elsewhere.rows().matching(UCT1::ucet, "604000")));
    ASSERT_TRUE(elsewhere.lock());
    zibfrm form("posting", "Zaúčtování");
    zibuct engine(form, *oApp.database, {});
    invoiceOfMay(engine);
    engine.uctnkcscelkem = engine.uctnkcs = 100;
    engine.uctcstred = "S3";
    Transaction transaction(*oApp.database);
    EXPECT_FALSE(engine.hlavni());
    ASSERT_EQ(engine.ochyby.count(), 1);
    EXPECT_EQ(engine.ochyby.items()[0].polozka, "Chyba při zápisu do Souboru účtů.");
    EXPECT_EQ(engine.ochyby.items()[0].popis, "Účet 604000-S3 je blokován. Proveďte přepočet ručně.");
    form.tblupdate().orThrow();
    transaction.commit().orThrow();
    EXPECT_EQ(total("311000", "md05"), Decimal(100));
    EXPECT_EQ(total("604000", "d05"), Decimal());
}

TEST_F(PostingAmounts, PeriodsFollowTheCaseDateAndTheShiftOfTheYear)
{
    zibfrm form("posting", "Zaúčtování");
    zibuct engine(form, *oApp.database, {});
    const struct {
        int shift;
        QDate day;
        const char* period;
    } cases[] = {{0, {2025, 3, 10}, "03"}, {6, {2025, 7, 1}, "01"}, {6, {2025, 6, 30}, "12"}, {6, {2025, 1, 2}, "07"}};
    for (const auto& one : cases) {
        fconfig.nZibObdobiPosun.set(one.shift);
        invoiceOfMay(engine);
        engine.uctdpripad = one.day;
        engine.uctnkcs = 1;
        Transaction transaction(*oApp.database);
        engine.hlavni();
        EXPECT_EQ(engine.uctcobdobi, one.period) << one.shift << " " << one.day.toString(Qt::ISODate).toStdString();
    }

    // A first business year of 18 periods puts its fourteenth month into period 12.
    fconfig.nZibObdobiPosun.set(6);
    fconfig.lZibHospRok.set(true);
    fconfig.dZibHospRokOd.set(QDate(2023, 7, 1));
    fconfig.dZibHospRokDo.set(QDate(2024, 12, 31));
    fconfig.nZibPocObdobiHR.set(18);
    invoiceOfMay(engine);
    engine.uctdpripad = QDate(2024, 8, 15);
    engine.uctnkcs = 1;
    Transaction transaction(*oApp.database);
    engine.hlavni();
    EXPECT_EQ(engine.uctcobdobi, "12");
}

TEST_F(PostingAmounts, AnArchiveDocumentAnsweredNoIsWrittenWithoutItsTypesAccounts)
{
    zibfrm form("posting", "Zaúčtování");
    zibuct engine(form, *oApp.database, {});
    invoiceOfMay(engine);
    engine.uctlarchivdata = true;
    engine.uctnkcscelkem = engine.uctnkcs = 10;
    // Asked before the save's transaction, not inside it.
    host.ui.start([&] { engine.zauct_an(); });
    host.ui.answer("Zvolený druh dokladu se nachází v aktuální Dokladové řadě.", "Ne");
    Transaction transaction(*oApp.database);
    engine.hlavni();
    EXPECT_EQ(linesOf(form, engine.ucti_newid), QStringList({"Základ / 10.00"}));
    ASSERT_EQ(engine.ochyby.count(), 1);
    EXPECT_EQ(engine.ochyby.items()[0].polozka, kMissing);
}

TEST_F(PostingAmounts, ATesterFindsTheRequestAndTheLinesInThePostingLog)
{
    oApp.sys_pltf_betauser = true;
    zibfrm form("posting", "Zaúčtování");
    zibuct engine(form, *oApp.database, {});
    invoiceOfMay(engine);
    engine.uctnkcs = "1234567.5"_d;
    engine.uctctable = "POH1R";
    engine.uctckeyfield = "id_hlava";
    engine.uctxkeyvalue = 2801;
    engine.uctlozaklirad = true;
    Transaction transaction(*oApp.database);
    engine.hlavni();
    const QString log =
        decode(*readFile(oApp.cfUsrAplDir + "/" + oApp.oMojeAplikace->cNazevProduktu.trimmed().toLower() + ".log"));
    for (const char* line : {"-----===== (Účetní metoda - fáze 1) =====-----", "uctlautouct - Ano, uctovat",
                             "POH1 = alias ridici tabulky", "novy doklad", "  1 234 567.50 Kč uctnkcs",
                             "          0.00 Kč uctnZaokrOsvo", "-----===== (Účetní metoda - fáze 2) =====-----",
                             "      1 000.00 Kč - sazba 21.0", "-----===== (Účetní metoda - konec fáze 2) =====-----"})
        EXPECT_TRUE(log.contains(line)) << line;
}

TEST_F(PostingAmounts, TheLogOfAResetNamesWhatItLeftSetAndNothingThatItCleared)
{
    oApp.sys_pltf_betauser = true;
    zibfrm form("posting", "Zaúčtování");
    zibuct engine(form, *oApp.database, {});
    invoiceOfMay(engine);
    // What a payment of the tax records leaves behind, beside the request.
    engine.cisdokl_pohlzav = true;
    engine.cisdokl_sloupec = "P01";
    engine.uctcvariabildokl = "250900";
    engine.uctcpoznamkar = "Úhrada";
    engine.uctnkcscelkemr = "1210.5"_d;
    engine.uctlpuvzaplaceno = true;
    engine.reset();
    const QString log =
        decode(*readFile(oApp.cfUsrAplDir + "/" + oApp.oMojeAplikace->cNazevProduktu.trimmed().toLower() + ".log"));
    const QString listed = log.mid(log.lastIndexOf("=====( ZIBUCT: seznam neresetnutych vlastnosti )====="));
    for (const char* line : {"UCTLAUTOUCT = TRUE", "LZAUCTUJ = TRUE", "LUCTOVAT = TRUE", "UCTLODPH = TRUE",
                             "CISDOKL_POHLZAV = TRUE", "UCTLPUVZAPLACENO = TRUE", "CISDOKL_SLOUPEC = P01",
                             "UCTCVARIABILDOKL = 250900", "UCTCPOZNAMKAR = Úhrada", "UCTNKCSCELKEMR = 1210.5"})
        EXPECT_TRUE(listed.contains(line)) << line;
    for (const char* cleared : {"UCTCALIAS", "UCTCDRUH", "UCTCDOKLAD", "UCTLOZAKL", "UCTDDATUM"})
        EXPECT_FALSE(listed.contains(cleared)) << cleared;
}

} // namespace
} // namespace zepir::sibling
