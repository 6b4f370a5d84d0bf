// SPDX-License-Identifier: MIT
// equivalence_support: what the equivalence test compares. A fixed-seed
// writer of random expression texts (numbers of every form, operators,
// names, "%N" forms, faults, deep nesting, long texts) and the record of
// everything an evaluation shows: error code, position, current token and
// kind, value bits, the forwarded and the read result, the error box.
#pragma once

#include <cstdint>
#include <string>

// The options of one evaluation; RecordOf takes them from the mode number.
inline constexpr int EquivalenceModes = 4;

// Two evaluations of `text` on one object (the second sees the first through
// "%0"), every observable field of both joined into one line.
std::string RecordOf(const std::string& text, int mode);

// Eight hex digits standing for a record, for the compact part of the data.
std::string RecordHash(const std::string& record);

// The random texts of the test: the same sequence on every machine.
class RandomExpressionWriter {
public:
    explicit RandomExpressionWriter(uint64_t seed) : state_(seed) {}
    std::string Next();

private:
    uint64_t Bits();
    unsigned Below(unsigned n) { return static_cast<unsigned>(Bits() % n); }
    bool OneIn(unsigned n) { return Below(n) == 0; }
    void Blanks(std::string& s);
    void Number(std::string& s);
    void Name(std::string& s);
    void Operator(std::string& s);
    void Factor(std::string& s, int depth, bool first);
    void Expression(std::string& s, int depth);
    void Fault(std::string& s);

    uint64_t state_;
};

// The seed and the count of the committed random texts.
inline constexpr uint64_t EquivalenceSeed = 0x0E0A15EEDull;
inline constexpr int EquivalenceRandomTexts = 100000;
