// SPDX-License-Identifier: MIT
// The one known fault that the fuzz targets step around, so that their runs
// keep looking for new ones: real-to-text rounds every double from
// 1.797693134862315e308 up to the largest one to fifteen digits as
// "179769313486232" and 294 zeros, a number beyond the largest double, which
// text-to-real then reports as an overflow. A target calls this with each
// such shown text; with ORMIC_FUZZ_KNOWN_FAULTS=1 in the environment nothing
// is stepped around. fuzz/corpus/real_readback keeps two inputs of it
// (dbl_max, near_dbl_max_negative), so that it is found at once again when
// this file goes. Delete it once the conversion never rounds above the
// largest double.
#pragma once

#include <cstdlib>
#include <cstring>
#include <string>

inline bool IsKnownNearMaxText(const std::string& shown) {
    static const bool all = [] {
        const char* v = std::getenv("ORMIC_FUZZ_KNOWN_FAULTS");
        return v != nullptr && std::strcmp(v, "1") == 0;
    }();
    if (all) return false;
    static const std::string text = "179769313486232" + std::string(294, '0');
    return shown == text || shown == "-" + text;
}
