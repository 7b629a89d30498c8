#include "framework/context/message_box.h"
#include "support/base/answered_boxes.h"
#include "support/base/sandbox.h"
#include "support/main/put_back.h"

#include <gtest/gtest.h>

#include <QPointer>

namespace {

/// Each test starts in the sandbox as the first one did, whichever ran before it in this process.
class PutBackAfterEachTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& /*test*/) override { zepir::putBackProcessState(); }
};

/// A test without a driver may answer a box by a timer of its own, within moments; one that nobody answers fails the
/// test with its text and is closed, so that the test goes on rather than waiting for ever.
constexpr int kNobodyAnswersMs = 5000;

void failWhenNobodyAnswers(zepir::MessageBox& box)
{
    if (zepir::AnsweredBoxes::areAnswered())
        return;
    QTimer::singleShot(kNobodyAnswersMs, &box, [box = QPointer(&box)] {
        if (!box || !box->isVisible())
            return;
        ADD_FAILURE() << "A message box that nobody answered: " << box->windowTitle().toStdString() << ": "
                      << box->text().toStdString();
        box->done(QDialog::Rejected);
    });
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const zepir::Sandbox sandbox(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new PutBackAfterEachTest);
    zepir::setWaitingBoxHook(failWhenNobodyAnswers);
    return RUN_ALL_TESTS();
}
