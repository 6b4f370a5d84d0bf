// SPDX-License-Identifier: MIT
// equivalence_support: the random texts and the records of evaluations.
#include "equivalence_support.h"

#include <bit>
#include <cstdio>
#include <cstring>

#include "evaluator/vexaMathParse.h"
#include "frame/hooks.h"

namespace {

// Answers the argument it was given (the "(...)" form), else a value.
struct Source {
    // d is question and answer in one: a real 4 is halved in place to 2, and any other kind is
    // overwritten with 1.5.
    void Read(TData& d) {
        if (d.Kind == KindReal)
            MakeReal(d, d.RealValue * 0.5);
        else
            MakeReal(d, 1.5);
    }
};

void Hex(std::string& out, uint64_t v) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%llx", static_cast<unsigned long long>(v));
    out += buffer;
}

// The bit pattern shows what a decimal print can hide, such as -0 against 0 or a difference in the
// last bit; 1.5 becomes 3ff8000000000000.
void Bits(std::string& out, double v) { Hex(out, std::bit_cast<uint64_t>(v)); }

// Printable ASCII as is, every other byte and the separators as "%HH".
void Escaped(std::string& out, const std::string& s) {
    for (const char ch : s) {
        // Where char is signed, a byte such as 0xC6 would be negative, fail the range test as
        // intended, but then print as eight hex digits and be cut short by the 4-byte buffer.
        const auto c = static_cast<unsigned char>(ch);
        if (c > 0x20 && c < 0x7F && c != '%' && c != '|') {
            out += ch;
        } else {
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%%%02X", c);
            out += buffer;
        }
    }
}

// The string comes last because Escaped leaves commas alone; anywhere earlier, a comma in it would
// look like a field separator.
void Data(std::string& out, const TData& d) {
    Hex(out, d.Kind);
    out += ',';
    // The cast keeps a negative value at eight digits: -1 is written as ffffffff.
    Hex(out, static_cast<uint32_t>(d.IntValue));
    out += ',';
    Bits(out, d.RealValue);
    out += ',';
    Escaped(out, d.StrValue);
}

}  // namespace

// Evaluates the text twice on one evaluator and joins both records with " || ", so state left over
// from the first run shows up as a difference in the second. Bit 0 of mode selects ResultKind and
// bit 1 the angle factor: mode 2 means kind 0 in degrees, mode 1 kind 1 in radians.
std::string RecordOf(const std::string& text, int mode) {
    int boxes = 0;
    std::string box;
    SetMessageBoxHook([&](const TMessageBoxRequest& r) {
        ++boxes;
        box = r.Text;
        return IDOK;
    });
    // The linked point answers only with events on, as in the program.
    const bool eventsWere = EventsEnabled();
    EnableEvents();
    static Source source;
    TVexaMathParse p;
    p.ResultKind = static_cast<uint8_t>(mode & 1);
    p.AngleFactor = (mode & 2) ? 0.017453292519943295 : 1.0;
    p.RestartValue = 2;
    // Only the first of the two points is linked, so a plain "%2" has to draw on the request chain
    // built below, and "%3" lies beyond the argument count.
    p.SetArgCount(2);
    p.ArgPoints[0] = Link<&Source::Read>(&source);

    std::string out;
    for (int run = 0; run < 2; ++run) {
        boxes = 0;
        box.clear();
        p.SetExpression(text);
        // Must outlive the Evaluate call, because request.Next points to it.
        TData second;
        MakeReal(second, -4);
        TData request;
        MakeReal(request, 3);
        request.Next = &second;
        p.Evaluate(request);
        TData result;
        p.GetResult(result);

        if (run > 0) out += " || ";
        out += std::to_string(p.ErrorCode) + '|' + std::to_string(p.Position) + '|' + std::to_string(p.TokenKind) + '|';
        Escaped(out, p.Token);
        out += '|';
        Bits(out, p.Value);
        out += '|';
        // Written after the evaluation, so a change made to the request itself becomes part of the
        // record.
        Data(out, request);
        out += '|';
        Data(out, result);
        out += '|' + std::to_string(boxes) + '|';
        Escaped(out, box);
        // A failed run has one field more than a successful one, the readable error location.
        if (p.ErrorCode != MathParseNoError) {
            out += '|';
            Escaped(out, p.ErrorLocation(p.Position));
        }
    }
    // The hook holds references to the locals boxes and box, so it has to be removed before they
    // go out of scope.
    SetMessageBoxHook(nullptr);
    if (!eventsWere) DisableEvents();
    return out;
}

std::string RecordHash(const std::string& record) {
    uint64_t h = 0xcbf29ce484222325ull;  // FNV-1a
    for (const char c : record) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ull;
    }
    char buffer[12];
    // Folds the upper half onto the lower and keeps 32 bits, giving eight digits. Different hashes
    // prove different records; equal ones only make a difference very unlikely.
    std::snprintf(buffer, sizeof buffer, "%08x", static_cast<unsigned>((h >> 32) ^ h));
    return buffer;
}

// Uses 64-bit integer arithmetic alone, so one seed gives the same series on every platform. The
// state must not start at zero, since shifts and XORs would keep it there. Each draw moves the
// series on: adding, dropping or reordering a draw anywhere in this writer changes all later texts
// and makes the recorded outputs stale.
uint64_t RandomExpressionWriter::Bits() {  // xorshift64*
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
}

void RandomExpressionWriter::Blanks(std::string& s) {
    if (OneIn(4)) s += OneIn(5) ? "\t" : (OneIn(3) ? "  " : " ");
}

void RandomExpressionWriter::Number(std::string& s) {
    auto digits = [&](unsigned most) {
        const unsigned n = 1 + Below(most);
        for (unsigned i = 0; i < n; ++i) s += static_cast<char>('0' + Below(10));
    };
    // Cases 0 to 4 return at once, so these special spellings never receive the fraction or
    // exponent added further down.
    switch (Below(24)) {
        case 0: {  // hexadecimal, either prefix, any case, sometimes no digits
            s += OneIn(2) ? "$" : (OneIn(12) ? "0X" : "0x");
            const char* hex = "0123456789abcdefABCDEF";
            // Up to 11 digits, more than the eight that fill 32 bits.
            const unsigned n = OneIn(12) ? 0 : 1 + Below(11);
            for (unsigned i = 0; i < n; ++i) s += hex[Below(22)];
            return;
        }
        case 1: digits(30); return;  // long mantissas, beyond 19 digits
        case 2:
            s += '.';
            digits(6);
            return;
        case 3:
            digits(3);
            s += '.';
            return;
        case 4: s += OneIn(6) ? "." : "0"; return;
        default: break;
    }
    digits(OneIn(3) ? 8 : 3);
    if (OneIn(2)) {
        s += '.';
        if (!OneIn(6)) digits(OneIn(4) ? 20 : 4);
    }
    if (OneIn(4)) {  // an exponent, with blanks, signs, sometimes without digits
        if (OneIn(2)) Blanks(s);
        s += OneIn(2) ? 'e' : 'E';
        Blanks(s);
        if (!OneIn(3)) s += OneIn(2) ? '-' : '+';
        Blanks(s);
        if (!OneIn(25)) {
            // Kind 0 gives 300 to 329, around the range limits of a double on either side; kind 1
            // goes up to 99999, far past them; the others stay below 30.
            const unsigned kind = Below(8);
            if (kind == 0)
                s += std::to_string(300 + Below(30));
            else if (kind == 1)
                s += std::to_string(Below(100000));
            else
                s += std::to_string(Below(30));
        }
    }
}

void RandomExpressionWriter::Name(std::string& s) {
    static const char* const names[] = {
        "pi",   "e",   "cos",  "sin",   "tg",    "ctg",   "arccos", "arcsin", "arctg", "arcctg", "atan", "ch",
        "sh",   "th",  "cth",  "arcch", "arcsh", "arcth", "arccth", "log",    "lg",    "ln",     "exp",  "sqr",
        "sqrt", "abs", "sign", "round", "frac",  "trunc", "min",    "max",    "floor", "ceil",   "odd",  "even",
        "PI",   "Sin", "ABS",  "Sqrt",  "LN",    "Exp",   "sqrt",   "abs",    "ln",    "sin",    "cos",  "round",
    };
    static const char* const unknown[] = {"foo", "x1", "_", "\xC6\xF3\xEA", "tan", "sinh"};
    if (OneIn(40))
        s += unknown[Below(sizeof unknown / sizeof unknown[0])];
    else
        s += names[Below(sizeof names / sizeof names[0])];
}

void RandomExpressionWriter::Operator(std::string& s) {
    // Repeated entries make the basic arithmetic operators more frequent. The word operators bring
    // their own blanks because Blanks may add none, and "pi" followed by a bare "div" would fuse
    // into one name.
    static const char* const ops[] = {
        "+", "-", "*",  "/",  "^", "+",     "-",     "*",     "/",    "+",     "-",    "*",
        "<", ">", "<=", ">=", "=", " div ", " mod ", " and ", " or ", " xor ", " DIV "};
    static const char* const wrong[] = {"<>", "==", "< =", "*-", "+ +", "^+", "/ -", "**", ">=="};
    Blanks(s);
    if (OneIn(50))
        s += wrong[Below(sizeof wrong / sizeof wrong[0])];
    else
        s += ops[Below(sizeof ops / sizeof ops[0])];
    Blanks(s);
}

void RandomExpressionWriter::Fault(std::string& s) {
    static const char* const faults[] = {"#", "!", "{", "}", "\r\n", "\r", "\n",       "\x01", "",    "\xB8",
                                         ")", "(", ",", "[", "]",    "%",  "\r\r\n\n", ";",    "\x7F"};
    const unsigned k = Below(sizeof faults / sizeof faults[0]);
    // Appending a char pointer stops at the first NUL and would add nothing, so this byte is
    // appended as a single char.
    if (faults[k][0] == '\0')  // the NUL byte
        s += '\0';
    else
        s += faults[k];
}

void RandomExpressionWriter::Factor(std::string& s, int depth, bool first) {
    Blanks(s);
    if (OneIn(first ? 5 : 60)) s += OneIn(3) ? '+' : '-';  // a sign after an operator is a syntax error
    // Beyond depth 4 the eight extra values all land in the default case, a plain number. There is
    // no fixed depth limit; nesting dies out because fewer factors recurse, together with the
    // shorter chains Expression builds at depth.
    const unsigned k = Below(depth > 4 ? 20 : 12);
    switch (k) {
        case 0:
        case 1:
        case 2: Number(s); break;
        case 3:
        case 4:
            s += '(';
            Expression(s, depth + 1);
            if (!OneIn(30)) s += ')';
            break;
        case 5:
        case 6: {
            Name(s);
            if (OneIn(30)) break;  // a name without arguments
            Blanks(s);
            s += '(';
            Expression(s, depth + 1);
            // Adds up to three arguments to the first, whatever number the chosen name takes.
            for (unsigned n = OneIn(4) ? Below(4) : 0; n > 0; --n) {
                s += ',';
                Expression(s, depth + 1);
            }
            if (!OneIn(30)) s += ')';
            break;
        }
        case 7: {  // argument references and their forms
            if (!OneIn(3)) {
                Number(s);
                break;
            }
            s += '%';
            const unsigned n = Below(40);
            // 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32 bits; 3 is one past the
            // two points RecordOf sets up; the rest spread over 0, 1 and 2.
            s += n == 0 ? std::string("4294967297") : n == 1 ? std::string("3") : std::to_string(n % 3);
            // Forms 0 and 3 add nothing and leave the plain reference.
            const unsigned form = Below(4);
            if (form == 1) {
                s += '[';
                Expression(s, depth + 1);
                if (OneIn(2)) {
                    s += ',';
                    Expression(s, depth + 1);
                }
                s += ']';
            } else if (form == 2) {
                s += '(';
                Expression(s, depth + 1);
                s += ')';
            }
            break;
        }
        case 8: Number(s); break;
        case 9:
            if (OneIn(6))
                Name(s);
            else
                Number(s);
            break;
        case 10: s += OneIn(2) ? "pi" : "e"; break;
        default: Number(s); break;
    }
    Blanks(s);
}

void RandomExpressionWriter::Expression(std::string& s, int depth) {
    Factor(s, depth, true);
    // Up to four further factors at depths 0 to 2, at most one below that.
    for (unsigned n = Below(depth > 2 ? 2 : 5); n > 0; --n) {
        if (OneIn(400)) Fault(s);
        Operator(s);
        Factor(s, depth, false);
    }
}

std::string RandomExpressionWriter::Next() {
    std::string s;
    const unsigned shape = Below(200);
    if (shape == 0) {  // deep nesting on both sides of the limit
        const unsigned n = 200 + Below(120);
        const char* open = OneIn(2) ? "(" : (OneIn(2) ? "abs(" : "%1(");
        for (unsigned i = 0; i < n; ++i) s += open;
        Number(s);
        // Each of the three openers contains exactly one parenthesis, so n closing ones balance
        // the text.
        for (unsigned i = 0; i < n; ++i) s += ')';
    } else if (shape == 1) {  // a long text, up to 20 KiB
        const size_t length = 1000 + Below(20000);
        while (s.size() < length) {
            // Starting at depth 8 selects the sparse branch of Factor and the short chains, so the
            // text grows in small pieces; the last one may overshoot length.
            Expression(s, 8);
            s += OneIn(2) ? '+' : '*';
        }
        // The loop leaves an operator at the end, which this number completes.
        Number(s);
    } else if (shape == 2) {  // raw bytes
        const unsigned n = Below(24);
        // Covers all byte values, NUL and the record separators included, which is why RecordOf
        // escapes the texts it writes.
        for (unsigned i = 0; i < n; ++i) s += static_cast<char>(Below(256));
    } else {
        Expression(s, 0);
        if (OneIn(30)) Fault(s);
        if (OneIn(60)) Expression(s, 0);  // a second expression after the first
    }
    return s;
}
