// SPDX-License-Identifier: MIT
// The X clipboard (the CLIPBOARD selection) from the monkey's side: it owns
// the selection with a text of its choosing and serves it to a program that
// pastes, and it reads the text a program copied. Nothing here blocks
// without a deadline; Handle must see the events while another process makes the
// program paste, so that the paste gets its text.
#pragma once

#include <X11/Xlib.h>

#include <functional>
#include <optional>
#include <string>

namespace monkey {

class TClipboard {
public:
    explicit TClipboard(Display* display);
    ~TClipboard();

    // Owns the selection with `utf8` until another client takes it.
    void Offer(const std::string& utf8);
    // True while the monkey owns the selection.
    bool Owned() const { return Owning; }
    // Takes one event of the display if it is the clipboard's: answers a
    // paste request, notes a lost ownership or a conversion's answer.
    bool Handle(const XEvent& event);
    // The selection's text as UTF-8 when another client owns it, asked from
    // that owner while `pump` hands the display's events to Handle; nothing
    // when the owner does not answer within `timeoutMs`.
    std::optional<std::string> Read(const std::function<void()>& pump, int timeoutMs);

private:
    void Answer(const XSelectionRequestEvent& request);
    std::optional<XSelectionEvent> Converted;
    Display* D;
    Window Own;
    Atom Clipboard, Targets, Utf8, Text, Plain, PlainUtf8, Incoming;
    std::string Offered;
    bool Owning = false;
};

}  // namespace monkey
