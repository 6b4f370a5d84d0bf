// SPDX-License-Identifier: MIT
// TVexaMainForm: the component that owns the program's top-level window.
// The first form becomes the application's main form; it switches event
// dispatch on at start (StartForm) and off when it closes, gives the system
// its onCreate and onClose moments, and ends the message loop on close.
// There is no separate application window on this platform, so nothing is
// mirrored to one (title, icon, position, width, tool-window style).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "frame/Share.h"
#include "platform/image.h"
#include "windows/Win.h"

class TVexaMainForm : public TVexaWin {
public:
    // Creates the form control (hidden, titled "Form") as a child of `parent`
    // or as a top-level window, and registers FormStartWork as a start-up
    // handler.
    explicit TVexaMainForm(plat::PControl* parent);
    ~TVexaMainForm() override;
    // Frees the form's icon copy, then the base Destroy.
    void Destroy() override;

    // --- state and properties ---
    bool OwnsApplication = false;
    bool FirstShowDone = false;
    bool DragByClient = false;
    uint8_t AlphaBlend = 255;
    uint8_t WindowState = 0;  // 0 normal, 1 minimized, 2 maximized; applied at the first show
    bool ClientSizing = false;

    // --- points ---
    TEventPoint onCloseQuery;  // data point: a non-zero answer refuses a user's close
    TEventPoint onActivate, onDeactivate, onCreate, onClose;

    // --- setters; they act on the control at once ---
    void SetCaption(const std::string& caption);
    // Style table index 0..9; larger values are ignored.
    void SetBorderStyle(uint8_t style);
    // nullptr clears the form's own icon, so the platform's default shows.
    void SetIcon(const plat::PImage* icon);
    // Only meaningful for an application window, which this platform lacks.
    void SetAppToolWindow(bool on);

    // Called once by the program entry after the assembly is complete:
    // switches dispatch on and runs the start-up handlers.
    void StartForm();
    // The form's start-up handler: fires onCreate, then shows the window;
    // a top-level window that shows gives its first tab stop the focus.
    static void FormStartWork(void* form);
    // Runs when the window is asked to close; answers true when the close is
    // refused. `check`: a user's close, which onCloseQuery may refuse.
    bool CloseQuery(bool check);

    // --- virtual slots overridden ---
    void MouseDown(plat::TMouseData& mouse) override;  // 3
    // The focus given to the form goes on to a control (RestoreFocus).
    bool HandleMessage(TMessage& msg, intptr_t& result) override;  // 9
    void Shown() override;                                         // 13
    void Init() override;                                          // 15

private:
    // Unregisters the form and, when it is the application's main form, unmarks it.
    void ForgetForm();
    // On deactivation: notes which control has the focus. When the form
    // itself is given the focus: gives it on to that control, or to the
    // first tab stop when it is gone, hidden or disabled.
    void RememberFocus();
    void RestoreFocus();
    plat::PControl* LastFocus = nullptr;  // compared only, never used unchecked
    std::unique_ptr<plat::PImage> Icon;   // the form keeps its own copy
};

// Style bits of the border-style table (window style, extended style).
struct TBorderStyleBits {
    uint32_t Style;
    uint32_t ExStyle;
};
inline constexpr uint32_t BorderStyleMask =
    plat::WS_CAPTION | plat::WS_THICKFRAME | plat::WS_MINIMIZEBOX | plat::WS_MAXIMIZEBOX;
inline constexpr uint32_t BorderExStyleMask =
    plat::WS_EX_TOOLWINDOW | plat::WS_EX_WINDOWEDGE | plat::WS_EX_DLGMODALFRAME;
inline constexpr TBorderStyleBits BorderStyles[10] = {
    {0, 0},
    {plat::WS_CAPTION | plat::WS_MINIMIZEBOX, 0},
    {BorderStyleMask, 0},
    {plat::WS_CAPTION, plat::WS_EX_WINDOWEDGE},
    {plat::WS_CAPTION, plat::WS_EX_TOOLWINDOW},
    {plat::WS_CAPTION | plat::WS_THICKFRAME, plat::WS_EX_TOOLWINDOW},
    {0, plat::WS_EX_DLGMODALFRAME},
    {plat::WS_THICKFRAME, plat::WS_EX_TOOLWINDOW},
    {0, plat::WS_EX_DLGMODALFRAME | plat::WS_EX_CLIENTEDGE},
    {plat::WS_THICKFRAME, plat::WS_EX_CLIENTEDGE},
};
