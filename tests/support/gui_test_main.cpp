// SPDX-License-Identifier: MIT
// main() of the GUI tests: off-screen Qt unless the environment names a
// platform, the platform layer started once, then every test.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include "platform/application.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    plat::PApplication::Initialize(argc, argv);
    return RUN_ALL_TESTS();
}
