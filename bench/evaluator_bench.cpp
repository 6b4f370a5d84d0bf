// SPDX-License-Identifier: MIT
// evaluator_bench: one-shot evaluation throughput of TVexaMathParse against
// its peers, per length bucket. One-shot means what the keypad's "=" does: a
// fresh evaluator per text, set the text, evaluate, read the result. The
// peers run the same texts in the same run: tinyexpr's te_interp (when the
// build was configured with ORMIC_TINYEXPR_DIR), and muparser both with a
// fresh parser per text and with one parser reused for all texts.
//
// The buckets are the committed corpus (bench/corpus/evaluator.txt) by length,
// <= 16, 17-64 and 65-256 characters, and two synthetic buckets of long pure
// arithmetic of about 1 KiB and 16 KiB per text, generated from a fixed seed.
// Every bucket holds distinct texts, as the keypad meets a new text each time:
// a loop over a single text lets the processor's branch predictor learn its
// few thousand tokens, and then reads up to about 1.7 times faster per byte.
// Timed are the common-tier texts that every evaluator of the run computes
// and on which all of them agree within 1e-12 relative; a text one of them
// cannot do (tinyexpr has no min and max) is dropped from every column alike.
//
// Before timing, every common-tier text must agree with muparser within 1e-9
// and every extended-tier text must evaluate here (--check-only stops there).
//
//   evaluator_bench [--check-only] [--corpus=FILE] [Google Benchmark flags]
#include <benchmark/benchmark.h>
#include <muParser.h>

#include "arithmetic_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "evaluator/keypadEval.h"
#include "evaluator/vexaMathParse.h"
#include "frame/hooks.h"

#ifdef ORMIC_HAVE_TINYEXPR
#include "tinyexpr.h"
constexpr bool HaveTinyexpr = true;
#else
constexpr bool HaveTinyexpr = false;
#endif

namespace {

struct Entry {
    std::string Text;    // this evaluator's text
    std::string MuText;  // the peers' text (common tier only): "tan" for "tg"
};

struct Bucket {
    Bucket(const char* name, size_t lo, size_t hi, bool synthetic = false)
        : Name(name), Lo(lo), Hi(hi), Synthetic(synthetic) {}

    const char* Name;
    size_t Lo, Hi;  // text lengths of a corpus bucket
    std::vector<Entry> Common, Extended;
    size_t CommonBytes = 0, ExtendedBytes = 0;
    // The common texts every evaluator agrees on, which are the ones timed.
    std::vector<Entry> Timed;
    size_t TimedBytes = 0;
    size_t DroppedUnsupported = 0, DroppedDisagreeing = 0;
    bool Synthetic = false;
};

Bucket gBuckets[] = {
    {"len<=16", 1, 16},        {"len17-64", 17, 64},       {"len65-256", 65, 256},
    {"arith1KiB", 0, 0, true}, {"arith16KiB", 0, 0, true},
};
constexpr size_t kCorpusBuckets = 3;

bool LoadCorpus(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "evaluator_bench: cannot read the corpus %s\n", path.c_str());
        return false;
    }
    std::string line;
    size_t count = 0;
    while (std::getline(in, line)) {
        const size_t tab1 = line.find('\t');
        if (tab1 == std::string::npos) continue;
        const std::string tier = line.substr(0, tab1);
        const size_t tab2 = line.find('\t', tab1 + 1);
        Entry e;
        e.Text = line.substr(tab1 + 1, tab2 == std::string::npos ? std::string::npos : tab2 - tab1 - 1);
        if (tab2 != std::string::npos) e.MuText = line.substr(tab2 + 1);
        for (size_t i = 0; i < kCorpusBuckets; ++i) {
            Bucket& b = gBuckets[i];
            if (e.Text.size() < b.Lo || e.Text.size() > b.Hi) continue;
            if (tier == "common") {
                b.CommonBytes += e.Text.size();
                b.Common.push_back(std::move(e));
            } else {
                b.ExtendedBytes += e.Text.size();
                b.Extended.push_back(std::move(e));
            }
            ++count;
            break;
        }
    }
    std::printf("corpus: %zu expressions from %s\n", count, path.c_str());
    return count > 0;
}

void MakeSynthetic() {
    struct Plan {
        Bucket& B;
        size_t Length, Count;
        uint64_t Seed;
    };
    const Plan plans[] = {{gBuckets[3], 1024, 64, 0x5EED0001u}, {gBuckets[4], 16384, 8, 0x5EED0016u}};
    for (const Plan& p : plans) {
        ArithmeticWriter writer(p.Seed);
        for (size_t i = 0; i < p.Count; ++i) {
            Entry e;
            e.Text = writer.Text(p.Length);
            e.MuText = e.Text;
            p.B.CommonBytes += e.Text.size();
            p.B.Common.push_back(std::move(e));
        }
    }
}

// The keypad's sequence, minus the text conversion of the result.
inline bool OrmicOnce(const std::string& text, double& value) {
    TVexaMathParse parser;
    parser.ResultKind = 1;
    parser.AngleFactor = KeypadAngleFactor;
    parser.SetExpression(text);
    TData request;
    MakeStr(request, std::string());
    parser.Evaluate(request);
    TData result;
    parser.GetResult(result);
    value = result.RealValue;
    return result.Kind == KindReal;
}

inline bool MuOnce(mu::Parser& parser, const std::string& text, double& value) {
    try {
        parser.SetExpr(text);
        value = parser.Eval();
        return true;
    } catch (const mu::Parser::exception_type&) {
        return false;
    }
}

#ifdef ORMIC_HAVE_TINYEXPR
inline bool TinyOnce(const std::string& text, double& value) {
    int error = 0;
    value = te_interp(text.c_str(), &error);
    return error == 0 && !std::isnan(value);
}
#endif

bool Agree(double a, double b, double relative) {
    return std::fabs(a - b) <= relative * std::max({1.0, std::fabs(a), std::fabs(b)});
}
bool AgreeClosely(double a, double b) { return std::fabs(a - b) <= 1e-12 * std::max(std::fabs(a), std::fabs(b)); }

// Every common-tier text must give the same value in both evaluators, and
// every extended-tier text must evaluate here.
bool CheckCorpus() {
    size_t common = 0, disagree = 0, extended = 0, failed = 0;
    for (const Bucket& b : gBuckets) {
        if (b.Synthetic) continue;
        for (const Entry& e : b.Common) {
            ++common;
            double ours = 0, theirs = 0;
            mu::Parser mu;
            const bool okOurs = OrmicOnce(e.Text, ours);
            const bool okTheirs = MuOnce(mu, e.MuText, theirs);
            if (!okOurs || !okTheirs || !Agree(ours, theirs, 1e-9)) {
                if (++disagree <= 10) {
                    std::printf("DISAGREE: %s -> %.17g (%s) | muparser %.17g (%s)\n", e.Text.c_str(), ours,
                                okOurs ? "ok" : "error", theirs, okTheirs ? "ok" : "error");
                }
            }
        }
        for (const Entry& e : b.Extended) {
            ++extended;
            double ours = 0;
            if (!OrmicOnce(e.Text, ours) && ++failed <= 10) std::printf("FAILED: %s\n", e.Text.c_str());
        }
    }
    std::printf(
        "agreement: %zu of %zu common-tier values agree with muparser; %zu of %zu extended-tier texts evaluate\n",
        common - disagree, common, extended - failed, extended);
    return disagree == 0 && failed == 0;
}

// Keeps the texts that every evaluator of this run computes, with values
// that agree within 1e-12 relative; all columns time the same texts.
void SelectTimed() {
    std::printf("timed: the common-tier texts all evaluators%s agree on within 1e-12\n",
                HaveTinyexpr ? " (tinyexpr included)" : " (no tinyexpr in this build)");
    for (Bucket& b : gBuckets) {
        for (const Entry& e : b.Common) {
            double ours = 0, mu = 0;
            mu::Parser parser;
            bool supported = OrmicOnce(e.Text, ours) && MuOnce(parser, e.MuText, mu);
            bool agree = supported && AgreeClosely(ours, mu);
#ifdef ORMIC_HAVE_TINYEXPR
            double tiny = 0;
            const bool tinyOk = TinyOnce(e.MuText, tiny);
            agree = agree && tinyOk && AgreeClosely(ours, tiny) && AgreeClosely(mu, tiny);
            supported = supported && tinyOk;
#endif
            if (!supported) {
                ++b.DroppedUnsupported;
            } else if (!agree) {
                ++b.DroppedDisagreeing;
            } else {
                b.TimedBytes += e.Text.size();
                b.Timed.push_back(e);
            }
        }
        std::printf("  %-10s %4zu of %4zu texts (%zu bytes); dropped %zu not computed by all, %zu disagreeing\n",
                    b.Name, b.Timed.size(), b.Common.size(), b.TimedBytes, b.DroppedUnsupported, b.DroppedDisagreeing);
    }
}

void Count(benchmark::State& state, const std::vector<Entry>* list, size_t bytes) {
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * list->size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BmOrmic(benchmark::State& state, const std::vector<Entry>* list, size_t bytes) {
    for (auto _ : state) {
        for (const Entry& e : *list) {
            double v = 0;
            OrmicOnce(e.Text, v);
            benchmark::DoNotOptimize(v);
        }
    }
    Count(state, list, bytes);
}

void BmOrmicKeypad(benchmark::State& state, const std::vector<Entry>* list, size_t bytes) {
    for (auto _ : state) {
        for (const Entry& e : *list) {
            TKeypadOutcome o = KeypadEvaluate(e.Text);
            benchmark::DoNotOptimize(o);
        }
    }
    Count(state, list, bytes);
}

#ifdef ORMIC_HAVE_TINYEXPR
void BmTinyexpr(benchmark::State& state, const std::vector<Entry>* list, size_t bytes) {
    for (auto _ : state) {
        for (const Entry& e : *list) {
            double v = 0;
            TinyOnce(e.MuText, v);
            benchmark::DoNotOptimize(v);
        }
    }
    Count(state, list, bytes);
}
#endif

void BmMuFresh(benchmark::State& state, const std::vector<Entry>* list, size_t bytes) {
    for (auto _ : state) {
        for (const Entry& e : *list) {
            mu::Parser parser;
            double v = 0;
            MuOnce(parser, e.MuText, v);
            benchmark::DoNotOptimize(v);
        }
    }
    Count(state, list, bytes);
}

void BmMuReused(benchmark::State& state, const std::vector<Entry>* list, size_t bytes) {
    mu::Parser parser;
    for (auto _ : state) {
        for (const Entry& e : *list) {
            double v = 0;
            MuOnce(parser, e.MuText, v);
            benchmark::DoNotOptimize(v);
        }
    }
    Count(state, list, bytes);
}

// Keeps the median of each benchmark's repetitions for the summary.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> MedianNsPerIteration;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                // Real time per iteration, in nanoseconds.
                MedianNsPerIteration[run.run_name.function_name] =
                    run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                    benchmark::GetTimeUnitMultiplier(run.time_unit);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

void PrintSummary(const MedianReporter& r) {
    auto get = [&](const std::string& name) {
        auto it = r.MedianNsPerIteration.find(name);
        return it == r.MedianNsPerIteration.end() ? 0.0 : it->second;
    };
    std::printf("\nMedians (one-shot evaluation, ns per expression / ns per byte; xN = peer time / ormic time):\n");
    std::printf("%-10s %-9s %17s %17s", "bucket", "tier", "ormic", "ormic+text");
    if (HaveTinyexpr) std::printf(" %17s %7s", "tinyexpr", "x tiny");
    std::printf(" %17s %7s %17s %8s\n", "muparser fresh", "x fresh", "muparser reused", "x reused");
    bool muTargets = true, tinyTargets = true;
    double nsPerByte16K = 0;
    for (const Bucket& b : gBuckets) {
        const std::string n = b.Name;
        const double nc = static_cast<double>(b.Timed.size());
        const double bc = static_cast<double>(b.TimedBytes);
        if (nc == 0) continue;
        const double ours = get("ormic/common/" + n);
        if (ours <= 0) continue;  // left out by --benchmark_filter
        const double keypad = get("ormic_keypad/common/" + n);
        const double fresh = get("muparser_fresh/common/" + n);
        const double reused = get("muparser_reused/common/" + n);
        const double xFresh = fresh / ours;
        const double xReused = reused / ours;
        if (!b.Synthetic) muTargets = muTargets && xFresh >= 30 && xReused >= 10;
        if (n == "arith16KiB") nsPerByte16K = ours / bc;
        std::printf("%-10s %-9s %8.0f /%7.2f %8.0f /%7.2f", b.Name, "common", ours / nc, ours / bc, keypad / nc,
                    keypad / bc);
        if (HaveTinyexpr) {
            const double tiny = get("tinyexpr/common/" + n);
            const double xTiny = tiny / ours;
            tinyTargets = tinyTargets && xTiny >= (n == "len<=16" ? 2.0 : 3.0);
            std::printf(" %8.0f /%7.2f %6.2fx", tiny / nc, tiny / bc, xTiny);
        }
        std::printf(" %8.0f /%7.2f %6.1fx %8.0f /%7.2f %7.1fx\n", fresh / nc, fresh / bc, xFresh, reused / nc,
                    reused / bc, xReused);
        if (b.Extended.empty()) continue;
        const double ne = static_cast<double>(b.Extended.size());
        const double be = static_cast<double>(b.ExtendedBytes);
        const double ext = get("ormic/extended/" + n);
        const double extKeypad = get("ormic_keypad/extended/" + n);
        std::printf("%-10s %-9s %8.0f /%7.2f %8.0f /%7.2f\n", b.Name, "extended", ext / ne, ext / be, extKeypad / ne,
                    extKeypad / be);
    }
    if (nsPerByte16K > 0) std::printf("ormic one-shot on arith16KiB: %.2f ns per byte (target <= 4)\n", nsPerByte16K);
    std::printf("targets (>= 30x muparser fresh, >= 10x muparser reused, corpus buckets): %s\n",
                muTargets ? "met" : "NOT met");
    if (HaveTinyexpr) {
        std::printf("targets (>= 2x tinyexpr in len<=16, >= 3x in every other bucket): %s\n",
                    tinyTargets ? "met" : "NOT met");
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The error box of a failing text must not stop the run.
    SetMessageBoxHook([](const TMessageBoxRequest&) { return IDOK; });

    std::string corpus = ORMIC_EVAL_CORPUS;
    bool checkOnly = false;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--check-only")
            checkOnly = true;
        else if (a.rfind("--corpus=", 0) == 0)
            corpus = a.substr(9);
        else
            rest.push_back(argv[i]);
    }
    if (!LoadCorpus(corpus)) return 1;
    if (!CheckCorpus()) return 1;
    MakeSynthetic();
    SelectTimed();
    if (checkOnly) return 0;

    for (Bucket& b : gBuckets) {
        const std::string n = b.Name;
        auto add = [&](const std::string& name, auto fn, const std::vector<Entry>* list, size_t bytes) {
            if (list->empty()) return;
            benchmark::RegisterBenchmark(name.c_str(), fn, list, bytes)
                ->Repetitions(11)
                ->ReportAggregatesOnly(true)
                ->Unit(benchmark::kMicrosecond);
        };
        add("ormic/common/" + n, BmOrmic, &b.Timed, b.TimedBytes);
        add("ormic_keypad/common/" + n, BmOrmicKeypad, &b.Timed, b.TimedBytes);
#ifdef ORMIC_HAVE_TINYEXPR
        add("tinyexpr/common/" + n, BmTinyexpr, &b.Timed, b.TimedBytes);
#endif
        add("muparser_fresh/common/" + n, BmMuFresh, &b.Timed, b.TimedBytes);
        add("muparser_reused/common/" + n, BmMuReused, &b.Timed, b.TimedBytes);
        add("ormic/extended/" + n, BmOrmic, &b.Extended, b.ExtendedBytes);
        add("ormic_keypad/extended/" + n, BmOrmicKeypad, &b.Extended, b.ExtendedBytes);
    }
    // Repetitions of all benchmarks are interleaved in random order, so that a
    // slow spell of a shared machine hits every evaluator alike; the summary
    // takes the median of each.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string minTime = "--benchmark_min_time=0.1";
    rest.insert(rest.begin() + 1, {interleave.data(), minTime.data()});
    int restArgc = static_cast<int>(rest.size());
    benchmark::Initialize(&restArgc, rest.data());
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintSummary(reporter);
    return 0;
}
