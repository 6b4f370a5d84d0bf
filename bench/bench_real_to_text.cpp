// SPDX-License-Identifier: MIT
// Real to text against snprintf("%.15g") on the same million values in one
// run; prints the ratio of their median times.
#include <benchmark/benchmark.h>

#include "ratio_reporter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "frame/Share.h"

namespace {

// What a calculator shows: amounts with cents, integers, fractions from
// division, and values across a wide range of magnitudes.
const std::vector<double>& Values() {
    static const std::vector<double> values = [] {
        std::vector<double> v;
        v.reserve(1000000);
        std::mt19937_64 rng(12345);
        std::uniform_real_distribution<double> mantissa(1.0, 10.0);
        std::uniform_int_distribution<int> exponent(-12, 16);
        std::uniform_int_distribution<int64_t> cents(0, 100000000);
        std::uniform_int_distribution<int> kind(0, 3);
        while (v.size() < 1000000) {
            switch (kind(rng)) {
                case 0: v.push_back(static_cast<double>(cents(rng)) / 100.0); break;
                case 1: v.push_back(static_cast<double>(cents(rng) - 50000000)); break;
                case 2: v.push_back(static_cast<double>(cents(rng)) / static_cast<double>(cents(rng) + 1)); break;
                default: v.push_back(mantissa(rng) * std::pow(10.0, exponent(rng))); break;
            }
        }
        return v;
    }();
    return values;
}

void BM_RealToStr(benchmark::State& state) {
    const auto& values = Values();
    size_t bytes = 0;
    for (auto _ : state) {
        for (double x : values) {
            std::string s = RealToStr(x);
            bytes += s.size();
            benchmark::DoNotOptimize(s.data());
        }
    }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * values.size()));
}

void BM_Snprintf15g(benchmark::State& state) {
    const auto& values = Values();
    size_t bytes = 0;
    char buf[64];
    for (auto _ : state) {
        for (double x : values) {
            bytes += static_cast<size_t>(std::snprintf(buf, sizeof buf, "%.15g", x));
            benchmark::DoNotOptimize(buf);
        }
    }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * values.size()));
}

BENCHMARK(BM_RealToStr)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(BM_Snprintf15g)->Unit(benchmark::kMillisecond)->Repetitions(7);

// Keeps the ordinary console output and remembers the median of each.

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Values();  // built before timing
    RatioReporter reporter("BM_RealToStr", "BM_Snprintf15g",
                           "RealToStr / snprintf(\"%.15g\") median time ratio (target <= 2)");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
