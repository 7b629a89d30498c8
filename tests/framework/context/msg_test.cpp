#include "framework/context/msg.h"

#include "boxes.h"
#include "framework/context/status.h"
#include "support/base/testing.h"

#include <gtest/gtest-spi.h>

#include <QLabel>
#include <QTest>

namespace zepir {
namespace {

void keyInNextBox(Qt::Key key)
{
    onNextBox([key](QMessageBox& box) { QTest::keyClick(&box, key); });
}

TEST(Messages, EnterGivesTheNegativeAnswerUnlessToldOtherwise)
{
    keyInNextBox(Qt::Key_Return);
    EXPECT_EQ(msg::chyba("?"), Answer::Cancel);
    keyInNextBox(Qt::Key_Return);
    EXPECT_FALSE(msg::lanone("?"));
    keyInNextBox(Qt::Key_Return);
    EXPECT_TRUE(msg::lokcanc("?", true));
    keyInNextBox(Qt::Key_Return);
    EXPECT_EQ(msg::anonecanc("?", Answer::No), Answer::No);
    keyInNextBox(Qt::Key_Escape);
    EXPECT_EQ(msg::anonepozdeji("?", true), Answer::Later);
}

// Where nobody answers, a box fails the test with its text within moments, and the test goes on.
TEST(Messages, ABoxThatNobodyAnswersFailsTheTestWithItsText)
{
    EXPECT_NONFATAL_FAILURE(msg::info("Tuto zprávu nikdo nečte.", "Zpráva"),
                            "A message box that nobody answered: Zpráva: Tuto zprávu nikdo nečte.");
}

TEST(Messages, AFileNameLongerThanTheScreenWrapsAndKeepsEveryCharacter)
{
    const QString text = "Soubor /data/" + QString(3000, u'x') + ".xml nelze otevřít.";
    int width = 0;
    QString shown;
    onNextBox([&](QMessageBox& box) {
        width = box.width();
        shown = box.findChild<QLabel*>("qt_msgbox_label")->text().remove(QChar(0x200B));
        QTest::keyClick(&box, Qt::Key_Return);
    });
    msg::info(text);
    EXPECT_GT(width, 0);
    EXPECT_LE(width, 1366);
    EXPECT_EQ(shown, text);
}

TEST(Messages, TimedQuestionAnswersItselfButItsCloseBoxNeverSaysYes)
{
    for (const bool positive : {true, false}) {
        EXPECT_EQ(msg::lanone("?", positive, "", 30), positive);
        keyInNextBox(Qt::Key_Escape);
        EXPECT_EQ(msg::lanone("?", positive, "", 60'000), positive);
        onNextBox([](QMessageBox& box) { box.close(); });
        EXPECT_FALSE(msg::tlanone("", "Karta", "?", positive, 60'000));
    }
}

TEST(Messages, TimedQuestionsAndInformationShowTheQuestionMark)
{
    const auto iconOfNext = [](QMessageBox::Icon& icon) {
        onNextBox([&icon](QMessageBox& box) {
            icon = box.icon();
            box.findChild<QPushButton*>(box.findChild<QPushButton*>("cmdNe") ? "cmdNe" : "cmdOk")->click();
        });
    };
    struct Case {
        std::function<void()> ask;
        QMessageBox::Icon icon;
    };
    const Case cases[] = {
        {[] { msg::lanoneexcl("?", true, "", 60'000); }, QMessageBox::Question},
        {[] { msg::lanoneexcl("?"); }, QMessageBox::Warning},
        {[] { msg::lanone("?", true, "", 60'000); }, QMessageBox::Question},
        {[] { msg::info("Hotovo.", "Informace", 60'000); }, QMessageBox::Question},
        {[] { msg::info("Hotovo.", "Informace", 60'000, msg::Picture::Exclamation); }, QMessageBox::Warning},
        {[] { msg::info("Hotovo.", "Informace", 0, msg::Picture::Exclamation); }, QMessageBox::Information},
        {[] { msg::info("Hotovo.", "Informace", 0, "OKAY"); }, QMessageBox::Information},
    };
    for (const Case& tried : cases) {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        iconOfNext(icon);
        tried.ask();
        EXPECT_EQ(icon, tried.icon) << &tried - cases;
    }
}

TEST(Messages, ShortTextsWidenTheBoxAndNoLineIsCut)
{
    for (const char* text : {"Hotovo.", "Nepodařilo se připojení na Internet.\nPřekontrolujte nastavení připojení.",
                             "Překontrolujte nastavení připojení k síti a Internetu, pak to zkuste znovu."}) {
        onNextBox([text](QMessageBox& box) {
            const auto& label = *box.findChild<QLabel*>("qt_msgbox_label");
            EXPECT_GE(label.width(), 240) << text;
            if (label.wordWrap())
                EXPECT_LE(label.heightForWidth(label.width()), label.height()) << text;
            else
                EXPECT_GE(label.width(), label.fontMetrics().boundingRect(QRect(), 0, text).width()) << text;
            box.findChild<QPushButton*>("cmdOk")->click();
        });
        msg::vystraha(text, "Chyba připojení na Internet");
    }
}

TEST(Messages, MouseStopsTheCountdown)
{
    onNextBox([](QMessageBox& box) {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &move);
        QTest::qWait(150);
        EXPECT_TRUE(box.isVisible());
        box.findChild<QPushButton*>("cmdNe")->click();
    });
    EXPECT_FALSE(msg::lanone("?", true, "", 50));
}

TEST(Messages, NoticeGoesAtTheNextKey)
{
    QWidget window;
    window.show();
    notice("Není co mazat...", {});
    EXPECT_EQ(currentNotice(), "Není co mazat...");
    QTest::keyClick(&window, Qt::Key_A);
    EXPECT_EQ(currentNotice(), "");
}

} // namespace
} // namespace zepir
