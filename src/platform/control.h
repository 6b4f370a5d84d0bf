// SPDX-License-Identifier: MIT
// PControl: one window of the program (form, panel, edit, label, button,
// paint box or a plain child window with a class name), with the properties,
// docking, messages and notifications the components are built on.
// The shared core (platform/control_core.h) holds its rules; the backends in
// platform/qt/ and platform/win32/ supply the window-system steps. This
// header names no toolkit type.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/Share.h"
#include "platform/types.h"

namespace plat {

class PCanvas;
class PControl;
struct PImage;

enum class TControlKind : uint8_t { Form, Panel, Edit, Label, Button, PaintBox, Custom };

using TNotify = std::function<void(PControl* sender)>;
using TMouseNotify = std::function<void(PControl* sender, TMouseData& mouse)>;
// Key notifications carry a modifiable key: a handler that sets it to 0
// swallows the key (the widget never sees it).
using TKeyNotify = std::function<void(PControl* sender, int& key, uint32_t shift)>;
using TCharNotify = std::function<void(PControl* sender, char& ch, uint32_t shift)>;
using TPaintNotify = std::function<void(PControl* sender, PCanvas& canvas)>;
// A text on its way into a control; the handler may rewrite it.
using TTextNotify = std::function<void(PControl* sender, std::string& text)>;

// What a control is to assistive technology (a screen reader), when its
// kind alone does not say it.
enum class TAccessRole : uint8_t { Default, PushButton, Grouping };

class PControl {
public:
    // --- creation; every control is owned by its parent's tree and freed by Destroy ---
    // A top-level window (parent none) or a form inside a parent. Created hidden.
    static PControl* CreateForm(PControl* parent, const std::string& caption);
    // A plain container without edge.
    static PControl* CreatePanel(PControl* parent);
    // A single-line edit with a sunken border, 22 pixels high by default.
    static PControl* CreateEdit(PControl* parent, bool readOnly = false);
    static PControl* CreateLabel(PControl* parent, const std::string& text);
    // A push button with a caption; may be switched to icon-only.
    static PControl* CreateButton(PControl* parent, const std::string& caption);
    // An empty static control that paints only through OnPaint.
    static PControl* CreatePaintBox(PControl* parent);
    // A plain child window of a named window class (the drawn button).
    static PControl* CreateCustom(PControl* parent, const std::string& className);

    // Destroys the window and all its children (children first); OnDestroy
    // runs for each. The object is freed; do not use the pointer afterwards.
    void Destroy();

    TControlKind Kind() const;
    const std::string& ClassName() const;

    // --- tree ---
    PControl* Parent() const;
    int ChildCount() const;
    PControl* Child(int index) const;  // creation order

    // --- geometry: outer bounds in the parent's client coordinates ---
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    TRect BoundsRect() const;
    void SetBounds(int left, int top, int width, int height);
    void SetLeft(int v);
    void SetTop(int v);
    void SetWidth(int v);
    void SetHeight(int v);
    // Client rectangle (0, 0, client width, client height) less the inner margins.
    TRect ClientRect() const;
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientSize(int width, int height);
    TPoint ClientToScreen(TPoint p) const;
    TPoint ScreenToClient(TPoint p) const;
    // The window's outer rectangle in screen coordinates.
    TRect ScreenRect() const;

    // --- docking of children (none, left, top, right, bottom, fill the rest) ---
    TAlign Align() const;
    void SetAlign(TAlign a);
    void SetMargins(int left, int top, int right, int bottom);
    void SetSpacing(int spacing);
    // Size limits honoured while the user sizes the window; 0 = no limit.
    void SetSizeLimits(int minWidth, int minHeight, int maxWidth, int maxHeight);
    // Re-runs the docking of this control's children at once.
    void Realign();

    // --- look ---
    // Colours are 0x00BBGGRR or a system-colour reference (bit 31 set).
    uint32_t Color() const;
    void SetColor(uint32_t color);
    void SetFont(const TFontRec& font, bool antialiased);
    void CopyFont(const PControl* from);
    const TFontRec& Font() const;
    // Text in code page 1251. For an edit, every SetText sends exactly one
    // change notification, also when the text is unchanged.
    std::string Text() const;
    void SetText(const std::string& text);
    // 0 left, 1 right, 2 centre.
    void SetTextAlign(int align);
    // 0 sunken client edge, 1 one-pixel border, 2 none.
    void SetEdge(int edge);
    void SetDoubleBuffered(bool on);
    // Children paint over this control's background (no background of their own).
    void SetTransparentChildren(bool on);
    bool TransparentChildren() const;
    // System cursor identifier (Win32 IDC_ numbers); 0 = default.
    void SetCursor(int cursorId);

    // --- visibility, enabled state ---
    bool Visible() const;
    void SetVisible(bool v);
    // Makes the control visible, brings its window to the front and gives it
    // the keyboard focus when it can take it.
    void Show();
    void Hide();
    // Puts the window at the top of the z-order without moving, sizing or activating it.
    void BringToTop();
    // Makes a window visible and puts it on top without activating it or
    // taking the focus (the hint window).
    void ShowNoActivate();
    // Keeps a top-level window above all other windows.
    void SetTopMost(bool on);
    bool Enabled() const;
    void SetEnabled(bool v);

    // --- focus and tab order ---
    void SetFocus();
    bool Focused() const;
    // Removes the keyboard focus from every window.
    static void ClearFocus();
    // tabStop: reachable by Tab; focusable: may take the focus at all.
    void SetTabStop(bool tabStop);
    // A position > 0 among the siblings (those at or after it move one up);
    // 0: no position; negative: never reached by Tab (clears the tab stop).
    void SetTabOrder(int position);
    void SetFocusable(bool focusable);
    // Tab and Shift+Tab move the focus among the tab stops of this form.
    void EnableTabNavigation();
    // The first control of this control's tree that Tab reaches (this one
    // when it is a tab stop itself): tab positions first among siblings,
    // then creation order; hidden, disabled and destroyed controls and
    // windows of their own are passed over. Null when there is none.
    PControl* FirstTabStop();

    // --- window data ---
    void SetProp(const std::string& name, intptr_t value);
    intptr_t GetProp(const std::string& name) const;  // 0 when absent
    void SetSubClassName(const std::string& name);
    const std::string& SubClassName() const;
    // An integer kept with the control (the keypad's key index).
    void SetTag(intptr_t tag);
    intptr_t Tag() const;
    // The component that owns this control, if any.
    void SetOwnerObject(void* owner);
    void* OwnerObject() const;

    // --- messages ---
    // Sends a message synchronously through the message handler; returns the result.
    intptr_t Send(uint32_t id, uintptr_t wParam = 0, intptr_t lParam = 0);
    // The raw message handler: sees every message of the control first and
    // answers true when it handled it (then the platform's own processing of
    // that message does not run). Unassigned at creation.
    TMessageHandlerRef MessageHandler;

    // --- painting ---
    void Invalidate();
    // Invalidates this window and every window below it.
    void InvalidateTree();
    // Paints the control's parent (background and its own drawing) into the
    // canvas, offset by this control's position, under whatever comes next.
    void PaintParentInto(PCanvas& canvas);

    // --- mouse ---
    // A left-button click at the control's centre, delivered as the mouse
    // delivers one: press and release messages and notifications.
    void Click();
    void CaptureMouse();
    static void ReleaseMouse();

    // --- edit ---
    int CaretPos() const;  // selection start, 0-based
    void SetCaretPos(int pos);
    // The number of characters selected from CaretPos on; 0 without a selection.
    int SelectionLength() const;
    // Selects `length` characters from `start` (clamped to the text).
    void SetSelection(int start, int length);
    void SetMaxLength(int length);  // 0 = the platform's default limit
    // A read-only edit keeps its text selectable and copyable; typing,
    // pasting and cutting leave it as it is.
    void SetReadOnly(bool readOnly);
    char PasswordChar() const;
    void SetPasswordChar(char ch);  // 0 = shown plainly
    // Inner margins that keep the text clear of children at the edit's ends.
    int LeftMargin() const;
    int RightMargin() const;
    void SetLeftMargin(int px);
    void SetRightMargin(int px);
    // Grey hint text, hidden while the edit has the focus or holds text.
    void SetCueBanner(const std::string& text);

    // --- accessibility: what a screen reader announces for the control ---
    // Name and description in code page 1251; empty: the toolkit's own.
    void SetAccessibleName(const std::string& name);
    const std::string& AccessibleName() const;
    void SetAccessibleDescription(const std::string& text);
    // The control (a label) whose text names this one; null for none.
    void SetLabelledBy(PControl* label);
    PControl* LabelledBy() const;
    void SetAccessibleRole(TAccessRole role);
    TAccessRole AccessibleRole() const;
    // A control that opens something (a drop-down) is expandable, and
    // expanded while what it opens is shown; a change is announced.
    void SetAccessibleExpandable(bool on);
    bool AccessibleExpandable() const;
    void SetAccessibleExpanded(bool on);
    bool AccessibleExpanded() const;
    // What the screen reader's "press" action of the control runs; it
    // should do what a mouse click on the control does. Unset: no action.
    TNotify OnAccessPress;

    // --- button ---
    void SetIconOnly(bool on);
    // The button keeps its own copy; nullptr removes the image. `larger`:
    // the same picture drawn at larger sizes, which a screen of more than
    // one device pixel per pixel shows instead of an enlarged `icon`.
    void SetIcon(const PImage* icon, const std::vector<PImage>& larger);
    void SetIcon(const PImage* icon);  // with no larger drawings
    bool HasIcon() const;

    // --- label ---
    void SetAutoSize(bool on);

    // --- form ---
    void SetCaption(const std::string& caption);
    // Win32 style bits (WS_CAPTION, WS_SYSMENU, WS_THICKFRAME, WS_MINIMIZEBOX,
    // WS_MAXIMIZEBOX) and extended bits (WS_EX_DLGMODALFRAME,
    // WS_EX_WINDOWEDGE, WS_EX_TOOLWINDOW, WS_EX_CLIENTEDGE; types.h).
    // Child windows honour WS_TABSTOP, WS_BORDER and WS_EX_CLIENTEDGE (the
    // same as SetEdge).
    void SetWindowStyle(uint32_t style, uint32_t exStyle);
    uint32_t WindowStyle() const;
    uint32_t WindowExStyle() const;
    void SetWindowIcon(const PImage* icon);
    void SetOpacity(int alpha);  // 255 = opaque
    void ShowMinimized();
    void ShowMaximized();
    bool IsMaximized() const;
    void StartSystemMove();
    // Asks the window to close, as the user's close button does.
    void Close();

    // --- notifications; each may be read, replaced and restored ---
    TMouseNotify OnMouseDown, OnMouseUp, OnMouseMove, OnMouseDblClk, OnMouseWheel;
    TKeyNotify OnKeyDown, OnKeyUp;
    TCharNotify OnChar;
    TPaintNotify OnPaint;
    TPaintNotify OnEraseBkgnd;  // when unset the background is filled with Color()
    TNotify OnResize, OnShow, OnHide, OnDestroy, OnMouseEnter, OnMouseLeave;
    TNotify OnChange;  // edit: text changed
    // Edit: a text the user pastes (keyboard, context menu or the X
    // selection) or drops, before it goes in at the caret. Characters the
    // code page lacks arrive folded (FoldPastedChar): other spaces as
    // no-break spaces, minus signs and dashes as "-", currency signs as
    // "\xA4". A handler that empties the text makes the paste insert nothing.
    TTextNotify OnPaste;
    TNotify OnClick;  // button: clicked
    // Asked for every mouse message the control receives (the hint manager's hook).
    TNotify OnMouseOver;

    struct Impl;
    Impl* impl() const { return impl_.get(); }

    PControl(const PControl&) = delete;
    PControl& operator=(const PControl&) = delete;

private:
    explicit PControl(std::unique_ptr<Impl> impl);
    ~PControl();
    friend struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat
