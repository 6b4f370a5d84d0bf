// SPDX-License-Identifier: MIT
// The monkey's event mix. Coordinates come from the assembly's geometry
// (tests/editfield/assembly_geometry.h), which the off-screen tests check
// against the live controls.
#include "monkey_events.h"

#include <array>

#include "assembly_geometry.h"

namespace monkey {
namespace {

std::string Move(int x, int y) { return "mousemove --window WINDOW " + std::to_string(x) + " " + std::to_string(y); }

// Presses and releases `button` `times` times in a row (a double click for
// two). Not xdotool's click, which waits 100 ms after every click.
std::string Click(int button, int times = 1) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += " mousedown " + std::to_string(button) + " mouseup " + std::to_string(button);
    return out;
}

// Keys a user might press in a field or a keypad's display: what numbers
// are made of, what they are not, editing keys, and shortcuts.
constexpr std::array<const char*, 46> KeyNames = {
    "0",      "1",          "5",        "9",         "period",       "comma",         "minus",     "plus",
    "e",      "E",          "a",        "x",         "space",        "Tab",           "BackSpace", "Delete",
    "Left",   "Right",      "Home",     "End",       "Return",       "KP_Enter",      "Escape",    "ctrl+a",
    "ctrl+z", "ctrl+y",     "ctrl+x",   "ctrl+c",    "ctrl+v",       "shift+Left",    "shift+End", "shift+Tab",
    "KP_1",   "KP_Decimal", "KP_Add",   "KP_Divide", "asterisk",     "slash",         "parenleft", "parenright",
    "equal",  "Cyrillic_a", "EuroSign", "Insert",    "shift+Insert", "ctrl+BackSpace"};

// Texts to paste: numbers, near numbers, no numbers, long and strange ones.
constexpr std::array<const char*, 28> OddTexts = {"12",
                                                  "-0.5",
                                                  "1e5",
                                                  "2 e - 3",
                                                  " 12",
                                                  "12 ",
                                                  "1,5",
                                                  "1.2.3",
                                                  "--1",
                                                  "1e400",
                                                  "1e-400",
                                                  "0x1F",
                                                  "+",
                                                  ".",
                                                  "1e",
                                                  "\t7",
                                                  "12\n34",
                                                  "\xD0\xA1\xD1\x83\xD0\xBC\xD0\xBC\xD0\xB0",  // Cyrillic
                                                  "\xE2\x88\x9E",
                                                  "\xEF\xBC\x91\xEF\xBC\x92",  // infinity sign, full-width digits
                                                  "\xD9\xA3",
                                                  "\xF0\x9F\x98\x80",
                                                  "\xE2\x80\xAE"
                                                  "123",  // Arabic-Indic three, an emoji, RTL override
                                                  "NaN",
                                                  "inf",
                                                  "(1+2)*3",
                                                  "1/0",
                                                  "2^1024"};

}  // namespace

uint64_t TEventSource::Random() {
    uint64_t z = (State += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int TEventSource::Pick(int n) { return static_cast<int>(Random() % static_cast<uint64_t>(n)); }

std::string TEventSource::OddText() {
    switch (Pick(6)) {
        case 0: {  // a long run of digits, sometimes with a point and an exponent
            std::string t(static_cast<size_t>(1 + Pick(Pick(4) == 0 ? 40000 : 400)), '9');
            if (Pick(2)) t[t.size() / 2] = '.';
            if (Pick(3) == 0) {
                t += 'e';
                t += std::to_string(Pick(700) - 350);
            }
            return t;
        }
        case 1: {  // random bytes from a number-ish alphabet, a few strange ones
            static constexpr char Alphabet[] = "0123456789..--++eE  \t,x()*/";
            std::string t;
            for (int i = 0, n = 1 + Pick(24); i < n; ++i) {
                t += Pick(12) == 0 ? static_cast<char>(1 + Pick(255)) : Alphabet[Pick(sizeof Alphabet - 1)];
            }
            return t;
        }
        default: return OddTexts[static_cast<size_t>(Pick(OddTexts.size()))];
    }
}

std::string TEventSource::Keys() {
    std::string keys = "key --delay 4";
    for (int i = 0, n = 1 + Pick(4); i < n; ++i)
        keys += std::string(" ") + KeyNames[static_cast<size_t>(Pick(KeyNames.size()))];
    return keys;
}

std::string TEventSource::PointIn(int field) {
    const geo::TBox pad = geo::Keypad(field);
    const geo::TBox text = geo::TextArea(field);
    if (Pick(2)) return Move(pad.Left + Pick(pad.Width), pad.Top + Pick(pad.Height));
    return Move(text.Left + Pick(text.Width), text.Top + Pick(text.Height));
}

TEvent TEventSource::Next() {
    TEvent e;
    const int field = Pick(3);
    const geo::TBox pad = geo::Keypad(field);
    const int roll = Pick(100);
    if (roll < 14) {  // the icon button: the keypad drops down or folds up
        const geo::TBox b = geo::IconButton(field);
        e.Xdo = Move(b.Left + 1 + Pick(b.Width - 2), b.Top + 1 + Pick(b.Height - 2)) + Click(1);
        e.What = "icon " + std::to_string(field);
    } else if (roll < 38) {  // a key of that field's keypad (shown or not), or its "C"
        static constexpr char Captions[] = "0123456789.+-*/()==C";
        const char c = Captions[Pick(sizeof Captions - 1)];
        geo::TPoint p = geo::KeyCentre(field, c);
        if (c == 'C') p = {pad.Left + pad.Width - 12, pad.Top + 13};
        const int button = Pick(10) == 0 ? 2 + Pick(2) : 1;
        e.Xdo = Move(p.X - 3 + Pick(7), p.Y - 3 + Pick(7)) + Click(button);
        e.What = std::string("key ") + c + " of keypad " + std::to_string(field);
    } else if (roll < 46) {  // into a keypad's display
        e.Xdo = Move(pad.Left + 4 + Pick(pad.Width - 30), pad.Top + 4 + Pick(18)) + Click(1);
        e.What = "display " + std::to_string(field);
    } else if (roll < 56) {  // into a field's text: one, two or three clicks
        const geo::TBox t = geo::TextArea(field);
        e.Xdo = Move(t.Left + Pick(t.Width), t.Top + Pick(t.Height)) + Click(1, 1 + Pick(3));
        e.What = "text " + std::to_string(field);
    } else if (roll < 74) {
        e.Xdo = Keys();
        e.What = e.Xdo;
    } else if (roll < 81) {  // a paste into a field or a keypad's display
        const geo::TBox t = Pick(3) ? geo::TextArea(field) : geo::TBox{pad.Left + 4, pad.Top + 4, pad.Width - 30, 16};
        e.Pastes = true;
        e.Paste = OddText();
        e.Xdo = Move(t.Left + Pick(t.Width), t.Top + Pick(t.Height)) + Click(1) + "\nkey " +
                (Pick(4) ? "ctrl+v" : "shift+Insert");
        e.What = "paste of " + std::to_string(e.Paste.size()) + " bytes into " +
                 (t.Top < pad.Top ? "text " : "display ") + std::to_string(field);
    } else if (roll < 87) {  // a drag, from one place to another
        const int button = Pick(5) == 0 ? 3 : 1;
        e.Xdo = PointIn(field) + " mousedown " + std::to_string(button) + "\n" + PointIn(Pick(3)) + "\n" +
                PointIn(Pick(3)) + " mouseup " + std::to_string(button);
        e.What = "drag";
    } else if (roll < 93) {  // the wheel, up, down or sideways
        e.Xdo = PointIn(field) + Click(4 + Pick(4), 1 + Pick(5));
        e.What = "wheel";
    } else if (roll < 96) {  // the context menu of a field's text
        const geo::TBox t = geo::TextArea(field);
        e.Xdo = Move(t.Left + Pick(t.Width), t.Top + Pick(t.Height)) + Click(3);
        e.What = "context menu " + std::to_string(field);
    } else {  // anywhere in the window
        e.Xdo = Move(Pick(437), Pick(403)) + Click(1 + Pick(3));
        e.What = "anywhere";
    }
    return e;
}

}  // namespace monkey
