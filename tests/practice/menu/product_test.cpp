#include "framework/context/aplikace.h"
#include "framework/context/form_host.h"
#include "framework/context/product.h"
#include "platform/table/database.h"
#include "platform/table/row_rule.h"
#include "platform/widgets/caption.h"
#include "support/program/program.h"
#include "tables/karta.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace zepir {
namespace {

TEST(Product, WritesToAPracticeThatAnEarlierRunCreated)
{
    Program program;
    Driver& ui = program.ui;
    program.firstStart();
    program.leavePractice();
    program.quit();
    // Creating the practice has left the rule behind, which a new process would not have.
    registerRowRule("vl_zurnal", [](const RowWrite&) { throw Failure(0, "no rule"); });

    program.launch();
    ui.press("cmdok");
    program.logIn();
    oApp.database->append(RecordOf<KARTA>().set(KARTA::id, 1));
    EXPECT_EQ((*oApp.database->rows<KARTA>().first())[KARTA::vystavil].trimmed(), "Správce");
}

TEST(Product, TheCardKeepsItsFocusSizeAndHelpWhileOtherWindowsComeAndGo)
{
    Program program;
    Driver& ui = program.ui;
    program.firstStart();
    ui.menu("Kartotéka|Karty pacientů");
    QWidget* card = activeForm();
    const int topic = oApp.oMojeAplikace->nHelpId;
    QWidget* search = &ui.widget("txtHledat");
    for (int step = 0; step < 20; ++step) {
        ui.key(Qt::Key_Tab);
        if (card->focusWidget() == search)
            break;
    }
    frameOf(card)->showMaximized();

    ui.menu("Číselníky|Diagnózy MKN-10");
    EXPECT_FALSE(frameOf(activeForm())->isMaximized());
    ui.key(Qt::Key_Escape);
    EXPECT_TRUE(frameOf(card)->isMaximized());
    EXPECT_EQ(card->focusWidget(), search);

    ui.menu("Agendy|Pracovní datum...");
    ui.press("Storno");
    EXPECT_EQ(oApp.oMojeAplikace->nHelpId, topic);
}

void expectDistinctAccessKeys(const QWidget& menu, QSet<QKeySequence> taken = {})
{
    for (const QAction* item : menu.actions()) {
        if (const QKeySequence key = QKeySequence::mnemonic(item->text()); !key.isEmpty()) {
            EXPECT_FALSE(taken.contains(key)) << item->text().toStdString();
            taken << key;
        }
        if (item->menu())
            expectDistinctAccessKeys(*item->menu());
    }
}

TEST(Product, MenusShareNoAccessKeyWithEachOtherOrWithThePagesOfAgendas)
{
    Program program("dental");
    program.firstStart();
    QSet<QKeySequence> pages;
    for (const char* page : {"&Seznam", "&Karta", "&Výkony", "&Léky", "&Rozpis", "&EU", "&Ambuleky"})
        pages << QKeySequence::mnemonic(page);
    const QMenuBar& bar = *oApp.mainWindow->menuBar();
    expectDistinctAccessKeys(bar, pages);
    for (const QAction* pad : bar.actions()) {
        if (pad->objectName() != "Ovladani")
            EXPECT_FALSE(QKeySequence::mnemonic(pad->text()).isEmpty()) << pad->text().toStdString();
    }
}

TEST(Product, APadOpensByItsCzechAccessKeyAndItsItemsShowTheirKeys)
{
    Program program;
    Driver& ui = program.ui;
    program.firstStart();
    QMenuBar& bar = *oApp.mainWindow->menuBar();
    ui.key(Qt::Key(0x10C), Qt::AltModifier); // Alt+Č
    const auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(open);
    EXPECT_EQ(open->menuAction()->objectName(), "vakcin");
    ui.key(Qt::Key_Escape);
    ui.key(Qt::Key_Escape);

    const std::pair<const char*, const char*> items[] = {{"nastroje", "Kalkulačka\tF3"},
                                                         {"nastroje", "Kalendář\tF5"},
                                                         {"napoveda", "Nápověda\tF1"},
                                                         {"agendy", "Pracovní datum...\tShift+F6"},
                                                         {"agendy", "Konec práce"}};
    for (const auto& [pad, text] : items) {
        const QAction* item = nullptr;
        for (const QAction* candidate : bar.actions()) {
            if (candidate->objectName() == pad)
                for (const QAction* row : candidate->menu()->actions())
                    if (plainCaption(row->text().section(u'\t', 0, 0)) == QString(text).section(u'\t', 0, 0))
                        item = row;
        }
        ASSERT_TRUE(item) << text;
        EXPECT_EQ(plainCaption(item->text()), text);
    }
}

} // namespace
} // namespace zepir
