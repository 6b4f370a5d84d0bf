// SPDX-License-Identifier: MIT
// err on Windows: modules by address, and the faults that no handler took
// (the unhandled-exception filter) reported through the uncaught path.
// Built by CMake instead of err_faults_posix.cpp for a Windows target: the
// frame itself must report faults, and only the system can say what they were.
#include <windows.h>

#include <exception>

#include "frame/cp1251.h"
#include "frame/err.h"
#include "frame/err_platform.h"

namespace {

std::string Utf8(const wchar_t* text, int length) {
    if (length <= 0) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n > 0 ? n : 0), '\0');
    if (n > 0) WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), n, nullptr, nullptr);
    return out;
}

// A module's file name in code page 1251, the program's text encoding.
std::string ModuleFile(HMODULE module) {
    wchar_t buf[MAX_PATH * 4];
    const DWORD n = GetModuleFileNameW(module, buf, static_cast<DWORD>(sizeof buf / sizeof buf[0]));
    return n == 0 ? std::string() : Utf8ToCp1251(Utf8(buf, static_cast<int>(n)));
}

}  // namespace

namespace err_platform {

std::string_view BaseName(std::string_view path) {
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool FindModule(uintptr_t address, std::string& path, uintptr_t& base) {
    if (address == 0) return false;
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(address), &module) ||
        module == nullptr) {
        return false;
    }
    path = ModuleFile(module);
    base = reinterpret_cast<uintptr_t>(module);
    return !path.empty();
}

std::string ProgramFile() {
    std::string path = ModuleFile(nullptr);
    return path.empty() ? std::string("ormic.exe") : path;
}

}  // namespace err_platform

// ---- handlers

namespace {

bool g_installed = false;
std::terminate_handler g_previousTerminate = nullptr;
LPTOP_LEVEL_EXCEPTION_FILTER g_previousFilter = nullptr;

TFaultInfo FaultOf(const EXCEPTION_RECORD& record) {
    TFaultInfo fault;
    fault.Code = record.ExceptionCode;
    fault.CodeAddress = reinterpret_cast<uintptr_t>(record.ExceptionAddress);
    if (record.NumberParameters >= 2) {
        fault.Params[0] = record.ExceptionInformation[0];
        fault.Params[1] = record.ExceptionInformation[1];
    }
    fault.Record = const_cast<EXCEPTION_RECORD*>(&record);
    return fault;
}

DWORD WINAPI ReportOnFreshStack(LPVOID record) {
    const TFaultInfo fault = FaultOf(*static_cast<const EXCEPTION_RECORD*>(record));
    ReportUncaught(FaultToException(fault), fault.CodeAddress);
}

LONG WINAPI OnUnhandledFault(EXCEPTION_POINTERS* info) {
    // A second fault while reporting ends the program the ordinary way.
    SetUnhandledExceptionFilter(g_previousFilter);
    const EXCEPTION_RECORD& record = *info->ExceptionRecord;
    if (record.ExceptionCode == EXCEPTION_STACK_OVERFLOW) {
        // The faulting stack has only its guarantee left: report from another.
        HANDLE thread = CreateThread(nullptr, 256 * 1024, ReportOnFreshStack, info->ExceptionRecord, 0, nullptr);
        if (thread != nullptr) WaitForSingleObject(thread, INFINITE);
        ExitProcess(1);
    }
    const TFaultInfo fault = FaultOf(record);
    ReportUncaught(FaultToException(fault), fault.CodeAddress);
}

[[noreturn]] void OnTerminate() { ReportTerminate(g_previousTerminate); }

}  // namespace

void InstallFaultHandlers() {
    if (g_installed) return;
    // Room for the filter to run (and start the reporting thread) after the
    // stack has overflowed.
    ULONG guarantee = 64 * 1024;
    SetThreadStackGuarantee(&guarantee);
    g_previousFilter = SetUnhandledExceptionFilter(OnUnhandledFault);
    g_previousTerminate = std::set_terminate(OnTerminate);
    g_installed = true;
}

void RemoveFaultHandlers() {
    if (!g_installed) return;
    SetUnhandledExceptionFilter(g_previousFilter);
    std::set_terminate(g_previousTerminate);
    g_installed = false;
}
