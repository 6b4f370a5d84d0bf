// SPDX-License-Identifier: MIT
// What the fault and uncaught-exception code of err asks of the operating
// system: the module that holds an address and the program's own file.
// err_faults_posix.cpp and err_faults_win32.cpp implement it; CMake builds one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace err_platform {

// The module holding `address`: its full file name and base address; false
// when the address lies in no module (or is 0).
bool FindModule(uintptr_t address, std::string& path, uintptr_t& base);
// The full file name of the running program.
std::string ProgramFile();
// A full file name without its folder.
std::string_view BaseName(std::string_view path);

}  // namespace err_platform

// The std::terminate handler of InstallFaultHandlers: reports the current
// exception through the uncaught path, or chains to `previous` when there is none.
[[noreturn]] void ReportTerminate(void (*previous)());
