// SPDX-License-Identifier: MIT
// The field's value rules: display texts with places and separators,
// reading typed and pasted texts back, limits, operator-first input.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "editfield/AmountOperator.h"
#include "editfield/AmountSettings.h"
#include "frame/cp1251.h"

namespace {

// Checks how amounts are written, read back, limited and changed by an operator, calling plain
// functions on texts, doubles and a TAmountSettings without building any control. Most cases are
// rows of a table: a struct holds input, settings and expected result, a parameterised test runs
// the rows, and PrintTo names the failing one. AmountRead, AmountTyped and FieldText share
// ReadCase and ExpectRead, so they differ in the reader they call and in their rows. Texts are
// bytes of code page 1251, where the no-break space is '\xA0'; results are mostly compared as
// exact doubles.
TAmountSettings Separators(char decimal, char group, bool shown, int decimals = -1) {
    TAmountSettings s;
    s.DecimalSeparator = decimal;
    s.GroupSeparator = group;
    s.GroupSeparatorShown = shown;
    s.Decimals = decimals;
    return s;
}
// Untouched defaults. Rows using it count on a decimal dot, no grouping and no fixed number of
// places; AmountSettingsDefaults below pins part of that.
const TAmountSettings Plain;
const TAmountSettings Russian = Separators(',', '\xA0', true, 2);
// The dot groups here but is the decimal mark of the plain form, so a text such as "1.234" has two
// possible readings; the de_ rows settle which one counts.
const TAmountSettings German = Separators(',', '.', true, 2);
const TAmountSettings English = Separators('.', ',', true, 2);

// Leaves the separators at their defaults, so the rounding rows differ in the number of places
// alone.
TAmountSettings Places(int decimals) {
    TAmountSettings s;
    s.Decimals = decimals;
    return s;
}

struct DisplayCase {
    const char* Name;
    double Value;
    TAmountSettings Settings;
    std::string Text;  // code page 1251
    // Kept apart from Value because the text may drop digits: 0.125 at two places shows "0.12",
    // which stands for 0.12. Compared exactly, so write the same decimal as in Text.
    double Rounded;    // the value of that text
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct; without it a failure would dump the raw bytes of the case.
void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.Name; }

class AmountDisplay : public ::testing::TestWithParam<DisplayCase> {};

// Ties three functions together: the text shown, the value rounded without going through text, and
// the value read from that text must agree for each row.
TEST_P(AmountDisplay, TextAndItsValue) {
    const DisplayCase& c = GetParam();
    EXPECT_EQ(AmountText(c.Value, c.Settings), c.Text);
    // Exact equality, yet 0.0 equals -0.0 here; in the no_negative_zero row it is the text "0.00"
    // that catches a stray sign.
    EXPECT_EQ(RoundedAmount(c.Value, c.Settings), c.Rounded);
    // What the field shows reads back to the value it stands for.
    const std::optional<double> back = ReadAmount(c.Text, c.Settings);
    // Must stop the test on failure, since the next line dereferences the optional.
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, c.Rounded);
}

// Rounding goes by the stored double, not by the decimal typed in the source. 2.675 is stored as
// 2.67499999..., so it gives "2.67", while 0.135 lies slightly above the half and gives "0.14".
// 0.125 is stored exactly, so the tie goes to the even digit 2. The value 1e20 exceeds a 64-bit
// integer, so scaling through one would break that row.
INSTANTIATE_TEST_SUITE_P(Rounding, AmountDisplay,
                         ::testing::Values(
                             // Exactly representable halves go to the even digit.
                             DisplayCase{"half_to_even_down", 0.125, Places(2), "0.12", 0.12},
                             DisplayCase{"half_to_even_up", 0.375, Places(2), "0.38", 0.38},
                             DisplayCase{"half_to_even_whole", 2.5, Places(0), "2", 2.0},
                             DisplayCase{"half_to_even_whole_odd", 3.5, Places(0), "4", 4.0},
                             DisplayCase{"negative_half_to_even", -0.125, Places(2), "-0.12", -0.12},
                             // Not halves at all in binary: the exact value decides.
                             DisplayCase{"binary_above_half", 0.135, Places(2), "0.14", 0.14},
                             DisplayCase{"binary_below_half", 2.675, Places(2), "2.67", 2.67},
                             DisplayCase{"small_half_above", 0.005, Places(2), "0.01", 0.01},
                             DisplayCase{"small_negative_half_above", -0.005, Places(2), "-0.01", -0.01},
                             DisplayCase{"no_negative_zero", -0.001, Places(2), "0.00", 0.0},
                             DisplayCase{"carry_through_nines", 9.999, Places(2), "10.00", 10.0},
                             DisplayCase{"places_added", 1.5, Places(3), "1.500", 1.5},
                             DisplayCase{"typed_digits_kept_as_computed", 0.123, Plain, "0.123", 0.123},
                             DisplayCase{"computed_as_the_keypad_writes", 1234.5, Plain, "1234.5", 1234.5},
                             DisplayCase{"large_value", 1e20, Places(2), "100000000000000000000.00", 1e20}));

// The literals are split after \xA0 because a hex escape swallows all hex digits that follow:
// "\xA0234" would be one oversized escape. The last row keeps Decimals at -1, which adds no
// places: 0.5 shows as "0,5", not "0,50".
INSTANTIATE_TEST_SUITE_P(Locales, AmountDisplay,
                         ::testing::Values(DisplayCase{"ru_RU", 1234567.5, Russian,
                                                       "1\xA0"
                                                       "234\xA0"
                                                       "567,50",
                                                       1234567.5},
                                           DisplayCase{"de_DE", 1234567.5, German, "1.234.567,50", 1234567.5},
                                           DisplayCase{"en_US", 1234567.5, English, "1,234,567.50", 1234567.5},
                                           DisplayCase{"en_US_negative", -1234.5, English, "-1,234.50", -1234.5},
                                           DisplayCase{"three_digits_no_group", 999.0, English, "999.00", 999.0},
                                           DisplayCase{"comma_without_groups", 0.5, Separators(',', '.', false), "0,5",
                                                       0.5}));

// A text and what it reads as: for ReadAmount a whole pasted or set text,
// for ReadTypedAmount the lower-case text the filter passes while typing.
struct ReadCase {
    const char* Name;
    std::string Text;
    TAmountSettings Settings;
    bool Reads;
    // Ignored when Reads is false; such rows hold 0.0 as filler.
    double Value;
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.Name; }

// Returns void because ASSERT_EQ needs it. The assertion leaves just this helper, which is enough
// to keep an empty optional from being dereferenced below.
void ExpectRead(const std::optional<double>& v, const ReadCase& c) {
    ASSERT_EQ(v.has_value(), c.Reads);
    if (c.Reads) {
        EXPECT_EQ(*v, c.Value);
    }
}

class AmountRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(AmountRead, PastedOrSetText) { ExpectRead(ReadAmount(GetParam().Text, GetParam().Settings), GetParam()); }

// The field's own form is preferred to the plain one: German "1.234" is 1234, but "1.5" has no
// group of three after the dot and falls back to 1.5. Separators in wrong places are refused, not
// dropped, so "12,34.5" gives no value. Empty text gives none either, unlike in FieldText below.
INSTANTIATE_TEST_SUITE_P(Forms, AmountRead,
                         ::testing::Values(
                             // The same double in every locale, in the display's form and the plain one.
                             ReadCase{"ru_display",
                                      "1\xA0"
                                      "234\xA0"
                                      "567,50",
                                      Russian, true, 1234567.5},
                             ReadCase{"ru_plain", "1234567.5", Russian, true, 1234567.5},
                             ReadCase{"de_display", "1.234.567,50", German, true, 1234567.5},
                             ReadCase{"de_plain", "1234567.5", German, true, 1234567.5},
                             ReadCase{"de_group_form_wins", "1.234", German, true, 1234.0},
                             ReadCase{"de_plain_fraction", "1.5", German, true, 1.5},
                             ReadCase{"en_display", "1,234,567.50", English, true, 1234567.5},
                             ReadCase{"en_plain", "1234567.5", English, true, 1234567.5},
                             ReadCase{"blanks_around", " 12,5 ", Russian, true, 12.5},
                             ReadCase{"misplaced_group", "12,34.5", English, false, 0.0},
                             ReadCase{"group_after_decimal", "1.234,5", English, false, 0.0},
                             ReadCase{"empty", "", Russian, false, 0.0}, ReadCase{"words", "abc", Plain, false, 0.0}));

// A class of its own gives these rows their own suite, so they do not also run through ReadAmount.
class AmountTyped : public ::testing::TestWithParam<ReadCase> {};

TEST_P(AmountTyped, WhileTyping) { ExpectRead(ReadTypedAmount(GetParam().Text, GetParam().Settings), GetParam()); }

// Reading is looser here than for pasted text, as the user is still in the middle of the number.
// Typing 5 into "1 234,5" leaves "1 2345,5", which still reads as 12345.5, and "12," reads as 12.
// A leading separator is refused all the same. Russian has two places, yet 0,123456 keeps its six
// digits: reading does not round.
INSTANTIATE_TEST_SUITE_P(Typing, AmountTyped,
                         ::testing::Values(
                             // A digit typed inside a group moves the separators until the field is left.
                             ReadCase{"group_moved",
                                      "1\xA0"
                                      "2345,5",
                                      Russian, true, 12345.5},
                             ReadCase{"decimal_comma", "12,5", Russian, true, 12.5},
                             ReadCase{"all_digits_kept", "0,123456", Russian, true, 0.123456},
                             ReadCase{"unfinished", "12,", Russian, true, 12.0},
                             ReadCase{"leading_group_refused",
                                      "\xA0"
                                      "12",
                                      Russian, false, 0.0},
                             ReadCase{"plain_default", "1e3", Plain, true, 1000.0},
                             ReadCase{"not_a_number", "1+", Plain, false, 0.0}));

// The whole text a host sets or a field holds, read the one way every
// public layer reads it.
class FieldText : public ::testing::TestWithParam<ReadCase> {};

// Goes through ValueOfFieldText, where an empty text succeeds with 0; ReadAmount reports no value
// for the same text.
TEST_P(FieldText, ReadAsTheFieldWritesIt) {
    ExpectRead(ValueOfFieldText(GetParam().Text, GetParam().Settings), GetParam());
}

// Under Plain the comma is neither decimal mark nor shown group, so "12,5" fails rather than
// turning into 125 or 12.5. "1e" and "-" fail as unfinished numbers.
INSTANTIATE_TEST_SUITE_P(
    Texts, FieldText,
    ::testing::Values(
        // An empty field holds 0, whatever its form.
        ReadCase{"empty_plain", "", Plain, true, 0.0}, ReadCase{"empty_ru", "", Russian, true, 0.0},
        // The default field reads the number grammar alone, letters in either case.
        ReadCase{"plain_number", "1234.5", Plain, true, 1234.5},
        ReadCase{"plain_exponent_upper", "1E3", Plain, true, 1000.0},
        ReadCase{"plain_comma_is_no_number", "12,5", Plain, false, 0.0},
        ReadCase{"plain_unfinished", "1e", Plain, false, 0.0}, ReadCase{"plain_sign_only", "-", Plain, false, 0.0},
        // A field of its own form reads that form and the plain one.
        ReadCase{"ru_display",
                 "1\xA0"
                 "234,5",
                 Russian, true, 1234.5},
        ReadCase{"ru_plain", "1234.5", Russian, true, 1234.5}, ReadCase{"de_display", "1.234,5", German, true, 1234.5},
        ReadCase{"ru_words", "abc", Russian, false, 0.0}));

// The second argument comes back for a mark that cannot serve as a separator, such as a letter, 0
// or U+066C. '?' is not an expected byte of any accepted mark, so a fallback cannot pass for a
// match.
TEST(SeparatorMark, EveryKindOfSpaceIsTheNoBreakSpace) {
    struct {
        char32_t mark;
        char byte;
    } const cases[] = {{U' ', '\xA0'}, {U'\u00A0', '\xA0'}, {U'\u2007', '\xA0'}, {U'\u202F', '\xA0'}, {U',', ','},
                       {U'.', '.'},    {U'\'', '\''},       {U'\u066C', '?'},    {U'x', '?'},         {0, '?'}};
    // Printed as a number because several of the marks are invisible, and streaming a char32_t
    // directly is deleted from C++20 on.
    for (const auto& c : cases) EXPECT_EQ(SeparatorByteOf(c.mark, '?'), c.byte) << unsigned(c.mark);
}

TEST(AmountLimits, BothEndsIncluded) {
    TAmountSettings s;
    // lowest() is the most negative double; min() would be the smallest positive normal one and
    // would miss the negative side.
    EXPECT_TRUE(InAmountLimits(std::numeric_limits<double>::lowest(), s)) << "the default takes every value";
    EXPECT_TRUE(InAmountLimits(std::numeric_limits<double>::max(), s));
    EXPECT_FALSE(s.Limited());
    s.Minimum = 10;
    s.Maximum = 20;
    EXPECT_TRUE(s.Limited());
    EXPECT_TRUE(InAmountLimits(10, s));
    EXPECT_TRUE(InAmountLimits(20, s));
    EXPECT_FALSE(InAmountLimits(9.999, s));
    EXPECT_FALSE(InAmountLimits(20.001, s));
    // The description is in code page 1251 and the literal in UTF-8, so it is converted before
    // comparing. The limits appear without decimals, as the default settings write 10 and 20.
    EXPECT_EQ(Cp1251ToUtf8(OutOfLimitsDescription(s)), "Значение вне допустимых пределов от 10 до 20");
}

// A host that sets nothing must see no reformatting and no limits; both text conversions then hand
// back "1234.5" unchanged.
TEST(AmountSettingsDefaults, KeepTheFieldAsItWas) {
    const TAmountSettings s;
    EXPECT_FALSE(s.Reformats());
    EXPECT_FALSE(s.Limited());
    EXPECT_FALSE(s.ReadOnly || s.OperatorFirst || s.KeypadStartsWithValue || s.KeypadOnOperator);
    EXPECT_EQ(FieldFormOf("1234.5", s), "1234.5");
    EXPECT_EQ(PlainAmountText("1234.5", s), "1234.5");
}

struct OperatorCase {
    const char* Name;
    // The value already in the field, used as the left operand of Text.
    double Current;
    std::string Text;
    TAmountSettings Settings;
    bool Ok;
    double Value;    // on success
    int Column;      // on failure, in the field's text
    int LineOfText;  // on failure
};
void PrintTo(const OperatorCase& c, std::ostream* os) { *os << c.Name; }

class OperatorFirst : public ::testing::TestWithParam<OperatorCase> {};

TEST_P(OperatorFirst, AppliedToTheValue) {
    const OperatorCase& c = GetParam();
    // Checked first because ApplyOperatorText is meant for texts that begin with an operator; a
    // row that does not is a mistake in the table.
    ASSERT_TRUE(IsOperatorText(c.Text));
    const TOperatorOutcome r = ApplyOperatorText(c.Current, c.Text, c.Settings);
    ASSERT_EQ(r.Ok, c.Ok) << r.Message;
    if (c.Ok) {
        // Tolerates a few units in the last place, unlike the exact checks above, because the
        // result comes from arithmetic such as 0.1 * 3.
        EXPECT_DOUBLE_EQ(r.Value, c.Value);
        // Column and LineOfText are mere zeros in successful rows, so the checks below must not
        // run for them.
        return;
    }
    EXPECT_EQ(r.Column, c.Column);
    EXPECT_EQ(r.Line, c.LineOfText);
    // The message names the place in the field's text, as the keypad's box does.
    const std::string place = std::to_string(c.Column) + ":" + std::to_string(c.LineOfText);
    // The place is the end of the message, column before line: "+*2" has to end in "2:1". A
    // message shorter than the place would make substr throw.
    EXPECT_EQ(r.Message.substr(r.Message.size() - place.size()), place) << r.Message;
    EXPECT_NE(r.Message.find("\r\n"), std::string::npos) << r.Message;
}

// The current value joins as an operand under normal precedence: 1 with "+2*3" gives 1+6=7, not 9.
// Columns count from 1 in the text as typed, separators included: in the last row the ")" is the
// seventh character, though the group mark before it is dropped for the calculation. A lone "*" is
// reported at itself, column 1.
INSTANTIATE_TEST_SUITE_P(Forms, OperatorFirst,
                         ::testing::Values(OperatorCase{"add", 100, "+10", Plain, true, 110, 0, 0},
                                           OperatorCase{"halve", 100, "/2", Plain, true, 50, 0, 0},
                                           OperatorCase{"add_twenty_percent", 100, "*1.2", Plain, true, 120, 0, 0},
                                           OperatorCase{"subtract", 100, "-30", Plain, true, 70, 0, 0},
                                           OperatorCase{"precedence_after_operator", 1, "+2*3", Plain, true, 7, 0, 0},
                                           OperatorCase{"negative_value_keeps_sign", -5, "*2", Plain, true, -10, 0, 0},
                                           OperatorCase{"value_read_back_exactly", 0.1, "*3", Plain, true, 0.1 * 3, 0,
                                                        0},
                                           OperatorCase{"decimal_comma", 100, "*1,5", Russian, true, 150, 0, 0},
                                           OperatorCase{"grouped_operand", 0,
                                                        "+1\xA0"
                                                        "000,5",
                                                        Russian, true, 1000.5, 0, 0},
                                           // Errors, with the place in the field's text.
                                           OperatorCase{"syntax_error_place", 100, "+*2", Plain, false, 0, 2, 1},
                                           OperatorCase{"operator_alone", 100, "*", Plain, false, 0, 1, 1},
                                           OperatorCase{"division_by_zero", 100, "/0", Plain, false, 0, 2, 1},
                                           OperatorCase{"place_behind_dropped_group", 0,
                                                        "+1\xA0"
                                                        "000)",
                                                        Russian, false, 0, 7, 1}));

// Leading blanks are skipped, but blanks alone do not count. "-1" counts as an operator text too,
// so it means subtracting 1 from the value, not the number minus one.
TEST(OperatorFirstText, OnlyALeadingOperatorCounts) {
    for (const char* yes : {"+1", "-1", "*2", "/2", "  *2"}) EXPECT_TRUE(IsOperatorText(yes)) << yes;
    for (const char* no : {"1+1", "", " ", "(1)", "e5"}) EXPECT_FALSE(IsOperatorText(no)) << no;
}

// The text takes no settings, so it has the dot and no grouping whatever the field's form. Whole
// values get no decimals, and zero is written out, so "+" on an empty amount gives "0+".
TEST(KeypadText, PlainDotFormWithTheOperator) {
    EXPECT_EQ(KeypadTextOf(1234567.5), "1234567.5");
    EXPECT_EQ(KeypadTextOf(-2.5, "*"), "-2.5*");
    EXPECT_EQ(KeypadTextOf(0.0, "+"), "0+");
}

}  // namespace
