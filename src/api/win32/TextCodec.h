// SPDX-License-Identifier: MIT
// The control's texts between the program's code page 1251 and the UTF-16
// of Windows messages.
#pragma once

#include <string>

namespace ormic::detail {

// A code page 1251 text as UTF-16.
std::wstring ToWide(const std::string& cp1251);
// A UTF-16 text in code page 1251; a character the code page has no place
// for becomes "?" (which no number text holds).
std::string FromWide(const std::wstring& wide);
// A UTF-8 text as UTF-16 (invalid bytes become U+FFFD).
std::wstring WideOfUtf8(const std::string& utf8);

}  // namespace ormic::detail
