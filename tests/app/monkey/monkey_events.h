// SPDX-License-Identifier: MIT
// The monkey's random events, from a seed alone: what a restless user does
// to the assembled calculator's window, biased to the icon buttons, the
// keypads' keys and the fields, as xdotool commands in window coordinates.
// The same seed always gives the same events, so a failing run replays.
#pragma once

#include <cstdint>
#include <string>

namespace monkey {

struct TEvent {
    std::string Xdo;    // xdotool command line(s); WINDOW stands for the window id
    std::string Paste;  // the clipboard text the event pastes (when Pastes)
    bool Pastes = false;
    std::string What;  // a short description for the log
};

class TEventSource {
public:
    explicit TEventSource(uint64_t seed) : State(seed ^ 0x9E3779B97F4A7C15ull) {}
    TEvent Next();

private:
    uint64_t State;
    uint64_t Random();               // splitmix64: the same numbers everywhere
    int Pick(int n);                 // 0 .. n-1
    std::string OddText();           // a text to paste
    std::string Keys();              // a short burst of typed keys
    std::string PointIn(int field);  // somewhere on field `field` or its keypad
};

}  // namespace monkey
