// SPDX-License-Identifier: MIT
// An edit's selection: its length and selecting a range.
#include <algorithm>

#include "platform/win32/win32_impl.h"

namespace plat {

int PControl::SelectionLength() const {
    if (impl_->kind != TControlKind::Edit || !impl_->hwnd) return 0;
    DWORD start = 0, end = 0;
    SendMessageW(impl_->hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return end > start ? static_cast<int>(end - start) : 0;
}

void PControl::SetSelection(int start, int length) {
    if (impl_->kind != TControlKind::Edit || !impl_->hwnd) return;
    const int size = GetWindowTextLengthW(impl_->hwnd);
    start = std::clamp(start, 0, size);
    const int end = start + std::clamp(length, 0, size - start);
    SendMessageW(impl_->hwnd, EM_SETSEL, WPARAM(start), LPARAM(end));
}

}  // namespace plat
