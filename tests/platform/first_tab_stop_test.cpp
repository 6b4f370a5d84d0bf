// SPDX-License-Identifier: MIT
// The first tab stop of a form's tree, an edit's selection, the folding of
// pasted characters the code page lacks and the beep's test hook, on real
// controls of either backend.
#include <string>
#include <vector>

#include "fixture.h"
#include "platform/pasted_chars.h"

namespace plat {
namespace {

using FirstTabStopTest = FormTest;

TEST_F(FirstTabStopTest, TabPositionsFirstThenCreationOrderPassingOverWhatTabSkips) {
    PControl* panel = PControl::CreatePanel(form);  // no tab stop itself
    panel->SetBounds(0, 0, 200, 100);
    PControl* hidden = PControl::CreateEdit(panel);
    hidden->SetVisible(false);
    PControl* disabled = PControl::CreateEdit(panel);
    disabled->SetEnabled(false);
    PControl* skipped = PControl::CreateEdit(panel);
    skipped->SetTabOrder(-1);
    PControl* inPanel = PControl::CreateEdit(panel);
    PControl* later = PControl::CreateEdit(form);
    ShowAndActivate();

    // Depth first: the panel's first reachable edit comes before the later one.
    EXPECT_EQ(form->FirstTabStop(), inPanel);
    EXPECT_EQ(panel->FirstTabStop(), inPanel);
    EXPECT_EQ(inPanel->FirstTabStop(), inPanel);
    EXPECT_EQ(skipped->FirstTabStop(), nullptr);
    // A tab position puts a sibling first.
    later->SetTabOrder(1);
    EXPECT_EQ(form->FirstTabStop(), later);
    later->SetVisible(false);
    EXPECT_EQ(form->FirstTabStop(), inPanel);
    inPanel->SetEnabled(false);
    EXPECT_EQ(form->FirstTabStop(), nullptr);
}

using SelectionTest = FormTest;

TEST_F(SelectionTest, SelectsWithinTheTextAndReportsTheLength) {
    PControl* edit = PControl::CreateEdit(form);
    edit->SetText("12345");
    ShowAndActivate();
    struct {
        int Start, Length;
        int Caret, Selected;  // as read back
    } const cases[] = {
        {1, 3, 1, 3}, {0, 5, 0, 5}, {2, 0, 2, 0}, {3, 10, 3, 2}, {9, 2, 5, 0}, {-4, 2, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Start) + "," + std::to_string(c.Length));
        edit->SetSelection(c.Start, c.Length);
        EXPECT_EQ(edit->CaretPos(), c.Caret);
        EXPECT_EQ(edit->SelectionLength(), c.Selected);
    }
    edit->SetCaretPos(4);
    EXPECT_EQ(edit->SelectionLength(), 0);
    // Typing replaces a selection.
    edit->SetSelection(0, 5);
    testkit::TypeText(edit, "7");
    testkit::ProcessEvents();
    EXPECT_EQ(edit->Text(), "7");
}

TEST(PastedChars, FoldedWhereTheCodePageHasNoPlaceAndKeptOtherwise) {
    struct {
        char16_t In, Out;
    } const cases[] = {
        {u'\u00a0', u'\u00a0'}, {u'\u2009', u'\u00a0'}, {u'\u202f', u'\u00a0'}, {u'\u2007', u'\u00a0'},
        {u'\u3000', u'\u00a0'}, {u'\u1680', u'\u00a0'}, {u'\u2212', u'-'},      {u'\u2010', u'-'},
        {u'\u2011', u'-'},      {u'\u2012', u'-'},      {u'\u2013', u'-'},      {u'\ufe63', u'-'},
        {u'\uff0d', u'-'},      {u'\u20bd', u'\u00a4'}, {u'\u00a3', u'\u00a4'}, {u'\u00a5', u'\u00a4'},
        {u'\u20b9', u'\u00a4'}, {u'\uffe5', u'\u00a4'}, {u'\u20ac', u'\u20ac'}, {u'$', u'$'},
        {u'\u00a4', u'\u00a4'}, {u' ', u' '},           {u'5', u'5'},           {u',', u','},
        {u'\u0436', u'\u0436'}, {u'\u2014', u'\u2014'}, {u'\u200b', u'\u200b'}, {u'\u20c1', u'\u20c1'},
    };
    for (const auto& c : cases) EXPECT_EQ(int(FoldPastedChar(c.In)), int(c.Out)) << std::hex << int(c.In);
}

TEST(Beep, TheTestHookCountsInsteadOfSounding) {
    int beeps = 0;
    SetBeepHook([&] { ++beeps; });
    Beep();
    Beep();
    EXPECT_EQ(beeps, 2);
    SetBeepHook(nullptr);
    Beep();  // the system's own sound, which the count no longer sees
    EXPECT_EQ(beeps, 2);
}

}  // namespace
}  // namespace plat
