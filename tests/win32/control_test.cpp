// SPDX-License-Identifier: MIT
// The OrmicAmountEdit control of ormic.dll as a Win32 program uses it: in a
// dialog made from a template (control_test.rc), driven by messages through
// the dialog's own loop (IsDialogMessage), read back by its messages, its
// notifications and MSAA. Links the DLL's import library alone.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "control_form.h"
#include "msaa_tree.h"

namespace {

using namespace control_test;

// Checks the amount control from the outside, first in the fixture's dialog and then in a plain
// window: focus, text, value, change notices, the keypad, error reports, accessible names and
// creation. Input is posted and pumped through the dialog's loop, and the outcome is read by
// messages and from heard, where the parent counts what it was told. Wrong expressions also run
// through a global handler record and a thread that answers message boxes. The last test leaves
// windows aside and calls the evaluator's exported functions directly. Steps inside a test build
// on each other, so their order matters.
TEST_F(Form, TheTemplatesTextIsTheFirstValueWithoutAChange) {
    EXPECT_EQ(ValueOf(second), 2.5);
    EXPECT_EQ(TextOf(second), L"2.5");
    EXPECT_EQ(ValueOf(first), 0.0);
    EXPECT_EQ(TextOf(first), L"");
    EXPECT_EQ(heard.changed[1], 0);
}

// Walks the ring of first field, second field and button once forwards and once backwards. Each
// step starts where the last one ended, so a step put in or taken out shifts those after it.
TEST_F(Form, TabAndShiftTabMoveThroughBothFieldsAndTheButton) {
    ASSERT_TRUE(Within(first));
    // The field answers the dialog so that Tab comes to it, not to the dialog's navigation from
    // the edit deep inside it.
    MSG tab{GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
    EXPECT_TRUE(SendMessageW(GetFocus(), WM_GETDLGCODE, VK_TAB, reinterpret_cast<LPARAM>(&tab)) & DLGC_WANTTAB);
    struct {
        bool shift;
        HWND to;
        const char* what;
    } const steps[] = {
        {false, second, "Tab to the second field"},      {false, button, "Tab to the button"},
        {false, first, "Tab round to the first field"},  {true, button, "Shift+Tab back to the button"},
        {true, second, "Shift+Tab to the second field"}, {true, first, "Shift+Tab to the first field"},
    };
    for (const auto& s : steps) {
        Key(dialog, VK_TAB, s.shift);
        // The focus sits in the edit inside the control, not on the control itself. Within accepts
        // both, and so it fits the plain button too.
        EXPECT_TRUE(Within(s.to)) << s.what;
    }
    // Moving on to the OK button must not press it; a click would have been counted here.
    EXPECT_EQ(heard.closed, 0);
}

// Runs one field through a chain of steps in which each starts from the text and value the last
// one left. For example, the 4 typed behind "13" gives 134, so a new step in the middle changes
// what follows.
TEST_F(Form, ValueChangedOncePerRealChange) {
    const double nan = std::nan("");
    // Goes through the ANSI entry on purpose, and hands back the control's own answer. That answer
    // tells whether the text was accepted, not whether the value changed: "12" set twice is TRUE
    // both times with one notice.
    auto setText = [this](const char* t) { return SendMessageA(first, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(t)); };
    // Takes the number by reference because the message wants an address; a temporary such as 12.0
    // lives until the call is over.
    auto setValue = [this](const double& v) {
        return SendMessageW(first, OAM_SETVALUE, 0, reinterpret_cast<LPARAM>(&v));
    };
    struct {
        const char* what;
        std::function<LRESULT()> act;
        LRESULT answer;
        int changes;
        double value;
        const wchar_t* text;
    } const steps[] = {
        {"a new text", [&] { return setText("12"); }, TRUE, 1, 12, L"12"},
        {"the same text", [&] { return setText("12"); }, TRUE, 0, 12, L"12"},
        {"another text of an equal value", [&] { return setText("12.0"); }, TRUE, 0, 12, L"12.0"},
        {"an equal value", [&] { return setValue(12.0); }, TRUE, 0, 12, L"12.0"},
        {"a new value", [&] { return setValue(13.0); }, TRUE, 1, 13, L"13"},
        {"a text that is no number", [&] { return setText("abc"); }, FALSE, 0, 13, L"13"},
        {"an unfinished number", [&] { return setText("1e"); }, FALSE, 0, 13, L"13"},
        {"a value that is not finite", [&] { return setValue(nan); }, FALSE, 0, 13, L"13"},
        {"a typed digit",
         [&] {
             // Typing has no answer of its own to compare, so the steps made of key presses return
             // TRUE to match the table.
             Type(dialog, L"4");
             return TRUE;
         },
         TRUE, 1, 134, L"134"},
        {"a refused key",
         [&] {
             Type(dialog, L"x");
             return TRUE;
         },
         TRUE, 0, 134, L"134"},
        {"the keypad's result",
         [&] {
             OpenKeypad(first);
             Type(dialog, L"2*3");
             Key(dialog, VK_RETURN);
             return TRUE;
         },
         TRUE, 1, 6, L"6"},
        {"the keypad's equal result",
         [&] {
             OpenKeypad(first);  // the display goes on from the last result, "6"
             Type(dialog, L"*1");
             Key(dialog, VK_RETURN);
             return TRUE;
         },
         TRUE, 0, 6, L"6"},
    };
    for (const auto& s : steps) {
        // The count is compared as a difference, so that a step is judged by its own notices and
        // not by those before it.
        const int before = heard.changed[0];
        EXPECT_EQ(s.act(), s.answer) << s.what;
        // Pumping before the count is read gives a surplus notice still in the queue the time to
        // arrive and fail the step.
        Pump(dialog);
        EXPECT_EQ(heard.changed[0] - before, s.changes) << s.what;
        EXPECT_EQ(ValueOf(first), s.value) << s.what;
        // The text is checked apart from the value because the two can move separately: "12.0"
        // replaces "12" without a notice, and setting an equal 12 afterwards leaves "12.0"
        // standing.
        EXPECT_EQ(TextOf(first), s.text) << s.what;
    }
    EXPECT_EQ(heard.changed[1], 0);
    EXPECT_EQ(heard.closed, 0);
}

// The same text is read and written through both the A and the W functions, which must agree on
// lengths and contents.
TEST_F(Form, TextInAnsiAndUnicode) {
    EXPECT_TRUE(SetWindowTextA(first, "1234.5"));
    EXPECT_EQ(GetWindowTextLengthA(first), 6);
    EXPECT_EQ(GetWindowTextLengthW(first), 6);
    EXPECT_EQ(TextOf(first), L"1234.5");
    char small[4] = {};
    // Room for four characters includes the closing zero, so three are copied and three is the
    // answer.
    EXPECT_EQ(GetWindowTextA(first, small, 4), 3);
    EXPECT_STREQ(small, "123");
    EXPECT_TRUE(SetWindowTextW(first, L"-7"));
    char ansi[16] = {};
    EXPECT_EQ(SendMessageA(first, WM_GETTEXT, 16, reinterpret_cast<LPARAM>(ansi)), 2);
    EXPECT_STREQ(ansi, "-7");
    EXPECT_EQ(ValueOf(first), -7.0);
    // A text with a character of no code page the field knows stays out.
    EXPECT_FALSE(SetWindowTextW(first, L"1\u4e00"));
    EXPECT_EQ(TextOf(first), L"-7");
    // Two changes: 1234.5 and -7. The refused text adds none and leaves the old one in place.
    EXPECT_EQ(heard.changed[0], 2);
}

// IsDialogMessage normally turns Enter into IDOK and Escape into IDCANCEL, and FormProc counts
// either as closed. The keypad has to take both keys before that happens.
TEST_F(Form, EnterAndEscapeInTheKeypadsDisplayDoNotCloseTheDialog) {
    OpenKeypad(first);
    ASSERT_TRUE(SendMessageW(first, OAM_ISKEYPADSHOWN, 0, 0));
    EXPECT_EQ(heard.shown, 1);
    // The display is not a child of the field, so Within is false while the keypad has the focus.
    // That it is true again after Enter shows the focus was given back.
    EXPECT_FALSE(Within(first)) << "the display has the focus";
    Type(dialog, L"2*3");
    Key(dialog, VK_RETURN);
    EXPECT_EQ(heard.closed, 0);
    EXPECT_FALSE(SendMessageW(first, OAM_ISKEYPADSHOWN, 0, 0));
    EXPECT_EQ(heard.hidden, 1);
    EXPECT_EQ(ValueOf(first), 6.0);
    EXPECT_TRUE(Within(first)) << "the focus back in the field";

    OpenKeypad(first);
    // The 9 is typed but not confirmed, which makes the difference between Enter and Escape
    // visible: a 9 in the field would mean that Escape had taken it over.
    Type(dialog, L"9");
    Key(dialog, VK_ESCAPE);
    EXPECT_EQ(heard.closed, 0);
    EXPECT_FALSE(SendMessageW(first, OAM_ISKEYPADSHOWN, 0, 0));
    EXPECT_EQ(ValueOf(first), 6.0) << "Escape leaves the field as it was";
    EXPECT_TRUE(IsWindow(dialog));
}

// Asking for a state the keypad is already in still succeeds but sends no second notice, hence one
// shown and one hidden at the end.
TEST_F(Form, ShowAndHideTheKeypadByMessage) {
    EXPECT_TRUE(SendMessageW(second, OAM_SHOWKEYPAD, TRUE, 0));
    Pump(dialog, 150);
    EXPECT_TRUE(SendMessageW(second, OAM_ISKEYPADSHOWN, 0, 0));
    EXPECT_TRUE(SendMessageW(second, OAM_SHOWKEYPAD, TRUE, 0));  // shown already: nothing more
    Pump(dialog);
    EXPECT_EQ(heard.shown, 1);
    EXPECT_TRUE(SendMessageW(second, OAM_SHOWKEYPAD, FALSE, 0));
    Pump(dialog);
    EXPECT_FALSE(SendMessageW(second, OAM_ISKEYPADSHOWN, 0, 0));
    EXPECT_EQ(heard.hidden, 1);
}

// What the error handler was last called with. It is global because the handler is a plain
// function; each case below resets it before use.
struct THandled {
    int calls = 0;
    HWND control = nullptr;
    ORMICERROR error{};
    void* context = nullptr;
};
THandled handled;
// Copies the whole error instead of keeping the pointer, so that the test can look at it after the
// call has returned.
void WINAPI Handler(HWND control, const ORMICERROR* error, void* context) {
    ++handled.calls;
    handled.control = control;
    handled.error = *error;
    handled.context = context;
}

// The parent is asked first in each case. An answer other than 0 ends the matter there; with 0 the
// installed handler is called, and with none installed the box opens.
TEST_F(Form, AWrongExpressionGoesToTheParentTheHandlerOrTheBox) {
    int context = 0;
    struct {
        const char* what;
        bool install;
        LRESULT parentAnswer;
        int handlerCalls, boxes;
    } const cases[] = {
        {"a handler", true, 0, 1, 0},
        {"the parent reports it itself", true, 1, 0, 0},
        {"no handler: the default box", false, 0, 0, 1},
    };
    for (const auto& c : cases) {
        handled = THandled{};
        heard.notified = 0;
        // FormProc puts this into the dialog's message result, which is how a dialog procedure
        // answers WM_NOTIFY; its own return value says no more than that the message was handled.
        heard.notifyAnswer = c.parentAnswer;
        const auto proc = c.install ? &Handler : nullptr;
        // The context goes in the first argument and the function in the second. A null function
        // takes away the handler of the case before, so that the last case really meets the
        // default box.
        SendMessageW(first, OAM_SETERRORHANDLER, reinterpret_cast<WPARAM>(&context), reinterpret_cast<LPARAM>(proc));
        // Made anew for each case, so its count starts at zero. In the last case it also presses
        // OK, without which the box would hold up the test.
        TBoxWatch watch;
        OpenKeypad(first);
        Type(dialog, L"7+*2");
        Key(dialog, VK_RETURN);
        // Longer than the usual pump, to leave the watcher's thread time to find a box and count
        // it.
        Pump(dialog, 400);
        EXPECT_EQ(heard.notified, 1) << c.what;
        EXPECT_EQ(heard.notice.line, 1) << c.what;
        // The star is the third character of "7+*2", as columns count from 1.
        EXPECT_EQ(heard.notice.column, 3) << c.what;
        EXPECT_EQ(std::wstring(heard.notice.message).rfind(L"Ошибка синтаксиса", 0), 0u) << c.what;
        EXPECT_EQ(handled.calls, c.handlerCalls) << c.what;
        EXPECT_EQ(watch.boxes, c.boxes) << c.what;
        if (c.handlerCalls) {
            EXPECT_EQ(handled.control, first);
            // The very pointer passed at installation must come back, not one to a copy.
            EXPECT_EQ(handled.context, &context);
            EXPECT_EQ(handled.error.line, 1);
            EXPECT_EQ(handled.error.column, 3);
            EXPECT_STREQ(handled.error.message, heard.notice.message);
        }
        // The expression stays for correcting, the keypad open, the field as it was.
        EXPECT_TRUE(SendMessageW(first, OAM_ISKEYPADSHOWN, 0, 0)) << c.what;
        EXPECT_EQ(ValueOf(first), 0.0) << c.what;
        EXPECT_EQ(heard.closed, 0) << c.what;
        // Closes the keypad so that the next case starts by opening it.
        Key(dialog, VK_ESCAPE);
    }
    // The handler installed before is answered.
    EXPECT_EQ(SendMessageW(first, OAM_SETERRORHANDLER, 0, reinterpret_cast<LPARAM>(&Handler)), 0);
    EXPECT_EQ(reinterpret_cast<ORMICERRORPROC>(SendMessageW(first, OAM_SETERRORHANDLER, 0, 0)), &Handler);
}

// The names a screen reader hears: those of the program's own fields and
// keypads (tests/win32/wine_window.sh, check msaa), the fields named by the
// dialog's labels.
TEST_F(Form, ScreenReadersHearTheProgramsNames) {
    OpenKeypad(first);
    Type(dialog, L"7+2");
    // One reading of the tree serves all the counts below, so they describe the same moment, with
    // the first field's keypad open.
    const std::vector<msaa::Node> tree = msaa::ReadThread(GetCurrentThreadId());
    // With shownOnly unset, objects that exist but are hidden count too. That is the stricter
    // question where the expected number is 0.
    auto count = [&](long role, const std::wstring& name, bool shownOnly) {
        int n = 0;
        for (const msaa::Node& node : tree)
            if (node.role == role && node.name == name && (!shownOnly || node.Shown())) ++n;
        return n;
    };
    for (const wchar_t* key : {L"0", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L".", L"+", L"-", L"*", L"/",
                               L"(", L")", L"=", L"Очистить"})
        EXPECT_EQ(count(ROLE_SYSTEM_PUSHBUTTON, key, true), 1) << "key " << std::string(key, key + wcslen(key)).c_str();
    // Not even a hidden key may carry the bare letter; the clearing key has to be known by its
    // word.
    EXPECT_EQ(count(ROLE_SYSTEM_PUSHBUTTON, L"C", false), 0);
    EXPECT_EQ(count(ROLE_SYSTEM_TEXT, L"Выражение", true), 1);
    EXPECT_EQ(count(ROLE_SYSTEM_TEXT, L"First amount", true), 1);
    EXPECT_EQ(count(ROLE_SYSTEM_TEXT, L"Second amount", true), 1);
    EXPECT_EQ(count(ROLE_SYSTEM_PUSHBUTTON, L"Калькулятор", true), 2);
    // Hidden groups are included here, because only the first field's keypad has been opened.
    EXPECT_EQ(count(ROLE_SYSTEM_GROUPING, L"Калькулятор", false), 2);
    Key(dialog, VK_ESCAPE);
}

// The control has to pass on its state and font to the edit inside it, as Windows does not do that
// for a child window by itself.
TEST_F(Form, EnableAndFontAsOnACommonControl) {
    HWND edit = EditOf(first);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(IsWindowEnabled(edit));
    EnableWindow(first, FALSE);
    // IsWindowEnabled looks at the edit's own state, and disabling a parent does not change that;
    // so a false here shows that the control passed it on.
    EXPECT_FALSE(IsWindowEnabled(edit));
    EnableWindow(first, TRUE);
    EXPECT_TRUE(IsWindowEnabled(edit));

    const auto dialogFont = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(first, WM_GETFONT, 0, 0)), dialogFont);
    HFONT font = CreateFontW(-16, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma");
    SendMessageW(first, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(first, WM_GETFONT, 0, 0)), font);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)), font);
    // WM_SETFONT does not hand over the font, so it still belongs to the test. The control goes
    // first, so that the font is not deleted while a window uses it.
    DestroyWindow(first);
    DeleteObject(font);
}

// Made by CreateWindowEx in a plain window: the window text is the first
// value when it is a number, and nothing otherwise.
TEST(Control, CreatedByCreateWindowEx) {
    ASSERT_TRUE(OrmicInit());
    HWND parent = CreateWindowExW(0, L"STATIC", L"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                  nullptr, nullptr, nullptr);
    ASSERT_NE(parent, nullptr);
    struct {
        const wchar_t* text;
        double value;
        const wchar_t* shown;
    } const cases[] = {{L"42", 42, L"42"}, {L"abc", 0, L""}, {L"", 0, L""}};
    for (const auto& c : cases) {
        HWND control = CreateWindowExW(0, ORMIC_AMOUNTEDIT_CLASSW, c.text, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10,
                                       120, 22, parent, reinterpret_cast<HMENU>(7), nullptr, nullptr);
        ASSERT_NE(control, nullptr);
        Pump(nullptr);
        EXPECT_EQ(ValueOf(control), c.value);
        // A text that is no number is dropped altogether: "abc" leaves an empty field with the
        // value 0, just as an empty text does.
        EXPECT_EQ(TextOf(control), c.shown);
        EXPECT_FALSE(SendMessageW(control, OAM_GETVALUE, 0, 0)) << "no place for the value";
        EXPECT_FALSE(SendMessageW(control, OAM_SETVALUE, 0, 0));
        DestroyWindow(control);
    }
    // A control still alive when its parent goes goes with it.
    CreateWindowExW(0, ORMIC_AMOUNTEDIT_CLASSW, L"1", WS_CHILD | WS_VISIBLE, 0, 0, 120, 22, parent, nullptr, nullptr,
                    nullptr);
    DestroyWindow(parent);
    Pump(nullptr);
}

// The evaluator's functions of the same DLL, called through its import
// library with the header's calling convention.
TEST(Control, TheDllExportsTheEvaluator) {
    double value = 0;
    ormic_error error;
    EXPECT_EQ(ormic_evaluate("(1+2)*3", &value, &error), ORMIC_OK);
    EXPECT_EQ(value, 9.0);
    EXPECT_EQ(ormic_evaluate("2+*3", &value, &error), ORMIC_ERROR_SYNTAX);
    // The column is that of the star in "2+*3", counted from 1 as in the control's error notices.
    EXPECT_EQ(error.column, 3);
    // The header's constant gives the room for a formatted number; the size is passed along so
    // that the function knows where the buffer ends.
    char text[ORMIC_FORMAT_SIZE];
    ormic_format(0.5, text, sizeof text);
    EXPECT_STREQ(text, "0.5");
}

}  // namespace
