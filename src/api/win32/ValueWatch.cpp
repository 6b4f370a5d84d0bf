// SPDX-License-Identifier: MIT
// TValueWatch over the field's number grammar.
#include "api/win32/ValueWatch.h"

#include "editfield/AcceptNumber.h"
#include "frame/Share.h"

namespace ormic::detail {

namespace {
std::string LowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}
}  // namespace

TValueWatch::TValueWatch(const std::string& text) : LastText(text) { ValueOfText(text, Last); }

bool TValueWatch::ValueOfText(const std::string& text, double& value) {
    if (text.empty()) {
        value = 0.0;
        return true;
    }
    TData data;
    if (!AcceptNumber(LowerAscii(text), data)) return false;
    value = ToReal(data);
    return true;
}

bool TValueWatch::Settle(const std::string& text) {
    if (text == LastText) return false;
    double now = 0.0;
    if (!ValueOfText(text, now)) return false;
    LastText = text;
    if (now == Last) return false;
    Last = now;
    return true;
}

}  // namespace ormic::detail
