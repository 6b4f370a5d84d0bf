// SPDX-License-Identifier: MIT
// The scanner of TVexaMathParse: cuts ScanText into one token per call.
#include "vexaMathParse.h"

namespace {

inline bool IsBlank(unsigned char c) { return c == ' ' || c == '\t'; }
inline bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
inline bool IsHexDigit(unsigned char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
inline bool IsAsciiLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Bytes 0xC0..0xFF are the letters А..я of code page 1251.
inline bool IsIdentStart(unsigned char c) { return IsAsciiLetter(c) || c == '_' || c >= 0xC0; }
inline bool IsIdentPart(unsigned char c) { return IsIdentStart(c) || IsDigit(c); }

}  // namespace

// Position is 1-based; ScanText always ends with the end marker, so every
// look at the current or the next character stays inside the text. The marker
// byte counts as the end only in its own place at the very end: the same byte
// inside the caller's text is an unlisted character, so that nothing after it
// is silently ignored.
void TVexaMathParse::NextToken() {
    const unsigned char* s = reinterpret_cast<const unsigned char*>(ScanText.data());
    const int32_t last = static_cast<int32_t>(ScanText.size()) - 1;  // index of the end marker
    int32_t i = Position - 1;
    Token.clear();
    TokenKind = TkNone;
    Op_ = 0;
    if (i < 0 || i > last) {  // only reachable when no expression was set
        TokenKind = TkEnd;
        return;
    }
    while (IsBlank(s[i])) ++i;
    const unsigned char c = s[i];

    if (IsDigit(c) || c == '.' || c == '$') {
        if (c == '$' || (c == '0' && s[i + 1] == 'x')) {
            i += (c == '$') ? 1 : 2;
            const int32_t start = i;
            while (IsHexDigit(s[i])) ++i;
            if (i > start) {
                Token.assign(reinterpret_cast<const char*>(s + start), static_cast<size_t>(i - start));
                TokenKind = TkHexNumber;
            }
            Position = i + 1;
            return;
        }
        const int32_t start = i;
        while (IsDigit(s[i])) ++i;
        TokenKind = TkIntegerNumber;
        if (s[i] == '.') {
            ++i;
            while (IsDigit(s[i])) ++i;
            if (i - start == 1) {  // a lone "."
                Token.assign(1, '.');
                TokenKind = TkNone;
                Position = i + 1;
                return;
            }
            TokenKind = TkRealNumber;
        }
        Token.assign(reinterpret_cast<const char*>(s + start), static_cast<size_t>(i - start));
        while (IsBlank(s[i])) ++i;
        if (s[i] == 'E' || s[i] == 'e') {
            // Blanks around the exponent letter and its sign never enter the text.
            Token += static_cast<char>(s[i]);
            ++i;
            while (IsBlank(s[i])) ++i;
            if (s[i] == '+' || s[i] == '-') {
                Token += static_cast<char>(s[i]);
                ++i;
                while (IsBlank(s[i])) ++i;
            }
            if (IsDigit(s[i])) {
                const int32_t digits = i;
                while (IsDigit(s[i])) ++i;
                Token.append(reinterpret_cast<const char*>(s + digits), static_cast<size_t>(i - digits));
                TokenKind = TkRealNumber;
            } else {
                TokenKind = TkNone;
            }
        }
        Position = i + 1;
        return;
    }

    switch (c) {
        case '%':
        case '(':
        case ')':
        case ',':
        case '[':
        case ']':
            Token.push_back(static_cast<char>(c));
            Op_ = static_cast<char>(c);
            TokenKind = TkPunctuation;
            Position = i + 2;
            return;
        case '<':
        case '=':
        case '>':
            Token.push_back(static_cast<char>(c));
            TokenKind = TkPunctuation;
            ++i;
            if (c != '=' && s[i] == '=') {  // "<=" and ">=" are kept as "{" and "}"
                Token[0] = (c == '<') ? '{' : '}';
                ++i;
            }
            Op_ = Token[0];
            Position = i + 1;
            return;
        case '*':
        case '+':
        case '-':
        case '/':
        case '^':
            ++i;
            while (IsBlank(s[i])) ++i;
            Position = i + 1;
            // An arithmetic operator directly followed by a sign is not a token:
            // the sign is left under Position and the grammar stops here.
            if (s[i] != '+' && s[i] != '-') {
                Token.push_back(static_cast<char>(c));
                TokenKind = TkOperator;
                Op_ = static_cast<char>(c);
            }
            return;
        default: break;
    }

    if (IsIdentStart(c)) {
        const int32_t start = i;
        while (IsIdentPart(s[i])) ++i;
        Token.assign(reinterpret_cast<const char*>(s + start), static_cast<size_t>(i - start));
        for (char& ch : Token) {
            if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
        }
        TokenKind = TkIdentifier;
        const char* t = Token.data();
        if (Token.size() == 3) {
            if (t[0] == 'd' && t[1] == 'i' && t[2] == 'v')
                Op_ = OpDiv;
            else if (t[0] == 'm' && t[1] == 'o' && t[2] == 'd')
                Op_ = OpMod;
            else if (t[0] == 'a' && t[1] == 'n' && t[2] == 'd')
                Op_ = OpAnd;
            else if (t[0] == 'x' && t[1] == 'o' && t[2] == 'r')
                Op_ = OpXor;
        } else if (Token.size() == 2 && t[0] == 'o' && t[1] == 'r') {
            Op_ = OpOr;
        }
        Position = i + 1;
        return;
    }

    if (i == last) TokenKind = TkEnd;  // the end marker; Position stays on it
    Position = i + 1;
}
