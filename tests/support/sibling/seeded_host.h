#pragma once

#include "framework/firms/datzdroj.h"
#include "sibling/host/app.h"
#include "sibling/host/product.h"
#include "support/os/desktop.h"
#include "support/program/program.h"
#include "support/sibling/seed.h"

#include <gtest/gtest.h>

namespace zepir {

/// The host logged in to its seeded double-entry firm, and leaving it at the end.
class SeededHost : public testing::Test {
protected:
    SeededHost()
    {
        const QString folder = Program::dataSourceOf(sibling::app());
        createSiblingSource(folder);
        EXPECT_TRUE(datzdroj().regdatovyzdroj(folder));
        host.launch();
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
