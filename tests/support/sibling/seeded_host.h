#pragma once

#include "framework/config/settings_store.h"
#include "framework/config/user_accounts.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/context/rights.h"
#include "framework/context/setting.h"
#include "framework/context/title.h"
#include "framework/firms/datzdroj.h"
#include "sibling/documents/books_check.h"
#include "sibling/host/app.h"
#include "sibling/host/product.h"
#include "support/os/desktop.h"
#include "support/program/program.h"
#include "support/sibling/seed.h"

#include <gtest/gtest.h>

namespace zepir {

/// The host logged in to a seeded firm, the double-entry one unless told otherwise, and leaving it at the end.
class SeededHost : public testing::Test {
protected:
    explicit SeededHost(const char* firm = kDoubleEntryFirm, SeedPosting posting = SeedPosting::Unposted)
    {
        const QString folder = Program::dataSourceOf(sibling::app());
        createSiblingSource(folder, posting);
        EXPECT_TRUE(datzdroj().regdatovyzdroj(folder));
        host.launch();
        if (QString(firm) != kDoubleEntryFirm)
            ui.choose("strom", firm);
        host.firstLogin();
        // The bookkeeper works in the seeded firms' year, whatever day the machine's clock gives: new documents are
        // dated in it, as the year's books take them.
        oApp.oMojeAplikace->setDatum(QDate(2025, 6, 30));
        refreshTitle();
    }
    /// Whatever the test walked, the firm's books still agree with its documents: checked before any fixture's own
    /// clean-up puts back what the test set, and kept by every fixture.
    void TearDown() final
    {
        if (checkBooks && oApp.database && oApp.database->isOpen()) {
            const QStringList faults = sibling::booksFaults(*oApp.database);
            EXPECT_TRUE(faults.isEmpty()) << "The books disagree with the documents:\n"
                                          << faults.join('\n').toStdString();
        }
    }
    ~SeededHost() override
    {
        host.leavePractice();
        host.quit();
    }

    /// Goes on as another user at the highest level of every area, as his login would.
    static void workAs(const QString& login)
    {
        ulozuziv(*oApp.oZumpa, login);
        config rights = loadConfig(Level::Rights, oApp.oZumpa, login).orThrow();
        for (const auto& [name, key] : SettingList::of(Level::Rights).keys())
            if (std::holds_alternative<int>(key->defaultValue()))
                rights.setValue(*key, int(Access::Unlimited));
        uloz_prava(rights, oApp.oZumpa, login).orThrow();
        oApp.cUzivatel = login;
        openUserSettings().orThrow();
    }
    /// The list of users as the administrator's station has it, with a handle of its own.
    static std::shared_ptr<zumpa> administrators()
    {
        return zumpa::open(oApp.sys_zib_user, zumpa::Table::Firm).orThrow();
    }

    /// Off only for a test that puts the books out of step on purpose, and says why.
    bool checkBooks = true;
    FakeDesktop desktop;
    Program host{sibling::hostProduct};
    Driver& ui = host.ui;
};

} // namespace zepir
