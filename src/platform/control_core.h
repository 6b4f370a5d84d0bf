// SPDX-License-Identifier: MIT
// The part of a control's private state and logic that is the same over
// every backend: its place in the tree, docking, look and data fields, the
// raw handler's dispatch, what a message nobody handled does, the docking
// of its children, Tab navigation, the key, character and mouse pipeline,
// and erase and content painting. Each backend's PControl::Impl derives from it and
// supplies the window-system steps through the hooks of platform/backend.h.
// Only the backends include this.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frame/Share.h"
#include "platform/backend.h"
#include "platform/control.h"
#include "platform/image.h"
#include "platform/types.h"

namespace plat {

class PCanvas;

struct ControlCore : ControlHooks {
    PControl* self = nullptr;
    TControlKind kind = TControlKind::Panel;
    std::string className, subClassName;
    PControl* parent = nullptr;
    std::vector<PControl*> children;  // creation order
    bool dead = false;

    // docking and limits
    int edge = 2;  // 0 sunken, 1 single line, 2 none
    TAlign align = TAlign::None;
    int marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;
    int spacing = 0;
    int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;  // 0: no limit
    bool inRealign = false;

    // look
    uint32_t color = 0x8000000Fu;
    TFontRec font;
    bool antialiased = false;
    std::string text;
    int textAlign = 0;
    bool transparentChildren = false;
    bool doubleBuffered = false;
    bool autoSize = false;

    // focus
    bool tabStop = false;
    int tabOrder = 0;
    bool focusable = true;
    bool tabNavigation = false;

    // data
    intptr_t tag = 0;
    void* owner = nullptr;
    std::map<std::string, intptr_t> props;  // SetProp's values by name

    // edit
    char passwordChar = 0;
    int leftMargin = 0, rightMargin = 0;
    std::string cueBanner;
    bool inSetText = false;
    // The window is gone; the memory goes with the last dispatch of it.
    bool released = false;

    // accessibility
    std::string accessName, accessDescription;
    TAccessRole accessRole = TAccessRole::Default;
    bool accessExpandable = false, accessExpanded = false;

    // button
    bool iconOnly = false;
    std::optional<PImage> icon;

    // form: the Win32 style bits the control reports
    uint32_t style = 0, exStyle = 0;

    // Takes the control's identity and the state every new control starts
    // with: its style bits, colour and tab stop by kind, and a child's font
    // taken over from its parent. Called once, before the window is seen.
    void Start(PControl* control, TControlKind k, PControl* parentControl, const std::string& name);

    // The raw handler first; answers true when it handled the message (or
    // the control is already destroyed). The control's memory stays while
    // the handler runs, also when the handler destroys it.
    bool Dispatch(TMessage& msg, intptr_t& result);
    bool Dispatch(uint32_t id, uintptr_t w = 0, intptr_t l = 0);
    // What the platform does with a sent message nobody handled: closing,
    // the system move, erasing, printing and painting into a given canvas.
    intptr_t DefaultProcessing(TMessage& msg);

    // Docks the aligned children inside the client rectangle (see dock.h);
    // nothing while a docking of this control is running.
    void Realign();
    // For a backend whose window system sends no WM_WINDOWPOSCHANGING: the
    // offer of the place `wp` against the bounds `now` (the move and size
    // flags set where they stay), the raw handler's chance to change the
    // size, which then stays at 0 or more. False when nothing changes or the
    // control died in the handler.
    bool OfferPlace(const TRect& now, TWindowPos& wp);
    // The window was shown or hidden: a docked control takes or gives up its
    // place, so its living parent docks its children anew.
    void RedockParent();

    // Takes the tree down: the children first (creation order), then
    // OnDestroy, then this control leaves its parent and its window goes.
    // The memory stays while a dispatch of the control is on the stack.
    void DestroyTree();

    // --- keys, focus and painting: the rules written once ---
    bool swallowNextChar = false;  // the last key press was done with

    // The form a control belongs to: the nearest form among itself and its
    // ancestors (a form inside a form is a form of its own); none outside.
    PControl* FormOf() const;
    // Tab (forward) or Shift+Tab from this control among the tab stops of its
    // form, wrapping at the ends. False when the control has no form.
    bool MoveTabFocus(bool forward);

    // A key press or release from the window system (WM_KEYDOWN, WM_KEYUP or
    // their WM_SYS forms, `press` for the downs), `shift` the MK_ flags
    // held: the raw handler, then OnKeyDown or OnKeyUp, then Tab navigation
    // when the form has it on. Answers the key the window's own processing gets, which a handler may
    // have replaced, or 0 when the key is done with. A press done with
    // takes its characters with it (see DeliverChar).
    int DeliverKey(uint32_t id, bool press, int vk, intptr_t lParam, uint32_t shift);
    // A character (code page 1251) typed by the last key press: the raw
    // handler, then OnChar. Answers the character the window's own
    // processing gets, or 0 when it is done with (also when the press that
    // typed it was done with).
    char DeliverChar(char ch, intptr_t lParam, uint32_t shift);
    // Whether a character of the last key press is to be dropped because the
    // press was done with; true once per press.
    bool TakeSwallowedChar();

    // A mouse button or move message (WM_MOUSEMOVE .. WM_MBUTTONDBLCLK) at a
    // client point, `flags` the MK_ flags: OnMouseOver, the raw handler and
    // the notification. True when it is done with (handled, or the control
    // died): the window's own processing must not see it.
    bool DeliverMouse(uint32_t id, uint32_t flags, int x, int y);
    // A wheel turn: `w` is WM_MOUSEWHEEL's wParam (delta high, MK_ flags low).
    bool DeliverWheel(uint32_t w, int x, int y);

    // The pointer left the window: the raw handler, else OnMouseLeave.
    void NotifyMouseLeft();
    // The client area took a new size (WM_SIZE's `sizeKind`: 0 restored,
    // 1 minimized, 2 maximized; `clientSize` the packed width and height):
    // the children dock anew, then the raw handler or else OnResize, then the
    // parent docks anew around an aligned control.
    void NotifyResized(uintptr_t sizeKind, intptr_t clientSize);
    // The window was shown or hidden: the raw handler, else OnShow or OnHide.
    void NotifyShown(bool shown);
    // A top-level window became the active one or stopped being it.
    void NotifyActivated(bool active);
    // The window system reports a button's click or an edit's text change:
    // OnClick of a button, or OnChange of an edit unless the program is
    // setting its text (SetText); nothing once the control is destroyed.
    void NotifyClicked();
    void NotifyEdited();
    // WM_CLOSE from the window system to the raw handler: true when nobody
    // handled it and the control lives, so that the window closes as the
    // system closes one.
    bool AskClose();

    // A paint of the window into a canvas over its client area: the erase
    // message and the paint message, each to the raw handler first and then
    // to the default erase and content painting.
    void PaintThrough(PCanvas& canvas);
    // WM_ERASEBKGND nobody handled: OnEraseBkgnd, else the background colour
    // (nothing for edits and buttons, whose own paint fills; the parent's
    // picture for a child of a parent with transparent children).
    void Erase(PCanvas& canvas);
    // WM_PAINT nobody handled: an edit's or button's own face, else OnPaint,
    // else a label's text.
    void PaintContent(PCanvas& canvas);
};

// Keeps a control's memory while a dispatch of it runs: the last one to end
// frees a control destroyed meanwhile, where the backend waits for that.
class DispatchHold {
public:
    explicit DispatchHold(ControlCore& d) : d_(d) { d_.EnterDispatch(); }
    ~DispatchHold() { d_.LeaveDispatch(); }
    DispatchHold(const DispatchHold&) = delete;
    DispatchHold& operator=(const DispatchHold&) = delete;

private:
    ControlCore& d_;
};

// The classic 3-D edge around a window of `width` x `height` pixels, drawn
// from the canvas's origin for a backend whose window system draws none:
// edge 0 a sunken client edge (two pixels), 1 a one-pixel frame, 2 none.
void DrawClassicEdge(PCanvas& canvas, int width, int height, int edge);

// The bounds a new control of the kind starts with, at the origin.
TRect DefaultBounds(TControlKind kind);

}  // namespace plat
