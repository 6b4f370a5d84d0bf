// SPDX-License-Identifier: MIT
// TVexaOrmic: the drop-down calculator keypad. Its window holds a one-line
// display with a "C" button at its right end and, below it, three rows of six
// drawn keys, all placed by the platform's docking. Keys append to the
// display, "C" empties it and "=" evaluates it (the key logic), reports the
// result on onResult and hides the keypad. Popup drops it down under the
// control that PopupAnchor answers; the background is a rounded face painted
// over the parent's background. A keypad created hidden builds its display
// and keys, and so loads its font, only when it is first shown. With
// ExtendedKeys it also has "←" beside "C" and a row of six more keys
// (KeypadExtended.h) working on a memory its form shares.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "drawn/GDIPButton.h"
#include "drawn/GDIPHelpers.h"
#include "drawn/vexaGDIPPanel.h"
#include "frame/Share.h"
#include "keypad/KeypadExtended.h"
#include "keypad/KeypadLogic.h"
#include "windows/Win.h"

namespace plat {
class PCanvas;
class PControl;
struct TMouseData;
}  // namespace plat

// The name tag of a memory reference answered on MemorySource.
inline constexpr const char* KeypadMemoryTag = "KeypadMemory";
// Makes `data` the answer to a keypad's MemorySource: a reference to `memory`.
void MakeMemoryRef(TData& data, keypad::TKeypadMemory* memory);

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
    // With ExtendedKeys: the row directly under the display (above Rows[2])
    // and the extended keys, indexed by keypad::TExtendedKey, each carrying
    // its index as its control's tag: "←" stands in the display left of
    // "C", MC MR M+ M− ± % in ExtendedRow. Null without ExtendedKeys.
    std::unique_ptr<TVexaGDIPPanel> ExtendedRow;
    std::array<std::unique_ptr<TVexaGDIPButton>, keypad::ExtendedKeyCount> ExtraKeys;
    // With ExtendedKeys: a paint box at the display's left end, which shows
    // "M" while the memory holds a value; the display's text starts after
    // it. Owned by the display.
    plat::PControl* MemoryMark = nullptr;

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
    // Adds the extended keys. The keypad grows by one row and its spacing,
    // so that its keys keep the size and spacing the three rows of its given
    // size have; since that size depends on the display's height, such a
    // keypad builds its keys in Init even when it is created hidden.
    bool ExtendedKeys = false;

    // --- points ---
    TEventPoint PopupAnchor;  // data point answering the control to drop down under
    // Data point read as the keypad drops down: a string answer becomes the
    // display's text; unlinked or no string, the display keeps its text.
    TEventPoint DisplaySource;
    TEventPoint onResult;  // string: the display text after "="
    // KindInt: 1 once the keypad has dropped down, 0 once it has folded up
    // (for the expanded state of the button that opens it).
    TEventPoint onExpand;
    // Data point answering the memory the extended keys work on (with
    // MakeMemoryRef): the keypads of one form share one. Unlinked, or not
    // answering a memory, the keypad keeps a memory of its own.
    TEventPoint MemorySource;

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
    // Mouse-button release on an extended key (its index is the tag):
    // changes the display and the memory; reports nothing on onResult and
    // leaves the keypad open. A wrong expression leaves the display's caret
    // at the error, as after a typed "=".
    void ExtendedKeyClick(plat::PControl* key);
    // The memory the extended keys work on now (MemorySource's, or the own).
    keypad::TKeypadMemory& Memory();
    // Paint handler of MemoryMark: the display's colour, and "M" in the
    // keypad's font while the memory holds a value.
    void PaintMemoryMark(plat::PControl* sender, plat::PCanvas& canvas);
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
    // With ExtendedKeys, after the rest: "←", the extended row and its keys.
    void BuildExtendedKeys();
    // A key row docked to the bottom after the rows before it.
    std::unique_ptr<TVexaGDIPPanel> MakeRow() const;
    // A key in `parent` with the keypad's key settings, docked to `align`,
    // tagged `tag`, and `click` run on a mouse-button release over it. A
    // `utf8` caption is drawn as Unicode text on one line.
    std::unique_ptr<TVexaGDIPButton> MakeKey(plat::PControl* parent, plat::TAlign align, std::string_view caption,
                                             int tag, void (TVexaOrmic::*click)(plat::PControl*), bool utf8 = false);
    void SetUpKey(TVexaGDIPButton& key, std::string_view caption) const;
    // Toggles the visibility and puts the top-left at the screen point (x, y).
    void ToggleAt(int x, int y);

    TContentsSetup Setup;
    keypad::TKeypadMemory OwnMemory;
};
