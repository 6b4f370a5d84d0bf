// SPDX-License-Identifier: MIT
// TVexaWin: the base of every component that owns a window. It applies the
// shared properties (position, size, anchors, colour, font, visibility) to
// the platform control a derived class creates, turns the control's
// notifications into events on its points, and keeps the control in place by
// its anchors when the parent is resized.
#pragma once

#include <cstdint>
#include <string>

#include "frame/Share.h"
#include "platform/control.h"
#include "windows/HintService.h"

// The one hint manager of the program, created by InitWinUnit; never destroyed.
extern THintManagerBase* HintManager;

// Starts the platform (once) and creates the global HintManager with its
// defaults. The program entry and the tests call it before any component.
void InitWinUnit(int argc = 0, char** argv = nullptr);

// An optional layout manager; none in this program.
struct TLayoutManager {
    void* Target = nullptr;
    void (*Attach)(void* target, plat::PControl* control, int32_t p1, int32_t p2) = nullptr;
    void (*Release)(void* target, plat::PControl* control) = nullptr;
};

class TVexaWin {
public:
    explicit TVexaWin(plat::PControl* parent);
    virtual ~TVexaWin();
    // Hides and destroys the control (unless the platform already did),
    // removes the hint and frees the object.
    virtual void Destroy();

    // --- state ---
    TEventPoint ControlAccessor;  // GetControl of this object
    bool ControlGone = false;
    plat::PControl* Parent = nullptr;
    TMessageHandlerRef SavedMessageHandler;
    int32_t LastMouseButton = 0;
    uint32_t LastMouseShift = 0;
    int16_t LastMouseX = 0, LastMouseY = 0;
    int32_t KeyMarker = 0;
    void* HintHandle = nullptr;
    THintService* HintService = nullptr;
    TLayoutManager* LayoutManager = nullptr;
    TEventPoint onAux1, onAux2;
    int32_t InitialWidth = 0, InitialHeight = 0;
    int32_t TopOffset = 0, LeftOffset = 0, RightOffset = 0, BottomOffset = 0;
    plat::PControl* Control = nullptr;

    // --- properties, written before Init ---
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
    bool AnchorLeft = false, AnchorTop = false, AnchorRight = false, AnchorBottom = false;
    int32_t MarginLeft = 0, MarginTop = 0, MarginRight = 0, MarginBottom = 0;
    int32_t Spacing = 0;
    int32_t MaxHeight = 0, MaxWidth = 0, MinHeight = 0, MinWidth = 0;
    uint8_t Align = 0;
    int32_t TabOrder = 0;
    uint32_t Color = 0;
    uint8_t EdgeStyle = 2;
    uint8_t FrameStyle = 0;
    std::string Hint;
    TFontRec Font;
    bool ParentFont = false;
    bool Visible = true;
    bool Enabled = true;
    int32_t Cursor = 0;
    bool MouseCapture = false;
    bool KeyPreview = true;

    // --- event points ---
    TEventPoint onKeyDown, onKeyUp, onChar, onMouseDown, onMouseMove, onMouseUp, onMouseWheel;
    TEventPoint onSetFocus, onKillFocus, onDblClick, onResize, onShow, onHide, onMove;
    // --- data points ---
    TEventPoint HeightAdjust, WidthAdjust;

    // --- methods other components link to ---
    void GetControl(TData& data, uint16_t index);
    void doLeft(TData& data, uint16_t index);
    void doTop(TData& data, uint16_t index);

    // --- finishing calls of the assembly ---
    void AttachHint(THintService* service);
    void AttachLayoutManager(TLayoutManager* manager);
    void ApplyAnchors();

    // --- virtual slots: what a derived component overrides ---
    // Keys and characters after the key preview; each fires its event point
    // with the key, and a handler that zeroes the key swallows it.
    virtual void KeyDown(int& key, uint32_t shift);
    virtual void KeyUp(int& key, uint32_t shift);
    virtual void KeyChar(char& ch, uint32_t shift);
    // Mouse buttons and moves: record the position and buttons, then fire
    // the event point with the button (0 left, 1 right, 2 middle; -1 none).
    virtual void MouseDown(plat::TMouseData& mouse);
    virtual void MouseUp(plat::TMouseData& mouse);
    virtual void MouseMove(plat::TMouseData& mouse);
    // Two spare slots that only fire onAux1 and onAux2.
    virtual void Aux1();
    virtual void Aux2();
    // The wheel: fires onMouseWheel with the signed wheel delta.
    virtual void MouseWheel(plat::TMouseData& mouse);
    // Sees every message of the control first (focus, move, size changes,
    // the re-layout request), then passes it to the handler it replaced;
    // answers true when the message was handled, with its result.
    virtual bool HandleMessage(TMessage& msg, intptr_t& result);
    virtual void DblClick(plat::TMouseData& mouse);
    // The platform destroyed the control: it must not be destroyed again.
    virtual void ControlDestroyed();
    // The control's size changed: the children follow their anchors, then
    // onResize fires.
    virtual void Resized();
    virtual void Shown();
    virtual void Hidden();
    // Applies the properties to the control a derived Init has created.
    virtual void Init();
    // The event point other components read this component's control from.
    virtual TEventPoint* GetControlAccessor();

    TVexaWin(const TVexaWin&) = delete;
    TVexaWin& operator=(const TVexaWin&) = delete;

protected:
    // Tells the layout manager, hides and destroys the control (unless the
    // platform already did) and removes the hint; safe to call twice. The
    // destructor calls it too, so a component may also be deleted directly.
    void ReleaseControl();
};
