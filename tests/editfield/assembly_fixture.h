// SPDX-License-Identifier: MIT
// The assembled program off-screen for GUI tests: the assembly with its three
// fields and keypads, message boxes answered and kept, and real clicks.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/vexaMainForm_5E14120.h"
#include "frame/Share.h"
#include "frame/hooks.h"
#include "keypad/KeypadLogic.h"
#include "platform/testkit.h"
#include "windows/Win.h"

namespace asmt {

// Handling one event may queue others, so three rounds run, each with a 5 ms pause for short
// timers.
inline void Settle() {
    for (int i = 0; i < 3; ++i) {
        plat::testkit::ProcessEvents();
        plat::testkit::Wait(5);
    }
}

class AssemblyFixture : public testing::Test {
protected:
    void SetUp() override {
        InitWinUnit();
        // Set before the assembly is built, so boxes raised by its constructor are answered with
        // OK and kept too. The hook captures this fixture, so TearDown has to remove it.
        SetMessageBoxHook([this](const TMessageBoxRequest& r) {
            boxes.push_back(r);
            return IDOK;
        });
        assembly = new TClassMainForm_5E14120();
        // Borrowed pointers: the assembly owns the fields and keypads, so these dangle after
        // TearDown destroys it.
        fields = {assembly->Edit1, assembly->Edit2, assembly->Edit3};
        keypads = {assembly->Keypad1, assembly->Keypad2, assembly->Keypad3};
    }

    // Not part of SetUp, so a test can alter the assembly before the form starts.
    void Start() {
        assembly->MainForm->StartForm();
        ASSERT_TRUE(plat::testkit::ShowAndWait(assembly->MainForm->Control));
        Settle();
    }

    void TearDown() override {
        // Events go off first so that destruction fires none; the hook outlasts Destroy to catch
        // late boxes.
        DisableEvents();
        assembly->Destroy();
        SetMessageBoxHook(nullptr);
        Settle();
    }

    static void Click(plat::PControl* c) {
        plat::testkit::MouseClick(c, plat::MB_LEFT, plat::testkit::Centre(c));
        Settle();
    }

    // Clicks one key per character, so "12+" makes three clicks; an unknown character ends the
    // run, with earlier clicks already made.
    void ClickKeys(TVexaOrmic& keypad, const std::string& captions) {
        for (char ch : captions) {
            bool found = false;
            for (int k = 0; k < keypad::KeyCount; ++k) {
                if (keypad::KeyCaption(k) == std::string(1, ch)) {
                    Click(keypad.Keys[size_t(k)]->Control);
                    found = true;
                }
            }
            ASSERT_TRUE(found) << "no key " << ch;
        }
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (TVexaEditEx* f : fields) t.push_back(f->EditControl->Text());
        return t;
    }

    TClassMainForm_5E14120* assembly = nullptr;
    std::array<TVexaEditEx*, 3> fields{};
    std::array<TVexaOrmic*, 3> keypads{};
    std::vector<TMessageBoxRequest> boxes;
};

}  // namespace asmt
