#include "support/base/sandbox.h"
#include "support/main/put_back.h"

#include <gtest/gtest.h>

namespace {

/// Each test starts in the sandbox as the first one did, whichever ran before it in this process.
class PutBackAfterEachTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& /*test*/) override { zepir::putBackProcessState(); }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const zepir::Sandbox sandbox(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new PutBackAfterEachTest);
    return RUN_ALL_TESTS();
}
