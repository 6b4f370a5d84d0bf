// SPDX-License-Identifier: MIT
// err: the exception class, the formatter, the message tables and the
// run-time error and assertion mappings.
#include "frame/err.h"

#include <utility>

namespace {

// Collects the digits lowest first and then emits them in reverse. minDigits only pads and never
// cuts: 0x1F with 8 gives 0000001F in upper case, while a longer value keeps all its digits.
// Sixteen places hold any 64-bit value.
void AppendHex(std::string& out, uint64_t value, bool upper, int minDigits) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    char buf[16];
    int n = 0;
    do {
        buf[n++] = digits[value & 0xF];
        value >>= 4;
    } while (value != 0);
    for (int i = n; i < minDigits; ++i) out.push_back('0');
    while (n > 0) out.push_back(buf[--n]);
}

void AppendDecimal(std::string& out, int64_t value) {
    // Negating in unsigned arithmetic keeps INT64_MIN defined: its magnitude 2^63 does not fit
    // int64_t but does fit uint64_t.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char buf[20];
    int n = 0;
    do {
        buf[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) out.push_back('-');
    while (n > 0) out.push_back(buf[--n]);
}

uint64_t HexBits(const FormatArg& a) {
    if (a.Kind == FormatArg::Type::Address) return a.Address;
    // A number that is not Wide is cut to 32 bits first, so -1 prints as eight F digits instead of
    // sixteen.
    return a.Wide ? static_cast<uint64_t>(a.Number) : static_cast<uint32_t>(a.Number);
}

}  // namespace

// Makes a single pass over the format, taking one argument per directive from left to right.
// Inserted texts are not scanned again, so a percent sign inside an argument is printed as it is.
// Arguments left over at the end are ignored.
std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 32);
    auto next = args.begin();
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // A percent sign that ends the format has no directive after it and is copied literally;
        // this test also keeps the read of the next character in bounds.
        if (c != '%' || i + 1 == format.size()) {
            out.push_back(c);
            continue;
        }
        const char directive = format[++i];
        if (directive == '%') {
            out.push_back('%');
            continue;
        }
        if (directive != 's' && directive != 'd' && directive != 'x' && directive != 'p') {
            out.push_back('%');  // not a directive of this formatter: kept as written
            out.push_back(directive);
            continue;
        }
        // With the arguments used up, the directive prints nothing and the rest of the format is
        // still processed.
        if (next == args.end()) continue;
        const FormatArg& a = *next++;
        if (a.Kind == FormatArg::Type::Text) {
            out.append(a.Text);  // a text prints as itself whatever the directive
        } else if (directive == 'x') {
            AppendHex(out, HexBits(a), false, 1);
        } else if (directive == 'p') {
            AppendHex(out, HexBits(a), true, 8);
        } else if (a.Kind == FormatArg::Type::Address) {
            // Reached for %s and %d: an address prints the same way as under %p, not in decimal.
            AppendHex(out, a.Address, true, 8);
        } else {
            // Also serves %s given a number, so the argument's kind decides and a mismatched
            // directive does no harm to the output.
            AppendDecimal(out, a.Number);
        }
    }
    return out;
}

// ---- Exception

Exception::Exception(const Exception& other)
    : std::exception(other),
      Code(other.Code),
      IOError(other.IOError),
      Message(other.Message),
      FaultRecord(other.FaultRecord) {}

// Takes over OnDestroy and leaves the source's empty, so destroying the moved-from object does not
// call the handler. The copy constructor above does not pass OnDestroy on, so a copy has no claim
// to the notification.
Exception::Exception(Exception&& other) noexcept
    : std::exception(other),
      Code(other.Code),
      IOError(other.IOError),
      Message(std::move(other.Message)),
      FaultRecord(other.FaultRecord),
      OnDestroy(std::exchange(other.OnDestroy, TExceptionDestroyRef{})) {}

// OnDestroy is left out on purpose of the copied state: the target keeps its own, and the source's
// stays with the source.
Exception& Exception::operator=(const Exception& other) {
    if (this != &other) {
        Code = other.Code;
        IOError = other.IOError;
        Message = other.Message;
        FaultRecord = other.FaultRecord;
    }
    return *this;
}

Exception& Exception::operator=(Exception&& other) noexcept {
    if (this != &other) {
        Code = other.Code;
        IOError = other.IOError;
        Message = std::move(other.Message);
        FaultRecord = other.FaultRecord;
        // The source must end up without a handler, or both objects would report to the same
        // target when destroyed.
        OnDestroy = std::exchange(other.OnDestroy, TExceptionDestroyRef{});
    }
    return *this;
}

Exception::~Exception() {
    // The destructor body runs before the members are destroyed, so the handler can still read
    // Code and Message. A destructor here is noexcept, so an exception escaping the handler would
    // terminate the program.
    if (OnDestroy.Handler != nullptr) OnDestroy.Handler(OnDestroy.Target, *this);
}

Exception Exception::Create(uint8_t code, std::string message) { return Exception(code, std::move(message)); }

// ---- tables

namespace {
constexpr std::string_view kAccessViolationShort = "Access violation at address %p. %s of address %p";
constexpr std::string_view kExternalException = "External exception %x";
}  // namespace

// Indexed by run-time error number minus 1, so the order of rows is part of the meaning. The
// trailing numbers are those error numbers, not ErrCode values: row 3 holds IntDivByZero, whose
// code is 6. RunErrorToException tests the range 1 to 24 literally and must change along with the
// size.
const TExceptMapRec ExceptMap[24] = {
    {ErrCode::OutOfMemory, "Out of memory"},                   // 1
    {ErrCode::InvalidPointer, "Invalid pointer operation"},    // 2
    {ErrCode::IntDivByZero, "Division by zero"},               // 3
    {ErrCode::RangeError, "Range check error"},                // 4
    {ErrCode::IntOverflow, "Integer overflow"},                // 5
    {ErrCode::InvalidOp, "Invalid floating point operation"},  // 6
    {ErrCode::ZeroDivide, "Division by zero"},                 // 7
    {ErrCode::Overflow, "Floating point overflow"},            // 8
    {ErrCode::Underflow, "Floating point underflow"},          // 9
    {ErrCode::InvalidCast, "Invalid class typecast"},          // 10
    {ErrCode::AccessViolation, kAccessViolationShort},         // 11
    {ErrCode::PrivInstruction, "Privileged instruction"},      // 12
    {ErrCode::ControlC, "^C"},                                 // 13
    {ErrCode::StackOverflow, "Stack overflow"},                // 14
    {ErrCode::Variant, "EVariant"},                            // 15
    {ErrCode::Variant, "EVariant"},                            // 16
    {ErrCode::Variant, "EVariant"},                            // 17
    {ErrCode::Variant, "EVariant"},                            // 18
    {ErrCode::Variant, "EVariant"},                            // 19
    {ErrCode::Variant, "EVariant"},                            // 20
    {ErrCode::AssertionFailed, "Assertion failed"},            // 21
    {ErrCode::External, kExternalException},                   // 22
    {ErrCode::IntfCastError, "Interface not supported"},       // 23
    {ErrCode::SafeCallError, "Exception in safecall method"},  // 24
};

// Searched by Number, so the rows may stand in any order.
const TErrorRec ErrorMap[6] = {
    {2, "File not found"},     {3, "Invalid filename"}, {4, "Too many open files"},
    {5, "File access denied"}, {100, "End of file"},    {101, "Disk full"},
};

std::string InOutErrorText(int32_t ioResult) {
    for (const TErrorRec& e : ErrorMap) {
        if (e.Number == ioResult) return std::string(e.Message);
    }
    // A result without a row keeps its number in the text: 7 gives "I/O error 7".
    return FormatText("I/O error %d", {ioResult});
}

Exception RunErrorToException(int number, int32_t lastIOResult) {
    if (number >= 1 && number <= 24) {
        const TExceptMapRec& rec = ExceptMap[number - 1];
        // The two texts with placeholders have nothing to fill them with here:
        // no address is known and there is no platform fault code.
        if (rec.Code == ErrCode::AccessViolation) {
            // The arguments follow the placeholders of kAccessViolationShort: address, kind of
            // access, address. The casts give the nulls a pointer type instead of nullptr_t.
            return Exception::CreateFormatted(rec.Code, rec.Message, static_cast<const void*>(nullptr), "Read",
                                              static_cast<const void*>(nullptr));
        }
        if (rec.Code == ErrCode::External) return Exception::CreateFormatted(rec.Code, rec.Message, 0);
        return Exception::Create(rec.Code, std::string(rec.Message));
    }
    // Any number outside 1 to 24 is treated as an input/output failure; the text and IOError then
    // come from lastIOResult, and the number itself is not kept.
    Exception e = Exception::Create(ErrCode::InOut, InOutErrorText(lastIOResult));
    e.IOError = lastIOResult;
    return e;
}

// ---- assertions

std::string AssertionText(std::string_view message, std::string_view file, int line) {
    const std::string_view text = message.empty() ? std::string_view("Assertion failed") : message;
    return FormatText("%s (%s, line %d)", {text, file, line});
}

void RaiseAssertion(std::string_view message, std::string_view file, int line) {
    throw Exception::Create(ErrCode::AssertionFailed, AssertionText(message, file, line));
}

// ---- the uncaught text

std::string UncaughtExceptionText(std::string_view className, std::string_view modulePath, uintptr_t offset,
                                  std::string_view message) {
    // The offset is passed as a pointer so that %p prints it in upper-case hexadecimal with at
    // least 8 digits: 0x1A2B appears as 00001A2B.
    return FormatText("Exception %s in module %s at %p.\n%s%s",
                      {className, modulePath, reinterpret_cast<const void*>(offset), message, ""});
}
