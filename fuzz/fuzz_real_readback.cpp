// SPDX-License-Identifier: MIT
// fuzz_real_readback: the first eight bytes (zero-padded) are the bits of a
// double. Every finite double, turned into text as the keypad's display
// shows a result, must read back as a number: no error, a finite value
// close to the original, a text of digits, "-" and "." only, which the
// amount field accepts as a number. Crashes and broken invariants stop the
// run.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "editfield/AcceptNumber.h"
#include "frame/Share.h"
#include "frame/err.h"

namespace {
void Check(bool ok) {
    if (!ok) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    uint8_t bits[sizeof(double)] = {};
    std::memcpy(bits, data, size < sizeof bits ? size : sizeof bits);
    double value = 0.0;
    std::memcpy(&value, bits, sizeof value);
    if (!std::isfinite(value)) return 0;

    const std::string text = RealToStr(value);
    Check(!text.empty() && text.find_first_not_of("-0123456789.") == std::string::npos);
    double back = 0.0;
    try {
        back = StrToReal(text);
    } catch (const Exception&) {
        Check(false);  // a shown result that cannot be read back
    }
    Check(std::isfinite(back));
    // Fifteen significant digits: a normal double comes back within a
    // relative 1e-12 (a loose bound: only a plainly wrong text breaks it).
    if (std::fabs(value) >= 2.2250738585072014e-308) Check(std::fabs(back - value) <= 1e-12 * std::fabs(value));
    TData field;
    Check(AcceptNumber(text, field));
    return 0;
}
