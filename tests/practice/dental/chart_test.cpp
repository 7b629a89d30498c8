#include "framework/config/settings_store.h"
#include "framework/config/zumpa.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/db/data_source.h"
#include "framework/db/dbcontrol.h"
#include "framework/db/folders.h"
#include "framework/print/module.h"
#include "framework/ui/dialogs/period_dialogs.h"
#include "platform/core/codepage.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "practice/accounts/module.h"
#include "practice/codelists/module.h"
#include "practice/core/settings.h"
#include "practice/dental/chart.h"
#include "practice/dental/chart_dialogs.h"
#include "practice/dental/marks.h"
#include "practice/dental/module.h"
#include "practice/dental/palette.h"
#include "practice/patients/module.h"
#include "support/driver/driver.h"
#include "support/print/fake_printers.h"
#include "support/surgery/surgery.h"
#include "tables/cenikvyk.h"
#include "tables/chorob.h"
#include "tables/jdg4.h"
#include "tables/krizw.h"
#include "tables/platby.h"
#include "tables/poradnik.h"
#include "tables/stomav.h"
#include "tables/znackyw.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTest>

namespace zepir {
namespace {

struct Charts : Surgery {
    Charts()
    {
        fconfig.cZibLicZepir.set("D");
        uconfig.cZibIcp.set("12345001");
        station.add(RecordOf<VYKONY>().set(VYKONY::kod, "00920").set(VYKONY::naz, "Výplň").set(VYKONY::bod, 100));
        station.add(RecordOf<CENIKVYK>()
                        .set(CENIKVYK::kod, "10920")
                        .set(CENIKVYK::kodvyk, "00920")
                        .set(CENIKVYK::naz, "Výplň bílá")
                        .set(CENIKVYK::mfc, 100)
                        .set(CENIKVYK::mfc2, 120));
        registerCodeLists();
        registerAccounts();
        registerPatients();
        registerDental();
    }
    ~Charts() override
    {
        closedbc("SPOLECNE");
        oApp.datovy_zdroj.clear();
    }

    /// The shipped marks, with mark 10 recording the procedure 00920.
    void shipMarks()
    {
        oApp.datovy_zdroj = station.dataSource();
        ASSERT_TRUE(zaloz_spolecne(station.dataSource()));
        commonDatabase().matching(ZNACKYW::znacka, "10").set(ZNACKYW::kod1, "00920");
    }

    Driver ui;
};

TEST_F(Charts, ThePositionsFollowTheTeethClockwise)
{
    const std::pair<int, QString> positions[] = {{1, "18"},  {8, "11"},  {9, "21"}, {17, "48"}, {24, "41"},
                                                 {25, "31"}, {32, "38"}, {0, ""},   {33, ""}};
    for (const auto& [position, tooth] : positions)
        EXPECT_EQ(toothNumber(position), tooth) << position;
    int marks = 0;
    for (const MarkGroup& group : markGroups())
        for (const QStringList& row : group.rows)
            marks += int(row.size());
    EXPECT_EQ(marks, 168);
    EXPECT_EQ(chartField(1, ChartLayer::Upper) + chartField(17, ChartLayer::Root), "hl81dl83");
}

TEST_F(Charts, WithoutTheMarksTableThePaletteStillChooses)
{
    auto& palette = ui.open<dlg_znackyw>();
    palette.lnZub = 17;
    ui.picture("dlg_znackyw-17");
    EXPECT_TRUE(ui.hasFocus("cmdZa"));
    EXPECT_EQ(ui.widget("cmdZa00").toolTip(), "Vyčištění horní pozice.");
    EXPECT_EQ(ui.widget("cmdZa99").toolTip(), "Kořen zdravý (vyčištění dolní pozice).");
    EXPECT_EQ(ui.widget("cmdZa10").toolTip(), "");
    ui.press("cmdZaPk");
    EXPECT_TRUE(palette.lRetVal);
    EXPECT_EQ(palette.lcZnacka, "PK");

    auto& again = ui.open<dlg_znackyw>();
    again.lcZnacka = "P3";
    ui.press("Storno");
    EXPECT_FALSE(again.lRetVal);
    EXPECT_EQ(again.lcZnacka, "P3");
}

TEST_F(Charts, ThePaletteShowsTheToothAndTheDescriptions)
{
    shipMarks();
    dlg_znackyw palette;
    palette.lnZub = 17;
    palette.lcZnacka = "A0";
    ui.show(palette);
    EXPECT_EQ(ui.text("lblZub"), "48");
    EXPECT_TRUE(ui.hasFocus("cmdZaA0"));
    EXPECT_EQ(ui.widget("cmdZa10").toolTip(), "Plastická výplň 10.");
    // The shipped rows of the blank mark and of the clearing marks give their tooltips, each with one full stop.
    EXPECT_EQ(ui.widget("cmdZa").toolTip(), "Bez značky.");
    EXPECT_EQ(ui.widget("cmdZa00").toolTip(), "Vyčištění horní pozice.");
    EXPECT_EQ(ui.find<QLabel>("lblZub17").palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // A drawn square, not the letter that only a symbol font turns into one.
    EXPECT_EQ(ui.text("lblZub17"), QString(QChar(0x25A0)));
    EXPECT_TRUE(QFontMetrics(ui.widget("lblZub17").font()).inFont(QChar(0x25A0)));
    ui.press("cmdZa");
    EXPECT_EQ(palette.lcZnacka, "  ");
}

TEST_F(Charts, AChildsCrossForAnOlderPatientIsAskedFor)
{
    for (const int days : {3651, 3652}) {
        auto& dialog = ui.open<dlg_krizw>();
        dialog.lnPocDni = days;
        ui.choose("opgTyp", " založit dětský kříž");
        ui.press("OK");
        if (days == 3652)
            ui.answer("Jste si jisti, že chcete založit dětský zubní kříž, když pacientovi je 10 let?", "Ano");
        EXPECT_EQ(dialog.lnLtyp, 3);
        EXPECT_TRUE(dialog.lRetVal);
    }
}

TEST_F(Charts, ThePeriodOfACrossPrintGoesToThePublicValues)
{
    oApp.oPub.set(publics::cOdDo, "dříve");
    auto& cancelled = ui.open<dlg_krizt>();
    ui.press("Storno");
    EXPECT_FALSE(cancelled.lRetVal);
    EXPECT_EQ(oApp.oPub.get(publics::cOdDo), "dříve");

    auto& dialog = ui.open<dlg_krizt>();
    dialog.lcOd = "od data";
    dialog.lcDo = "do data";
    dialog.ljedenrok = true;
    dialog.ldOd = QDate(2025, 12, 31);
    dialog.ldDo = QDate(2026, 1, 1);
    dialog.refresh();
    EXPECT_EQ(ui.text("lblOd") + "/" + ui.text("lblDo"), "od data/do data");
    ui.press("OK");
    ui.answer("Nesmyslně zadané rozmezí! Zadejte údaje v rámci kalendářního roku.");
    ui.enter("txtOd", "01.01.2026");
    ui.press("OK");
    EXPECT_TRUE(dialog.lRetVal);
    EXPECT_EQ(oApp.oPub.get(publics::cOdDo), "Od 01.01.2026 do 01.01.2026");
}

TEST_F(Charts, OnlyAPatientWithACrossIsOfferedItsCopy)
{
    const Patient patient = addPatient();
    ui.start([] { oApp.oSession->spustform("Karta"); });
    ui.page("Zubní kříž");
    for (const bool previous : {false, true}) {
        ui.press("cmdNovyKriz");
        EXPECT_EQ(ui.isEnabled(" překopírovat předchozí kříž do nového"), previous);
        EXPECT_EQ(dynamic_cast<dlg_krizw&>(ui.window()).lnLtyp, previous ? 1 : 2);
        ui.press("OK");
    }
    EXPECT_EQ(db.rows<KRIZW>().matching(KRIZW::id_hlava, patient[KARTA::id]).count(), 2);
}

TEST_F(Charts, TheEntryPricesForTheCountAndAsksBeforeBothEntries)
{
    shipMarks();
    auto& dialog = ui.open<dlg_kriz>("80-01-01/1238", "Novák Jan", "10", "16", "014");
    EXPECT_EQ(ui.text("txtText"), "Zub.16 Plastická výplň");
    EXPECT_EQ(ui.text("txtKod"), "00920");
    EXPECT_TRUE(ui.isChecked("chkZapisVykony"));
    ui.check("chkZapisPlatby");
    ui.choose("txtVar1", "Varianta 2 z ceníku");
    ui.enter("txtPocet1", "3");
    EXPECT_EQ(ui.text("txtCena1"), "360,00");
    // A price typed over a list variant stands until the code, the count or the variant is left again.
    ui.enter("txtCena1", "400");
    EXPECT_EQ(ui.text("txtCena1"), "400,00");

    ui.choose("txtVar1", "Přímé zadání ceny");
    ui.enter("txtPocet1", "2");
    ui.enter("txtCena1", "150");
    for (const char* field : {"txtKodCen", "txtPocet1", "txtVar1", "txtPocet1"})
        ui.enter(field, ui.text(field));
    EXPECT_EQ(ui.text("txtCena1"), "300,00");

    ui.press("OK");
    ui.answer("Označili jste zápis výkonů na účet pojišťovny i do plateb pacienta. Opravdu si přejete provést obojí?",
              "Ne");
    EXPECT_EQ(ui.title(), "Zápis do chorobopisu, výkonů a plateb");
    EXPECT_TRUE(ui.isChecked("chkZapisPlatby"));
    ui.check("chkZapisPlatby", false);
    ui.press("OK");
    EXPECT_TRUE(dialog.lRetVal);
    EXPECT_EQ(dialog.entry.cKod + dialog.entry.cLok1, "0092016");
}

TEST_F(Charts, AChildIsProposedTheMarksCodeForThoseUnderEighteen)
{
    shipMarks();
    commonDatabase().matching(ZNACKYW::znacka, "45").set(ZNACKYW::kod18, "00941");
    // The shipped extraction mark names what it records; its under-18 code is the practice's own.
    const struct {
        QDate born;
        QString code;
    } patients[] = {{today.addYears(-10), "00941"},
                    {today.addYears(-18).addDays(1), "00941"},
                    {today.addYears(-18), "00940"},
                    {QDate(), "00940"}};
    for (const auto& [born, code] : patients) {
        ui.open<dlg_kriz>("80-01-01/1238", "Novák Jan", "45", "36", "014", born);
        EXPECT_EQ(ui.text("txtText"), "Zub.36 Extrakce");
        EXPECT_EQ(ui.text("txtKod"), code) << born.toString();
        EXPECT_TRUE(ui.isChecked("chkZapisVykony"));
        ui.press("Storno");
    }
    // A mark without an under-18 code proposes its basic one to a child too.
    ui.open<dlg_kriz>("80-01-01/1238", "Novák Jan", "10", "36", "014", today.addYears(-10));
    EXPECT_EQ(ui.text("txtKod"), "00920");
    ui.press("Storno");
    EXPECT_EQ(commonDatabase().find(ZNACKYW::znacka, "45").value()[ZNACKYW::popis], "Extrakce zubu");
}

TEST_F(Charts, AMarkOnAChildsChartRecordsTheCodeOfHisAgeOnTheWorkingDate)
{
    shipMarks();
    commonDatabase().matching(ZNACKYW::znacka, "10").set(ZNACKYW::kod18, "00922");
    station.add(RecordOf<VYKONY>().set(VYKONY::kod, "00922").set(VYKONY::naz, "Výplň dočasného zubu"));
    // Eighteen on the working date, a day short of it by the computer's clock.
    const Patient patient = addPatient();
    db.matching(KARTA::id, patient[KARTA::id]).set(KARTA::dat_nar, today.addYears(-18).addDays(1));
    oApp.oMojeAplikace->setDatum(today.addDays(1));
    ui.start([] { oApp.oSession->spustform("Karta"); });
    ui.page("Zubní kříž");
    ui.widget("chartKriz").setFocus();
    ui.key(Qt::Key_Return);
    ui.press("cmdZa10");
    EXPECT_EQ(ui.text("txtKod"), "00920");
    ui.press("OK");
    const auto chart = newestChart(db, patient[KARTA::id]).value();
    EXPECT_EQ(chart[KRIZW::datum].date(), today.addDays(1));
    oApp.oMojeAplikace->setDatum({});
}

TEST_F(Charts, ADiagnosisThatTheListLacksStartsItsNewEntry)
{
    shipMarks();
    ui.open<dlg_kriz>("80-01-01/1238", "Novák Jan", "10", "16", "014");
    ui.enter("txtDiag", "k021");
    EXPECT_EQ(ui.title(), "Vyhledejte diagnózu:");
    ui.key(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(ui.text("txtKod"), "K021");
    ui.enter("Název", "Zubní kaz dentinu");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(ui.text("txtDiag"), "K021");
    EXPECT_TRUE(db.find(JDG4::kod, "K021").has_value());
}

TEST_F(Charts, StornoInTheEntryLeavesTheChartAndAMarkOfAnotherDayGoesIntoThatDaysChart)
{
    shipMarks();
    const Patient patient = addPatient();
    ui.start([] { oApp.oSession->spustform("Karta"); });
    ui.page("Zubní kříž");
    ui.widget("chartKriz").setFocus();
    ui.key(Qt::Key_Return);
    ui.press("cmdZa10");
    ui.press("Storno");
    EXPECT_FALSE(newestChart(db, patient[KARTA::id]).has_value());
    EXPECT_EQ(db.rows<CHOROB>().count() + db.rows<UCTYVYK>().count(), 0);

    // December's chart keeps what December found; January's mark starts January's chart from it.
    const QDate december = today.addMonths(-1);
    Chart earlier = newChart(patient, std::nullopt, NewChart::Empty, 7, DateTime(december, QTime(9, 0)));
    earlier.set(KRIZW::hl61, "P3");
    station.add(earlier);
    ui.closeWindow();
    ui.start([] { oApp.oSession->spustform("Karta"); });
    ui.page("Zubní kříž");
    ui.widget("chartKriz").setFocus();
    ui.key(Qt::Key_Return);
    ui.press("cmdZa10");
    ui.press("Storno");
    EXPECT_EQ(db.find(KRIZW::id, 7).value()[KRIZW::hl81], "");
    ui.key(Qt::Key_Return);
    ui.press("cmdZa10");
    ui.press("OK");
    EXPECT_EQ(db.find(KRIZW::id, 7).value()[KRIZW::hl81], "");
    const Chart january = newestChart(db, patient[KARTA::id]).value();
    EXPECT_EQ(january[KRIZW::datum].date(), today);
    EXPECT_EQ(january[KRIZW::hl81] + " " + january[KRIZW::hl61], "10 P3");
    EXPECT_THAT(ui.text("lblDatumKrize"), HasText(dtoc(today)));

    // A second mark of the day goes into the same chart.
    ui.key(Qt::Key_Right);
    ui.key(Qt::Key_Return);
    ui.press("cmdZa10");
    ui.press("OK");
    EXPECT_EQ(db.rows<KRIZW>().matching(KRIZW::id_hlava, patient[KARTA::id]).count(), 2);
    EXPECT_EQ(newestChart(db, patient[KARTA::id]).value()[KRIZW::hl71], "10");
}

TEST_F(Charts, TheEntryProposesTheCodeOfTheToothsKindAndRefusesAnother)
{
    shipMarks();
    commonDatabase().matching(ZNACKYW::znacka, "10").set(ZNACKYW::kod18, "00922");
    station.add(RecordOf<VYKONY>().set(VYKONY::kod, "00922").set(VYKONY::naz, "Výplň dočasného zubu"));
    const QDate child = today.addYears(-8);
    const std::pair<const char*, const char*> teeth[] = {{"36", "00920"}, {"75", "00922"}};
    for (const auto& [tooth, code] : teeth) {
        ui.open<dlg_kriz>("80-01-01/1238", "Novák Jan", "10", tooth, "014", child);
        EXPECT_EQ(ui.text("txtKod"), code) << tooth;
        ui.press("Storno");
    }

    auto& dialog = ui.open<dlg_kriz>("80-01-01/1238", "Novák Jan", "10", "36", "014", child);
    ui.enter("txtKod", "00922");
    ui.press("OK");
    ui.answer("Výkon 00922 je určen pro dočasný zub!");
    EXPECT_FALSE(ui.hasReturned());
    EXPECT_TRUE(ui.hasFocus("txtKod"));
    ui.enter("txtLok1", "36");
    ui.answer("Výkon 00922 je určen pro dočasný zub!");
    // Either part may be the wrong one: the code is mended without clearing the tooth.
    ui.enter("txtKod", "00920");
    ui.press("OK");
    EXPECT_TRUE(dialog.lRetVal);
    EXPECT_EQ(dialog.entry.cKod + " " + dialog.entry.cLok1, "00920 36");
}

TEST_F(Charts, TheEntrysLineIsOfTheToothOfTheMark)
{
    shipMarks();
    auto& dialog = ui.open<dlg_kriz>("80-01-01/1238", "Novák Jan", "10", "37", "014");
    ui.enter("txtLok1", "47");
    ui.answer("Lokalizace 47 neodpovídá zubu 37, na který se značka zapisuje. Značka, zápis do chorobopisu i výkon "
              "patří k jednomu zubu; jiný zub zapište z jeho místa v kříži.");
    EXPECT_TRUE(ui.hasFocus("txtLok1"));
    // Its quadrant holds the tooth; the other jaw does not.
    ui.enter("txtLok1", "30");
    EXPECT_FALSE(ui.hasFocus("txtLok1"));
    ui.enter("txtLok1", "01");
    ui.answer("Lokalizace 01 neodpovídá zubu 37");
    ui.enter("txtLok1", "37");
    ui.press("OK");
    EXPECT_EQ(dialog.entry.cText + " " + dialog.entry.cLok1, "Zub.37 Plastická výplň 37");
}

TEST_F(Charts, AMarkWithoutACodeForAMilkToothProposesNoneAndSaysWhy)
{
    shipMarks();
    station.add(RecordOf<VYKONY>().set(VYKONY::kod, "00922").set(VYKONY::naz, "Výplň dočasného zubu"));
    // Neither the basic code nor, for an adult, the code for those under 18 is offered for a milk tooth.
    commonDatabase().matching(ZNACKYW::znacka, "11").set(ZNACKYW::kod1, "00920");
    commonDatabase().matching(ZNACKYW::znacka, "11").set(ZNACKYW::kod18, "00922");
    const struct {
        const char* mark;
        QDate born;
        const char* word;
    } cases[] = {
        {"10", today.addYears(-8),
         "Výkon 00920 značky je určen pro stálý zub. Zadejte kód výkonu pro dočasný zub. Značce jej lze zadat v "
         "číselníku Stomatologické značky jako Kód výkonu do 18 let."},
        {"11", today.addYears(-40), "Výkon 00920 značky je určen pro stálý zub. Zadejte kód výkonu pro dočasný zub."},
    };
    for (const auto& [mark, born, word] : cases) {
        ui.open<dlg_kriz>("80-01-01/1238", "Novák Jan", mark, "75", "014", born);
        EXPECT_EQ(ui.text("txtKod"), "") << mark;
        EXPECT_EQ(ui.text("lblKodZubu"), word) << mark;
        EXPECT_TRUE(ui.isChecked("chkZapisVykony"));
        ui.press("Storno");
    }
    auto& dialog = ui.open<dlg_kriz>("80-01-01/1238", "Novák Jan", "10", "75", "014", today.addYears(-8));
    ui.press("OK");
    ui.answer("Kód výkonu nemůže být prázdný!");
    EXPECT_FALSE(ui.hasReturned());
    ui.enter("txtKod", "00922");
    EXPECT_EQ(ui.text("lblKodZubu"), "");
    ui.press("OK");
    EXPECT_EQ(dialog.entry.cKod + " " + dialog.entry.cLok1, "00922 75");
}

TEST_F(Charts, TheChartPageShowsTheChartOfTheWorkingDateIntoWhichAMarkGoes)
{
    shipMarks();
    const Patient patient = addPatient();
    const QDate december = today.addMonths(-1);
    Chart older = newChart(patient, std::nullopt, NewChart::Empty, 7, DateTime(december, QTime(9, 0)));
    older.set(KRIZW::hl81, "A0");
    station.add(older);
    Chart newer = newChart(patient, older, NewChart::Copy, 8, DateTime(today, QTime(9, 0)));
    newer.set(KRIZW::hl71, "P3");
    station.add(newer);

    // Before both charts there is none to show, and the page says which there is.
    oApp.oMojeAplikace->setDatum(december.addDays(-1));
    ui.start([] { oApp.oSession->spustform("Karta"); });
    ui.page("Zubní kříž");
    EXPECT_EQ(ui.text("lblDatumKrize"), "Pacient nemá zubní kříž k pracovnímu datu " + dtoc(december.addDays(-1)) +
                                            ", nejnovější je ze dne " + dtoc(today) + ".");
    ui.closeWindow();

    // Between them the older one is shown, and the mark goes into a chart of that day started from what it shows.
    const QDate visit = december.addDays(3);
    oApp.oMojeAplikace->setDatum(visit);
    ui.start([] { oApp.oSession->spustform("Karta"); });
    ui.page("Zubní kříž");
    EXPECT_THAT(ui.text("lblDatumKrize"), testing::AllOf(HasText("Kříž ze dne " + dtoc(december)),
                                                         HasText("platný k pracovnímu datu " + dtoc(visit)),
                                                         HasText("novější je ze dne " + dtoc(today))));
    ui.widget("chartKriz").setFocus();
    ui.key(Qt::Key_Return);
    EXPECT_EQ(ui.text("lblZub"), "18");
    ui.press("cmdZa10");
    ui.press("OK");
    EXPECT_THAT(ui.text("lblDatumKrize"),
                testing::AllOf(HasText("Kříž ze dne " + dtoc(visit)), HasText("novější je ze dne " + dtoc(today))));
    const Chart made = chartOn(db, patient[KARTA::id], visit).value();
    EXPECT_EQ(made[KRIZW::datum].date(), visit);
    EXPECT_EQ(made[KRIZW::hl81] + " " + made[KRIZW::hl71], "10 ");
    EXPECT_EQ(db.find(KRIZW::id, 8).value()[KRIZW::hl81], "A0");
    oApp.oMojeAplikace->setDatum({});
}

TEST_F(Charts, AProcedureOnAToothThatIsGoneIsWrittenOnlyWhenTheDentistSaysSo)
{
    shipMarks();
    station.add(RecordOf<VYKONY>().set(VYKONY::kod, "00940").set(VYKONY::naz, "Extrakce"));
    const Patient patient = addPatient();
    ui.start([] { oApp.oSession->spustform("Karta"); });
    ui.page("Zubní kříž");
    ui.widget("chartKriz").setFocus();
    ui.key(Qt::Key_Down);
    ui.key(Qt::Key_Right);
    ui.key(Qt::Key_Return);
    EXPECT_EQ(ui.text("lblZub"), "47");
    ui.press("cmdZa45");
    EXPECT_EQ(ui.text("txtText") + " " + ui.text("txtKod"), "Zub.47 Extrakce 00940");
    ui.press("OK");

    ui.key(Qt::Key_Return);
    ui.press("cmdZa10");
    ui.press("OK");
    ui.answer("Zub 47 je extrahován. Opravdu si přejete zapsat na něj výkon 00920?", "Ne");
    EXPECT_EQ(ui.title(), "Zápis do chorobopisu, výkonů a plateb");
    ui.press("Storno");
    Chart chart = newestChart(db, patient[KARTA::id]).value();
    EXPECT_EQ(chart[KRIZW::dl71] + "/" + chart[KRIZW::dl73], "/45");
    EXPECT_EQ(db.rows<UCTYVYK>().count(), 1);

    // Without a procedure nothing is asked, and a procedure that the dentist confirms is written.
    ui.key(Qt::Key_Return);
    ui.press("cmdZa10");
    ui.press("OK");
    ui.answer("Zub 47 je extrahován.", "Ano");
    EXPECT_EQ(db.rows<UCTYVYK>().matching(UCTYVYK::vkod, "00920").count(), 1);

    // A bridge's member stands where a tooth is missing; a crown on a tooth is no sign of that.
    chart = newestChart(db, patient[KARTA::id]).value();
    putMark(chart, 18, "F3", false);
    EXPECT_EQ(missingToothNote(chart, 18), "Zub 47 je extrahován.");
    putMark(chart, 18, "99", true);
    EXPECT_EQ(missingToothNote(chart, 18), "Zub 47 chybí, je nahrazen mezičlenem můstku (značka F3).");
    putMark(chart, 18, "F0", false);
    EXPECT_EQ(missingToothNote(chart, 18), "");
}

TEST_F(Charts, EachToothOfAMixedDentitionKeepsItsOwnKind)
{
    shipMarks();
    commonDatabase().matching(ZNACKYW::znacka, "10").set(ZNACKYW::kod18, "00922");
    station.add(RecordOf<VYKONY>().set(VYKONY::kod, "00922").set(VYKONY::naz, "Výplň dočasného zubu"));
    const Patient patient = addPatient();
    db.matching(KARTA::id, patient[KARTA::id]).set(KARTA::dat_nar, today.addYears(-10));
    ui.start([] { oApp.oSession->spustform("Karta"); });
    ui.page("Zubní kříž");
    ui.press("cmdNovyKriz");
    ui.choose("opgTyp", " založit dětský kříž");
    ui.press("OK");
    ui.answer("Jste si jisti, že chcete založit dětský zubní kříž, když pacientovi je 10 let?", "Ano");

    // The child's chart proposes a milk tooth at 11's place; the palette charts her permanent incisor.
    ui.widget("chartKriz").setFocus();
    for (int step = 0; step < 7; ++step)
        ui.key(Qt::Key_Right);
    ui.key(Qt::Key_Return);
    EXPECT_EQ(ui.text("lblZub"), "51");
    EXPECT_TRUE(ui.isChecked("chkDocasny"));
    ui.check("chkDocasny", false);
    EXPECT_EQ(ui.text("lblZub"), "11");
    ui.press("cmdZa10");
    EXPECT_EQ(ui.text("txtText") + " " + ui.text("txtKod") + " " + ui.text("txtLok1"),
              "Zub.11 Plastická výplň 00920 11");
    ui.press("OK");
    // Her milk molar beside it keeps what the chart proposed.
    ui.key(Qt::Key_Down);
    for (int step = 0; step < 5; ++step)
        ui.key(Qt::Key_Right);
    ui.key(Qt::Key_Return);
    EXPECT_EQ(ui.text("lblZub"), "75");
    ui.press("cmdZa10");
    EXPECT_EQ(ui.text("txtKod") + " " + ui.text("txtLok1"), "00922 75");
    ui.press("OK");
    // The button beside the chart changes the kind of the tooth in focus, 75 to its successor 35 and back; kept
    // marks make it a correction of the kind.
    // Starting without the marks drops them, so the question's Enter keeps them.
    ui.press("cmdDruhZubu");
    ui.waitUntil([&] { return ui.windowText().contains("Na místě dočasného zubu 75 jsou v kříži jeho značky."); });
    ui.key(Qt::Key_Return);
    EXPECT_FALSE(isPrimary(newestChart(db, patient[KARTA::id]).value(), 29));
    EXPECT_EQ(newestChart(db, patient[KARTA::id]).value()[KRIZW::dp51], "10");
    ui.press("cmdDruhZubu");

    // A click on a tooth's number changes its kind too: 52 above the jaw is her permanent 12.
    QTest::mouseClick(&ui.widget("chartKriz"), Qt::LeftButton, {}, QPoint(223, 8));
    ui.picture("zubni-kriz-smiseny");

    const Chart chart = newestChart(db, patient[KARTA::id]).value();
    EXPECT_EQ(localisationOf(chart, 8) + " " + localisationOf(chart, 29) + " " + localisationOf(chart, 7), "11 75 12");
    QStringList lines;
    for (const auto& line : db.rows<UCTYVYK>())
        lines << line[UCTYVYK::vkod] + " " + line[UCTYVYK::lokalita];
    EXPECT_THAT(lines, testing::ElementsAre("00920 11", "00922 75"));
}

TEST_F(Charts, ADoubleClickOnTheChartIsOneClick)
{
    // Its second press falls into the palette that the first one opened: no mark is chosen by it.
    auto& palette = ui.open<dlg_znackyw>();
    palette.lnZub = 29;
    QWidget& mark = ui.widget("cmdZa10");
    QTest::mouseDClick(&mark, Qt::LeftButton);
    QTest::mouseRelease(&mark, Qt::LeftButton);
    EXPECT_TRUE(palette.isVisible());
    EXPECT_EQ(palette.lcZnacka, "");
    ui.press("cmdZa10");
    EXPECT_FALSE(palette.isVisible());
    EXPECT_EQ(palette.lcZnacka, "10");

    // On a tooth's number it changes the kind once, not there and back.
    const Patient patient = addPatient();
    db.matching(KARTA::id, patient[KARTA::id]).set(KARTA::dat_nar, today.addYears(-10));
    ui.start([] { oApp.oSession->spustform("Karta"); });
    ui.page("Zubní kříž");
    ui.press("cmdNovyKriz");
    ui.choose("opgTyp", " založit dětský kříž");
    ui.press("OK");
    ui.answer("Jste si jisti, že chcete založit dětský zubní kříž", "Ano");
    QWidget& chart = ui.widget("chartKriz");
    QTest::mouseClick(&chart, Qt::LeftButton, {}, QPoint(223, 8));
    QTest::mouseDClick(&chart, Qt::LeftButton, {}, QPoint(223, 8));
    QTest::mouseRelease(&chart, Qt::LeftButton, {}, QPoint(223, 8));
    EXPECT_EQ(localisationOf(newestChart(db, patient[KARTA::id]).value(), 7), "12");
}

TEST_F(Charts, AnAdultsPersistingMilkToothIsChartedAloneInHisChart)
{
    shipMarks();
    station.add(RecordOf<VYKONY>().set(VYKONY::kod, "00922").set(VYKONY::naz, "Výplň dočasného zubu"));
    const Patient patient = addPatient();
    ui.start([] { oApp.oSession->spustform("Karta"); });
    ui.page("Zubní kříž");
    ui.widget("chartKriz").setFocus();
    for (int step = 0; step < 12; ++step)
        ui.key(Qt::Key_Right);
    ui.key(Qt::Key_Return);
    EXPECT_EQ(ui.text("lblZub"), "25");
    ui.check("chkDocasny");
    EXPECT_EQ(ui.text("lblZub"), "65");
    ui.press("cmdZa10");
    EXPECT_EQ(ui.text("txtLok1") + " " + ui.text("lblKodZubu"),
              "65 Výkon 00920 značky je určen pro stálý zub. Zadejte kód výkonu pro dočasný zub.");
    ui.enter("txtKod", "00922");
    ui.press("OK");
    const Chart chart = newestChart(db, patient[KARTA::id]).value();
    QStringList kinds;
    for (int position = 1; position <= 16; ++position)
        kinds << localisationOf(chart, position);
    EXPECT_EQ(kinds.join(' '), "18 17 16 15 14 13 12 11 21 22 23 24 65 26 27 28");
    EXPECT_EQ(db.rows<UCTYVYK>().first().value()[UCTYVYK::lokalita], "65");
    // A molar's place holds no milk tooth.
    ui.key(Qt::Key_Right);
    EXPECT_FALSE(ui.isEnabled("cmdDruhZubu"));
}

TEST_F(Charts, TheChartsOwnButtonAsksTheLevelAsItStandsNow)
{
    addPatient();
    station.logInAs("sestra");
    ui.start([] { oApp.oSession->spustform("Karta"); });
    ui.page("Zubní kříž");
    ui.widget("chartKriz").setFocus();
    for (int step = 0; step < 7; ++step)
        ui.key(Qt::Key_Right);
    ASSERT_TRUE(ui.isEnabled("cmdDruhZubu"));
    // Lowered at the administrator's station, with the card open in front of her.
    lowestRights(zumpa::open(oApp.sys_zib_user, zumpa::Table::Firm).orThrow(), "sestra").orThrow();
    ui.press("cmdDruhZubu");
    ui.answer("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
    EXPECT_FALSE(db.rows<KRIZW>().exists());
}

TEST_F(Charts, ThePaidPriceTakesACodeOfLetters)
{
    station.add(RecordOf<CENIKVYK>()
                    .set(CENIKVYK::kod, "KOMP")
                    .set(CENIKVYK::kodvyk, "00920")
                    .set(CENIKVYK::naz, "Kompozitní výplň")
                    .set(CENIKVYK::mfc, 900));
    shipMarks();
    ui.open<dlg_kriz>("80-01-01/1238", "Novák Jan", "10", "16", "014");
    ui.check("chkZapisPlatby");
    ui.enter("txtKodCen", "komp");
    ui.choose("txtVar1", "Varianta 1 z ceníku");
    ui.enter("txtPocet1", "1");
    EXPECT_EQ(ui.text("txtKodCen") + " " + ui.text("txtPopis1") + " " + ui.text("txtCena1"),
              "KOMP Kompozitní výplň 900,00");
}

TEST_F(Charts, AMarkOnTheChartGoesIntoTheRecordAndTheAccount)
{
    shipMarks();
    const Patient patient = addPatient();
    ui.start([] { oApp.oSession->spustform("Karta"); });
    ui.page("Zubní kříž");
    ui.widget("chartKriz").setFocus();
    ui.key(Qt::Key_Right);
    ui.key(Qt::Key_Return);
    EXPECT_EQ(ui.text("lblZub"), "17");
    ui.press("cmdZa10");
    ui.press("OK");

    const auto chart = newestChart(db, patient[KARTA::id]).value();
    EXPECT_EQ(chart[KRIZW::hl71], "10");
    EXPECT_EQ(db.rows<CHOROB>().first().value()[CHOROB::text], "Zub.17 Plastická výplň");
    const auto line = db.rows<UCTYVYK>().first().value();
    EXPECT_EQ(line[UCTYVYK::vkod] + line[UCTYVYK::lokalita], "0092017");

    // A dentist without his own workplace number hears of it at his first line from the chart too.
    uconfig.cZibIcp.set("");
    ui.widget("chartKriz").setFocus();
    ui.key(Qt::Key_Right);
    ui.key(Qt::Key_Return);
    ui.press("cmdZa10");
    ui.press("OK");
    ui.answer("V nastavení osobní konfigurace není uvedeno IČP");
    EXPECT_EQ(db.rows<UCTYVYK>().count(), 2);
}

TEST_F(Charts, TheMedicalRecordQueuesThePatientAndTakesHisPayment)
{
    const FakePrinters printers;
    registerPrint();
    station.add(Patient()
                    .set(KARTA::jmeno, "Dvořák Petr")
                    .set(KARTA::rod_cis, "80-01-01/1238")
                    .set(KARTA::adr1, "Hlavní")
                    .set(KARTA::adr2, "Brno")
                    .set(KARTA::hpoj, "111"));
    ui.start([] { oApp.oSession->spustform("Karta"); });
    ui.page("Chorobopis (F11)");
    ui.press("cmdPoradnik");
    EXPECT_EQ(ui.text("txtAdresa"), "Brno,Hlavní");
    ui.enter("txtText", "Můstek");
    ui.press("OK");
    const auto entry = db.rows<PORADNIK>().first().value();
    EXPECT_EQ(entry[PORADNIK::jmeno] + " " + entry[PORADNIK::text] + " " + dtoc(entry[PORADNIK::datum]),
              "Dvořák Petr Můstek " + dtoc(today));

    ui.press("cmdPla");
    ui.choose("Zibopg1", " zadám sám dle ceníku");
    ui.press("OK");
    ui.enter("txtKod1", "10920");
    ui.choose("opgVarianta", "2 - ");
    ui.press("OK");
    EXPECT_EQ(ui.text("txtCena1"), "120,00");
    ui.press("OK");
    EXPECT_THAT(ui.windowText(), HasText("Účtenka"));
    ui.key(Qt::Key_Escape);
    const auto sheet = db.rows<PLATBY>().first().value();
    EXPECT_EQ(sheet[PLATBY::cena1] + sheet[PLATBY::cena2], 240);
    EXPECT_TRUE(sheet[PLATBY::ukonceno]);
}

TEST_F(Charts, APaidTreatmentShowsEachVariantsPriceOnceAndTakesTheChosenOne)
{
    const FakePrinters printers;
    registerPrint();
    station.add(RecordOf<CENIKVYK>()
                    .set(CENIKVYK::kod, "10500")
                    .set(CENIKVYK::naz, "Korunka")
                    .set(CENIKVYK::mfc, 500)
                    .set(CENIKVYK::pma1, 500)
                    .set(CENIKVYK::mfc2, 450)
                    .set(CENIKVYK::pma2, 120));
    station.add(Patient().set(KARTA::jmeno, "Dvořák Petr").set(KARTA::rod_cis, "80-01-01/1238"));
    ui.start([] { oApp.oSession->spustform("Karta"); });
    ui.page("Chorobopis (F11)");
    ui.press("cmdPla");
    ui.choose("Zibopg1", " zadám sám dle ceníku");
    ui.press("OK");
    ui.enter("txtKod1", "10500");
    // A price made of material alone reads as that price, not as the sum of the two.
    EXPECT_EQ(ui.text("lblCena1"), "500,00 Kč (z toho materiál 500,00 Kč)");
    EXPECT_EQ(ui.text("lblCena2"), "450,00 Kč (z toho materiál 120,00 Kč)");
    EXPECT_EQ(ui.text("lblCena3"), "0,00 Kč");
    ui.choose("opgVarianta", "1 - ");
    ui.press("OK");
    EXPECT_EQ(ui.text("txtCena1") + " | " + ui.text("txtCelkem"), "500,00 | 500,00");
    ui.press("OK");
    EXPECT_THAT(ui.windowText(), HasText("Účtenka"));
    ui.key(Qt::Key_Escape);
    const auto sheet = db.rows<PLATBY>().first().value();
    EXPECT_EQ(sheet[PLATBY::cena1], 500);
}

TEST_F(Charts, EnterOnAnOptionOfThePaymentConfirmsIt)
{
    const FakePrinters printers;
    registerPrint();
    station.add(Patient().set(KARTA::jmeno, "Dvořák Petr").set(KARTA::rod_cis, "80-01-01/1238"));
    for (const char* group : {"opgTypNovy", "opgTypHotKar"}) {
        ui.start([] { oApp.oSession->spustform("Karta"); });
        ui.page("Chorobopis (F11)");
        ui.press("cmdPla");
        ui.choose("Zibopg1", " zadám sám dle ceníku");
        ui.press("OK");
        ui.enter("txtKod1", "10920");
        ui.choose("opgVarianta", "2 - ");
        ui.press("OK");
        ui.choose(group, group == QString("opgTypNovy") ? "nový list ošetření" : "hotově");
        ui.key(Qt::Key_Return);
        EXPECT_THAT(ui.windowText(), HasText("Účtenka")) << group;
        ui.key(Qt::Key_Escape);
        ui.key(Qt::Key_Escape);
    }
    EXPECT_EQ(db.rows<PLATBY>().count(), 2);
}

TEST_F(Charts, TheMarksListKeepsADescriptionAndABasicCode)
{
    shipMarks();
    ui.start([] { oApp.oSession->spustform("znackyw"); });
    ui.choose("zibgrd1", "Vyčištění horní pozice");
    EXPECT_EQ(ui.find<QTableView>("zibgrd1").verticalHeader()->defaultSectionSize(), 29);
    ui.page("Karta");
    EXPECT_EQ(ui.text("znacka"), "00");
    ui.key(Qt::Key_Return, Qt::ControlModifier);
    ui.enter("kod1", "");
    ui.enter("kod18", "00920");
    ui.answer("Kód výkonu do 18 let nemůže být vyplněn, pokud je základní kód prázdný!");
    ui.type("kod18", "");
    ui.enter("popis", "");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    ui.answer("Popis značky nemůže být prázdný!");
    EXPECT_TRUE(ui.hasFocus("popis"));
    ui.enter("popis", "Vyčištění");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(commonDatabase().find(ZNACKYW::znacka, "00").value()[ZNACKYW::popis], "Vyčištění");
}

TEST_F(Charts, TheLaboratoriesListIsUpdatedOnlyToANewVersion)
{
    for (const QString offered : {"012", "000"}) {
        fconfig.cZibVerStomav.set("012");
        ui.open<dlg_aktlab>(offered);
        EXPECT_FALSE(ui.isChecked("chkStomav"));
        EXPECT_EQ(ui.isEnabled("chkStomav"), offered != "000");
        EXPECT_EQ(ui.widget("txtNovStomav").accessibleName() + " " + ui.text("txtNovStomav"), "Nová " + offered);
        ui.press("OK");
        ui.answer("Nevybrali jste ani jeden číselník!");
        ui.press("Storno");
    }

    fconfig.cZibVerStomav.set("011");
    const QString folder = documentsFolder() + "laboratore";
    ASSERT_OK(makeFolder(folder));
    ASSERT_OK(writeFile(joinPath(folder, "STOMAV.012"), encode(u"123456,Korunka celokeramická\r\n", CodePage::Ibm852)));
    ui.start([] { oApp.oSession->spustform("AktLab"); });
    ui.choose("Zibopg1", "aktualizace z počítače");
    ui.enter("txtAdresar", folder);
    ui.press("OK");
    EXPECT_TRUE(ui.isChecked("chkStomav"));
    ui.press("OK");
    ui.answer("Aktualizace číselníku stomatologických výrobků podle laboratoří byla provedena.");
    EXPECT_EQ(db.rows<STOMAV>().first().value()[STOMAV::naz], "Korunka celokeramická");
    EXPECT_EQ(fconfig.cZibVerStomav(), "012");
}

} // namespace
} // namespace zepir
