// SPDX-License-Identifier: MIT
// The part of a control's private state and logic that is the same over
// every backend: its place in the tree, docking, look and data fields, the
// raw handler's dispatch, what a message nobody handled does, and the
// docking of its children. Each backend's PControl::Impl derives from it and
// supplies the window-system steps through the virtual hooks. Only the
// backends include this.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frame/Share.h"
#include "platform/control.h"
#include "platform/image.h"
#include "platform/types.h"

namespace plat {

class PCanvas;

struct ControlCore {
    virtual ~ControlCore() = default;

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

    // --- what each backend supplies ---
    // A window of its own on the desktop (not a child window).
    virtual bool TopLevel() const = 0;
    // The background and the content of the control into a canvas.
    virtual void Erase(PCanvas& canvas) = 0;
    virtual void PaintContent(PCanvas& canvas) = 0;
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

    // Takes the tree down: the children first (creation order), then
    // OnDestroy, then this control leaves its parent and its window goes.
    // The memory stays while a dispatch of the control is on the stack.
    void DestroyTree();

    // --- life, text and state: what each backend supplies ---
    // Called by DestroyTree last, with `released` set: lets go of the mouse,
    // takes down the window and what it holds, and frees the control, now
    // or after the last dispatch of it that is still running.
    virtual void DestroyNative() = 0;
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
};

// Each backend: a new control of the kind, with its window and its start state.
PControl* NewControl(TControlKind kind, PControl* parent, const std::string& className);
// Each backend: the shared state of a control.
ControlCore& CoreOf(const PControl& control);

// The bounds a new control of the kind starts with, at the origin.
TRect DefaultBounds(TControlKind kind);

}  // namespace plat
