// SPDX-License-Identifier: MIT
// The libraries the Win32 backend binds late: a program that shows and
// paints its windows has not loaded the accessibility services or the
// shell; the first screen reader's request loads the former and is
// answered with an object, the first system icon loads the latter. This
// test links only the platform layer, so nothing else brings them in.
#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/control.h"
#include "platform/image.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace {

bool Loaded(const wchar_t* library) { return GetModuleHandleW(library) != nullptr; }

// One process, one order: the checks before a request come first.
TEST(LateLoad, TheLibrariesComeWithTheirFirstRequest) {
    plat::PApplication::Initialize(0, nullptr);
    plat::PControl* form = plat::PControl::CreateForm(nullptr, "late-load");
    form->SetBounds(0, 0, 200, 100);
    plat::PControl* panel = plat::PControl::CreatePanel(form);
    panel->SetBounds(10, 10, 50, 30);
    form->Show();
    for (int i = 0; i < 10; ++i) plat::PApplication::ProcessMessages();
    // The platform layer names its windows only to its own backend: the
    // form is found by its caption.
    HWND window = FindWindowW(nullptr, L"late-load");
    ASSERT_NE(window, nullptr);
    UpdateWindow(window);

    EXPECT_FALSE(Loaded(L"oleacc.dll")) << "a shown window loaded the accessibility services";
    EXPECT_FALSE(Loaded(L"shell32.dll")) << "a shown window loaded the shell";

    // The object handed over stays with this process until it ends.
    const LRESULT answer = SendMessageW(window, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT));
    EXPECT_GT(answer, 0) << "no accessible object for the client area";
    EXPECT_TRUE(Loaded(L"oleacc.dll"));

    const std::optional<plat::PImage> icon = plat::ThemeIcon("folder", 32);
    EXPECT_TRUE(icon.has_value()) << "no system icon for \"folder\"";
    EXPECT_TRUE(Loaded(L"shell32.dll"));
    form->Destroy();
}

}  // namespace
