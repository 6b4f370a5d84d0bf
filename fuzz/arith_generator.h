// SPDX-License-Identifier: MIT
// Builds a plain arithmetic text out of fuzzer bytes: numbers in every form
// the evaluator reads (integers, ".5", "5.", fractions, exponents, long digit
// strings), "+", "-", "*", "/", "^", parentheses and signs, mostly well
// formed, sometimes with a token missing, doubled or out of place, so that
// both results and errors come out of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace reference {

class TGenerator {
public:
    TGenerator(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    std::string Text();

private:
    unsigned Byte() { return at_ < size_ ? data_[at_++] : 0u; }
    void Sum(int depth);
    void Term(int depth);
    void PowerChain(int depth);
    void Signed(int depth);
    void Factor(int depth);
    void Number();
    void Fault();

    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
    std::string out_;
};

}  // namespace reference
