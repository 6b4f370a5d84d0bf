// SPDX-License-Identifier: MIT
// A shown top-level form for the platform tests, destroyed after each test.
#pragma once

#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/control.h"
#include "platform/testkit.h"

namespace plat {

class FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = PControl::CreateForm(nullptr, "test");
        form->SetBounds(0, 0, 300, 200);
    }
    void TearDown() override {
        if (form) form->Destroy();
        PApplication::ProcessMessages();
    }
    // Shows the form and waits until it is the active window.
    void ShowAndActivate() { ASSERT_TRUE(testkit::ShowAndActivate(form)); }

    PControl* form = nullptr;
};

}  // namespace plat
