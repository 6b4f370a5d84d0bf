// SPDX-License-Identifier: MIT
// evalCli: options, the input loop and the output format of ormic-eval.
#include "evalCli.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <istream>
#include <numbers>
#include <ostream>
#include <string_view>

#include "frame/cp1251.h"
#include "keypadEval.h"
#include "vexaMathParse.h"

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

// The place of the first character that code page 1251 cannot hold: a
// column and line in the same terms as the evaluator's error locations.
std::string BadCharacterLocation(const std::string& converted, size_t charsBefore) {
    TVexaMathParse locator;
    locator.SetExpression(converted.substr(0, charsBefore));
    const auto position = static_cast<int32_t>(locator.ScanText.size());  // just after the prefix
    locator.SetExpression(converted);
    return locator.ErrorLocation(position);
}

int Usage(std::ostream& err, const std::string& message) {
    err << "ormic-eval: " << message << "\nTry 'ormic-eval --help'.\n";
    return EvalCliUsage;
}

// A stream that failed: `what` ("read error", "write error") with the
// system's reason, which errno still holds right after the failing call.
int StreamError(std::ostream& err, const char* what) {
    const int code = errno;
    err << "ormic-eval: " << what << ": " << std::strerror(code != 0 ? code : EIO) << '\n';
    err.flush();
    return EvalCliUsage;
}

// Writes and flushes `text`; false when the stream refused it.
bool Emit(std::ostream& out, std::string_view text, bool flush) {
    errno = 0;
    out << text;
    if (flush) out.flush();
    return static_cast<bool>(out);
}

}  // namespace

std::string EvalCliLine(const std::string& utf8, uint8_t resultKind, double angleFactor, bool& ok) {
    size_t badByte = Cp1251NoFault;
    size_t badChar = Cp1251NoFault;
    const std::string text = Utf8ToCp1251(utf8, &badByte, &badChar);
    if (badByte != Cp1251NoFault) {
        ok = false;
        return "error: syntax at " + BadCharacterLocation(text, badChar);
    }
    const TKeypadOutcome outcome = KeypadEvaluate(text, resultKind, angleFactor);
    ok = outcome.Ok();
    if (ok) return Cp1251ToUtf8(outcome.Text);
    return std::string(outcome.ErrorCode == MathParseSyntaxError ? "error: syntax at " : "error: computation at ") +
           outcome.Location;
}

int RunEvalCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    uint8_t resultKind = 1;
    double angleFactor = KeypadAngleFactor;
    size_t i = 0;
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--") {
            ++i;
            break;
        }
        if (a.size() < 2 || a[0] != '-') break;  // the first expression ("-" alone is one)
        if (a == "--help") {
            if (!Emit(out, HelpText, true)) return StreamError(err, "write error");
            return EvalCliAllGood;
        }
        if (a == "--version") {
            out << "ormic-eval " ORMIC_VERSION "\n";
            return EvalCliAllGood;
        }
        if (a == "--int") {
            resultKind = 0;
        } else if (a == "--angle=rad") {
            angleFactor = 1.0;
        } else if (a == "--angle=deg") {
            angleFactor = std::numbers::pi / 180.0;
        } else if (a.rfind("--angle=", 0) == 0) {
            return Usage(err, "unknown angle unit '" + a.substr(8) + "' (use rad or deg)");
        } else {
            return Usage(err, "unknown option '" + a + "' (an expression that begins with '-' goes after '--')");
        }
    }

    // Every line is checked as it goes out: a full disk, a closed output or a
    // reader that went away (EPIPE, when SIGPIPE is ignored) ends the run at
    // once instead of evaluating the rest of an endless input for nobody.
    bool allGood = true;
    auto run = [&](const std::string& expression) {
        bool ok = false;
        std::string line = EvalCliLine(expression, resultKind, angleFactor, ok);
        line += '\n';
        allGood = allGood && ok;
        return Emit(out, line, false);
    };
    if (i < args.size()) {
        for (; i < args.size(); ++i) {
            if (!run(args[i])) return StreamError(err, "write error");
        }
    } else {
        std::string line;
        errno = 0;
        while (std::getline(in, line)) {
            // A stream tied to `in` flushes `out` before each read: that
            // write may have failed already.
            if (!out) return StreamError(err, "write error");
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!run(line)) return StreamError(err, "write error");
            errno = 0;
        }
        if (in.bad()) return StreamError(err, "read error");
    }
    if (!Emit(out, "", true)) return StreamError(err, "write error");
    return allGood ? EvalCliAllGood : EvalCliSomeFailed;
}
