// SPDX-License-Identifier: MIT
// main() of the painting tests: the platform and the window unit started
// once, then every test. Under Qt the test run asks for the off-screen
// platform through QT_QPA_PLATFORM.
#include <gtest/gtest.h>

#include "windows/Win.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    InitWinUnit(argc, argv);
    return RUN_ALL_TESTS();
}
