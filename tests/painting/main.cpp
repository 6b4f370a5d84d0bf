// SPDX-License-Identifier: MIT
// main() of the painting tests: the platform started for tests and the
// window unit once, then every test. Under Qt the test run asks for the off-screen
// platform through QT_QPA_PLATFORM.
#include <gtest/gtest.h>

#include "platform/testkit.h"
#include "windows/Win.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    plat::testkit::StartForTests(argc, argv);
    InitWinUnit(argc, argv);
    return RUN_ALL_TESTS();
}
