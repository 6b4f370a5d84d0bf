// SPDX-License-Identifier: MIT
// What a window-system backend implements: every hook the shared core calls,
// each with its contract (when it is called, what it does, what it answers).
// The core (control_core.h, canvas_core.h, timer_core.h, the application's
// state) derives from these and holds every rule that is not a window-system
// call; a backend's private structs derive from the core and override them.
//
// Besides these hooks a backend defines the members of the platform headers
// that are native operations: creating a window of each control kind
// (NewControl below), visibility, enabling, focus, bounds and invalidation
// of a window, its cursor, capture and the clipboard (control.h); the
// canvas's drawing calls (canvas.h); the drawing objects of gdiplus.h;
// images and icons (image.h); the application's loop, message boxes,
// screen metrics and system colours (application.h, display.h); the hint
// window (hintwindow.h); and its test kit (testkit.h, with the two hooks of
// testkit_backend.h). Only the core and the backends include this.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/image.h"
#include "platform/types.h"

namespace plat {

class PCanvas;
struct ControlCore;
struct CanvasCore;

// --- a control's window ---
struct ControlHooks {
    virtual ~ControlHooks() = default;

    // --- the window and its life ---
    // A window of its own on the desktop (not a child window).
    virtual bool TopLevel() const = 0;
    // WM_CLOSE nobody handled, for a top-level window.
    virtual void CloseByDefault() = 0;
    // The size limits changed.
    virtual void ApplySizeLimits() = 0;
    // Where the client area's top-left corner is on the screen (the origin
    // for a control without a window); the screen conversions add it.
    virtual TPoint ClientOrigin() const = 0;
    // A dispatch of this control starts or ends; the last one to end frees a
    // control destroyed meanwhile, when the backend waits for it.
    virtual void EnterDispatch() = 0;
    virtual void LeaveDispatch() = 0;
    // Called by DestroyTree last, with `released` set: lets go of the mouse,
    // takes down the window and what it holds, and frees the control, now
    // or after the last dispatch of it that is still running.
    virtual void DestroyNative() = 0;

    // --- text, look and state ---
    // SetText: shows the text in the window (caption, label, button, edit).
    // inSetText is set meanwhile, so an edit's own change report is dropped.
    virtual void ShowText(const std::string& text) = 0;
    // Text: fills `out` with what the window holds now and answers true
    // where the window keeps the text itself (an edit the user types in);
    // false: the text last set stands.
    virtual bool ReadText(std::string& out) const = 0;
    // The colour or the font (with antialiased) changed: the window takes it.
    virtual void ApplyColor() = 0;
    virtual void ApplyFont() = 0;
    // Sizes the control to its text when autoSize is on; nothing otherwise.
    virtual void AutoSizeNow() = 0;
    // Asks for a repaint of the whole control (not of its children).
    virtual void Repaint() = 0;
    // `icon` changed (or went): a button shows it, with `larger` for a
    // screen of more than one device pixel per pixel.
    virtual void ApplyIcon(const std::vector<PImage>& larger) = 0;
    // An edit's text alignment, margins (never negative) or mask changed.
    virtual void ApplyTextAlign() = 0;
    virtual void ApplyMargins() = 0;
    virtual void ApplyPasswordChar() = 0;

    // --- an edit's selection ---
    // Fills `start` and `end` with the edit's selection (both at the caret
    // when nothing is selected) and `length` with its text's length; false
    // for a control that is no edit or has no window.
    virtual bool ReadSelection(int& start, int& end, int& length) const = 0;
    // Selects start .. end of the edit's text (start == end: the caret goes
    // there, nothing selected). Called for an edit with a window only.
    virtual void SelectRange(int start, int end) = 0;

    // --- keys, focus and painting ---
    // The tab-stop flag changed: mirrors it where the window system keeps
    // one of its own (the window style's tab-stop bit).
    virtual void ApplyTabStop() = 0;
    // The focusable flag changed: the window takes the focus on a click or
    // not, and gives it up when it has it and may not keep it.
    virtual void ApplyFocusable() = 0;
    // Called by Send first: true, with the result, when the message must go
    // through the native window instead (a message the system's own control
    // answers); false leaves it to the raw handler and the default processing.
    virtual bool SendThroughWindow(uint32_t id, uintptr_t wParam, intptr_t lParam, intptr_t& result) = 0;
    // Called on a mouse message before the raw handler: a backend that learns
    // of the pointer's entry from its moves starts watching for the leave
    // and fires OnMouseEnter here. False when the control died in it.
    virtual bool NoteMouseInside() = 0;
    // Whether the window system shows the parent's pixels under a child that
    // paints no background (a toolkit composing non-opaque children); false
    // makes Erase paint the parent's picture itself.
    virtual bool ParentShowsThrough() const = 0;
    // An edit's or button's face as the system draws it, into the canvas.
    virtual void PaintOwnFace(PCanvas& canvas) = 0;
    // Where this control's client origin lies in its parent's client area.
    virtual TPoint ClientOriginInParent() const = 0;
    // Called by Click: delivers WM_LBUTTONDOWN or WM_LBUTTONUP at a client
    // point through the window as real input arrives, so that the window's
    // own button logic sees it. Nothing for a control without a window.
    virtual void SendClickThroughWindow(uint32_t id, int x, int y) = 0;

    // --- accessibility ---
    // The accessible name or description changed: the window takes both
    // where the system's accessibility reads them from the window itself.
    virtual void ApplyAccessText() = 0;
    // An accessible state kept in the core (expandable, expanded) changed on
    // a live control: the system's screen-reader interface is told, so that
    // a reader following the control hears of it.
    virtual void AnnounceAccessState() = 0;
};

// Each backend: a new control of the kind, with its window and its start state.
PControl* NewControl(TControlKind kind, PControl* parent, const std::string& className);
// Each backend: the shared state of a control.
ControlCore& CoreOf(const PControl& control);

// --- a canvas over a device ---
struct CanvasHooks {
    virtual ~CanvasHooks() = default;

    // st.font changed: text from now on is drawn and measured in it.
    virtual void SelectFont() = 0;
    // st.fontColor, st.bkColor or st.bkMode changed: text from now on uses them.
    virtual void SelectTextColors() = 0;
    // Save: keeps the device's own state (clip, origins, selected objects)
    // and answers the token that RestoreDevice takes back.
    virtual int SaveDevice() = 0;
    // Restore, with st already back: the device state saved under `token`
    // (and everything saved after it) comes back.
    virtual void RestoreDevice(int token) = 0;
    // FillRect and the lines built from it: fills `r` (logical coordinates,
    // never empty) with the colour, system-colour references resolved.
    virtual void Fill(const TRect& r, uint32_t color) = 0;
};

// Each backend: the shared state of a canvas.
CanvasCore& CoreOf(const PCanvas& canvas);

// --- a timer on the loop ---
struct TimerHooks {
    virtual ~TimerHooks() = default;

    // Starts the window system's timer anew with `interval` (a tick every
    // that many milliseconds; 0: as often as the loop allows), replacing a
    // running one. Called when the timer is enabled or its interval changes
    // while it runs.
    virtual void Start() = 0;
    // Stops the window system's timer; nothing when none runs.
    virtual void Stop() = 0;
};

// --- a drawn face kept between paints (face_cache.h) ---
struct FacePixelHooks {
    // Turns a face's logical width and height on the canvas into device
    // pixels and answers whether all of them can be read back and written
    // there; false: the face is drawn and nothing is kept.
    bool (*Open)(PCanvas& canvas, int& width, int& height);
    // Copies the face's width x height device pixels at the canvas's (0, 0)
    // into `pixels` (rows top first), or from them back onto the canvas.
    void (*Read)(PCanvas& canvas, int width, int height, uint32_t* pixels);
    void (*Write)(PCanvas& canvas, int width, int height, const uint32_t* pixels);
};
// Each backend: how it reads and writes a face's pixels, or none where it
// draws every face (PFaceCache then keeps nothing).
const FacePixelHooks* FacePixels();

// --- the application ---
// Run, once started and not terminated: runs the window system's loop
// until Terminate or the end of the program's last window (the core then
// runs the actions left for the loop's end). Calls RunIdle whenever the
// loop would wait.
void RunLoop();
// Sounds the window system's default warning, at once and without waiting
// for it to end. Called by Beep when no test hook is set.
void SystemBeep();

}  // namespace plat
