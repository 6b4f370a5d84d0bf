// SPDX-License-Identifier: MIT
// Small components and a recorder shared by the GUI tests: windowed
// components over a plain panel or an edit, and a sink that keeps every
// value fired into the points linked to it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/Share.h"
#include "platform/control.h"
#include "windows/Win.h"

namespace tsup {

// A component whose control is a plain panel.
class TPanelWin : public TVexaWin {
public:
    using TVexaWin::TVexaWin;
    void Init() override {
        Control = plat::PControl::CreatePanel(Parent);
        TVexaWin::Init();
    }
};

// A component whose control is a single-line edit.
class TEditWin : public TVexaWin {
public:
    using TVexaWin::TVexaWin;
    void Init() override {
        Control = plat::PControl::CreateEdit(Parent);
        TVexaWin::Init();
    }
};

// One fired value: which point (the link's Index) and what it carried.
struct TFired {
    uint16_t Point = 0;
    uint8_t Kind = 0;
    int32_t Int = 0;
    double Real = 0;
    std::string Str;
};

// Collects what the points linked to it fire; the link's Index names the point.
struct TRecorder {
    std::vector<TFired> Fired;
    void Got(TData& data, uint16_t index) {
        Fired.push_back({index, data.Kind, data.IntValue, data.RealValue, data.StrValue});
    }
    TEventPoint Point(uint16_t index = 1) { return Link<&TRecorder::Got>(this, index); }
    std::vector<TFired> Of(uint16_t index) const {
        std::vector<TFired> out;
        for (const TFired& f : Fired) {
            if (f.Point == index) out.push_back(f);
        }
        return out;
    }
    std::vector<int32_t> Ints(uint16_t index = 1) const {
        std::vector<int32_t> out;
        for (const TFired& f : Of(index)) out.push_back(f.Int);
        return out;
    }
};

}  // namespace tsup
