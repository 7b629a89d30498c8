#pragma once

#include "framework/firms/datzdroj.h"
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
    }
    ~SeededHost() override
    {
        host.leavePractice();
        host.quit();
    }

    FakeDesktop desktop;
    Program host{sibling::hostProduct};
    Driver& ui = host.ui;
};

} // namespace zepir
