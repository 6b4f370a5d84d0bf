// SPDX-License-Identifier: MIT
// cp1251: conversion between code page 1251 (the program's internal 8-bit
// text) and UTF-8 (the source files, the terminal, the toolkit), plus the
// _cp1251 literal that turns UTF-8 source literals into 1251 bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr size_t Cp1251NoFault = std::string_view::npos;

// Converts UTF-8 to code page 1251. A character 1251 cannot hold (or a byte
// that is not valid UTF-8) becomes "?" in the result; the first one is
// reported through `badByteIndex` (its byte offset in `utf8`) and
// `badCharIndex` (the number of characters before it), both Cp1251NoFault
// when everything converted.
std::string Utf8ToCp1251(std::string_view utf8, size_t* badByteIndex = nullptr, size_t* badCharIndex = nullptr);
// Converts code page 1251 to UTF-8; the one unassigned byte 0x98 becomes U+FFFD.
std::string Cp1251ToUtf8(std::string_view cp1251);
// The number of bytes before the first one >= 0x80: the ASCII start of
// `text`, the same in code page 1251 and in UTF-8.
size_t AsciiPrefix(std::string_view text);

namespace cp1251_detail {
// The Unicode code point of each 1251 byte 0x80..0xFF (0 = unassigned). Only
// the compile-time literal uses it, and run-time conversion where there is no iconv.
inline constexpr char16_t HighHalf[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// The 1251 byte of a code point, or -1 when 1251 has none.
constexpr int ByteOf(char32_t cp) {
    if (cp < 0x80) return static_cast<int>(cp);
    for (int i = 0; i < 128; ++i) {
        if (HighHalf[i] != 0 && HighHalf[i] == cp) return 0x80 + i;
    }
    return -1;
}

// Decodes one UTF-8 sequence at s[i]; advances i. Invalid input stops the
// constant evaluation (a compile error at the literal).
constexpr char32_t Decode(const char* s, size_t n, size_t& i) {
    auto byte = [&](size_t k) -> unsigned { return static_cast<unsigned char>(s[k]); };
    unsigned b = byte(i);
    if (b < 0x80) {
        ++i;
        return b;
    }
    size_t len = (b >= 0xF0) ? 4 : (b >= 0xE0) ? 3 : (b >= 0xC0) ? 2 : 0;
    if (len == 0 || i + len > n) throw "invalid UTF-8 in a _cp1251 literal";
    char32_t cp = b & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) throw "invalid UTF-8 in a _cp1251 literal";
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += len;
    return cp;
}

template <size_t N>
struct Utf8Literal {
    char Bytes[N]{};
    consteval Utf8Literal(const char (&s)[N]) {
        for (size_t i = 0; i < N; ++i) Bytes[i] = s[i];
    }
    consteval size_t Cp1251Size() const {
        size_t count = 0;
        for (size_t i = 0; i + 1 < N;) {
            if (ByteOf(Decode(Bytes, N - 1, i)) < 0) throw "character not in code page 1251";
            ++count;
        }
        return count;
    }
};

template <size_t M>
struct Cp1251Array {
    char Bytes[M + 1]{};
};

template <Utf8Literal S>
struct Cp1251Storage {
    static constexpr size_t Size = S.Cp1251Size();
    static constexpr Cp1251Array<Size> Value = [] {
        Cp1251Array<Size> out{};
        size_t o = 0;
        for (size_t i = 0; i + 1 < sizeof(S.Bytes);) {
            out.Bytes[o++] = static_cast<char>(ByteOf(Decode(S.Bytes, sizeof(S.Bytes) - 1, i)));
        }
        return out;
    }();
};
}  // namespace cp1251_detail

// A 1251 text made at compile time; converts to std::string_view and to
// std::string, so it can be passed wherever either is expected.
struct Cp1251Text {
    const char* Data;
    size_t Size;
    constexpr operator std::string_view() const { return {Data, Size}; }
    operator std::string() const { return std::string(Data, Size); }
    std::string str() const { return std::string(Data, Size); }
    friend constexpr bool operator==(Cp1251Text a, std::string_view b) { return std::string_view(a) == b; }
    friend std::string operator+(const std::string& a, Cp1251Text b) { return a + std::string(b); }
    friend std::string operator+(Cp1251Text a, const std::string& b) { return std::string(a) + b; }
};

// "Сумма платежа"_cp1251 is those characters as code page 1251 bytes; a
// character 1251 cannot hold is a compile error.
template <cp1251_detail::Utf8Literal S>
constexpr Cp1251Text operator""_cp1251() {
    return Cp1251Text{cp1251_detail::Cp1251Storage<S>::Value.Bytes, cp1251_detail::Cp1251Storage<S>::Size};
}
