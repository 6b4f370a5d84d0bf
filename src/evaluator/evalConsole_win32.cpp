// SPDX-License-Identifier: MIT
// evalConsole on Windows: argv holds the arguments in the ANSI code page,
// which cannot hold every character, so they are read again from the
// wide command line; the streams are the process's standard handles, read
// and written with ReadFile and WriteFile (bytes as they are, no C run-time
// text mode), and an error is told in the system's own message for it.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>

#include "evalConsole.h"

namespace {

std::string Utf8(const wchar_t* text, int length) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return {};
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), n, nullptr, nullptr);
    return out;
}

std::string Utf8(const wchar_t* text) {
    std::string out = Utf8(text, -1);
    if (!out.empty()) out.pop_back();  // the terminating zero
    return out;
}

// The most bytes one ReadFile or WriteFile moves: a console refuses large
// ones on some Windows versions, files and pipes take any.
DWORD Chunk(HANDLE handle, size_t size) {
    const size_t limit = GetFileType(handle) == FILE_TYPE_CHAR ? 16384 : 0x40000000;
    return static_cast<DWORD>(size < limit ? size : limit);
}

// A standard handle that is there: a closed stream has none (or the null one).
bool Usable(HANDLE handle, int& error) {
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE) return true;
    error = ERROR_INVALID_HANDLE;
    return false;
}

class TWin32Streams final : public TEvalStreams {
public:
    ptrdiff_t Read(char* buffer, size_t size, int& error) override {
        const HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
        if (!Usable(in, error)) return -1;
        DWORD got = 0;
        if (ReadFile(in, buffer, Chunk(in, size), &got, nullptr)) return static_cast<ptrdiff_t>(got);
        const DWORD code = GetLastError();
        // The writer of a pipe closed its end: the input has ended.
        if (code == ERROR_BROKEN_PIPE || code == ERROR_HANDLE_EOF) return 0;
        error = static_cast<int>(code);
        return -1;
    }

    bool Write(bool toError, const char* data, size_t size, int& error) override {
        const HANDLE out = GetStdHandle(toError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
        if (!Usable(out, error)) return false;
        while (size > 0) {
            DWORD written = 0;
            if (!WriteFile(out, data, Chunk(out, size), &written, nullptr) || written == 0) {
                const DWORD code = GetLastError();
                error = code != ERROR_SUCCESS ? static_cast<int>(code) : ERROR_WRITE_FAULT;
                return false;
            }
            data += written;
            size -= written;
        }
        return true;
    }

    // The system's message without its line ending; the bare number where
    // the system has no words for it.
    std::string Reason(int error) const override {
        wchar_t* text = nullptr;
        const DWORD n =
            FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                           nullptr, static_cast<DWORD>(error), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
        std::string reason = n > 0 ? Utf8(text, static_cast<int>(n)) : std::string();
        if (text != nullptr) LocalFree(text);
        while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' ')) {
            reason.pop_back();
        }
        if (reason.empty()) reason = "error " + std::to_string(error);
        return reason;
    }

    int OutOfMemory() const override { return ERROR_NOT_ENOUGH_MEMORY; }
};

}  // namespace

std::vector<std::string> ConsoleArguments(int argc, char** argv) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::vector<std::string> args;
    for (int i = 1; i < count; ++i) args.push_back(Utf8(wide[i]));
    LocalFree(wide);
    return args;
}

// The streams here are the handles themselves; the C run-time's are set to
// binary as well, for anything else that writes through them.
void UseBinaryStdio() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

// Here the program opens no file at all (the code page table is built in),
// so nothing can take a closed stream's number.
void HoldClosedStandardStreams() {}

TEvalStreams& ConsoleStreams() {
    static TWin32Streams streams;
    return streams;
}
