#include "agenda_fixture.h"
#include "framework/context/product.h"
#include "framework/context/settings.h"
#include "framework/ui/agenda/frmjed.h"
#include "platform/table/declaration.h"
#include "platform/widgets/notice.h"
#include "support/base/accidents.h"

#include <QThread>

namespace zepir {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

TEST_F(Agenda, JumpingByWordsNeitherCancelsNorSavesAnEdit)
{
    Accounts& form = open();
    control(Qt::Key_Insert);
    ui.keys("Malá Eva");
    control(Qt::Key_Left);
    control(Qt::Key_Left);
    control(Qt::Key_Left);
    control(Qt::Key_Right);
    ui.keys("Iva ");
    EXPECT_TRUE(form.luloz());
    ui.key(Qt::Key_End);
    control(Qt::Key_Right);
    EXPECT_EQ(storedNames().last(), "Malá Iva Eva");

    control(Qt::Key_Return);
    ui.keys("Jiná");
    control(Qt::Key_Left);
    ui.answer("odmítnout změny", "Ne");
    EXPECT_EQ(ui.text("Jméno"), "Jiná");
    control(Qt::Key_Left);
    ui.answer("odmítnout změny", "Ano");
    EXPECT_FALSE(form.luloz());
}

TEST_F(Agenda, APagesFirstControlTakesTheFocusOncePerVisitAndOnlyWhileEditing)
{
    using Call = Accounts::FocusCall;
    Accounts& form = open();
    ui.page("Karta");
    ui.widget("Pojišťovna").setFocus();
    EXPECT_EQ(form.set_focus(Call::Again), nullptr) << "nothing is typed while browsing";
    EXPECT_TRUE(ui.hasFocus("Pojišťovna"));

    press("zmena");
    QWidget* const first = &ui.widget("Jméno");
    EXPECT_EQ(form.set_focus(), first);
    EXPECT_TRUE(ui.hasFocus("Jméno"));
    ui.widget("Pojišťovna").setFocus();
    EXPECT_EQ(form.set_focus(), nullptr) << "once a visit of the page";
    EXPECT_TRUE(ui.hasFocus("Pojišťovna"));
    EXPECT_EQ(form.set_focus(Call::LookUp), first);
    EXPECT_TRUE(ui.hasFocus("Pojišťovna"));
    EXPECT_EQ(form.set_focus(Call::Again), first);
    EXPECT_TRUE(ui.hasFocus("Jméno"));

    ui.widget("Pojišťovna").setFocus();
    ui.page("Výkony");
    ui.page("Karta");
    EXPECT_TRUE(ui.hasFocus("Jméno")) << "a new visit";

    form.lZibSetFocus = false;
    EXPECT_EQ(form.set_focus(Call::Again), nullptr);
    aplconfig.lZibSetFocus.set(true);
    EXPECT_EQ(form.set_focus(Call::Again), first) << "the installation's wish is enough";
    form.showPage(0);
    EXPECT_EQ(form.set_focus(Call::Again), nullptr) << "nothing on the list";
    aplconfig.lZibSetFocus.set(false);
}

TEST_F(Agenda, AddsEditsCancelsAndDeletesByKeyboard)
{
    Accounts& form = open();
    control(Qt::Key_Insert);
    EXPECT_FALSE(form.Zibpgf1.isTabEnabled(frmhlav::kListPage));
    ui.keys("Dvořák");
    control(Qt::Key_Right);
    EXPECT_EQ(storedNames().last(), "Dvořák") << "what is still being typed is saved";
    EXPECT_TRUE(form.Zibpgf1.isTabEnabled(frmhlav::kListPage));

    ui.keys("x");
    EXPECT_EQ(ui.text("Jméno"), "Dvořák") << "browsing is read-only";
    control(Qt::Key_Return);
    ui.keys("Jiný");
    ui.key(Qt::Key_Escape);
    ui.answer("odmítnout změny", "Ano");
    EXPECT_EQ(ui.text("Jméno"), "Dvořák");

    control(Qt::Key_Delete);
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    EXPECT_EQ(storedNames().size(), 3);
    EXPECT_EQ(ui.text("Jméno"), "Černá");
    EXPECT_THAT(history(), ElementsAre(3, 2));
    EXPECT_THAT(journal(), AllOf(HasText("ULOZ=frmUcty"), HasText("ZPET=frmUcty")));

    ui.key(Qt::Key_Escape);
    EXPECT_EQ(oApp.oSession->dej_pocforms(), 0);
    EXPECT_EQ(activeToolbarClient(), nullptr);
}

TEST_F(Agenda, StornoGetsThroughAValueThatWouldBeRefused)
{
    Accounts& form = open();
    control(Qt::Key_Return);
    ui.type("Pojišťovna", "999");
    press("vratit");
    EXPECT_FALSE(form.luloz());
    EXPECT_EQ(ui.text("Pojišťovna"), "111");
    EXPECT_EQ(station.db().rows<UCTY>().matching(UCTY::hpoj, "999").count(), 0);
}

TEST_F(Agenda, EveryRouteTestsTheRight)
{
    Accounts& form = open();
    for (const auto& [level, button, key] :
         {std::tuple(29, "tisk", Qt::Key_Down), std::tuple(39, "pridejh", Qt::Key_Insert),
          std::tuple(49, "zmena", Qt::Key_Return), std::tuple(69, "vymazh", Qt::Key_Delete)}) {
        uprava.iZibCisel.set(level + 1);
        EXPECT_TRUE(form.buttonState(button).isAvailable()) << button;
        uprava.iZibCisel.set(level);
        EXPECT_FALSE(form.buttonState(button).visible) << button;
        // What the window offers at some level is refused at his, by the button and the key alike.
        press(button);
        ui.answer("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
        control(key);
        ui.answer("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
        EXPECT_FALSE(form.luloz()) << button;
    }
    EXPECT_EQ(form.printed, 0);

    uprava.iZibCisel.set(30);
    press("copydok");
    ui.answer("V této evidenci nemáte právo vytvářet doklady!");

    uprava.iZibCisel.set(int(Access::None));
    ui.start([] { EXPECT_EQ(oApp.oSession->spustform("Ucty"), nullptr); });
    ui.answer("Do této evidence nemáte přístup!");
}

TEST_F(Agenda, RecordOfAnotherStationIsRefusedAndThenReadAgain)
{
    auto theirs = station.otherStation().cursor<UCTY>();
    ASSERT_TRUE(theirs.lock());
    Accounts& form = open();
    press("zmena");
    ui.answer("Tento záznam právě někdo mění.");
    EXPECT_EQ(form.activePage(), frmhlav::kListPage);

    theirs.set(UCTY::hjmeno, "Nováková");
    theirs.unlockAll();
    press("zmena");
    EXPECT_EQ(ui.text("Jméno"), "Nováková");
    EXPECT_FALSE(theirs.lock());
    press("vratit");
    EXPECT_TRUE(theirs.lock());

    theirs.remove();
    theirs.unlockAll();
    press("zmena");
    ui.answer("mezitím někdo vymazal");
    EXPECT_FALSE(form.luloz());
}

TEST_F(Agenda, RecordEditedInAnotherProcessIsRefusedUntilItIsSaved)
{
    const QString goOn = station.dataSource() + "go-on";
    ChildProcess colleague([&](const auto& signal) {
        auto theirs = station.otherStation().cursor<UCTY>();
        if (!theirs.lock())
            throw std::runtime_error("the record is not free");
        signal();
        while (!fileExists(goOn))
            QThread::msleep(5);
        theirs.set(UCTY::hjmeno, "Nováková");
    });
    ASSERT_TRUE(colleague.waitForSignal());
    Accounts& form = open();
    press("zmena");
    ui.answer("Tento záznam právě někdo mění.");
    press("vymazh");
    ui.answer("vymazat", "Ano");
    ui.answer("Tento záznam právě někdo mění.");

    ASSERT_OK(writeFile(goOn, {}));
    ASSERT_TRUE(colleague.waitForEnd());
    press("zmena");
    EXPECT_TRUE(form.luloz());
    EXPECT_EQ(ui.text("Jméno"), "Nováková");
}

TEST_F(Agenda, CallerFillsANewRecordAndItsLineItself)
{
    Accounts& form = open();
    Cursor& twin = form.session().open<UCTY>(station.db(), Buffering::OptimisticTable, "twin");
    form.konk_alias(twin);
    twin.set("hjmeno", "Zahozená");

    ui.start([&] { EXPECT_TRUE(form.pridejh2()); });
    EXPECT_EQ(form.ucty[UCTY::hciv], "") << "it gets no defaults";
    form.ucty.set(UCTY::hciv, "8");
    ui.start([&] { form.zmena(); });
    ui.page("Výkony");
    ui.start([&] { EXPECT_TRUE(form.pridejv2()); });
    form.vykony.set(UCTYVYK::vkod, "09543");
    press("uloz");

    EXPECT_EQ(station.db().find(UCTYVYK::hciv, "8").value()[UCTYVYK::vkod], "09543");
    EXPECT_THAT(storedNames(), ElementsAre("Novák", testing::_, "Černá", ""));
}

TEST_F(Agenda, FailedSaveStoresNothingAndKeepsTheEntries)
{
    Accounts& form = open();
    press("pridejh");
    ui.type("Jméno", "Dvořák");
    form.inTransaction = [&] {
        station.db().rows<UCTYVYK>().remove();
        form.bug_add("Chybí sazba.");
    };
    press("uloz");
    ui.answer("Chyby při ukládání dokladu");

    // The line's id is taken, so writing fails after the header has been written.
    form.inTransaction = [&] { form.vykony.append(form.vykony.blank().set(UCTYVYK::id, 1)); };
    press("uloz");
    ui.answer("Nepodařilo se uložit změny!");
    EXPECT_THAT(journal(), AllOf(HasText("F3Sx=frmUcty"), HasText("ULOx=frmUcty"), Not(HasText("ULOZ="))));
    EXPECT_EQ(storedNames().size(), 3);
    EXPECT_EQ(station.db().rows<UCTYVYK>().count(), 2);
    EXPECT_THAT(history(), ElementsAre());

    form.inTransaction = [&] { form.vykony.revert(); };
    press("uloz");
    EXPECT_EQ(storedNames().last(), "Dvořák");
}

TEST_F(Agenda, WorkAfterTheCommitWaitsForAnotherStationUntilTheUserGivesUp)
{
    Accounts& form = open();
    auto& others = form.session().open<UCTYVYK>(station.db(), Buffering::OptimisticTable, "others");
    others.setLockWait({});
    auto theirs = station.otherStation().cursor<UCTYVYK>();
    ASSERT_TRUE(theirs.lock());
    form.afterCommit = [&] { others.set(UCTYVYK::vkod, "99999"); };

    press("zmena");
    ui.type("Jméno", "Nováková");
    press("uloz");
    ui.answer("Přejete si ještě dále čekat?", "Ano");
    ui.answer("Přejete si ještě dále čekat?", "Ne");
    EXPECT_GE(Clock::ticks(), std::chrono::seconds(60));
    EXPECT_EQ(storedNames().first(), "Nováková");
    EXPECT_FALSE(form.luloz() || form.hasChanges());
}

TEST_F(Agenda, LinesFollowTheRecordAndAreSavedWithIt)
{
    Accounts& form = open();
    EXPECT_FALSE(form.buttonState("pridejv").visible);
    ui.page("Výkony");
    press("dalsih");
    EXPECT_EQ(form.vykony[UCTYVYK::vkod], "01022");
    EXPECT_FALSE(form.buttonState("pridejv").enabled);

    press("zmena");
    control(Qt::Key_Delete);
    ui.answer("vymazat", "Ano");
    control(Qt::Key_Insert);
    ui.keys("09543");
    EXPECT_TRUE(station.db().matching(UCTYVYK::vkod, "01022").exists());

    // The header is unchanged, and still the question comes.
    ui.page("Karta");
    press("fkonec");
    ui.answer("Chcete uložit změny?", "Storno");
    ui.closeWindow();
    ASSERT_TRUE(form.luloz());
    press("fkonec");
    ui.answer("Chcete uložit změny?", "Ano");
    const auto lines = station.db().matching(UCTYVYK::hciv, "2").toList();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0][UCTYVYK::vkod], "09543");
}

TEST_F(Agenda, DeletingALineThatIsNotThereSaysWhy)
{
    Accounts& form = open();
    ui.page("Výkony");
    press("dalsih");
    press("zmena");
    control(Qt::Key_Delete);
    ui.answer("vymazat", "Ano");
    control(Qt::Key_Delete);
    EXPECT_EQ(currentNotice(), "Není co mazat...");

    control(Qt::Key_Insert);
    ui.keys("09543");
    form.vykony.last();
    form.vykony.next();
    control(Qt::Key_Delete);
    ui.answer("Není vybrán žádný záznam.");
    EXPECT_EQ(form.vykony.count(), 1);
    ui.key(Qt::Key_Escape);
    ui.answer("odmítnout změny", "Ano");
}

TEST_F(Agenda, UntouchedNewRecordIsNeverLeftPending)
{
    Accounts& form = open();
    press("dalsih");
    press("pridejh");
    press("fkonec");
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ne");
    EXPECT_TRUE(form.luloz());

    ui.start([&] { EXPECT_EQ(form.chcesulozit(), Answer::No); });
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    EXPECT_FALSE(form.hasChanges());
    EXPECT_EQ(form.ucty[UCTY::hciv], "2");
    EXPECT_EQ(storedNames().size(), 3);
}

TEST_F(Agenda, RecordIsDeletedWithItsLinesOrNotAtAll)
{
    Accounts& form = open();
    auto theirs = station.otherStation().cursor<UCTYVYK>();
    ASSERT_TRUE(theirs.lock());
    form.vykony.setLockWait({});
    press("vymazh");
    ui.answer("vymazat", "Ano");
    ui.answer("Nepodařilo se uložit změny!");
    EXPECT_FALSE(form.hasChanges());
    EXPECT_EQ(form.erasedFiles, 0);
    EXPECT_EQ(storedNames().size(), 3);

    theirs.unlockAll();
    press("vymazh");
    ui.answer("vymazat", "Ano");
    EXPECT_EQ(station.db().rows<UCTYVYK>().count(), 1);
    EXPECT_EQ(form.ucty[UCTY::hciv], "2");
    EXPECT_EQ(form.erasedFiles, 1);
}

TEST_F(Agenda, FormWithoutPagesDropsTheFilterToAddARecord)
{
    struct Plain : frmjed {
        Plain() : frmjed("frmJed", "Účty")
        {
            actions.offer({AgendaAction::pridejh, AgendaAction::uloz});
            body().field("Jméno", {open<UCTY>(), UCTY::hjmeno});
        }
    };
    auto& form = ui.open<Plain>();
    ui.start([&] { form.setUserFilter(UCTY::hciv == "2"); });
    press("pridejh");
    ui.type("Jméno", "Dvořák");
    press("uloz");
    EXPECT_EQ(form.mainTable().count(), 4);
    EXPECT_THAT(history(), ElementsAre()) << "only list agendas keep a history";
}

TEST_F(Agenda, RefusingPlugInLeavesNothingBehind)
{
    QString refused;
    agendaServices().load_plugins = [&](QWidget&) { return [&](const QString& event) { return event != refused; }; };
    Accounts& form = open();
    refused = "PRIDEJ_HLAVNI";
    press("pridejh");
    EXPECT_FALSE(form.luloz() || form.hasChanges());

    ui.page("Výkony");
    press("zmena");
    refused = "PRIDEJ_VEDLEJSI";
    press("pridejv");
    EXPECT_FALSE(form.hasChanges());
    refused = "SAVE";
    press("uloz");
    EXPECT_TRUE(form.luloz());

    // A refused cancel keeps the list out of reach until the next save or cancel.
    refused = "VRATIT";
    press("vratit");
    EXPECT_FALSE(form.luloz());
    EXPECT_FALSE(form.Zibpgf1.isTabEnabled(frmhlav::kListPage));
    refused.clear();
    press("zmena");
    press("uloz");
    EXPECT_TRUE(form.Zibpgf1.isTabEnabled(frmhlav::kListPage));
    agendaServices() = {};
}

TEST_F(Agenda, CopyIsANewRecordUntilItIsCancelled)
{
    Accounts& form = open();
    press("dalsih");
    press("copydok");
    EXPECT_EQ(form.ucty[UCTY::id], 4);
    EXPECT_EQ(ui.text("Pojišťovna"), "111");
    press("vratit");
    EXPECT_EQ(form.ucty[UCTY::id], 2);

    // A template copies the lines that the macro FK_ID links.
    using Macro = zibkolekce::Macro;
    station.db().matching(UCTYVYK::hciv, "2").set(UCTYVYK::id_hlava, 2);
    form.Zibcopyrec.table()
        .set(UCTY::id, Macro::ID)
        .set(UCTY::hdat, Macro::APLDATUM)
        .set(UCTY::hciv, Value(QString("7")));
    form.Zibcopyrec.subtable(form.vykony)
        .set(UCTYVYK::id, Macro::ID)
        .set(UCTYVYK::id_hlava, Macro::FK_ID)
        .set(UCTYVYK::hciv, Value(QString("7")));
    press("copydok");
    press("uloz");
    const auto copy = station.db().find(UCTY::hciv, "7").value();
    EXPECT_EQ(copy[UCTY::hdat], Clock::today());
    EXPECT_EQ(station.db().find(UCTYVYK::id_hlava, copy[UCTY::id]).value()[UCTYVYK::vkod], "01022");
    EXPECT_EQ(station.db().rows<UCTYVYK>().count(), 3);
}

TEST_F(Agenda, PlainCopyGivesTheWorkingDateToEveryDateNamedDatum)
{
    const TableDef dated = parseTable("table TERMINY\n    id I\n    id_hlava I\n    id_text C(5)\n    cislo C(10)\n"
                                      "    datum D\n    datum1 D\n    datumod D\n    zapldatum D\n    tag id")
                               .orThrow();
    Cursor rows = Database::create(station.dataSource() + "terminy.dbc", {dated}).orThrow().cursor();
    const QDate old(2020, 1, 31);
    Record row = Record(dated).set("id", 7).set("id_hlava", 3).set("id_text", "X1").set("cislo", "2020/7");
    for (const char* field : {"datum", "datum1", "datumod", "zapldatum"})
        row.set(field, old);
    rows.append(row);
    rows.first();
    oApp.oMojeAplikace->setDatum(QDate(2025, 4, 1));

    ASSERT_TRUE(zibkolekce().copyrec(rows));
    EXPECT_NE(rows.get<int>("id"), 7);
    EXPECT_EQ(rows.get<int>("id_hlava"), 0);
    EXPECT_EQ(rows.get<QString>("id_text"), "X1") << "a link of text is no number to clear";
    EXPECT_EQ(rows.get<QString>("cislo"), "2020/7");
    for (const char* field : {"datum", "datum1", "datumod"})
        EXPECT_EQ(rows.get<QDate>(field), QDate(2025, 4, 1)) << field;
    EXPECT_EQ(rows.get<QDate>("zapldatum"), old);
}

TEST_F(Agenda, ATemplateLinksTheLinesByItsLastFkIdEntry)
{
    using Macro = zibkolekce::Macro;
    const TableDef heads = parseTable("table HLAVY\n    id I\n    tag id").orThrow();
    const TableDef lines = parseTable("table RADKY\n    id I\n    id_hlava I\n    id_jiny I\n    tag id").orThrow();
    const Database database = Database::create(station.dataSource() + "kopie.dbc", {heads, lines}).orThrow();
    Cursor main = database.cursor("HLAVY");
    Cursor rows = database.cursor("RADKY");
    main.append(Record(heads).set("id", 7));
    rows.append(Record(lines).set("id", 1).set("id_hlava", 7).set("id_jiny", 0));
    main.first();

    zibkolekce copy;
    copy.table().set("id", Macro::ID);
    copy.subtable(rows).set("id_jiny", Macro::FK_ID).set("id", Macro::ID).set("id_hlava", Macro::FK_ID);
    ASSERT_TRUE(copy.copyrec(main));
    EXPECT_EQ(rows.allRows().matching("id_hlava", main.get<int>("id")).toList().size(), 1);
}

TEST_F(Agenda, TheSaveQuestionIsSkippedOnlyOnceWhenTheFormSaysAndWhileLinesOfANewRecordAreEntered)
{
    Accounts& form = open();
    const auto ask = [&] {
        Answer answer = Answer::Cancel;
        ui.start([&] { answer = form.chcesulozit(); });
        return answer;
    };
    press("zmena");
    ui.type("Jméno", "Nováková");
    form.lnemsgchcesulozit = true;
    EXPECT_EQ(ask(), Answer::Yes);
    EXPECT_EQ(storedNames().first(), "Nováková");
    EXPECT_FALSE(form.lnemsgchcesulozit);

    press("zmena");
    ui.type("Jméno", "Horák");
    ui.start([&] { form.chcesulozit(); });
    ui.answer("Chcete uložit změny?", "Ne");
    EXPECT_EQ(storedNames().first(), "Nováková");
    EXPECT_FALSE(form.luloz());

    press("pridejh");
    ui.type("Jméno", "Dvořák");
    ui.page("Výkony");
    control(Qt::Key_Insert);
    ui.keys("09543");
    EXPECT_EQ(ask(), Answer::Yes);
    EXPECT_FALSE(form.luloz());
    EXPECT_EQ(storedNames().last(), "Dvořák");
    EXPECT_TRUE(station.db().matching(UCTYVYK::vkod, "09543").exists());
}

TEST_F(Agenda, WithoutTheRightHandKeysAndWithoutRecordsToWorkOnTheActionsStayOff)
{
    Accounts& form = open();
    uziconfig.lZibHotKeyR.set(false);
    control(Qt::Key_Insert);
    control(Qt::Key_Delete);
    control(Qt::Key_Return);
    EXPECT_FALSE(form.luloz());
    EXPECT_EQ(storedNames().size(), 3);
    uziconfig.lZibHotKeyR.set(true);

    form.actions.lpzmena = false;
    for (const char* button : {"zmena", "vymazh", "filtr", "hledej"})
        EXPECT_FALSE(form.buttonState(button).enabled) << button;
    EXPECT_TRUE(form.buttonState("pridejh").isAvailable());
    EXPECT_TRUE(form.buttonState("suma").isAvailable());
}

} // namespace
} // namespace zepir
