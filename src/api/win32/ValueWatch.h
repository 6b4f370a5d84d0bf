// SPDX-License-Identifier: MIT
// TValueWatch: the rule that a value change is reported once per real
// change: not for an equal value, not for an unfinished number ("-", "1e"),
// a text put back after a refused key or a value the limits refuse. Knows
// no window system; the field reads its text (ValueOfFieldText, TextValue).
#pragma once

#include <optional>

namespace ormic::detail {

class TValueWatch {
public:
    // Starts from the value the field holds.
    explicit TValueWatch(double value) : Last(value) {}

    // The field's text reads as `now` (nullopt: no value to take): true
    // when it differs from the last value, which it becomes.
    bool Settle(std::optional<double> now);

    double Value() const { return Last; }

private:
    double Last = 0.0;
};

}  // namespace ormic::detail
