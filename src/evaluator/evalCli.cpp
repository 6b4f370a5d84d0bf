// SPDX-License-Identifier: MIT
// evalCli: options, the input loop and the output format of ormic-eval.
#include "evalCli.h"

#include <cstdint>
#include <string_view>

#include "evalLines.h"
#include "ormic/evaluate.h"

namespace {

constexpr std::string_view HelpText =
    "Usage: ormic-eval [--int] [--angle=rad|deg] [--] [EXPRESSION ...]\n"
    "\n"
    "Evaluates each EXPRESSION the way the calculator keypad's \"=\" does and\n"
    "prints one line for each: the result as the keypad shows it (at most 15\n"
    "significant digits, \".\" as the decimal separator, never an exponent), or\n"
    "  error: syntax at COL:LINE\n"
    "  error: computation at COL:LINE\n"
    "with the column and line where the error was found. Without EXPRESSION\n"
    "arguments, each line of standard input is evaluated instead, with its line\n"
    "ending removed.\n"
    "\n"
    "Options:\n"
    "  --int            integer results, rounded to nearest with halves to even;\n"
    "                   one beyond the 32-bit range is a computation error\n"
    "  --angle=rad      trigonometric functions take and give radians (default)\n"
    "  --angle=deg      trigonometric functions take and give degrees\n"
    "  --               end of options, so that an expression may begin with \"-\"\n"
    "  --help           show this text\n"
    "  --version        show the program's version\n"
    "Options come before the first expression.\n"
    "\n"
    "Text is UTF-8; a character that code page 1251 cannot hold is a syntax\n"
    "error at its column.\n"
    "\n"
    "Exit status: 0 when every expression evaluated, 1 when any failed,\n"
    "2 for a usage error, and also 2 when standard input cannot be read or\n"
    "standard output cannot be written (\"ormic-eval: read error: ...\" or\n"
    "\"ormic-eval: write error: ...\" on standard error; a write error ends the\n"
    "program at once).\n";

// Standard error, unbuffered: these lines end the run.
void Complain(TEvalStreams& streams, const std::string& text) {
    int ignored = 0;
    (void)streams.Write(true, text.data(), text.size(), ignored);
}

int Usage(TEvalStreams& streams, const std::string& message) {
    Complain(streams, "ormic-eval: " + message + "\nTry 'ormic-eval --help'.\n");
    return EvalCliUsage;
}

// A stream that failed: `what` ("read error", "write error") with the
// system's reason for the code the failing call left.
int StreamError(TEvalStreams& streams, const char* what, int code) {
    Complain(streams, std::string("ormic-eval: ") + what + ": " + streams.Reason(code) + "\n");
    return EvalCliUsage;
}

// Writes `text` at once; the status of the run: 0, or 2 after a write error.
int Say(TEvalStreams& streams, std::string_view text) {
    TEvalOutput out(streams);
    out.Pending().append(text);
    return out.Flush() ? EvalCliAllGood : StreamError(streams, "write error", out.Error());
}

}  // namespace

bool EvalCliLine(ormic::Evaluator& evaluator, std::string_view utf8, std::string& out) {
    double value = 0.0;
    ormic_error error;
    const int status = evaluator.evaluate(utf8, value, error);
    if (status == ORMIC_OK) {
        ormic::appendFormatted(value, out);  // ASCII: the same bytes in UTF-8
        return true;
    }
    out += "error: ";
    out += ormic_status_name(status);
    if (status == ORMIC_ERROR_SYNTAX || status == ORMIC_ERROR_COMPUTATION) {
        out += " at ";
        out += std::to_string(error.column);
        out += ':';
        out += std::to_string(error.line);
    }
    return false;
}

bool EvalCliLine(const std::string& utf8, uint8_t resultKind, double angleFactor, std::string& out) {
    ormic::Evaluator evaluator;
    evaluator.setIntegerResults(resultKind == 0);
    evaluator.setAngleFactor(angleFactor);
    return EvalCliLine(evaluator, utf8, out);
}

int RunEvalCli(const std::vector<std::string>& args, TEvalStreams& streams) {
    ormic::Evaluator evaluator;
    size_t i = 0;
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--") {
            ++i;
            break;
        }
        if (a.size() < 2 || a[0] != '-') break;  // the first expression ("-" alone is one)
        if (a == "--help") return Say(streams, HelpText);
        if (a == "--version") return Say(streams, "ormic-eval " ORMIC_VERSION "\n");
        if (a == "--int") {
            evaluator.setIntegerResults(true);
        } else if (a == "--angle=rad") {
            evaluator.setAngleFactor(1.0);
        } else if (a == "--angle=deg") {
            evaluator.setAngleFactor(ormic::degrees);
        } else if (a.rfind("--angle=", 0) == 0) {
            return Usage(streams, "unknown angle unit '" + a.substr(8) + "' (use rad or deg)");
        } else {
            return Usage(streams, "unknown option '" + a + "' (an expression that begins with '-' goes after '--')");
        }
    }

    // Every write is checked: a full disk, a closed output or a reader that
    // went away (EPIPE, when SIGPIPE is ignored) ends the run at once instead
    // of evaluating the rest of an endless input for nobody, and the reason
    // told is the one of the write that failed.
    TEvalOutput out(streams);
    bool allGood = true;
    auto run = [&](const std::string& expression) {
        allGood = EvalCliLine(evaluator, expression, out.Pending()) && allGood;
        out.Pending() += '\n';
        return out.Settle();
    };
    if (i < args.size()) {
        for (; i < args.size(); ++i) {
            if (!run(args[i])) return StreamError(streams, "write error", out.Error());
        }
    } else {
        TEvalInput in(streams, out);
        std::string line;
        for (;;) {
            const TLineRead got = in.Next(line);
            if (got == TLineRead::End) break;
            if (got == TLineRead::ReadError) {
                // What was answered before the failing read still goes out.
                if (!out.Flush()) return StreamError(streams, "write error", out.Error());
                return StreamError(streams, "read error", in.Error());
            }
            if (got == TLineRead::WriteError || !run(line)) return StreamError(streams, "write error", out.Error());
        }
    }
    if (!out.Flush()) return StreamError(streams, "write error", out.Error());
    return allGood ? EvalCliAllGood : EvalCliSomeFailed;
}
