// SPDX-License-Identifier: MIT
// What a screen reader sees of the assembled program on Windows, read as one
// reads it: every window of the program through AccessibleObjectFromWindow,
// its name, role and state, and presses through the default action. Every
// drawn key is a push button named by its caption ("C" named "Очистить"),
// the display "Выражение", each field's edit named by its caption, each icon
// button "Калькулятор" and each keypad a grouping of that name. A control
// destroyed while its object is held leaves an object that says so.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assembly_fixture.h"
#include "frame/cp1251.h"
#include "platform/application.h"

// After the project's headers: the Windows headers' macros would take their names.
#include "msaa_tree.h"

namespace {

using asmt::Settle;
using msaa::Acc;
using msaa::Node;
using msaa::Number;
using msaa::Self;

std::wstring W(std::string_view ascii) { return std::wstring(ascii.begin(), ascii.end()); }

std::vector<Node> ReadTree() { return msaa::ReadThread(GetCurrentThreadId()); }

size_t Count(const std::vector<Node>& nodes, long role, const std::wstring& name) {
    size_t n = 0;
    for (const Node& node : nodes) n += node.role == role && node.name == name;
    return n;
}

// The one shown object of the role and name.
IAccessible* Find(const std::vector<Node>& nodes, long role, const std::wstring& name) {
    IAccessible* found = nullptr;
    for (const Node& node : nodes) {
        if (node.role != role || node.name != name || !node.Shown()) continue;
        EXPECT_EQ(found, nullptr) << "two shown objects named " << testing::PrintToString(name);
        found = node.acc.get();
    }
    EXPECT_NE(found, nullptr) << "no shown object named " << testing::PrintToString(name);
    return found;
}

class ComFixture {
protected:
    ComFixture() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~ComFixture() { CoUninitialize(); }
};

class Msaa : public asmt::AssemblyFixture, private ComFixture {
protected:
    void Press(const std::vector<Node>& nodes, const std::wstring& name) {
        IAccessible* a = Find(nodes, ROLE_SYSTEM_PUSHBUTTON, name);
        ASSERT_NE(a, nullptr);
        ASSERT_EQ(a->accDoDefaultAction(Self()), S_OK) << testing::PrintToString(name);
        Settle();
    }
};

TEST_F(Msaa, NamesAndRolesOfTheWholeWindow) {
    Start();
    // A keypad makes its keys when it is first shown: drop each down once.
    for (TVexaEditEx* field : fields) {
        Click(field->IconButton);
        Click(field->IconButton);
    }
    const std::vector<Node> nodes = ReadTree();
    for (int k = 0; k < keypad::KeyCount; ++k) {
        EXPECT_EQ(Count(nodes, ROLE_SYSTEM_PUSHBUTTON, W(keypad::KeyCaption(k))), 3u) << k;
    }
    EXPECT_EQ(Count(nodes, ROLE_SYSTEM_PUSHBUTTON, L"Очистить"), 3u);
    EXPECT_EQ(Count(nodes, ROLE_SYSTEM_PUSHBUTTON, L"C"), 0u);
    EXPECT_EQ(Count(nodes, ROLE_SYSTEM_TEXT, L"Выражение"), 3u);
    EXPECT_EQ(Count(nodes, ROLE_SYSTEM_TEXT, L"Сумма платежа"), 3u);
    EXPECT_EQ(Count(nodes, ROLE_SYSTEM_PUSHBUTTON, L"Калькулятор"), 3u);
    EXPECT_EQ(Count(nodes, ROLE_SYSTEM_GROUPING, L"Калькулятор"), 3u);
    size_t buttons = 0;
    for (const Node& n : nodes) {
        if (n.role != ROLE_SYSTEM_PUSHBUTTON) continue;
        ++buttons;
        EXPECT_FALSE(n.name.empty()) << "a nameless button";
        // The keys of the folded keypads are hidden; the icon buttons show.
        EXPECT_EQ(bool(n.state & STATE_SYSTEM_INVISIBLE), n.name != L"Калькулятор") << testing::PrintToString(n.name);
    }
    EXPECT_EQ(buttons, size_t(3 * (keypad::KeyCount + 2)));
}

TEST_F(Msaa, DefaultActionOfAKeyDoesWhatItsClickDoes) {
    Start();
    Click(fields[0]->IconButton);
    TVexaOrmic& pad = *keypads[0];
    ASSERT_TRUE(pad.Control->Visible());
    std::vector<Node> nodes = ReadTree();
    IAccessible* seven = Find(nodes, ROLE_SYSTEM_PUSHBUTTON, L"7");
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(msaa::Text(seven, &IAccessible::get_accDefaultAction), L"Press");
    // Where it is comes from the system's object of its window.
    long x = 0, y = 0, w = 0, h = 0;
    ASSERT_EQ(seven->accLocation(&x, &y, &w, &h, Self()), S_OK);
    const plat::TRect r = pad.Keys[9]->Control->ScreenRect();
    EXPECT_EQ((std::vector<long>{x, y, w, h}), (std::vector<long>{r.Left, r.Top, r.Width(), r.Height()}));
    ASSERT_EQ(seven->accDoDefaultAction(Self()), S_OK);
    Settle();
    EXPECT_EQ(pad.Display->Text(), "7");

    // "+", "2", "=" evaluate and deliver as their clicks do; "Очистить" empties.
    Press(nodes, L"+");
    Press(nodes, L"2");
    Press(nodes, L"=");
    EXPECT_EQ(Texts()[0], "9");
    EXPECT_FALSE(pad.Control->Visible());
    Click(fields[0]->IconButton);
    ASSERT_FALSE(pad.Display->Text().empty());
    nodes = ReadTree();
    Press(nodes, L"Очистить");
    EXPECT_EQ(pad.Display->Text(), "");
}

TEST_F(Msaa, DefaultActionOfTheIconButtonDropsTheKeypad) {
    Start();
    const std::vector<Node> nodes = ReadTree();
    // The three icon buttons: the second field's drops the second keypad.
    std::vector<IAccessible*> icons;
    for (const Node& n : nodes)
        if (n.role == ROLE_SYSTEM_PUSHBUTTON && n.name == L"Калькулятор") icons.push_back(n.acc.get());
    ASSERT_EQ(icons.size(), 3u);
    for (IAccessible* icon : icons) {
        long x = 0, y = 0, w = 0, h = 0;
        ASSERT_EQ(icon->accLocation(&x, &y, &w, &h, Self()), S_OK);
        if (fields[1]->IconButton->ScreenRect().Left != x || fields[1]->IconButton->ScreenRect().Top != y) continue;
        const long folded = Number(icon, &IAccessible::get_accState);
        EXPECT_FALSE(folded & STATE_SYSTEM_UNAVAILABLE);
        // The button tells how its keypad stands, and how to open it by keys.
        EXPECT_TRUE(folded & STATE_SYSTEM_COLLAPSED);
        EXPECT_FALSE(folded & STATE_SYSTEM_EXPANDED);
        EXPECT_NE(msaa::Text(icon, &IAccessible::get_accDescription).find(L"F4"), std::wstring::npos);
        ASSERT_EQ(icon->accDoDefaultAction(Self()), S_OK);
        Settle();
        EXPECT_TRUE(keypads[1]->Control->Visible());
        const long dropped = Number(icon, &IAccessible::get_accState);
        EXPECT_TRUE(dropped & STATE_SYSTEM_EXPANDED);
        EXPECT_FALSE(dropped & STATE_SYSTEM_COLLAPSED);
        return;
    }
    ADD_FAILURE() << "no icon button where the second field's is";
}

// Single controls on a form of their own, found by their names.
class MsaaObject : public testing::Test, private ComFixture {
protected:
    void SetUp() override {
        form = plat::PControl::CreateForm(nullptr, "msaa");
        form->SetBounds(0, 0, 400, 300);
    }
    void TearDown() override {
        if (form) form->Destroy();
        plat::PApplication::ProcessMessages();
    }
    plat::PControl* Add(plat::PControl* c, const std::string& name) {
        c->SetBounds(10 + 30 * form->ChildCount(), 10, 25, 25);
        c->SetAccessibleName(name);
        return c;
    }
    // The held object of the control named so (a reference of the caller's own).
    Acc Held(const std::wstring& name) {
        for (Node& n : nodes) {
            if (n.name == name) {
                n.acc->AddRef();
                return Acc(n.acc.get());
            }
        }
        ADD_FAILURE() << "no object named " << testing::PrintToString(name);
        return nullptr;
    }
    void ShowAndRead() {
        ASSERT_TRUE(plat::testkit::ShowAndActivate(form));
        Settle();
        nodes = ReadTree();
    }

    plat::PControl* form = nullptr;
    std::vector<Node> nodes;
};

TEST_F(MsaaObject, StateFollowsTheControl) {
    using plat::PControl;
    struct Case {
        const char* name;
        long set, clear;
    };
    Add(PControl::CreateEdit(form), "plain edit");
    Add(PControl::CreateEdit(form), "focused edit")->SetTabStop(true);
    Add(PControl::CreateEdit(form, true), "read-only edit");
    Add(PControl::CreateButton(form, "b"), "disabled button")->SetEnabled(false);
    Add(PControl::CreateButton(form, "b"), "hidden button")->SetVisible(false);
    Add(PControl::CreateCustom(form, "MsaaTestKey"), "key kept from the focus")->SetFocusable(false);
    Add(PControl::CreateLabel(form, "l"), "label");
    PControl* focused = form->Child(1);
    const Case cases[] = {
        {"plain edit", STATE_SYSTEM_FOCUSABLE, STATE_SYSTEM_FOCUSED | STATE_SYSTEM_READONLY | STATE_SYSTEM_INVISIBLE},
        {"focused edit", STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED, STATE_SYSTEM_UNAVAILABLE},
        {"read-only edit", STATE_SYSTEM_READONLY, 0},
        {"disabled button", STATE_SYSTEM_UNAVAILABLE, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_PRESSED},
        {"hidden button", STATE_SYSTEM_INVISIBLE, 0},
        {"key kept from the focus", 0, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_INVISIBLE},
        {"label", 0, STATE_SYSTEM_FOCUSABLE},
    };
    ShowAndRead();
    focused->SetFocus();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Acc a = Held(W(k.name));
        ASSERT_TRUE(a);
        const long state = Number(a.get(), &IAccessible::get_accState);
        EXPECT_EQ(state & k.set, k.set);
        EXPECT_EQ(state & k.clear, 0);
    }
}

// A masked edit's text is not read out (the system's edit object denies it,
// and the value is left to that object); a plain one's is its value.
TEST_F(MsaaObject, ValueOfAMaskedEditIsDenied) {
    struct Case {
        const char* name;
        char mask;
        HRESULT result;
        const wchar_t* value;
    };
    const Case cases[] = {{"plain edit", 0, S_OK, L"1234"}, {"masked edit", '*', E_ACCESSDENIED, nullptr}};
    for (const Case& k : cases) {
        plat::PControl* edit = Add(plat::PControl::CreateEdit(form), k.name);
        edit->SetPasswordChar(k.mask);
        edit->SetText("1234");
    }
    ShowAndRead();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Acc a = Held(W(k.name));
        ASSERT_TRUE(a);
        BSTR value = nullptr;
        EXPECT_EQ(a->get_accValue(Self(), &value), k.result);
        EXPECT_EQ(value ? std::wstring(value) : L"(none)", k.value ? k.value : L"(none)");
        SysFreeString(value);
    }
}

TEST_F(MsaaObject, ButtonHeldDownIsPressed) {
    plat::PControl* button = Add(plat::PControl::CreateButton(form, "b"), "held button");
    ShowAndRead();
    Acc a = Held(L"held button");
    ASSERT_TRUE(a);
    EXPECT_FALSE(Number(a.get(), &IAccessible::get_accState) & STATE_SYSTEM_PRESSED);
    plat::testkit::MousePress(button, plat::MB_LEFT, plat::testkit::Centre(button));
    Settle();
    EXPECT_TRUE(Number(a.get(), &IAccessible::get_accState) & STATE_SYSTEM_PRESSED);
    plat::testkit::MouseRelease(button, plat::MB_LEFT, plat::testkit::Centre(button));
    Settle();
    EXPECT_FALSE(Number(a.get(), &IAccessible::get_accState) & STATE_SYSTEM_PRESSED);
}

TEST_F(MsaaObject, RoleNameAndDescriptionOfADrawnKey) {
    plat::PControl* key = Add(plat::PControl::CreateCustom(form, "MsaaTestKey"), "Очистить"_cp1251.str());
    key->SetAccessibleRole(plat::TAccessRole::PushButton);
    key->SetAccessibleDescription("Empties the display");
    key->OnAccessPress = [](plat::PControl*) {};
    ShowAndRead();
    Acc a = Held(L"Очистить");
    ASSERT_TRUE(a);
    EXPECT_EQ(Number(a.get(), &IAccessible::get_accRole), ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(msaa::Text(a.get(), &IAccessible::get_accDescription), L"Empties the display");
    EXPECT_EQ(msaa::Text(a.get(), &IAccessible::get_accDefaultAction), L"Press");
    // The same object each time the window is asked.
    IAccessible* again = nullptr;
    IDispatch* parent = nullptr;
    ASSERT_EQ(a->get_accParent(&parent), S_OK);
    ASSERT_NE(parent, nullptr);
    parent->Release();
    for (Node& n : ReadTree())
        if (n.name == L"Очистить") again = n.acc.get();
    EXPECT_EQ(again, a.get());
}

TEST_F(MsaaObject, ControlWithoutPressHasNoDefaultAction) {
    plat::PControl* key = Add(plat::PControl::CreateCustom(form, "MsaaTestKey"), "disabled key");
    int presses = 0;
    key->OnAccessPress = [&presses](plat::PControl*) { ++presses; };
    key->SetEnabled(false);
    Add(plat::PControl::CreatePanel(form), "panel");
    ShowAndRead();
    for (const wchar_t* name : {L"disabled key", L"panel"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(name)));
        Acc a = Held(name);
        ASSERT_TRUE(a);
        EXPECT_EQ(msaa::Text(a.get(), &IAccessible::get_accDefaultAction), L"");
        EXPECT_NE(a->accDoDefaultAction(Self()), S_OK);
    }
    EXPECT_EQ(presses, 0);
}

// A client holding a control's object after the control is gone gets
// "disconnected" from every call instead of a read of freed memory.
TEST_F(MsaaObject, ObjectOfADestroyedControlAnswersDisconnected) {
    struct Case {
        const char* name;
        bool byItsOwnPress;  // the press destroys the control, else Destroy from outside
    };
    const Case cases[] = {{"destroyed", false}, {"destroyed by its press", true}};
    for (const Case& k : cases) {
        plat::PControl* key = Add(plat::PControl::CreateCustom(form, "MsaaTestKey"), k.name);
        key->OnAccessPress = [](plat::PControl* sender) { sender->Destroy(); };
    }
    ShowAndRead();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Acc a = Held(W(k.name));
        ASSERT_TRUE(a);
        if (k.byItsOwnPress) {
            EXPECT_EQ(a->accDoDefaultAction(Self()), S_OK);
        } else {
            for (int i = 0; i < form->ChildCount(); ++i)
                if (form->Child(i)->AccessibleName() == k.name) form->Child(i)->Destroy();
        }
        nodes.clear();  // the fixture's references go; the test's is the last
        plat::PApplication::ProcessMessages();
        BSTR name = reinterpret_cast<BSTR>(1);
        VARIANT role;
        VariantInit(&role);
        long x = 0, y = 0, w = 0, h = 0;
        IDispatch* parent = nullptr;
        EXPECT_EQ(a->get_accName(Self(), &name), RPC_E_DISCONNECTED);
        EXPECT_EQ(name, nullptr);
        EXPECT_EQ(a->get_accRole(Self(), &role), RPC_E_DISCONNECTED);
        EXPECT_EQ(a->get_accState(Self(), &role), RPC_E_DISCONNECTED);
        EXPECT_EQ(a->accDoDefaultAction(Self()), RPC_E_DISCONNECTED);
        EXPECT_EQ(a->accLocation(&x, &y, &w, &h, Self()), RPC_E_DISCONNECTED);
        EXPECT_EQ(a->get_accParent(&parent), RPC_E_DISCONNECTED);
        ShowAndRead();
    }
}

}  // namespace
