// SPDX-License-Identifier: MIT
// TVexaGDIPButton: a windowed component that paints itself entirely with the
// drawing helpers: a rounded two-colour gradient face, an optional outline,
// an optional picture and a caption centred in the client area. It acts as
// a push button, a check (toggle) button, or a radio button whose group is
// every drawn button under the same parent window.
#pragma once

#include <cstdint>
#include <string>

#include "drawn/GDIPHelpers.h"
#include "frame/Share.h"
#include "platform/face_cache.h"
#include "platform/types.h"
#include "windows/Win.h"

namespace plat {
class PCanvas;
struct TMemoryStream;
}  // namespace plat

// Window class and sub-class name by which drawn buttons recognise siblings.
inline constexpr const char* GDIPButtonClassName = "TVexaGDIPButton";
// Window property holding a radio button's checked state (1 checked, 0 not).
inline constexpr const char* GDIPButtonLockProp = "LOCK";
// Sent synchronously to every drawn sibling after a radio button is released;
// wParam carries the sender's control.
inline constexpr uint32_t WM_GDIPBUTTON_RADIOCLICK = plat::WM_USER + 150;  // 0x496

enum : uint8_t { bkPush = 0, bkCheck = 1, bkRadio = 2 };
enum : uint8_t { iaLeft = 0, iaTop = 1, iaRight = 2, iaBottom = 3, iaCenter = 4 };

class TVexaGDIPButton : public TVexaWin {
public:
    explicit TVexaGDIPButton(plat::PControl* parent);

    // --- run-time state ---
    // A push button's face shows Pressed; a check or radio button's face
    // shows its checked state instead.
    plat::TMemoryStream* Picture = nullptr;                // encoded image; not owned; may be absent
    bool Pressed = false;                                  // held down by the left button or the space bar
    int32_t ImageX = 0, ImageY = 0;                        // picture's top-left in the client area (layout)
    uint32_t CurrentTopColor = 0, CurrentBottomColor = 0;  // gradient of the unpressed face
    plat::TRect TextArea;                                  // client area beside the picture (layout; not drawn with)
    int32_t Margin = 0;                                    // copy of ImageMargin
    int32_t PictureWidth = 0, PictureHeight = 0;
    bool PictureSizeKnown = false;  // size recorded since the last resize
    bool IsChecked = false;         // checked state of check and radio buttons
    TCornerSizes Corners;           // computed by Init
    int32_t PressShift = 0;         // picture offset while pressed: 1 push, 0 others
    int32_t ScreenDpi = 96;         // vertical dots per inch, read by Init
    uint32_t ShadedTextBase = 0;    // BottomColor as of Init
    plat::PFaceCache FaceCache;     // the face and caption of the last paint

    // --- properties, written before Init ---
    bool Accent = false;  // draw with AccentTopColor and AccentTextColor
    std::string Caption;  // code page 1251
    // Drawn instead of Caption when not empty: a caption in UTF-8, for the
    // symbols code page 1251 has no byte for ("←"). Screen readers get no
    // name from it; the owner names such a button.
    std::string CaptionUtf8;
    // The caption stays on one line, clipped at the button's edges, where
    // it would otherwise wrap for want of width (GDI+ wraps a caption whose
    // glyphs and padding are wider than the button: "M+" on a narrow key).
    bool SingleLine = false;
    TData Data;                   // sent with onClick
    uint8_t ImageAlign = iaLeft;  // 0 left, 1 top, 2 right, 3 bottom, 4 centre
    uint32_t TopColor = 0x00FFFFFF;
    uint32_t BottomColor = 0x00E0E0E0;
    uint32_t HotColor = 0x00F0C890;
    uint32_t AccentTopColor = 0x00FFFFFF;
    bool ShowImage = false;
    int32_t ImageMargin = 0;
    uint8_t ButtonKind = bkPush;  // 0 push, 1 check, 2 radio
    bool Checked = false;         // initial checked state
    uint32_t TopAlpha = 255;      // low 8 bits: top colour and outline
    uint32_t BottomAlpha = 255;   // low 8 bits: bottom colour
    int32_t CornerSize = 2;       // raised to 2 by Init when smaller
    bool Border = false;
    bool ShadedText = false;  // caption colour = BottomColor darkened by 48
    uint32_t AccentTextColor = 0;
    bool RoundTopLeft = false, RoundTopRight = false, RoundBottomRight = false, RoundBottomLeft = false;

    // --- event points ---
    TEventPoint onClick;       // Data, on a left-button or space-bar release while pressed
    TEventPoint onCheck;       // integer: new checked state; radio: 1 checked, 0 a sibling was clicked
    TEventPoint onMouseEnter;  // null
    TEventPoint onMouseLeave;  // null

    // --- virtual slots ---
    void Init() override;
    bool HandleMessage(TMessage& msg, intptr_t& result) override;

    // --- behaviour, public for the component's handlers ---
    // Places the picture (ImageX, ImageY) and TextArea for ImageAlign.
    void Layout();
    // Check: sets and reports the state; radio: always checks this one and
    // clears the "LOCK" of every drawn sibling; push: reports only.
    void SetChecked(bool value);
    // Radio: sends WM_GDIPBUTTON_RADIOCLICK to every other drawn sibling.
    void NotifySiblings();
    void Paint(plat::PCanvas& canvas);
    // Everything the face and the caption are drawn from, for FaceCache.
    std::string FaceKey(bool pressedFace, const plat::TRect& client) const;
    void DrawPicture(plat::PCanvas* canvas, int x, int y);
    void DrawCaption(plat::PCanvas& canvas);
    // The caption's colour (0x00BBGGRR) for the current state.
    uint32_t CaptionColor() const;
    void HandleResize();
    void HandleMouseEnter();
    void HandleMouseLeave();
};
