// SPDX-License-Identifier: MIT
// TVexaOrmic: the drop-down calculator keypad. Its window holds a one-line
// display with a "C" button at its right end and, below it, three rows of six
// drawn keys, all placed by the platform's docking. Keys append to the
// display, "C" empties it and "=" evaluates it (the key logic), reports the
// result on onResult and hides the keypad. Popup drops it down under the
// control that PopupAnchor answers; the background is a rounded face painted
// over the parent's background. A keypad created hidden builds its display
// and keys, and so loads its font, only when it is first shown.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "drawn/GDIPButton.h"
#include "drawn/GDIPHelpers.h"
#include "drawn/vexaGDIPPanel.h"
#include "frame/Share.h"
#include "keypad/KeypadLogic.h"
#include "windows/Win.h"

namespace plat {
class PCanvas;
class PControl;
struct TMouseData;
}  // namespace plat

class TVexaOrmic : public TVexaWin {
public:
    explicit TVexaOrmic(plat::PControl* parent);
    ~TVexaOrmic() override;

    // --- built by Init ---
    TCornerSizes CornerSizes;  // from CornerSize and the four rounding flags
    // The display, the "C" button, the rows and the keys with their sizes
    // are built by Init when the keypad is created visible, otherwise just
    // before its first show, from the properties as they stood at Init; until
    // then they are null and 0.
    std::unique_ptr<TVexaGDIPButton> ClearButton;
    // Rows[0] is the lowest row, Rows[2] lies directly under the display.
    std::array<std::unique_ptr<TVexaGDIPPanel>, keypad::RowCount> Rows;
    // Keys[k] carries k as its control's tag; 6r..6r+5 stand in Rows[r].
    std::array<std::unique_ptr<TVexaGDIPButton>, keypad::KeyCount> Keys;
    // (height - display height - 5 * Spacing) div 3 and (width - 8 * Spacing)
    // div 6, truncated toward zero; zero or negative for a keypad too small.
    int32_t RowHeight = 0;
    int32_t KeyWidth = 0;
    plat::PControl* Display = nullptr;  // the display line; owned by Control

    // --- properties, written before Init ---
    uint32_t FillColor = 0;                  // background when FillStyle is 0; may be a system colour
    uint32_t TopColor = 0, BottomColor = 0;  // background gradient; also given to the rows
    uint32_t KeyTopColor = 0, KeyBottomColor = 0, KeyHotColor = 0, KeyAccentTopColor = 0;
    uint32_t TopAlpha = 0, BottomAlpha = 0;  // low 8 bits used
    int32_t CornerSize = 0;                  // raised to 2 by Init when smaller
    int32_t KeyCornerSize = 0;
    bool Border = false;  // outline the background; also given to the keys
    bool TransparentChildren = false;
    bool RoundTopLeft = false, RoundTopRight = false, RoundBottomRight = false, RoundBottomLeft = false;
    uint8_t FillStyle = 0;  // 0 solid FillColor; any other value the vertical gradient
    bool KeyRoundTopLeft = false, KeyRoundTopRight = false, KeyRoundBottomRight = false, KeyRoundBottomLeft = false;
    bool KeyShadedText = false;
    bool AutoHide = false;  // hide after "=" on a non-empty display

    // --- points ---
    TEventPoint PopupAnchor;  // data point answering the control to drop down under
    // Data point read as the keypad drops down: a string answer becomes the
    // display's text; unlinked or no string, the display keeps its text.
    TEventPoint DisplaySource;
    TEventPoint onResult;  // string: the display text after "="
    // KindInt: 1 once the keypad has dropped down, 0 once it has folded up
    // (for the expanded state of the button that opens it).
    TEventPoint onExpand;

    void Init() override;

    // --- methods other components link to ---
    // Drops the keypad down under the anchor control, or hides it when it is
    // showing; does nothing while PopupAnchor answers no control.
    void Popup(TData& data, uint16_t index);
    // data: a packed screen position (PopupPosition.h). Shows the keypad
    // (brought to the top without activation) or hides it when it is
    // showing, and in both cases moves its top-left to that screen point.
    void PopupAt(TData& data, uint16_t index);

    // --- handlers of the keypad's own controls ---
    // Mouse-button release on a key (any button); the key index is the tag of
    // the released control.
    void KeyClick(plat::PControl* key);
    // Mouse-button release on "C": empties the display, reports nothing.
    void ClearClick(plat::PControl* button);
    // Paint handler of Control: parent background, then the rounded face.
    void PaintBackground(plat::PControl* sender, plat::PCanvas& canvas);
    // Key-down in the display: Enter (either one) does what "=" does;
    // Escape, F4 and Alt+Down fold the keypad up and give the focus back to
    // the field. Other keys are the edit's own.
    void DisplayKeyDown(int& key, uint32_t shift);
    // A character typed into the display: "=" does what the "=" key does
    // and enters nothing; the decimal comma and the numeric pad's decimal
    // key enter "." (keypad::TypedDisplayChar).
    void DisplayChar(char& ch);

private:
    // Hides the keypad and gives the keyboard focus to the anchor control.
    void FoldUp();
    // Hides the keypad and reports it on onExpand.
    void HideKeypad();
    // After a wrong expression typed into the display and its box: the
    // keypad stays, the display takes the focus with the caret at the error.
    void ShowError(int caret);
    // After "=": FoldUp when the display had the focus, else only hides.
    void HideAfterEquals(bool returnFocus);
    // The keyboard focus goes to the anchor control (the field the keypad
    // belongs to), if there is one: straight to its first tab stop (the
    // field's edit, caret at the end), so that the last focus change a
    // screen reader hears of names the field, not its container.
    void ReturnFocus();
    bool DecimalKeyDown = false;  // the key-down of the characters now arriving was the pad's decimal key

    // The properties the display, the rows and the keys are made from, as
    // they stood at Init, and the keypad's size then.
    struct TContentsSetup {
        TFontRec Font;
        int32_t Spacing = 0, Width = 0, Height = 0;
        uint32_t TopColor = 0, BottomColor = 0;
        uint32_t KeyTopColor = 0, KeyBottomColor = 0, KeyHotColor = 0, KeyAccentTopColor = 0;
        int32_t KeyCornerSize = 0;
        bool Border = false, KeyShadedText = false;
        bool KeyRoundTopLeft = false, KeyRoundTopRight = false, KeyRoundBottomRight = false, KeyRoundBottomLeft = false;
    };

    // Creates the display, the "C" button, the rows and the keys (once).
    void BuildContents();
    void SetUpKey(TVexaGDIPButton& key, std::string_view caption) const;
    // Toggles the visibility and puts the top-left at the screen point (x, y).
    void ToggleAt(int x, int y);

    TContentsSetup Setup;
};
