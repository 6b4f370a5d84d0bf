// SPDX-License-Identifier: MIT
// RunProcess with CreateProcess: the arguments quoted as the C run-time's
// parser reads them back, standard streams redirected to scratch files.
#include <windows.h>

#include <fstream>
#include <sstream>

#include "run_process.h"

namespace {

// Starts a child process on inheritable file handles, waits for it to end, and only then reads its
// output and error back from scratch files. Since no pipe is involved, the child cannot block on a
// reader that is itself waiting. Paths and arguments arrive as UTF-8 and are widened for the W
// functions, and system messages are converted back the same way. The full device is opened by one
// helper, which serves both the run and the check for its presence.
std::wstring Wide(const std::string& utf8) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

// One argument in double quotes; backslashes are doubled only where they
// come before a quote, as CommandLineToArgvW expects.
std::wstring Quote(const std::wstring& arg) {
    std::wstring q = L"\"";
    size_t slashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++slashes;
            continue;
        }
        // Before a quote, each pending backslash is doubled and one more escapes the quote: a\"b
        // has one, so 1 * 2 + 1 = 3 are written. Before other characters they stay as they are.
        q.append(c == L'"' ? slashes * 2 + 1 : slashes, L'\\');
        slashes = 0;
        q += c;
    }
    q.append(slashes * 2, L'\\');
    return q + L"\"";
}

std::wstring ProgramPath(const std::string& program) {
    std::wstring path = Wide(program);
    // A drive letter path or a UNC path is taken as it is; anything else is joined to the folder
    // of the running program.
    const bool absolute = path.size() > 1 && (path[1] == L':' || (path[0] == L'\\' && path[1] == L'\\'));
    if (absolute) return path;
    wchar_t self[MAX_PATH * 4];
    const DWORD n = GetModuleFileNameW(nullptr, self, static_cast<DWORD>(sizeof self / sizeof self[0]));
    std::wstring dir(self, n);
    // Keeps the last separator, so the relative path can be appended directly.
    dir.resize(dir.find_last_of(L"\\/") + 1);
    return dir + path;
}

HANDLE OpenInherited(const std::string& path, bool write) {
    // TRUE makes the handle inheritable; without it the child could not use it as a standard
    // stream.
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    return CreateFileW(Wide(path).c_str(), write ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       &sa, write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

HANDLE OpenFullDevice() {
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    // OPEN_EXISTING makes the call fail where the path does not exist, which is how HasFullDevice
    // gets its answer.
    return CreateFileW(L"Z:\\dev\\full", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Differs from the Win32 ReadFile by its parameters. A file that cannot be opened gives "".
std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace

ProcessRun RunProcess(const std::string& program, const std::vector<std::string>& args, const std::string& input,
                      const std::string& base, OutputSink sink) {
    {
        // The inner scope closes the file, which flushes the input to disk before the child's
        // handle is opened.
        std::ofstream in(base + ".in", std::ios::binary);
        in << input;
    }
    ProcessRun run;
    const std::wstring path = ProgramPath(program);
    std::wstring command = Quote(path);
    for (const auto& a : args) command += L" " + Quote(Wide(a));
    HANDLE in = OpenInherited(base + ".in", false);
    // A closed output is no handle at all; the full one is Wine's view of
    // the host's /dev/full.
    HANDLE out = sink == OutputSink::Closed ? nullptr
                 : sink == OutputSink::Full ? OpenFullDevice()
                                            : OpenInherited(base + ".out", true);
    HANDLE err = OpenInherited(base + ".err", true);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = in;
    si.hStdOutput = out;
    si.hStdError = err;
    PROCESS_INFORMATION pi{};
    // The null handle of a closed output differs from INVALID_HANDLE_VALUE, so that run still
    // starts. CreateProcessW may write to the command line, hence the mutable data().
    const bool started =
        in != INVALID_HANDLE_VALUE && out != INVALID_HANDLE_VALUE && err != INVALID_HANDLE_VALUE &&
        CreateProcessW(path.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
    // The child has its own inherited copies; these are closed whether or not it started.
    for (HANDLE h : {in, out, err}) {
        if (h != INVALID_HANDLE_VALUE && h != nullptr) CloseHandle(h);
    }
    if (!started) return run;
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD code = 0;
    if (GetExitCodeProcess(pi.hProcess, &code)) run.Status = static_cast<int>(code);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    // For the other sinks this run writes no .out file, and one left by an earlier run with the
    // same base must not be picked up.
    if (sink == OutputSink::Collected) run.Out = ReadFile(base + ".out");
    run.Err = ReadFile(base + ".err");
    return run;
}

bool HasFullDevice() {
    const HANDLE h = OpenFullDevice();
    if (h == INVALID_HANDLE_VALUE) return false;
    CloseHandle(h);
    return true;
}

std::string WriteFailureReason(OutputSink sink) {
    const DWORD code = sink == OutputSink::Full ? ERROR_DISK_FULL : ERROR_INVALID_HANDLE;
    wchar_t* text = nullptr;
    const DWORD n =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // On failure n is 0 and text stays null, which gives an empty reason.
    std::wstring reason(text != nullptr ? text : L"", n);
    if (text != nullptr) LocalFree(text);
    // System messages end in a line break, which the expected error line adds itself.
    while (!reason.empty() && (reason.back() == L'\n' || reason.back() == L'\r' || reason.back() == L' ')) {
        reason.pop_back();
    }
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, reason.data(), static_cast<int>(reason.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size > 0 ? size : 0), '\0');
    if (size > 0) {
        WideCharToMultiByte(CP_UTF8, 0, reason.data(), static_cast<int>(reason.size()), out.data(), size, nullptr,
                            nullptr);
    }
    return out;
}
