// SPDX-License-Identifier: MIT
// The whole calculation road on the assembled program, off-screen: a click on
// a field's icon button drops its own keypad under it, the keys "1", "2",
// "+", "3", "=" put "15" into that field only and hide the keypad; the
// start-up state of keypads and fields; a wrong expression's message box.
#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <string>
#include <vector>

#include "app/vexaMainForm_5E14120.h"
#include "assembly_fixture.h"
#include "assembly_geometry.h"
#include "editfield/IconMemory.h"
#include "frame/Share.h"
#include "frame/cp1251.h"
#include "frame/hooks.h"
#include "keypad/KeypadLogic.h"
#include "platform/application.h"
#include "platform/testkit.h"
#include "windows/Win.h"

namespace {

using asmt::Settle;

class RoundTrip : public asmt::AssemblyFixture {};

TEST_F(RoundTrip, KeypadsAreHiddenAboveTheWindowUntilTheirFirstPopup) {
    // Before the start (dispatch off) and after it.
    for (int pass = 0; pass < 2; ++pass) {
        for (TVexaOrmic* k : keypads) {
            EXPECT_FALSE(k->Control->Visible());
            EXPECT_EQ(k->Control->Top(), -500);
        }
        if (pass == 0) Start();
    }
    EXPECT_EQ(keypads[0]->Control->Left(), 235);
    EXPECT_EQ(keypads[1]->Control->Left(), 240);
    EXPECT_EQ(keypads[0]->Control->Width(), 140);
    EXPECT_EQ(keypads[2]->Control->Width(), 110);
}

TEST_F(RoundTrip, FieldsShowTheCaptionAboveAndTheirOwnBitmap) {
    Start();
    const int lefts[] = {30, 285, 130}, tops[] = {10, 15, 170};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        TVexaEditEx& f = *fields[size_t(i)];
        EXPECT_EQ(f.Control->BoundsRect(), (plat::TRect{lefts[i], tops[i], lefts[i] + 110, tops[i] + 37}));
        ASSERT_NE(f.LabelControl, nullptr);
        EXPECT_EQ(f.LabelControl->Text(), "Сумма платежа"_cp1251.str());
        EXPECT_EQ(f.LabelControl->Align(), plat::TAlign::Top);
        EXPECT_LT(f.LabelControl->Top(), f.EditControl->Top());
        ASSERT_NE(f.IconButton, nullptr);
        EXPECT_TRUE(f.IconButton->HasIcon());
        EXPECT_EQ(f.IconButton->Align(), plat::TAlign::Right);
        EXPECT_TRUE(f.EditControl->Text().empty());
        // The calculator's orange keys on the button, in the picture's exact colour.
        const plat::testkit::TImage img = plat::testkit::Grab(f.IconButton);
        int orange = 0;
        for (uint32_t p : img.Pixels) orange += (p & 0xFFFFFF) == 0xF69630u;
        EXPECT_EQ(orange, 8);
    }
    // Each field was given its own bitmap resource, and all three consumed it.
    for (TVexaEditEx* f : fields) EXPECT_FALSE(f->IconBitmap.has_value());
}

TEST_F(RoundTrip, EachFieldsIconPopsItsKeypadAndTheResultComesBackToItOnly) {
    Start();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        TVexaEditEx& field = *fields[size_t(i)];
        TVexaOrmic& keypad = *keypads[size_t(i)];
        const std::vector<std::string> before = Texts();

        Click(field.IconButton);
        ASSERT_TRUE(keypad.Control->Visible());
        for (TVexaOrmic* other : keypads) {
            if (other != &keypad) {
                EXPECT_FALSE(other->Control->Visible());
            }
        }
        // Directly under the field: left edges and the field's bottom meet.
        const plat::TRect panel = field.Control->ScreenRect();
        const plat::TRect pad = keypad.Control->ScreenRect();
        EXPECT_EQ(pad.Left, panel.Left);
        EXPECT_EQ(pad.Top, panel.Bottom);

        ClickKeys(keypad, "12+3=");
        EXPECT_EQ(field.EditControl->Text(), "15");
        EXPECT_FALSE(keypad.Control->Visible());
        for (int j = 0; j < 3; ++j) {
            if (j != i) {
                EXPECT_EQ(Texts()[size_t(j)], before[size_t(j)]) << j;
            }
        }
        // The result arrived through doText: no change event, and the last text
        // the field accepted itself is still the old one.
        EXPECT_EQ(field.LastValidText, "");
        EXPECT_TRUE(boxes.empty());
    }
    EXPECT_EQ(Texts(), (std::vector<std::string>{"15", "15", "15"}));
}

TEST_F(RoundTrip, OnlyTheNineLinksAreMade) {
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        TVexaEditEx& f = *fields[size_t(i)];
        TVexaOrmic& k = *keypads[size_t(i)];
        EXPECT_EQ(f.onIconClick.Target, &k);
        EXPECT_EQ(f.onIconClick.Index, 1);
        EXPECT_EQ(k.onResult.Target, &f);
        EXPECT_EQ(k.PopupAnchor.Target, &f);
        EXPECT_EQ(k.onResult.Index, 1);
        EXPECT_EQ(k.PopupAnchor.Index, 1);
        for (const TEventPoint* p :
             {&f.onChange,    &f.onEnter,     &f.TextSource,   &f.onKeyDown,    &f.onKeyUp,    &f.onChar,
              &f.onMouseDown, &f.onMouseUp,   &f.onMouseMove,  &f.onResize,     &f.onShow,     &f.onHide,
              &f.onSetFocus,  &f.onKillFocus, &f.HeightAdjust, &f.WidthAdjust,  &k.onKeyDown,  &k.onMouseDown,
              &k.onResize,    &k.onShow,      &k.onHide,       &k.HeightAdjust, &k.WidthAdjust})
            EXPECT_FALSE(p->Linked());
        EXPECT_EQ(f.ControlManager, nullptr);
        EXPECT_EQ(f.HintHandle, nullptr);
    }
}

TEST_F(RoundTrip, SecondClickOnTheIconHidesTheKeypad) {
    Start();
    Click(fields[1]->IconButton);
    EXPECT_TRUE(keypads[1]->Control->Visible());
    Click(fields[1]->IconButton);
    EXPECT_FALSE(keypads[1]->Control->Visible());
}

TEST_F(RoundTrip, WrongExpressionShowsStringDebugWithLineAndColumn) {
    Start();
    Click(fields[0]->IconButton);
    ClickKeys(*keypads[0], "7=");
    ASSERT_EQ(fields[0]->EditControl->Text(), "7");
    Click(fields[0]->IconButton);
    Click(keypads[0]->ClearButton->Control);  // "C": the result "7" stayed in the display
    ClickKeys(*keypads[0], "1+*=");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Caption, "String-Debug");
    // The message ends with the error's column and line.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(boxes[0].Text, m, std::regex("(\\d+):(\\d+)$"))) << boxes[0].Text;
    EXPECT_EQ(m[1], "3");  // the "*" is the third character
    EXPECT_EQ(m[2], "1");
    // Nothing reaches the field, which keeps its amount; the keypad folds up.
    EXPECT_EQ(fields[0]->EditControl->Text(), "7");
    EXPECT_FALSE(keypads[0]->Control->Visible());
    EXPECT_EQ(Texts()[1], "");
}

TEST_F(RoundTrip, TypedNumberStaysFilteredNextToTheKeypadResult) {
    Start();
    plat::PControl* edit = fields[2]->EditControl;
    edit->SetFocus();
    plat::testkit::TypeText(edit, "7x");
    EXPECT_EQ(fields[2]->EditControl->Text(), "7");
    Click(fields[2]->IconButton);
    EXPECT_FALSE(fields[2]->EditControl->Focused());  // the icon click drops the focus
    ClickKeys(*keypads[2], "9/3=");
    EXPECT_EQ(fields[2]->EditControl->Text(), "3");
    // A wrong key after the result goes back to the last text typed by hand.
    edit->SetFocus();
    plat::testkit::TypeText(edit, "a");
    EXPECT_EQ(fields[2]->EditControl->Text(), "7");
}

TEST_F(RoundTrip, GeometryThatOutsideDriversUseMatchesTheLiveControls) {
    Start();
    const plat::TPoint origin = assembly->MainForm->Control->ClientToScreen({0, 0});
    auto local = [&](const plat::TRect& r) {
        return plat::TRect{r.Left - origin.X, r.Top - origin.Y, r.Right - origin.X, r.Bottom - origin.Y};
    };
    auto rect = [](const geo::TBox& b) { return plat::TRect{b.Left, b.Top, b.Left + b.Width, b.Top + b.Height}; };
    auto inside = [](const plat::TRect& r, geo::TPoint p) {
        return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        TVexaEditEx& f = *fields[size_t(i)];
        EXPECT_EQ(local(f.Control->ScreenRect()), rect(geo::Panel(i)));
        EXPECT_EQ(local(f.IconButton->ScreenRect()), rect(geo::IconButton(i)));
        EXPECT_TRUE(
            inside(local(f.LabelControl->ScreenRect()), {geo::CaptionBand(i).Left, geo::CaptionBand(i).Top + 6}));
        const plat::TRect text = rect(geo::TextArea(i));
        const plat::TRect edit = local(f.EditControl->ScreenRect());
        EXPECT_TRUE(inside(edit, {text.Left, text.Top}) && inside(edit, {text.Right - 1, text.Bottom - 1}));
        Click(f.IconButton);
        EXPECT_EQ(local(keypads[size_t(i)]->Control->ScreenRect()), rect(geo::Keypad(i)));
        for (int k = 0; k < keypad::KeyCount; ++k) {
            const char caption = keypad::KeyCaption(k)[0];
            EXPECT_TRUE(
                inside(local(keypads[size_t(i)]->Keys[size_t(k)]->Control->ScreenRect()), geo::KeyCentre(i, caption)))
                << caption;
        }
        Click(f.IconButton);
    }
}

}  // namespace
