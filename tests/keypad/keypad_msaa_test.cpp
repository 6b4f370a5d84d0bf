// SPDX-License-Identifier: MIT
// What a screen reader reads of the keypad with its extended keys on
// Windows, through MSAA: each extended key a push button with its name, and
// its default action doing what its click does.
#include <string>
#include <vector>

#include "keypad_fixture.h"

// After the project's headers: the Windows headers' macros would take their names.
#include "msaa_tree.h"

namespace {

class ComFixture {
protected:
    ComFixture() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~ComFixture() { CoUninitialize(); }
};

class KeypadMsaa : public KeypadFixture, private ComFixture {
protected:
    void SetUp() override {
        KeypadFixture::SetUp();
        TVexaOrmic& k = MakeKeypad();
        k.ExtendedKeys = true;
        k.Init();
    }

    static std::vector<msaa::Node> ReadTree() { return msaa::ReadThread(GetCurrentThreadId()); }

    static std::vector<IAccessible*> Named(const std::vector<msaa::Node>& nodes, const std::wstring& name) {
        std::vector<IAccessible*> found;
        for (const msaa::Node& n : nodes)
            if (n.role == ROLE_SYSTEM_PUSHBUTTON && n.name == name) found.push_back(n.acc.get());
        return found;
    }
};

TEST_F(KeypadMsaa, EveryExtendedKeyIsANamedButton) {
    const std::vector<msaa::Node> nodes = ReadTree();
    for (const wchar_t* name : {L"Стереть последний символ", L"Сменить знак", L"Процент", L"Очистить память",
                                L"Вызвать из памяти", L"Добавить в память", L"Вычесть из памяти", L"Очистить", L"7"}) {
        const std::vector<IAccessible*> found = Named(nodes, name);
        ASSERT_EQ(found.size(), 1u) << testing::PrintToString(std::wstring(name));
        EXPECT_FALSE(msaa::Number(found[0], &IAccessible::get_accState) & STATE_SYSTEM_INVISIBLE);
    }
    size_t buttons = 0;
    for (const msaa::Node& n : nodes) {
        if (n.role != ROLE_SYSTEM_PUSHBUTTON) continue;
        ++buttons;
        EXPECT_FALSE(n.name.empty()) << "a nameless button";
    }
    // 18 keys, "C" and the seven extended keys.
    EXPECT_EQ(buttons, size_t(keypad::KeyCount + 1 + keypad::ExtendedKeyCount));
}

TEST_F(KeypadMsaa, DefaultActionOfAnExtendedKeyDoesWhatItsClickDoes) {
    keypad->Display->SetText("12+3");
    const std::vector<msaa::Node> nodes = ReadTree();
    const auto press = [&](const wchar_t* name) {
        const std::vector<IAccessible*> found = Named(nodes, name);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0]->accDoDefaultAction(msaa::Self()), S_OK);
        plat::testkit::ProcessEvents();
    };
    press(L"Сменить знак");
    EXPECT_EQ(DisplayText(), "12+(-3)");
    press(L"Добавить в память");
    EXPECT_EQ(DisplayText(), "9");
    EXPECT_EQ(keypad->Memory().Value, 9);
    press(L"Стереть последний символ");
    EXPECT_EQ(DisplayText(), "");
    press(L"Вызвать из памяти");
    EXPECT_EQ(DisplayText(), "9");
}

}  // namespace
