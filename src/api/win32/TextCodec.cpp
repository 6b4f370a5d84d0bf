// SPDX-License-Identifier: MIT
// The control's text conversions, through UTF-8 and the frame's code page
// unit.
#include "api/win32/TextCodec.h"

#include "frame/cp1251.h"
// after the project's headers
#include <windows.h>

namespace ormic::detail {

std::wstring WideOfUtf8(const std::string& utf8) {
    if (utf8.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring out(size_t(n > 0 ? n : 0), L'\0');
    if (n > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), out.data(), n);
    return out;
}

std::wstring ToWide(const std::string& cp1251) { return WideOfUtf8(Cp1251ToUtf8(cp1251)); }

std::string FromWide(const std::wstring& wide) {
    if (wide.empty()) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(size_t(n > 0 ? n : 0), '\0');
    if (n > 0) WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), utf8.data(), n, nullptr, nullptr);
    return Utf8ToCp1251(utf8);
}

}  // namespace ormic::detail
