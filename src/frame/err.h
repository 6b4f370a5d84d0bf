// SPDX-License-Identifier: MIT
// err: the program's one exception class with its 8-bit codes, the message
// tables, and the mapping of run-time errors, assertions and platform faults
// (Win32 fault numbers; fault signals on Linux) onto it; the uncaught path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

class Exception;

// Called with the exception object while it is destroyed, when assigned.
struct TExceptionDestroyRef {
    void* Target = nullptr;
    void (*Handler)(void* target, Exception& e) = nullptr;
};

// Error codes the program tells failures apart by.
namespace ErrCode {
inline constexpr uint8_t OutOfMemory = 2;
inline constexpr uint8_t InOut = 3;
inline constexpr uint8_t External = 4;
inline constexpr uint8_t IntDivByZero = 6;
inline constexpr uint8_t RangeError = 7;
inline constexpr uint8_t IntOverflow = 8;
inline constexpr uint8_t Data = 10;  // the evaluator's data error
inline constexpr uint8_t InvalidOp = 11;
inline constexpr uint8_t ZeroDivide = 12;
inline constexpr uint8_t Overflow = 13;
inline constexpr uint8_t Underflow = 14;
inline constexpr uint8_t InvalidPointer = 15;
inline constexpr uint8_t InvalidCast = 16;
inline constexpr uint8_t AccessViolation = 18;
inline constexpr uint8_t PrivInstruction = 19;
inline constexpr uint8_t StackOverflow = 20;
inline constexpr uint8_t ControlC = 21;
inline constexpr uint8_t Variant = 22;
inline constexpr uint8_t AssertionFailed = 25;
inline constexpr uint8_t IntfCastError = 27;
inline constexpr uint8_t SafeCallError = 32;
inline constexpr uint8_t Syntax = 34;  // the evaluator's syntax error
}  // namespace ErrCode

// One argument of the small printf-style formatter: %s text, %d signed
// decimal, %x lower-case hexadecimal, %p address as (at least) eight
// upper-case hexadecimal digits, %% a percent sign.
struct FormatArg {
    enum class Type : uint8_t { Text, Number, Address };
    Type Kind;
    std::string_view Text;
    int64_t Number = 0;
    bool Wide = false;  // %x of a narrower signed number prints its 32 bits
    uintptr_t Address = 0;

    FormatArg(const char* s) : Kind(Type::Text), Text(s ? s : "") {}
    FormatArg(std::string_view s) : Kind(Type::Text), Text(s) {}
    FormatArg(const std::string& s) : Kind(Type::Text), Text(s) {}
    template <class I, std::enable_if_t<std::is_integral_v<I>, int> = 0>
    FormatArg(I n) : Kind(Type::Number), Number(static_cast<int64_t>(n)), Wide(sizeof(I) > 4) {}
    FormatArg(const void* p) : Kind(Type::Address), Address(reinterpret_cast<uintptr_t>(p)) {}
};

// Formats `format` (always one of the program's own texts, never outside
// text) with `args`. A missing argument formats as nothing.
std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args);

class Exception : public std::exception {
public:
    uint8_t Code = 0;
    int32_t IOError = 0;  // code 3: the input/output result number
    std::string Message;
    void* FaultRecord = nullptr;  // code 4 from a platform fault: its record
    TExceptionDestroyRef OnDestroy;

    Exception() = default;
    Exception(uint8_t code, std::string message) : Code(code), Message(std::move(message)) {}
    // A copy does not carry OnDestroy, so the handler runs once, for the
    // original; a move hands it over.
    Exception(const Exception& other);
    Exception(Exception&& other) noexcept;
    Exception& operator=(const Exception& other);
    Exception& operator=(Exception&& other) noexcept;
    ~Exception() override;

    const char* what() const noexcept override { return Message.c_str(); }

    static Exception Create(uint8_t code, std::string message);
    template <class... A>
    static Exception CreateFormatted(uint8_t code, std::string_view format, const A&... args) {
        return Create(code, FormatText(format, {FormatArg(args)...}));
    }
};

// ---- tables.
struct TExceptMapRec {
    uint8_t Code;
    std::string_view Message;
};
struct TErrorRec {
    int32_t Number;
    std::string_view Message;
};
// Entry n-1 belongs to run-time error n (1..24).
extern const TExceptMapRec ExceptMap[24];
// 2, 3, 4, 5, 100, 101.
extern const TErrorRec ErrorMap[6];

// Run-time error `number`: 1..24 from ExceptMap; any other number is an
// input/output error (code 3, IOError = lastIOResult).
Exception RunErrorToException(int number, int32_t lastIOResult = 0);
// The input/output error text for a result number ("I/O error %d" if unlisted).
std::string InOutErrorText(int32_t ioResult);

// ---- platform faults, by their Win32 numbers.
namespace Fault {
inline constexpr uint32_t AccessViolation = 0xC0000005;
inline constexpr uint32_t InPageError = 0xC0000006;
inline constexpr uint32_t IllegalInstruction = 0xC000001D;
inline constexpr uint32_t ArrayBoundsExceeded = 0xC000008C;
inline constexpr uint32_t FltDenormalOperand = 0xC000008D;
inline constexpr uint32_t FltDivideByZero = 0xC000008E;
inline constexpr uint32_t FltInexactResult = 0xC000008F;
inline constexpr uint32_t FltInvalidOperation = 0xC0000090;
inline constexpr uint32_t FltOverflow = 0xC0000091;
inline constexpr uint32_t FltStackCheck = 0xC0000092;
inline constexpr uint32_t FltUnderflow = 0xC0000093;
inline constexpr uint32_t IntDivideByZero = 0xC0000094;
inline constexpr uint32_t IntOverflow = 0xC0000095;
inline constexpr uint32_t PrivInstruction = 0xC0000096;
inline constexpr uint32_t StackOverflow = 0xC00000FD;
inline constexpr uint32_t DatatypeMisalignment = 0x80000002;
}  // namespace Fault

// What the platform tells about a fault. For an access violation Params[0]
// is the access kind (0 read, else write) and Params[1] the accessed address.
struct TFaultInfo {
    uint32_t Code = 0;
    uintptr_t CodeAddress = 0;
    uintptr_t Params[2] = {0, 0};
    void* Record = nullptr;
};

// Pure mapping. `moduleName` is the file name (without folder) of the module
// holding CodeAddress, or empty when unknown (the shorter access-violation
// text is used then).
Exception FaultToException(const TFaultInfo& fault, std::string_view moduleName);
// The same, asking the platform for the module of CodeAddress.
Exception FaultToException(const TFaultInfo& fault);

// Linux fault signal (SIGSEGV, SIGBUS, SIGILL, SIGFPE) and its si_code to the
// Win32 fault number. `stackOverflow` marks a SIGSEGV in the stack guard area.
// POSIX systems only (Windows reports the fault numbers themselves).
uint32_t SignalToFaultCode(int signo, int siCode, bool stackOverflow = false);

// ---- assertions.
// "%s (%s, line %d)" with the message (or "Assertion failed" when empty).
std::string AssertionText(std::string_view message, std::string_view file, int line);
[[noreturn]] void RaiseAssertion(std::string_view message, std::string_view file, int line);

// ---- the uncaught path.
// "Exception %s in module %s at %p.\n%s%s".
std::string UncaughtExceptionText(std::string_view className, std::string_view modulePath, uintptr_t offset,
                                  std::string_view message);
// Shows the uncaught-exception text for `e` (Message only when it is an
// Exception) through the message-box hook with the error icon, then ends the
// program with exit code 1. `address` is where it was raised, 0 if unknown.
[[noreturn]] void ReportUncaught(const std::exception* e, uintptr_t address = 0);
[[noreturn]] void ReportUncaught(const Exception& e, uintptr_t address = 0);

// Installs the handlers for fault signals (on Windows: for faults no handler
// took) — reported through the uncaught path as the exception their fault
// code maps to — and for uncaught C++ exceptions (std::terminate).
// RemoveFaultHandlers restores the previous ones.
void InstallFaultHandlers();
void RemoveFaultHandlers();
