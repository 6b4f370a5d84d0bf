// SPDX-License-Identifier: MIT
// cp1251: run-time conversion: ASCII copied as it is, the replacement of what does not convert and
// the report of the first such place, over the converter of cp1251_engine.h.
#include "frame/cp1251.h"

#include <cstdint>
#include <cstring>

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

// The byte offset, from `from` on, of the next byte >= 0x80 (size() when
// there is none), eight bytes at a time.
size_t NextHighByte(std::string_view text, size_t from) {
    constexpr uint64_t kHighBits = 0x8080808080808080u;
    size_t i = from;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof word);
        if ((word & kHighBits) != 0) break;
    }
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
    return i;
}

// The end of the run of bytes >= 0x80 that starts at `from`. No UTF-8
// sequence holds a byte below 0x80, so a run is whole characters (or bytes
// that are none).
size_t NextAsciiByte(std::string_view text, size_t from) {
    size_t i = from;
    while (i < text.size() && static_cast<unsigned char>(text[i]) >= 0x80) ++i;
    return i;
}

// ASCII is the same bytes in both encodings: each run of it is copied into
// `out`, and each run between is handed to `convert` as the pointer to its
// first byte and its length.
template <typename Convert>
void ConvertByRuns(std::string_view text, std::string& out, Convert convert) {
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        const size_t high = NextHighByte(text, at);
        out.append(text.data() + at, high - at);
        if (high == text.size()) break;
        at = NextAsciiByte(text, high);
        convert(text.data() + high, at - high);
    }
}

}  // namespace

size_t AsciiPrefix(std::string_view text) { return NextHighByte(text, 0); }

std::string Utf8ToCp1251(std::string_view utf8, size_t* badByteIndex, size_t* badCharIndex) {
    if (badByteIndex) *badByteIndex = Cp1251NoFault;
    if (badCharIndex) *badCharIndex = Cp1251NoFault;
    std::string out;
    bool first = true;
    ConvertByRuns(utf8, out, [&](const char* in, size_t left) {
        while (!cp1251_engine::Utf8ToCp1251(in, left, out)) {
            const size_t bad = static_cast<size_t>(in - utf8.data());
            if (first) {
                if (badByteIndex) *badByteIndex = bad;
                if (badCharIndex) *badCharIndex = CountChars(utf8, bad);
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
    });
    return out;
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
    std::string out;
    ConvertByRuns(cp1251, out, [&](const char* in, size_t left) {
        while (!cp1251_engine::Cp1251ToUtf8(in, left, out)) {
            out.append("\xEF\xBF\xBD");  // U+FFFD for the unassigned byte
            ++in;
            --left;
        }
    });
    return out;
}
