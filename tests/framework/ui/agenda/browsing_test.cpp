#include "agenda_fixture.h"
#include "framework/config/saved_session.h"
#include "framework/context/form_host.h"
#include "framework/context/product.h"
#include "framework/context/settings.h"
#include "platform/widgets/icons.h"

#include <QApplication>
#include <QTabBar>

namespace zepir {
namespace {

TEST_F(Agenda, MovesStopAtBothEnds)
{
    Accounts& form = open();
    for (const auto& [button, number] :
         {std::pair("minulah", "1"), {"poslednih", "3"}, {"dalsih", "3"}, {"minulah", "2"}, {"prvnih", "1"}}) {
        press(button);
        EXPECT_EQ(form.ucty[UCTY::hciv], number) << button;
    }
}

TEST_F(Agenda, TheOwnListReplacesTheMainTableInTheListOnly)
{
    EXPECT_EQ(open().Zibgrd1().cursor().alias(), "UCTY");
    ui.closeWindow();

    aplconfig.lZibOwnList.set(true);
    Accounts& form = open();
    zibgrd& list = form.Zibgrd1();
    EXPECT_TRUE(form.llOwnList);
    EXPECT_EQ(form.lcOwnListAlias, "c_maintab");
    EXPECT_EQ(&list.cursor(), form.session().find("c_maintab"));
    EXPECT_EQ(list.cursor().count(), 0);
    EXPECT_TRUE(list.cursor().definition().hasField("U_SEL"));
    EXPECT_EQ(list.cursor().definition().tags, form.ucty.definition().tags);
    EXPECT_EQ(form.ucty.count(), 3);
    EXPECT_TRUE(form.buttonState("vyber").isAvailable()) << "the selection still works on the main table";

    list.cursor().append(list.cursor().blank().set("hciv", "7").set("hjmeno", "Vlastní").set("U_SEL", true));
    list.refresh();
    EXPECT_EQ(list.valueOf(*list.findColumn("hjmeno"), list.cursor().record()), Value(QString("Vlastní")));
    ui.page("Karta");
    EXPECT_EQ(ui.text("Jméno"), form.ucty[UCTY::hjmeno]);
}

TEST_F(Agenda, UserFilterSurvivesAnEditAndIsGivenUpWhenNothingMeetsIt)
{
    Accounts& form = open();
    ui.start([&] { form.setUserFilter(UCTY::hpoj == "111" && UCTY::hciv != "1"); });
    EXPECT_EQ(form.buttonState("filtr").icon, "116");
    press("zmena");
    ui.enter("Pojišťovna", "205");
    press("uloz");
    ui.page("Seznam");
    EXPECT_EQ(form.ucty.count(), 1);
    EXPECT_EQ(form.ucty[UCTY::hciv], "3");

    ui.start([&] { form.setUserFilter(UCTY::hpoj == "999"); });
    ui.answer("Vašemu výběru nevyhovuje žádný záznam");
    EXPECT_EQ(form.ucty.count(), 3);
    EXPECT_EQ(form.ucty[UCTY::hciv], "3");
    EXPECT_EQ(form.buttonState("filtr").icon, "115");
}

TEST_F(Agenda, TheFilterButtonLooksDifferentForEachStateOfTheUsersFilters)
{
    // Unfiltered, filtered, filtered on the records and on their lines.
    const QImage pictures[] = {icon("115").pixmap(22).toImage(), icon("116").pixmap(22).toImage(),
                               icon("512").pixmap(22).toImage()};
    for (const QImage& picture : pictures)
        EXPECT_FALSE(picture.isNull());
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[1], pictures[2]);
    EXPECT_NE(pictures[0], pictures[2]);
}

TEST_F(Agenda, SwitchesNarrowTheListAndShowInItsCaption)
{
    Accounts& form = open();
    form.filter = {.lfiltrpristup = true,
                   .cfiltrpristupoblib = UCTY::hciv != "1",
                   .validrec_on = true,
                   .validrec_filter = UCTY::hciv != "2"};
    control(Qt::Key_G);
    EXPECT_EQ(form.Zibpgf1.tabText(0), "&Seznam - oblíbené - jen aktuální");
    EXPECT_EQ(form.ucty[UCTY::hciv], "3");
    zibgrd& list = form.Zibgrd1();
    ui.start([&] {
        list.focusColumn(*list.shownColumns().back());
        form.Zibpgf1.tabBar()->setFocus();
    });
    control(Qt::Key_P);
    EXPECT_EQ(form.ucty.count(), 2);
    EXPECT_EQ(list.get_activecolumn(), list.shownColumns().front());
    EXPECT_TRUE(list.isAncestorOf(QApplication::focusWidget()) || list.hasFocus());
    ui.page("Karta");
    control(Qt::Key_G);
    EXPECT_EQ(form.Zibpgf1.tabText(0), "&Seznam - jen aktuální");
    // Without a condition of current records the switch narrows nothing and the caption says so.
    form.filter.validrec_filter = Expr();
    ui.page("Seznam - jen aktuální");
    control(Qt::Key_G);
    control(Qt::Key_G);
    EXPECT_TRUE(form.filter.validrec_switch);
    EXPECT_EQ(form.Zibpgf1.tabText(0), "&Seznam");
    ui.page("Karta");

    form.filter.cfiltrpristup2 = UCTY::hpoj == "205";
    press("zmena");
    ui.answer("Tento doklad nemáte právo měnit.");
}

TEST_F(Agenda, LinkedOpeningShowsTheRecordsAskedFor)
{
    Accounts& form = open();
    const auto synch = [&](const SynchRequest& request) {
        bool answer = false;
        ui.start([&] { answer = form.zibsynch(request); });
        return answer;
    };
    ui.page("Karta");
    EXPECT_TRUE(synch(SynchRequest::all("hjmeno", QString("O'Brien [\"x\"]"))));
    EXPECT_EQ(form.ucty.count(), 1);
    EXPECT_EQ(form.activePage(), frmhlav::kListPage);

    EXPECT_TRUE(synch(SynchRequest::among({3, 1})));
    EXPECT_EQ(form.ucty.count(), 2);
    EXPECT_EQ(form.ucty[UCTY::id], 3);

    EXPECT_TRUE(synch(SynchRequest::one("id", 2)));
    EXPECT_EQ(form.ucty.count(), 3) << "a hidden record costs the user's filter";
    EXPECT_TRUE(synch(SynchRequest::one("id", 77)));
    EXPECT_EQ(form.ucty[UCTY::id], 2);
    EXPECT_FALSE(synch(SynchRequest::one("neni", 1)));
}

TEST_F(Agenda, WindowsAreNumberedCycledAndRemembered)
{
    Accounts& first = open();
    Accounts& second = open();
    EXPECT_EQ(second.windowTitle(), "Účty [2]");
    EXPECT_EQ(frameOf(&second)->pos(), frameOf(&first)->pos() + QPoint(24, 24));
    control(Qt::Key_Space);
    EXPECT_EQ(activeToolbarClient(), &first);

    const QRect place(40, 30, 700, 450);
    frameOf(&first)->setGeometry(place);
    press("fkonec");
    EXPECT_EQ(activeToolbarClient(), &second);
    oApp.oMojeAplikace->setDatum(Clock::today().addDays(-1));
    EXPECT_EQ(frameOf(&open())->geometry(), place);
    EXPECT_THAT(ui.notice(), HasText("Pracovní (Shift-F6) datum je 04.04.2025"));
    ui.start([] { EXPECT_FALSE(Accounts::apldatum_warn(Clock::today())); });
    ui.answer("Byl změněn datum dokladu z 05.04.2025 na 04.04.2025.");
}

TEST_F(Agenda, AStoredPlaceKeepsTheDesignedSideItLacksAndNeverOpensMaximised)
{
    const QSize designed = frameOf(&open())->size();
    press("fkonec");
    struct Case {
        FormState stored;
        QSize size;
        bool minimised;
    };
    for (const auto& [stored, size, minimised] : {
             Case{{10, 20, 0, 300, 2, 0}, {designed.width(), 300}, false},
             Case{{10, 20, 500, 0, 0, 0}, {500, designed.height()}, false},
             Case{{10, 20, 500, 300, 1, 0}, {500, 300}, true},
         }) {
        ulozform(*oApp.oZumpa, oApp.cUzivatel, "frmUcty", stored);
        QWidget* frame = frameOf(&open());
        EXPECT_EQ(frame->isMinimized(), minimised) << stored.iws_form;
        EXPECT_FALSE(frame->isMaximized());
        if (!minimised)
            EXPECT_EQ(frame->geometry(), QRect(QPoint(10, 20), size)) << stored.iw_form;
        press("fkonec");
    }
}

TEST_F(Agenda, TesterCanTraceThePendingChanges)
{
    oApp.sys_pltf_betauser = true;
    oApp.cfUsrAplDir = station.dataSource();
    open();
    press("pridejh");
    control(Qt::Key_F1);
    EXPECT_THAT(decode(*readFile(station.dataSource() + "zepir.log")), HasText("Tabulka UCTY recno = -1"));
}

} // namespace
} // namespace zepir
