// SPDX-License-Identifier: MIT
// Fonts, the debug message box and its owner, the saved-handler call and
// the text search and replace helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/Share.h"
#include "frame/cp1251.h"
#include "frame/hooks.h"

namespace {

// Captures message boxes instead of showing them.
class BoxCapture : public ::testing::Test {
protected:
    std::vector<TMessageBoxRequest> boxes;
    void SetUp() override {
        // The lambda holds the fixture's address, so the hook must not outlive the test. IDOK is
        // the answer a test gets for each box that reaches this hook.
        SetMessageBoxHook([this](const TMessageBoxRequest& r) {
            boxes.push_back(r);
            return IDOK;
        });
    }
    // Hooks are global to the program, so both go back to their defaults here. The filter is not
    // among them: a test that sets one removes it itself.
    void TearDown() override {
        SetMessageBoxHook(nullptr);
        SetMessageOwnerHook(nullptr);
    }
};

// The filter sees each box before the hook: a box it takes never reaches
// the hook and answers IDOK; one it leaves does; a hook set later keeps it;
// a filter that removes itself while running is safe.
TEST_F(BoxCapture, FilterTakesBoxesBeforeTheHook) {
    std::vector<std::string> filtered;
    // The filter refers to a local vector, so it has to be replaced or removed before this test
    // returns.
    SetMessageBoxFilter([&](const TMessageBoxRequest& r) {
        filtered.push_back(r.Text);
        return r.Text == "take";
    });
    EXPECT_EQ(ShowMessageBox({"take", "c", nullptr, MB_OK}), IDOK);
    EXPECT_TRUE(boxes.empty());
    ShowMessageBox({"leave", "c", nullptr, MB_OK});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "leave");
    // From here the hook answers 0, which tells the two paths apart: IDOK can now come only from
    // the filter.
    SetMessageBoxHook([](const TMessageBoxRequest&) { return 0; });
    ShowMessageBox({"take", "c", nullptr, MB_OK});
    EXPECT_EQ(filtered, (std::vector<std::string>{"take", "leave", "take"}));

    // The filter clears its own slot during its call, and its true must still count: "gone"
    // answers IDOK, while "shown" finds no filter and gets the hook's 0.
    SetMessageBoxFilter([](const TMessageBoxRequest&) {
        SetMessageBoxFilter(nullptr);
        return true;
    });
    EXPECT_EQ(ShowMessageBox({"gone", "c", nullptr, MB_OK}), IDOK);
    EXPECT_EQ(ShowMessageBox({"shown", "c", nullptr, MB_OK}), 0);
    SetMessageBoxFilter(nullptr);
}

TEST_F(BoxCapture, ShowDebugTextIsAStringDebugBoxOwnedByTheMessageOwner) {
    ShowDebugText("Ошибка"_cp1251);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "Ошибка"_cp1251);
    EXPECT_EQ(boxes[0].Caption, "String-Debug");
    EXPECT_EQ(boxes[0].Owner, nullptr);
    EXPECT_EQ(boxes[0].Flags, MB_OK);

    // Only the address of this variable matters; it stands in for a window handle and is never
    // used as one.
    int window = 0;
    SetMessageOwnerHook([&] { return static_cast<void*>(&window); });
    EXPECT_EQ(MessageOwner(), &window);
    ShowDebugText("x");
    EXPECT_EQ(boxes[1].Owner, &window);
}

// No fixture here: the test needs the default hooks, so it relies on earlier tests having put them
// back.
TEST(DefaultHooks, BoxGoesToStandardErrorInUtf8AndThereIsNoOwner) {
    EXPECT_EQ(MessageOwner(), nullptr);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ShowMessageBox({"Сумма платежа"_cp1251, "Vexa Info", nullptr, MB_ICONINFORMATION}), IDOK);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Vexa Info"), std::string::npos);
    // The text went in as CP1251 bytes and is searched for as a plain literal, so a match proves
    // the conversion.
    EXPECT_NE(err.find("Сумма платежа"), std::string::npos);
}

TEST(Fonts, MakeFontRecStoresEveryField) {
    TFontRec f;
    MakeFontRec("Tahoma", 8, FontStyleBold | FontStyleUnderline, 0xFF000012, 1, f);
    EXPECT_EQ(f.Name, "Tahoma");
    EXPECT_EQ(f.Size, 8);
    EXPECT_EQ(f.Style, 5);
    EXPECT_EQ(f.Color, 0xFF000012u);
    EXPECT_EQ(f.CharSet, 1);
}

TEST(Fonts, HeightFromPointsAtTheScreenResolution) {
    SetScreenDpiHook(nullptr);  // default 96
    // 8 points at 96 dpi: (768 + 36) / -72 = -11.2, truncated toward zero to -11. A negative
    // height is the Windows way to ask for character height without internal leading.
    EXPECT_EQ(FontSizeToHeight(8), -11);
    EXPECT_EQ(FontSizeToHeight(10), -13);
    EXPECT_EQ(FontSizeToHeight(0), 0);  // 36 / -72 truncates to 0

    int reads = 0;
    SetScreenDpiHook([&] {
        ++reads;
        return 120;
    });
    EXPECT_EQ(FontSizeToHeight(8), -13);  // (960 + 36) / -72 = -13.8
    EXPECT_EQ(FontSizeToHeight(12), -20);
    EXPECT_EQ(reads, 1);  // read once, then cached
    // Setting the hook also drops the cached resolution; otherwise the next line would still give
    // -13. It also releases the reference to the local counter.
    SetScreenDpiHook(nullptr);
    EXPECT_EQ(FontSizeToHeight(8), -11);
}

struct OldHandler {
    uint32_t seen = 0;
    // A static function with an untyped self, so that the saved reference can be a plain pair of
    // object and function. It writes 77 even when it returns false, which lets a test see whether
    // it ran.
    static bool Handle(void* self, TMessage& msg, intptr_t& result) {
        static_cast<OldHandler*>(self)->seen = msg.Id;
        result = 77;
        return msg.Id == 0x0100;
    }
};

TEST(CallOldHandler, CallsTheSavedHandlerOrAnswersFalse) {
    OldHandler old;
    TMessageHandlerRef saved{&old, &OldHandler::Handle};
    TMessage keyDown{0x0100, 13, 0};
    intptr_t result = 0;
    EXPECT_TRUE(CallOldHandler(keyDown, result, saved));
    EXPECT_EQ(result, 77);
    TMessage paint{0x000F, 0, 0};
    // This false is the handler's own answer, as the recorded id shows; with an empty reference
    // below, false comes without a call and the result keeps its 5.
    EXPECT_FALSE(CallOldHandler(paint, result, saved));
    EXPECT_EQ(old.seen, 0x000Fu);
    result = 5;
    EXPECT_FALSE(CallOldHandler(paint, result, TMessageHandlerRef{}));
    EXPECT_EQ(result, 5);
}

// Positions count from 1 at the beginning of the text, not from start, and 0 means not found: "b"
// in "abcb" from 3 is at 4.
struct PosCase {
    const char* pattern;
    const char* text;
    int start;
    int expected;
};

TEST(PosFrom, SearchesFromStart) {
    const PosCase
        cases[] =
            {
                {"b", "abcb", 1, 2},  {"b", "abcb", 3, 4}, {"cb", "abcb", 3, 3}, {"x", "abcb", 1, 0},
                {"", "abc", 1, 0},    {"", "abc", 2, 0},   {"abc", "abc", 1, 1}, {"abcd", "abc", 1, 0},
                {"b", "abcb", 5, 0},   // beyond length(text) - length(pattern) + 1
                {"cb", "abcb", 4, 0},  // the pattern no longer fits
                {"b", "", 1, 0},      {"a", "aaa", 3, 3},
            };
    for (const PosCase& c : cases) {
        EXPECT_EQ(PosFrom(c.pattern, c.text, c.start), c.expected)
            << "'" << c.pattern << "' in '" << c.text << "' from " << c.start;
    }
}

// The untyped pointer carries the caller's vector. Each position is recorded before the decision,
// so refused matches show up too.
bool OnlyOddPositions(void* seen, int pos) {
    static_cast<std::vector<int>*>(seen)->push_back(pos);
    return pos % 2 == 1;
}

TEST(ReplaceAll, ReplacesEveryOccurrenceWithoutSearchingReplacements) {
    struct Case {
        const char* text;
        const char* pattern;
        const char* replacement;
        const char* expected;
    };
    const Case cases[] = {
        {"a,b,c", ",", ".", "a.b.c"}, {"aaa", "a", "aa", "aaaaaa"},  // ends: replacements are not searched again
        {"abab", "ab", "", ""},       {"xyz", "q", "r", "xyz"},
        {"xyz", "", "r", "xyz"},  // an empty pattern matches nowhere
        {"1--2", "--", "-", "1-2"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        ReplaceAll(text, c.pattern, c.replacement);
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

TEST(ReplaceAll, FilterDecidesPerPosition) {
    std::string text = "a.a.a.";
    std::vector<int> seen;
    // All three dots stand at even positions, so each is offered and refused, and the text stays
    // as it was.
    ReplaceAll(text, ".", ",", OnlyOddPositions, &seen);
    EXPECT_EQ(seen, (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(text, "a.a.a.");
    seen.clear();
    text = ".a.";
    // Positions refer to the text as already changed. In the original the second dot is at 3,
    // which is odd and would be replaced; at 4 it is refused.
    ReplaceAll(text, ".", "::", OnlyOddPositions, &seen);
    EXPECT_EQ(seen, (std::vector<int>{1, 4}));  // after "::" at 1, the next dot is at 4
    EXPECT_EQ(text, "::a.");
}

TEST(ReplaceAll, PatternTakenFromTheTextItself) {
    std::string text = "abcabc";
    // The pattern is a view into the very string being edited. After the first replacement the
    // text is "xabc", whose first three characters are "xab", so the second match is found only if
    // the pattern was kept apart from the text.
    ReplaceAll(text, std::string_view(text).substr(0, 3), "x");
    EXPECT_EQ(text, "xx");
}

}  // namespace
