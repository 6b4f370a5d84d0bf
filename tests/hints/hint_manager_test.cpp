// SPDX-License-Identifier: MIT
// The hint manager on real windows: the global manager and its hidden window,
// the service entries, and the life of a hint driven by mouse input and
// by direct ticks of its 100 ms timer.
#include "support.h"

namespace ht {
namespace {

// Whether the program's manager had made a HintWindow by the end of the
// unit start-up.
bool WindowMadeAtStart = true;

class HintsEnvironment : public testing::Environment {
public:
    void SetUp() override {
        InstallHintManager();
        InitWinUnit();
        WindowMadeAtStart = HintWindow != nullptr;
    }
    // The tests never run the message loop, which would release it.
    void TearDown() override { ReleaseHintWindow(); }
};
[[maybe_unused]] testing::Environment* const Environment = testing::AddGlobalTestEnvironment(new HintsEnvironment);

TEST(GlobalHintManager, IsTheHintManagerWithItsDefaults) {
    auto* manager = dynamic_cast<TVexaHintManager*>(HintManager);
    ASSERT_NE(manager, nullptr) << "InstallHintManager did not take effect before InitWinUnit";
    EXPECT_EQ(manager->HintFont.Name, "Tahoma");
    EXPECT_EQ(manager->HintFont.Size, 8);
    EXPECT_EQ(manager->HintFont.Style, 0);
    EXPECT_EQ(manager->HintFont.Color, 0u);
    EXPECT_EQ(manager->HintFont.CharSet, 1);
    EXPECT_EQ(plat::ResolveSysColor(manager->TopColor), plat::SysColor(24));
    EXPECT_EQ(plat::ResolveSysColor(manager->BottomColor), plat::SysColor(24));
    EXPECT_EQ(manager->BorderColor, 0x808080u);
    EXPECT_EQ(manager->IconKind, 0u);
    EXPECT_EQ(manager->ShowDelay, 1000);
    EXPECT_EQ(manager->ShowTime, 5000);
    EXPECT_EQ(manager->GetService()->Target, manager);
}

TEST(GlobalHintManager, MakesNoWindowBeforeAHintIsShown) {
    EXPECT_FALSE(WindowMadeAtStart) << "the start-up made the hint window no hint has needed yet";
}

using HintService = HintTest;

// The first hover over a control with a hint makes the shared window, hidden
// until the delay has passed, off the screen, a top-level tool window.
TEST_F(HintService, FirstHoverMakesTheHiddenToolWindowOffTheScreen) {
    TPanelWin* box = Box(20, 20, 100, 30, "Save");
    ReleaseHintWindow();
    ASSERT_EQ(HintWindow, nullptr);
    Hover(*box);
    ASSERT_NE(HintWindow, nullptr);
    EXPECT_FALSE(HintWindow->Visible());
    EXPECT_EQ(HintWindow->BoundsRect(), (plat::TRect{-100, -100, 0, 0}));
    EXPECT_EQ(HintWindow->WindowExStyle() & 0x80u, 0x80u);
    EXPECT_EQ(HintWindow->Parent(), nullptr);  // a top-level window
    // A second manager shares the window.
    plat::PControl* before = HintWindow;
    TVexaHintManager other;
    EXPECT_EQ(HintWindow, before);
}

TEST_F(HintService, AddHintStoresBarsAndAnswersTheControl) {
    plat::PControl* a = plat::PControl::CreatePanel(Form);
    plat::PControl* b = plat::PControl::CreatePanel(Form);
    THintService& s = Manager->Service;
    EXPECT_EQ(s.AddHint(s.Target, a, ""), nullptr);
    EXPECT_TRUE(Manager->Hints.empty());
    EXPECT_FALSE(a->OnMouseOver) << "an empty text must not hook the control";

    EXPECT_EQ(s.AddHint(s.Target, a, "Title\r\nBody\r\nMore"), a);
    ASSERT_EQ(Manager->Hints.size(), 1u);
    EXPECT_EQ(Manager->Hints[0].Text, "Title|Body|More");
    EXPECT_EQ(Manager->Hints[0].Control, a);
    EXPECT_TRUE(a->OnMouseOver);

    // The same control twice: two entries, the first one is the one used.
    EXPECT_EQ(s.AddHint(s.Target, a, "Second"), a);
    EXPECT_EQ(s.AddHint(s.Target, b, "Other"), b);
    ASSERT_EQ(Manager->Hints.size(), 3u);
    s.SetHintText(s.Target, a, "New\r\ntext");
    EXPECT_EQ(Manager->Hints[0].Text, "New|text");
    EXPECT_EQ(Manager->Hints[1].Text, "Second");
    s.SetHintText(s.Target, Form, "no entry");  // changes nothing
    EXPECT_EQ(Manager->Hints[2].Text, "Other");
}

TEST_F(HintService, AttachHintWithoutAServiceUsesTheGlobalManager) {
    auto* global = dynamic_cast<TVexaHintManager*>(HintManager);
    ASSERT_NE(global, nullptr);
    auto* c = new TPanelWin(Form);
    Components.push_back(c);
    c->Hint = "Global";
    c->Init();
    c->AttachHint(nullptr);
    EXPECT_EQ(c->HintService, global->GetService());
    EXPECT_EQ(c->HintHandle, c->Control);
    ASSERT_FALSE(global->Hints.empty());
    EXPECT_EQ(global->Hints.back().Text, "Global");
}

TEST_F(HintService, RemoveHintKeepsTheEntry) {
    TPanelWin* box = Box(20, 20, 100, 30, "Save");
    Manager->Service.RemoveHint(Manager->Service.Target, box->HintHandle);
    ASSERT_EQ(Manager->Hints.size(), 1u);
    EXPECT_EQ(Manager->Hints[0].Control, box->Control);
    Hover(*box);
    Ticks(11);
    EXPECT_TRUE(HintShown());
}

using HintTiming = HintTest;

TEST_F(HintTiming, ShowsAtTheEleventhTickAndHidesAtTheSixtyFirst) {
    TPanelWin* box = Box(20, 20, 100, 30, "Save");
    Hover(*box);
    ASSERT_TRUE(HintActive);
    EXPECT_EQ(Manager->CurrentControl, box->Control);
    ASSERT_TRUE(Manager->TimerRunning());
    EXPECT_EQ(Manager->Timer->Interval(), 100);

    Ticks(10);
    EXPECT_EQ(Manager->Elapsed, 1000);
    EXPECT_FALSE(HintShown()) << "1000 ms is not more than the delay";
    Ticks(1);
    EXPECT_TRUE(HintShown());
    EXPECT_TRUE(Manager->Shown);
    Ticks(49);
    EXPECT_EQ(Manager->Elapsed, 6000);
    EXPECT_TRUE(HintShown());
    Ticks(1);
    EXPECT_FALSE(HintShown());
    EXPECT_FALSE(Manager->TimerRunning());
    EXPECT_TRUE(HintActive) << "hidden, but active until the mouse leaves";

    // The mouse stays: more moves and more ticks bring nothing back.
    Hover(*box, 30, 10);
    Hover(*box, 40, 12);
    Ticks(100);
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(Manager->Elapsed, 6100);
}

TEST_F(HintTiming, TheProgramsTimerIsOnTheLoopWhenTicksAreNotManual) {
    Manager->ManualTicks = false;
    TPanelWin* box = Box(20, 20, 100, 30, "Save");
    Hover(*box);
    ASSERT_TRUE(Manager->Timer);
    EXPECT_TRUE(Manager->Timer->Enabled());
    Manager->HideHint();
    EXPECT_FALSE(Manager->Timer->Enabled());
}

TEST_F(HintTiming, AClickHidesTheHintAndTheControlsOwnHandlerStillRuns) {
    TRecorder downs;
    TPanelWin* box = Box(20, 20, 100, 30, "Save");
    box->onMouseDown = downs.Point();
    int ownLeaves = 0;
    box->Control->OnMouseLeave = [&](plat::PControl* sender) {
        EXPECT_EQ(sender, box->Control);
        ++ownLeaves;
    };
    EnableEvents();

    Hover(*box);
    Ticks(11);
    ASSERT_TRUE(HintShown());
    kit::MouseClick(box->Control, plat::MB_LEFT, {10, 10});
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(downs.Ints(), std::vector<int32_t>{0}) << "the component's mouse-down must still fire";
    EXPECT_TRUE(HintActive);

    // Not back while the mouse stays, clicks or not.
    Ticks(100);
    Hover(*box, 30, 10);
    kit::MouseClick(box->Control, plat::MB_RIGHT, {30, 10});
    Ticks(100);
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(downs.Ints(), (std::vector<int32_t>{0, 1}));

    // Leaving gives the control its own handlers back and runs its own leave.
    Away();
    EXPECT_FALSE(HintActive);
    EXPECT_EQ(ownLeaves, 1);

    // Back over it: the hint comes again after the delay.
    Hover(*box);
    EXPECT_TRUE(HintActive);
    Ticks(10);
    EXPECT_FALSE(HintShown());
    Ticks(1);
    EXPECT_TRUE(HintShown());
    // Handlers taken over again, not stacked: one click, one event.
    kit::MouseClick(box->Control, plat::MB_LEFT, {10, 10});
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(downs.Ints(), (std::vector<int32_t>{0, 1, 0}));
    Away();
    EXPECT_EQ(ownLeaves, 2);
}

TEST_F(HintTiming, ComesBackOnlyAfterLeavingAndReturning) {
    TPanelWin* box = Box(20, 20, 100, 30, "Save");
    Hover(*box);
    Ticks(61);
    ASSERT_FALSE(HintShown());
    Hover(*box, 50, 20);
    Ticks(11);
    EXPECT_FALSE(HintShown());
    Away();
    Hover(*box, 50, 20);
    Ticks(11);
    EXPECT_TRUE(HintShown());
}

TEST_F(HintTiming, ASecondControlStartsNothingWhileTheFirstIsActive) {
    if (kit::UnderWine())
        GTEST_SKIP() << "Win32's mouse tracking tells a window the pointer has left when it enters a child window, "
                        "so the outer box's hint ends there (the Qt backend reports no such leave)";
    // The inner box lies inside the outer one, so moving into it is no
    // leave of the outer one.
    TPanelWin* outer = Box(20, 20, 200, 100, "Outer");
    TPanelWin* inner = Box(10, 10, 50, 30, "Inner", outer->Control);
    Hover(*outer, 150, 80);
    ASSERT_EQ(Manager->CurrentControl, outer->Control);
    Ticks(5);
    Hover(*inner, 5, 5);
    EXPECT_EQ(Manager->CurrentControl, outer->Control);
    EXPECT_EQ(Manager->Elapsed, 500) << "the outer hint's timer goes on undisturbed";
    Ticks(6);
    ASSERT_TRUE(HintShown());
    EXPECT_EQ(Manager->Tip->Text, "Outer");

    // Siblings: the first one's leave comes before the second one's first
    // mouse message, which starts the second hint.
    TPanelWin* right = Box(240, 20, 100, 30, "Right");
    Hover(*right, 5, 5);
    EXPECT_EQ(Manager->CurrentControl, right->Control);
    EXPECT_TRUE(HintActive);
    EXPECT_FALSE(HintShown());
    Ticks(11);
    EXPECT_TRUE(HintShown());
    EXPECT_EQ(Manager->Tip->Text, "Right");
}

TEST_F(HintTiming, AControlWithoutAnEntryNeverStartsAHint) {
    auto* plain = new TPanelWin(Form);
    Components.push_back(plain);
    plain->Left = 20;
    plain->Top = 20;
    plain->Width = 100;
    plain->Height = 30;
    plain->Hint = "";
    plain->Init();
    plain->AttachHint(&Manager->Service);
    EXPECT_EQ(plain->HintHandle, nullptr);
    Hover(*plain);
    EXPECT_FALSE(HintActive);
    // ShowHintFor of a control without an entry prepares nothing either.
    Manager->ShowHintFor(plain->Control);
    EXPECT_FALSE(Manager->Tip);
    EXPECT_FALSE(Manager->TimerRunning());
}

// Regression: a text emptied by SetHintText has no line; drawing it would
// divide by a height of 0. It shows nothing, and the next hint works.
TEST_F(HintTiming, AnEmptiedTextShowsNothing) {
    TPanelWin* box = Box(20, 20, 100, 30, "Save");
    TPanelWin* other = Box(20, 80, 100, 30, "Other");
    Manager->Service.SetHintText(Manager->Service.Target, box->Control, "");
    Hover(*box);
    EXPECT_TRUE(HintActive);
    EXPECT_FALSE(Manager->Tip);
    Ticks(100);
    EXPECT_FALSE(HintShown());
    Away();
    EXPECT_FALSE(HintActive);
    Hover(*other);
    Ticks(11);
    EXPECT_TRUE(HintShown());
}

// Regression: a control destroyed while its hint is prepared or shown left the
// manager drawing and placing a control that was gone, and kept every other
// hint away for good.
TEST_F(HintTiming, DestroyingTheControlEndsItsHint) {
    TPanelWin* box = Box(20, 20, 100, 30, "Save");
    TPanelWin* other = Box(20, 80, 100, 30, "Other");
    Hover(*box);
    Ticks(11);
    ASSERT_TRUE(HintShown());
    // Destroyed directly, with no leave before (the owner's hide is skipped).
    plat::PControl* gone = box->Control;
    box->ControlGone = true;
    box->Control = nullptr;
    gone->Destroy();
    Settle();
    EXPECT_FALSE(HintShown());
    EXPECT_FALSE(HintActive);
    EXPECT_FALSE(Manager->Tip);
    ASSERT_EQ(Manager->Hints.size(), 2u) << "entries stay";
    EXPECT_EQ(Manager->Hints[0].Control, nullptr);
    Ticks(100);
    EXPECT_FALSE(HintShown());

    Hover(*other);
    EXPECT_EQ(Manager->CurrentControl, other->Control);
    Ticks(11);
    EXPECT_TRUE(HintShown());
}

TEST_F(HintTiming, AReleasedWindowIsMadeAgainForTheNextHint) {
    TPanelWin* box = Box(20, 20, 100, 30, "Save");
    ReleaseHintWindow();
    EXPECT_EQ(HintWindow, nullptr);
    Hover(*box);
    ASSERT_NE(HintWindow, nullptr);
    EXPECT_FALSE(HintWindow->Visible());
    Ticks(11);
    EXPECT_TRUE(HintShown());
}

TEST_F(HintTiming, ComponentDestructionKeepsTheEntryWithoutItsControl) {
    TPanelWin* box = Box(20, 20, 100, 30, "Save");
    Components.pop_back();
    box->Destroy();
    Settle();
    ASSERT_EQ(Manager->Hints.size(), 1u);
    EXPECT_EQ(Manager->Hints[0].Text, "Save");
    EXPECT_EQ(Manager->Hints[0].Control, nullptr);
}

}  // namespace
}  // namespace ht
