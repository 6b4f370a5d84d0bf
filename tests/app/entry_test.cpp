// SPDX-License-Identifier: MIT
// The program entry run in-process on a real window system: "/ih" shows
// only the information box; without it the assembly builds the main window
// with its property values, the loop runs until the window is closed, and
// the teardown leaves nothing behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/entry.h"
#include "app/vexaMainForm_5E14120.h"
#include "frame/cp1251.h"
#include "frame/hooks.h"
#include "platform/application.h"
#include "platform/control.h"
#include "platform/testkit.h"

namespace {

class EntryTest : public testing::Test {
protected:
    void SetUp() override {
        SetMessageBoxHook([this](const TMessageBoxRequest& r) {
            Boxes.push_back(r);
            return IDOK;
        });
    }
    void TearDown() override { SetMessageBoxHook(nullptr); }
    std::vector<TMessageBoxRequest> Boxes;
};

int RunWith(std::vector<const char*> args) {
    args.insert(args.begin(), "ormic");
    std::vector<char*> argv;
    for (const char* a : args) argv.push_back(const_cast<char*>(a));
    argv.push_back(nullptr);
    return RunProgram(static_cast<int>(args.size()), argv.data());
}

int VisibleTopLevels() { return plat::testkit::VisibleTopLevelCount(); }

TEST_F(EntryTest, InfoSwitchShowsOnlyTheBoxWithoutOwner) {
    EXPECT_EQ(RunWith({"/ih"}), 0);
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Text, std::string("Сделано в Vexa."_cp1251));
    EXPECT_EQ(Boxes[0].Caption, "Vexa Info");
    EXPECT_EQ(Boxes[0].Owner, nullptr);
    EXPECT_EQ(Boxes[0].Flags, MB_OK);
    EXPECT_EQ(MainAssembly, nullptr);
    EXPECT_EQ(plat::PApplication::MainForm(), nullptr);
    EXPECT_EQ(VisibleTopLevels(), 0);
}

// What the running program looked like, captured from inside its loop.
struct Seen {
    bool Shown = false;
    std::string Title;
    plat::TRect Frame;
    int Width = 0, Height = 0;
    bool HasIcon = false;
    uint32_t Style = 0;
    bool Maximized = false;
};

TEST_F(EntryTest, NormalRunBuildsTheMainWindowAndEndsWhenItCloses) {
    Seen seen;
    int ticks = 0;
    plat::PTimer probe;
    probe.SetInterval(20);
    probe.OnTick = [&] {
        ++ticks;
        plat::PControl* form = plat::PApplication::MainForm();
        if (form != nullptr && form->Visible() && !seen.Shown) {
            seen.Shown = true;
            seen.Title = plat::testkit::ShownText(form);
            seen.Frame = form->ScreenRect();
            seen.Width = form->Width();
            seen.Height = form->Height();
            seen.HasIcon = plat::testkit::HasWindowIcon(form);
            seen.Style = form->WindowStyle();
            seen.Maximized = form->IsMaximized();
            form->Close();  // as the user's close button does
        } else if (ticks > 500) {
            plat::PApplication::Terminate();  // never reached when the close works
        }
    };
    probe.SetEnabled(true);
    EXPECT_EQ(RunWith({"-ih"}), 0);
    probe.SetEnabled(false);

    ASSERT_TRUE(seen.Shown);
    EXPECT_EQ(seen.Title, "Ormic v1.0 demo");
    EXPECT_EQ(seen.Frame.Left, 0);
    EXPECT_EQ(seen.Frame.Top, 0);
    EXPECT_EQ(seen.Width, 437);
    EXPECT_EQ(seen.Height, 403);
    EXPECT_TRUE(seen.HasIcon);
    EXPECT_EQ(seen.Style & 0x00C70000u, 0x00C70000u);
    EXPECT_FALSE(seen.Maximized);
    EXPECT_TRUE(Boxes.empty());
    // Torn down: no assembly, no main form, no window left.
    EXPECT_EQ(MainAssembly, nullptr);
    EXPECT_EQ(plat::PApplication::MainForm(), nullptr);
    EXPECT_EQ(VisibleTopLevels(), 0);
}

}  // namespace
