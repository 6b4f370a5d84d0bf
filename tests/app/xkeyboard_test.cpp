// SPDX-License-Identifier: MIT
// The keyboard in the real program, in a virtual X server, with real input
// from xdotool; texts are read back through the clipboard (the field's text
// selected and copied), so that what the user would paste elsewhere is what
// is checked:
//  1. Alt+Down in the first field drops its keypad with the focus in the
//     display; "12+3" and Return put "15" into the field, hide the keypad
//     and give the focus back to the field with the caret at its end.
//  2. Alt+Down, "9", Escape: the keypad is gone, the field still says "15".
//  3. "1,5" typed into the second field is "1.5".
//  4. "1 234,50" pasted into the third field is "1234.50".
//  5. In a window of 435 x 240 the third keypad opens above its field, all of
//     it inside the window.
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "assembly_geometry.h"
#include "xplay_run.h"

namespace {

using xplay::Centre;
using xplay::Click;
using xplay::Differing;

// Something no step of the plan could put on the clipboard: a copy that
// finds no focused field leaves it standing.
constexpr const char* Nothing = "nothing-was-copied";

TEST(KeyboardUnderX, KeysDecimalCommaPasteAndAShortWindow) {
    if (!xplay::Have("xvfb-run") || !xplay::Have("xdotool") || !xplay::Have("import") || !xplay::Have("xclip"))
        GTEST_SKIP() << "xvfb-run, xdotool, ImageMagick's import and xclip are needed (scripts/setup.sh installs them)";

    const geo::TBox pad1 = geo::Keypad(0);
    std::vector<std::string> plan = {"shot start"};
    // 1. Shift+Home from where the caret stands copies "15" only when the
    // focus is in the field and the caret at its end.
    plan.push_back(Click(Centre(geo::TextArea(0))));
    plan.push_back("key alt+Down");
    plan.push_back("sleep 0.4");
    plan.push_back("shot open1");
    plan.push_back("type 12+3");
    plan.push_back("key Return");
    plan.push_back("sleep 0.4");
    plan.push_back("shot step1");
    plan.push_back(std::string("clip ") + Nothing);
    plan.push_back("key shift+Home");
    plan.push_back("key ctrl+c");
    plan.push_back("copy step1");
    // 2. Alt+Down opens the keypad again; Escape folds it up and leaves the
    // field's "15" as it was.
    plan.push_back("key alt+Down");
    plan.push_back("sleep 0.4");
    plan.push_back("shot open2");
    plan.push_back("type 9");
    plan.push_back("key Escape");
    plan.push_back("sleep 0.4");
    plan.push_back("shot step2");
    plan.push_back(std::string("clip ") + Nothing);
    plan.push_back("key ctrl+a");
    plan.push_back("key ctrl+c");
    plan.push_back("copy step2");
    // 3. A decimal comma typed into the second field enters ".".
    plan.push_back(Click(Centre(geo::TextArea(1))));
    plan.push_back("type 1,5");
    plan.push_back(std::string("clip ") + Nothing);
    plan.push_back("key ctrl+a");
    plan.push_back("key ctrl+c");
    plan.push_back("copy step3");
    // 4. A pasted amount loses its group separator and its comma becomes ".".
    plan.push_back("clip 1 234,50");
    plan.push_back(Click(Centre(geo::TextArea(2))));
    plan.push_back("key ctrl+v");
    plan.push_back("sleep 0.2");
    plan.push_back(std::string("clip ") + Nothing);
    plan.push_back("key ctrl+a");
    plan.push_back("key ctrl+c");
    plan.push_back("copy step4");
    // 5. In a window too short for it below the field, the third field's
    // keypad opens above the field.
    plan.push_back("size 435 240");
    plan.push_back("shot short");
    plan.push_back(Click(geo::IconCentre(2)));
    plan.push_back("sleep 0.4");
    plan.push_back("shot step5");

    const xplay::TRun run = xplay::Play(plan);
    ASSERT_TRUE(xplay::RanCleanly(run));

    const QImage start = run.Shot("start");
    ASSERT_FALSE(start.isNull()) << run.Output;
    const QRgb form = start.pixel(5, 390);  // empty window background

    // 1. Alt+Down dropped the keypad, Return folded it and left "15".
    const QImage open1 = run.Shot("open1");
    EXPECT_GT(Differing(open1, pad1, form), pad1.Width * pad1.Height * 8 / 10) << "Alt+Down did not drop the keypad";
    EXPECT_EQ(Differing(run.Shot("step1"), pad1, form), 0) << "Return left the keypad open";
    EXPECT_EQ(run.Text("step1"), "15");
    // 2. Escape folded the keypad and left the field unchanged.
    EXPECT_GT(Differing(run.Shot("open2"), pad1, form), pad1.Width * pad1.Height * 8 / 10);
    EXPECT_EQ(Differing(run.Shot("step2"), pad1, form), 0) << "Escape left the keypad open";
    EXPECT_EQ(run.Text("step2"), "15");
    // 3. and 4. The typed comma and the pasted amount.
    EXPECT_EQ(run.Text("step3"), "1.5");
    EXPECT_EQ(run.Text("step4"), "1234.50");

    // 5. The window is short; the keypad lies above the field, whose outer
    // top it touches, and the rows under the field stay the window's.
    const QImage shortWindow = run.Shot("short");
    ASSERT_EQ(shortWindow.size(), QSize(435, 240)) << run.Output;
    const QImage step5 = run.Shot("step5");
    const geo::TBox field = geo::Panel(2);
    const geo::TBox above{field.Left, field.Top - geo::KeypadHeight, field.Width, geo::KeypadHeight};
    EXPECT_GT(Differing(step5, above, form), above.Width * above.Height * 8 / 10);
    EXPECT_EQ(Differing(shortWindow, above, form), 0) << "something stood there before";
    EXPECT_EQ(step5.pixel(above.Left + above.Width / 2, above.Top - 1), form);
    const geo::TBox below{field.Left, field.Top + field.Height, field.Width, 240 - (field.Top + field.Height)};
    EXPECT_EQ(Differing(step5, below, form), 0) << "the keypad dropped down under its field";

    xplay::Tidy(run);
}

}  // namespace
