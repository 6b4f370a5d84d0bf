// SPDX-License-Identifier: MIT
// Test fixtures of the windowed base: minimal components over a panel or an
// edit, a recorder of fired values, and a top-level form to put them in.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components.h"
#include "frame/Share.h"
#include "platform/application.h"
#include "platform/control.h"
#include "platform/testkit.h"
#include "windows/Win.h"

namespace wt {

using tsup::TEditWin;
using tsup::TFired;
using tsup::TPanelWin;
using tsup::TRecorder;

namespace kit = plat::testkit;

// Lets queued window-system events (geometry, activation) arrive.
inline void Settle() {
    for (int i = 0; i < 3; ++i) {
        kit::ProcessEvents();
        kit::Wait(5);
    }
}

// Every test starts with dispatch off and a visible top-level form to hold
// its components; the form and the components are destroyed after it.
class WinTest : public testing::Test {
protected:
    void SetUp() override {
        InitWinUnit();
        DisableEvents();
        Form = plat::PControl::CreateForm(nullptr, "test");
        Form->SetBounds(0, 0, 400, 300);
        Form->SetVisible(true);
        Settle();
    }
    void TearDown() override {
        DisableEvents();
        for (auto it = Components.rbegin(); it != Components.rend(); ++it) (*it)->Destroy();
        Components.clear();
        Form->Destroy();
        Settle();
    }
    template <class T>
    T* Make(plat::PControl* parent) {
        T* c = new T(parent);
        Components.push_back(c);
        return c;
    }
    plat::PControl* Form = nullptr;
    std::vector<TVexaWin*> Components;
};

}  // namespace wt
