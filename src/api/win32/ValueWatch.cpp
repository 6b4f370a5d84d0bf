// SPDX-License-Identifier: MIT
// TValueWatch: one report per real change of the value.
#include "api/win32/ValueWatch.h"

namespace ormic::detail {

bool TValueWatch::Settle(std::optional<double> now) {
    if (!now || *now == Last) return false;
    Last = *now;
    return true;
}

}  // namespace ormic::detail
