// SPDX-License-Identifier: MIT
// Code page 1251: the compile-time literal against iconv, both directions,
// and the position of a character 1251 cannot hold.
#include <gtest/gtest.h>

#include <string>

#include "frame/cp1251.h"

namespace {

// Checked while compiling, so a wrong table entry stops the build before any test runs. Each of
// the 13 characters becomes one byte.
static_assert(std::string_view("Сумма платежа"_cp1251) == "\xD1\xF3\xEC\xEC\xE0\x20\xEF\xEB\xE0\xF2\xE5\xE6\xE0");
static_assert(std::string_view("plain ASCII"_cp1251) == "plain ASCII");
// These four lie outside the run from C0 to FF that holds the letters А to я, so a fixed offset
// would not find them.
static_assert(std::string_view("Ёё№€"_cp1251) == "\xA8\xB8\xB9\x88");
static_assert(std::string_view(""_cp1251).empty());

// The literal's table and iconv agree on every byte.
TEST(Cp1251, CompileTimeTableMatchesIconvForEveryByte) {
    for (int b = 0; b < 256; ++b) {
        // Built with a count, so byte 0 also gives a string of length one.
        const std::string one(1, static_cast<char>(b));
        const std::string utf8 = Cp1251ToUtf8(one);
        // Byte 98 has no character and comes back as U+FFFD. It is skipped because the way back
        // cannot restore it.
        if (b == 0x98) {
            EXPECT_EQ(utf8, "\xEF\xBF\xBD");  // unassigned
            continue;
        }
        const char32_t expected = b < 0x80 ? static_cast<char32_t>(b) : cp1251_detail::HighHalf[b - 0x80];
        ASSERT_TRUE(b < 0x80 || expected != 0) << b;
        // ByteOf is the inverse of the table, so each assigned byte must return to itself.
        EXPECT_EQ(cp1251_detail::ByteOf(expected), b);
        // Decode what iconv produced and compare code points.
        size_t i = 0;
        // Decode moves i past the character it reads; the next check uses this to prove that the
        // UTF-8 text held exactly one.
        EXPECT_EQ(cp1251_detail::Decode(utf8.data(), utf8.size(), i), expected) << std::hex << b;
        EXPECT_EQ(i, utf8.size());
        size_t bad = 0;
        EXPECT_EQ(Utf8ToCp1251(utf8, &bad), one);
        EXPECT_EQ(bad, Cp1251NoFault);
    }
}

TEST(Cp1251, RoundTripsRussianText) {
    const std::string utf8 = "Сделано в Vexa. Сумма платежа: 12,50 ₽?";
    size_t bad = 0, badChar = 0;
    const std::string cp = Utf8ToCp1251(utf8, &bad, &badChar);
    // The rouble sign is not in 1251: reported at its place, "?" in the text.
    EXPECT_EQ(bad, utf8.find("₽"));
    // 37 characters precede the rouble sign. 20 of them are Cyrillic letters of two bytes each, so
    // its byte position is 57.
    EXPECT_EQ(badChar, 37u);
    EXPECT_EQ(Cp1251ToUtf8(cp), "Сделано в Vexa. Сумма платежа: 12,50 ??");

    const std::string fine = "Ошибка в строке 1, столбце 5";
    // The two variables still hold the fault positions from above, so this also shows that a clean
    // conversion overwrites them.
    EXPECT_EQ(Cp1251ToUtf8(Utf8ToCp1251(fine, &bad, &badChar)), fine);
    EXPECT_EQ(bad, Cp1251NoFault);
    EXPECT_EQ(badChar, Cp1251NoFault);
}

TEST(Cp1251, ReportsTheFirstUnconvertibleCharacterByByteAndColumn) {
    // Both positions count from 0 and mark the first fault: byte in UTF-8 bytes, chars in
    // characters. In "1+ж中" the letter ж takes two bytes, so the fault is at byte 4 but character
    // 3.
    struct Case {
        const char* name;
        std::string utf8;
        size_t byte;
        size_t chars;
        const char* converted;
    };
    // A sequence of valid shape becomes one "?" even if it encodes no character, while stray bytes
    // give one each: C0 AF yields two, E0 80 AF yields one.
    const Case cases[] = {
        {"chinese_after_cyrillic", "1+ж中", 4, 3, "1+\xE6?"},
        {"emoji_first", "\xF0\x9F\x98\x80x", 0, 0, "?x"},
        {"invalid_lead_byte",
         "ab\xFF"
         "c",
         2, 2, "ab?c"},
        {"truncated_sequence", "ab\xD0", 2, 2, "ab?"},
        {"lone_continuation",
         "a\x80\x80"
         "b",
         1, 1, "a??b"},
        {"overlong_slash", "a\xC0\xAF", 1, 1, "a??"},
        {"second_fault_not_reported", "a中b中", 1, 1, "a?b?"},
        // Well-formed in shape, yet no character: both converters refuse them.
        {"surrogate_half", "a\xED\xA0\x80", 1, 1, "a?"},
        {"beyond_unicode", "a\xF4\x90\x80\x80", 1, 1, "a?"},
        {"overlong_three_bytes", "a\xE0\x80\xAF", 1, 1, "a?"},
    };
    for (const Case& c : cases) {
        // Position 0 is a real answer, as in emoji_first, so the other rows depend on these being
        // overwritten.
        size_t bad = 0, badChar = 0;
        EXPECT_EQ(Utf8ToCp1251(c.utf8, &bad, &badChar), c.converted) << c.name;
        EXPECT_EQ(bad, c.byte) << c.name;
        EXPECT_EQ(badChar, c.chars) << c.name;
    }
}

TEST(Cp1251, LongTextsConvertWhole) {
    std::string utf8;
    for (int i = 0; i < 5000; ++i) utf8 += "Щ";
    // The position arguments may be left out. 10000 bytes of UTF-8 must shrink to 5000 without
    // being cut short.
    const std::string cp = Utf8ToCp1251(utf8);
    EXPECT_EQ(cp, std::string(5000, '\xD9'));
    EXPECT_EQ(Cp1251ToUtf8(cp), utf8);
    EXPECT_EQ(Utf8ToCp1251(""), "");
    EXPECT_EQ(Cp1251ToUtf8(""), "");
}

// ASCII is copied past the converter in runs, eight bytes at a time: a
// character at every place of a run, runs on both sides, and runs longer
// than a word must come out as if converted one by one, with the fault
// reported at its own place.
TEST(Cp1251, AsciiRunsAroundOtherCharactersConvertInPlace) {
    const std::string ascii = "0123456789+-*/()abcdefgh";  // 24 bytes: three words
    for (size_t at = 0; at <= ascii.size(); ++at) {
        const std::string before = ascii.substr(0, at), after = ascii.substr(at);
        // A Cyrillic letter (two UTF-8 bytes, one 1251 byte) at `at`.
        const std::string utf8 = before + "Ж" + after;
        const std::string cp = before + "\xC6" + after;
        size_t bad = 0, badChar = 0;
        EXPECT_EQ(Utf8ToCp1251(utf8, &bad, &badChar), cp) << at;
        EXPECT_EQ(bad, Cp1251NoFault) << at;
        EXPECT_EQ(Cp1251ToUtf8(cp), utf8) << at;
        EXPECT_EQ(AsciiPrefix(utf8), at) << at;
        EXPECT_EQ(AsciiPrefix(cp), at) << at;
        // A character 1251 lacks at `at`, a good one further on.
        EXPECT_EQ(Utf8ToCp1251(before + "中" + after + "ё", &bad, &badChar), before + "?" + after + "\xB8") << at;
        EXPECT_EQ(bad, at) << at;
        EXPECT_EQ(badChar, at) << at;
        // The unassigned 1251 byte at `at`.
        EXPECT_EQ(Cp1251ToUtf8(before + "\x98" + after), before + "\xEF\xBF\xBD" + after) << at;
    }
    EXPECT_EQ(AsciiPrefix(ascii), ascii.size());
    EXPECT_EQ(AsciiPrefix(""), 0u);
}

// Long texts that mix both halves of the code page go through the
// converter in long runs: nothing of them may be lost or repeated.
TEST(Cp1251, LongMixedTextsRoundTrip) {
    std::string utf8;
    for (int i = 0; i < 3000; ++i) utf8 += i % 3 == 0 ? "Сумма № " : i % 3 == 1 ? "12,50 € " : "— «итог» ";
    size_t bad = 0;
    const std::string cp = Utf8ToCp1251(utf8, &bad);
    EXPECT_EQ(bad, Cp1251NoFault);
    EXPECT_EQ(cp.size(), 3000u / 3 * (8 + 8 + 9));
    EXPECT_EQ(Cp1251ToUtf8(cp), utf8);
}

TEST(Cp1251, LiteralConvertsToStringTypes) {
    const std::string s = "Сумма"_cp1251;
    // One byte per letter; the same word takes ten in UTF-8.
    EXPECT_EQ(s.size(), 5u);
    // Literal and string can be joined in either order, and the result equals converting the whole
    // text at run time.
    EXPECT_EQ("Итого: "_cp1251 + s, Utf8ToCp1251("Итого: Сумма"));
    EXPECT_EQ(s + "!"_cp1251, Utf8ToCp1251("Сумма!"));
    EXPECT_TRUE("Сумма"_cp1251 == std::string_view(s));
}

}  // namespace
