// SPDX-License-Identifier: MIT
// The number filter of the field with real typing: reverts, the "0" fill,
// unfinished numbers and the values carried by onChange.
#include "field_fixture.h"

namespace eft {
namespace {

struct TypingCase {
    const char* Name;
    std::string Before;  // typed first into the empty field
    int Caret;           // then the caret goes here (-1: stays at the end)
    std::string Keys;    // and these are typed
    std::string Text;    // the field's text afterwards
    int Events;          // onChange events caused by Keys
    double Value;        // the value of the last of them
};
void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.Name; }

class NumberFilterTyping : public FieldFixture, public testing::WithParamInterface<TypingCase> {};

TEST_P(NumberFilterTyping, TextAndEvents) {
    const TypingCase& c = GetParam();
    MakeField();
    EnableEvents();
    Type(c.Before);
    ASSERT_EQ(EditText(), c.Before);
    const size_t before = Changes().size();
    const int validCaret = field->LastValidCaret;
    if (c.Caret >= 0) field->EditControl->SetCaretPos(c.Caret);
    Type(c.Keys);

    EXPECT_EQ(EditText(), c.Text);
    const std::vector<TFired> changes = Changes();
    ASSERT_EQ(int(changes.size() - before), c.Events);
    if (c.Events > 0) {
        EXPECT_EQ(changes.back().Kind, KindReal);
        EXPECT_EQ(changes.back().Real, c.Value);
        EXPECT_EQ(field->LastValidText, c.Text);
    }
    if (c.Text == c.Before && c.Keys.size() == 1) {
        // Reverted: the caret goes back to where the last accepted change left it.
        EXPECT_EQ(Caret(), validCaret);
    }
}

const TypingCase TypingCases[] = {
    // a wrong character is reverted silently
    {"letter_after_12", "12", -1, "a", "12", 0, 0},
    {"letter_before_12", "12", 0, "a", "12", 0, 0},
    // unfinished numbers stay without an event; the completing key fires
    {"lone_minus", "", -1, "-", "-", 0, 0},
    {"minus_completed", "-", -1, "5", "-5", 1, -5},
    {"lone_point", "", -1, ".", ".", 0, 0},
    {"point_completed", ".", -1, "5", ".5", 1, 0.5},
    {"open_exponent", "1", -1, "e", "1e", 0, 0},
    {"exponent_completed", "1e", -1, "5", "1e5", 1, 1e5},
    {"open_exponent_minus", "1e", -1, "-", "1e-", 0, 0},
    {"exponent_minus_completed", "1e-", -1, "3", "1e-3", 1, 1e-3},
    {"open_exponent_blank_plus", "1e", -1, " +", "1e +", 0, 0},
    // Blanks around the exponent are part of the number, as in the evaluator.
    {"exponent_blank_plus_completed", "1e +", -1, "2", "1e +2", 1, 100},
    // accepted texts, typed key by key from the empty field
    {"trailing_point", "", -1, "1.", "1.", 2, 1},
    {"point_fraction", "", -1, ".5", ".5", 1, 0.5},
    {"plus_sign", "", -1, "+3", "+3", 1, 3},
    {"trailing_blank", "", -1, "12 ", "12 ", 3, 12},
    {"exponent", "", -1, "1e5", "1e5", 2, 1e5},
    {"upper_case_exponent", "", -1, "1E5", "1E5", 2, 1e5},
    {"blanks_in_exponent", "", -1, "2 e - 3", "2 e - 3", 3, 0.002},
    {"value_upper_1E3", "", -1, "1E3", "1E3", 2, 1000},
    {"value_minus_point_5", "", -1, "-.5", "-.5", 1, -0.5},
    // rejected texts are put back
    {"blank_after_exponent", "1e5", -1, " ", "1e5", 0, 0},
    {"leading_blank", "12", 0, " ", "12", 0, 0},
    // regression: a typed "," is the decimal comma, not a key to refuse
    // ("1,5" gave "15", a tenfold amount); a second separator is refused
    {"comma_is_decimal_point", "15", 1, ",", "1.5", 1, 1.5},
    {"comma_after_point", "1.5", -1, ",", "1.5", 0, 0},
    {"second_point", "1.23", 3, ".", "1.23", 0, 0},
    {"double_minus", "-1", 0, "-", "-1", 0, 0},
    // regression: beyond the double range the text is put back instead of
    // an overflow error escaping from the change notification
    {"out_of_range_exponent", "1e40", -1, "0", "1e40", 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Typing, NumberFilterTyping, testing::ValuesIn(TypingCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FieldFixture, RevertedKeyFiresNothingAndKeepsCaret) {
    MakeField();
    EnableEvents();
    Type("12");
    ASSERT_EQ(Changes().size(), 2u);
    EXPECT_EQ(Changes()[1].Real, 12);
    field->EditControl->SetCaretPos(1);
    Type("a");  // "1a2"
    EXPECT_EQ(EditText(), "12");
    EXPECT_EQ(Caret(), 2);  // where the last accepted change ("12") left it
    EXPECT_EQ(Changes().size(), 2u);
    EXPECT_EQ(field->LastValidText, "12");
    Type("3");  // the field still works normally afterwards
    EXPECT_EQ(EditText(), "123");
    EXPECT_EQ(Changes().size(), 3u);
}

TEST_F(FieldFixture, DeletingEverythingShowsZeroWithoutEvent) {
    MakeField();
    EnableEvents();
    Type("12");
    Press(plat::VK_BACK);  // "1" is accepted
    ASSERT_EQ(Changes().size(), 3u);
    Press(plat::VK_BACK);  // "" becomes "0" at once
    EXPECT_EQ(EditText(), "0");
    EXPECT_EQ(field->LastValidText, "0");
    EXPECT_EQ(Changes().size(), 3u);
    // Select all and delete: the same. The caret goes after the "0" first
    // (where the fill leaves it differs between the window systems).
    field->EditControl->SetCaretPos(1);
    Type("5");  // "05"
    ASSERT_EQ(EditText(), "05");
    plat::testkit::SelectAll(field->EditControl);
    Press(plat::VK_DELETE);
    EXPECT_EQ(EditText(), "0");
    EXPECT_EQ(Changes().size(), 4u);
}

TEST_F(FieldFixture, ZeroFillNotifiesWhenAskedTo) {
    MakeField([](TVexaEditEx& f) { f.ZeroFillNotifies = true; });
    EnableEvents();
    Type("7");
    Press(plat::VK_BACK);
    EXPECT_EQ(EditText(), "0");
    ASSERT_EQ(Changes().size(), 2u);
    EXPECT_EQ(Changes()[1].Kind, KindReal);
    EXPECT_EQ(Changes()[1].Real, 0);
}

TEST_F(FieldFixture, PastedWrongTextIsPutBack) {
    MakeField();
    EnableEvents();
    Type("42");
    plat::PControl* e = field->EditControl;
    plat::testkit::SelectAll(e);
    plat::testkit::ReplaceSelection(e, "12abc");  // as a paste replaces the selection
    EXPECT_EQ(EditText(), "42");
    EXPECT_EQ(Changes().size(), 2u);
    // A very long pasted number that leaves the double range is put back too.
    plat::testkit::SelectAll(e);
    plat::testkit::ReplaceSelection(e, std::string(500, '9'));
    EXPECT_EQ(EditText(), "42");
    plat::testkit::SelectAll(e);
    plat::testkit::ReplaceSelection(e, std::string(300, '1'));  // 1.1e299: still a double
    EXPECT_EQ(EditText().size(), 300u);
    EXPECT_EQ(Changes().size(), 3u);
}

}  // namespace
}  // namespace eft
