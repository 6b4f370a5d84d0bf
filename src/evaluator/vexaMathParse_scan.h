// SPDX-License-Identifier: MIT
// vexaMathParse_scan: the scanner's character classes, and the grammar's
// cursor: the common tokens read straight from a pointer held in registers,
// inlined into the grammar. Private to the evaluator.
#pragma once

#include <cstddef>
#include <cstdint>

#include "vexaMathParse.h"

namespace mathparse {

// Character classes of code page 1251 bytes.
enum : uint8_t {
    COther,    // unlisted: kind 0, and Position stays
    CBlank,    // space, tab
    CDigit,    // 0..9
    CPoint,    // .
    CDollar,   // $
    CPunct,    // % ( ) , [ ]
    CCompare,  // < = >
    COp,       // * + - / ^
    CIdent,    // A..Z a..z _ and the letters 0xC0..0xFF
};

struct ClassTable {
    uint8_t Class[256] = {};
    uint8_t HexValue[256] = {};  // 0..15 for a hexadecimal digit, 16 for any other byte
    constexpr ClassTable() {
        Class[0x20] = Class[0x09] = CBlank;  // space, tab
        for (int c = '0'; c <= '9'; ++c) Class[c] = CDigit;
        for (const char c : {'.'}) Class[static_cast<unsigned char>(c)] = CPoint;
        for (const char c : {'$'}) Class[static_cast<unsigned char>(c)] = CDollar;
        for (const char c : {'%', '(', ')', ',', '[', ']'}) Class[static_cast<unsigned char>(c)] = CPunct;
        for (const char c : {'<', '=', '>'}) Class[static_cast<unsigned char>(c)] = CCompare;
        for (const char c : {'*', '+', '-', '/', '^'}) Class[static_cast<unsigned char>(c)] = COp;
        for (int c = 'a'; c <= 'z'; ++c) Class[c] = Class[c - 'a' + 'A'] = CIdent;
        for (const char c : {'_'}) Class[static_cast<unsigned char>(c)] = CIdent;
        for (int c = 0xC0; c <= 0xFF; ++c) Class[c] = CIdent;
        for (int c = 0; c < 256; ++c) HexValue[c] = 16;
        for (int c = 0; c < 10; ++c) HexValue['0' + c] = static_cast<uint8_t>(c);
        for (int c = 0; c < 6; ++c) HexValue['a' + c] = HexValue['A' + c] = static_cast<uint8_t>(10 + c);
    }
};
inline constexpr ClassTable kTable;

inline uint8_t ClassOf(unsigned char c) { return kTable.Class[c]; }
inline bool IsDigit(unsigned char c) { return static_cast<unsigned>(c - '0') < 10u; }
inline bool IsBlank(unsigned char c) { return c == ' ' || c == '\t'; }

// The powers of ten that are exact doubles.
inline constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The byte after the text in ScanText.
inline constexpr unsigned char kEndMarker = 0x01;

// Where the cursor points when Position lies beyond the text (a point handler
// gave the object a shorter one): an unlisted byte outside the text, which
// sends the cursor's scanner to the full one, and that reads the end.
inline constexpr unsigned char kBeyondText = kEndMarker;

}  // namespace mathparse

inline TVexaMathParse::Level TVexaMathParse::LevelOf(char op) {
    struct Table {
        Level Of[256] = {};
        constexpr Table() {
            for (const char c : {'<', '>', '{', '}', '='}) Of[static_cast<unsigned char>(c)] = ComparisonLevel;
            for (const char c : {'+', '-'}) Of[static_cast<unsigned char>(c)] = SumLevel;
            for (const char c : {'*', '/', OpDiv, OpMod}) Of[static_cast<unsigned char>(c)] = TermLevel;
            Of[static_cast<unsigned char>('^')] = PowerLevel;
            for (const char c : {OpAnd, OpOr, OpXor}) Of[static_cast<unsigned char>(c)] = LogicalLevel;
        }
    };
    static constexpr Table table;
    return table.Of[static_cast<unsigned char>(op)];
}

inline TVexaMathParse::TCursor TVexaMathParse::Cursor() const {
    TCursor c;
    const bool inside = static_cast<size_t>(static_cast<uint32_t>(Position - 1)) < ScanText.size();
    c.Next = inside ? ScanBase() + (Position - 1) : &mathparse::kBeyondText;
    c.Number = Number_;
    c.Kind = TokenKind;
    c.Op = Op_;
    c.Level = LevelOf(Op_);
    c.Overflow = NumberOverflow_;
    return c;
}

inline void TVexaMathParse::Park(const TCursor& c) {
    if (c.Next != &mathparse::kBeyondText) Position = static_cast<int32_t>(c.Next - ScanBase()) + 1;
    TokenKind = c.Kind;
    Op_ = c.Op;
    Number_ = c.Number;
    NumberOverflow_ = c.Overflow;
}

inline void TVexaMathParse::Settle() {
    if (Lazy_ == nullptr) return;
    Position = static_cast<int32_t>(Lazy_ - ScanBase()) + 1;
    Scan();  // the same token again, into the fields; clears Lazy_
}

// The tokens most texts are made of: an operator, punctuation, a decimal
// number of at most 15 digits without exponent (its digits make an integer
// below 2^53 and a power of ten below 10^23, so the quotient is the exact
// value rounded once, as Scan forms it), each after blanks, and the end.
// They are read on the cursor alone, as Scan would read them. Everything
// else (names, comparisons, hexadecimal numbers, exponents, longer numbers,
// the tokens of kind 0) is read by Scan into the fields, from the same place.
[[gnu::always_inline]] inline void TVexaMathParse::Scan(TCursor& c) {
    using namespace mathparse;
    const unsigned char* p = c.Next;
    uint8_t kind = ClassOf(*p);
    if (kind == CBlank) [[unlikely]] {
        do ++p;
        while (IsBlank(*p));
        kind = ClassOf(*p);
    }
    const unsigned char ch = *p;
    if (kind == COp) {
        // An operator directly followed by a sign is no token; that, and
        // blanks or another operator after it, are left to Scan.
        const uint8_t after = ClassOf(p[1]);
        if (after != COp && after != CBlank) {
            Lazy_ = p;
            c.Op = static_cast<char>(ch);
            c.Level = LevelOf(c.Op);
            c.Kind = TkOperator;
            c.Next = p + 1;
            return;
        }
    } else if (kind == CDigit && !(ch == '0' && p[1] == 'x')) {
        // d is the byte less '0', so that a digit is below 10 and the point
        // is the value the point's byte wraps to.
        constexpr uint64_t point = uint64_t{'.'} - '0';
        const unsigned char* q = p;
        uint64_t w = 0;  // may wrap in a long number, which is left to Scan
        uint64_t d = uint64_t{*q} - '0';
        do {
            w = w * 10 + d;
            ++q;
            d = uint64_t{*q} - '0';
        } while (d < 10);
        ptrdiff_t digits = q - p;
        ptrdiff_t fraction = 0;
        uint8_t tokenKind = TkIntegerNumber;
        if (d == point) {
            const unsigned char* const fractionStart = ++q;
            for (; (d = uint64_t{*q} - '0') < 10; ++q) w = w * 10 + d;
            fraction = q - fractionStart;
            digits += fraction;
            tokenKind = TkRealNumber;
        }
        // Blanks after the number belong to it. A letter right after the
        // digits (an exponent, or a name) is left to Scan, and so is an "e"
        // after the blanks, which starts an exponent.
        uint8_t after = ClassOf(*q);
        if (after == CBlank) {
            do ++q;
            while (IsBlank(*q));
            after = (*q | 0x20) == 'e' ? CIdent : COther;
        }
        if (after != CIdent && digits <= 15) {
            Lazy_ = p;
            c.Number = static_cast<double>(static_cast<int64_t>(w)) / kExactPowers[fraction];
            c.Overflow = false;
            c.Op = 0;
            c.Level = NoLevel;
            c.Kind = tokenKind;
            c.Next = q;
            return;
        }
    } else if (kind == CPunct) {
        Lazy_ = p;
        c.Op = static_cast<char>(ch);
        c.Level = NoLevel;
        c.Kind = TkPunctuation;
        c.Next = p + 1;
        return;
    } else if (ch == kEndMarker && p + 1 == ScanBase() + ScanText.size()) {
        // The marker in its own place; Position stays on it. The end is
        // written into the fields at once, as Scan writes it, so that an
        // evaluation never ends with the fields behind.
        Lazy_ = nullptr;
        Op_ = c.Op = 0;
        Form_ = TokenForm::Empty;
        TokenBegin_ = static_cast<int32_t>(p - ScanBase());
        TokenKind = c.Kind = TkEnd;
        Position = TokenBegin_ + 1;
        c.Level = NoLevel;
        c.Next = p;
        return;
    }
    if (p != &kBeyondText) Position = static_cast<int32_t>(p - ScanBase()) + 1;
    Scan();
    c = Cursor();
}
