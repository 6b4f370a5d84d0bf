// SPDX-License-Identifier: MIT
// TVexaEditEx: the amount field. A borderless panel holding an optional
// caption label, a single-line edit whose every change is checked by a
// filter (a rejected text is reverted at once), a status image pane inside
// the edit's left end and an icon button inside its right (or left) end.
// Accepted changes and Enter are reported with the filter's value, a click on
// the icon button with the button's screen position; doText sets the text
// from outside without raising a change event.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editfield/AmountSettings.h"
#include "frame/Share.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "windows/Win.h"

// A filter: checks the edit's current text, reverts it when it is wrong and
// fills `value` when it is accepted; answers whether it accepted.
struct TFilterRef {
    void* Target = nullptr;
    bool (*Proc)(void* target, TData& value) = nullptr;
};

// A control manager the field hands its panel to once the program has started.
struct TControlManager {
    void* Target = nullptr;
    void (*HandOver)(void* target, plat::PControl* panel) = nullptr;
};

// The acceptor a filter runs on the lower-cased text (AcceptNumber for the
// number filter).
using TTextAcceptor = bool (*)(std::string_view text, TData& value);

// The value onIconClick carries for a button at `screen`: bottom * 65536 +
// left as a plain 32-bit sum, so a negative left borrows from the upper half.
int32_t IconClickValue(const plat::TRect& screen);

class TVexaEditEx : public TVexaWin {
public:
    explicit TVexaEditEx(plat::PControl* parent);
    ~TVexaEditEx() override;
    void Destroy() override;

    // --- state ---
    bool ManagerNotified = false;
    plat::PControl* LabelControl = nullptr;  // only when Caption was not empty at Init
    plat::PControl* IconButton = nullptr;    // only when IconVisible was true at Init
    plat::PControl* StatusPane = nullptr;
    plat::PControl* EditControl = nullptr;
    std::string LastValidText;
    int32_t LastValidCaret = 0;
    // A change notification that finds this false only sets it; cleared before
    // every programmatic text change that must not raise onChange.
    bool ChangeArmed = false;
    int32_t SavedPasswordChar = 0;
    int32_t SavedMargins = 0;  // left margin in the low 16 bits, right in the high 16
    // The value the text last read as within the limits (the field's value
    // while the text is unfinished, an operator text or out of the limits).
    double Value = 0.0;
    // The text reads as a value outside the limits: the edit is tinted and
    // says so to screen readers.
    bool OutOfLimits = false;
    // The text is an operator-first text waiting for its commit.
    bool OperatorPending = false;
    // The user changed the text since the field last wrote it.
    bool Dirty = false;
    // A commit is evaluating an operator-first text (its error box is this field's).
    bool Committing = false;

    // --- properties, written before Init (the defaults are what a field
    // without further settings gets) ---
    // Without a filter every text is accepted and the value is the text itself.
    TFilterRef Filter;
    bool Password = false;
    bool ClearOnEnter = false;
    std::string Text;
    bool ReadOnly = false;
    uint8_t TextAlign = 0;  // 0 left, 1 right, 2 centre; 1 also puts the button at the left
    int32_t MaxLength = 0;  // 0: the platform's default limit
    bool ZeroFillNotifies = false;
    std::string Caption;  // empty: no label
    TFontRec CaptionFont;
    uint8_t CaptionPosition = 1;  // 0 left of the edit, 1 above, 2 right
    std::string CueText;
    bool IconVisible = true;
    // What the button shows: 0 the caption "...", 1..3 embedded icons 0..2,
    // 4 and 5 icon SystemIconIndex of the general and the image icon library,
    // 6 an icon made from IconBitmap, 7 and above nothing.
    uint8_t IconSource = 0;
    int32_t SystemIconIndex = -1;
    // -1 none, 0 star, 1 check mark, 2 crossed check mark, 3 and above an empty pane.
    int32_t StatusImage = -1;
    // The picture for IconSource 6; released once the icon has been made.
    std::optional<plat::PImage> IconBitmap;
    // The same picture drawn larger, for screens of more than one device
    // pixel per pixel; made into icons and released with IconBitmap.
    std::vector<plat::PImage> IconBitmapLarger;
    int32_t CaptionWidth = -1;  // -1: the label sizes itself to its text
    TControlManager* ControlManager = nullptr;
    // The value rules of a field with the number filter: places, separators,
    // limits, read-only, operator-first input and how its keypad opens. The
    // defaults keep the field as it has always been; ApplySettings changes
    // them after Init.
    TAmountSettings Settings;
    // What a screen reader calls the icon button; empty: nothing of its own.
    std::string IconName;
    // What a screen reader says of the icon button besides its name (how
    // to reach it from the keyboard); empty: nothing.
    std::string IconDescription;

    // --- points ---
    TEventPoint TextSource;   // data point: when linked, doText reads its text here
    TEventPoint onEnter;      // Enter on an accepted text; the filter's value
    TEventPoint onChange;     // the user changed the text to an accepted one; the filter's value
    TEventPoint onIconClick;  // KindInt: IconClickValue of the button's screen rectangle

    // --- methods other components link to ---
    // Shows the value's text (or TextSource's answer) without raising onChange;
    // the caret keeps its offset and LastValidText is left as it was.
    void doText(TData& value, uint16_t index = 0);
    // StatusImage := ToInteger(value), and the pane and left margin follow it.
    void SetStatusImage(TData& value, uint16_t index = 0);

    // Answers the text the keypad's display starts with when it drops down
    // (link the keypad's DisplaySource here): the value and the operator
    // that opened it, or the value with KeypadStartsWithValue; otherwise
    // `result` is left alone and the display keeps its text.
    void KeypadText(TData& result, uint16_t index = 0);

    // --- settings ---
    // Takes new settings: the text is written anew when the display's form
    // changed, the read-only state and the limit state follow.
    void ApplySettings(const TAmountSettings& settings);
    // What Enter and leaving the field do: an operator-first text is
    // evaluated against Value (its error shown in the keypad's error box,
    // the text kept for correcting), and a field with places or separators
    // writes its number in its own form, rounded. Only after the user's own
    // change; while typing nothing is rewritten.
    void Commit();
    // The value of the text as the settings read it; none while it is no
    // number yet or an operator-first text. An empty text is 0.
    std::optional<double> TextValue() const;

    // --- filters ---
    bool NumberFilter(TData& value);
    // The body of every filter of the field: accepts the edit's text through
    // `acceptor`, reverts a wrong text, fills an emptied edit with "0" and
    // leaves an unfinished number (one that a further "0" would complete).
    // The "0" of an emptied edit is left selected.
    bool ValidateText(TTextAcceptor acceptor, TData& value);
    // Filter set to NumberFilter of `field`.
    static TFilterRef NumberFilterOf(TVexaEditEx* field);

    // Start-up handler: hands the panel to ControlManager when one is set.
    void HandOverControl();

    // --- slots ---
    // Enter as the filter rules say; F4 and Alt+Down do what a click on the
    // icon button does (its keypad drops down or folds up), as a combo box
    // opens its list.
    void KeyDown(int& key, uint32_t shift) override;
    void Init() override;
    // The panel passes the keyboard focus it is given on to the edit, with
    // the caret at the end (a keypad folding up gives it back this way).
    bool HandleMessage(TMessage& msg, intptr_t& result) override;

    // --- notifications of the field's controls ---
    void HandleChange();
    // A character typed into the edit: "," (and whatever the numeric pad's
    // decimal key types) is entered as "."; the filter then judges it.
    void HandleChar(char& ch);
    // A pasted or dropped text, normalised (NormalisePastedNumber) before
    // the filter judges it, when the field has the number filter. A text
    // the filter would refuse in place of the selection is not inserted at
    // all, and the system beeps (plat::Beep).
    void HandlePaste(std::string& text);
    // The icon button's expanded state for screen readers: 1 while what it
    // opens (the keypad) is shown, 0 when that is hidden.
    void SetIconExpanded(TData& value, uint16_t index = 0);
    void HandleIconClick();
    void PaintStatus(plat::PCanvas& canvas);
    void PaintCaption(plat::PCanvas& canvas);
    // Makes `control` look transparent by letting its parent paint into the
    // control's surface.
    static void DrawParentBackground(plat::PControl* control, plat::PCanvas& canvas);

private:
    void ApplyCueText();
    void BuildCaptionLabel();
    void BuildIconButton();
    void GiveButtonImage();
    bool RunFilter(TData& value);
    bool HasNumberFilter() const;
    void SetEditText(const std::string& text);
    void UnhookChildren();
    bool DecimalKeyDown = false;  // the key-down of the characters now arriving was the pad's decimal key
    char OpeningOperator = 0;     // the operator that is dropping the keypad down, while it does

    template <class Acceptor>
    bool ValidateWith(const Acceptor& accept, TData& value);
    // Value, the limit state and its look, after any change of the text.
    void NoteText();
    // A committed text, reported on onChange as the user's change.
    void ShowCommitted(const std::string& text);
    // The edit's text with the selection replaced by `inserted`.
    std::string TextWithInserted(std::string_view inserted) const;
    // Whether the field takes `text` in place of its own: a number, one
    // still being typed, or an operator-first text.
    bool Takes(const std::string& text) const;
    // Whether `next`, replacing `before`, is (still) an operator-first text.
    bool OperatorTextAfter(std::string_view next, std::string_view before) const;
    // A pasted text in the field's own form.
    std::string PastedFieldText(std::string_view pasted) const;
};
