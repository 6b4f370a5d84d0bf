// SPDX-License-Identifier: MIT
// The watch over the toolkit's start: what is said while the application
// object is made is held back, and handed on in order to the handler that
// was there before once the making is done; after it, messages go straight
// to that handler. A start that fails is told its problem in one line and
// ends with exit code 1 (each way of having no display is the program's own
// test).
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

#include "platform/qt/start_watch_qt.h"

namespace plat::qt {
namespace {

std::vector<std::pair<QtMsgType, QString>>* Seen = nullptr;

void Record(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    Seen->emplace_back(type, QString::fromUtf8(context.category ? context.category : "") + ": " + text);
}

TEST(StartWatch, HoldsWhatTheStartSaysAndHandsItOnInOrder) {
    std::vector<std::pair<QtMsgType, QString>> seen;
    Seen = &seen;
    const QtMessageHandler before = qInstallMessageHandler(&Record);
    size_t seenWhileMaking = 99;
    bool problemTold = false;
    MakeWatched(
        [&] {
            qWarning("first");
            QMessageLogger(nullptr, 0, nullptr, "ormic.start").info("second");
            qCritical("third");
            seenWhileMaking = seen.size();
            return nullptr;
        },
        0, nullptr, [&](const std::string&) { problemTold = true; });
    qWarning("after");
    qInstallMessageHandler(before);
    Seen = nullptr;

    EXPECT_EQ(seenWhileMaking, 0u);
    EXPECT_FALSE(problemTold);
    const std::vector<std::pair<QtMsgType, QString>> expected{{QtWarningMsg, "default: first"},
                                                              {QtInfoMsg, "ormic.start: second"},
                                                              {QtCriticalMsg, "default: third"},
                                                              {QtWarningMsg, "default: after"}};
    EXPECT_EQ(seen, expected);
}

// The toolkit's fatal message ends a start that cannot go on: the problem is
// told, the messages held until then stay unsaid, and the process ends with
// exit code 1. "begin" marks where the start's own output begins.
TEST(StartWatchDeathTest, AFailedStartIsToldItsProblemAndEnds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    char program[] = "ormic";
    char option[] = "-platform";
    char platform[] = "nosuch";
    char* argv[] = {program, option, platform, nullptr};
    EXPECT_EXIT(
        {
            std::fputs("begin\n", stderr);
            MakeWatched(
                [] {
                    qWarning("held, never said");
                    qFatal("the toolkit cannot start");
                    return nullptr;
                },
                3, argv, [](const std::string& problem) { std::fprintf(stderr, "told: %s\n", problem.c_str()); });
        },
        testing::ExitedWithCode(1), "begin\ntold: there is no window platform \"nosuch\" [^\n]*\n$");
}

}  // namespace
}  // namespace plat::qt
