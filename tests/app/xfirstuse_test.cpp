// SPDX-License-Identifier: MIT
// A first use from the keyboard alone in the real program, in a virtual X
// server, with real input from xdotool and texts read back through the
// clipboard:
//  1. typed as soon as the window shows, "75" lands in the first field;
//  2. BackSpace over it leaves "0", which the "5" typed next replaces;
//  3. F4, "7+*2" and Return: the "String-Debug" box, and once it is answered
//     the keypad is still open with the caret before the "*" (column 3), so
//     Delete and Return put "9" into the field;
//  4. F4 and "6*7=" typed over the display's text: "=" evaluates, "42" is in the field and the
//     keypad is gone.
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "assembly_geometry.h"
#include "xplay_run.h"

namespace {

using xplay::Differing;

constexpr const char* Nothing = "nothing-was-copied";

void CopyField(std::vector<std::string>& plan, const std::string& name) {
    plan.push_back(std::string("clip ") + Nothing);
    plan.push_back("key ctrl+a");
    plan.push_back("key ctrl+c");
    plan.push_back("copy " + name);
}

TEST(FirstUseUnderX, TypingAtStartTheZeroTheErrorBoxAndTypedEquals) {
    if (!xplay::Have("xvfb-run") || !xplay::Have("xdotool") || !xplay::Have("import") || !xplay::Have("xclip"))
        GTEST_SKIP() << "xvfb-run, xdotool, ImageMagick's import and xclip are needed (scripts/setup.sh installs them)";

    const geo::TBox pad1 = geo::Keypad(0);
    std::vector<std::string> plan = {"sleep 0.3", "shot start"};
    // 1. No click first: the keys go where the window put the focus.
    plan.push_back("type 75");
    CopyField(plan, "typed");
    // 2. The whole text is selected by the copy.
    plan.push_back("key BackSpace");
    plan.push_back("type 5");
    CopyField(plan, "zero");
    // 3.
    plan.push_back("key F4");
    plan.push_back("sleep 0.4");
    plan.push_back("type 7+*2");
    plan.push_back("key Return");
    plan.push_back("box String-Debug box");
    plan.push_back("sleep 0.3");
    plan.push_back("shot after_box");
    plan.push_back("key Delete");
    plan.push_back("key Return");
    plan.push_back("sleep 0.4");
    CopyField(plan, "corrected");
    // 4.
    plan.push_back("key F4");
    plan.push_back("sleep 0.4");
    plan.push_back("key ctrl+a");  // over the last result, which the display still shows
    plan.push_back("type 6*7=");
    plan.push_back("sleep 0.4");
    plan.push_back("shot equals");
    CopyField(plan, "equals");

    const xplay::TRun run = xplay::Play(plan);
    ASSERT_TRUE(xplay::RanCleanly(run));
    const QImage start = run.Shot("start");
    ASSERT_FALSE(start.isNull()) << run.Output;
    const QRgb form = start.pixel(5, 390);  // empty window background

    EXPECT_EQ(run.Text("typed"), "75") << "the keys typed at start were lost";
    EXPECT_EQ(run.Text("zero"), "5") << "the \"0\" of the emptied field was not typed over";
    EXPECT_NE(run.Output.find("box-closed String-Debug"), std::string::npos) << run.Output;
    EXPECT_GT(Differing(run.Shot("after_box"), pad1, form), pad1.Width * pad1.Height * 8 / 10)
        << "the keypad folded up under the box";
    EXPECT_EQ(run.Text("corrected"), "9");
    EXPECT_EQ(run.Text("equals"), "42");
    EXPECT_EQ(Differing(run.Shot("equals"), pad1, form), 0) << "\"=\" typed left the keypad open";

    xplay::Tidy(run);
}

}  // namespace
