#include "framework/context/aplikace.h"
#include "framework/ui/base/zibfrm.h"
#include "sibling/core/settings.h"
#include "sibling/posting/zibuct.h"
#include "sibling/schema/document_tables.h"
#include "support/sibling/seeded_host.h"
#include "tables/banka.h"
#include "tables/bankar.h"
#include "tables/bankarc.h"
#include "tables/banucty.h"
#include "tables/cisdokl.h"
#include "tables/cisdoklrad.h"
#include "tables/danzal.h"
#include "tables/mzd6r.h"
#include "tables/pokladny.h"
#include "tables/pokladrr.h"
#include "tables/uct5r.h"

namespace zepir::sibling {
namespace {

class CashAndBankLines : public SeededHost {
protected:
    /// A cash receipt of the series PP: one item of its own accounts and dimensions, and second-order lines.
    CashAndBankLines()
    {
        oApp.database->append(
            Record(siblingPoklad()).set("id", 9400).set("druh", "PP").set("pv", "P").set("uct", "211000"));
        oApp.database->append(Record(siblingPokladR())
                                  .set("id", 9401)
                                  .set("id_hlava", 9400)
                                  .set("md", "211000")
                                  .set("zakazka", "Z1")
                                  .set("stred", "S0")
                                  .set("sklad", "001")
                                  .set("zaklad22", Decimal(1000))
                                  .set("dan22", Decimal(210))
                                  .set("zaklad0", Decimal(50)));
    }

    /// The candidates in the work cursor: text, accounts, amount, codes, dimensions and row type.
    static QStringList candidates(const zibuct& engine)
    {
        QStringList lines;
        for (const Record& line : engine.workCursor()->allRows())
            lines << QStringList(
                         {line.get<QString>("text").trimmed(),
                          line.get<QString>("md").trimmed() + "/" + line.get<QString>("d").trimmed(),
                          line.get<Decimal>("kcs").toString(2),
                          line.get<QString>("pom_typ") + "/" + line.get<QString>("pom_dph"),
                          QStringList({line.get<QString>("zakazka").trimmed(), line.get<QString>("stred").trimmed(),
                                       line.get<QString>("aktivita").trimmed(), line.get<QString>("sklad").trimmed()})
                              .join(','),
                          line.get<QString>("druh").trimmed()})
                         .join(' ')
                         .trimmed();
        return lines;
    }

    /// The engine on a posting form where the receipt is current and its series positioned.
    void prepare(zibfrm& form, zibuct& engine)
    {
        Cursor& receipts = form.open(*oApp.database, "POKLAD");
        ASSERT_TRUE(receipts.locate(receipts.allRows().matching("id", 9400)));
        ASSERT_TRUE(form.session().find("CISDOKL")->seek(CISDOKL::tags::druh, {QString("PP")}));
        engine.reset();
        engine.uctcalias = "POKLAD";
        engine.uctczdroj = "Pokladní deník";
        engine.uctctable = "POKLADR";
        engine.uctckeyfield = "id_hlava";
        engine.uctxkeyvalue = 9400;
        engine.uctctabler = "POKLADRR";
        engine.uctckeyfieldr = "id";
        engine.uctckeyfieldrr = "id_hlavar";
        engine.ucti_newid = 1;
        engine.zaloz_cursor();
    }
};

TEST_F(CashAndBankLines, SecondOrderLinesOfValuesOfTheirOwnComeInPairsThatSumToZero)
{
    struct Line {
        const char* dan;
        const char* md;
        const char* d;
        const char* zakazka;
        const char* stredisko;
        const char* aktivita;
        const char* sklad;
        int kcs;
        int item = 9401;
    };
    int id = 9410;
    for (const Line& one : std::initializer_list<Line>{
             {"21.0", "211", "", "", "", "", "", 10},      // the synthetic account of the item's analytic one
             {"21.0", "211000", "", "Z1", "", "", "", 20}, // the item's own values
             {"21.0", "", "604100", "", "", "", "", 30},
             {"OS", "", "", "", "S3", "", "", 40},
             {"0", "", "", "", "", "SERV", "", 50},
             {"17.0", "", "", "", "", "", "002", 60},
             {"12.0", "", "", "Z2", "", "", "", 70},
             {"21.0", "", "604100", "", "", "", "", 80, 0}, // a free line
         })
        oApp.database->append(RecordOf<POKLADRR>()
                                  .set(POKLADRR::id, ++id)
                                  .set(POKLADRR::id_hlava, 9400)
                                  .set(POKLADRR::id_hlavar, one.item)
                                  .set(POKLADRR::dan, one.dan)
                                  .set(POKLADRR::md, one.md)
                                  .set(POKLADRR::d, one.d)
                                  .set(POKLADRR::zakazka, one.zakazka)
                                  .set(POKLADRR::stredisko, one.stredisko)
                                  .set(POKLADRR::aktivita, one.aktivita)
                                  .set(POKLADRR::sklad, one.sklad)
                                  .set(POKLADRR::kcs, Decimal(one.kcs)));
    zibfrm form("posting", "Zaúčtování");
    zibuct engine(form, *oApp.database, {});
    prepare(form, engine);
    Transaction transaction(*oApp.database);
    EXPECT_FALSE(engine.zauct_radky_pokban_new());
    EXPECT_EQ(candidates(engine), QStringList({
                                      "Základ (21.0% DPH) 211000/604000 1000.00 1/Z1 Z1,S0,,001",
                                      "Základ (0% DPH) 211000/604000 50.00 4/Z4 Z1,S0,,001",
                                      "DPH (21.0%) 211000/343021 210.00 6/D1 ,,,",
                                      "Základ (21.0% DPH) 211000/604100 30.00 1/Z1 Z1,S0,,001",
                                      "Základ (21.0% DPH) 211000/604000 -30.00 1/Z1 Z1,S0,,001 PP",
                                      "Základ (osvobozeno) 211000/604000 40.00 5/Z5 Z1,S3,,001",
                                      "Základ (osvobozeno) 211000/604000 -40.00 5/Z5 Z1,S0,,001 PP",
                                      "Základ (0% DPH) 211000/604000 50.00 4/Z4 Z1,S0,SERV,001",
                                      "Základ (0% DPH) 211000/604000 -50.00 4/Z4 Z1,S0,,001 PP",
                                      "Základ 211000/604000 60.00 9/Z9 Z1,S0,,002",
                                      "Základ 211000/604000 -60.00 9/Z9 Z1,S0,,001 PP",
                                      "Základ (12.0% DPH) 211000/604000 70.00 2/Z2 Z2,S0,,001",
                                      "Základ (12.0% DPH) 211000/604000 -70.00 2/Z2 Z1,S0,,001 PP",
                                  }));
    // The pairs cancel: the document counts its item's bases and VAT, whatever its lines hold.
    EXPECT_EQ(engine.uctnkcszauct, Decimal(1260));
    EXPECT_EQ(engine.workCursor()->allRows().sum("kcs"), Decimal(1260));
    // Each line and its counter line take two ids in a row.
    const std::vector<Record> written = engine.workCursor()->allRows().toList();
    for (std::size_t at = 3; at + 1 < written.size(); at += 2)
        EXPECT_EQ(written[at + 1].get<int>("id"), written[at].get<int>("id") + 1);

    // The money journals take the item whole: its lines move nothing there.
    const qint64 before = engine.workCursor()->allRows().count();
    engine.lzibdanevid = true;
    engine.zauct_radky_poklad(9400, 9401, "211000", "", "PP", "Z1", "", "S0", "001", "", "", "", "", 0, "");
    // The money journal's work cursor is made by the first line that it gets.
    EXPECT_TRUE(!engine.workCursor() || engine.workCursor()->allRows().count() == 0);
    engine.lzibdanevid = false;
    EXPECT_EQ(engine.workCursor()->allRows().count(), before);
}

TEST_F(CashAndBankLines, LinesBoundToAnItemTakeWhatTheyLackFromTheItemElseFromTheHeader)
{
    for (Record receipt : oApp.database->rows("POKLAD").matching("id", 9400)) {
        receipt.set("zakazka", "ZH");
        oApp.database->update(receipt);
    }
    oApp.database->append(Record(siblingPokladR()).set("id", 9402).set("id_hlava", 9400));
    for (const auto& [id, item] : {std::pair{9461, 9401}, {9462, 9402}})
        oApp.database->append(RecordOf<POKLADRR>()
                                  .set(POKLADRR::id, id)
                                  .set(POKLADRR::id_hlava, 9400)
                                  .set(POKLADRR::id_hlavar, item)
                                  .set(POKLADRR::dan, "21.0")
                                  .set(POKLADRR::kcs, Decimal(30)));
    zibfrm form("posting", "Zaúčtování");
    zibuct engine(form, *oApp.database, {});
    prepare(form, engine);
    Cursor& items = form.open(*oApp.database, "POKLADR", CursorUse::ReadOnly);
    engine.uctctable = "POKLADRR";
    engine.uctckeyfield = "id_hlavar";
    for (const int item : {9401, 9402}) {
        ASSERT_TRUE(items.locate(items.allRows().matching("id", item)));
        engine.uctxkeyvalue = item;
        EXPECT_TRUE(engine.zauct_radky(true, " pokladr "));
    }
    EXPECT_EQ(candidates(engine), QStringList({"Základ (21.0% DPH) 211000/604000 30.00 1/Z1 Z1,S0,,001",
                                               "Základ (21.0% DPH) 211000/604000 30.00 1/Z1 ZH,,,"}));
    // The cash lines' sums by rate grow by every line classified.
    EXPECT_EQ(engine.lnzaklad22, Decimal(60));
}

TEST_F(CashAndBankLines, TheAnalyticAccountOfTheDeskOrBankAccountTakesTheSideOfTheDirection)
{
    oApp.database->append(Record(BANKA::definition()).set("id", 9450).set("druh", "BV").set("uct", "221000"));
    const QString cashReport = "Opravte si účet v dokladové řadě nebo ve Vaší účetní pokladně.";
    const struct {
        const char* name;
        const char* alias;
        const char* pv;
        const char* pomuct;
        bool on;
        const char* md;
        const char* d;
        const char* accounts;
        QStringList errors;
    } cases[] = {
        {"synthetic account of its start", "POKLAD", "P", "211001", true, "211", "604000", "211001/604000", {}},
        {"synthetic account of another start",
         "POKLAD",
         "P",
         "211001",
         true,
         "221",
         "604000",
         "211001/604000",
         {"Účet 221 v dokladové řadě se neshoduje s analytickým účtem 211001 z evidence. | " + cashReport}},
        {"another analytic account",
         "POKLAD",
         "P",
         "211001",
         true,
         "211002",
         "604000",
         "211001/604000",
         {"Máte nastaveno doplňování analytického účtu, ale účet 211002 v dokladové řadě již je analytický. | "
          "Opravte si účet v dokladové řadě."}},
        {"the analytic account itself", "POKLAD", "P", "211001", true, "211001", "604000", "211001/604000", {}},
        {"a register account that is not analytic",
         "POKLAD",
         "P",
         "211",
         true,
         "211",
         "604000",
         "211/604000",
         {"Účet v pokladně 211000 - 211 není analytický. | Doplňte analytický účet k Vaší účetní pokladně."}},
        {"an expenditure", "POKLAD", "V", "211001", true, "518000", "211", "518000/211001", {}},
        {"setting off", "POKLAD", "P", "211001", false, "211", "604000", "211/604000", {}},
        {"no analytic account", "POKLAD", "P", "", true, "211", "604000", "211/604000", {}},
        {"neither direction", "POKLAD", "X", "211001", true, "211", "604000", "211/604000", {}},
        {"another evidence beginning alike", "POKLADC", "P", "211001", true, "211", "604000", "211/604000", {}},
        {"a bank account",
         "BANKA",
         "V",
         "221",
         true,
         "311000",
         "221",
         "311000/221",
         {"Účet v bance221000 - 221 není analytický. | Doplňte analytický účet k Vašemu bankovnímu účtu."}},
        {"a bank receipt", "BANKA", "P", "221001", true, "221", "311000", "221001/311000", {}},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        const bool bank = QString(one.alias) == "BANKA";
        fconfig.lZibPoklUct.set(one.on && !bank);
        fconfig.lZibBanUct.set(one.on && bank);
        if (bank) {
            for (Record account : oApp.database->rows<BANUCTY>().matching(BANUCTY::banucet, "B1")) {
                account.set(BANUCTY::pomuct, one.pomuct);
                oApp.database->update(account);
            }
        } else {
            for (Record desk : oApp.database->rows<POKLADNY>().matching(POKLADNY::pokladna, "P1")) {
                desk.set(POKLADNY::pomuct, one.pomuct);
                oApp.database->update(desk);
            }
        }
        zibfrm form("posting", "Zaúčtování");
        Cursor& document = form.open(*oApp.database, bank ? "BANKA" : "POKLAD");
        ASSERT_TRUE(document.locate(document.allRows().matching("id", bank ? 9450 : 9400)));
        document.set("pv", one.pv);
        zibuct engine(form, *oApp.database, {});
        engine.uctcalias = one.alias;
        QString md = one.md, d = one.d;
        engine.dejanalucetpokban(md, d);
        EXPECT_EQ(md + "/" + d, one.accounts);
        QStringList errors;
        for (const colbugs::Item& error : engine.ochyby.items())
            errors << error.polozka + " | " + error.popis;
        EXPECT_EQ(errors, one.errors);
    }
}

TEST_F(CashAndBankLines, BankGeneralPayrollAndCashDocumentsPostItemByItem)
{
    oApp.database->append(RecordOf<CISDOKL>()
                              .set(CISDOKL::id, 9590)
                              .set(CISDOKL::druh, "ID")
                              .set(CISDOKL::md, "518000")
                              .set(CISDOKL::d, "321000")
                              .set(CISDOKL::dan22md, "343021")
                              .set(CISDOKL::dan22d, "321000"));
    oApp.database->append(Record(CISDOKLRAD::definition()).set("id", 9591).set("druh", "R1").set("md", "501000"));
    oApp.database->append(Record(DANZAL::definition())
                              .set("id", 9535)
                              .set("doklad", "ZL1")
                              .set("uplatneno", true)
                              .set("zaklad2", Decimal(800))
                              .set("dan2", Decimal(168)));
    oApp.database->append(Record(siblingPoklad())
                              .set("id", 9530)
                              .set("druh", "PP")
                              .set("pv", "P")
                              .set("zaklad22", Decimal(850))
                              .set("zaklad0", Decimal(50))
                              .set("dan22", Decimal(189)));
    const auto item = [](const TableDef& table, int id, int header) {
        return Record(table).set("id", id).set("id_hlava", header);
    };
    for (const Record& row : {
             item(BANKAR::definition(), 9501, 9500).set("kcs", Decimal(1000)).set("d", "311000"),
             item(BANKAR::definition(), 9502, 9500).set("kcs", Decimal(-300)).set("md", "518000").set("d", "221000"),
             item(BANKARC::definition(), 9506, 9505).set("kcs", Decimal(100)).set("neuctovat", true),
             item(BANKARC::definition(), 9507, 9505).set("kcs", Decimal(200)),
             item(UCT5R::definition(), 9511, 9510).set("zaklad22", Decimal(1000)).set("dan22", Decimal(210)),
             item(UCT5R::definition(), 9512, 9510)
                 .set("zaklad22", Decimal(100))
                 .set("dan22", Decimal(21))
                 .set("druh", "R1"),
             item(MZD6R::definition(), 9521, 9520).set("kcs", Decimal(5000)).set("md", "521000").set("d", "331000"),
             item(siblingPokladR(), 9531, 9530).set("danzal", true).set("dokladdz", "ZL1"),
             item(siblingPokladR(), 9532, 9530).set("zaklad22", Decimal(100)).set("dan22", Decimal(21)),
             item(POKLADRR::definition(), 9533, 9530)
                 .set("id_hlavar", 9532)
                 .set("dan", "21.0")
                 .set("kcs", Decimal(60))
                 .set("d", "604100"),
             item(POKLADRR::definition(), 9534, 9530).set("id_hlavar", 9532).set("dan", "21.0").set("kcs", Decimal(40)),
             item(POKLADRR::definition(), 9536, 9530).set("dan", "0").set("kcs", Decimal(50)).set("d", "604200"),
         })
        oApp.database->append(row);

    const auto request = [](const char* alias, const char* zdroj, const char* druh, const char* lines, int id) {
        return [=](zibuct& e) {
            e.uctcalias = alias;
            e.uctczdroj = zdroj;
            e.uctcdruh = druh;
            e.uctctable = lines;
            e.uctckeyfield = "id_hlava";
            e.uctxkeyvalue = id;
        };
    };
    const struct {
        const char* name;
        std::function<void(zibuct&)> request;
        std::function<void(zibfrm&)> opens;
        QStringList lines;
        Decimal kcs;
    } cases[] = {
        {"bank items: each amount a zero-rate base on its own accounts",
         request("BANKA", "Bankovní výpisy", "BV", "BANKAR", 9500),
         {},
         {"Základ (0% DPH) 221000/311000 1000.00", "Základ (0% DPH) 518000/221000 -300.00"},
         700},
        {"the archive's items that are not to be posted",
         [&](zibuct& e) {
             request("BANKAC", "Bankovní výpisy", "BV", "BANKARC", 9505)(e);
             e.uctlarchivdata = true;
         },
         {},
         {"Základ (0% DPH) 221000/311000 200.00"},
         200},
        {"general document: bases and VAT by item, a row type's account",
         request("UCT5", "Všeobecné účetní doklady", "ID", "UCT5R", 9510),
         [](zibfrm& form) { form.open(*oApp.database, "CISDOKLRAD", CursorUse::ReadOnly); },
         {"Základ (21.0% DPH) 518000/321000 1000.00", "Základ (21.0% DPH) 501000/321000 100.00",
          "DPH 343021/321000 231.00"},
         1331},
        {"payroll without a series",
         request("MZD6", "Zúčtování mezd", "MZ", "MZD6R", 9520),
         {},
         {"Základ (0% DPH) 521000/331000 5000.00"},
         5000},
        {"cash settling an advance tax document, with second-order and free lines and the header's rest",
         [&](zibuct& e) {
             request("POKLAD", "Pokladní deník", "PP", "POKLADR", 9530)(e);
             e.lzdanzal = true;
             e.uctctabler = "POKLADRR";
             e.uctckeyfieldr = "id";
             e.uctckeyfieldrr = "id_hlavar";
         },
         [](zibfrm& form) {
             Cursor& receipts = form.open(*oApp.database, "POKLAD");
             receipts.locate(receipts.allRows().matching("id", 9530));
             Cursor& advances = form.open(*oApp.database, "DANZAL", CursorUse::ReadOnly);
             advances.locate(advances.allRows().matching("id", 9535));
         },
         {"Základ (21.0% DPH) 211000/604000 790.00", "Základ (21.0% DPH) 211000/604100 60.00",
          "Základ (0% DPH) 211000/604200 50.00", "DPH (21.0%) 211000/343021 189.00"},
         1089},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        zibfrm form("posting", "Zaúčtování");
        if (one.opens)
            one.opens(form);
        zibuct engine(form, *oApp.database, {});
        engine.reset();
        engine.uctlautouct = engine.lzauctuj = true;
        engine.uctddatum = engine.uctdpripad = engine.uctduskut = QDate(2025, 5, 12);
        one.request(engine);
        // Each document's own total, which the run compares with what its items posted.
        engine.uctnkcscelkem = one.kcs;
        Transaction transaction(*oApp.database);
        engine.hlavni();
        EXPECT_TRUE(engine.ochyby.items().empty()) << engine.ochyby.items().front().polozka.toStdString();
        QStringList lines;
        for (const Record& line : form.session().find("UCT2R")->allRows().matching("id_hlava", engine.ucti_newid))
            lines << line.get<QString>("text").trimmed() + " " + line.get<QString>("md").trimmed() + "/" +
                         line.get<QString>("d").trimmed() + " " + line.get<Decimal>("kcs").toString(2);
        EXPECT_EQ(lines, one.lines);
        EXPECT_EQ(form.session().find("UCT2")->allRows().matching("id", engine.ucti_newid).sum("kcs"), one.kcs);
    }
}

TEST_F(CashAndBankLines, TheVariantWithoutACallerPostsWhatTheLinesLeaveOfTheirItems)
{
    oApp.database->append(Record(siblingPoklad())
                              .set("id", 9540)
                              .set("druh", "PP")
                              .set("pv", "P")
                              .set("zaklad22", Decimal(300))
                              .set("dan22", Decimal(63)));
    const auto row = [](const TableDef& table, int id) { return Record(table).set("id", id).set("id_hlava", 9540); };
    for (const Record& one : {
             row(siblingPokladR(), 9541).set("zaklad22", Decimal(100)).set("prijemka", "P1"),
             row(siblingPokladR(), 9542).set("zaklad22", Decimal(200)),
             row(POKLADRR::definition(), 9543)
                 .set("id_hlavar", 9541)
                 .set("dan", "21.0")
                 .set("kcs", Decimal(70))
                 .set("d", "604100"),
             row(POKLADRR::definition(), 9544).set("id_hlavar", 9541).set("dan", "21.0").set("kcs", Decimal(20)),
             // Free lines: only one that posts to a value of its own counts.
             row(POKLADRR::definition(), 9545).set("dan", "21.0").set("kcs", Decimal(30)).set("d", "604300"),
             row(POKLADRR::definition(), 9546).set("dan", "21.0").set("kcs", Decimal(25)),
         })
        oApp.database->append(one);
    zibfrm form("posting", "Zaúčtování");
    zibuct engine(form, *oApp.database, {});
    prepare(form, engine);
    Cursor& receipts = *form.session().find("POKLAD");
    ASSERT_TRUE(receipts.locate(receipts.allRows().matching("id", 9540)));
    engine.uctxkeyvalue = 9540;
    Transaction transaction(*oApp.database);
    EXPECT_FALSE(engine.zauct_radky_pokban_last());
    EXPECT_EQ(candidates(engine), QStringList({
                                      "Základ (21.0% DPH) 211000/604100 70.00 1/Z1 ,,,",
                                      "Základ (21.0% DPH) 211000/604000 20.00 1/Z1 ,,,",
                                      "Základ (21.0% DPH) 211000/604000 10.00 1/Z1 ,,,",
                                      "Základ (21.0% DPH) 211000/604300 30.00 1/Z1 ,,,",
                                      "Základ (21.0% DPH) 211000/604000 170.00 1/Z1 ,,,",
                                      "DPH (21.0%) 211000/343021 63.00 6/D1 ,,,",
                                  }));
    EXPECT_EQ(engine.uctnkcszauct, Decimal(363));
}

} // namespace
} // namespace zepir::sibling
