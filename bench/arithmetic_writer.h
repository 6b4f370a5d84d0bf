// SPDX-License-Identifier: MIT
// ArithmeticWriter: long generated arithmetic texts for the benchmarks, the
// same on every machine.
#pragma once

#include <cstdint>
#include <string>

// Long pure arithmetic: sums of products and quotients of decimal numbers,
// with some parenthesised sums, no blanks. A fixed xorshift generator makes
// the same texts on every machine and compiler. Three of four terms are
// added and the numbers are at least 1, so the sum stays far from zero and
// evaluators that round differently still agree to 1e-12.
class ArithmeticWriter {
public:
    explicit ArithmeticWriter(uint64_t seed) : state_(seed) {}

    std::string Text(size_t length) {
        std::string s;
        Term(s);
        while (s.size() < length) {
            s += Below(4) == 0 ? '-' : '+';
            Term(s);
        }
        return s;
    }

private:
    uint64_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }
    unsigned Below(unsigned n) { return static_cast<unsigned>(Next() % n); }

    void Number(std::string& s) {
        s += std::to_string(1 + Below(999));
        if (Below(2) == 0) {
            s += '.';
            s += std::to_string(Below(10));
            s += std::to_string(Below(10));
        }
    }
    void Factor(std::string& s) {
        if (Below(8) == 0) {
            s += '(';
            Number(s);
            s += '+';
            Number(s);
            s += ')';
        } else {
            Number(s);
        }
    }
    void Term(std::string& s) {
        Factor(s);
        for (unsigned n = Below(3); n > 0; --n) {
            s += Below(3) == 0 ? '/' : '*';
            Factor(s);
        }
    }

    uint64_t state_;
};
