// SPDX-License-Identifier: MIT
// Reading the evaluator's error box into a message and a place: the boxes
// the keypad's "=" shows, and the boxes that are not one of those.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "api/ExpressionError.h"
#include "frame/cp1251.h"

namespace {

using ormic::detail::ReadExpressionError;
using ormic::detail::TExpressionError;

// Feeds a caption and a text to ReadExpressionError and checks whether it takes them for an
// expression error and, if so, which message, line and column it reads out. ReadBox runs once per
// entry of kBoxes, whose accepted texts are kSyntax or kComputation followed by a place. The texts
// go in as code page 1251 and the messages come out as UTF-8.
struct BoxCase {
    const char* name;
    std::string caption;
    std::string text;  // code page 1251
    bool isError;
    std::string message;  // UTF-8
    int line, column;
};
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

// Defined before kBoxes, which is built from these strings: such globals are initialised in their
// order of definition.
const std::string kSyntax = "Ошибка синтаксиса в элементе MathParser\r\nОбнаружена в позиции "_cp1251;
const std::string kComputation = "Ошибка вычисления в элементе MathParser\r\nОбнаружена в позиции "_cp1251;

class ReadBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(ReadBox, MessageAndPlace) {
    const BoxCase& c = GetParam();
    // Here the text comes before the caption, the reverse of BoxCase; swapped strings would still
    // compile.
    const std::optional<TExpressionError> error = ReadExpressionError({c.text, c.caption, nullptr, 0});
    ASSERT_EQ(error.has_value(), c.isError);
    if (!error) return;
    EXPECT_EQ(error->Message, c.message);
    EXPECT_EQ(error->Line, c.line);
    EXPECT_EQ(error->Column, c.column);
}

const BoxCase kBoxes[] = {
    {"syntax", "String-Debug", kSyntax + "3:1", true, "Ошибка синтаксиса в элементе MathParser", 1, 3},
    {"computation", "String-Debug", kComputation + "2:1", true, "Ошибка вычисления в элементе MathParser", 1, 2},
    {"later_line", "String-Debug", kSyntax + "14:2", true, "Ошибка синтаксиса в элементе MathParser", 2, 14},
    {"empty_expression", "String-Debug", kSyntax + "0:1", true, "Ошибка синтаксиса в элементе MathParser", 1, 0},
    {"other_caption", "Vexa Info", kSyntax + "3:1", false, "", 0, 0},
    {"no_place", "String-Debug", "debug text", false, "", 0, 0},
    {"place_without_column", "String-Debug", kSyntax + ":1", false, "", 0, 0},
    {"place_without_colon", "String-Debug", kSyntax + "31", false, "", 0, 0},
    {"number_beyond_int", "String-Debug", kSyntax + "99999999999:1", false, "", 0, 0},
    {"empty_text", "String-Debug", "", false, "", 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Boxes, ReadBox, ::testing::ValuesIn(kBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
