// SPDX-License-Identifier: MIT
// The raw handler's dispatch, Send, and what a control does with a sent
// message nobody handled, the same over every backend.
#include "platform/canvas.h"
#include "platform/control_core.h"

namespace plat {

// True means the message needs no further processing. A dead control also answers true, leaving
// result as the caller set it.
bool ControlCore::Dispatch(TMessage& msg, intptr_t& result) {
    if (dead) return true;
    const TMessageHandlerRef handler = self->MessageHandler;
    if (!handler.Handler) return false;
    DispatchHold hold(*this);
    return handler.Handler(handler.Target, msg, result);
}

// Drops the handler's result; OfferPlace, for one, reads the answer from the TWindowPos that l
// points to.
bool ControlCore::Dispatch(uint32_t id, uintptr_t w, intptr_t l) {
    TMessage m{id, w, l};
    intptr_t result = 0;
    return Dispatch(m, result);
}

intptr_t PControl::Send(uint32_t id, uintptr_t wParam, intptr_t lParam) {
    ControlCore& d = CoreOf(*this);
    if (d.dead) return 0;
    // Keeps the control in memory through both routes, since d.dead is still read after a handler
    // that may destroy it.
    DispatchHold hold(d);
    intptr_t result = 0;
    if (d.SendThroughWindow(id, wParam, lParam, result)) return result;
    TMessage m{id, wParam, lParam};
    if (d.Dispatch(m, result)) return result;
    // A handler can destroy the control and still return false; default processing is then
    // skipped.
    return d.dead ? 0 : d.DefaultProcessing(m);
}

intptr_t ControlCore::DefaultProcessing(TMessage& msg) {
    switch (msg.Id) {
        case WM_CLOSE:
            if (TopLevel()) CloseByDefault();
            return 0;
        case WM_SYSCOMMAND:
            // The mask clears the low four bits, so 0xF012 becomes 0xF010, which is SC_MOVE.
            if ((msg.WParam & 0xFFF0u) == SC_MOVE) self->StartSystemMove();  // SC_MOVE or SC_DRAGMOVE
            return 0;
        case WM_ERASEBKGND:
            // WParam carries a PCanvas pointer; 1 reports the background erased, 0 that there was
            // no canvas.
            if (msg.WParam) {
                Erase(*reinterpret_cast<PCanvas*>(msg.WParam));
                return 1;
            }
            return 0;
        case WM_PRINTCLIENT:
            if (msg.WParam) {
                auto& canvas = *reinterpret_cast<PCanvas*>(msg.WParam);
                Erase(canvas);
                if (!dead) PaintContent(canvas);
            }
            return 0;
        case WM_PAINT:
            // Without a canvas nothing is drawn here; the control is only invalidated.
            if (msg.WParam)
                PaintContent(*reinterpret_cast<PCanvas*>(msg.WParam));
            else
                self->Invalidate();
            return 0;
        default: return 0;
    }
}

}  // namespace plat
