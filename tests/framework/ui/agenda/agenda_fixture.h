#pragma once

#include "framework/context/registry.h"
#include "framework/ui/agenda/frmhlav.h"
#include "platform/core/codepage.h"
#include "platform/os/files.h"
#include "support/driver/driver.h"
#include "support/station/station.h"
#include "tables/sys_zur.h"
#include "tables/ucty.h"
#include "tables/uctyvyk.h"

#include <QMainWindow>
#include <QMdiArea>

namespace zepir {

/// An agenda with lines, whose hooks a test can fill.
class Accounts : public frmhlav {
public:
    Accounts() : frmhlav("frmUcty", "Účty")
    {
        cpristup = &uprava.iZibCisel;
        Zibgrd1().column(UCTY::hciv);
        Zibgrd1().column(UCTY::hjmeno);
        Page2.field("Jméno", {ucty, UCTY::hjmeno});
        Page2.field("Pojišťovna", {ucty, UCTY::hpoj})
            .rule([this] { return ucty[UCTY::hpoj] != "999"; }, "Pojišťovna 999 neexistuje!");
        zibgrd& lines = addLineGrid(addLinePage("\\<Výkony", vykony, UCTY::hciv, UCTYVYK::hciv), vykony);
        lines.column(UCTYVYK::vkod).editor();
    }

    void tisk() override { ++printed; }
    void pridef() override
    {
        if (&aktalias() == &ucty)
            ucty.set(UCTY::hciv, "9");
    }
    void faze3_save() override { inTransaction(); }
    void faze5_end() override { afterCommit(); }
    void vymazpod() override { vykony.rows().remove(); }
    void vymaz_mm(const Record&) override { ++erasedFiles; }

    using frmhlav::actions;
    using frmhlav::apldatum_warn;
    using frmhlav::filter;
    using frmhlav::FocusCall;
    using frmhlav::konk_alias;
    using frmhlav::lnemsgchcesulozit;
    using frmhlav::lZibSetFocus;
    using frmhlav::set_focus;
    using frmhlav::Zibcopyrec;
    using frmhlav::Zibpgf1;

    CursorOf<UCTY>& ucty = open<UCTY>();
    CursorOf<UCTYVYK>& vykony = open<UCTYVYK>();
    Action inTransaction = [] {};
    Action afterCommit = [] {};
    int printed = 0;
    int erasedFiles = 0;
};

/// Three accounts, the first two with a line each, and a main window to open them in.
class Agenda : public testing::Test {
protected:
    Agenda()
    {
        int number = 0;
        for (const char* name : {"Novák", "O'Brien [\"x\"]", "Černá"}) {
            const QString hciv = QString::number(++number);
            station.add(RecordOf<UCTY>().set(UCTY::hciv, hciv).set(UCTY::hjmeno, name).set(UCTY::hpoj, "111"));
            if (number < 3)
                station.add(RecordOf<UCTYVYK>().set(UCTYVYK::hciv, hciv).set(UCTYVYK::vkod, "0102" + hciv));
        }
        // Up to the number that the form gives a new account.
        station.handedOut(accountSeries(), "9");
        forms().add<Accounts>("Ucty");
        auto& window = ui.open<QMainWindow>();
        window.resize(1100, 700);
        window.setCentralWidget(oApp.mdiArea = new QMdiArea);
        oApp.mainWindow = &window;
    }

    Accounts& open()
    {
        QWidget* opened = nullptr;
        ui.start([&] { opened = oApp.oSession->spustform("Ucty"); });
        return dynamic_cast<Accounts&>(*opened);
    }

    void press(const char* button)
    {
        ui.start([=] { activeToolbarClient()->pressButton(button); });
    }
    void control(Qt::Key key) { ui.key(key, Qt::ControlModifier); }

    QStringList storedNames() const
    {
        QStringList names;
        for (const auto& row : station.otherStation().rows<UCTY>())
            names << row[UCTY::hjmeno];
        return names;
    }
    std::vector<int> history() const
    {
        std::vector<int> operations;
        for (const auto& row : station.db().rows<SYS_ZUR>())
            operations.push_back(row[SYS_ZUR::operace]);
        return operations;
    }
    static QString journal() { return decode(readFile(oApp.sys_datapath1 + "zurnal.log").valueOr({})); }

    FakeClock clock;
    Station station;
    Driver ui;
};

} // namespace zepir
