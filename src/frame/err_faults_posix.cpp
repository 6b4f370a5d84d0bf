// SPDX-License-Identifier: MIT
// err on POSIX systems: modules by dladdr, the Linux fault signals and
// their handlers.
#include <dlfcn.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <ucontext.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "frame/err.h"
#include "frame/err_platform.h"

namespace err_platform {

std::string_view BaseName(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The module holding `address`: its full file name and base address.
bool FindModule(uintptr_t address, std::string& path, uintptr_t& base) {
    if (address == 0) return false;
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(address), &info) == 0 || info.dli_fname == nullptr ||
        info.dli_fname[0] == '\0') {
        return false;
    }
    path = info.dli_fname;
    base = reinterpret_cast<uintptr_t>(info.dli_fbase);
    return true;
}

std::string ProgramFile() {
    char buf[4096];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string("ormic");
}

}  // namespace err_platform

uint32_t SignalToFaultCode(int signo, int siCode, bool stackOverflow) {
    switch (signo) {
        case SIGSEGV: return stackOverflow ? Fault::StackOverflow : Fault::AccessViolation;
        case SIGBUS: return siCode == BUS_ADRALN ? Fault::DatatypeMisalignment : Fault::InPageError;
        case SIGILL:
            return (siCode == ILL_PRVOPC || siCode == ILL_PRVREG) ? Fault::PrivInstruction : Fault::IllegalInstruction;
        case SIGFPE:
            switch (siCode) {
                case FPE_INTDIV: return Fault::IntDivideByZero;
                case FPE_INTOVF: return Fault::IntOverflow;
                case FPE_FLTDIV: return Fault::FltDivideByZero;
                case FPE_FLTOVF: return Fault::FltOverflow;
                case FPE_FLTUND: return Fault::FltUnderflow;
                case FPE_FLTRES: return Fault::FltInexactResult;
                case FPE_FLTSUB: return Fault::ArrayBoundsExceeded;
                default: return Fault::FltInvalidOperation;  // FPE_FLTINV and unknown causes
            }
        default: return 0;
    }
}

// ---- handlers

namespace {

constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE};
struct sigaction g_previous[sizeof kFaultSignals / sizeof kFaultSignals[0]];
bool g_installed = false;
std::terminate_handler g_previousTerminate = nullptr;
stack_t g_previousAltStack{};
alignas(16) char g_altStack[64 * 1024];
uintptr_t g_stackLow = 0;  // lowest address of the installing thread's stack

void RestoreDefaults() {
    for (int signo : kFaultSignals) {
        struct sigaction dfl {};
        dfl.sa_handler = SIG_DFL;
        sigemptyset(&dfl.sa_mask);
        sigaction(signo, &dfl, nullptr);
    }
}

void OnFaultSignal(int signo, siginfo_t* info, void* context) {
    // A second fault while reporting ends the program the ordinary way.
    RestoreDefaults();
    const uintptr_t accessed = reinterpret_cast<uintptr_t>(info->si_addr);
    uintptr_t codeAddress = accessed;
    uintptr_t write = 0;
#if defined(__x86_64__)
    const auto* uc = static_cast<const ucontext_t*>(context);
    codeAddress = static_cast<uintptr_t>(uc->uc_mcontext.gregs[REG_RIP]);
    write = (static_cast<uintptr_t>(uc->uc_mcontext.gregs[REG_ERR]) & 2) != 0 ? 1 : 0;
#else
    (void)context;
#endif
    // A fault just below (or at the very bottom of) the stack is its overflow.
    constexpr uintptr_t kGuardReach = 256 * 1024;
    const bool stackOverflow = signo == SIGSEGV && g_stackLow != 0 && accessed + kGuardReach >= g_stackLow &&
                               accessed < g_stackLow + kGuardReach;
    TFaultInfo fault;
    fault.Code = SignalToFaultCode(signo, info->si_code, stackOverflow);
    fault.CodeAddress = codeAddress;
    fault.Params[0] = write;
    fault.Params[1] = accessed;
    fault.Record = info;
    ReportUncaught(FaultToException(fault), codeAddress);
}

[[noreturn]] void OnTerminate() { ReportTerminate(g_previousTerminate); }

#if defined(__GLIBC__)
extern "C" void* __libc_stack_end;  // the stack pointer the process started with
#endif

void RecordStackLow() {
#if defined(__GLIBC__)
    // The main thread's stack may grow down to the top of its mapping less
    // the stack size limit. pthread_getattr_np finds that top in
    // /proc/self/maps, which costs about a millisecond at start; the page
    // above the start-up stack pointer is lower only by the arguments and
    // the environment, a few kilobytes, far inside the reach the handler
    // allows around the limit.
    rlimit limit{};
    if (getpid() == gettid() && getrlimit(RLIMIT_STACK, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
        const uintptr_t top = (reinterpret_cast<uintptr_t>(__libc_stack_end) & ~(page - 1)) + page;
        const uintptr_t size = static_cast<uintptr_t>(limit.rlim_cur) & ~(page - 1);
        if (size < top) {
            g_stackLow = top - size;
            return;
        }
    }
#endif
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) != 0) return;
    void* addr = nullptr;
    size_t size = 0;
    if (pthread_attr_getstack(&attr, &addr, &size) == 0) g_stackLow = reinterpret_cast<uintptr_t>(addr);
    pthread_attr_destroy(&attr);
}

}  // namespace

void InstallFaultHandlers() {
    if (g_installed) return;
    RecordStackLow();
    stack_t alt{};
    alt.ss_sp = g_altStack;
    alt.ss_size = sizeof g_altStack;
    sigaltstack(&alt, &g_previousAltStack);
    for (size_t i = 0; i < sizeof kFaultSignals / sizeof kFaultSignals[0]; ++i) {
        struct sigaction sa {};
        sa.sa_sigaction = OnFaultSignal;
        sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&sa.sa_mask);
        sigaction(kFaultSignals[i], &sa, &g_previous[i]);
    }
    g_previousTerminate = std::set_terminate(OnTerminate);
    g_installed = true;
}

void RemoveFaultHandlers() {
    if (!g_installed) return;
    for (size_t i = 0; i < sizeof kFaultSignals / sizeof kFaultSignals[0]; ++i) {
        sigaction(kFaultSignals[i], &g_previous[i], nullptr);
    }
    sigaltstack(&g_previousAltStack, nullptr);
    std::set_terminate(g_previousTerminate);
    g_installed = false;
}
