// SPDX-License-Identifier: MIT
// The scanner of TVexaMathParse: cuts ScanText into one token per call. The
// grammar sees a token as its kind, its operator byte and, for a number, the
// value formed while scanning; the token's text is written into Token only
// where someone reads it (NextToken, and the end of an evaluation).
#include <cstring>

#include "frame/RealText.h"
#include "vexaMathParse.h"
#include "vexaMathParse_scan.h"

using namespace mathparse;

namespace {

inline bool IsIdentPart(unsigned char c) {
    const uint8_t k = ClassOf(c);
    return k == CIdent || k == CDigit;
}
// "c" is the ASCII letter `lower` in either case.
inline bool IsLetter(unsigned char c, char lower) { return (c | 0x20) == static_cast<unsigned char>(lower); }

[[gnu::noinline]] const unsigned char* SkipBlanks(const unsigned char* p) {
    while (IsBlank(*p)) ++p;
    return p;
}

}  // namespace

// Position is 1-based; ScanText always ends with the end marker, so every
// look at the current or the next character stays inside the text. The marker
// byte counts as the end only in its own place at the very end: the same byte
// inside the caller's text is an unlisted character, so that nothing after it
// is silently ignored.
void TVexaMathParse::Scan() {
    Lazy_ = nullptr;
    const unsigned char* const base = reinterpret_cast<const unsigned char*>(ScanText.data());
    const size_t size = ScanText.size();
    Op_ = 0;
    Form_ = TokenForm::Empty;
    if (static_cast<size_t>(static_cast<uint32_t>(Position - 1)) >=
        size) {  // only reachable when no expression was set
        TokenKind = TkEnd;
        return;
    }
    const unsigned char* p = base + (Position - 1);
    if (IsBlank(*p)) p = SkipBlanks(p);
    const unsigned char c = *p;
    const auto place = [base](const unsigned char* at) { return static_cast<int32_t>(at - base); };
    TokenBegin_ = place(p);

    const uint8_t kind = ClassOf(c);
    if (kind == COp) [[likely]] {  // the commonest token after a number, tested before the table jump
        ++p;
        if (IsBlank(*p)) p = SkipBlanks(p);
        Position = place(p) + 1;
        // An arithmetic operator directly followed by a sign is not a token:
        // the sign is left under Position and the grammar stops here.
        if (*p != '+' && *p != '-') {
            TokenKind = TkOperator;
            Form_ = TokenForm::OpChar;
            Op_ = static_cast<char>(c);
        } else {
            TokenKind = TkNone;
        }
        return;
    }
    switch (kind) {
        case CDigit:
            if (c == '0' && p[1] == 'x') {
                p += 2;
                break;  // to the hexadecimal digits below
            }
            [[fallthrough]];
        case CPoint: {
            // The digits go into a 64-bit integer as they are read; a number of
            // at most 19 digits whose value is an exact double times an exact
            // power of ten is their correctly rounded quotient or product, the
            // same as the frame's decimal conversion gives. Every other number
            // is left to that conversion.
            const unsigned char* const start = p;
            uint64_t w = 0;
            for (unsigned d; (d = static_cast<unsigned>(*p - '0')) < 10u; ++p) w = w * 10 + d;
            int64_t fraction = 0;
            TokenKind = TkIntegerNumber;
            Form_ = TokenForm::NoBlanks;
            if (*p == '.') {
                const unsigned char* const fractionStart = ++p;
                for (unsigned d; (d = static_cast<unsigned>(*p - '0')) < 10u; ++p) w = w * 10 + d;
                fraction = p - fractionStart;
                if (p - start == 1) {  // a lone "."
                    TokenKind = TkNone;
                    TokenEnd_ = place(p);
                    Position = TokenEnd_ + 1;
                    return;
                }
                TokenKind = TkRealNumber;
            }
            const unsigned char* const end = p;
            bool exact = (end - start) - (TokenKind == TkRealNumber ? 1 : 0) <= 19;  // digits, less the point
            if (IsBlank(*p)) p = SkipBlanks(p);
            int64_t exponent = 0;
            const unsigned char* tokenEnd = end;
            if ((*p | 0x20) == 'e') {
                // Blanks around the exponent letter and its sign never enter the text.
                ++p;
                while (IsBlank(*p)) ++p;
                const bool negative = *p == '-';
                if (*p == '+' || *p == '-') {
                    ++p;
                    while (IsBlank(*p)) ++p;
                }
                if (!IsDigit(*p)) {
                    TokenKind = TkNone;
                    TokenEnd_ = place(p);
                    Position = TokenEnd_ + 1;
                    return;
                }
                const unsigned char* const exponentStart = p;
                for (unsigned d; (d = static_cast<unsigned>(*p - '0')) < 10u; ++p) {
                    if (p - exponentStart < 4) exponent = exponent * 10 + d;
                }
                if (p - exponentStart > 4) exact = false;  // a long exponent is left to the conversion
                if (negative) exponent = -exponent;
                TokenKind = TkRealNumber;
                tokenEnd = p;
            }
            TokenEnd_ = place(tokenEnd);
            Position = place(p) + 1;
            const int64_t scale = exponent - fraction;
            NumberOverflow_ = false;
            if (exact && w <= (uint64_t{1} << 53) && scale >= -22 && scale <= 22) {
                const double whole = static_cast<double>(w);
                Number_ = scale >= 0 ? whole * kExactPowers[scale] : whole / kExactPowers[-scale];
                return;
            }
            ReadNumber(start, tokenEnd);
            return;
        }
        case CDollar: ++p; break;  // to the hexadecimal digits below
        case CPunct:
            Op_ = static_cast<char>(c);
            Form_ = TokenForm::OpChar;
            TokenKind = TkPunctuation;
            Position = place(p) + 2;
            return;
        case CCompare:
            TokenKind = TkPunctuation;
            Form_ = TokenForm::OpChar;
            Op_ = static_cast<char>(c);
            ++p;
            if (c != '=' && *p == '=') {  // "<=" and ">=" are kept as "{" and "}"
                Op_ = (c == '<') ? '{' : '}';
                ++p;
            }
            Position = place(p) + 1;
            return;
        case CIdent: {
            const unsigned char* const t = p;
            while (IsIdentPart(*p)) ++p;
            TokenKind = TkIdentifier;
            Form_ = TokenForm::LowerCase;
            TokenEnd_ = place(p);
            if (p - t == 3) {
                if (IsLetter(t[0], 'd') && IsLetter(t[1], 'i') && IsLetter(t[2], 'v'))
                    Op_ = OpDiv;
                else if (IsLetter(t[0], 'm') && IsLetter(t[1], 'o') && IsLetter(t[2], 'd'))
                    Op_ = OpMod;
                else if (IsLetter(t[0], 'a') && IsLetter(t[1], 'n') && IsLetter(t[2], 'd'))
                    Op_ = OpAnd;
                else if (IsLetter(t[0], 'x') && IsLetter(t[1], 'o') && IsLetter(t[2], 'r'))
                    Op_ = OpXor;
            } else if (p - t == 2 && IsLetter(t[0], 'o') && IsLetter(t[1], 'r')) {
                Op_ = OpOr;
            }
            Position = TokenEnd_ + 1;
            return;
        }
        default:
            // The end marker in its own place ends the text; Position stays on it.
            TokenKind = static_cast<size_t>(p - base) == size - 1 ? TkEnd : TkNone;
            Position = place(p) + 1;
            return;
    }

    // Hexadecimal digits after "$" or "0x". They wrap modulo 2^32, so only the
    // last eight count; the bits are then read as a signed 32-bit integer
    // ("$ffffffff" is -1).
    const unsigned char* const start = p;
    uint32_t bits = 0;
    for (unsigned digit; (digit = kTable.HexValue[*p]) < 16; ++p) bits = bits * 16u + digit;
    if (p > start) {
        TokenBegin_ = place(start);
        TokenEnd_ = place(p);
        TokenKind = TkHexNumber;
        Form_ = TokenForm::Verbatim;
        NumberOverflow_ = false;
        Number_ = static_cast<double>(static_cast<int32_t>(bits));
    } else {
        TokenKind = TkNone;
    }
    Position = place(p) + 1;
}

void TVexaMathParse::ReadNumber(const unsigned char* start, const unsigned char* end) {
    const TDecimalRead number =
        ReadDecimal(std::string_view(reinterpret_cast<const char*>(start), static_cast<size_t>(end - start)), true);
    Number_ = number.Value;
    NumberOverflow_ = number.Overflow;
}

void TVexaMathParse::FillToken() {
    if (Form_ == TokenForm::Filled) return;
    Token.clear();
    if (Form_ == TokenForm::OpChar) {
        Token.push_back(Op_);
        return;
    }
    // A point handler may have given this object a shorter text meanwhile.
    if (Form_ == TokenForm::Empty || TokenEnd_ < TokenBegin_ || static_cast<size_t>(TokenEnd_) > ScanText.size())
        return;
    const char* s = ScanText.data() + TokenBegin_;
    const size_t n = static_cast<size_t>(TokenEnd_ - TokenBegin_);
    switch (Form_) {
        case TokenForm::Empty:
        case TokenForm::Filled: break;
        case TokenForm::OpChar: Token.push_back(Op_); break;
        case TokenForm::Verbatim: Token.assign(s, n); break;
        case TokenForm::NoBlanks:
            for (size_t k = 0; k < n; ++k) {
                if (!IsBlank(static_cast<unsigned char>(s[k]))) Token.push_back(s[k]);
            }
            break;
        case TokenForm::LowerCase:
            Token.assign(s, n);
            for (char& ch : Token) {
                if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
            }
            break;
    }
}

std::string_view TVexaMathParse::IdentifierName(char (&buffer)[8]) const {
    const size_t n = static_cast<size_t>(TokenEnd_ - TokenBegin_);
    if (n > sizeof buffer) return {};
    const char* s = ScanText.data() + TokenBegin_;
    for (size_t k = 0; k < n; ++k)
        buffer[k] = (s[k] >= 'A' && s[k] <= 'Z') ? static_cast<char>(s[k] - 'A' + 'a') : s[k];
    return std::string_view(buffer, n);
}

void TVexaMathParse::NextToken() {
    Scan();
    FillToken();
}
