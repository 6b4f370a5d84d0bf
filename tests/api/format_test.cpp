// SPDX-License-Identifier: MIT
// ormic_format: a value as the display shows it, the longest texts in the
// documented buffer size, and a short buffer cut as snprintf cuts it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ormic/evaluate.h"

namespace {

// Compares display texts exactly, through the C++ format and through ormic_format, whose return
// value is the length of the full text even when the buffer is too small. A caller can thus
// compare it with the buffer's size to notice a cut.
TEST(Format, DisplayTexts) {
    const struct {
        double Value;
        const char* Text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {3.5, "3.5"},
        {-6.0, "-6"},
        {1.0 / 3.0, "0.333333333333333"},
        {1.5e21, "1500000000000000000000"},
        {0.00125, "0.00125"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
    };
    for (const auto& c : cases) EXPECT_EQ(ormic::format(c.Value), c.Text) << c.Text;
}

TEST(Format, LongestTextsFitTheDocumentedSize) {
    for (double v : {-std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::max()}) {
        char buffer[ORMIC_FORMAT_SIZE];
        const size_t n = ormic_format(v, buffer, sizeof buffer);
        EXPECT_LT(n, sizeof buffer);
        EXPECT_EQ(std::string(buffer).size(), n);
    }
    // A sign, "0.", 323 zeros and 15 digits make 341; the largest double below is a sign and 309
    // digits, 310.
    EXPECT_EQ(ormic::format(-std::numeric_limits<double>::denorm_min()).size(), 341u);
    EXPECT_EQ(ormic::format(-std::numeric_limits<double>::max()).size(), 310u);
}

TEST(Format, ShortBufferIsCutAndZeroTerminated) {
    char buffer[4] = {'x', 'x', 'x', 'x'};
    // Five characters are reported although three and the terminating zero fit; with size 0, a
    // null buffer just measures.
    EXPECT_EQ(ormic_format(12345.0, buffer, sizeof buffer), 5u);
    EXPECT_STREQ(buffer, "123");
    EXPECT_EQ(ormic_format(12345.0, nullptr, 0), 5u);
    char one[1] = {'x'};
    EXPECT_EQ(ormic_format(7.0, one, 1), 1u);
    EXPECT_EQ(one[0], '\0');
}

}  // namespace
