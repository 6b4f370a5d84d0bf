// SPDX-License-Identifier: MIT
// The scanner: token kinds and texts, blanks, number and operator rules.
#include <gtest/gtest.h>

#include <string>

#include "evaluator/vexaMathParse.h"
#include "frame/cp1251.h"

namespace {

// "kind:text" of each token up to the end token or the first kind-0 token.
std::string Tokens(const std::string& text) {
    TVexaMathParse p;
    p.SetExpression(text);
    p.Position = 1;
    std::string out;
    // The limit ends the loop after 100 tokens if neither closing kind turns up, so a scanner that
    // stops advancing fails a comparison instead of hanging.
    for (int guard = 0; guard < 100; ++guard) {
        p.NextToken();
        if (!out.empty()) out += ' ';
        out += std::to_string(p.TokenKind) + ":" + p.Token;
        if (p.TokenKind == TkEnd || p.TokenKind == TkNone) break;
    }
    return out;
}

// Text is a std::string rather than a pointer because one row holds a NUL byte, which would cut a
// C string short.
struct TokenCase {
    const char* Name;
    std::string Text;
    std::string Expected;
};
// GoogleTest calls this to describe a parameter, so a failure shows the row's name.
void PrintTo(const TokenCase& c, std::ostream* os) { *os << c.Name; }

class ScannerTokens : public ::testing::TestWithParam<TokenCase> {};

TEST_P(ScannerTokens, ProducesTokens) {
    EXPECT_EQ(Tokens(GetParam().Text), GetParam().Expected) << "text: " << GetParam().Text;
}

// In the expected texts kind 1 is an identifier, 2 a real, 3 an integer, 7 a hexadecimal number, 4
// and 5 operators and punctuation, 6 the end and 0 no token. "<=" and ">=" come back as the single
// characters "{" and "}", which are themselves rejected in the input. In "2*-3" the kind 0 already
// replaces the "*", not the sign after it. An incomplete exponent keeps its text, as in "0:1e",
// while a bare "$" leaves none.
const TokenCase kTokenCases[] = {
    {"Empty", "", "6:"},
    {"BlanksAroundInteger", "  12  ", "3:12 6:"},
    {"TabIsBlank", "\t7\t", "3:7 6:"},
    {"RealWithExponent", "1.5e3", "2:1.5e3 6:"},
    {"BlanksAroundExponentLetter", "1.5 E 3", "2:1.5E3 6:"},
    {"BlankBeforeExponentSign", "1.5e +3", "2:1.5e+3 6:"},
    {"BlankAfterExponentSign", "1.5 e+ 3", "2:1.5e+3 6:"},
    {"ExponentOnInteger", "1 e -5", "2:1e-5 6:"},
    {"ExponentWithoutDigits", "1e", "0:1e"},
    {"ExponentSignWithoutDigits", "1e-", "0:1e-"},
    {"LonePoint", ".", "0:."},
    {"LeadingPoint", ".5", "2:.5 6:"},
    {"TrailingPoint", "5.", "2:5. 6:"},
    {"SecondPointEndsNumber", "1.2.3", "2:1.2 2:.3 6:"},
    {"DollarHex", "$ff", "7:ff 6:"},
    {"ZeroXHex", "0xff", "7:ff 6:"},
    {"MixedCaseHexDigits", "$aBc1", "7:aBc1 6:"},
    {"UpperXIsNotHex", "0Xff", "3:0 1:xff 6:"},
    {"DollarWithoutDigits", "$", "0:"},
    {"ZeroXWithoutDigits", "0x", "0:"},
    {"LessEqual", "<=", "4:{ 6:"},
    {"GreaterEqual", ">=", "4:} 6:"},
    {"LessGreaterIsTwoTokens", "<>", "4:< 4:> 6:"},
    {"DoubleEqualsIsTwoTokens", "==", "4:= 4:= 6:"},
    {"BlankSplitsLessEqual", "< =", "4:< 4:= 6:"},
    {"Punctuation", "%(),[]", "4:% 4:( 4:) 4:, 4:[ 4:] 6:"},
    {"OperatorThenSignIsNoToken", "2*-3", "3:2 0:"},
    {"OperatorBlankSignIsNoToken", "2 * +3", "3:2 0:"},
    {"SignAfterParenthesis", "2*(-3)", "3:2 5:* 4:( 5:- 3:3 4:) 6:"},
    {"IdentifiersLowerCased", "Sin SIN sin", "1:sin 1:sin 1:sin 6:"},
    {"IdentifierWithDigitsAndUnderscore", "_x1_Y", "1:_x1_y 6:"},
    {"NumberThenIdentifier", "12abc", "3:12 1:abc 6:"},
    {"CyrillicKeepsItsCase", "Жук"_cp1251, "1:" + "Жук"_cp1251.str() + " 6:"},
    {"CyrillicYoIsUnlisted", "ё"_cp1251, "0:"},
    {"BraceIsUnlisted", "{", "0:"},
    {"ClosingBraceIsUnlisted", "}", "0:"},
    {"CrLfRemoved", "1+\r\n2", "3:1 5:+ 3:2 6:"},
    {"LoneLfIsUnlisted", "1\n", "3:1 0:"},
    {"LoneCrIsUnlisted", "1\r", "3:1 0:"},
    {"OtherUnlisted", "!#&:;?|~\"'@\\", "0:"},
    // Regression: the end marker's byte inside the text used to end the
    // scan there, so "1\x01" followed by anything evaluated as 1.
    {"EndMarkerByteInsideText", std::string("1\x01") + "+2", "3:1 0:"},
    {"NulByteIsUnlisted", std::string("1\0", 2), "3:1 0:"},
};

// The row names become test names, so they must be unique and hold just letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, ScannerTokens, ::testing::ValuesIn(kTokenCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Scanner, EndTokenDoesNotMove) {
    TVexaMathParse p;
    p.SetExpression("7");
    p.Position = 1;
    // The first call reads the 7 and the second reaches the end; the third, below, must repeat the
    // end token from the same position.
    p.NextToken();
    p.NextToken();
    EXPECT_EQ(p.TokenKind, TkEnd);
    const int32_t at = p.Position;
    p.NextToken();
    EXPECT_EQ(p.TokenKind, TkEnd);
    EXPECT_EQ(p.Position, at);
}

TEST(Scanner, PositionStaysOnRejectedSignAndUnlistedCharacter) {
    TVexaMathParse p;
    p.SetExpression("2* -3");
    p.Position = 1;
    // Positions count from 1: "2" is at 1, "*" at 2, the blank at 3 and "-" at 4. The second call
    // passes the operator and the blank before it meets the sign, so it yields no token, yet the
    // position has moved.
    p.NextToken();
    p.NextToken();
    EXPECT_EQ(p.TokenKind, TkNone);
    EXPECT_EQ(p.Position, 4);  // on the "-"

    // The same object takes a second text, so the position is set back to the start before
    // scanning.
    p.SetExpression("  #");
    p.Position = 1;
    p.NextToken();
    EXPECT_EQ(p.TokenKind, TkNone);
    EXPECT_EQ(p.Position, 3);  // blanks skipped, then stays on "#"
}

}  // namespace
