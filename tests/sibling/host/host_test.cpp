#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/menu/menu_table.h"
#include "platform/table/database.h"
#include "platform/widgets/caption.h"
#include "sibling/host/product.h"
#include "support/os/desktop.h"
#include "support/program/program.h"

#include <QtWidgets>

namespace zepir {
namespace {

/// Every row of the host's menus opens its window, or tells why not, and none of them shows an error.
void visitEveryRow(Driver& ui, const FakeDesktop& desktop)
{
    const std::vector<MenuRow> table = readMenuTable();
    const std::function<void(const QString&, const QStringList&)> visit = [&](const QString& popup,
                                                                              const QStringList& path) {
        for (const MenuRow& row : table) {
            if (row.nadriz != popup)
                continue;
            const QStringList here = path + QStringList(plainCaption(row.prompt));
            if (row.target.objekt == MenuTarget::Kind::Popup) {
                visit(row.target.nazproc, here);
                continue;
            }
            if (!row.target.exists() || row.target.nazproc == "konec")
                continue;
            SCOPED_TRACE(here.join(u'|').toStdString());
            ui.key(Qt::Key_Shift);
            const qsizetype opened = desktop.opened.size();
            ui.menu(here.join(u'|'));
            EXPECT_TRUE(&ui.window() != oApp.mainWindow || !ui.notice().isEmpty() || desktop.opened.size() > opened)
                << "Nothing happened.";
            for (int windows = 0; &ui.window() != oApp.mainWindow; ++windows) {
                ASSERT_LT(windows, 10) << ui.windowText().toStdString();
                if (const auto* box = qobject_cast<QMessageBox*>(&ui.window())) {
                    EXPECT_NE(box->icon(), QMessageBox::Critical) << ui.windowText();
                    ui.key(Qt::Key_Escape);
                } else {
                    ASSERT_NE(ui.window().objectName(), "dlgerror_ng") << ui.windowText().toStdString();
                    ui.closeWindow();
                }
            }
        }
    };
    visit(kMenuBar, {});
}

TEST(Host, StartsItsOwnFirmAndOpensEveryMenuRow)
{
    FakeDesktop desktop;
    Program program(sibling::hostProduct);
    program.firstStart();
    program.ui.picture("host_main_window");
    EXPECT_EQ(oApp.oMojeAplikace->cDatabaze1, "ZIBHOST");
    EXPECT_TRUE(oApp.oMojeAplikace->lSaveVal);
    EXPECT_TRUE(QFile::exists(oApp.sys_datapath1 + "zibhost.dbc"));
    EXPECT_TRUE(oApp.database->hasTable("CISDOKL"));
    EXPECT_FALSE(oApp.database->hasTable("KARTA"));
    visitEveryRow(program.ui, desktop);
    program.leavePractice();
    program.quit();
}

} // namespace
} // namespace zepir
