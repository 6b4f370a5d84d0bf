// SPDX-License-Identifier: MIT
// The application object and the services of the desktop: the message loop,
// screen metrics, the system colour table, timers and message boxes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/types.h"

namespace plat {

class PControl;

class PApplication {
public:
    // Starts the platform once per process (the toolkit, the message-box
    // hook, the frame's screen and owner hooks). Safe to call again: later
    // calls do nothing. argc/argv may be absent.
    static void Initialize(int argc = 0, char** argv = nullptr);
    // Told, in one line without the program's name, why the window system
    // cannot start (no display, no such platform; see DisplayProblem) when
    // Initialize finds it so; the process then ends with exit code 1, as the
    // toolkit cannot go on. Unset, the toolkit reports and aborts itself.
    static std::function<void(const std::string& problem)> OnStartProblem;
    static bool Initialized();

    // The arguments of the latest Initialize call, program name first, less
    // the toolkit's own options (such as "-style Fusion") that it took when
    // that call started it. A later call takes none. Empty before any call.
    static std::vector<std::string> Arguments();

    // Names the program to the desktop: its name and version, and its
    // desktop entry (the file name without ".desktop"), by which a
    // compositor matches the windows to the entry. Call before Initialize.
    static void SetIdentity(const std::string& name, const std::string& version, const std::string& desktopEntry);

    // Runs the message loop until Terminate (the main form's close calls it);
    // the idle hook runs after each batch of pending messages.
    static void Run();
    static void Terminate();
    static bool Terminated();
    // Processes every pending message once and returns.
    static void ProcessMessages();
    static std::function<void()> OnIdle;

    // The form marked as the application's current (main) form; none at start.
    static void SetMainForm(PControl* form);
    static PControl* MainForm();

    static int ScreenWidth();
    static int ScreenHeight();
    // Vertical logical dots per inch of the screen.
    static int ScreenDpi();

    // The control under a screen point, or none.
    static PControl* ControlAt(TPoint screen);
};

// The desktop's system colour by index 0..30 (5 window background, 15
// button face, 24 tooltip background, ...) as a plain 0x00BBGGRR value; 0
// for any other index. The Win32 backend asks the system, so the user's
// colour scheme shows; the Qt backend takes them from the application's
// palette (the desktop theme's), following its changes, and answers the
// classic table's colour for an index no palette role carries.
uint32_t SysColor(int index);

// The classic "Windows Standard" scheme by the same indices (0 for any
// other index): what a desktop without Windows' colours answers.
uint32_t ClassicSysColor(int index);

// A system-colour reference (bit 31 set) resolves to SysColor of its low
// byte; any other value is returned unchanged.
uint32_t ResolveSysColor(uint32_t color);

// The system colour of the text that goes with a background system colour
// (5 window background: 8 window text; 15 button face: 18 button text; 24
// tooltip: 23; 13 highlight: 14; ...), or -1 for an index without one.
int TextColorIndexOver(int background);

// The colour to draw `text` in over `background`, for a backend whose
// system colours follow a palette that the program's plain colours do not:
// over a system-colour background, a plain text colour equal to the classic
// scheme's text colour for that background (black over the window or the
// button face) is read as that text colour and resolves to the current one,
// so that the pair stays readable in a dark palette. Any other text colour,
// and any text over a plain background, is returned unchanged.
uint32_t TextColorOver(uint32_t background, uint32_t text);

// The system's warning sound, for an input the program refuses (a pasted
// text that is no number). While a hook is set (tests), Beep calls it
// instead; an empty hook gives the sound back.
void Beep();
void SetBeepHook(std::function<void()> hook);

// A timer on the message loop.
class PTimer {
public:
    PTimer();
    ~PTimer();
    void SetInterval(int ms);
    int Interval() const;
    void SetEnabled(bool on);
    bool Enabled() const;
    std::function<void()> OnTick;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat
