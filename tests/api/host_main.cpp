// SPDX-License-Identifier: MIT
// main() of the widget library's tests: the host's own QApplication first,
// as in any program that uses the widget, then every test.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Off-screen unless the environment names a platform (the listing of the
    // cases at build time has no display either).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
