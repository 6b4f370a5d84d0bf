// SPDX-License-Identifier: MIT
// TVexaEditEx: the text logic — change notifications with ChangeArmed, the
// filter with its revert and "0" fill, Enter, and doText.
#include <algorithm>

#include "editfield/AcceptNumber.h"
#include "editfield/AmountOperator.h"
#include "editfield/PastedNumber.h"
#include "editfield/vexaEditEx.h"
#include "platform/application.h"

namespace {

std::string AsciiLower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

}  // namespace

bool TVexaEditEx::RunFilter(TData& value) {
    if (Filter.Proc != nullptr) return Filter.Proc(Filter.Target, value);
    MakeStr(value, EditControl->Text());
    return true;
}

void TVexaEditEx::HandleChange() {
    // The flag is read before the filter runs: a revert or "0" fill inside the
    // filter causes a nested notification, which finds it cleared.
    if (ChangeArmed) {
        Dirty = true;
        TData value;
        if (RunFilter(value)) FireEvent(onChange, value);
    }
    ChangeArmed = true;
    NoteText();
}

bool TVexaEditEx::NumberFilter(TData& value) {
    // An operator-first text is kept as typed, with no value until its commit.
    const std::string text = EditControl->Text();
    if (OperatorTextAfter(text, LastValidText)) {
        OperatorPending = true;
        LastValidText = text;
        LastValidCaret = EditControl->CaretPos();
        return false;
    }
    OperatorPending = false;
    if (!Settings.Reformats()) return ValidateText(&AcceptNumber, value);
    return ValidateWith(
        [this](std::string_view lower, TData& out) {
            const std::optional<double> v = ReadTypedAmount(lower, Settings);
            if (v) MakeReal(out, *v);
            return v.has_value();
        },
        value);
}

bool TVexaEditEx::ValidateText(TTextAcceptor acceptor, TData& value) { return ValidateWith(acceptor, value); }

template <class Acceptor>
bool TVexaEditEx::ValidateWith(const Acceptor& acceptor, TData& value) {
    const std::string text = EditControl->Text();
    const int caret = EditControl->CaretPos();
    const std::string lower = AsciiLower(text);
    if (acceptor(lower, value)) {
        LastValidCaret = caret;
        LastValidText = text;
        return true;
    }
    if (!acceptor(lower + "0", value)) {
        ChangeArmed = false;
        SetEditText(LastValidText);
        EditControl->SetCaretPos(std::min<int>(LastValidCaret, static_cast<int>(LastValidText.size())));
        return false;
    }
    if (text.empty()) {
        ChangeArmed = ZeroFillNotifies;
        SetEditText("0");
        LastValidText.assign(1, '0');  // (assigning the literal trips a false -Wrestrict of g++ 12)
        // Selected, so that the next key typed replaces it instead of
        // following it ("5" gives "5", not "05").
        EditControl->SetSelection(0, 1);
    }
    // Otherwise an unfinished number ("-", ".", "1e", "1e-"): left as typed.
    return false;
}

void TVexaEditEx::SetEditText(const std::string& text) { EditControl->SetText(text); }

void TVexaEditEx::KeyDown(int& key, uint32_t shift) {
    const bool modified = (shift & (plat::MK_SHIFT | plat::MK_CONTROL | plat::MK_ALT)) != 0;
    const bool dropDown = (key == plat::VK_F4 && !modified) || (key == plat::VK_DOWN && (shift & plat::MK_ALT) != 0);
    if (dropDown && IconButton != nullptr) {
        key = 0;
        if (!Settings.ReadOnly) FireInt(onIconClick, IconClickValue(IconButton->ScreenRect()));
        return;
    }
    if (key != plat::VK_RETURN) {
        TVexaWin::KeyDown(key, shift);
        return;
    }
    Commit();
    if (onEnter.Linked()) {
        TData value;
        if (RunFilter(value)) {
            FireEvent(onEnter, value);
            if (ClearOnEnter) {
                ChangeArmed = false;
                SetEditText("");
            }
        }
    } else {
        TVexaWin::KeyDown(key, shift);
    }
    key = 0;  // consumed: the edit never sees Enter
}

void TVexaEditEx::doText(TData& value, uint16_t) {
    if (EditControl == nullptr) return;  // not initialised yet
    ChangeArmed = false;
    const int caret = EditControl->CaretPos();
    std::string text = ReadStringParam(value, TextSource, "");
    // A number (the keypad's result in its "." form, too) is written in the
    // field's own form, rounded to its places.
    if (Settings.Reformats() && HasNumberFilter()) {
        if (const std::optional<double> v = ReadAmount(text, Settings)) text = AmountText(*v, Settings);
    }
    OperatorPending = false;
    // The change notification this causes is swallowed and re-arms the flag.
    SetEditText(text);
    Dirty = false;
    EditControl->SetCaretPos(std::min<int>(caret, static_cast<int>(text.size())));
}

bool TVexaEditEx::HasNumberFilter() const {
    const TFilterRef number = NumberFilterOf(const_cast<TVexaEditEx*>(this));
    return Filter.Proc == number.Proc && Filter.Target == number.Target;
}

// A "." the filter would refuse is refused just the same, so the comma needs
// no rule of its own about where it may stand.
void TVexaEditEx::HandleChar(char& ch) {
    const bool decimalKey = DecimalKeyDown;
    DecimalKeyDown = false;
    if (!HasNumberFilter()) return;
    // Either decimal mark, and the pad's decimal key, enter the field's own.
    if (decimalKey || TypedNumberChar(ch) == '.') ch = Settings.DecimalSeparator;
    // An operator the field cannot take drops the keypad down to go on with
    // it there ("5" then "*" gives "5*" in the display).
    if (Settings.KeypadOnOperator && !Settings.ReadOnly && IconButton != nullptr && IsOperatorChar(ch) &&
        !Takes(TextWithInserted(std::string_view(&ch, 1)))) {
        OpeningOperator = ch;
        ch = 0;
        FireInt(onIconClick, IconClickValue(IconButton->ScreenRect()));
        OpeningOperator = 0;
    }
}

// The paste is judged as the filter would judge the edit's text with the
// selection replaced by it. A refused one inserts nothing (the field keeps
// its text, selection and all) and beeps, instead of going in and being
// reverted; a text of nothing but blanks is refused too, where it would
// have emptied a selected amount to "0". An empty clipboard pastes nothing
// and stays silent.
void TVexaEditEx::HandlePaste(std::string& text) {
    if (!HasNumberFilter() || text.empty()) return;
    const std::string normalised = PastedFieldText(text);
    if (normalised.empty() || !Takes(TextWithInserted(normalised))) {
        text.clear();
        plat::Beep();
        return;
    }
    text = normalised;
}

bool TVexaEditEx::HandleMessage(TMessage& msg, intptr_t& result) {
    if (msg.Id == plat::WM_SETFOCUS && EditControl != nullptr && Control != nullptr && !ControlGone) {
        EditControl->SetFocus();
        EditControl->SetCaretPos(static_cast<int>(EditControl->Text().size()));
    }
    return TVexaWin::HandleMessage(msg, result);
}
