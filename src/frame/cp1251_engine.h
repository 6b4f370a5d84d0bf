// SPDX-License-Identifier: MIT
// The converter under cp1251.cpp: glibc's iconv where there is one
// (cp1251_iconv.cpp), the fixed table of cp1251.h elsewhere
// (cp1251_table.cpp). CMake builds exactly one of them.
#pragma once

#include <cstddef>
#include <string>

namespace cp1251_engine {

// Converts as much of [in, in+inLeft) as it can, appending to out; stops at
// the end or at the first sequence it cannot convert (invalid, cut short, or
// without a 1251 byte). Answers false on a stop; in then points at that sequence.
bool Utf8ToCp1251(const char*& in, size_t& inLeft, std::string& out);
// The same from code page 1251 to UTF-8; stops at the unassigned byte 0x98.
bool Cp1251ToUtf8(const char*& in, size_t& inLeft, std::string& out);

}  // namespace cp1251_engine
