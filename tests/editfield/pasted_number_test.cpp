// SPDX-License-Identifier: MIT
// Pasted amounts as people write them, turned into the field's number form.
#include <gtest/gtest.h>

#include <string>

#include "editfield/AcceptNumber.h"
#include "editfield/PastedNumber.h"

namespace {

// Runs a table of pasted texts through NormalisePastedNumber and hands each result to
// IsNumberText, so a row fixes both the rewritten text and the filter's verdict on it. The two
// steps stay apart: "1,2,3" is still rewritten, to "1.2.3", and only then refused. A separate test
// covers TypedNumberChar, which works on one character at a time.
struct PastedCase {
    const char* Name;
    std::string Pasted;  // code page 1251
    std::string Normalised;
    bool Number;  // the field's filter accepts the result
};
void PrintTo(const PastedCase& c, std::ostream* os) { *os << c.Name; }

class PastedNumberTable : public ::testing::TestWithParam<PastedCase> {};

TEST_P(PastedNumberTable, NormalisedAndJudged) {
    const PastedCase& c = GetParam();
    EXPECT_EQ(NormalisePastedNumber(c.Pasted), c.Normalised);
    EXPECT_EQ(IsNumberText(NormalisePastedNumber(c.Pasted)), c.Number);
}

const PastedCase Cases[] = {
    {"blank_groups_and_comma", "1 234,50", "1234.50", true},
    {"no_break_space_groups",
     "1\xA0"
     "234\xA0"
     "567,5",
     "1234567.5", true},
    {"tab_and_leading_trailing_blanks", " 12\t345 ", "12345", true},
    {"plain_number_unchanged", "-1.5e3", "-1.5e3", true},
    {"comma_only", ",5", ".5", true},
    {"empty", "", "", false},
    // both separators: the later one is the decimal separator. Regression:
    // "1,234.50" and "1.234,50" were refused although they read one way only.
    {"comma_groups_with_point", "1,234.50", "1234.50", true},
    {"point_groups_with_comma", "1.234,50", "1234.50", true},
    {"several_groups", "-1.234.567,5", "-1234567.5", true},
    {"groups_of_two_digits", "1,23,456.5", "123456.5", true},
    {"two_decimals", "1.5,2.5", "1.5,2.5", false},
    {"group_at_the_start", ",1.5", ",1.5", false},
    {"group_before_the_decimal", "1,.5", "1,.5", false},
    {"decimal_at_the_end", "1.5,", "1.5,", false},
    // one currency mark before or after the number
    {"dollar_before", "$12.50", "12.50", true},
    {"dollar_after_a_sign", "-$12.50", "-12.50", true},
    {"sign_after_the_dollar", "$-12.50", "-12.50", true},
    {"euro_after", "12,50 \x88", "12.50", true},
    {"general_currency_sign_after", "1 234,50 \xA4", "1234.50", true},
    {"iso_code_after", "12.50 RUB", "12.50", true},
    {"iso_code_before", "EUR 1.234,50", "1234.50", true},
    {"capitals_inside", "1ABC5", "1ABC5", false},
    {"mark_alone", "USD", "USD", false},
    {"sign_alone", "$", "$", false},
    {"two_marks", "$12 USD", "12USD", false},
    {"four_capitals", "12 EURO", "12EURO", false},
    {"lower_case_code", "12 rub", "12rub", false},
    // still not numbers after normalising: the filter refuses them
    {"two_commas", "1,2,3", "1.2.3", false},
    {"letters", "12 abc", "12abc", false},
    {"currency_sign", "12,50 \x80", "12.50\x80", false},  // 0x80 is a letter in this code page
};

INSTANTIATE_TEST_SUITE_P(Pasted, PastedNumberTable, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<PastedCase>& info) { return info.param.Name; });

TEST(TypedNumberChar, OnlyTheCommaChanges) {
    EXPECT_EQ(TypedNumberChar(','), '.');
    // Blank and \xA0 come back as they are here, although the pasted form drops them.
    for (char ch : std::string("0123456789.+-eE a\xA0")) EXPECT_EQ(TypedNumberChar(ch), ch);
}

}  // namespace
