// SPDX-License-Identifier: MIT
// cp1251: the converter over the fixed table of cp1251.h, for systems
// without iconv (Windows). It accepts and rejects exactly what glibc's
// UTF-8 decoder does: no overlong forms, no surrogates, nothing past U+10FFFF.
#include "frame/cp1251.h"
#include "frame/cp1251_engine.h"

namespace {

// The 1251 byte of a code point, or -1. The Cyrillic block is one run.
int ByteOf(char32_t cp) {
    if (cp >= 0x0410 && cp <= 0x044F) return 0xC0 + static_cast<int>(cp - 0x0410);
    return cp1251_detail::ByteOf(cp);
}

// Decodes one well-formed UTF-8 sequence at in[0..left); answers its length,
// or 0 when the bytes there are no complete, valid sequence.
size_t Decode(const unsigned char* in, size_t left, char32_t& cp) {
    const unsigned b = in[0];
    size_t len = 0;
    char32_t min = 0;
    if (b < 0x80) {
        cp = b;
        return 1;
    } else if (b >= 0xC2 && b <= 0xDF) {
        len = 2, min = 0x80, cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        len = 3, min = 0x800, cp = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        len = 4, min = 0x10000, cp = b & 0x07;
    } else {
        return 0;
    }
    if (left < len) return 0;
    for (size_t k = 1; k < len; ++k) {
        if ((in[k] & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (in[k] & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

void AppendUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

namespace cp1251_engine {

bool Utf8ToCp1251(const char*& in, size_t& inLeft, std::string& out) {
    while (inLeft > 0) {
        char32_t cp = 0;
        const size_t len = Decode(reinterpret_cast<const unsigned char*>(in), inLeft, cp);
        const int byte = len == 0 ? -1 : ByteOf(cp);
        if (byte < 0) return false;
        out.push_back(static_cast<char>(byte));
        in += len;
        inLeft -= len;
    }
    return true;
}

bool Cp1251ToUtf8(const char*& in, size_t& inLeft, std::string& out) {
    while (inLeft > 0) {
        const unsigned char b = static_cast<unsigned char>(*in);
        const char32_t cp = b < 0x80 ? b : cp1251_detail::HighHalf[b - 0x80];
        if (cp == 0 && b != 0) return false;  // 0x98, the one byte without a character
        AppendUtf8(cp, out);
        ++in;
        --inLeft;
    }
    return true;
}

}  // namespace cp1251_engine
