#include "framework/context/aplikace.h"
#include "framework/context/form_host.h"
#include "framework/context/registry.h"
#include "framework/context/rights.h"
#include "framework/context/sezeni.h"
#include "framework/print/module.h"
#include "framework/sys/passwords.h"
#include "framework/ui/base/row_markers.h"
#include "framework/ui/dialogs/period_dialogs.h"
#include "framework/ui/grid/zibgrd.h"
#include "practice/accounts/document_numbers.h"
#include "practice/accounts/module.h"
#include "practice/attachments/module.h"
#include "practice/core/settings.h"
#include "practice/office/maintenance.h"
#include "practice/office/module.h"
#include "practice/office/patient_lists.h"
#include "practice/patients/karta.h"
#include "practice/patients/module.h"
#include "practice/payments/module.h"
#include "practice/register/module.h"
#include "support/driver/driver.h"
#include "support/os/desktop.h"
#include "support/print/fake_printers.h"
#include "support/print/report_text.h"
#include "support/server/http_server.h"
#include "support/surgery/surgery.h"
#include "tables/chorob.h"
#include "tables/hpn.h"
#include "tables/media.h"
#include "tables/platby.h"
#include "tables/platbyr.h"
#include "tables/ucty.h"
#include "tables/uctyleky.h"
#include "tables/uctyvyk.h"
#include "tables/ukoly.h"
#include "tables/vykaza.h"

#include <QScopeGuard>
#include <QTableView>
#include <QTest>

#include <ranges>

namespace zepir {
namespace {

struct Office : Surgery {
    Office()
    {
        registerAccounts();
        registerPatients();
        registerPatientTools();
        registerPayments();
        registerPrint();
        registerOffice();
    }

    void addTask(const QString& task, QDate given, QDate due, QDate done = {}, QString komu = oApp.cUzivatel)
    {
        station.add(RecordOf<UKOLY>()
                        .set(UKOLY::ukol, task)
                        .set(UKOLY::zadano, given)
                        .set(UKOLY::termin, due)
                        .set(UKOLY::splneno, done)
                        .set(UKOLY::komu, komu)
                        .set(UKOLY::jmeno, oApp.cUzivatel)
                        .set(UKOLY::upozorneni, true));
    }

    /// The text of the print that the action opens for the period.
    QString printed(const char* action, const QString& from, const QString& to)
    {
        ui.start([action] { menuActions().run(action); });
        ui.enter("txtOd", from);
        ui.enter("txtDo", to);
        ui.press("OK");
        const QString text = ui.windowText();
        ui.key(Qt::Key_Escape);
        return text;
    }

    const FakePrinters printers;
    Driver ui;
};

TEST_F(Office, TaskPrintsTakeTheirPeriodWithBothEnds)
{
    addTask("Objednat materiál", QDate(2025, 1, 1), QDate(2025, 2, 1));
    addTask("Revize přístroje", QDate(2025, 4, 5), QDate(2025, 4, 20), QDate(2025, 4, 6));
    addTask("Školení", QDate(2024, 12, 31), QDate(2025, 3, 1));
    oApp.oPub.set(publics::cOdDo, QString("Od 01.01.2025 do 05.04.2025"));
    const auto ukol13 = reportText(
        {.report = "Ukol13",
         .condition = Expr::field("zadano") >= QDate(2025, 1, 1) && Expr::field("zadano") <= QDate(2025, 4, 5)});
    EXPECT_THAT(ukol13, HasText("Objednat materiál"));
    EXPECT_THAT(ukol13, HasText("Revize přístroje"));
    EXPECT_THAT(ukol13, testing::Not(HasText("Školení")));

    ui.start([] { menuActions().run("ukol14"); });
    EXPECT_EQ(ui.title(), "Tisk seznamu nesplněných úkolů");
    ui.press("OK");
    EXPECT_TRUE(ui.has("dlgtisk") || ui.window().objectName() == "dlgtisk");
    ui.key(Qt::Key_Escape);
    const auto ukol14 =
        reportText({.report = "Ukol14",
                    .condition = Expr::field("termin") >= QDate(2025, 1, 1) &&
                                 Expr::field("termin") <= QDate(2025, 4, 30) && Expr::field("splneno") == QDate()});
    EXPECT_THAT(ukol14, HasText("Objednat materiál"));
    EXPECT_THAT(ukol14, testing::Not(HasText("Revize přístroje")));
}

TEST_F(Office, TheDueTasksOpenFromTheMenuAlsoWithNoneDueAndMarkATaskDone)
{
    ui.start([] { menuActions().run("ukoldul"); });
    EXPECT_EQ(ui.title(), "Připomenutí úkolů");
    ui.press("OK");
    EXPECT_TRUE(ui.hasReturned());

    addTask("Objednat materiál", QDate(2025, 4, 1), QDate(2025, 4, 5));
    ui.start([] { menuActions().run("ukoldul"); });
    ui.press("cmdSplneno");
    EXPECT_EQ(db.rows<UKOLY>().first().value()[UKOLY::splneno], today);
    ui.press("OK");
}

TEST_F(Office, ATaskIsWrittenAndFinishedInItsAgenda)
{
    ui.start([] { oApp.oSession->spustform("Ukoly1n"); });
    ui.key(Qt::Key_Insert, Qt::ControlModifier);
    ui.enter("txtUkol", "Zavolat technika");
    ui.enter("txtTermin", "01.04.2025");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    ui.answer("Termín úkolu nemůže předcházet datu jeho zadání!");
    ui.enter("txtTermin", "10.04.2025");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    auto task = db.rows<UKOLY>().first().value();
    EXPECT_EQ(task[UKOLY::zadano], today);
    EXPECT_EQ(task[UKOLY::komu], oApp.cUzivatel);
    EXPECT_FALSE(task[UKOLY::splneno].isValid());
    ui.press("cmdSplneno");
    EXPECT_EQ(db.rows<UKOLY>().first().value()[UKOLY::splneno], today);
    EXPECT_FALSE(ui.isEnabled("cmdSplneno"));
}

TEST_F(Office, TheTasksAskTheirOwnRightAndAViewerMarksNoTaskDone)
{
    addTask("Objednat materiál", QDate(2025, 4, 1), QDate(2025, 4, 5));
    const auto reset = qScopeGuard([] {
        uprava.iZibUkoly.set(90);
        uprava.iZibObsluha.set(90);
    });
    // The tasks are not the practice's service agendas: closing those leaves the tasks open.
    uprava.iZibObsluha.set(int(Access::None));
    ui.start([] { oApp.oSession->spustform("Ukoly1n"); });
    EXPECT_EQ(ui.title(), "Evidence úkolů");
    ui.closeWindow();
    uprava.iZibObsluha.set(90);
    uprava.iZibUkoly.set(int(Access::None));
    ui.start([] { oApp.oSession->spustform("Ukoly1n"); });
    ui.answer("Vaše přístupová práva nepovolují vstup do této agendy.");
    EXPECT_TRUE(ui.hasReturned());

    uprava.iZibUkoly.set(int(Access::View));
    ui.start([] { oApp.oSession->spustform("Ukoly1n"); });
    ui.press("cmdSplneno");
    ui.answer("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
    EXPECT_FALSE(db.rows<UKOLY>().first().value()[UKOLY::splneno].isValid());
    EXPECT_TRUE(ui.isEnabled("cmdSplneno"));
    ui.closeWindow();

    // Every other door to the tasks asks the same right: the reminder's button, and the prints of all users' tasks.
    ui.start([] { menuActions().run("ukoldul"); });
    ui.press("cmdSplneno");
    ui.answer("Úkol se nepodařilo uložit.\nPro uskutečnění této operace nemáte dostatečné oprávnění!");
    EXPECT_FALSE(db.rows<UKOLY>().first().value()[UKOLY::splneno].isValid());
    ui.press("OK");
    for (const char* print : {"ukol13", "ukol14", "ukol15"}) {
        ui.start([print] { menuActions().run(print); });
        ui.answer("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
        EXPECT_TRUE(ui.hasReturned()) << print;
    }
    EXPECT_TRUE(printers.jobs.empty());
}

TEST_F(Office, ATaskMarkTurnsTheOneTaskListToItsTaskAmongTheUsersTasksOfTheRecord)
{
    addTask("Objednat kontrolu", today, today.addDays(7));
    addTask("Poslat zprávu", today, today.addDays(3));
    addTask("Zavolat pacientovi", today, today.addDays(1));
    addTask("Vyúčtovat", today, today.addDays(2), {}, "Sestra");
    const auto idOf = [&](const char* task) {
        return db.rows<UKOLY>().where(UKOLY::ukol == task).first().value()[UKOLY::id];
    };
    // The record's links: its own tasks and one of another user; the first task is another record's.
    for (const auto& [record, task] :
         {std::pair{7, "Poslat zprávu"}, {7, "Zavolat pacientovi"}, {7, "Vyúčtovat"}, {8, "Objednat kontrolu"}})
        station.add(RecordOf<MEDIA>()
                        .set(MEDIA::table, "karta")
                        .set(MEDIA::id_table, record)
                        .set(MEDIA::addr_typ, 5)
                        .set(MEDIA::address, QString::number(idOf(task))));
    const auto taskLists = [] {
        return std::ranges::count_if(oApp.oSession->openForms(),
                                     [](const OpenForm& open) { return open.form->objectName() == "FrmUkoly1n"; });
    };

    // The mark is clicked in the list of another agenda, which stays open beside the task list.
    ui.start([] { oApp.oSession->spustform("Karta"); });
    QWidget* card = &ui.window();
    for (int click = 0; click < 2; ++click) {
        ui.start([card] { bringToFront(card); });
        ASSERT_EQ(&ui.window(), card);
        ui.start([] { openTaskOfRow("Karta", 7); });
        EXPECT_EQ(ui.title(), "Evidence úkolů");
        EXPECT_EQ(ui.text("txtUkol"), "Poslat zprávu");
        EXPECT_EQ(ui.items("Zibgrd1").size(), 2) << "not another user's task, nor another record's";
        EXPECT_EQ(taskLists(), 1) << "a second click opens no second list";
    }
}

TEST_F(Office, EachMarkOfTheListOpensWhatItShows)
{
    registerAttachments();
    const FakeDesktop desktop;
    const TempFolder media;
    media.write("nalez.pdf", "%PDF");
    fconfig.cZibMMDir.set(media.path());
    addTask("Objednat kontrolu", today, today.addDays(7));
    addTask("Vyúčtovat", today, today.addDays(2), {}, "Sestra");
    const auto idOf = [&](const char* task) {
        return db.rows<UKOLY>().where(UKOLY::ukol == task).first().value()[UKOLY::id];
    };
    const Patient patient = addPatient();
    station.add(
        RecordOf<CHOROB>().set(CHOROB::id, 78).set(CHOROB::id_hlava, patient[KARTA::id]).set(CHOROB::text, "Úkol"));
    // The file was attached before the task was linked, so it is the card's first attachment.
    const auto link = [&](int id, const QString& table, int record, int kind, const QString& address, QString user) {
        station.add(RecordOf<MEDIA>()
                        .set(MEDIA::id, id)
                        .set(MEDIA::table, table)
                        .set(MEDIA::id_table, record)
                        .set(MEDIA::addr_typ, kind)
                        .set(MEDIA::address, address)
                        .set(MEDIA::visible, true)
                        .set(MEDIA::user, user));
    };
    link(1, "KARTA", patient[KARTA::id], 1, "nalez.pdf", oApp.cUzivatel);
    link(2, "KARTA", patient[KARTA::id], 5, QString::number(idOf("Objednat kontrolu")), oApp.cUzivatel);
    link(3, "CHOROB", 78, 5, QString::number(idOf("Vyúčtovat")), "Sestra");
    const auto pressMark = [&](QTableView& view, int markColumn, const QString& text) {
        const QAbstractItemModel& rows = *view.model();
        int line = 0;
        while (line + 1 < rows.rowCount() && !std::ranges::any_of(std::views::iota(0, rows.columnCount()), [&](int at) {
                   return rows.index(line, at).data().toString().startsWith(text);
               }))
            ++line;
        const QModelIndex mark = rows.index(line, markColumn);
        ASSERT_FALSE(mark.data(Qt::DecorationRole).value<QIcon>().isNull());
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(mark).center());
    };

    ui.start([] { oApp.oSession->spustform("Karta"); });
    auto* card = dynamic_cast<frmKarta*>(&ui.window());
    ASSERT_TRUE(card);
    const std::vector<GridColumn*> columns = card->Zibgrd1().columns();
    pressMark(card->Zibgrd1().view(),
              int(std::ranges::find(columns, card->Zibgrd1().findColumn("sponka")) - columns.begin()), "Novák");
    EXPECT_EQ(ui.title(), "Evidence úkolů") << "the task mark opens the task, not the file";
    EXPECT_EQ(ui.text("txtUkol"), "Objednat kontrolu");
    EXPECT_TRUE(desktop.opened.isEmpty());

    // On the records page a paper clip stands over another user's task link, and opens nothing.
    ui.start([card] { bringToFront(card); });
    ui.page("Chorobopis (F11)");
    pressMark(dynamic_cast<QTableView&>(ui.widget("grdChorob")), 0, "Úkol");
    EXPECT_EQ(&ui.window(), card) << "the task list is not turned to another user's task";
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(Office, EachMaintenanceFormTestsItsRight)
{
    struct Case {
        const Right& area;
        int level;
        const char* action;
        QString answer; ///< empty when the form opens
    };
    const QString deletion = "Vaše přístupová práva nepovolují provádět mazání zápisů.";
    const Case cases[] = {
        {uprava.iZibVykaz, 70, "vymaznp", {}},
        {uprava.iZibVykaz, 70, "vymazdop", {}},
        {uprava.iZibVykaz, 60, "vymaznp", deletion},
        {uprava.iZibVykaz, 60, "vymazdop", deletion},
        {uprava.iZibOrdin, 60, "precen", {}},
        {uprava.iZibOrdin, 60, "zmenzp", {}},
        {uprava.iZibOrdin, 60, "zmenrc", {}},
        {uprava.iZibOrdin, 60, "precis", {}},
        {uprava.iZibOrdin, 60, "rozodb", {}},
        {uprava.iZibOrdin, 50, "precis", "Vaše přístupová práva nepovolují provádět opravy zápisů."},
        {uprava.iZibOrdin, 50, "rozodb", "Vaše přístupová práva nepovolují provádět opravy zápisů."},
        {uprava.iZibOrdin, 60, "vymazuct", deletion},
        {uprava.iZibOrdin, 60, "vymazpac", deletion},
        {uprava.iZibOrdin, 60, "vymazlab", "Vaše přístupová práva nepovolují mazání zápisů."},
        {uprava.iZibPlatby, 60, "vymazpla", deletion},
    };
    for (const Case& tested : cases) {
        tested.area.set(tested.level);
        ui.start([&] { menuActions().run(tested.action); });
        if (tested.answer.isEmpty()) {
            EXPECT_TRUE(ui.hasWindow()) << tested.action;
            ui.press("Storno");
        } else {
            ui.answer(tested.answer);
        }
        EXPECT_TRUE(ui.hasReturned()) << tested.action;
        tested.area.set(90);
    }
    EXPECT_EQ(oApp.oMojeAplikace->nHelpId, 505300);

    aplconfig.lZibGdpr.set(true);
    uprava.iZibKartot.set(50);
    ui.start([] { menuActions().run("narozky"); });
    ui.answer("Vaše přístupová práva nepovolují provádět tisky a exporty v souvislosti s nařízením o ochraně osobních "
              "údajů (GDPR).");
    aplconfig.lZibGdpr.set(false);
    ui.start([] { menuActions().run("narozky"); });
    EXPECT_EQ(ui.title(), "Narozeniny pacientů");
    ui.press("Storno");
    uprava.iZibKartot.set(90);
}

TEST_F(Office, ADeletionThatMeetsALockedRowChangesNothing)
{
    for (const int day : {1, 2, 3}) {
        const auto sheet = station.add(RecordOf<PLATBY>()
                                           .set(PLATBY::cislo, dejcislo(db).value())
                                           .set(PLATBY::datum1, QDate(2025, 3, day))
                                           .set(PLATBY::ukonceno, day != 3));
        station.add(RecordOf<PLATBYR>().set(PLATBYR::id_hlava, sheet[PLATBY::id]).set(PLATBYR::vkod, "A"));
    }
    Database other = station.otherStation();
    CursorOf<PLATBY> theirs = other.cursor<PLATBY>();
    ASSERT_TRUE(theirs.seek(PLATBY::tags::cislo, KeyValues("0000002")));
    ASSERT_TRUE(theirs.lock());
    EXPECT_FALSE(removeClosedSheets(db, QDate(2025, 3, 31)));
    EXPECT_EQ(db.rows<PLATBY>().count(), 3);
    EXPECT_EQ(db.rows<PLATBYR>().count(), 3);
    theirs.unlockAll();

    ui.start([] { menuActions().run("vymazpla"); });
    ui.enter("txtDatum", "31.03.2025");
    ui.press("OK");
    ui.answer("Opravdu chcete vymazat", "Ano");
    ui.answer("Počet vymazaných listů ošetření: 2");
    EXPECT_EQ(db.rows<PLATBY>().count(), 1);
    EXPECT_EQ(db.rows<PLATBYR>().count(), 1);
}

TEST_F(Office, OpenAccountsAreRenumberedByDateWithTheirLinesUnlessOneIsHeldElsewhere)
{
    const Patient patient = addPatient();
    const Account later = addAccount(patient, QDate(2025, 4, 5));
    const Account earlier = addAccount(patient, QDate(2025, 4, 3));
    const Account closed = addAccount(patient, QDate(2025, 4, 1));
    ASSERT_OK(accounts.setClosed(closed[UCTY::hciv], true));
    const auto numbers = [&] {
        QStringList all;
        for (const Account& account : db.rows<UCTY>().orderedBy(UCTY::tags::hdat))
            all << account[UCTY::hciv];
        return all;
    };
    const QStringList before = numbers();

    Cursor editor = station.otherStation().cursor<UCTY>();
    ASSERT_TRUE(editor.seek(UCTY::tags::hciv, KeyValues(later[UCTY::hciv])));
    ASSERT_TRUE(editor.lock());
    const auto refused = accounts.renumberOpen();
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().text.contains("právě pracuje jinde")) << refused.error().text;
    EXPECT_EQ(numbers(), before);
    editor.unlockAll();

    ui.start([] { menuActions().run("precis"); });
    EXPECT_EQ(ui.title(), "Přečíslování otevřených účtů");
    EXPECT_EQ(oApp.oMojeAplikace->nHelpId, 505150);
    ui.picture("Precis");
    ui.press("OK");
    ui.answer("Opravdu chcete přečíslovat všechny otevřené účty?", "Ano");
    ui.answer("Počet přečíslovaných účtů: 2");

    const QStringList after = numbers();
    EXPECT_EQ(after[0], closed[UCTY::hciv]);
    EXPECT_GT(after[1], before.last());
    EXPECT_GT(after[2], after[1]);
    for (const Account& account : db.rows<UCTY>()) {
        EXPECT_EQ(db.matching(UCTYVYK::hciv, account[UCTY::hciv]).count(), 1);
        EXPECT_EQ(db.matching(UCTYLEKY::hciv, account[UCTY::hciv]).count(), 1);
    }
    EXPECT_EQ(accounts.find(after[1]).value()[UCTY::puvhciv], earlier[UCTY::hciv]);
    EXPECT_EQ(totalOf(accounts.find(after[2]).value()), 321);
}

TEST_F(Office, AnAccountIsSplitIntoOnePerSpecialtyOfItsProcedures)
{
    const Patient patient = addPatient();
    Account account = addAccount(patient);
    account = accounts.write(account, ProcedureEntry{.vdat = today, .vkod = "09119", .vodb = "014"}).orThrow();
    account = accounts.write(account, ProcedureEntry{.vdat = today, .vkod = "09543", .vodb = "014"}).orThrow();
    const Account single = addAccount(addPatient("Nová Eva", "855101/1230"));
    const Decimal total = totalOf(account);

    Cursor editor = station.otherStation().cursor<UCTY>();
    ASSERT_TRUE(editor.seek(UCTY::tags::hciv, KeyValues(account[UCTY::hciv])));
    ASSERT_TRUE(editor.lock());
    EXPECT_FALSE(accounts.splitBySpecialty());
    EXPECT_EQ(db.rows<UCTY>().count(), 2);
    EXPECT_EQ(db.matching(UCTYVYK::hciv, account[UCTY::hciv]).count(), 3);
    editor.unlockAll();

    ui.start([] { menuActions().run("rozodb"); });
    ui.press("OK");
    ui.answer("Opravdu chcete rozdělit otevřené účty podle odborností výkonů?", "Ano");
    ui.answer("Počet nových účtů: 1");

    const Account split = db.matching(UCTY::puvhciv, account[UCTY::hciv]).first().value();
    EXPECT_EQ(split[UCTY::hodb], "014");
    EXPECT_EQ(split[UCTY::id_hlava], patient[KARTA::id]);
    EXPECT_NE(split[UCTY::id], account[UCTY::id]);
    EXPECT_EQ(db.matching(UCTYVYK::hciv, split[UCTY::hciv]).count(), 2);
    EXPECT_EQ(db.matching(UCTYLEKY::hciv, split[UCTY::hciv]).count(), 0);
    EXPECT_EQ(db.matching(UCTYVYK::hciv, account[UCTY::hciv]).count(), 1);
    EXPECT_EQ(totalOf(account) + totalOf(split), total);
    EXPECT_EQ(totalOf(single), 321);

    ui.start([] { menuActions().run("rozodb"); });
    ui.press("OK");
    ui.answer("Opravdu chcete rozdělit", "Ano");
    ui.answer("Počet nových účtů: 0");
}

TEST_F(Office, TheSickNotesThatWaitAreFiledUntilTheRegisterRefuses)
{
    HttpServer server;
    setInstallation("hosts/ikr", server.host());
    setInstallation("ikr/patience", "2");
    uconfig.cZibLekarID.set("lekar01");
    uconfig.cZibLekarPass.set(sys_encrypt_string("Tajne-1"));
    const auto answer = [&](const char* action, bool ok) {
        const QByteArray reply = ok ? R"({"ok":true,"hodnoty":{"idPodani":"P-1","cas":"2025-04-05T10:01:00"}})"
                                    : R"({"ok":false,"chyba":"Chybné IČPE"})";
        server.answer(QByteArray("/ikr/") + action, reply, 200, {"Content-Type: application/json"});
    };
    const auto note = [&](const char* number, const char* kind, bool started, QDate end = {}) {
        return station.add(RecordOf<HPN>()
                               .set(HPN::icpe, "12345678")
                               .set(HPN::porcislo, number)
                               .set(HPN::typ, kind)
                               .set(HPN::datum, QDate(2025, 4, 1))
                               .set(HPN::neschod, QDate(2025, 4, 1))
                               .set(HPN::neschdo, end)
                               .set(HPN::ehpn1, started))[HPN::id];
    };
    const int unsent = note("1", "1", false, QDate(2025, 4, 4));
    const int ended = note("2", "1", true, QDate(2025, 4, 4));
    const int handwritten = note("3", "2", false);
    const int running = note("4", "1", true);
    const auto stored = [&](int id) { return db.find(HPN::id, id).value(); };
    answer("PodejRdpn1", true);
    answer("PodejRdpn3", true);

    ui.start([] { menuActions().run("neschxml"); });
    EXPECT_THAT(ui.windowText(), testing::AllOf(HasText("zahájení (RDPN1): 1"), HasText("ukončení (RDPN3): 1")));
    EXPECT_EQ(oApp.oMojeAplikace->nHelpId, 505600);
    ui.picture("NeschXml-ceka");
    ui.press("OK");
    // The start of the first note is accepted, then its end in the same run.
    ui.answer("Počet přijatých podání: 3");
    EXPECT_TRUE(stored(unsent)[HPN::ehpn1]);
    EXPECT_TRUE(stored(unsent)[HPN::ehpn2]);
    EXPECT_EQ(stored(ended)[HPN::id_rdpn3], "P-1");
    EXPECT_FALSE(stored(handwritten)[HPN::ehpn1]);
    EXPECT_FALSE(stored(running)[HPN::ehpn2]);

    ui.start([] { menuActions().run("neschxml"); });
    ui.press("OK");
    ui.answer("Žádná neschopenka nečeká na podání do IKR ČSSZ.");
    ui.press("Storno");

    const int refused = note("5", "3", false);
    answer("PodejRdpn1", false);
    ui.start([] { menuActions().run("neschxml"); });
    ui.press("OK");
    ui.answer("Chybné IČPE");
    ui.answer("Počet přijatých podání: 0");
    EXPECT_FALSE(stored(refused)[HPN::ehpn1]);
    EXPECT_TRUE(ui.hasReturned());

    // Who may print the notes, but not add to the surgery's records as the card files them, files nothing.
    answer("PodejRdpn1", true);
    uprava.iZibOrdin.set(30);
    const size_t asked = server.requests().size();
    ui.start([] { menuActions().run("neschxml"); });
    ui.press("OK");
    ui.answer("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
    ui.press("Storno");
    EXPECT_EQ(server.requests().size(), asked);
    EXPECT_FALSE(stored(refused)[HPN::ehpn1]);

    uprava.iZibOrdin.set(20);
    ui.start([] { menuActions().run("neschxml"); });
    ui.answer("Vaše přístupová práva nepovolují provádět tisky a exporty.");
    uprava.iZibOrdin.set(90);
}

TEST_F(Office, AnInsurerIsChangedOnlyToOneThatExists)
{
    addPatient();
    EXPECT_FALSE(changeInsurer(db, "111", "999"));
    const auto changed = changeInsurer(db, "111", "201");
    ASSERT_OK(changed);
    EXPECT_EQ(*changed, 1);
    EXPECT_EQ(db.rows<KARTA>().first().value()[KARTA::hpoj], "201");
}

TEST_F(Office, BirthdaysMayRunOverTheNewYear)
{
    const Patient patient = addPatient();
    db.rows<KARTA>().set(KARTA::dat_nar, QDate(1980, 1, 2));
    const auto holds = [&](const Expr& condition) { return db.rows<KARTA>().where(condition).exists(); };
    EXPECT_TRUE(holds(birthdaysWithin(QDate(2025, 12, 20), QDate(2026, 1, 5))));
    EXPECT_FALSE(holds(birthdaysWithin(QDate(2025, 1, 3), QDate(2025, 12, 31))));
    EXPECT_TRUE(holds(birthdaysWithin(QDate(2025, 1, 2), QDate(2025, 1, 2))));
}

} // namespace
} // namespace zepir
