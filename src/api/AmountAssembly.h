// SPDX-License-Identifier: MIT
// TAmountAssembly: one amount field and its keypad as the demo's form makes
// them, built inside a host's window. The field sits in a hosted panel; the
// keypad drops down in a frameless window of its own, placed under the field
// and kept on the host window's screen. What differs by window system (the
// screen's free area, the keypad window's owner and its activation) is left
// to a derived class; what the host must hear of goes out on the callbacks.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "editfield/vexaEditEx.h"
#include "keypad/vexaOrmic.h"
#include "platform/control.h"

namespace ormic::detail {

class TAmountAssembly {
public:
    // Destroys the keypad, the field and their windows, in reverse order.
    virtual ~TAmountAssembly();

    TVexaEditEx* Edit = nullptr;
    TVexaOrmic* Keypad = nullptr;

    // The keypad dropped down (true) or folded up (false).
    std::function<void(bool)> OnKeypadShown;
    // The keypad's "=" has put its result into the field (without a change
    // event of the field's own).
    std::function<void()> OnKeypadResult;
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

protected:
    // Builds the field in `panel`, a hosted panel the assembly owns from
    // here on, and the keypad's window. The platform must have started.
    explicit TAmountAssembly(plat::PControl* panel);

    // The free area of the screen the host's window is on.
    virtual plat::TRect ScreenArea() const = 0;
    // Shows the keypad's window above the host's window, which owns it.
    virtual void ShowKeypadWindow(plat::PControl* window) = 0;
    // Hides the keypad's window; the host's window takes the keyboard back
    // when the keypad had it.
    virtual void HideKeypadWindow(plat::PControl* window) = 0;

    plat::PControl* Panel = nullptr;         // the hosted panel holding the field
    plat::PControl* KeypadWindow = nullptr;  // the keypad's own window

private:
    // The keypad window's screen position for the field where it is now.
    plat::TPoint KeypadWindowPlace() const;
    void IconClicked(TData& data, uint16_t index);
    void KeypadExpanded(TData& data, uint16_t index);
    void KeypadResult(TData& data, uint16_t index);
    void KeypadMemory(TData& data, uint16_t index);
    // Links the keypad's points to the assembly and the field.
    void LinkKeypad();

    // The keypad without and with its extended keys; Keypad is one of them.
    std::array<TVexaOrmic*, 2> Keypads{};
    bool Dying = false;  // in the destructor: the derived hooks are gone
};

}  // namespace ormic::detail
