// SPDX-License-Identifier: MIT
// err on POSIX systems: Linux fault signals to Win32 fault numbers, and the
// signal handlers' install and removal.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

#include "frame/err.h"
#include "frame/hooks.h"

namespace {

TEST(FaultMap, SignalsAndTheirCauses) {
    const struct {
        int signo;
        int code;
        bool stack;
        uint32_t fault;
    } cases[] = {
        {SIGFPE, FPE_INTDIV, false, Fault::IntDivideByZero},
        {SIGFPE, FPE_INTOVF, false, Fault::IntOverflow},
        {SIGFPE, FPE_FLTDIV, false, Fault::FltDivideByZero},
        {SIGFPE, FPE_FLTOVF, false, Fault::FltOverflow},
        {SIGFPE, FPE_FLTUND, false, Fault::FltUnderflow},
        {SIGFPE, FPE_FLTRES, false, Fault::FltInexactResult},
        {SIGFPE, FPE_FLTINV, false, Fault::FltInvalidOperation},
        {SIGFPE, FPE_FLTSUB, false, Fault::ArrayBoundsExceeded},
        {SIGFPE, SI_USER, false, Fault::FltInvalidOperation},
        {SIGSEGV, SEGV_MAPERR, false, Fault::AccessViolation},
        {SIGSEGV, SEGV_ACCERR, false, Fault::AccessViolation},
        {SIGSEGV, SEGV_MAPERR, true, Fault::StackOverflow},
        {SIGILL, ILL_ILLOPC, false, Fault::IllegalInstruction},
        {SIGILL, ILL_PRVOPC, false, Fault::PrivInstruction},
        {SIGILL, ILL_PRVREG, false, Fault::PrivInstruction},
        {SIGBUS, BUS_ADRALN, false, Fault::DatatypeMisalignment},
        {SIGBUS, BUS_ADRERR, false, Fault::InPageError},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SignalToFaultCode(c.signo, c.code, c.stack), c.fault) << c.signo << "/" << c.code;
    }
}

TEST(FaultHandlers, RemoveRestoresThePreviousHandlers) {
    struct sigaction before {};
    sigaction(SIGILL, nullptr, &before);
    InstallFaultHandlers();
    struct sigaction during {};
    sigaction(SIGILL, nullptr, &during);
    EXPECT_NE(during.sa_sigaction, before.sa_sigaction);
    RemoveFaultHandlers();
    struct sigaction after {};
    sigaction(SIGILL, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

// With a window system's box the text reaches standard error too, before the
// box, so that a crash leaves a trace in a terminal or the journal.
TEST(UncaughtSignalDeathTest, FaultSignalWritesTheTextToStandardErrorBesideTheBox) {
    EXPECT_EXIT(
        {
            SetMessageBoxHook([](const TMessageBoxRequest&) {
                std::fprintf(stderr, "[the box]\n");
                return IDOK;
            });
            InstallFaultHandlers();
            raise(SIGILL);
        },
        ::testing::ExitedWithCode(1),
        "Exception Exception in module [^\n]* at [0-9A-F]{8}\\.\nExternal exception c000001d\n\\[the box\\]");
}

}  // namespace
