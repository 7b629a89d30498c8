#include "framework/context/aplikace.h"
#include "support/program/tour.h"
#include "walk/filled_practice.h"

#include <QtWidgets>

namespace zepir {
namespace {

void visitMenus(const QString& edition, bool filled)
{
    Walk::firstDay(edition, [filled](Walk& walk) {
        if (filled)
            fillEveryAgenda(walk);
    });
    Walk walk(edition, QDate(2025, 4, 7));
    visitEveryMenuRow(walk.ui, walk.desktop);

    const auto pads = [] { return oApp.mainWindow->menuBar()->actions().size(); };
    const qsizetype all = pads();
    walk.ui.menu("Agendy|Servisní akce");
    EXPECT_LT(pads(), all);
    walk.ui.menu("Agendy|Komplet");
    EXPECT_EQ(pads(), all);
    walk.program.leavePractice();
    walk.program.quit();
}

TEST(EveryMenuRow, OfANewGeneralPractice)
{
    visitMenus("general", false);
}

TEST(EveryMenuRow, OfANewDentalPractice)
{
    visitMenus("dental", false);
}

TEST(EveryMenuRow, OfAFilledGeneralPractice)
{
    visitMenus("general", true);
}

TEST(EveryMenuRow, OfAFilledDentalPractice)
{
    visitMenus("dental", true);
}

} // namespace
} // namespace zepir
