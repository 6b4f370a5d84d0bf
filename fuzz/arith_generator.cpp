// SPDX-License-Identifier: MIT
// The arithmetic text generator: one byte picks each choice, and the text
// ends when the bytes do (every missing byte reads as 0, the shortest
// choice), so that every input gives a short text.
#include "arith_generator.h"

namespace reference {

namespace {
constexpr int MaxDepth = 6;
constexpr size_t MaxText = 240;
}  // namespace

std::string TGenerator::Text() {
    out_.clear();
    Sum(0);
    return out_;
}

void TGenerator::Fault() {
    static const char* const Faults[] = {"", "(", ")", "+", "-", "*", "/", "^", "()", ".", "1e", "--", "*-", "^-"};
    out_ += Faults[Byte() % (sizeof Faults / sizeof *Faults)];
}

void TGenerator::Sum(int depth) {
    Term(depth);
    for (unsigned more = Byte() % 4; more > 0 && out_.size() < MaxText; --more) {
        out_ += (Byte() & 1) ? '-' : '+';
        Term(depth);
    }
}

void TGenerator::Term(int depth) {
    PowerChain(depth);
    for (unsigned more = Byte() % 3; more > 0 && out_.size() < MaxText; --more) {
        out_ += (Byte() & 1) ? '/' : '*';
        PowerChain(depth);
    }
}

void TGenerator::PowerChain(int depth) {
    Signed(depth);
    const unsigned b = Byte();
    if (b % 5 != 1) return;
    out_ += '^';
    // Mostly a small integral exponent, which keeps the power exact.
    const unsigned e = Byte();
    if (e % 4 != 0) {
        if (e & 0x80) out_ += '(', out_ += '-';
        out_ += std::to_string((e >> 2) % 12);
        if (e & 0x80) out_ += ')';
    } else {
        Signed(depth);
    }
    if (b & 0x80) {  // a chain: left to right
        out_ += '^';
        out_ += std::to_string(Byte() % 4);
    }
}

void TGenerator::Signed(int depth) {
    const unsigned b = Byte();
    if (b % 7 == 1) out_ += '-';
    if (b % 7 == 2) out_ += '+';
    Factor(depth);
}

void TGenerator::Factor(int depth) {
    const unsigned b = Byte();
    if (b % 23 == 22) {
        Fault();
        return;
    }
    if (b % 5 == 4 && depth < MaxDepth && out_.size() < MaxText) {
        out_ += '(';
        Sum(depth + 1);
        if (b % 11 != 10) out_ += ')';
        return;
    }
    Number();
}

void TGenerator::Number() {
    const unsigned form = Byte();
    const auto digits = [this](unsigned count) {
        for (unsigned k = 0; k < count; ++k) out_ += static_cast<char>('0' + Byte() % 10);
    };
    const unsigned length = (form & 0x80) ? 1 + Byte() % 24 : 1 + (form >> 4) % 3;
    switch (form % 6) {
        case 0:
        case 1: digits(length); break;                                       // integer
        case 2: digits(length), out_ += '.', digits(1 + Byte() % 4); break;  // fraction
        case 3: out_ += '.', digits(length); break;                          // ".5"
        case 4: digits(length), out_ += '.'; break;                          // "5."
        default: {                                                           // exponent
            digits(length);
            const unsigned e = Byte();
            out_ += (e & 1) ? 'e' : 'E';
            if (e & 2) out_ += (e & 4) ? '-' : '+';
            out_ += std::to_string((e & 8) ? (e >> 4) * 23 : (e >> 4));
            break;
        }
    }
}

}  // namespace reference
