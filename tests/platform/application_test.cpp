// SPDX-License-Identifier: MIT
// The application object and services: the frame's hooks, the screen, the
// control under a point, timers, the loop with its idle hook and the
// actions for its end.
#include <chrono>
#include <string>

#include "fixture.h"
#include "frame/hooks.h"
#include "platform/hintwindow.h"

namespace plat {
namespace {

// Pumps events until `done` answers true or `ms` milliseconds have passed.
template <class Done>
bool WaitFor(Done done, int ms) {
    // The deadline is fixed once, on a clock that never steps back. The condition is tested before
    // the deadline, so one that already holds returns true without pumping any events, even with
    // ms at 0.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        // A short wait keeps the overshoot past the deadline small and lets the awaited events run
        // between two checks.
        testkit::Wait(5);
    }
    return true;
}

TEST(ApplicationTest, InitializeInstalledTheFrameHooks) {
    EXPECT_TRUE(PApplication::Initialized());
    PApplication::Initialize();  // again: nothing happens
    EXPECT_EQ(::ScreenDpi(), PApplication::ScreenDpi());
    EXPECT_GT(PApplication::ScreenWidth(), 0);
    EXPECT_GT(PApplication::ScreenHeight(), 0);
    PControl* form = PControl::CreateForm(nullptr, "main");
    PApplication::SetMainForm(form);
    EXPECT_EQ(MessageOwner(), form);
    // The main form is cleared before the form is destroyed, so the application does not go on
    // naming a dead control to later tests.
    PApplication::SetMainForm(nullptr);
    form->Destroy();
}

TEST(ApplicationTest, ControlAtFindsTheControlUnderAScreenPoint) {
    PControl* form = PControl::CreateForm(nullptr, "at");
    form->SetBounds(50, 60, 200, 150);
    PControl* panel = PControl::CreatePanel(form);
    panel->SetBounds(10, 10, 40, 30);
    form->Show();
    ASSERT_TRUE(testkit::ShowAndWait(form));
    const TPoint inside = panel->ClientToScreen({5, 5});
    EXPECT_EQ(PApplication::ControlAt(inside), panel);
    // The panel covers 10..50 by 10..40 of the form, so (150, 100) misses it and the form itself
    // must answer.
    const TPoint beside = form->ClientToScreen({150, 100});
    EXPECT_EQ(PApplication::ControlAt(beside), form);
    EXPECT_EQ(PApplication::ControlAt({-5000, -5000}), nullptr);
    form->Destroy();
}

TEST(ApplicationTest, TimersTickOnTheLoopAndMayDieInTheirTick) {
    PTimer t;
    EXPECT_EQ(t.Interval(), 1000);
    t.SetInterval(5);
    int ticks = 0;
    t.OnTick = [&] { ++ticks; };
    EXPECT_FALSE(t.Enabled());
    t.SetEnabled(true);
    EXPECT_TRUE(t.Enabled());
    EXPECT_TRUE(WaitFor([&] { return ticks >= 3; }, 2000));
    EXPECT_GE(ticks, 3);
    t.SetEnabled(false);
    const int stopped = ticks;
    // Thirty milliseconds are six intervals of 5, so a timer that still ran would show here.
    testkit::Wait(30);
    EXPECT_EQ(ticks, stopped);

    auto* dying = new PTimer;
    dying->SetInterval(1);
    bool ran = false;
    // The flag is set before the delete, because the delete may take this closure and its captures
    // with it; nothing captured may be used afterwards.
    dying->OnTick = [&, dying] {
        ran = true;
        delete dying;
    };
    dying->SetEnabled(true);
    EXPECT_TRUE(WaitFor([&] { return ran; }, 2000));
    EXPECT_TRUE(ran);
    // Pumps a little longer, so that a tick still pending for the deleted timer would do its harm
    // inside this test.
    testkit::Wait(10);
}

// Last in this executable: after Terminate the loop stays ended, and the
// actions left for its end have run once, in order, as Run returned.
TEST(ApplicationTest, ZzRunLoopsWithIdleUntilTerminate) {
    if (PApplication::Terminated()) GTEST_SKIP() << "the loop of this process has ended already";
    std::string ended;
    AtLoopEnd([&ended] { ended += 'a'; });
    AtLoopEnd(nullptr);  // nothing to run: left out
    AtLoopEnd([&ended] { ended += PApplication::Terminated() ? 'b' : '?'; });
    int idles = 0;
    PApplication::OnIdle = [&] { ++idles; };
    PTimer stop;
    stop.SetInterval(20);
    stop.OnTick = [] { PApplication::Terminate(); };
    stop.SetEnabled(true);
    EXPECT_FALSE(PApplication::Terminated());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ended, "");
    PApplication::Run();
    EXPECT_TRUE(PApplication::Terminated());
    EXPECT_EQ(ended, "ab");
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(15));
    EXPECT_GT(idles, 0);
    PApplication::OnIdle = nullptr;
    PApplication::Run();  // returns at once
    EXPECT_EQ(ended, "ab");
}

}  // namespace
}  // namespace plat
