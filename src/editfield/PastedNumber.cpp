// SPDX-License-Identifier: MIT
// PastedNumber: the decimal comma and the group separators of pasted text.
#include "editfield/PastedNumber.h"

std::string NormalisePastedNumber(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        if (ch == ' ' || ch == '\t' || ch == NoBreakSpace) continue;
        out += TypedNumberChar(ch);
    }
    return out;
}
