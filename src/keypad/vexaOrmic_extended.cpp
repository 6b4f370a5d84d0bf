// SPDX-License-Identifier: MIT
// TVexaOrmic: the extended keys ("←", "±", "%" and the memory keys), their
// places in the keypad, their names and what a click on one does.
#include <array>

#include "drawn/GDIPHelpers.h"
#include "frame/cp1251.h"
#include "keypad/vexaOrmic.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/control.h"

using keypad::TExtendedKey;
using plat::PControl;

namespace {

// What a screen reader calls each extended key, by keypad::TExtendedKey.
constexpr std::array<Cp1251Text, keypad::ExtendedKeyCount> Names = {
    "Стереть последний символ"_cp1251, "Сменить знак"_cp1251,      "Процент"_cp1251,           "Очистить память"_cp1251,
    "Вызвать из памяти"_cp1251,        "Добавить в память"_cp1251, "Вычесть из памяти"_cp1251,
};

// The extended row, left to right: the memory keys, then the sign and the
// percent above the operators.
constexpr std::array<TExtendedKey, keypad::KeysPerRow> RowKeys = {
    TExtendedKey::MemoryClear,    TExtendedKey::MemoryRecall, TExtendedKey::MemoryAdd,
    TExtendedKey::MemorySubtract, TExtendedKey::Negate,       TExtendedKey::Percent,
};

}  // namespace

void MakeMemoryRef(TData& data, keypad::TKeypadMemory* memory) {
    MakeRef(data, memory);
    data.StrValue = KeypadMemoryTag;
}

void TVexaOrmic::BuildExtendedKeys() {
    const auto make = [this](PControl* parent, plat::TAlign align, TExtendedKey k) {
        const auto i = static_cast<size_t>(k);
        // The captions are drawn as Unicode text: "←" and "−" are not in code
        // page 1251, and a screen reader hears the key's name instead.
        ExtraKeys[i] = MakeKey(parent, align, keypad::ExtendedKeyCaptionUtf8(k), static_cast<int>(i),
                               &TVexaOrmic::ExtendedKeyClick, true);
        ExtraKeys[i]->Control->SetAccessibleName(Names[i]);
    };
    // Docked to the right after "C", "←" stands left of it.
    make(Display, plat::TAlign::Right, TExtendedKey::Erase);
    // The memory's "M" at the other end; the text starts after it.
    MemoryMark = PControl::CreatePaintBox(Display);
    MemoryMark->SetAlign(plat::TAlign::Left);
    MemoryMark->SetWidth(KeyWidth / 2 + 2);
    MemoryMark->OnPaint = [this](PControl* sender, plat::PCanvas& canvas) { PaintMemoryMark(sender, canvas); };
    Display->SetLeftMargin(MemoryMark->Width());
    // Docked to the bottom after the three rows, the extended row lies
    // directly under the display.
    ExtendedRow = MakeRow();
    for (TExtendedKey k : RowKeys) make(ExtendedRow->Control, plat::TAlign::Left, k);
}

keypad::TKeypadMemory& TVexaOrmic::Memory() {
    auto* shared = static_cast<keypad::TKeypadMemory*>(ReadReference(MemorySource, KeypadMemoryTag));
    return shared != nullptr ? *shared : OwnMemory;
}

void TVexaOrmic::ExtendedKeyClick(PControl* key) {
    const auto k = static_cast<TExtendedKey>(key->Tag());
    const keypad::TKeyOutcome outcome = keypad::PressExtendedKey(Display->Text(), k, Memory());
    if (outcome.Action == keypad::TKeyAction::Append) Display->SetText(outcome.Text);
    // After the error box the expression is corrected in the display, even
    // when a click on the key has taken the focus from it.
    if (outcome.Action == keypad::TKeyAction::Rejected) ShowError(outcome.ErrorCaret);
    MemoryMark->Invalidate();
}

// The memory may change through another keypad of the form while this one
// is hidden; its first paint after showing reads it again.
void TVexaOrmic::PaintMemoryMark(PControl* sender, plat::PCanvas& canvas) {
    const plat::TRect box = sender->ClientRect();
    canvas.FillRect(box, ResolveColor(Display->Color()));
    if (Memory().Held)
        DrawCentredText(canvas, "M", false, true, Setup.Font, plat::PApplication::ScreenDpi(), Setup.Font.Color, box);
}
