// SPDX-License-Identifier: MIT
// The keypad with its extended keys on real windows: where the keys stand
// and how the keypad grows, their names, real clicks on them, the memory
// shared through MemorySource, and the pixels of their captions.
#include <algorithm>
#include <cstdlib>

#include "evaluator/vexaMathParse.h"
#include "frame/cp1251.h"
#include "keypad_fixture.h"

namespace {

using keypad::TExtendedKey;
using plat::testkit::TImage;

class ExtendedKeypad : public KeypadFixture {
protected:
    TVexaOrmic& BuildExtended(int width = 140, int height = 90, bool visible = true) {
        TVexaOrmic& k = MakeKeypad(width, height, visible);
        k.ExtendedKeys = true;
        k.Init();
        k.onResult = Link<&KeypadFixture::TakeResult>(this);
        return k;
    }

    plat::PControl* Extra(TExtendedKey k) const { return keypad->ExtraKeys[size_t(k)]->Control; }

    // Clicks one key per character: the captions of the basic keys, "C" for
    // the clear button, and B "←", N "±", P "%", c "MC", r "MR", a "M+",
    // s "M−".
    void ClickSequence(TVexaOrmic& pad, const std::string& keys) {
        for (char ch : keys) {
            const std::string extended = "BNPcras";
            const size_t e = extended.find(ch);
            if (e != std::string::npos) {
                Click(pad.ExtraKeys[e]->Control);
            } else if (ch == 'C') {
                Click(pad.ClearButton->Control);
            } else {
                for (int k = 0; k < keypad::KeyCount; ++k)
                    if (keypad::KeyCaption(k) == std::string(1, ch)) Click(pad.Keys[size_t(k)]->Control);
            }
        }
    }
};

struct GrowRow {
    const char* name;
    int width, height;
    int grownHeight, rowHeight, keyWidth;
};

void PrintTo(const GrowRow& row, std::ostream* os) { *os << row.name; }

class ExtendedKeypadSizes : public ExtendedKeypad, public testing::WithParamInterface<GrowRow> {};

// One row more and its spacing: the keys keep the size the three rows of
// the given size have, and the pixel the division drops stays under the
// display.
TEST_P(ExtendedKeypadSizes, GrowsByOneRowWithTheSameKeys) {
    const GrowRow& row = GetParam();
    BuildExtended(row.width, row.height);
    EXPECT_EQ(keypad->Control->Height(), row.grownHeight);
    EXPECT_EQ(keypad->Control->Width(), row.width);
    EXPECT_EQ(keypad->RowHeight, row.rowHeight);
    EXPECT_EQ(keypad->KeyWidth, row.keyWidth);
    const int spacing = 2;
    const int dropped = (row.height - 22 - 5 * spacing) % 3;
    plat::PControl* extended = keypad->ExtendedRow->Control;
    EXPECT_EQ(keypad->Control->Child(1 + keypad::RowCount), extended);
    EXPECT_EQ(extended->Top(), 2 + 22 + spacing + dropped);
    EXPECT_EQ(extended->Height(), row.rowHeight);
    EXPECT_EQ(keypad->Rows[2]->Control->Top(), extended->Top() + row.rowHeight + spacing);
    EXPECT_EQ(keypad->Rows[0]->Control->Top() + row.rowHeight, row.grownHeight - spacing);
    for (const auto& key : keypad->ExtraKeys) EXPECT_EQ(key->Control->Width(), row.keyWidth);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ExtendedKeypadSizes,
                         testing::Values(GrowRow{"FirstKeypad", 140, 90, 111, 19, 20},
                                         GrowRow{"NarrowKeypad", 110, 90, 111, 19, 15},
                                         GrowRow{"TallerKeypad", 140, 120, 151, 29, 20}),
                         [](const testing::TestParamInfo<GrowRow>& info) { return std::string(info.param.name); });

TEST_F(ExtendedKeypad, EraseBesideClearAndTheRowUnderTheDisplay) {
    BuildExtended();
    plat::PControl* clear = keypad->ClearButton->Control;
    plat::PControl* erase = Extra(TExtendedKey::Erase);
    EXPECT_EQ(erase->Parent(), keypad->Display);
    EXPECT_EQ(erase->Left() + erase->Width(), clear->Left());
    EXPECT_EQ(erase->Height(), clear->Height());

    const TExtendedKey order[] = {TExtendedKey::MemoryClear,    TExtendedKey::MemoryRecall, TExtendedKey::MemoryAdd,
                                  TExtendedKey::MemorySubtract, TExtendedKey::Negate,       TExtendedKey::Percent};
    for (int column = 0; column < 6; ++column) {
        SCOPED_TRACE(column);
        const TVexaGDIPButton& key = *keypad->ExtraKeys[size_t(order[column])];
        EXPECT_EQ(key.Control->Parent(), keypad->ExtendedRow->Control);
        EXPECT_EQ(key.Control->Tag(), int(order[column]));
        // Where the keys of the other rows stand, with their size.
        const TVexaGDIPButton& below = *keypad->Keys[size_t(12 + column)];
        EXPECT_EQ(key.Control->Left(), below.Control->Left());
        EXPECT_EQ(key.Control->Width(), below.Control->Width());
        EXPECT_EQ(key.Control->Height(), below.Control->Height());
        EXPECT_EQ(key.CaptionUtf8, keypad::ExtendedKeyCaptionUtf8(order[column]));
        EXPECT_EQ(key.Corners, keypad->Keys[0]->Corners);
        EXPECT_EQ(key.TabOrder, -1);
    }
}

TEST_F(ExtendedKeypad, EveryExtendedKeyHasItsName) {
    BuildExtended();
    // UTF-8, converted at run time: clang 14 at -O3 crashes on this table
    // of code page 1251 literals.
    const std::pair<TExtendedKey, const char*> names[] = {
        {TExtendedKey::Erase, "Стереть последний символ"},
        {TExtendedKey::Negate, "Сменить знак"},
        {TExtendedKey::Percent, "Процент"},
        {TExtendedKey::MemoryClear, "Очистить память"},
        {TExtendedKey::MemoryRecall, "Вызвать из памяти"},
        {TExtendedKey::MemoryAdd, "Добавить в память"},
        {TExtendedKey::MemorySubtract, "Вычесть из памяти"},
    };
    for (const auto& [key, name] : names) {
        EXPECT_EQ(Extra(key)->AccessibleName(), Utf8ToCp1251(name)) << int(key);
        EXPECT_EQ(Extra(key)->AccessibleRole(), plat::TAccessRole::PushButton) << int(key);
    }
    // The keys of the default set keep their names.
    EXPECT_EQ(keypad->ClearButton->Control->AccessibleName(), "Очистить"_cp1251.str());
    EXPECT_EQ(keypad->Keys[9]->Control->AccessibleName(), "7");
}

TEST_F(ExtendedKeypad, HiddenKeypadHasItsKeysAndSizeAtOnce) {
    TVexaOrmic& k = BuildExtended(140, 90, false);
    EXPECT_FALSE(k.Control->Visible());
    ASSERT_NE(k.ExtraKeys[0], nullptr);
    EXPECT_EQ(k.Control->Height(), 111);
    k.Control->Show();
    EXPECT_EQ(k.Control->ChildCount(), 2 + keypad::RowCount);
    EXPECT_EQ(k.Control->Height(), 111);
}

struct ClickRow {
    const char* name;
    const char* keys;
    const char* display;
    std::vector<std::string> results;
    double memory;
    size_t boxes;
};

void PrintTo(const ClickRow& row, std::ostream* os) { *os << row.name; }

class ExtendedKeyClicks : public ExtendedKeypad, public testing::WithParamInterface<ClickRow> {};

TEST_P(ExtendedKeyClicks, ChangeTheDisplayAndTheMemory) {
    const ClickRow& row = GetParam();
    TVexaOrmic& k = BuildExtended();
    ClickSequence(k, row.keys);
    EXPECT_EQ(DisplayText(), row.display);
    EXPECT_EQ(results, row.results);
    EXPECT_DOUBLE_EQ(k.Memory().Value, row.memory);
    EXPECT_EQ(boxes.size(), row.boxes);
    // Only "=" folds the keypad up.
    EXPECT_EQ(k.Control->Visible(), row.results.empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, ExtendedKeyClicks,
                         testing::Values(ClickRow{"Erase", "123B", "12", {}, 0, 0},
                                         ClickRow{"EraseOnEmpty", "BB", "", {}, 0, 0},
                                         ClickRow{"NegateLastNumber", "12+3N", "12+(-3)", {}, 0, 0},
                                         ClickRow{"NegatedSum", "12+3N=", "9", {"9"}, 0, 0},
                                         ClickRow{"PercentOfTheSum", "200+10P=", "220", {"220"}, 0, 0},
                                         ClickRow{"MemoryAddAndRecall", "6*7aC1+r=", "43", {"43"}, 42, 0},
                                         ClickRow{"MemorySubtract", "5sCr", "-5", {}, -5, 0},
                                         ClickRow{"MemoryClear", "5acr", "5", {}, 0, 0},
                                         // A wrong expression: the box, the text kept, the memory unchanged.
                                         ClickRow{"MemoryAddOfAWrongExpression", "4aC2+*3a", "2+*3", {}, 4, 1}),
                         [](const testing::TestParamInfo<ClickRow>& info) { return std::string(info.param.name); });

TEST_F(ExtendedKeypad, WrongExpressionPutsTheCaretAtTheError) {
    TVexaOrmic& k = BuildExtended();
    ClickSequence(k, "2+*3a");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Caption, "String-Debug");
    const std::string message = TVexaMathParse::ErrorMessage(MathParseSyntaxError);
    EXPECT_EQ(boxes[0].Text.substr(0, message.size()), message);
    EXPECT_TRUE(k.Display->Focused());
    EXPECT_EQ(k.Display->CaretPos(), 2);
    EXPECT_FALSE(k.Memory().Held);
}

// The keypads of one form share the memory their MemorySource answers;
// unlinked, each keeps its own.
class SharedMemory : public ExtendedKeypad {
public:
    void AnswerMemory(TData& data) { MakeMemoryRef(data, &formMemory); }

protected:
    TVexaOrmic& Second(bool linked) {
        second = new TVexaOrmic(form);
        TVexaOrmic& k = *second;
        k.Left = 200;
        k.Top = 10;
        k.Width = 140;
        k.Height = 90;
        k.Spacing = 2;
        k.Visible = true;
        MakeFontRec("Helvetica", 8, 0, 0x644225, 204, k.Font);
        k.ExtendedKeys = true;
        k.Init();
        if (linked) k.MemorySource = Link<&SharedMemory::AnswerMemory>(this);
        return k;
    }

    void TearDown() override {
        if (second) second->Destroy();
        ExtendedKeypad::TearDown();
    }

    keypad::TKeypadMemory formMemory;
    TVexaOrmic* second = nullptr;
};

TEST_F(SharedMemory, OneFormOneMemory) {
    TVexaOrmic& first = BuildExtended();
    first.MemorySource = Link<&SharedMemory::AnswerMemory>(this);
    TVexaOrmic& other = Second(true);
    ClickSequence(first, "25a");
    EXPECT_EQ(formMemory.Value, 25);
    ClickSequence(other, "r");
    EXPECT_EQ(other.Display->Text(), "25");
    ClickSequence(other, "C5s");
    EXPECT_EQ(first.Memory().Value, 20);
    ClickSequence(first, "c");
    EXPECT_FALSE(formMemory.Held);
}

TEST_F(SharedMemory, UnlinkedKeypadsKeepTheirOwn) {
    TVexaOrmic& first = BuildExtended();
    TVexaOrmic& other = Second(false);
    ClickSequence(first, "25a");
    ClickSequence(other, "r");
    EXPECT_EQ(other.Display->Text(), "");
    EXPECT_FALSE(other.Memory().Held);
    EXPECT_EQ(first.Memory().Value, 25);
    EXPECT_FALSE(formMemory.Held);
}

// The ink of a key's caption: its pixels near the font colour, inside the
// outline.
struct InkBox {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    bool Any() const { return right >= 0; }
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

bool IsInk(uint32_t pixel) {
    using namespace plat::testkit;
    // The font colour 0x644225 (red 0x25, green 0x42, blue 0x64); the face
    // and the outline are far lighter.
    return std::abs(Red(pixel) - 0x25) < 70 && std::abs(Green(pixel) - 0x42) < 70 && std::abs(Blue(pixel) - 0x64) < 70;
}

InkBox InkOf(const TImage& image, int fromX = 2) {
    InkBox box;
    for (int y = 2; y < image.Height - 2; ++y) {
        for (int x = fromX; x < image.Width - 2; ++x) {
            if (!IsInk(image.Pixel(x, y))) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

// Ink rows in column x.
int InkRowsAt(const TImage& image, int x) {
    int rows = 0;
    for (int y = 2; y < image.Height - 2; ++y) rows += IsInk(image.Pixel(x, y));
    return rows;
}

class ExtendedKeypadPaint : public ExtendedKeypad {};

TEST_F(ExtendedKeypadPaint, FaceGrowsWithTheKeypad) {
    TVexaOrmic& k = MakeKeypad();
    k.Color = 0x0000FF00;
    k.ExtendedKeys = true;
    k.Init();
    plat::testkit::ParkPointer();
    const TImage image = plat::testkit::Grab(k.Control);
    ASSERT_EQ(image.Width, 140);
    ASSERT_EQ(image.Height, 111);
    // The rounded bottom corners show the form at the new bottom edge; the
    // outline runs along it.
    EXPECT_EQ(image.Pixel(0, 110), image.Pixel(139, 110));
    const uint32_t corner = image.Pixel(0, 110);
    using namespace plat::testkit;
    EXPECT_EQ((std::vector<int>{Red(corner), Green(corner), Blue(corner)}), (std::vector<int>{0xFF, 0, 0}));
    const uint32_t outline = image.Pixel(70, 110);
    EXPECT_LE(std::abs(Red(outline) - 0x76) + std::abs(Green(outline) - 0x9A) + std::abs(Blue(outline) - 0xC0), 6);
}

// The captions are drawn as Unicode: "←" is an arrow, wider than high, and
// the "−" of "M−" a flat stroke, where a substitute "?" would be as high as
// the "M" at its right end too. Regression: Wine's GDI+ wrapped "M+" and
// "M−" onto a second line below the key's edge, and then, kept on one
// line, cut them after the "M"; the "+" must show beside the "M".
TEST_F(ExtendedKeypadPaint, UnicodeCaptionsAreDrawn) {
    BuildExtended();
    plat::testkit::ParkPointer();
    const TImage erase = plat::testkit::Grab(Extra(TExtendedKey::Erase));
    const InkBox arrow = InkOf(erase);
    ASSERT_TRUE(arrow.Any());
    EXPECT_GE(arrow.Width(), 5);
    EXPECT_GT(arrow.Width(), arrow.Height() * 3 / 2) << arrow.Width() << " x " << arrow.Height();

    const TImage minus = plat::testkit::Grab(Extra(TExtendedKey::MemorySubtract));
    const InkBox mMinus = InkOf(minus);
    ASSERT_TRUE(mMinus.Any());
    const TImage plus = plat::testkit::Grab(Extra(TExtendedKey::MemoryAdd));
    const InkBox mPlus = InkOf(plus);
    ASSERT_TRUE(mPlus.Any());
    // The "M" stands as high as the whole caption; the last column of ink,
    // the end of the minus, is a stroke a pixel or two thick.
    EXPECT_GE(InkRowsAt(minus, mMinus.left), mMinus.Height() - 2);
    EXPECT_LE(InkRowsAt(minus, mMinus.right), 2);
    EXPECT_GE(mMinus.Width(), 8);
    // "M+" has a vertical stroke in its sign; "M−" none.
    int tallest = 0;
    for (int x = mPlus.left + mPlus.Width() / 2 + 1; x < mPlus.right; ++x)
        tallest = std::max(tallest, InkRowsAt(plus, x));
    EXPECT_GE(tallest, 4);
    tallest = 0;
    for (int x = mMinus.left + mMinus.Width() * 2 / 3; x <= mMinus.right; ++x)
        tallest = std::max(tallest, InkRowsAt(minus, x));
    EXPECT_LE(tallest, 2);

    // Captions of code page 1251 characters are drawn as well.
    for (TExtendedKey k : {TExtendedKey::Negate, TExtendedKey::Percent, TExtendedKey::MemoryClear}) {
        EXPECT_TRUE(InkOf(plat::testkit::Grab(Extra(k))).Any()) << int(k);
    }
}

// Regression: Wine's GDI+ wrapped the two-letter captions for want of width
// (the second letter below the key's edge), and kept on one line cut them
// after the "M". Both letters stand side by side within the key.
TEST_F(ExtendedKeypadPaint, TwoLetterCaptionsStayOnOneLine) {
    BuildExtended();
    plat::testkit::ParkPointer();
    for (TExtendedKey k : {TExtendedKey::MemoryClear, TExtendedKey::MemoryRecall, TExtendedKey::MemoryAdd,
                           TExtendedKey::MemorySubtract}) {
        SCOPED_TRACE(int(k));
        const TImage image = plat::testkit::Grab(Extra(k));
        const InkBox ink = InkOf(image);
        ASSERT_TRUE(ink.Any());
        // Two glyphs wide, one line high, and centred on the key.
        EXPECT_GE(ink.Width(), 12);
        EXPECT_LE(ink.Height(), image.Height - 4);
        EXPECT_LE(std::abs((ink.left + ink.right) - (image.Width - 1)), 4);
    }
}

// "M" at the display's left end while the memory holds a value, as
// desktop calculators show it; the display's text starts after it.
TEST_F(ExtendedKeypadPaint, MemoryMarkWhileTheMemoryHoldsAValue) {
    TVexaOrmic& k = BuildExtended();
    plat::PControl* mark = k.MemoryMark;
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->Parent(), k.Display);
    EXPECT_EQ(mark->Left(), 0);
    EXPECT_EQ(k.Display->LeftMargin(), mark->Width());
    const auto marked = [&] {
        plat::testkit::ProcessEvents();
        return InkOf(plat::testkit::Grab(mark), 0).Any();
    };
    EXPECT_FALSE(marked());
    ClickSequence(k, "5a");
    EXPECT_TRUE(marked());
    ClickSequence(k, "s");
    EXPECT_TRUE(marked()) << "a memory holding 0 still holds a value";
    ClickSequence(k, "c");
    EXPECT_FALSE(marked());
}

}  // namespace
