// SPDX-License-Identifier: MIT
// err: the formatter, the tables, the fault mapping, the assertion and
// uncaught texts, and real faults through the uncaught path. The death
// tests' expressions keep to what POSIX and GoogleTest's simple syntax
// (its only one on Windows) both read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/err.h"
#include "frame/hooks.h"

namespace {

TEST(FormatText, HandlesTheFourDirectives) {
    EXPECT_EQ(FormatText("I/O error %d", {-7}), "I/O error -7");
    // %x prints lower-case digits without padding, whereas %p below prints upper-case digits
    // padded to eight.
    EXPECT_EQ(FormatText("External exception %x", {0xC000001Du}), "External exception c000001d");
    EXPECT_EQ(FormatText("%x", {-1}), "ffffffff");  // a 32-bit number prints its 32 bits
    // The width comes from the argument's type, not from the directive: a 64-bit -1 prints sixteen
    // digits.
    EXPECT_EQ(FormatText("%x", {int64_t{-1}}), "ffffffffffffffff");
    EXPECT_EQ(FormatText("at %p.", {reinterpret_cast<const void*>(uintptr_t{0x4A3F})}), "at 00004A3F.");
    // A 32-bit build cannot hold this address, so the check is skipped there.
    if (sizeof(uintptr_t) == 8) {  // a 64-bit address prints all its digits
        const auto wide = static_cast<uintptr_t>(UINT64_C(0x7FFF12345678));
        EXPECT_EQ(FormatText("%p", {reinterpret_cast<const void*>(wide)}), "7FFF12345678");
    }
    EXPECT_EQ(FormatText("%s (%s, line %d)", {"msg", "file.cpp", 12}), "msg (file.cpp, line 12)");
    // A doubled percent sign prints one, and an unknown directive is copied as it stands.
    EXPECT_EQ(FormatText("100%% %q", {}), "100% %q");
    // A directive without an argument left prints nothing, so a short argument list loses text but
    // does not fail.
    EXPECT_EQ(FormatText("missing %s and %d.", {"one"}), "missing one and .");
    EXPECT_EQ(FormatText("trailing %", {}), "trailing %");
    // Text that merely contains directives is inserted, never interpreted.
    EXPECT_EQ(FormatText("[%s]", {"%s%d%p"}), "[%s%d%p]");
}

TEST(ExceptionTest, CreateAndCreateFormatted) {
    Exception e = Exception::Create(34, "Syntax");
    EXPECT_EQ(e.Code, 34);
    EXPECT_EQ(e.Message, "Syntax");
    EXPECT_STREQ(e.what(), "Syntax");
    // Create leaves the input-output code at 0 and the fault record null; other tests here rely on
    // these defaults to tell the kinds of exception apart.
    EXPECT_EQ(e.IOError, 0);
    EXPECT_EQ(e.FaultRecord, nullptr);
    Exception f = Exception::CreateFormatted(3, "I/O error %d", 17);
    EXPECT_EQ(f.Message, "I/O error 17");
    try {
        // Caught by reference to the standard base class, so the object is not sliced and the cast
        // can still reach its code.
        throw Exception::Create(10, "");
    } catch (const std::exception& caught) {
        const auto* own = dynamic_cast<const Exception*>(&caught);
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->Code, 10);
    }
}

TEST(ExceptionTest, OnDestroyRunsOnceForAThrownAndCaughtException) {
    // Static, so that the lambda can use it without a capture. It outlives the test body, hence
    // the clear for a repeated run.
    static std::vector<uint8_t> destroyed;
    destroyed.clear();
    auto record = [](void*, Exception& e) { destroyed.push_back(e.Code); };
    try {
        Exception e = Exception::Create(12, "Division by zero");
        e.OnDestroy = {nullptr, record};
        throw e;  // moved into the exception object: the local no longer has it
    } catch (const Exception& caught) {
        const Exception copy = caught;  // a copy does not carry the handler
        EXPECT_EQ(copy.Code, 12);
        // By now the local has been destroyed after its move, yet nothing is recorded: the handler
        // went along with the exception object, which is still alive.
        EXPECT_TRUE(destroyed.empty());
    }
    // Leaving the handler destroys both the copy and the exception object, and only the latter
    // adds an entry.
    EXPECT_EQ(destroyed, (std::vector<uint8_t>{12}));
}

// One row: the run-time error number passed in, and the exception code and text it must turn into.
struct RunErrorCase {
    int number;
    uint8_t code;
    const char* message;
};

TEST(RunErrors, EveryNumberMapsToItsCodeAndText) {
    // Different numbers may share a code, as 15 and 20 do, or share a text under different codes,
    // as 3 and 7 do. Number 11 arrives without fault details, so its text shows zero for both
    // addresses, and 22 likewise shows an external exception 0.
    const RunErrorCase cases[] = {
        {1, 2, "Out of memory"},
        {2, 15, "Invalid pointer operation"},
        {3, 6, "Division by zero"},
        {4, 7, "Range check error"},
        {5, 8, "Integer overflow"},
        {6, 11, "Invalid floating point operation"},
        {7, 12, "Division by zero"},
        {8, 13, "Floating point overflow"},
        {9, 14, "Floating point underflow"},
        {10, 16, "Invalid class typecast"},
        {11, 18, "Access violation at address 00000000. Read of address 00000000"},
        {12, 19, "Privileged instruction"},
        {13, 21, "^C"},
        {14, 20, "Stack overflow"},
        {15, 22, "EVariant"},
        {20, 22, "EVariant"},
        {21, 25, "Assertion failed"},
        {22, 4, "External exception 0"},
        {23, 27, "Interface not supported"},
        {24, 32, "Exception in safecall method"},
    };
    for (const RunErrorCase& c : cases) {
        const Exception e = RunErrorToException(c.number);
        EXPECT_EQ(e.Code, c.code) << c.number;
        EXPECT_EQ(e.Message, c.message) << c.number;
        // Stays 0 for these numbers; the input-output errors in the next test fill it.
        EXPECT_EQ(e.IOError, 0);
    }
}

TEST(RunErrors, LargerNumbersAreInputOutputErrors) {
    // Known codes have their own text, and others, such as 103 and 0, fall back to the number. The
    // 100 in this table is an input-output code for the end of a file, not the error number passed
    // below.
    const struct {
        int32_t io;
        const char* message;
    } cases[] = {{2, "File not found"}, {3, "Invalid filename"}, {4, "Too many open files"}, {5, "File access denied"},
                 {100, "End of file"},  {101, "Disk full"},      {103, "I/O error 103"},     {0, "I/O error 0"}};
    for (const auto& c : cases) {
        // The error number selects the input-output branch, and the second argument carries the
        // actual code, which must survive in IOError beside the fixed exception code 3.
        const Exception e = RunErrorToException(100, c.io);
        EXPECT_EQ(e.Code, 3);
        EXPECT_EQ(e.IOError, c.io);
        EXPECT_EQ(e.Message, c.message);
    }
}

// One row: a Win32 fault number with the exception code and text expected for it.
struct FaultCase {
    const char* name;
    uint32_t fault;
    uint8_t code;
    const char* message;
};
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

// Several faults may fold into one code: three give 11 and two give 14. The last three have no
// code of their own, so they become code 4 and show the fault number in hexadecimal.
const FaultCase kFaultCases[] = {
    {"int_divide_by_zero", 0xC0000094, 6, "Division by zero"},
    {"array_bounds", 0xC000008C, 7, "Range check error"},
    {"int_overflow", 0xC0000095, 8, "Integer overflow"},
    {"flt_invalid", 0xC0000090, 11, "Invalid floating point operation"},
    {"flt_inexact", 0xC000008F, 11, "Invalid floating point operation"},
    {"flt_stack_check", 0xC0000092, 11, "Invalid floating point operation"},
    {"flt_divide_by_zero", 0xC000008E, 12, "Division by zero"},
    {"flt_overflow", 0xC0000091, 13, "Floating point overflow"},
    {"flt_underflow", 0xC0000093, 14, "Floating point underflow"},
    {"flt_denormal", 0xC000008D, 14, "Floating point underflow"},
    {"privileged", 0xC0000096, 19, "Privileged instruction"},
    {"stack_overflow", 0xC00000FD, 20, "Stack overflow"},
    {"illegal_instruction", 0xC000001D, 4, "External exception c000001d"},
    {"in_page_error", 0xC0000006, 4, "External exception c0000006"},
    {"breakpoint", 0x80000003, 4, "External exception 80000003"},
};

class FaultMapTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultMapTest, MapsToCodeAndText) {
    const FaultCase& c = GetParam();
    // Serves only as an address to compare; its value is not used.
    int record = 0;
    TFaultInfo fault;
    fault.Code = c.fault;
    fault.Record = &record;
    // The empty module name is passed explicitly, which keeps the result independent of where the
    // test program is loaded.
    const Exception e = FaultToException(fault, "");
    EXPECT_EQ(e.Code, c.code);
    EXPECT_EQ(e.Message, c.message);
    // Only an unlisted fault keeps the platform's record.
    EXPECT_EQ(e.FaultRecord, c.code == 4 ? &record : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, FaultMapTest, ::testing::ValuesIn(kFaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FaultMap, AccessViolationTextsWithAndWithoutModule) {
    TFaultInfo fault;
    fault.Code = Fault::AccessViolation;
    fault.CodeAddress = 0x0040ABCD;
    // The first parameter tells a read (0) from a write (1), and the second is the address that
    // was touched. CodeAddress is the place of the instruction itself.
    fault.Params[0] = 0;
    fault.Params[1] = 0x10;
    EXPECT_EQ(FaultToException(fault, "ormic.exe").Message,
              "Access violation at address 0040ABCD in module 'ormic.exe'. Read of address 00000010");
    fault.Params[0] = 1;
    const Exception e = FaultToException(fault, "");
    EXPECT_EQ(e.Code, 18);
    EXPECT_EQ(e.Message, "Access violation at address 0040ABCD. Write of address 00000010");
    // An address in no module falls back to the shorter text. (The first
    // pages are never mapped; 0x0040ABCD lies inside a 32-bit Windows
    // program's own image.)
    fault.CodeAddress = 0x1234;
    // Without the second argument the module is looked up from the code address. Here the lookup
    // finds none, so both calls must agree.
    EXPECT_EQ(FaultToException(fault).Message, FaultToException(fault, "").Message);
    EXPECT_EQ(FaultToException(fault).Message.find("in module"), std::string::npos);
    // An address inside this program names its file without the folder.
    fault.CodeAddress = reinterpret_cast<uintptr_t>(&AssertionText);
    // A function of this program supplies an address that surely lies in a loaded module, whatever
    // the file is called.
    const std::string named = FaultToException(fault).Message;
    EXPECT_NE(named.find("in module '"), std::string::npos) << named;
    // A slash right after the quote would mean that the full path was printed.
    EXPECT_EQ(named.find("in module '/"), std::string::npos) << named;
}

TEST(Assertion, TextAndException) {
    // An empty message is replaced by "Assertion failed"; a given one stands alone, without that
    // prefix.
    EXPECT_EQ(AssertionText("", "Share.cpp", 10), "Assertion failed (Share.cpp, line 10)");
    EXPECT_EQ(AssertionText("size > 0", "a.cpp", 3), "size > 0 (a.cpp, line 3)");
    try {
        RaiseAssertion("", "b.cpp", 7);
    } catch (const Exception& e) {
        EXPECT_EQ(e.Code, 25);
        EXPECT_EQ(e.Message, "Assertion failed (b.cpp, line 7)");
    }
}

TEST(Uncaught, TextLayout) {
    // The address is padded to eight digits and the message takes its own line. The module appears
    // here with its full path, unlike in the access violation text.
    EXPECT_EQ(UncaughtExceptionText("Exception", "/opt/ormic/ormic", 0x1234, "Range check error"),
              "Exception Exception in module /opt/ormic/ormic at 00001234.\nRange check error");
}

TEST(Uncaught, MessageBoxHookSeesTheErrorBox) {
    // The statement runs in a child process, so neither the hook nor the exit reaches the other
    // tests. GoogleTest compares the child's exit code and standard error.
    EXPECT_EXIT(
        {
            SetMessageBoxHook([](const TMessageBoxRequest& r) {
                // Printed to standard error because that is the stream the expected pattern is
                // matched against.
                std::fprintf(stderr, "caption=%s flags=%x owner=%s\n", r.Caption.c_str(), r.Flags,
                             r.Owner == nullptr ? "none" : "set");
                // Answers as if the box had been closed with OK, so nothing waits for a user.
                return IDOK;
            });
            ReportUncaught(Exception::Create(7, "Range check error"));
        },
        ::testing::ExitedWithCode(1), "caption=Error flags=2010 owner=none");
}

using UncaughtDeathTest = ::testing::Test;

TEST_F(UncaughtDeathTest, UncaughtExceptionShowsTheTextAndExitsWithOne) {
    EXPECT_EXIT(
        {
            InstallFaultHandlers();
            // What the run-time does with an exception nobody catches.
            try {
                throw Exception::Create(7, "Range check error");
            } catch (...) {
                // Called inside the handler, where the exception is still current and can be found
                // by the terminate handler. Letting it escape instead would hand it to GoogleTest,
                // which catches exceptions leaving the statement.
                std::terminate();
            }
        },
        ::testing::ExitedWithCode(1),
        "Exception Exception in module .* at \\w\\w\\w\\w\\w\\w\\w\\w\\.\nRange check error");
}

TEST_F(UncaughtDeathTest, OtherClassesShowTheirNameWithoutMessage) {
    EXPECT_EXIT(
        {
            InstallFaultHandlers();
            try {
                // Not an Exception, so the report names the class but leaves out "hidden"; the
                // pattern ends in an empty message line.
                throw std::runtime_error("hidden");
            } catch (...) {
                std::terminate();
            }
        },
        ::testing::ExitedWithCode(1), "Exception std::runtime_error in module .* at \\w\\w\\w\\w\\w\\w\\w\\w\\.\n\n");
}

// Recurses until the stack runs out; the volatile frame keeps every call.
volatile int g_depthSink = 0;
[[gnu::noinline]] int Recurse(int depth) {
    volatile char frame[512];
    frame[0] = static_cast<char>(depth);
    g_depthSink = frame[0];
    // The addition after the call keeps it from being a tail call, which could be turned into a
    // loop that uses no stack. Depth starts at 0 and grows, so the stack runs out long before the
    // negative case: with at least 512 bytes a call, 8 MiB last for at most 16384 calls.
    return depth < 0 ? 0 : Recurse(depth + 1) + frame[0];
}

TEST_F(UncaughtDeathTest, RunawayRecursionIsStackOverflow) {
    // On POSIX a handler for this fault needs a stack of its own, because the overflowed one has
    // no room left to run it.
    EXPECT_EXIT(
        {
            InstallFaultHandlers();
            Recurse(0);
        },
        ::testing::ExitedWithCode(1), "\nStack overflow");
}

#if defined(__x86_64__)
TEST_F(UncaughtDeathTest, IllegalInstructionIsExternalException) {
    // The ud2 instruction is defined to raise an invalid-opcode fault. Its number has no code of
    // its own, so the text shows it in hexadecimal.
    EXPECT_EXIT(
        {
            InstallFaultHandlers();
            asm volatile("ud2");
        },
        ::testing::ExitedWithCode(1), "Exception Exception in module .*\nExternal exception c000001d");
}

TEST_F(UncaughtDeathTest, IntegerDivisionFaultIsDivisionByZero) {
    // cltd extends the dividend in eax into edx, since idivl divides the pair; the zero divisor
    // then faults in the processor. The pattern sees the text alone, which integer and
    // floating-point division share.
    EXPECT_EXIT(
        {
            InstallFaultHandlers();
            int32_t divisor = 0;
            int32_t dividend = 1;
            // The instruction itself, so the C++ code has no undefined behaviour.
            asm volatile("cltd\n\tidivl %1" : "+a"(dividend) : "r"(divisor) : "edx");
        },
        ::testing::ExitedWithCode(1), "\nDivision by zero");
}

TEST_F(UncaughtDeathTest, BadReadIsAccessViolation) {
    // Reads from address 0x10, in the first page, which is not mapped, so that number must appear
    // as the address read. The pattern admits code addresses of more than eight digits and a
    // module name without a folder.
    EXPECT_EXIT(
        {
            InstallFaultHandlers();
            uintptr_t value = 0;
            asm volatile("movq 0x10, %0" : "=r"(value));
            (void)value;
        },
        ::testing::ExitedWithCode(1),
        "\nAccess violation at address \\w\\w\\w\\w\\w\\w\\w\\w\\w* in module '\\w+\\.?\\w*'\\. Read of address "
        "00000010");
}
#endif

}  // namespace
