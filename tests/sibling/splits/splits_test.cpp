#include "framework/context/aplikace.h"
#include "framework/context/picker.h"
#include "framework/context/registry.h"
#include "framework/sys/text.h"
#include "framework/ui/base/zibdlg.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/expr/evaluator.h"
#include "platform/table/cursor.h"
#include "platform/table/database.h"
#include "platform/widgets/icons.h"
#include "sibling/core/settings.h"
#include "sibling/schema/document_tables.h"
#include "sibling/splits/code_lists.h"
#include "sibling/splits/dialogs.h"
#include "sibling/splits/line_split.h"
#include "sibling/splits/split_lines.h"
#include "support/sibling/seeded_host.h"
#include "tables/banka.h"
#include "tables/bankar.h"
#include "tables/kurzy.h"
#include "tables/papzmeny.h"
#include "tables/poklad.h"
#include "tables/uct5.h"
#include "tables/uct5r.h"
#include "tables/uctosn.h"

namespace zepir {
namespace {

using namespace sibling;

/// A code list in pick mode as the splits rely on it: it shows the start value, and OK hands back what is typed.
class PickStandIn : public zibdlg {
public:
    PickStandIn(prenosy& transfer, const QString& startField, const QString& resultField)
        : zibdlg("pick_standin", "Výběr"), hledano_(as<QString>(transfer.row[startField]))
    {
        setWindowModality(Qt::ApplicationModal);
        body().display("Hledáno", hledano_).named("txtHledano");
        body().field("Vybráno", vybrano_).named("txtVybrano");
        onOk([this, &transfer, resultField] {
            transfer.lRet = true;
            transfer.row[resultField] = vybrano_;
            return true;
        });
    }

private:
    QString hledano_;
    QString vybrano_;
};

class LineSplits : public SeededHost {
protected:
    LineSplits()
    {
        forms().add("CisStred", [](const std::any& parameter) {
            return std::make_unique<PickStandIn>(*std::any_cast<prenosy*>(parameter), "cDejStred", "cZapisStred");
        });
        int id = 900;
        for (const char* column : {"1.01.", "1.02."})
            oApp.database->append(
                RecordOf<UCTOSN>().set(UCTOSN::id, ++id).set(UCTOSN::ucet, column).set(UCTOSN::nazev, "Sloupec"));
    }

    void show(SplitDialog& dialog)
    {
        open = true;
        ui.start([this, &dialog] {
            dialog.Show();
            open = false;
        });
    }

    /// Whether the dialog shown last still waits for the user.
    bool open = false;
};

Decimal amount(const SplitDialog& dialog, const QString& name)
{
    return as<Decimal>(dialog.get(name));
}

TEST(SplitRules, CopyFindsTheFirstFreeRowAsEachSplitDefinesIt)
{
    SplitModel uct(dlgUctLayout());
    uct.source.code(CodeKind::Md) = "518000";
    uct.source.code(CodeKind::D) = "321000";
    uct.source.code(CodeKind::Sklad) = "001";
    uct.source.text = "Nájem";
    uct.open();
    // A row with only a text or a cost centre is free, and is overwritten.
    uct.row(2).code(CodeKind::Stred) = "S0";
    uct.row(2).text = "jen text";
    EXPECT_EQ(uct.novyradek(1), 2);
    EXPECT_EQ(uct.row(2).code(CodeKind::Md), "518000");
    EXPECT_EQ(uct.row(2).code(CodeKind::Sklad), "001");
    EXPECT_EQ(uct.row(2).text, "Nájem");
    EXPECT_EQ(uct.novyradek(1), 3);
    for (int k = 4; k <= 10; ++k)
        uct.row(k).amount(Amount::Kcs) = 1;
    EXPECT_EQ(uct.novyradek(1), std::nullopt) << "no free row";

    // The bank split passes over the copied row, and copies no amount; row 10 is still a row.
    SplitModel ban(dlgRadkybanLayout());
    ban.open();
    ban.row(3).code(CodeKind::Md) = "221000";
    ban.row(3).amount(Amount::Castka) = 50;
    ban.row(1).code(CodeKind::D) = "311000";
    EXPECT_EQ(ban.novyradek(3), 2);
    EXPECT_EQ(ban.row(2).code(CodeKind::Md), "221000");
    EXPECT_EQ(ban.row(2).amount(Amount::Castka), 0);
    EXPECT_EQ(ban.novyradek(0), std::nullopt);
    EXPECT_EQ(ban.novyradek(11), std::nullopt);

    // The cash-desk split leaves the target's warehouse and amounts.
    SplitModel pok(dlgRadkypokLayout());
    pok.source.code(CodeKind::Sklad) = "001";
    pok.source.code(CodeKind::Md) = "501000";
    pok.open();
    pok.row(2).code(CodeKind::Sklad) = "301";
    EXPECT_EQ(pok.novyradek(1), 2);
    EXPECT_EQ(pok.row(2).code(CodeKind::Sklad), "301");
    EXPECT_EQ(pok.row(2).code(CodeKind::Md), "501000");

    // A row that opens free is its own target in the tax-records split.
    SplitModel uctde(dlgUctdeLayout());
    uctde.open();
    EXPECT_EQ(uctde.novyradek(1), 1);
}

TEST(SplitRules, OkWarnsOncePerFaultInRowOrder)
{
    SplitModel uctde(dlgUctdeLayout());
    uctde.open();
    uctde.row(2).amount(Amount::Kcs) = 5;
    uctde.row(4).amount(Amount::Kcs) = -5;
    uctde.row(5).code(CodeKind::Stred) = "S0"; // codes without an amount are not tested
    EXPECT_EQ(uctde.okWarnings(), QStringList({"Sloupec nemůže být prázdný!", "Sloupec nemůže být prázdný!"}));

    SplitModel uctpap(dlgUctpapLayout());
    uctpap.open();
    uctpap.row(3).amount(Amount::Kcs) = 1;
    uctpap.row(7).amount(Amount::Kcs) = 1;
    uctpap.row(7).code(CodeKind::Md) = "518000";
    EXPECT_EQ(uctpap.okWarnings(),
              QStringList({"Účet MD nemůže být prázdný!", "Účet D nemůže být prázdný!", "Účet D nemůže být prázdný!"}));

    SplitModel pok(dlgRadkypokLayout());
    pok.open();
    pok.row(1).amount(Amount::Kcs) = 1;
    EXPECT_TRUE(pok.okWarnings().isEmpty()) << "the cash-desk split tests nothing";
}

TEST(SplitRules, ACodeIsKnownOnlyExactlyAndOnItsSide)
{
    TableDef centres{"CISSTRED"};
    centres.fields.append({"stred", FieldType::Character, 5});
    // The kinds of change as the firm declares them: one list, its flag telling the debit side's.
    TableDef changes = PAPZMENY::definition();
    changes.rowRule.clear();
    const Database firm = Database::inMemory({centres, changes});
    firm.append(Record(centres).set("stred", "S10"));
    firm.append(Record(changes).set(PAPZMENY::id, 1).set(PAPZMENY::kod, "Z1").set(PAPZMENY::md, true));
    firm.append(Record(changes).set(PAPZMENY::id, 2).set(PAPZMENY::kod, "Z2").set(PAPZMENY::md, false));
    const CodeSnapshots codes(firm, {CodeKind::Stred, CodeKind::ZmenaMd, CodeKind::ZmenaD, CodeKind::Sklad});
    EXPECT_TRUE(codes.holds(CodeKind::Stred, "S10"));
    EXPECT_TRUE(codes.holds(CodeKind::Stred, "S10  ")) << "trailing blanks do not count";
    EXPECT_FALSE(codes.holds(CodeKind::Stred, " S10")) << "leading ones do";
    EXPECT_FALSE(codes.holds(CodeKind::Stred, "s10"));
    EXPECT_FALSE(codes.holds(CodeKind::Stred, "S1")) << "nor is the beginning of a code enough";
    EXPECT_TRUE(codes.holds(CodeKind::ZmenaMd, "Z1"));
    EXPECT_FALSE(codes.holds(CodeKind::ZmenaMd, "Z2")) << "a credit-side change on the debit side";
    EXPECT_TRUE(codes.holds(CodeKind::ZmenaD, "Z2"));
    EXPECT_FALSE(codes.holds(CodeKind::Sklad, "001")) << "a list that the firm lacks holds nothing";
}

TEST(SplitRules, EachKindOfCodeIsPickedInItsOwnList)
{
    const CodePick warehouse = codePick(CodeKind::Sklad, "001  ");
    EXPECT_EQ(std::tie(warehouse.form, warehouse.startField, warehouse.resultField, warehouse.start, warehouse.mode),
              std::tuple("CisSkl1", "cDejSklad", "cZapisSklad", "001", "SKLAD"));
    const CodePick credit = codePick(CodeKind::ZmenaD, "Z2");
    EXPECT_EQ(std::tie(credit.form, credit.startField, credit.resultField),
              std::tuple("PapZmeny", "cDejZmena", "cZapisZmena"));
    EXPECT_EQ(credit.debitSide, false);
    EXPECT_EQ(codePick(CodeKind::ZmenaMd, "Z1").debitSide, true);
    EXPECT_EQ(codePick(CodeKind::Ico, "123").form, "CisIco");
    EXPECT_EQ(codePick(CodeKind::Md, " 5").start, " 5") << "leading blanks stay";
    EXPECT_EQ(codePick(CodeKind::Sloupec, "1.01.").form, "UctOsnS");
    EXPECT_TRUE(codePick(CodeKind::Sloupec, "1.01.").filter.isAlwaysTrue()) << "the bank split offers every column";
    EXPECT_FALSE(codePick(CodeKind::Sloupec, "1.01.", QString("V")).filter.isAlwaysTrue());
}

TEST(SplitRules, TheSplitButtonsPictureIsOurOwn)
{
    // The posting page asks for "rozuct.bmp"; the theme has no such picture.
    const QIcon picture = icon("rozuct.bmp");
    ASSERT_FALSE(picture.isNull());
    if (const QString folder = qEnvironmentVariable("ZEPIR_SHOTS"); !folder.isEmpty())
        picture.pixmap(64, 64).save(folder + "/rozuct.png");
}

TEST(SplitRules, TheColumnFilterKeepsAnalyticAccountsOfTheFlag)
{
    TableDef chart{"UCTOSN"};
    chart.fields.append({"ucet", FieldType::Character, 6});
    chart.fields.append({"pv", FieldType::Character, 1});
    Cursor accounts = Cursor::temporary(chart);
    const std::pair<const char*, const char*> rows[] = {{"501", "V"}, {"501100", "V"}, {" 5011 ", "P"}, {"6021", "P"}};
    for (const auto& [ucet, pv] : rows) {
        accounts.appendBlank();
        accounts.set("ucet", QString(ucet));
        accounts.set("pv", QString(pv));
    }
    const auto kept = [&](const QString& pv) {
        QStringList codes;
        for (const Record& row : accounts.rows().where(columnFilter(pv)))
            codes.append(row.get<QString>("ucet"));
        return codes;
    };
    EXPECT_EQ(kept("P"), QStringList({" 5011", "6021"}));
    EXPECT_EQ(kept(" V "), QStringList({"501100"}));
    EXPECT_EQ(kept(""), QStringList({"501100", " 5011", "6021"}));
}

TEST_F(LineSplits, TaxRecordsSplitOfAThousandLeavesMinusAHundred)
{
    dlg_uctde dialog;
    dialog.set("lcPuvSloupec", QString("1.01."));
    dialog.set("lcPuvText", QString("Tržba"));
    dialog.set("lnPuvKcs", Decimal(1000));
    show(dialog);
    EXPECT_EQ(ui.title(), "Rozúčtování řádku");
    EXPECT_EQ(ui.text("lblZustKcs"), "Na původním řádku zůstává:");
    EXPECT_EQ(ui.text("txtNovSloupec"), "1.01.");
    EXPECT_EQ(ui.text("txtZustKcs"), "1000,00");
    EXPECT_FALSE(ui.isEnabled("txtPuvKcs"));
    EXPECT_EQ(ui.text("cmdPrekop1"), QString::fromUtf16(u"\u2193"));
    EXPECT_FALSE(ui.has("Zibcmd10"));

    ui.enter("txtNovKcs", "300");
    EXPECT_EQ(ui.text("txtZustKcs"), "700,00");
    ui.enter("txtNovKcs2", "800");
    EXPECT_EQ(ui.text("txtZustKcs"), "-100,00");
    ui.enter("txtNovKcs3", "5");
    ui.press("OK");
    ui.answer("Sloupec nemůže být prázdný!");
    ui.answer("Sloupec nemůže být prázdný!");
    EXPECT_EQ(ui.title(), "Rozúčtování řádku") << "the dialog stays open";
    ui.enter("txtNovKcs3", "0");
    ui.press("OK");
    ui.answer("Sloupec nemůže být prázdný!");
    // Rows 1 and 2 hold amounts, so row 2's copy goes into row 3.
    ui.press("Zibcmd2");
    EXPECT_TRUE(ui.hasFocus("txtNovSloupec3"));
    ui.type("txtNovSloupec2", "1.02.");
    ui.press("OK");
    ASSERT_FALSE(open);
    EXPECT_TRUE(dialog.lRetVal);
    const SplitOutcome outcome = splitOutcome(dialog.model());
    EXPECT_EQ(outcome.remainder, -100);
    ASSERT_EQ(outcome.lines.size(), 2u);
    EXPECT_EQ(outcome.lines[0].amount(Amount::Kcs), 300);
    EXPECT_EQ(outcome.lines[0].code(CodeKind::Sloupec), "1.01.");
    EXPECT_EQ(outcome.lines[1].amount(Amount::Kcs), 800);
    EXPECT_EQ(as<QString>(dialog.get("lcNovSloupec2")), "1.02.");
    EXPECT_EQ(amount(dialog, "lnNovKcs2"), 800);
}

TEST_F(LineSplits, AccountSplitsWarnOfBothAccountsAndStornoHandsBackNothing)
{
    for (const bool withChanges : {false, true}) {
        std::unique_ptr<SplitDialog> dialog;
        if (withChanges)
            dialog = std::make_unique<dlg_uctpap>();
        else
            dialog = std::make_unique<dlg_uct>();
        dialog->set("lcPuvMd", QString("518000"));
        dialog->set("lcPuvD", QString("321000"));
        dialog->set("lnPuvKcs", Decimal(1000));
        show(*dialog);
        EXPECT_EQ(ui.has("txtNovTypZmenyMD"), withChanges);
        EXPECT_EQ(ui.has("txtNovICO10"), withChanges);
        ui.enter("txtNovKcs4", "250");
        EXPECT_EQ(ui.text("txtZustKcs"), "750,00");
        ui.press("OK");
        ui.answer("Účet MD nemůže být prázdný!");
        ui.answer("Účet D nemůže být prázdný!");
        EXPECT_EQ(ui.title(), "Rozúčtování řádku");
        ui.key(Qt::Key_Escape);
        ASSERT_FALSE(open);
        EXPECT_FALSE(dialog->lRetVal);
    }
}

TEST_F(LineSplits, BankSplitConvertsAtItsRateAndSharesTheFurtherAmount)
{
    oApp.database->append(RecordOf<KURZY>()
                              .set(KURZY::id, 900)
                              .set(KURZY::mena, "HUF")
                              .set(KURZY::nazev, "Forint")
                              .set(KURZY::devizy, "6.5"_d)
                              .set(KURZY::mnozstvi, 100));
    struct Case {
        const char* mena;
        Decimal kurz;
        const char* typed;
        const char* kc;
    };
    const Case cases[] = {
        {"CZK", 1, "125,50", "125,50"}, {"EUR", "24.735"_d, "12,34", "305,23"}, {"HUF", "16.123"_d, "400", "64,49"}};
    for (const Case& example : cases) {
        dlg_radkyban dialog;
        dialog.set("Mena", QString(example.mena));
        dialog.set("Kurz", example.kurz);
        dialog.set("lnPuvCastka", Decimal(500));
        dialog.set("lnPuvKcs", Decimal(500));
        show(dialog);
        ui.enter("txtNovCastka1", example.typed);
        EXPECT_EQ(ui.text("txtNovKcs1"), example.kc) << example.mena;
        ui.press("Storno");
    }

    // OK on an untouched split hands back the whole line.
    dlg_radkyban untouched;
    untouched.set("lnPuvCastka", Decimal(500));
    untouched.set("lnPuvKcs", Decimal(500));
    untouched.set("lnPuvPCastka", Decimal(40));
    show(untouched);
    EXPECT_EQ(ui.text("txtZustCastka"), "500,00");
    EXPECT_FALSE(ui.has("txtNovSloupec1")) << "a double-entry firm hides the column";
    ui.press("OK");
    EXPECT_EQ(amount(untouched, "ZustCastka"), 500);
    EXPECT_EQ(amount(untouched, "ZustpCastka"), 40);

    // A tax-records firm sees the column, and the accounts travel with row 1 unseen.
    fconfig.lZibDanEvid.set(true);
    dlg_radkyban taxRecords;
    taxRecords.set("lcPuvMd", QString("221000"));
    taxRecords.set("lcPuvSloupec", QString("1.01."));
    taxRecords.set("lnPuvCastka", Decimal(500));
    show(taxRecords);
    EXPECT_FALSE(ui.has("txtNovMd1"));
    EXPECT_EQ(ui.text("txtNovSloupec1"), "1.01.");
    ui.press("cmdPrekop1");
    ui.press("OK");
    EXPECT_EQ(as<QString>(taxRecords.element("MD", 1)), "221000");
    EXPECT_EQ(as<QString>(taxRecords.element("MD", 2)), "221000");
    fconfig.lZibDanEvid.set(false);

    dlg_radkyban shared;
    shared.set("lnPuvCastka", Decimal(500));
    shared.set("lnPuvKcs", Decimal(500));
    shared.set("lnPuvPCastka", Decimal(40));
    show(shared);
    ui.enter("txtNovCastka1", "125");
    ui.enter("txtNovCastka2", "333,33");
    EXPECT_EQ(ui.text("txtZustCastka"), "41,67");
    ui.press("OK");
    EXPECT_EQ(as<Decimal>(shared.element("pCastka", 1)), 10);
    EXPECT_EQ(as<Decimal>(shared.element("pCastka", 2)), "26.6664"_d);
    EXPECT_EQ(amount(shared, "ZustpCastka"), "3.3336"_d);
}

TEST_F(LineSplits, CashDeskSplitKeepsEveryVatColumnsRemainder)
{
    dlg_radkypok czk(QDate(2025, 3, 3));
    czk.set("lnPuvZaklad22", Decimal(1000));
    czk.set("lnPuvDan22", Decimal(210));
    czk.set("lnPuvCastka", Decimal(1210));
    czk.set("lnPuvKcs", Decimal(1210));
    czk.set("lnPuvPCastka", Decimal(121));
    show(czk);
    EXPECT_EQ(ui.text("Ziblbl4"), "DPH 21 %");
    EXPECT_EQ(ui.text("Ziblbl1"), "21 %");
    EXPECT_EQ(ui.text("txtZustDan22"), "210,00") << "computed when the dialog opens";
    // A row stands as typed: a base brings no VAT of its own.
    ui.enter("txtNovZaklad221", "600");
    EXPECT_EQ(ui.text("txtNovDan221"), "0,00");
    EXPECT_EQ(ui.text("txtNovCastka1"), "600,00");
    EXPECT_EQ(ui.text("txtNovKcs1"), "600,00");
    EXPECT_EQ(ui.text("txtZustZaklad22"), "400,00");
    EXPECT_EQ(ui.text("txtZustDan22"), "210,00");
    EXPECT_EQ(ui.text("txtZustCastka"), "610,00");
    EXPECT_EQ(ui.text("txtZustKcs"), "610,00");
    ui.enter("txtNovDan221", "126");
    EXPECT_EQ(ui.text("txtNovCastka1"), "726,00");
    EXPECT_EQ(ui.text("txtZustDan22"), "84,00");
    EXPECT_EQ(ui.text("txtZustCastka"), "484,00");
    EXPECT_EQ(ui.text("txtZustKcs"), "484,00");
    EXPECT_EQ(ui.text("txtZustZaklad22"), "400,00");
    ui.press("cmdPrekop1");
    EXPECT_TRUE(ui.hasFocus("txtNovZakladOsv2"));
    ui.press("OK");
    EXPECT_TRUE(czk.lRetVal);
    EXPECT_EQ(as<Decimal>(czk.element("pCastka", 1)), "72.6"_d);
    EXPECT_EQ(amount(czk, "ZustpCastka"), "48.4"_d);

    dlg_radkypok euro(QDate(2025, 3, 3));
    euro.set("Mena", QString("EUR"));
    euro.set("Kurz", "24.735"_d);
    euro.set("lnPuvCastka", "121.42"_d);
    show(euro);
    ui.enter("txtNovZaklad221", "100,35");
    EXPECT_EQ(as<Decimal>(euro.element("Zaklad22Kc", 1)), "2482.16"_d);
    ui.enter("txtNovDan221", "21,07");
    EXPECT_EQ(as<Decimal>(euro.element("Dan22Kc", 1)), "521.17"_d);
    EXPECT_EQ(ui.text("txtNovCastka1"), "121,42");
    EXPECT_EQ(ui.text("txtNovKcs1"), "3003,32") << "the row converted, not the sum of its converted amounts";
    ui.press("Storno");
    EXPECT_FALSE(euro.lRetVal);
    EXPECT_EQ(as<Decimal>(euro.element("Castka", 1)), "121.42"_d) << "Storno leaves the rows as the user left them";
}

TEST_F(LineSplits, RowsThatTakeMoreThanTheLineAreRefusedBeforeTheDialogCloses)
{
    const struct {
        const char* name;
        std::vector<std::pair<const char*, const char*>> typed;
        const char* refusal;
        const char* mended;
    } cases[] = {
        {"bases",
         {{"txtNovZaklad221", "700"}, {"txtNovZaklad222", "500"}},
         "Rozepsané základy přesahují základ původního řádku 1000,00.",
         "txtNovZaklad222"},
        {"VAT typed over",
         {{"txtNovZaklad221", "900"}, {"txtNovDan221", "250"}},
         "Rozepsaná DPH přesahuje DPH původního řádku 210,00.",
         "txtNovDan221"},
        {"the other sign",
         {{"txtNovZaklad221", "-100"}},
         "Rozepsané základy přesahují základ původního řádku 1000,00.",
         "txtNovZaklad221"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        dlg_radkypok cash(QDate(2025, 3, 3));
        cash.set("lnPuvZaklad22", Decimal(1000));
        cash.set("lnPuvDan22", Decimal(210));
        cash.set("lnPuvCastka", Decimal(1210));
        cash.set("lnPuvKcs", Decimal(1210));
        show(cash);
        for (const auto& [box, text] : one.typed)
            ui.enter(box, text);
        ui.press("OK");
        ui.answer(one.refusal);
        // The rows stand as typed, to be mended.
        EXPECT_EQ(ui.title(), "Rozepsání řádku");
        ui.enter(one.mended, "100");
        ui.press("OK");
        EXPECT_TRUE(cash.lRetVal);
    }
    dlg_radkyban bank;
    bank.set("lnPuvCastka", Decimal(1210));
    bank.set("lnPuvKcs", Decimal(1210));
    show(bank);
    ui.enter("txtNovCastka1", "1000");
    ui.enter("txtNovCastka2", "300");
    ui.press("OK");
    ui.answer("Rozepsané částky přesahují částku původního řádku 1210,00.");
    ui.enter("txtNovCastka2", "210");
    ui.press("OK");
    EXPECT_TRUE(bank.lRetVal);
}

TEST_F(LineSplits, DocumentSplitSumsItsVatColumns)
{
    dlg_radkyuct5 dialog;
    dialog.set("Mena", QString("EUR"));
    dialog.set("Kurz", "25.1"_d);
    dialog.set("lnPuvCastka", Decimal(1210));
    dialog.set("lnPuvKcs", Decimal(1210));
    dialog.set("lnPuvZaklad22", Decimal(1000));
    dialog.set("lnPuvDan22", Decimal(210));
    show(dialog);
    EXPECT_EQ(ui.text("lbl22C"), "21 %");
    EXPECT_EQ(ui.text("Ziblbl1"), "DPH 12 %");
    ui.enter("txtNovZaklad222", "100");
    EXPECT_EQ(ui.text("txtNovDan222"), "0,00") << "a base brings no VAT: the user types it";
    EXPECT_EQ(ui.text("txtNovCastka2"), "100,00");
    ui.enter("txtNovDan222", "20,99");
    EXPECT_EQ(ui.text("txtNovCastka2"), "120,99") << "the VAT as typed";
    EXPECT_EQ(ui.text("txtNovKcs2"), "120,99") << "whatever the currency";
    EXPECT_EQ(ui.text("txtZustZaklad22"), "900,00");
    EXPECT_EQ(ui.text("txtZustDan22"), "189,01");
    EXPECT_EQ(ui.text("txtZustCastka"), "1089,01");
    ui.press("OK");
    EXPECT_TRUE(dialog.lRetVal);
}

TEST_F(LineSplits, AnUnknownCostCentreOpensItsListWhenLeft)
{
    dlg_uct dialog;
    dialog.set("lcPuvMd", QString("518000"));
    dialog.set("lcPuvD", QString("321000"));
    dialog.set("lnPuvKcs", Decimal(1000));
    show(dialog);
    ui.enter("txtNovStred2", "X9");
    EXPECT_EQ(ui.title(), "Výběr");
    EXPECT_EQ(ui.text("txtHledano"), "X9");
    ui.press("Storno");
    EXPECT_EQ(ui.title(), "Rozúčtování řádku");
    EXPECT_TRUE(ui.hasFocus("txtNovStred2")) << "a cancelled pick keeps text and focus";
    EXPECT_EQ(ui.text("txtNovStred2"), "X9");
    ui.key(Qt::Key_Tab);
    EXPECT_EQ(ui.title(), "Výběr");
    ui.enter("txtVybrano", "S3");
    ui.press("OK");
    // The code is written after a short pause.
    ui.waitUntil([&] { return dialog.model().row(2).code(CodeKind::Stred) == "S3"; });
    EXPECT_EQ(ui.text("txtNovStred2"), "S3");
    EXPECT_TRUE(ui.hasFocus("txtNovZakaz2"));
    EXPECT_TRUE(ui.hasFocus("txtNovZakaz2"));
    // A known code and an empty one open nothing; Storno gets through an unknown one.
    ui.enter("txtNovStred3", "S0");
    EXPECT_EQ(ui.title(), "Rozúčtování řádku");
    ui.type("txtNovStred4", "X8");
    ui.press("Storno");
    ASSERT_FALSE(open);
    EXPECT_FALSE(dialog.lRetVal);

    dlg_uct again;
    show(again);
    ui.type("txtNovStred", "X7");
    ui.key(Qt::Key_Escape);
    ASSERT_FALSE(open);
    EXPECT_FALSE(again.lRetVal);

    // An unknown account opens the chart's pick; cancelled, it keeps the text and the focus.
    dlg_uct unpicked;
    show(unpicked);
    ui.enter("txtNovMd", "999999");
    EXPECT_EQ(ui.title(), "Vyhledejte účet:");
    ui.press("cmdZrus1");
    EXPECT_EQ(ui.title(), "Rozúčtování řádku");
    EXPECT_EQ(ui.text("txtNovMd"), "999999");
    EXPECT_TRUE(ui.hasFocus("txtNovMd"));
    ui.press("Storno");
}

TEST_F(LineSplits, F6AndF7WriteIntoTheRegisteredAmountBox)
{
    dlg_uctde dialog;
    dialog.set("lcPuvSloupec", QString("1.01."));
    dialog.set("lnPuvKcs", Decimal(1000));
    show(dialog);
    ui.press("txtNovKcs2");
    ui.key(Qt::Key_Tab);
    EXPECT_TRUE(ui.hasFocus("cmdPrekop1") || !ui.hasFocus("txtNovKcs2"));
    ui.key(Qt::Key_F7);
    EXPECT_EQ(ui.title(), "Daňová kalkulačka");
    ui.enter("txtDph22zaklad", "100");
    ui.press("Zápis");
    EXPECT_TRUE(ui.hasFocus("txtNovKcs2"));
    EXPECT_EQ(ui.text("txtZustKcs"), "900,00");
    ui.key(Qt::Key_Tab);
    EXPECT_EQ(ui.text("txtNovKcs2"), "100,00");
    EXPECT_EQ(ui.text("txtZustKcs"), "900,00");
    // The cash count, from the text of another row, writes into the same box.
    ui.press("txtNovText3");
    ui.key(Qt::Key_F6);
    EXPECT_EQ(ui.title(), "Mincovka");
    ui.enter("pocet3", "1");
    ui.press("Zápis");
    EXPECT_EQ(ui.text("txtZustKcs"), "0,00");
    ui.press("Storno");
}

TEST_F(LineSplits, DocumentLinesSplitIntoLinesOfTheirOwn)
{
    Cursor statement = Cursor::temporary(BANKA::definition());
    statement.appendBlank();
    Cursor lines = Cursor::temporary(BANKAR::definition());
    lines.appendBlank();
    lines.set("id", 1);
    lines.set("md", QString("221000"));
    lines.set("d", QString("311000"));
    lines.set("text", QString("Úhrady"));
    lines.set("kcs", Decimal(1000));
    const RecNo split = lines.recno();
    int id = 1;
    const auto addLine = [&] {
        lines.appendBlank();
        lines.set("id", ++id);
        return true;
    };
    bool changed = false;
    ui.start([&] { changed = splitLine(statement, lines, addLine); });
    EXPECT_EQ(ui.text("txtNovMd1"), "221000");
    ui.enter("txtNovCastka1", "300");
    ui.press("cmdPrekop1");
    ui.enter("txtNovCastka2", "200");
    ui.press("OK");
    EXPECT_TRUE(changed);
    std::vector<std::pair<QString, Decimal>> stored;
    for (const Record& line : lines.rows())
        stored.emplace_back(line.get<QString>("d"), line.get<Decimal>("kcs"));
    EXPECT_EQ(stored, (std::vector<std::pair<QString, Decimal>>{{"311000", 500}, {"311000", 300}, {"311000", 200}}));
    lines.goTo(split);
    ui.start([&] { changed = splitLine(statement, lines, addLine); });
    ui.press("Storno");
    EXPECT_FALSE(changed);
    EXPECT_EQ(lines.rows().count(), 3);

    // A cash line has one rate: a row with amounts at two rates gives two lines.
    Cursor receipt = Cursor::temporary(POKLAD::definition());
    receipt.appendBlank();
    Cursor cash = Cursor::temporary(siblingPokladR());
    cash.appendBlank();
    cash.set("id", 1);
    cash.set("dan", dph2str(21));
    cash.set("zaklad", Decimal(1000));
    cash.set("dph", Decimal(210));
    cash.set("kcs", Decimal(1210));
    ui.start([&] {
        changed = splitLine(receipt, cash, [&] {
            cash.appendBlank();
            cash.set("id", ++id);
            return true;
        });
    });
    EXPECT_EQ(ui.text("txtPuvZaklad22"), "1000,00");
    ui.enter("txtNovZaklad222", "600");
    ui.enter("txtNovDan222", "126");
    ui.enter("txtNovZaklad02", "50");
    ui.press("OK");
    std::vector<std::tuple<QString, Decimal, Decimal, Decimal>> cashLines;
    for (const Record& line : cash.rows())
        cashLines.emplace_back(dph2val(line.get<QString>("dan")).toCzech(0), line.get<Decimal>("zaklad"),
                               line.get<Decimal>("dph"), line.get<Decimal>("kcs"));
    // What the row took at 0 % stays on a line of that rate with the split line's codes: the receipt keeps 1,210.
    EXPECT_EQ(cashLines, (std::vector<std::tuple<QString, Decimal, Decimal, Decimal>>{
                             {"21", 400, 84, 484}, {"0", -50, 0, -50}, {"0", 50, 0, 50}, {"21", 600, 126, 726}}));
}

/// The sum of each amount field over a document's lines.
std::map<QString, Decimal> sumsOf(const Cursor& lines, const QStringList& fields)
{
    std::map<QString, Decimal> sums;
    for (const Record& line : lines.rows())
        for (const QString& field : fields)
            sums[field] += line.get<Decimal>(field);
    return sums;
}

TEST_F(LineSplits, ADocumentsSplitKeepsEverySumOfItsLines)
{
    struct Case {
        const char* name;
        const TableDef& header;
        const TableDef& lines;
        std::vector<std::pair<const char*, Value>> line;
        std::vector<std::pair<const char*, const char*>> typed;
        QStringList summed;
        int count;
    };
    const Case cases[] = {
        {"bank statement",
         BANKA::definition(),
         BANKAR::definition(),
         {{"md", QString("221000")}, {"d", QString("311000")}, {"kcs", Decimal(1000)}},
         {{"txtNovCastka1", "300"}, {"txtNovCastka2", "200"}},
         {"kcs"},
         3},
        {"cash receipt at 21 % with a row at 0 %",
         POKLAD::definition(),
         siblingPokladR(),
         {{"dan", dph2str(21)}, {"zaklad", Decimal(1000)}, {"dph", Decimal(210)}, {"kcs", Decimal(1210)}},
         {{"txtNovZaklad222", "600"}, {"txtNovDan222", "126"}, {"txtNovZaklad02", "50"}},
         {"zaklad", "dph", "kcs"},
         4},
        // The internal document's split shows no third rate, which its line keeps whole.
        {"internal document at the second reduced rate",
         UCT5::definition(),
         UCT5R::definition(),
         {{"zaklad3", Decimal(1000)}, {"dan3", Decimal(120)}, {"kcs", Decimal(1120)}},
         {{"txtNovZakladOsv2", "100"}},
         {"kcs", "zakladosv", "zaklad0", "zaklad5", "zaklad3", "zaklad22", "dan5", "dan3", "dan22"},
         2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Cursor header = Cursor::temporary(each.header);
        header.appendBlank();
        Cursor lines = Cursor::temporary(each.lines);
        lines.appendBlank();
        int id = 1;
        lines.set("id", id);
        for (const auto& [field, value] : each.line)
            lines.set(field, value);
        const std::map<QString, Decimal> before = sumsOf(lines, each.summed);
        bool changed = false;
        ui.start([&] {
            changed = splitLine(header, lines, [&] {
                lines.appendBlank();
                lines.set("id", ++id);
                return true;
            });
        });
        for (const auto& [box, text] : each.typed)
            ui.enter(box, text);
        ui.press("OK");
        EXPECT_TRUE(changed);
        EXPECT_EQ(lines.rows().count(), each.count);
        EXPECT_EQ(sumsOf(lines, each.summed), before);
    }
}

TEST_F(LineSplits, TheKeptInternalLineHoldsItsThirdRateAndTheRowsTheirOwn)
{
    Cursor header = Cursor::temporary(UCT5::definition());
    header.appendBlank();
    Cursor lines = Cursor::temporary(UCT5R::definition());
    lines.appendBlank();
    lines.set("id", 1);
    lines.set("zaklad3", Decimal(1000));
    lines.set("dan3", Decimal(120));
    lines.set("kcs", Decimal(1120));
    ui.start([&] {
        splitLine(header, lines, [&] {
            lines.appendBlank();
            lines.set("id", 2);
            return true;
        });
    });
    EXPECT_EQ(ui.text("txtZustCastka"), "1120,00") << "the whole line remains before a row is typed";
    ui.enter("txtNovZakladOsv2", "100");
    ui.press("OK");
    std::vector<std::tuple<Decimal, Decimal, Decimal, Decimal>> stored;
    for (const Record& line : lines.rows())
        stored.emplace_back(line.get<Decimal>("kcs"), line.get<Decimal>("zaklad3"), line.get<Decimal>("dan3"),
                            line.get<Decimal>("zakladosv"));
    EXPECT_EQ(stored,
              (std::vector<std::tuple<Decimal, Decimal, Decimal, Decimal>>{{1020, 1000, 120, -100}, {100, 0, 0, 100}}));
}

TEST_F(LineSplits, ABankStatementsLinePageSplitsItsLine)
{
    ui.menu("Doklady|Bankovní výpisy");
    ui.press("pridejh");
    ui.enter("txtDoklad", "BV250099");
    ui.page("Položky");
    EXPECT_FALSE(ui.isEnabled("cmdRozepis")) << "no line yet";
    ui.press("cmdNovyRadek");
    ui.enter("variabil", "250099");
    ui.key(Qt::Key_Tab);
    ui.key(Qt::Key_Tab);
    ui.enter("text", "Úhrady");
    ui.enter("md", "221000");
    ui.enter("d", "604000");
    ui.enter("kcs", "1000");
    ui.press("cmdRozepis");
    EXPECT_EQ(ui.title(), "Rozepsání řádku");
    EXPECT_EQ(ui.text("txtPuvCastka"), "1000,00");
    ui.enter("txtNovCastka1", "300");
    ui.press("cmdPrekop1");
    ui.enter("txtNovCastka2", "200");
    ui.press("OK");
    ui.picture("host_bank_split");
    ui.press("uloz");
    QList<Decimal> amounts;
    const auto statement = oApp.database->rows("BANKA").matching("doklad", "BV250099").first();
    ASSERT_TRUE(statement);
    for (const Record& line : oApp.database->rows("BANKAR").matching("id_hlava", statement->get<int>("id"))) {
        amounts.append(line.get<Decimal>("kcs"));
        EXPECT_EQ(line.get<QString>("variabil"), "250099") << "the new lines keep the payment's symbol";
    }
    std::ranges::sort(amounts);
    EXPECT_EQ(amounts, QList<Decimal>({200, 300, 500}));
    ui.closeWindow();
}

TEST_F(LineSplits, ABankLineSplitWholeLeavesNoEmptyLineAndASplitBeyondItIsRefused)
{
    ui.menu("Doklady|Bankovní výpisy");
    ui.press("pridejh");
    ui.enter("txtDoklad", "BV250098");
    ui.page("Položky");
    ui.press("cmdNovyRadek");
    ui.key(Qt::Key_Tab);
    ui.key(Qt::Key_Tab);
    ui.key(Qt::Key_Tab);
    ui.enter("text", "Úhrady");
    ui.enter("md", "221000");
    ui.enter("d", "604000");
    ui.enter("kcs", "1000");
    ui.press("cmdRozepis");
    ui.enter("txtNovCastka1", "1200");
    ui.press("OK");
    ui.answer("Rozepsané částky přesahují částku původního řádku 1000,00.");
    ui.enter("txtNovCastka1", "600");
    ui.press("cmdPrekop1");
    ui.enter("txtNovCastka2", "400");
    ui.press("OK");
    ui.press("uloz");
    QList<Decimal> amounts;
    const auto statement = oApp.database->rows("BANKA").matching("doklad", "BV250098").first();
    ASSERT_TRUE(statement);
    for (const Record& line : oApp.database->rows("BANKAR").matching("id_hlava", statement->get<int>("id")))
        amounts.append(line.get<Decimal>("kcs"));
    std::ranges::sort(amounts);
    EXPECT_EQ(amounts, QList<Decimal>({400, 600}));
    EXPECT_EQ(statement->get<Decimal>("kcs"), Decimal(1000));
    ui.closeWindow();
}

/// A statement's lines as its lines page shows them and as they are stored: the symbol and the amount of each.
QStringList shownLines(Driver& ui)
{
    QStringList shown;
    for (const Record& line : ui.find<zibgrd>("zibgrd2_frame").cursor().rows())
        shown << line.get<QString>("variabil").trimmed() + " " + line.get<Decimal>("kcs").toCzech(2);
    return shown;
}

QStringList storedLines(const QString& doklad)
{
    QStringList stored;
    const auto statement = oApp.database->rows("BANKA").matching("doklad", doklad).first();
    if (!statement)
        return stored;
    for (const Record& line : oApp.database->rows("BANKAR").matching("id_hlava", statement->get<int>("id")))
        stored << line.get<QString>("variabil").trimmed() + " " + line.get<Decimal>("kcs").toCzech(2);
    return stored;
}

TEST_F(LineSplits, TheLinesOfASplitStandInTheSplitLinesPlaceAndTheLinesAfterThemPayNothingTwice)
{
    // An unpaid invoice of the sample, which the statement's last line pays.
    std::optional<Record> invoice;
    for (const Record& each : oApp.database->rows("POH1")) {
        if (!invoice && each.get<QString>("mena").trimmed() == "CZK" && each.get<Decimal>("zaplkcs").isZero())
            invoice = each;
    }
    ASSERT_TRUE(invoice);
    const QString paid = invoice->get<QString>("variabil").trimmed();
    const QString due = invoice->get<Decimal>("kcs").toCzech(2);

    ui.menu("Doklady|Bankovní výpisy");
    ui.press("pridejh");
    ui.enter("txtDoklad", "BV250097");
    ui.page("Položky");
    for (const auto& [symbol, amount] : {std::pair{"1", "100"}, std::pair{"2", "1000"}}) {
        ui.press("cmdNovyRadek");
        ui.enter("variabil", symbol);
        ui.key(Qt::Key_Tab);
        ui.key(Qt::Key_Tab);
        ui.enter("text", "Úhrady");
        ui.enter("md", "221000");
        ui.enter("d", "604000");
        ui.enter("kcs", amount);
    }
    ui.press("cmdNovyRadek");
    ui.enter("variabil", paid);
    ui.key(Qt::Key_Tab);
    ui.key(Qt::Key_Up);
    ASSERT_EQ(shownLines(ui), QStringList({"1 100,00", "2 1000,00", paid + " " + due}));

    // The middle line, split in three.
    ui.press("cmdRozepis");
    ASSERT_EQ(ui.text("txtPuvCastka"), "1000,00");
    ui.enter("txtNovCastka1", "300");
    ui.press("cmdPrekop1");
    ui.enter("txtNovCastka2", "200");
    ui.press("OK");
    const QStringList split = {"1 100,00", "2 500,00", "2 300,00", "2 200,00", paid + " " + due};
    EXPECT_EQ(shownLines(ui), split);
    ui.press("uloz");
    EXPECT_EQ(storedLines("BV250097"), split);
    EXPECT_EQ(shownLines(ui), split);

    // Split again after the save, the first line this time: the lines that move are stored ones.
    ui.press("zmena");
    ui.page("Položky");
    ui.key(Qt::Key_Home, Qt::ControlModifier);
    ui.press("cmdRozepis");
    ASSERT_EQ(ui.text("txtPuvCastka"), "100,00");
    ui.enter("txtNovCastka1", "40");
    ui.press("OK");
    const QStringList again = {"1 60,00", "1 40,00", "2 500,00", "2 300,00", "2 200,00", paid + " " + due};
    EXPECT_EQ(shownLines(ui), again);
    ui.press("uloz");
    EXPECT_EQ(storedLines("BV250097"), again);
    const auto invoiceNow = oApp.database->rows("POH1").matching("id", invoice->get<int>("id")).first();
    ASSERT_TRUE(invoiceNow);
    EXPECT_EQ(invoiceNow->get<Decimal>("zaplkcs"), invoice->get<Decimal>("kcs")) << "paid once";
    ui.closeWindow();
}

} // namespace
} // namespace zepir

namespace zepir {
namespace {

TEST_F(LineSplits, AnAmountIsKeptAsTypedUpToWhatALineHolds)
{
    dlg_uct journal;
    journal.set("lcPuvMd", QString("311000"));
    journal.set("lcPuvD", QString("604000"));
    journal.set("lnPuvKcs", Decimal(25000000));
    show(journal);
    ui.enter("txtNovKcs", "12000000");
    EXPECT_EQ(ui.text("txtNovKcs"), "12000000,00");
    EXPECT_EQ(ui.text("txtZustKcs"), "13000000,00");
    ui.press("OK");
    EXPECT_EQ(amount(journal, "lnNovKcs"), 12000000);

    dlg_radkypok cash(QDate(2025, 3, 3));
    cash.set("lnPuvZaklad22", Decimal(20000000));
    cash.set("lnPuvCastka", Decimal(20000000));
    cash.set("lnPuvKcs", Decimal(20000000));
    show(cash);
    ui.enter("txtNovZaklad221", "9876543210,5");
    ui.enter("txtNovDan221", "0");
    EXPECT_EQ(ui.text("txtNovCastka1"), "9876543210,50");
    EXPECT_EQ(as<Decimal>(cash.element("Zaklad22", 1)), "9876543210.5"_d);
    ui.picture("cash_split_large");
    ui.press("Storno");
}

} // namespace
} // namespace zepir
