// SPDX-License-Identifier: MIT
// The edit's Win32 behaviours: a zeroed key never reaches the widget, every
// SetText reports exactly one change, the cue banner hides while focused,
// margins keep text clear of children, children sit inside the border.
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "qt_fixture.h"

namespace plat {
namespace {

class EditTest : public QtFormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        edit = PControl::CreateEdit(form);
        edit->SetBounds(10, 10, 120, 22);
        other = PControl::CreateEdit(form);
        other->SetBounds(10, 50, 120, 22);
        ShowAndActivate();
    }
    QLineEdit* Line(PControl* c) { return static_cast<QLineEdit*>(W(c)); }
    PControl* edit = nullptr;
    PControl* other = nullptr;
};

TEST_F(EditTest, ZeroedKeyDownIsSwallowed) {
    edit->OnKeyDown = [](PControl*, int& key, uint32_t) {
        if (key == '5' || key == VK_BACK) key = 0;
    };
    edit->SetFocus();
    QTest::keyClicks(W(edit), "15x5");
    EXPECT_EQ(edit->Text(), "1x");
    QTest::keyClick(W(edit), Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), "1x");
}

TEST_F(EditTest, ChangedKeyReachesTheWidgetAsTheNewKey) {
    // A zeroed character is swallowed too; a replaced one is typed instead.
    edit->OnChar = [](PControl*, char& ch, uint32_t) {
        if (ch == ',') ch = '.';
        if (ch == 'q') ch = 0;
    };
    edit->SetFocus();
    QTest::keyClicks(W(edit), "1,5q");
    EXPECT_EQ(edit->Text(), "1.5");
}

TEST_F(EditTest, EverySetTextReportsExactlyOneChange) {
    int changes = 0;
    edit->OnChange = [&](PControl*) { ++changes; };
    edit->SetText("12");
    EXPECT_EQ(changes, 1);
    edit->SetText("12");  // unchanged text: still one
    EXPECT_EQ(changes, 2);
    edit->SetText("");
    EXPECT_EQ(changes, 3);
    edit->SetFocus();
    QTest::keyClicks(W(edit), "34");  // the user's changes: one per keystroke
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(edit->Text(), "34");
}

TEST_F(EditTest, SetTextFromTheChangeHandlerRevertsOnce) {
    // The filter pattern: a rejected text is put back from within the handler.
    int changes = 0;
    edit->OnChange = [&](PControl* c) {
        ++changes;
        if (c->Text().find('x') != std::string::npos) c->SetText("ok");
    };
    edit->SetFocus();
    QTest::keyClicks(W(edit), "x");
    EXPECT_EQ(edit->Text(), "ok");
    EXPECT_EQ(changes, 2);
}

// Grey pixels of the cue text in the edit's picture.
int GreyPixels(QWidget* w) {
    const QImage img = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 3; x < img.width() - 3; ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() < 200 && c.red() > 60 && std::abs(c.red() - c.blue()) < 30 && y > 3 && y < img.height() - 3)
                ++n;
        }
    return n;
}

TEST_F(EditTest, CueBannerShowsOnlyWithoutFocusAndText) {
    edit->SetCueBanner("   Enter");
    other->SetFocus();
    ASSERT_FALSE(edit->Focused());
    EXPECT_GT(GreyPixels(W(edit)), 5);
    edit->SetFocus();
    ASSERT_TRUE(edit->Focused());
    EXPECT_EQ(GreyPixels(W(edit)), 0);
    // With text, the edit looks as it would without any cue.
    other->SetFocus();
    edit->SetText("1");
    const QImage withCue = W(edit)->grab().toImage();
    edit->SetCueBanner("");
    EXPECT_EQ(W(edit)->grab().toImage(), withCue);
}

TEST_F(EditTest, ChildrenSitInsideTheBorderAndMarginsKeepTextClear) {
    PControl* button = PControl::CreateButton(edit, "");
    button->SetWidth(22);
    button->SetAlign(TAlign::Right);
    PControl* pane = PControl::CreatePaintBox(edit);
    pane->SetWidth(edit->ClientHeight());
    pane->SetAlign(TAlign::Left);
    EXPECT_EQ(edit->ClientWidth(), 116);
    EXPECT_EQ(edit->ClientHeight(), 18);
    EXPECT_EQ(button->BoundsRect(), (TRect{94, 0, 116, 18}));
    EXPECT_EQ(W(button)->geometry(), QRect(96, 2, 22, 18));  // client origin is 2 pixels in
    EXPECT_EQ(pane->BoundsRect(), (TRect{0, 0, 18, 18}));
    edit->SetRightMargin(22);
    edit->SetLeftMargin(20);
    EXPECT_EQ(edit->RightMargin(), 22);
    EXPECT_EQ(Line(edit)->textMargins(), QMargins(20, 0, 22, 0));
    // The screen position of a child's client origin.
    const TPoint s = button->ClientToScreen({0, 0});
    const TPoint e = edit->ClientToScreen({94, 0});
    EXPECT_EQ(s, e);
    EXPECT_EQ(edit->ScreenToClient(e), (TPoint{94, 0}));
}

TEST_F(EditTest, CaretLengthLimitAndMask) {
    edit->SetText("12345");
    edit->SetCaretPos(2);
    EXPECT_EQ(edit->CaretPos(), 2);
    edit->SetMaxLength(3);
    EXPECT_EQ(edit->Text(), "12345");  // a lower limit does not cut the text
    edit->SetText("");
    edit->SetFocus();
    QTest::keyClicks(W(edit), "98765");
    EXPECT_EQ(edit->Text(), "987");
    // A programmatic text over the limit stays, and the user may shorten it.
    edit->SetText("12345");
    edit->SetCaretPos(5);
    QTest::keyClick(W(edit), Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), "1234");
    QTest::keyClicks(W(edit), "9");
    EXPECT_EQ(edit->Text(), "1234");
    EXPECT_EQ(edit->PasswordChar(), 0);
    edit->SetPasswordChar('*');
    EXPECT_EQ(Line(edit)->echoMode(), QLineEdit::Password);
    edit->SetPasswordChar(0);
    EXPECT_EQ(Line(edit)->echoMode(), QLineEdit::Normal);
}

TEST_F(EditTest, RussianTextCrossesTheEdgeInCodePage1251) {
    const std::string text = "\xD1\xF3\xEC\xEC\xE0";  // "Сумма" in code page 1251
    edit->SetText(text);
    EXPECT_EQ(Line(edit)->text(), QString::fromUtf8("Сумма"));
    EXPECT_EQ(edit->Text(), text);
}

}  // namespace
}  // namespace plat
