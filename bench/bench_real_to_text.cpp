// SPDX-License-Identifier: MIT
// The frame's real conversions, each against a peer in the same run: real
// to text against snprintf("%.15g") on the same million values, and text to
// real against the per-digit conversion it replaced on the same number
// texts; and real to text of the results of the keypad's short texts (the
// corpus texts of at most 16 characters) against their evaluation, as "="
// does both one after the other. Prints the ratio of their median times.
#include <benchmark/benchmark.h>

#include "ratio_reporter.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "evaluator/vexaMathParse.h"
#include "frame/RealText.h"
#include "frame/Share.h"
#include "frame/checked.h"
#include "frame/hooks.h"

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

// The per-digit conversion that the evaluator and the amount field used
// before: r = r * 10 + digit, fraction digits added at scale 0.1^k (in long
// double, rounded to double after every step), an exponent applied as a
// power of ten by repeated squaring inside a window of the float flags.
// Integer parts of up to fifteen digits were summed as an integer first.
namespace per_digit {

long double PowerOfTen(int32_t e) {
    long double base = e < 0 ? 0.1L : 10.0L;
    uint32_t k = e < 0 ? 0u - static_cast<uint32_t>(e) : static_cast<uint32_t>(e);
    long double result = 1.0L;
    while (k != 0) {
        if (k & 1u) result *= base;
        k >>= 1;
        if (k != 0) base *= base;
    }
    return result;
}

int32_t ExponentOf(std::string_view text) {
    constexpr int32_t Beyond = 1 << 20;
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) i = 1;
    int32_t e = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (e < Beyond) e = e * 10 + (text[i] - '0');
    }
    if (e > Beyond) e = Beyond;
    return negative ? -e : e;
}

double WithExponent(std::string_view text) {
    const int saved = checked_detail::ClearFloatFlags();
    double r = 0.0;
    long double scale = 1.0L;
    bool fraction = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            const int digit = c - '0';
            if (!fraction) {
                r = static_cast<double>(r * 10.0L + digit);
            } else {
                scale *= 0.1L;
                r = static_cast<double>(r + digit * scale);
            }
        } else if (c == '.' && !fraction) {
            fraction = true;
        } else if (c == 'E' || c == 'e') {
            r = static_cast<double>(r * PowerOfTen(ExponentOf(text.substr(i + 1))));
            break;
        } else {
            break;
        }
    }
    checked_detail::Launder(r);
    checked_detail::RaiseFloatFlags(saved);
    return r;
}

double Convert(std::string_view token) {
    for (char c : token) {
        if (c == 'e' || c == 'E') return WithExponent(token);
    }
    size_t i = 0;
    uint64_t whole = 0;
    for (; i < token.size() && i < 15 && token[i] != '.'; ++i) whole = whole * 10 + unsigned(token[i] - '0');
    double r = static_cast<double>(whole);
    for (; i < token.size() && token[i] != '.'; ++i) r = static_cast<double>(r * 10.0L + (token[i] - '0'));
    constexpr int kScales = 64;
    static constexpr auto scales = [] {
        std::array<long double, kScales> t{};
        long double scale = 1.0L;
        for (auto& s : t) s = scale *= 0.1L;
        return t;
    }();
    long double scale = scales[kScales - 1];
    for (size_t k = 0, j = i + 1; j < token.size(); ++j, ++k) {
        if (k >= kScales) scale *= 0.1L;
        r = static_cast<double>(r + (token[j] - '0') * (k < kScales ? scales[k] : scale));
    }
    checked_detail::Launder(r);
    return r;
}

}  // namespace per_digit

// Number texts as the evaluator's scanner hands them over: amounts with
// cents, small and large integers, short decimal fractions, results typed
// back with fifteen digits, and exponent forms.
const std::vector<std::string>& NumberTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        t.reserve(1000000);
        std::mt19937_64 rng(2024);
        std::uniform_int_distribution<int64_t> cents(0, 100000000);
        std::uniform_int_distribution<int> kind(0, 5), small(0, 999), exponent(-20, 20);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        char text[64];
        while (t.size() < 1000000) {
            switch (kind(rng)) {
                case 0: std::snprintf(text, sizeof text, "%.2f", static_cast<double>(cents(rng)) / 100.0); break;
                case 1: std::snprintf(text, sizeof text, "%lld", static_cast<long long>(cents(rng))); break;
                case 2: std::snprintf(text, sizeof text, "0.%03d", small(rng)); break;
                case 3: std::snprintf(text, sizeof text, "%s", RealToStr(unit(rng) * 1000).c_str()); break;
                case 4: std::snprintf(text, sizeof text, "%d", small(rng)); break;
                default: std::snprintf(text, sizeof text, "%d.%de%d", small(rng), small(rng), exponent(rng)); break;
            }
            t.emplace_back(text);
        }
        return t;
    }();
    return texts;
}

void BM_TextToReal(benchmark::State& state) {
    const auto& texts = NumberTexts();
    double sum = 0;
    for (auto _ : state) {
        for (const std::string& t : texts) sum += ReadDecimal(t).Value;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * texts.size()));
}

void BM_TextToRealPerDigit(benchmark::State& state) {
    const auto& texts = NumberTexts();
    double sum = 0;
    for (auto _ : state) {
        for (const std::string& t : texts) sum += per_digit::Convert(t);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * texts.size()));
}

BENCHMARK(BM_TextToReal)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(BM_TextToRealPerDigit)->Unit(benchmark::kMillisecond)->Repetitions(7);

// The keypad's short texts: the corpus expressions of at most 16
// characters that evaluate to a real.
const std::vector<std::string>& KeypadTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        std::ifstream in(ORMIC_EVAL_CORPUS);
        std::string line;
        while (std::getline(in, line)) {
            const size_t tab = line.find('\t');
            const size_t second = tab == std::string::npos ? tab : line.find('\t', tab + 1);
            if (second == std::string::npos || second - tab - 1 > 16) continue;
            t.push_back(line.substr(tab + 1, second - tab - 1));
        }
        return t;
    }();
    return texts;
}

// One evaluation as "=" does it, up to the result value (without its text).
bool EvaluateOnce(const std::string& text, TData& result) {
    TVexaMathParse parser;
    parser.ResultKind = 1;
    parser.AngleFactor = 1.0;
    parser.SetExpression(text);
    MakeStr(result, std::string());
    parser.Evaluate(result);
    parser.GetResult(result);
    return parser.ErrorCode < 0 && result.Kind == KindReal;
}

const std::vector<double>& KeypadResults() {
    static const std::vector<double> results = [] {
        std::vector<double> r;
        for (const std::string& text : KeypadTexts()) {
            TData value;
            if (EvaluateOnce(text, value)) r.push_back(value.RealValue);
        }
        return r;
    }();
    return results;
}

void BM_KeypadEvaluation(benchmark::State& state) {
    const auto& texts = KeypadTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            TData value;
            benchmark::DoNotOptimize(EvaluateOnce(text, value));
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * texts.size()));
}

// The same number of texts as the evaluation makes: one per text.
void BM_KeypadResultText(benchmark::State& state) {
    const auto& texts = KeypadTexts();
    const auto& results = KeypadResults();
    for (auto _ : state) {
        for (size_t i = 0; i < texts.size(); ++i) {
            std::string s = RealToStr(results[i % results.size()]);
            benchmark::DoNotOptimize(s.data());
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * texts.size()));
}

// The same two halves timed one right after the other in each of many short
// rounds, so that a change of the machine's load between them hits both
// alike; prints the median of the per-round ratios.
void PrintInterleavedKeypadRatio() {
    using Clock = std::chrono::steady_clock;
    const auto& texts = KeypadTexts();
    const auto& results = KeypadResults();
    std::vector<double> ratios;
    for (int round = 0; round < 201; ++round) {
        const auto start = Clock::now();
        for (int pass = 0; pass < 5; ++pass) {
            for (const std::string& text : texts) {
                TData value;
                benchmark::DoNotOptimize(EvaluateOnce(text, value));
            }
        }
        const auto middle = Clock::now();
        for (int pass = 0; pass < 5; ++pass) {
            for (size_t i = 0; i < texts.size(); ++i) {
                std::string s = RealToStr(results[i % results.size()]);
                benchmark::DoNotOptimize(s.data());
            }
        }
        const auto end = Clock::now();
        ratios.push_back(std::chrono::duration<double>(end - middle).count() /
                         std::chrono::duration<double>(middle - start).count());
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf(
        "RealToStr of the keypad's results / their evaluation, median of %zu interleaved rounds "
        "(target <= 0.6): %.3f\n",
        ratios.size(), ratios[ratios.size() / 2]);
}

BENCHMARK(BM_KeypadEvaluation)->Unit(benchmark::kMicrosecond)->Repetitions(7);
BENCHMARK(BM_KeypadResultText)->Unit(benchmark::kMicrosecond)->Repetitions(7);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SetMessageBoxHook([](const TMessageBoxRequest&) { return IDOK; });  // a wrong text shows no box
    Values();                                                           // built before timing
    NumberTexts();
    if (KeypadResults().empty()) {
        std::fprintf(stderr, "bench_frame: no keypad texts in %s\n", ORMIC_EVAL_CORPUS);
        return 1;
    }
    RatioReporter reporter("BM_RealToStr", "BM_Snprintf15g",
                           "RealToStr / snprintf(\"%.15g\") median time ratio (target <= 2)");
    reporter.AddRatio("BM_TextToReal", "BM_TextToRealPerDigit",
                      "ReadDecimal / per-digit conversion median time ratio (target <= 1)");
    reporter.AddRatio("BM_KeypadResultText", "BM_KeypadEvaluation",
                      "RealToStr of the keypad's results / their evaluation median time ratio (target <= 0.6)");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintInterleavedKeypadRatio();
    return 0;
}
