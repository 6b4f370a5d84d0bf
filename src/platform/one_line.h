// SPDX-License-Identifier: MIT
// OneLine: a message of several lines as one line, for what a screen reader
// reads out as a name (a message box's).
#pragma once

#include <string>
#include <string_view>

namespace plat {

// Every run of line breaks (CR, LF) becomes one blank, and blanks already
// around a break are kept to one; leading and trailing breaks go:
// "Ошибка\r\nв позиции 2:1" -> "Ошибка в позиции 2:1".
inline std::string OneLine(std::string_view text) {
    std::string out;
    bool pendingBreak = false;
    for (char ch : text) {
        if (ch == '\r' || ch == '\n') {
            pendingBreak = true;
            continue;
        }
        if (pendingBreak && !out.empty() && out.back() != ' ' && ch != ' ') out += ' ';
        pendingBreak = false;
        out += ch;
    }
    return out;
}

}  // namespace plat
