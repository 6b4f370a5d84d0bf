// SPDX-License-Identifier: MIT
// TAmountAssembly: one amount field and its keypad as the demo's form makes
// them, built inside a host widget. The field sits in a hosted panel; the
// keypad drops down in a frameless window of its own, placed under the field
// and kept on the host window's screen. What the host must hear of (text
// changes, the keypad folding, a wrong expression) goes out on the callbacks.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "editfield/vexaEditEx.h"
#include "keypad/vexaOrmic.h"
#include "platform/control.h"

class QWidget;

namespace ormic::detail {

class TAmountAssembly {
public:
    // Builds the field in `host` and the keypad's window; starts the
    // platform first when it has not started.
    explicit TAmountAssembly(QWidget* host);
    // Destroys the keypad, the field and their windows, in reverse order.
    ~TAmountAssembly();

    TVexaEditEx* Edit = nullptr;
    TVexaOrmic* Keypad = nullptr;

    // The keypad dropped down (true) or folded up (false).
    std::function<void(bool)> OnKeypadShown;
    // The calculator memory of the host's form, asked for at each memory
    // key; null (or unset) leaves the keypad its own.
    std::function<keypad::TKeypadMemory*()> MemoryOfForm;

    bool KeypadShown() const;
    // Drops the keypad down when it is folded up, and folds it up when not:
    // what the icon button and F4 do.
    void ToggleKeypad();
    // Moves an open keypad back under the field, after the field or the
    // host's window moved (nothing while the keypad is folded up).
    void FollowField();
    // The field's text is set, without a change event, and taken as the
    // text a refused keystroke goes back to.
    void ShowText(const std::string& text);
    // Field bounds in the host's coordinates.
    void Place(int width, int height);
    // Puts the keypad with or without its extended keys in the keypad's
    // window, folded up, the window sized to it, the display's text kept
    // where the keypad has its display. Each kind is made once, when first
    // asked for, and both stay until the assembly goes: this may be called
    // from a handler the other keypad is running.
    void SetExtendedKeys(bool on);

    // Where a keypad of `width` x `height` goes for a field whose outer
    // screen rectangle is `field`, on a screen whose free area is `screen`:
    // under the field, above it where it does not fit below, moved left or
    // up as far as it must, and never off the area's left or top.
    static plat::TPoint KeypadPlace(const plat::TRect& field, int width, int height, const plat::TRect& screen);

    TAmountAssembly(const TAmountAssembly&) = delete;
    TAmountAssembly& operator=(const TAmountAssembly&) = delete;

private:
    // The keypad window's screen position for the field where it is now.
    plat::TPoint KeypadWindowPlace() const;
    void IconClicked(TData& data, uint16_t index);
    void KeypadExpanded(TData& data, uint16_t index);
    void KeypadResult(TData& data, uint16_t index);
    void KeypadMemory(TData& data, uint16_t index);
    // Links the keypad's points to the assembly and the field.
    void LinkKeypad();

    QWidget* Host;
    plat::PControl* Panel = nullptr;         // the hosted panel holding the field
    plat::PControl* KeypadWindow = nullptr;  // the keypad's own window
    // The keypad without and with its extended keys; Keypad is one of them.
    std::array<TVexaOrmic*, 2> Keypads{};
};

}  // namespace ormic::detail
