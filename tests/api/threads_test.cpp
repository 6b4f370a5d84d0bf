// SPDX-License-Identifier: MIT
// The evaluation functions are thread-safe: threads that evaluate at once,
// each with its own evaluator or through the free functions, get the
// outcomes one thread gets alone (the sanitizer build runs this too).
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ormic/evaluate.h"

namespace {

// Texts that fail and succeed, with and without conversion.
std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    const char* parts[] = {"sin(%d)*%d/7", "ln(%d-40)", "1/(%d-20)", "2^%d+ж", "(%d+1)*(%d-1)^0.5"};
    for (int i = 0; i < 60; ++i) {
        for (const char* p : parts) {
            char text[64];
            std::snprintf(text, sizeof text, p, i, i);
            texts.emplace_back(text);
        }
    }
    return texts;
}

std::string Outcome(int status, double value, const ormic_error& error) {
    if (status == ORMIC_OK) return ormic::format(value);
    return std::string(error.message);
}

TEST(Threads, ConcurrentEvaluationsAgreeWithOneThread) {
    const std::vector<std::string> texts = Texts();
    std::vector<std::string> expected;
    for (const std::string& t : texts) {
        double value = 0.0;
        ormic_error error;
        const int status = ormic_evaluate(t.c_str(), &value, &error);
        expected.push_back(Outcome(status, value, error));
    }
    constexpr int kThreads = 8;
    std::vector<int> mismatches(kThreads, 0);
    std::vector<std::thread> threads;
    for (int k = 0; k < kThreads; ++k) {
        threads.emplace_back([&, k] {
            ormic::Evaluator evaluator;
            for (int round = 0; round < 20; ++round) {
                for (size_t i = 0; i < texts.size(); ++i) {
                    double value = 0.0;
                    ormic_error error;
                    const int status = (k + round) % 2 == 0 ? evaluator.evaluate(texts[i], value, error)
                                                            : ormic_evaluate(texts[i].c_str(), &value, &error);
                    if (Outcome(status, value, error) != expected[i]) ++mismatches[static_cast<size_t>(k)];
                }
            }
        });
    }
    for (std::thread& t : threads) t.join();
    for (int k = 0; k < kThreads; ++k) EXPECT_EQ(mismatches[static_cast<size_t>(k)], 0) << "thread " << k;
}

}  // namespace
