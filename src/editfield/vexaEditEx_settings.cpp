// SPDX-License-Identifier: MIT
// TVexaEditEx: the settings at work — the value read as they say, the limit
// state, commits (operator-first input, the field's own form), pastes in
// either form, and the keypad's starting text.
#include <algorithm>

#include "editfield/AmountOperator.h"
#include "editfield/PastedNumber.h"
#include "editfield/vexaEditEx.h"
#include "frame/cp1251.h"

namespace {

// The tint of a field whose value lies outside its limits: a light red
// background behind the text, as forms mark a field they refuse.
constexpr uint32_t OutOfLimitsColor = 0x00DCDCFF;  // RGB(255, 220, 220)

bool SameDisplay(const TAmountSettings& a, const TAmountSettings& b) {
    return a.Decimals == b.Decimals && a.GroupSeparatorShown == b.GroupSeparatorShown &&
           a.DecimalSeparator == b.DecimalSeparator && a.GroupSeparator == b.GroupSeparator;
}

}  // namespace

std::optional<double> TVexaEditEx::TextValue() const {
    if (EditControl == nullptr || OperatorPending) return std::nullopt;
    const std::string text = EditControl->Text();
    if (text.empty()) return 0.0;
    return ReadTypedAmount(LowerAscii(text), Settings);
}

void TVexaEditEx::NoteText() {
    if (EditControl == nullptr || ControlGone || !HasNumberFilter()) return;
    const std::optional<double> v = TextValue();
    const bool outside = v && !InAmountLimits(*v, Settings);
    if (v && !outside) Value = *v;
    if (outside == OutOfLimits) return;
    OutOfLimits = outside;
    EditControl->SetColor(outside ? OutOfLimitsColor : Color);
    EditControl->SetAccessibleDescription(outside ? OutOfLimitsDescription(Settings) : std::string());
    EditControl->Invalidate();
    if (StatusPane != nullptr) StatusPane->Invalidate();
}

void TVexaEditEx::ShowCommitted(const std::string& text) {
    OperatorPending = false;
    // Armed: the filter judges the new text and onChange reports it.
    ChangeArmed = true;
    SetEditText(text);
    EditControl->SetCaretPos(static_cast<int>(text.size()));
    Dirty = false;
}

void TVexaEditEx::Commit() {
    if (!Dirty || Committing || EditControl == nullptr || ControlGone || !HasNumberFilter()) return;
    Dirty = false;
    const std::string text = EditControl->Text();
    if (OperatorPending) {
        Committing = true;
        const TOperatorOutcome r = ApplyOperatorText(Value, text, Settings);
        // The keypad's error box; the text stays for correcting.
        if (!r.Ok) ShowDebugText(Utf8ToCp1251(r.Message));
        Committing = false;
        if (r.Ok) ShowCommitted(AmountText(r.Value, Settings));
        return;
    }
    if (!Settings.Reformats()) return;
    const std::optional<double> v = TextValue();
    if (!v) return;
    // As computed, the digits typed stay and only the separators move.
    const std::string written =
        Settings.Decimals >= 0 ? AmountText(*v, Settings) : FieldFormOf(PlainAmountText(text, Settings), Settings);
    if (written != text) ShowCommitted(written);
}

void TVexaEditEx::ApplySettings(const TAmountSettings& settings) {
    const std::optional<double> shown = TextValue();  // read as it was written
    const bool rewrite = !SameDisplay(settings, Settings);
    Settings = settings;
    ReadOnly = settings.ReadOnly;
    if (!settings.OperatorFirst) OperatorPending = false;
    if (EditControl == nullptr || ControlGone) return;
    EditControl->SetReadOnly(settings.ReadOnly);
    if (IconButton != nullptr) IconButton->SetEnabled(!settings.ReadOnly);
    if (rewrite && shown && HasNumberFilter()) {
        // The same value in the new form; not the user's change (no onChange),
        // and not read from TextSource as doText would.
        const std::string text = AmountText(*shown, Settings);
        ChangeArmed = false;
        SetEditText(text);
        EditControl->SetCaretPos(static_cast<int>(text.size()));
        Dirty = false;
        LastValidText = text;
        LastValidCaret = EditControl->CaretPos();
    }
    NoteText();
}

void TVexaEditEx::KeypadText(TData& result, uint16_t) {
    const double value = TextValue().value_or(Value);
    if (OpeningOperator != 0)
        MakeStr(result, KeypadTextOf(value, std::string_view(&OpeningOperator, 1)));
    else if (Settings.KeypadStartsWithValue)
        MakeStr(result, KeypadTextOf(value));
}

std::string TVexaEditEx::TextWithInserted(std::string_view inserted) const {
    const std::string current = EditControl->Text();
    const auto start = std::min(static_cast<size_t>(std::max(0, EditControl->CaretPos())), current.size());
    const auto length =
        std::min(static_cast<size_t>(std::max(0, EditControl->SelectionLength())), current.size() - start);
    std::string text = current.substr(0, start);
    text += inserted;
    text += current.substr(start + length);
    return text;
}

bool TVexaEditEx::OperatorTextAfter(std::string_view next, std::string_view before) const {
    // A text that already started with a sign goes on as a number ("-5"
    // shown, then "0" typed, is -50); an operator typed over a value starts
    // an operator text.
    return Settings.OperatorFirst && IsOperatorText(next) && (OperatorPending || !IsOperatorText(before));
}

bool TVexaEditEx::Takes(const std::string& text) const {
    if (OperatorTextAfter(text, EditControl->Text())) return true;
    const std::string lower = LowerAscii(text);
    return ReadTypedAmount(lower, Settings) || ReadTypedAmount(lower + "0", Settings);
}

std::string TVexaEditEx::PastedFieldText(std::string_view pasted) const {
    if (!Settings.Reformats()) return NormalisePastedNumber(pasted);
    // The display's own form first, so that a copy of a field pastes back
    // to its value; then the forms a paste is normalised from. The text
    // goes in with the field's decimal separator and without groups.
    TAmountSettings ungrouped = Settings;
    ungrouped.GroupSeparatorShown = false;
    const std::string plain = PlainOfDisplayForm(pasted, Settings).value_or(NormalisePastedNumber(pasted));
    std::string text = FieldFormOf(plain, ungrouped);
    // Blanks around a number belong to no form.
    const size_t first = text.find_first_not_of(" \t"), last = text.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}
