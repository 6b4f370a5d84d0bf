// SPDX-License-Identifier: MIT
// The OrmicAmountEdit control's settings as a Win32 program sets them, by
// messages in the dialog of control_test.rc: places and their rounding, the
// separators, the limits, read-only, operator-first input, the keypad's
// opening options and the extended keys with the memory of one dialog.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "control_form.h"
#include "msaa_tree.h"

namespace {

using namespace control_test;

// Checks the amount control's settings by sending its messages to the fields of a live dialog and
// reading back the text, the value, the options and the counts its parent keeps. The helpers up
// here wrap the messages and find the keypad's display and keys by role and name among the
// accessible objects of the thread. A test sets its options first, then drives the field through
// Type, Key and Pump, and compares the outcome. The counts in heard start at zero in SetUp and add
// up through the steps of one test.
LRESULT Options(HWND control, UINT mask, UINT bits) { return SendMessageW(control, OAM_SETOPTIONS, mask, bits); }

// The message takes the address of a double, not the number itself. SendMessageW returns after the
// control has dealt with it, so the address of the parameter is good for the whole call.
bool SetValue(HWND control, double value) {
    return SendMessageW(control, OAM_SETVALUE, 0, reinterpret_cast<LPARAM>(&value)) != 0;
}

// The two limits travel as an array with the minimum first. The answer is false when the control
// refuses them, as it does for a limit that is not a number.
bool SetRange(HWND control, double minimum, double maximum) {
    const double range[2] = {minimum, maximum};
    return SendMessageW(control, OAM_SETRANGE, 0, reinterpret_cast<LPARAM>(range)) != 0;
}

// What a screen reader hears as the description of the field's edit.
std::wstring Description(HWND control) {
    // A failure gives a text that differs from the empty one. The tests compare with L"" to prove
    // that there is no description, and a missing object must not pass for that.
    IAccessible* a = nullptr;
    if (AccessibleObjectFromWindow(EditOf(control), OBJID_CLIENT, __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&a)) != S_OK)
        return L"<no object>";
    msaa::Acc held(a);
    return msaa::Text(a, &IAccessible::get_accDescription);
}

// The shown object of the thread's windows with this role and name; null
// when there is none.
IAccessible* Shown(const std::vector<msaa::Node>& tree, long role, const std::wstring& name) {
    // The first match wins, and a hidden object of the same role and name is passed over. The
    // answer is the raw pointer out of the node, so a caller keeps the tree in a variable for as
    // long as it uses the object.
    for (const msaa::Node& node : tree)
        if (node.role == role && node.name == name && node.Shown()) return node.acc.get();
    return nullptr;
}

// The text of the open keypad's display, read through its accessible object.
std::wstring DisplayText() {
    // The tree is read anew on each call, because the keypad opens and closes between calls. It
    // has to outlive the use of display below.
    const std::vector<msaa::Node> tree = msaa::ReadThread(GetCurrentThreadId());
    IAccessible* display = Shown(tree, ROLE_SYSTEM_TEXT, L"Выражение");
    HWND window = nullptr;
    // Three failures end in one marker: no display shown, no window behind the object, or a null
    // window. An open but empty display gives L"" instead, which the tests expect in places.
    if (!display || WindowFromAccessibleObject(display, &window) != S_OK || !window) return L"<no display>";
    wchar_t text[64] = {};
    GetWindowTextW(window, text, 64);
    return text;
}

// Presses the shown keypad key of that accessible name, as a screen reader's
// user does (its default action).
bool Press(HWND dialog, const std::wstring& name) {
    // False means that no such key is shown or that it refused the action. After a success the
    // pump runs for 100 ms, so that the caller reads the display with the key's work done.
    const std::vector<msaa::Node> tree = msaa::ReadThread(GetCurrentThreadId());
    IAccessible* key = Shown(tree, ROLE_SYSTEM_PUSHBUTTON, name);
    if (!key || key->accDoDefaultAction(msaa::Self()) != S_OK) return false;
    Pump(dialog, 100);
    return true;
}

// Adds to Form the two moves most tests here share. Both work on the fixture's own dialog, so a
// test with a second dialog has to send its focus messages itself.
class Settings : public Form {
protected:
    // The field focused with its text selected, as the dialog's Tab leaves it.
    void Focus(HWND field) {
        // With TRUE as the last argument the first one is a window handle, not a direction. The
        // dialog then moves the focus by its own rules, which include selecting an edit's text; a
        // bare SetFocus would leave the selection as it was.
        SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(field), TRUE);
        Pump(dialog);
    }
    // Typed into the field over its whole text, then Tab to the next control.
    void TypeAndLeave(HWND field, const wchar_t* text) {
        // Relies on the selection made by Focus: the first character replaces the old text and the
        // rest follow it. The Tab goes through the dialog's loop, so the field is left as a user
        // leaves it.
        Focus(field);
        Type(dialog, text);
        Key(dialog, VK_TAB);
    }
};

// A tie is judged on the double, not on the typed digits. 0.125 and 0.375 are exact, so they go to
// the even digit: 0.12 and 0.38. The double nearest 0.005 lies a little above the tie and gives
// 0.01; the one nearest 2.675 lies a little below and gives 2.67.
TEST_F(Settings, TypedValuesAreRoundedHalfToEvenWhenTheFieldIsLeft) {
    struct {
        int decimals;
        const wchar_t* typed;
        const wchar_t* shown;
        double value;
    } const cases[] = {
        {2, L"0.125", L"0.12", 0.12},
        {2, L"0.375", L"0.38", 0.38},
        {2, L"0.005", L"0.01", 0.01},
        {2, L"-0.005", L"-0.01", -0.01},
        {2, L"2.675", L"2.67", 2.67},
        {2, L"1.5", L"1.50", 1.5},
        {0, L"2.5", L"2", 2},
        {0, L"3.5", L"4", 4},
        {-1, L"0.125", L"0.125", 0.125},
    };
    for (const auto& c : cases) {
        // The cast through INT_PTR keeps the sign, so that -1 arrives as -1 in a 64-bit WPARAM
        // too.
        EXPECT_TRUE(SendMessageW(first, OAM_SETDECIMALS, WPARAM(INT_PTR(c.decimals)), 0));
        EXPECT_EQ(SendMessageW(first, OAM_GETDECIMALS, 0, 0), c.decimals);
        Focus(first);
        Type(dialog, c.typed);
        // Rounding belongs to leaving the field: the text must still be as typed here, for example
        // 2.675 with two places set.
        EXPECT_EQ(TextOf(first), c.typed) << "no digit dropped while typing";
        Key(dialog, VK_TAB);
        EXPECT_TRUE(Within(second)) << "Tab left the field";
        EXPECT_EQ(TextOf(first), c.shown) << c.decimals;
        // The value is rounded together with the text. After 0.125 with two places the field
        // answers 0.12, not the number that was typed.
        EXPECT_EQ(ValueOf(first), c.value) << c.decimals;
    }
    // Places are taken within -1 (as computed) and the most a double has.
    SendMessageW(first, OAM_SETDECIMALS, WPARAM(INT_PTR(-7)), 0);
    EXPECT_EQ(SendMessageW(first, OAM_GETDECIMALS, 0, 0), -1);
    SendMessageW(first, OAM_SETDECIMALS, 100000, 0);
    EXPECT_EQ(SendMessageW(first, OAM_GETDECIMALS, 0, 0), 323);
    EXPECT_EQ(heard.closed, 0);
}

// Follows one field through a change of marks: a comma for decimals with a grouping space, then a
// point with a grouping comma, then the locale's marks. The value must survive each rewrite of the
// text.
TEST_F(Settings, AGroupedDisplayWithExplicitSeparators) {
    // The answer packs both marks: the decimal one in the low word, the grouping one in the high
    // word.
    EXPECT_EQ(SendMessageW(first, OAM_GETSEPARATORS, 0, 0), MAKELRESULT(L'.', L','));
    EXPECT_EQ(SendMessageW(first, OAM_GETOPTIONS, 0, 0), 0);
    EXPECT_TRUE(SendMessageW(first, OAM_SETSEPARATORS, L',', L' '));
    // A plain space was asked for, but a no-break space comes back, and the grouped texts below
    // are written with it as well.
    EXPECT_EQ(SendMessageW(first, OAM_GETSEPARATORS, 0, 0), MAKELRESULT(L',', L'\u00A0'));
    // The answer is 0 although the bit is now set, so it does not report the new options; the next
    // line asks for those.
    EXPECT_EQ(Options(first, OAO_GROUPSEPARATOR, OAO_GROUPSEPARATOR), 0);
    EXPECT_EQ(SendMessageW(first, OAM_GETOPTIONS, 0, 0), OAO_GROUPSEPARATOR);
    SendMessageW(first, OAM_SETDECIMALS, 2, 0);

    EXPECT_TRUE(SetValue(first, 1234567.5));
    EXPECT_EQ(TextOf(first), L"1\u00A0234\u00A0567,50");
    EXPECT_EQ(ValueOf(first), 1234567.5);
    EXPECT_EQ(heard.changed[0], 1);
    struct {
        const wchar_t* text;
        double value;
    } const forms[] = {{L"7654321.25", 7654321.25}, {L"2\u00A0345,5", 2345.5}, {L"-0,75", -0.75}};
    // Reading is wider than writing. A point is taken as the decimal mark even while the comma is
    // set, and grouping marks may be there or not.
    for (const auto& f : forms) {
        EXPECT_TRUE(SetWindowTextW(first, f.text));
        EXPECT_EQ(ValueOf(first), f.value);
    }
    TypeAndLeave(first, L"98765,4");
    // Leaving the field puts in the grouping and fills up to two places: 98765,4 becomes 98
    // 765,40.
    EXPECT_EQ(TextOf(first), L"98\u00A0765,40");
    EXPECT_EQ(ValueOf(first), 98765.4);

    // Marks the field cannot write are refused, the separators kept.
    for (const auto& [decimal, group] : {std::pair{L';', L' '}, {L',', L','}, {L',', L'x'}, {L'.', 0}})
        EXPECT_FALSE(SendMessageW(first, OAM_SETSEPARATORS, decimal, group));
    // The refused pairs were an unknown decimal mark, one mark for both uses, a letter for
    // grouping, and a zero for the grouping mark alone. Zero for both is a different request, made
    // further down.
    EXPECT_EQ(SendMessageW(first, OAM_GETSEPARATORS, 0, 0), MAKELRESULT(L',', L'\u00A0'));
    // The same value, written anew in the other form.
    EXPECT_TRUE(SendMessageW(first, OAM_SETSEPARATORS, L'.', L','));
    EXPECT_EQ(TextOf(first), L"98,765.40");
    EXPECT_EQ(ValueOf(first), 98765.4);
    // The user's locale, when asked for (Wine's prefix: English, "." and ",").
    EXPECT_TRUE(SendMessageW(first, OAM_SETSEPARATORS, 0, 0));
    EXPECT_EQ(ValueOf(first), 98765.4);
    EXPECT_EQ(heard.changed[1], 0) << "the second field keeps its own settings";
    EXPECT_EQ(TextOf(second), L"2.5");
}

// A refused number leaves text and value apart: the field shows what was typed while OAM_GETVALUE
// goes on answering the last accepted value. The description tells a screen reader user about it.
TEST_F(Settings, AValueOutsideTheLimitsIsRefusedAndDescribed) {
    EXPECT_TRUE(SetRange(first, 0, 100));
    double range[2] = {};
    EXPECT_TRUE(SendMessageW(first, OAM_GETRANGE, 0, reinterpret_cast<LPARAM>(range)));
    EXPECT_EQ(range[0], 0.0);
    EXPECT_EQ(range[1], 100.0);
    EXPECT_TRUE(SetValue(first, 50));
    EXPECT_EQ(heard.changed[0], 1);
    EXPECT_EQ(Description(first), L"");

    // A digit typed after "50": 500 is outside, shown as typed, never clamped.
    Focus(first);
    // Focus selected the whole text, so the caret is set behind "50" first. Otherwise the "0"
    // would replace the text and give 0, which is inside the limits.
    SendMessageW(first, EM_SETSEL, 2, 2);
    Type(dialog, L"0");
    EXPECT_EQ(TextOf(first), L"500");
    EXPECT_EQ(ValueOf(first), 50.0);
    EXPECT_EQ(heard.changed[0], 1) << "no OAN_VALUECHANGED for a refused value";
    // A search with rfind from position 0 can match at the very start alone, so this checks how
    // the description begins and leaves open what follows.
    EXPECT_EQ(Description(first).rfind(L"Значение вне допустимых пределов от 0 до 100", 0), 0u) << "description";
    Key(dialog, VK_TAB);
    EXPECT_EQ(ValueOf(first), 50.0);
    EXPECT_EQ(TextOf(first), L"500");

    // The two ways in differ. A window text outside the limits is accepted and shown, with the
    // value kept at 50; OAM_SETVALUE with 200 fails and leaves the text "-1" alone.
    EXPECT_TRUE(SetWindowTextW(first, L"-1"));
    EXPECT_EQ(ValueOf(first), 50.0);
    EXPECT_EQ(heard.changed[0], 1);
    EXPECT_FALSE(SetValue(first, 200)) << "OAM_SETVALUE refuses a value outside";
    EXPECT_EQ(TextOf(first), L"-1");

    TypeAndLeave(first, L"75");
    EXPECT_EQ(ValueOf(first), 75.0);
    // The first change was the 50 set above. Typing "75" over the text passes through 7, which is
    // inside the limits and counts as a value of its own.
    EXPECT_EQ(heard.changed[0], 3) << "7, then 75";
    EXPECT_EQ(Description(first), L"") << "back inside: no description";

    // A maximum below the minimum is the minimum; no number is no limit.
    EXPECT_TRUE(SetRange(first, 10, 5));
    EXPECT_TRUE(SendMessageW(first, OAM_GETRANGE, 0, reinterpret_cast<LPARAM>(range)));
    EXPECT_EQ(range[1], 10.0);
    EXPECT_FALSE(SetRange(first, std::nan(""), 1));
    EXPECT_FALSE(SendMessageW(first, OAM_SETRANGE, 0, 0));
    EXPECT_FALSE(SendMessageW(first, OAM_GETRANGE, 0, 0));
    // The widest limits of a double let the 75 in again after 10 to 10, so no description may
    // remain.
    EXPECT_TRUE(SetRange(first, -DBL_MAX, DBL_MAX));
    EXPECT_EQ(Description(first), L"");
}

// Tries each way past read-only: F4, the message, typing, and disabling and enabling the control.
// It then takes the state off to show that typing works again.
TEST_F(Settings, ReadOnlyKeepsTheTextAndTheKeypadClosed) {
    ASSERT_TRUE(SetValue(first, 5));
    EXPECT_TRUE(SendMessageW(first, EM_SETREADONLY, TRUE, 0));
    // The style bit is read from the control itself, not from the edit inside it, since that is
    // where a program looks.
    EXPECT_TRUE(GetWindowLongPtrW(first, GWL_STYLE) & ES_READONLY);
    Focus(first);
    Key(dialog, VK_F4);
    Pump(dialog, 150);
    EXPECT_FALSE(SendMessageW(first, OAM_ISKEYPADSHOWN, 0, 0));
    EXPECT_FALSE(SendMessageW(first, OAM_SHOWKEYPAD, TRUE, 0));
    EXPECT_EQ(heard.shown, 0);
    Type(dialog, L"9");
    EXPECT_EQ(TextOf(first), L"5");
    // Disabled and enabled again, the icon button stays off.
    EnableWindow(first, FALSE);
    EnableWindow(first, TRUE);
    EXPECT_FALSE(SendMessageW(first, OAM_SHOWKEYPAD, TRUE, 0));
    EXPECT_EQ(heard.shown, 0);

    EXPECT_TRUE(SendMessageW(first, EM_SETREADONLY, FALSE, 0));
    EXPECT_FALSE(GetWindowLongPtrW(first, GWL_STYLE) & ES_READONLY);
    Focus(first);
    Type(dialog, L"9");
    EXPECT_EQ(TextOf(first), L"9");
    // One change from the 5 set at the start and one from this 9. The 9 typed while read-only
    // added none.
    EXPECT_EQ(heard.changed[0], 2);

    // The style at creation.
    HWND made = CreateWindowExW(0, ORMIC_AMOUNTEDIT_CLASSW, L"3", WS_CHILD | WS_VISIBLE | ES_READONLY, 10, 100, 120, 22,
                                dialog, nullptr, nullptr, nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(SendMessageW(made, OAM_SHOWKEYPAD, TRUE, 0));
    EXPECT_FALSE(SendMessageW(made, OAM_ISKEYPADSHOWN, 0, 0));
    // Read-only stops the user's input, not the first value: the window text "3" is still taken at
    // creation.
    EXPECT_EQ(ValueOf(made), 3.0);
    DestroyWindow(made);
}

// The text is joined to the value the field had before, by the usual precedence: 100 with "-2*3"
// is 100-2*3 = 94, neither 294 nor the plain number -6.
TEST_F(Settings, AnOperatorFirstTextIsAppliedWhenTheFieldIsLeft) {
    Options(first, OAO_OPERATORFIRST, OAO_OPERATORFIRST);
    struct {
        const wchar_t* typed;
        double value;
        const wchar_t* shown;
    } const cases[] = {{L"+10", 110, L"110"}, {L"/2", 50, L"50"}, {L"*1.2", 120, L"120"}, {L"-2*3", 94, L"94"}};
    for (const auto& c : cases) {
        // Each case starts from 100 again, because the one before left its result in the field.
        // The count is taken after this, so that setting 100 is not part of it.
        ASSERT_TRUE(SetValue(first, 100));
        const int before = heard.changed[0];
        Focus(first);
        Type(dialog, c.typed);
        EXPECT_EQ(TextOf(first), c.typed) << "nothing happens while typing";
        // Half of "-2*3" is a valid number by itself, yet with this option the value must stay 100
        // until the Tab.
        EXPECT_EQ(ValueOf(first), 100.0);
        Key(dialog, VK_TAB);
        EXPECT_EQ(ValueOf(first), c.value);
        EXPECT_EQ(TextOf(first), c.shown);
        EXPECT_EQ(heard.changed[0] - before, 1);
    }
    // A wrong one is reported as the keypad's "=" reports it, and stays.
    heard.notifyAnswer = 1;
    // The parent answers 1, so no box is due. The watcher starts before the mistake is made, and
    // would answer a box that came all the same instead of letting it halt the test.
    TBoxWatch watch;
    ASSERT_TRUE(SetValue(first, 100));
    TypeAndLeave(first, L"+*2");
    Pump(dialog, 200);
    EXPECT_EQ(heard.notified, 1);
    EXPECT_EQ(heard.notice.line, 1);
    // The star is the second character of "+*2". Counted with the 100 put in front of it, it would
    // be the fifth.
    EXPECT_EQ(heard.notice.column, 2) << "counted in the field's text";
    EXPECT_EQ(std::wstring(heard.notice.message).rfind(L"Ошибка синтаксиса", 0), 0u);
    EXPECT_EQ(watch.boxes, 0);
    EXPECT_EQ(TextOf(first), L"+*2");
    EXPECT_EQ(ValueOf(first), 100.0);
    EXPECT_EQ(heard.closed, 0);
}

TEST_F(Settings, TheKeypadOpensWithTheValueOrOnAnOperator) {
    // Opened by message: characters typed straight into the field later come
    // without a key press of their own, which an F4 done with would take.
    ASSERT_TRUE(SetValue(first, 42));
    SendMessageW(first, OAM_SHOWKEYPAD, TRUE, 0);
    Pump(dialog, 150);
    EXPECT_EQ(DisplayText(), L"") << "by default the display starts empty";
    SendMessageW(first, OAM_SHOWKEYPAD, FALSE, 0);

    Options(first, OAO_KEYPADSTARTSWITHVALUE, OAO_KEYPADSTARTSWITHVALUE);
    SendMessageW(first, OAM_SHOWKEYPAD, TRUE, 0);
    Pump(dialog, 150);
    EXPECT_EQ(DisplayText(), L"42");
    SendMessageW(first, OAM_SHOWKEYPAD, FALSE, 0);

    // The mask names both options and the bits only one, so this clears the start with the value
    // and sets the opening on an operator in one call.
    Options(first, OAO_KEYPADSTARTSWITHVALUE | OAO_KEYPADONOPERATOR, OAO_KEYPADONOPERATOR);
    Focus(first);
    // The caret goes behind "42", because a "+" typed over the selection that Focus makes would
    // replace the number.
    SendMessageW(first, EM_SETSEL, 2, 2);
    Type(dialog, L"+");
    Pump(dialog, 150);
    ASSERT_TRUE(SendMessageW(first, OAM_ISKEYPADSHOWN, 0, 0));
    EXPECT_EQ(DisplayText(), L"42+");
    // Type asks for the focused window at each character, so the 8 lands in the keypad's display,
    // which took the focus on opening. Enter then works out 42+8.
    Type(dialog, L"8");
    Key(dialog, VK_RETURN);
    EXPECT_EQ(ValueOf(first), 50.0);
    EXPECT_EQ(TextOf(first), L"50");
    EXPECT_EQ(heard.closed, 0);
}

// The memory is filled from one field and recalled in the other, then looked for from a second
// dialog, where it must not be found.
TEST_F(Settings, TheExtendedKeysShareOneMemoryPerDialog) {
    const wchar_t* const names[] = {L"Стереть последний символ", L"Сменить знак",      L"Процент",
                                    L"Очистить память",          L"Вызвать из памяти", L"Добавить в память",
                                    L"Вычесть из памяти"};
    OpenKeypad(first);
    for (const wchar_t* name : names)
        EXPECT_EQ(Shown(msaa::ReadThread(GetCurrentThreadId()), ROLE_SYSTEM_PUSHBUTTON, name), nullptr)
            << "the default keypad stays as it is";
    Key(dialog, VK_ESCAPE);

    for (HWND field : {first, second}) {
        EXPECT_EQ(Options(field, OAO_EXTENDEDKEYS, OAO_EXTENDEDKEYS), 0);
        EXPECT_EQ(SendMessageW(field, OAM_GETOPTIONS, 0, 0), OAO_EXTENDEDKEYS);
    }
    OpenKeypad(first);
    {
        const std::vector<msaa::Node> tree = msaa::ReadThread(GetCurrentThreadId());
        for (const wchar_t* name : names)
            EXPECT_NE(Shown(tree, ROLE_SYSTEM_PUSHBUTTON, name), nullptr)
                << std::string(name, name + wcslen(name)).c_str();
    }
    Type(dialog, L"7");
    EXPECT_EQ(DisplayText(), L"7");
    EXPECT_TRUE(Press(dialog, L"Добавить в память"));
    // Escape closes the keypad without handing the 7 to the first field; the memory has to outlast
    // that.
    Key(dialog, VK_ESCAPE);

    OpenKeypad(second);
    // The display is emptied and checked first, so that the 7 seen after the recall can come from
    // the memory alone.
    EXPECT_TRUE(Press(dialog, L"Очистить"));
    EXPECT_EQ(DisplayText(), L"");
    EXPECT_TRUE(Press(dialog, L"Вызвать из памяти"));
    EXPECT_EQ(DisplayText(), L"7") << "M+ in the first field, MR in the second";
    EXPECT_TRUE(Press(dialog, L"="));
    EXPECT_EQ(ValueOf(second), 7.0);

    // Another dialog has a memory of its own.
    HWND other = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_FORM), nullptr, FormProc, 0);
    ASSERT_NE(other, nullptr);
    HWND foreign = GetDlgItem(other, IDC_FIRST);
    Options(foreign, OAO_EXTENDEDKEYS, OAO_EXTENDEDKEYS);
    // Type and Key post to the focused window, and the pump needs the dialog that owns it. So the
    // new dialog is brought to the front, and from here on the calls pass other instead of the
    // fixture's dialog.
    SetForegroundWindow(other);
    Pump(other, 150);
    SendMessageW(other, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(foreign), TRUE);
    Pump(other);
    Key(other, VK_F4);
    Pump(other, 150);
    ASSERT_TRUE(SendMessageW(foreign, OAM_ISKEYPADSHOWN, 0, 0));
    EXPECT_TRUE(Press(other, L"Вызвать из памяти"));
    EXPECT_NE(DisplayText(), L"7");
    Key(other, VK_ESCAPE);
    // The fixture knows nothing of this dialog and TearDown destroys its own one alone, so it has
    // to go here.
    DestroyWindow(other);
    Pump(dialog);
}

}  // namespace
