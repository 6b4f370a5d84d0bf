// SPDX-License-Identifier: MIT
// The small functions of libormic-eval: a value as the display shows it,
// the names of the statuses and the library's version.
#include <algorithm>
#include <cstring>
#include <string>

#include "frame/Share.h"
#include "ormic/evaluate.h"

extern "C" {

size_t ORMIC_EVAL_CALL ormic_format(double value, char* buffer, size_t size) {
    // The longest text, that of the smallest subnormal ("-0." and 323 zeros
    // before 15 digits), is short enough for a buffer on the stack, so no
    // allocation can fail here.
    char text[ORMIC_FORMAT_SIZE];
    size_t n = 0;
    try {
        const std::string s = RealToStr(value);
        n = std::min(s.size(), sizeof text - 1);
        std::memcpy(text, s.data(), n);
    } catch (...) {
        n = 0;  // memory ran out: the empty text
    }
    if (buffer != nullptr && size > 0) {
        const size_t written = std::min(n, size - 1);
        std::memcpy(buffer, text, written);
        buffer[written] = '\0';
    }
    return n;
}

const char* ORMIC_EVAL_CALL ormic_status_name(int code) {
    switch (code) {
        case ORMIC_OK: return "ok";
        case ORMIC_ERROR_SYNTAX: return "syntax";
        case ORMIC_ERROR_COMPUTATION: return "computation";
        case ORMIC_ERROR_ARGUMENT: return "argument";
        case ORMIC_ERROR_MEMORY: return "memory";
        default: return "unknown";
    }
}

const char* ORMIC_EVAL_CALL ormic_version(void) { return ORMIC_VERSION_STRING; }

}  // extern "C"
