// SPDX-License-Identifier: MIT
// What a screen reader is told about a control on every backend: the role it
// has, the name it announces, whether it can be pressed and what a press does.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

class PControl;

// A control's role to assistive technology: its role setting where it has
// one, else what its kind is (a top-level form is a window).
enum class TAccessibleKind : uint8_t { Window, Client, PushButton, Grouping, EditableText, StaticText };
TAccessibleKind AccessibleKindOf(const PControl& control);

// The name announced, in code page 1251: the name set on the control, else
// the text of the label it is labelled by, else a button's or label's own
// caption without its mnemonic marks; empty when none of them says anything.
std::string AccessibleNameOf(const PControl& control);

// A living, enabled control that is a push button or has a press action.
bool AccessPressable(const PControl& control);
// What a screen reader's press does: the press action where one is set,
// else a click; nothing for a control that cannot be pressed. The control
// may be destroyed by it.
void AccessPress(PControl& control);

}  // namespace plat
