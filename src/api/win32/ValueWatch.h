// SPDX-License-Identifier: MIT
// TValueWatch: the value an amount field's text stands for, and the rule
// that a value change is reported once per real change: not for an equal
// value, not for an unfinished number ("-", "1e") nor for a text put back
// after a refused key. Knows no window system.
#pragma once

#include <string>

namespace ormic::detail {

class TValueWatch {
public:
    // Starts from the text the field holds (code page 1251).
    explicit TValueWatch(const std::string& text);

    // The field holds `text` now: true when its value differs from the last
    // one, which it becomes. An unfinished number leaves the last value.
    bool Settle(const std::string& text);

    double Value() const { return Last; }

    // The value of a field's text, when it is a number; an empty text is 0.
    static bool ValueOfText(const std::string& text, double& value);

private:
    std::string LastText;
    double Last = 0.0;
};

}  // namespace ormic::detail
