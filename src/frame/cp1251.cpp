// SPDX-License-Identifier: MIT
// cp1251: run-time conversion: the replacement of what does not convert and
// the report of the first such place, over the converter of cp1251_engine.h.
#include "frame/cp1251.h"

#include "frame/cp1251_engine.h"

namespace {

// Length of the UTF-8 sequence starting with byte b; 1 for a stray byte, so
// that an invalid byte is skipped as one character.
size_t SequenceLength(unsigned char b) {
    if (b >= 0xF0 && b < 0xF8) return 4;
    if (b >= 0xE0) return b < 0xF0 ? 3 : 1;
    if (b >= 0xC2) return 2;
    return 1;
}

size_t CountChars(std::string_view utf8, size_t end) {
    size_t chars = 0;
    for (size_t i = 0; i < end;) {
        size_t len = SequenceLength(static_cast<unsigned char>(utf8[i]));
        // Continuation bytes that do not follow belong to no sequence.
        size_t k = 1;
        while (k < len && i + k < end && (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80) ++k;
        i += k;
        ++chars;
    }
    return chars;
}

}  // namespace

std::string Utf8ToCp1251(std::string_view utf8, size_t* badByteIndex, size_t* badCharIndex) {
    if (badByteIndex) *badByteIndex = Cp1251NoFault;
    if (badCharIndex) *badCharIndex = Cp1251NoFault;
    std::string out;
    out.reserve(utf8.size());
    const char* in = utf8.data();
    size_t left = utf8.size();
    bool first = true;
    while (!cp1251_engine::Utf8ToCp1251(in, left, out)) {
        const size_t at = static_cast<size_t>(in - utf8.data());
        if (first) {
            if (badByteIndex) *badByteIndex = at;
            if (badCharIndex) *badCharIndex = CountChars(utf8, at);
            first = false;
        }
        out.push_back('?');
        // Skip the whole character that could not be held (or one invalid byte).
        size_t len = SequenceLength(static_cast<unsigned char>(*in));
        size_t k = 1;
        while (k < len && k < left && (static_cast<unsigned char>(in[k]) & 0xC0) == 0x80) ++k;
        in += k;
        left -= k;
    }
    return out;
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
    std::string out;
    out.reserve(cp1251.size() * 2);
    const char* in = cp1251.data();
    size_t left = cp1251.size();
    while (!cp1251_engine::Cp1251ToUtf8(in, left, out)) {
        out.append("\xEF\xBF\xBD");  // U+FFFD for the unassigned byte
        ++in;
        --left;
    }
    return out;
}
