// SPDX-License-Identifier: MIT
// err: platform faults to exceptions and the uncaught path (message box
// through the hook, then exit code 1), on any system.
#include <cxxabi.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

#include <unistd.h>

#include "frame/cp1251.h"
#include "frame/err.h"
#include "frame/err_platform.h"
#include "frame/hooks.h"

// ---- fault codes to exceptions

namespace {

// Turns a fault into an Exception, and ends the process with a report of an exception nobody
// caught. FaultToException words access violations itself, looks other codes up in kFaultMap and
// falls back to an External exception. The ReportUncaught overloads, and ReportTerminate when an
// exception is current, work out a class name and a message and pass them on to ReportAndExit,
// which finds the module, shows the box and never returns. The fault handlers join both halves:
// they map the fault, then report the result with its code address.
struct TFaultMapRec {
    uint32_t Fault;
    uint8_t Code;
    std::string_view Message;
};

// Several faults may share one code: FltInexactResult and FltStackCheck both become InvalidOp.
// AccessViolation is absent because its text needs addresses; a fault not listed, such as
// IllegalInstruction, becomes External.
constexpr TFaultMapRec kFaultMap[] = {
    {Fault::IntDivideByZero, ErrCode::IntDivByZero, "Division by zero"},
    {Fault::ArrayBoundsExceeded, ErrCode::RangeError, "Range check error"},
    {Fault::IntOverflow, ErrCode::IntOverflow, "Integer overflow"},
    {Fault::FltInvalidOperation, ErrCode::InvalidOp, "Invalid floating point operation"},
    {Fault::FltInexactResult, ErrCode::InvalidOp, "Invalid floating point operation"},
    {Fault::FltStackCheck, ErrCode::InvalidOp, "Invalid floating point operation"},
    {Fault::FltDivideByZero, ErrCode::ZeroDivide, "Division by zero"},
    {Fault::FltOverflow, ErrCode::Overflow, "Floating point overflow"},
    {Fault::FltUnderflow, ErrCode::Underflow, "Floating point underflow"},
    {Fault::FltDenormalOperand, ErrCode::Underflow, "Floating point underflow"},
    {Fault::PrivInstruction, ErrCode::PrivInstruction, "Privileged instruction"},
    {Fault::StackOverflow, ErrCode::StackOverflow, "Stack overflow"},
};

}  // namespace

Exception FaultToException(const TFaultInfo& fault, std::string_view moduleName) {
    if (fault.Code == Fault::AccessViolation) {
        const void* codeAddress = reinterpret_cast<const void*>(fault.CodeAddress);
        const void* accessed = reinterpret_cast<const void*>(fault.Params[1]);
        const char* kind = fault.Params[0] == 0 ? "Read" : "Write";
        if (!moduleName.empty()) {
            return Exception::CreateFormatted(ErrCode::AccessViolation,
                                              "Access violation at address %p in module '%s'. %s of address %p",
                                              codeAddress, moduleName, kind, accessed);
        }
        return Exception::CreateFormatted(ErrCode::AccessViolation, "Access violation at address %p. %s of address %p",
                                          codeAddress, kind, accessed);
    }
    for (const TFaultMapRec& rec : kFaultMap) {
        if (rec.Fault == fault.Code) return Exception::Create(rec.Code, std::string(rec.Message));
    }
    // InPageError, for example, gives "External exception c0000006".
    Exception e = Exception::CreateFormatted(ErrCode::External, "External exception %x", fault.Code);
    // Only the pointer is copied, so it is good only while the platform's record lives.
    e.FaultRecord = fault.Record;
    return e;
}

Exception FaultToException(const TFaultInfo& fault) {
    std::string path;
    uintptr_t base = 0;
    if (fault.Code == Fault::AccessViolation && err_platform::FindModule(fault.CodeAddress, path, base)) {
        // BaseName returns a view into path, so path must live until the text has been formatted.
        return FaultToException(fault, err_platform::BaseName(path));
    }
    return FaultToException(fault, std::string_view());
}

// ---- the uncaught path

namespace {

// write(2) to the end, as the report may run inside a signal handler.
void WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Any other error, or a zero count, drops the rest of the text instead of looping forever.
        if (n <= 0) return;
        // write may take only part of the text; the next round resumes after it.
        done += static_cast<size_t>(n);
    }
}

[[noreturn]] void ReportAndExit(std::string_view className, std::string_view message, uintptr_t address) {
    std::string module;
    uintptr_t base = 0;
    uintptr_t offset = 0;
    if (err_platform::FindModule(address, module, base)) {
        // With a module based at 0x400000, address 0x401234 is reported as offset 0x1234.
        offset = address - base;
    } else {
        // Address 0 always ends up here, as FindModule answers false for it.
        module = err_platform::ProgramFile();
        // The program's code starts 0x1000 into its image; without an address
        // there is no offset to tell.
        offset = address >= 0x1000 ? address - 0x1000 : 0;
    }
    TMessageBoxRequest box;
    box.Text = UncaughtExceptionText(className, module, offset, message);
    // The text also goes to standard error first, so that a crash leaves a
    // trace in the terminal or the journal whatever becomes of the box. (The
    // default box writes to standard error itself.)
    if (HasMessageBoxHook()) {
        const std::string line = Cp1251ToUtf8(box.Text) + "\n";
        WriteAll(STDERR_FILENO, line);
    }
    box.Caption = "Error";
    box.Owner = nullptr;
    box.Flags = MB_OK | MB_ICONERROR | MB_TASKMODAL;
    ShowMessageBox(box);
    // _Exit runs no destructors or atexit handlers and need not flush stdio, so all output streams
    // are flushed first.
    std::fflush(nullptr);
    std::_Exit(1);
}

std::string Demangled(const char* mangled) {
    int status = 0;
    // The demangled name is allocated with malloc, hence std::free as the deleter. If demangling
    // fails, the mangled name is returned.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

}  // namespace

void ReportUncaught(const Exception& e, uintptr_t address) { ReportAndExit("Exception", e.Message, address); }

void ReportUncaught(const std::exception* e, uintptr_t address) {
    // The inner call does not return, so the next line serves only other classes and a null
    // pointer.
    if (const auto* own = dynamic_cast<const Exception*>(e)) ReportUncaught(*own, address);
    ReportAndExit(e != nullptr ? Demangled(typeid(*e).name()) : std::string("Unknown"), "", address);
}

[[noreturn]] void ReportTerminate(void (*previous)()) {
    if (std::exception_ptr current = std::current_exception()) {
        try {
            // Rethrowing is what gives access to the object and its type.
            std::rethrow_exception(current);
        } catch (const Exception& e) {
            ReportUncaught(e);
        } catch (const std::exception& e) {
            ReportUncaught(&e);
        } catch (...) {
            // The runtime still knows the type here, so a thrown int is reported as "int".
            const std::type_info* type = abi::__cxa_current_exception_type();
            ReportAndExit(type != nullptr ? Demangled(type->name()) : std::string("Unknown"), "", 0);
        }
    }
    // std::terminate called without an exception: a programmer error.
    if (previous != nullptr) previous();
    // Reached without a previous handler, or if it returns.
    std::abort();
}
