// SPDX-License-Identifier: MIT
// The monkey's clipboard: ICCCM selection ownership and conversion, for
// texts that fit into one property (the monkey's pastes stay below that).
#include "clipboard.h"

#include <X11/Xatom.h>

#include <chrono>
#include <thread>

namespace monkey {

// Plays both sides of a CLIPBOARD transfer through one tiny window that is never mapped. Offer
// claims the selection, and Handle then serves requests through Answer until a SelectionClear ends
// the ownership. Read asks a foreign owner to write into the Incoming property and waits until
// Handle has stored the reply in Converted. The display must stay open longer than this object,
// whose destructor still uses it.
TClipboard::TClipboard(Display* display) : D(display) {
    Own = XCreateSimpleWindow(D, DefaultRootWindow(D), -10, -10, 1, 1, 0, 0, 0);
    Clipboard = XInternAtom(D, "CLIPBOARD", False);
    Targets = XInternAtom(D, "TARGETS", False);
    Utf8 = XInternAtom(D, "UTF8_STRING", False);
    Text = XInternAtom(D, "TEXT", False);
    Plain = XInternAtom(D, "text/plain", False);
    PlainUtf8 = XInternAtom(D, "text/plain;charset=utf-8", False);
    Incoming = XInternAtom(D, "ORMIC_MONKEY_SELECTION", False);
}

TClipboard::~TClipboard() { XDestroyWindow(D, Own); }

void TClipboard::Offer(const std::string& utf8) {
    Offered = utf8;
    XSetSelectionOwner(D, Clipboard, Own, CurrentTime);
    // XSetSelectionOwner reports no failure, so the server is asked who owns the selection now.
    Owning = XGetSelectionOwner(D, Clipboard) == Own;
    XFlush(D);
}

void TClipboard::Answer(const XSelectionRequestEvent& r) {
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = r.requestor;
    reply.xselection.selection = r.selection;
    reply.xselection.target = r.target;
    reply.xselection.time = r.time;
    // A requestor may name no property; by the ICCCM the target atom then serves as the property
    // name.
    reply.xselection.property = r.property != None ? r.property : r.target;
    if (r.target == Targets) {
        const Atom offered[] = {Targets, Utf8, PlainUtf8, XA_STRING, Text, Plain};
        XChangeProperty(D, r.requestor, reply.xselection.property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(offered), 6);
    } else if (r.target == Utf8 || r.target == PlainUtf8 || r.target == XA_STRING || r.target == Text ||
               r.target == Plain) {
        // TEXT leaves the encoding to the owner, so the reply names the actual type, UTF8_STRING.
        XChangeProperty(D, r.requestor, reply.xselection.property, r.target == Text ? Utf8 : r.target, 8,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(Offered.data()),
                        static_cast<int>(Offered.size()));
    } else {
        reply.xselection.property = None;  // a form the monkey does not offer
    }
    // Sent after the property is written, because the requestor reads it on this event. A refusal
    // is sent too, with property None.
    XSendEvent(D, r.requestor, False, NoEventMask, &reply);
    XFlush(D);
}

bool TClipboard::Handle(const XEvent& e) {
    if (e.type == SelectionRequest && e.xselectionrequest.owner == Own) {
        Answer(e.xselectionrequest);
    } else if (e.type == SelectionClear && e.xselectionclear.window == Own) {
        Owning = false;
    } else if (e.type == SelectionNotify && e.xselection.requestor == Own) {
        Converted = e.xselection;
    } else {
        return false;
    }
    return true;
}

std::optional<std::string> TClipboard::Read(const std::function<void()>& pump, int timeoutMs) {
    // Takes in a waiting SelectionClear first; otherwise Owning could still be true after another
    // program has copied.
    pump();
    if (Owning) return std::nullopt;
    // Drops an earlier reply, which would end the wait below at once.
    Converted.reset();
    XDeleteProperty(D, Own, Incoming);
    XConvertSelection(D, Clipboard, Utf8, Incoming, Own, CurrentTime);
    XFlush(D);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!Converted && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        pump();
    }
    // A timeout and an owner's refusal both give nothing.
    if (!Converted || Converted->property == None) return std::nullopt;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<std::string> text;
    // The length counts 32-bit units, so up to 4 MiB are read. Format 8 makes count a number of
    // bytes; an empty text gives an empty string, not nullopt.
    if (XGetWindowProperty(D, Own, Incoming, 0, 1 << 20, True, AnyPropertyType, &type, &format, &count, &after,
                           &data) == Success &&
        format == 8) {
        text = std::string(reinterpret_cast<char*>(data), count);
    }
    if (data != nullptr) XFree(data);
    return text;
}

}  // namespace monkey
