// SPDX-License-Identifier: MIT
// Records the messages a control's raw handler sees; can answer chosen ids
// as handled.
#pragma once

#include <set>
#include <vector>

#include "frame/Share.h"
#include "platform/control.h"

namespace plat {

// Keeps a copy of each message in order of arrival, as it was before later code could change it.
// Attach replaces the control's handler and stores a bare pointer to the recorder, which must
// therefore stay alive and in place while messages can arrive.
struct MessageRecorder {
    std::vector<TMessage> seen;
    std::set<uint32_t> swallow;  // answered as handled
    intptr_t answer = 0;

    void Attach(PControl* c) { c->MessageHandler = TMessageHandlerRef{this, &MessageRecorder::Handle}; }
    static bool Handle(void* self, TMessage& msg, intptr_t& result) {
        auto* r = static_cast<MessageRecorder*>(self);
        r->seen.push_back(msg);
        // The message is already logged here, so swallowed ones are counted too.
        if (r->swallow.count(msg.Id)) {
            result = r->answer;
            return true;
        }
        return false;
    }
    std::vector<TMessage> Only(uint32_t id) const {
        std::vector<TMessage> out;
        for (const TMessage& m : seen)
            if (m.Id == id) out.push_back(m);
        return out;
    }
    int Count(uint32_t id) const { return static_cast<int>(Only(id).size()); }
};

// The cast keeps the sign: 0xFFFB is -5, not 65531.
inline int LoX(intptr_t l) { return static_cast<int16_t>(static_cast<uint32_t>(l) & 0xFFFF); }
inline int HiY(intptr_t l) { return static_cast<int16_t>(static_cast<uint32_t>(l) >> 16); }

}  // namespace plat
