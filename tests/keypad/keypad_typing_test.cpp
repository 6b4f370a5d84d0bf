// SPDX-License-Identifier: MIT
// Characters typed into the keypad's display (the decimal comma, the numeric
// pad's decimal key) and where a keypad goes so that it fits in its window.
#include <gtest/gtest.h>

#include <string>

#include "keypad/KeypadLogic.h"
#include "keypad/PopupPosition.h"

namespace {

struct TypedCase {
    const char* Name;
    std::string Before;  // the display's text left of the caret
    char Typed;
    bool DecimalKey;
    char Entered;
};
void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.Name; }

class TypedDisplayCharTable : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedDisplayCharTable, Entered) {
    const TypedCase& c = GetParam();
    EXPECT_EQ(keypad::TypedDisplayChar(c.Before, c.Typed, c.DecimalKey), c.Entered);
}

const TypedCase TypedCases[] = {
    // the decimal comma goes on with a number or starts one
    {"after_digits", "12", ',', false, '.'},
    {"empty_display", "", ',', false, '.'},
    {"after_operator", "2*", ',', false, '.'},
    {"after_open_parenthesis", "2*(", ',', false, '.'},
    {"in_a_plain_parenthesis", "(1", ',', false, '.'},
    // where it cannot, it stays for the evaluator to judge
    {"after_a_point", "1.5", ',', false, ','},
    {"after_close_parenthesis", "(1)", ',', false, ','},
    {"after_a_name", "pi", ',', false, ','},
    // in a function's argument list it separates arguments
    {"argument_separator", "max(1", ',', false, ','},
    {"argument_separator_blank_before_parenthesis", "max (1", ',', false, ','},
    {"argument_after_nested_parenthesis", "max((1+2)*3", ',', false, ','},
    {"after_closed_call", "max(1,2)+3", ',', false, '.'},
    // the numeric pad's decimal key is "." whatever the layout types
    {"decimal_key_comma", "1", ',', true, '.'},
    {"decimal_key_other_character", "1", '?', true, '.'},
    {"decimal_key_in_arguments", "max(1,2", ',', true, '.'},
    // other characters are left alone
    {"digit", "1", '5', false, '5'},
    {"point", "1", '.', false, '.'},
};

INSTANTIATE_TEST_SUITE_P(Display, TypedDisplayCharTable, testing::ValuesIn(TypedCases),
                         [](const testing::TestParamInfo<TypedCase>& info) { return info.param.Name; });

struct FitCase {
    const char* Name;
    keypad::TScreenPoint Under;
    int Width, Height, FieldTop;
    keypad::TScreenArea Area;
    keypad::TScreenPoint Fitted;
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.Name; }

class FitPopupTable : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitPopupTable, Placement) {
    const FitCase& c = GetParam();
    const keypad::TScreenPoint p = keypad::FitPopup(c.Under, c.Width, c.Height, c.FieldTop, c.Area);
    EXPECT_EQ(p.X, c.Fitted.X);
    EXPECT_EQ(p.Y, c.Fitted.Y);
}

// A window whose client area lies at (100, 50) on the screen, 435 x 240.
constexpr keypad::TScreenArea Window{100, 50, 535, 290};

const FitCase FitCases[] = {
    {"fits_unchanged", {230, 100}, 110, 90, 63, Window, {230, 100}},
    {"fits_exactly", {425, 200}, 110, 90, 163, Window, {425, 200}},
    {"below_opens_above", {230, 257}, 110, 90, 220, Window, {230, 130}},
    {"no_room_above_moves_up", {130, 250}, 140, 90, 100, Window, {130, 200}},
    {"lower_than_the_window_keeps_its_top", {130, 60}, 140, 300, 60, Window, {130, 50}},
    {"right_moves_left", {480, 100}, 110, 90, 63, Window, {425, 100}},
    {"wider_than_the_window_keeps_its_left", {120, 100}, 500, 90, 63, Window, {100, 100}},
    {"below_and_right", {500, 257}, 110, 90, 220, Window, {425, 130}},
};

INSTANTIATE_TEST_SUITE_P(Popup, FitPopupTable, testing::ValuesIn(FitCases),
                         [](const testing::TestParamInfo<FitCase>& info) { return info.param.Name; });

}  // namespace
