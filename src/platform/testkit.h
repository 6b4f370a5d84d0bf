// SPDX-License-Identifier: MIT
// What the GUI tests need from the window system, whatever the backend:
// showing a form and waiting for it, pumping events, capturing a control's
// pixels and driving it with mouse and keyboard input delivered to it as
// the window system delivers real input. Built into ormic_platform_testkit,
// never into the program.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/types.h"

namespace plat {
class PControl;
}

namespace plat::testkit {

// A captured picture: Width x Height pixels, row by row, each 0xAARRGGBB.
struct TImage {
    int Width = 0, Height = 0;
    std::vector<uint32_t> Pixels;

    uint32_t Pixel(int x, int y) const { return Pixels[size_t(y) * size_t(Width) + size_t(x)]; }
    friend bool operator==(const TImage&, const TImage&) = default;
};

// The channels of a pixel.
inline int Red(uint32_t argb) { return int((argb >> 16) & 0xFF); }
inline int Green(uint32_t argb) { return int((argb >> 8) & 0xFF); }
inline int Blue(uint32_t argb) { return int(argb & 0xFF); }
inline int Alpha(uint32_t argb) { return int(argb >> 24); }

// Prepares the window system for a test run (an off-screen display where
// the backend has one and the environment names none) and starts the
// platform. Where the system colours follow a palette of the toolkit, it
// sets the palette that gives the classic colours, so that pictures do not
// depend on the platform's defaults; system colours that come from the
// window system stay as they are. The main() of every GUI test program
// calls it first.
void StartForTests(int argc, char** argv);

// Whether the program runs under Wine, whose Windows services differ from
// Windows's in a few places the tests know of (false for every other
// backend and system).
bool UnderWine();

// Shows a top-level form and waits until it is on the screen; false when it
// did not appear within a few seconds.
bool ShowAndWait(PControl* form);
// The same, and waits until the form is the active window.
bool ShowAndActivate(PControl* form);

// Gives a maximized or minimized top-level form its normal size again.
void ShowNormal(PControl* form);
// Whether a top-level form is minimized.
bool IsMinimized(const PControl* form);

// Whether a top-level window is the active window.
bool IsActive(const PControl* form);
// Whether a top-level window is kept above all other windows.
bool IsTopMost(const PControl* form);

// The top-level windows of the program on the screen now.
int VisibleTopLevelCount();
// Whether a top-level window has an icon of its own.
bool HasWindowIcon(const PControl* form);

// Processes the pending events once.
void ProcessEvents();
// Processes events for `ms` milliseconds.
void Wait(int ms);

// The control's pixels as they stand now, its children included (the whole
// window, border and all), after every pending paint has run.
TImage Grab(PControl* control);

// Which mouse button; MB_LEFT, MB_RIGHT, MB_MIDDLE as in platform/types.h.
using TButton = int;

// Points of the helpers below are in the control's window coordinates: the
// origin at its outer top-left corner, border included (as in Grab's
// picture). For a control without border they are its client coordinates.

// The pointer at `at` over the control (as the window system reports the
// move to the control under it), with the modifier keys in `shift` and the
// buttons in `held` (MK_LBUTTON, MK_RBUTTON, MK_MBUTTON) down.
void MouseMove(PControl* control, TPoint at, uint32_t shift = 0, uint32_t held = 0);
// A turn of the wheel by `delta` (120 a notch, positive away from the user)
// with the pointer at `at`.
void MouseWheel(PControl* control, TPoint at, int delta, uint32_t shift = 0);
// A press, release, click or double click of a button at `at`; `shift`
// holds the modifier keys (MK_SHIFT, MK_CONTROL, MK_ALT). A double click is
// the second press of the pair alone: a test clicks before it and releases
// after it.
void MousePress(PControl* control, TButton button, TPoint at, uint32_t shift = 0);
void MouseRelease(PControl* control, TButton button, TPoint at, uint32_t shift = 0);
void MouseClick(PControl* control, TButton button, TPoint at, uint32_t shift = 0);
void MouseDoubleClick(PControl* control, TButton button, TPoint at, uint32_t shift = 0);
// The centre of the control's window, where a test aims when it names no
// point: ((width - 1) / 2, (height - 1) / 2).
TPoint Centre(const PControl* control);
// The pointer leaves the control for a point outside every window, and the
// control hears of it as the window system tells it.
void MouseLeave(PControl* control);
// Puts the pointer far from every window, so that the next move over a
// control is an entry.
void ParkPointer();

// A press and release of a virtual key (platform/types.h's VK_ codes and
// upper-case letters and digits) with the modifier keys in `shift`; the
// characters the key types reach the control as typed characters. The
// VK_NUMPAD codes and VK_MULTIPLY .. VK_DECIMAL are the numeric pad's keys.
void KeyClick(PControl* control, int vk, uint32_t shift = 0);
// The press (with its characters) and the release of KeyClick apart.
void KeyPress(PControl* control, int vk, uint32_t shift = 0);
void KeyRelease(PControl* control, int vk, uint32_t shift = 0);
// Types the text (code page 1251) into the control, character by character.
void TypeText(PControl* control, const std::string& text);
// KeyClick's code for the numeric pad's Enter key (the window systems tell
// it apart from the main Enter key).
inline constexpr int KeypadEnter = 0x100 | VK_RETURN;
// A press and release of `vk` that types `utf8` instead of what the key
// types in the test's keyboard layout, as another layout would give it.
void KeyClickTyping(PControl* control, int vk, uint32_t shift, const std::string& utf8);

// Selects the whole text of an edit.
void SelectAll(PControl* edit);
// Replaces an edit's selection (or inserts at its caret) with `text` (code
// page 1251) as the edit's own paste does, with its change notification but
// without the program's paste handler.
void ReplaceSelection(PControl* edit, const std::string& text);
// The text the window system shows for a control (a button's caption, a
// label's or an edit's text), in code page 1251.
std::string ShownText(const PControl* control);
// The left text margin the window system's edit keeps, in pixels.
int ShownLeftMargin(const PControl* edit);
// Whether an edit shows its text masked.
bool ShowsMasked(const PControl* edit);
// Puts the text (UTF-8) on the clipboard.
void SetClipboardText(const std::string& utf8);

// Counts the Enter keys (the press or its character) that reach the window
// system's own edit under a platform edit, past the program's key handling,
// for as long as it lives. One at a time.
class TEnterCounter {
public:
    explicit TEnterCounter(PControl* edit);
    ~TEnterCounter();
    TEnterCounter(const TEnterCounter&) = delete;
    TEnterCounter& operator=(const TEnterCounter&) = delete;
    int Count() const;

    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace plat::testkit
