// SPDX-License-Identifier: MIT
// main() of the GUI tests: the window system prepared for tests (off-screen
// where the backend has that and the environment names no display), the
// platform layer started once, then every test.
#include <gtest/gtest.h>

#include "platform/testkit.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    plat::testkit::StartForTests(argc, argv);
    return RUN_ALL_TESTS();
}
