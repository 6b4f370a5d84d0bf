// SPDX-License-Identifier: MIT
// The calculation road in the real program, in a virtual X server, with real
// input from xdotool: each field's icon drops its own keypad directly under
// it, the keys "1", "2", "+", "3", "=" put "15" into that field and no other
// and hide the keypad; at start the keypads are hidden and every field shows
// its caption and its calculator bitmap; a wrong expression opens the
// "String-Debug" box and leaves the field's amount; the window's close
// request ends the program with 0.
// Everything is judged from screenshots of the window.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <filesystem>
#include <string>
#include <vector>

#include "assembly_geometry.h"
#include "xplay_run.h"

namespace {

using xplay::Centre;
using xplay::Click;
using xplay::Crop;
using xplay::Differing;
using xplay::Have;
using xplay::Play;
using xplay::TRun;

void ClickKeys(std::vector<std::string>& plan, int field, const std::string& keys) {
    for (char k : keys) plan.push_back(Click(geo::KeyCentre(field, k)));
}

int Dark(const QImage& img, const geo::TBox& b) {
    int n = 0;
    for (int y = b.Top; y < b.Top + b.Height; ++y)
        for (int x = b.Left; x < b.Left + b.Width; ++x) n += qGray(img.pixel(x, y)) < 110;
    return n;
}

// The columns of `b` in which some pixel differs from `rgb`.
int InkColumns(const QImage& img, const geo::TBox& b, QRgb rgb) {
    int n = 0;
    for (int x = b.Left; x < b.Left + b.Width; ++x) n += Differing(img, {x, b.Top, 1, b.Height}, rgb) > 0;
    return n;
}

int Exactly(const QImage& img, const geo::TBox& b, QRgb rgb) { return b.Width * b.Height - Differing(img, b, rgb); }

TEST(RoundTripUnderX, KeypadsDropUnderTheirFieldsAndResultsComeBack) {
    if (!Have("xvfb-run") || !Have("xdotool") || !Have("import"))
        GTEST_SKIP() << "xvfb-run, xdotool and ImageMagick's import are needed (scripts/setup.sh installs them)";

    std::vector<std::string> plan = {"shot start"};
    // A reference "15" typed by hand into the third field; its icon, clicked
    // twice (drop down, fold up), takes the focus and so the caret away.
    plan.push_back(Click(Centre(geo::TextArea(2))));
    plan.push_back("type 15");
    plan.push_back(Click(geo::IconCentre(2)));
    plan.push_back("sleep 0.3");
    plan.push_back(Click(geo::IconCentre(2)));
    plan.push_back("sleep 0.3");
    plan.push_back("shot reference");
    for (int i = 0; i < 3; ++i) {
        if (i == 2) {  // the third field holds "15" already: make it "7" first
            plan.push_back(Click(Centre(geo::TextArea(2))));
            plan.push_back("key ctrl+a");
            plan.push_back("type 7");
        }
        plan.push_back("shot before" + std::to_string(i));
        plan.push_back(Click(geo::IconCentre(i)));
        plan.push_back("sleep 0.4");
        plan.push_back("shot popped" + std::to_string(i));
        ClickKeys(plan, i, "12+3=");
        plan.push_back("sleep 0.4");
        plan.push_back("shot done" + std::to_string(i));
    }
    // A wrong expression on the first keypad.
    plan.push_back(Click(geo::IconCentre(0)));
    plan.push_back("sleep 0.4");
    ClickKeys(plan, 0, "1+*=");
    plan.push_back("box String-Debug box");
    plan.push_back("sleep 0.3");
    plan.push_back("shot after_box");

    const TRun run = Play(plan);
    ASSERT_NE(run.Output.find("run-status 0"), std::string::npos) << run.Output;
    ASSERT_TRUE(run.ExitCode.has_value()) << run.Output;
    EXPECT_EQ(*run.ExitCode, 0) << run.Output;

    const QImage start = run.Shot("start");
    ASSERT_FALSE(start.isNull()) << run.Output;
    ASSERT_GE(start.width(), 437);
    const QRgb form = start.pixel(5, 390);  // empty window background
    const QRgb white = qRgb(255, 255, 255);

    // At start: no keypad anywhere, three captions alike, three calculators,
    // empty edits; the first has the focus, so its caret may show (one
    // column of pixels, or none in the blink's off phase).
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Differing(start, geo::Keypad(i), form), 0);
        EXPECT_GT(Dark(start, geo::CaptionBand(i)), 40);
        EXPECT_EQ(Crop(start, geo::CaptionBand(i)), Crop(start, geo::CaptionBand(0)));
        EXPECT_EQ(Exactly(start, geo::IconButton(i), qRgb(0xF6, 0x96, 0x30)), 8);  // the orange keys
        if (i > 0) {
            EXPECT_EQ(Differing(start, geo::TextArea(i), white), 0);
        }
    }
    EXPECT_LE(InkColumns(start, geo::TextArea(0), white), 1);

    const QImage reference = run.Shot("reference");
    const QImage typed15 = Crop(reference, geo::TextArea(2));
    ASSERT_GT(Dark(reference, geo::TextArea(2)), 10) << "the typed reference did not arrive";
    EXPECT_EQ(Differing(reference, geo::Keypad(2), form), 0);

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QImage before = run.Shot("before" + std::to_string(i));
        const QImage popped = run.Shot("popped" + std::to_string(i));
        const QImage done = run.Shot("done" + std::to_string(i));
        const geo::TBox pad = geo::Keypad(i);
        // Dropped down directly under the field: the keypad covers its box, the
        // pixels just left of it and just under it are the window's.
        EXPECT_GT(Differing(popped, pad, form), pad.Width * pad.Height * 8 / 10);
        EXPECT_NE(popped.pixel(pad.Left + pad.Width / 2, pad.Top), form);
        EXPECT_NE(popped.pixel(pad.Left, pad.Top + pad.Height / 2), form);
        EXPECT_EQ(popped.pixel(pad.Left - 1, pad.Top + pad.Height / 2), form);
        EXPECT_EQ(popped.pixel(pad.Left + pad.Width / 2, pad.Top + pad.Height), form);
        for (int j = 0; j < 3; ++j) {
            if (j != i) {
                EXPECT_EQ(Differing(popped, geo::Keypad(j), form), 0) << j;
            }
        }
        // "15" in this field, drawn exactly as the typed one; the keypad is gone;
        // the other fields kept what they showed.
        EXPECT_EQ(Crop(done, geo::TextArea(i)), typed15);
        EXPECT_NE(Crop(before, geo::TextArea(i)), typed15);
        EXPECT_EQ(Differing(done, pad, form), 0);
        for (int j = 0; j < 3; ++j) {
            if (j != i) {
                EXPECT_EQ(Crop(done, geo::TextArea(j)), Crop(before, geo::TextArea(j))) << j;
            }
        }
    }

    // The wrong expression: the box came and was answered; the first field
    // keeps its amount, and the keypad is hidden.
    EXPECT_NE(run.Output.find("box String-Debug"), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find("box-closed String-Debug"), std::string::npos) << run.Output;
    EXPECT_FALSE(run.Shot("box").isNull());
    const QImage after = run.Shot("after_box");
    EXPECT_EQ(Crop(after, geo::TextArea(0)), typed15);
    EXPECT_EQ(Differing(after, geo::Keypad(0), form), 0);

    // The screenshots stay for a look when something failed.
    if (!testing::Test::HasFailure()) std::filesystem::remove_all(run.Dir);
}

}  // namespace
