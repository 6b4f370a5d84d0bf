// SPDX-License-Identifier: MIT
// The watch over the toolkit's start: what is said while the application
// object is made is held back, and handed on in order to the handler that
// was there before once the making is done; after it, messages go straight
// to that handler. (A start that fails is the program's own test: one line
// and exit code 1 for each way of having no display.)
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

}  // namespace
}  // namespace plat::qt
