#include "support/base/sandbox.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const zepir::Sandbox sandbox(argc, argv);
    return RUN_ALL_TESTS();
}
