// SPDX-License-Identifier: MIT
// vexaHintManager: the program's hint manager and the drawn hint picture.
// TVexaHintManager keeps the controls that carry a hint, watches the mouse
// over them, and after a delay shows the hint of the control under the mouse
// in the one shared HintWindow just below it; TToolTipsEx draws that picture
// (gradient, outline, optional icon, bold title, plain body) and places it.
// It is no system tooltip: the program draws its own window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/Share.h"
#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/image.h"
#include "windows/HintService.h"

namespace plat {
class PTimer;
}

// The one hint window of the program, shared by every hint: a top-level tool
// window created hidden, 100 x 100 at (-100, -100), by the first manager. It
// paints the last picture a tip rendered, so it looks right when uncovered.
extern plat::PControl* HintWindow;
// The picture HintWindow paints: the one the last tip rendered.
const plat::PImage& HintWindowPicture();
void SetHintWindowPicture(plat::PImage picture);

// True from the moment a control's hint is prepared until the mouse leaves
// that control. One flag for all managers and controls, so only one hint is
// ever active.
extern bool HintActive;

// Destroys HintWindow. It happens by itself when the message loop ends; a
// program (or test) that never runs the loop calls it before it returns,
// since a window cannot be taken down once the process is exiting.
void ReleaseHintWindow();

// Makes InitWinUnit create the global HintManager as a TVexaHintManager with
// its defaults. The program entry (and every test that wants hints) calls it
// before InitWinUnit.
void InstallHintManager();

// Hint texts: lines are separated by CR LF or "|"; the manager stores "|".
std::string HintTextToStored(const std::string& text);  // CR LF -> "|"
std::string HintTextToShown(const std::string& text);   // "|" -> CR LF
// The lines of a shown text: breaks are CR LF, CR or LF; a break at the very
// end starts no further line, so "" has no line and "A\r\n" has one.
std::vector<std::string> SplitHintLines(const std::string& text);

// The colour (0x00BBGGRR) of each of the `height` rows of a vertical gradient
// from `top` to `bottom` (both plain RGB): the components start at top's and
// grow by (bottom - top) / height per row, summed in double and rounded to
// the nearest integer, halves to even. Empty for height <= 0.
std::vector<uint32_t> GradientRows(uint32_t top, uint32_t bottom, int height);

// What the last Render drew, for placement and for checking.
struct TTipLayout {
    int LineCount = 0;
    int MeasuredWidth = 0, MeasuredHeight = 0;  // the text block Measure found
    int Width = 0, Height = 0;                  // the picture
    bool TitleBold = false;                     // the first line was drawn bold
    plat::TPoint TextPos;                       // the first line's top-left
    bool HasBody = false;
    plat::TPoint BodyPos;  // the other lines' top-left
    bool IconDrawn = false;
    plat::TPoint IconPos;
};

// The picture of one hint, made for the control it belongs to.
class TToolTipsEx {
public:
    // iconKind: 0 no icon; 1 error, 2 shield, 3 warning, 4 information (the
    // embedded hint icons); 5 or more the address of a caller's plat::PImage,
    // which is copied here (the caller keeps its image). The colours may be
    // system-colour references; they are resolved now. `text` has its lines
    // separated by CR LF.
    TToolTipsEx(plat::PControl* control, uintptr_t iconKind, const std::string& text, uint32_t topColor,
                uint32_t bottomColor, uint32_t borderColor, const TFontRec& font);

    // Draws the picture, keeps it in Picture and Layout and hands it to
    // HintWindow. A text without any line draws nothing and answers false.
    bool Render();
    // Shows HintWindow with the last picture 2 pixels below the control's
    // bottom-left corner, moved left so that it ends 2 pixels before the
    // screen's right edge when it would cross it, or above the control when
    // it would cross the bottom edge. Topmost, without activation. Nothing
    // when no picture was rendered.
    void Place();

    plat::PControl* Control = nullptr;
    uint32_t TopRgb = 0, BottomRgb = 0, BorderRgb = 0;
    std::string Text;
    plat::PImage Icon;  // empty when there is none
    uint8_t IconKind = 0;
    TFontRec Font;  // Font.Size also serves as a length in pixels in the layout
    plat::TRect Bounds;
    int PictureWidth = 0, PictureHeight = 0;
    plat::PImage Picture;
    TTipLayout Layout;

private:
    // The text block: multi-line hints are measured with "AAAAA" in front of
    // the first line, word-broken inside 1000 x 1000, and get 5 more pixels.
    plat::TRect Measure(plat::PCanvas& canvas, const std::vector<std::string>& lines) const;
};

// The manager of all hints of the program. The global HintManager (unit Win)
// is one of these once InstallHintManager has run.
class TVexaHintManager : public THintManagerBase {
public:
    struct THintEntry {
        std::string Text;                   // lines separated by "|"
        plat::PControl* Control = nullptr;  // none once the control was destroyed
    };

    // Binds Service to this manager. HintWindow is made by the first hint
    // shown (ShowHintFor), not by the manager.
    TVexaHintManager();
    ~TVexaHintManager() override;

    // Tahoma 8, black; tooltip background top and bottom; grey border; no
    // icon; shown after 1000 ms for 5000 ms.
    void SetDefaults();
    THintService* GetService() override { return &Service; }

    // --- the service entries ---
    // An empty text adds nothing and answers nullptr; otherwise the entry is
    // appended (CR LF stored as "|"), the control gets the mouse-over test,
    // and the control itself is the answer. A control added twice has two
    // entries; every search finds the first.
    void* AddHint(plat::PControl* control, const std::string& text);
    // Entries stay for the life of the program.
    void RemoveHint(void* handle);
    void SetHintText(plat::PControl* control, const std::string& text);
    // Prepares the control's hint picture and starts its 100 ms timer.
    void ShowHintFor(plat::PControl* control);
    void HideHint();

    // --- hooks on the controls ---
    // Asked for every mouse message of a control with a hint: while no hint is
    // active, takes over the control's mouse-leave and mouse-down handlers and
    // prepares its hint.
    void TestMouseOver(plat::PControl* control);
    // Hides the hint and runs the control's own mouse-down handler; the hint
    // stays active, so it does not come back before the mouse leaves.
    void HandleMouseDown(plat::PControl* sender, plat::TMouseData& mouse);
    // Gives the control its own handlers back, hides the hint, ends the
    // active state and runs the control's own mouse-leave handler.
    void HandleMouseLeave(plat::PControl* sender);

    // One 100 ms step of the current hint's timer: shows the hint once more
    // than ShowDelay ms have passed, hides it and stops once more than
    // ShowDelay + ShowTime ms have. Does nothing while no timer runs. The
    // timer calls it; a caller may call it directly (see ManualTicks).
    void Tick();
    // The current hint's timer is running.
    bool TimerRunning() const { return Ticking; }
    // When true, the timers of new hints are not put on the message loop, so
    // only direct Tick calls advance them (deterministic tests).
    bool ManualTicks = false;

    // --- state ---
    std::shared_ptr<TToolTipsEx> Tip;  // shared: a tick keeps it while it shows it
    THintService Service;
    std::vector<THintEntry> Hints;
    std::unique_ptr<plat::PTimer> Timer;
    bool Shown = false;
    int32_t Elapsed = 0;
    plat::PControl* CurrentControl = nullptr;
    plat::TNotify SavedMouseLeave;
    plat::TMouseNotify SavedMouseDown;

    // --- properties ---
    TFontRec HintFont;
    uint32_t TopColor = 0, BottomColor = 0, BorderColor = 0;
    // 0 none, 1..4 an embedded hint icon, 5 or more the address of a plat::PImage.
    uintptr_t IconKind = 0;
    int32_t ShowDelay = 0;
    int32_t ShowTime = 0;

    TVexaHintManager(const TVexaHintManager&) = delete;
    TVexaHintManager& operator=(const TVexaHintManager&) = delete;

private:
    THintEntry* FindEntry(plat::PControl* control);
    // The control is being destroyed: its entries lose their control, and a
    // hint prepared or shown for it ends.
    void ForgetControl(plat::PControl* control);
    void StopTimer();

    bool Ticking = false;
    // The control whose mouse-leave and mouse-down handlers are replaced.
    plat::PControl* HookedControl = nullptr;
    // Handlers installed on controls hold this; it is cleared when the
    // manager goes, so a late notification finds no manager and does nothing.
    std::shared_ptr<TVexaHintManager*> Self;
};
