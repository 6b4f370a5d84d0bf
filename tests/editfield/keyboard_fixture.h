// SPDX-License-Identifier: MIT
// The assembled program driven from the keyboard: keys and typed text into a
// control, the focus and caret of an edit, pastes from the clipboard.
#pragma once

#include <cstdint>
#include <string>

#include "assembly_fixture.h"
#include "assembly_geometry.h"
#include "platform/testkit.h"

namespace asmt {

class Keyboard : public AssemblyFixture {
protected:
    // A key (platform/types.h's VK_ codes) with the modifiers in `shift`.
    static void Key(plat::PControl* c, int vk, uint32_t shift = 0) {
        plat::testkit::KeyClick(c, vk, shift);
        Settle();
    }
    // A key with the text it types (UTF-8), as a keyboard layout gives it.
    static void KeyText(plat::PControl* c, int vk, const std::string& text) {
        plat::testkit::KeyClickTyping(c, vk, 0, text);
        Settle();
    }
    static void Type(plat::PControl* c, const char* text) {
        plat::testkit::TypeText(c, text);
        Settle();
    }
    static bool HasFocus(const plat::PControl* c) { return c != nullptr && c->Focused(); }
    static int CaretOf(const plat::PControl* c) { return c != nullptr ? c->CaretPos() : -1; }
    // Focus into field i's edit, as a click into it gives it.
    void FocusField(int i) {
        fields[size_t(i)]->EditControl->SetFocus();
        Settle();
    }
    // Ctrl+V with `utf8` on the clipboard.
    void Paste(plat::PControl* c, const std::string& utf8) {
        plat::testkit::SetClipboardText(utf8);
        Key(c, 'V', plat::MK_CONTROL);
    }
};

}  // namespace asmt
