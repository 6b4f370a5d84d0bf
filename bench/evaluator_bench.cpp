// SPDX-License-Identifier: MIT
// evaluator_bench: one-shot evaluation throughput of TVexaMathParse against
// muparser on the committed corpus, per length bucket. One-shot means what
// the keypad's "=" does: a fresh evaluator per text, set the text, evaluate,
// read the result. muparser runs the common tier both with a fresh parser per
// text and with one parser reused for all texts; before timing, the two
// evaluators must agree on every common-tier value.
//
//   evaluator_bench [--check-only] [--corpus=FILE] [Google Benchmark flags]
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "evaluator/keypadEval.h"
#include "evaluator/vexaMathParse.h"
#include "frame/hooks.h"

namespace {

struct Entry {
    std::string Text;    // this evaluator's text
    std::string MuText;  // muparser's text (common tier only)
};

struct Bucket {
    const char* Name;
    size_t Lo, Hi;
    std::vector<Entry> Common, Extended;
    size_t CommonBytes = 0, ExtendedBytes = 0;
};

Bucket gBuckets[] = {{"len<=16", 1, 16, {}, {}}, {"len17-64", 17, 64, {}, {}}, {"len65-256", 65, 256, {}, {}}};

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
        for (Bucket& b : gBuckets) {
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

bool Agree(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

// Every common-tier text must give the same value in both evaluators, and
// every extended-tier text must evaluate here.
bool CheckCorpus() {
    size_t common = 0, disagree = 0, extended = 0, failed = 0;
    for (const Bucket& b : gBuckets) {
        for (const Entry& e : b.Common) {
            ++common;
            double ours = 0, theirs = 0;
            mu::Parser mu;
            const bool okOurs = OrmicOnce(e.Text, ours);
            const bool okTheirs = MuOnce(mu, e.MuText, theirs);
            if (!okOurs || !okTheirs || !Agree(ours, theirs)) {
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

void BmOrmic(benchmark::State& state, const std::vector<Entry>* list, size_t bytes) {
    for (auto _ : state) {
        for (const Entry& e : *list) {
            double v = 0;
            OrmicOnce(e.Text, v);
            benchmark::DoNotOptimize(v);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * list->size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BmOrmicKeypad(benchmark::State& state, const std::vector<Entry>* list, size_t bytes) {
    for (auto _ : state) {
        for (const Entry& e : *list) {
            TKeypadOutcome o = KeypadEvaluate(e.Text);
            benchmark::DoNotOptimize(o);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * list->size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BmMuFresh(benchmark::State& state, const std::vector<Entry>* list, size_t bytes) {
    for (auto _ : state) {
        for (const Entry& e : *list) {
            mu::Parser parser;
            double v = 0;
            MuOnce(parser, e.MuText, v);
            benchmark::DoNotOptimize(v);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * list->size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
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
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * list->size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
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
    std::printf("\nMedians (one-shot evaluation, ns per expression / ns per byte):\n");
    std::printf("%-10s %-9s %18s %18s %18s %18s %9s %9s\n", "bucket", "tier", "ormic", "ormic+text", "muparser fresh",
                "muparser reused", "x fresh", "x reused");
    bool targets = true;
    for (const Bucket& b : gBuckets) {
        const std::string n = b.Name;
        const double nc = static_cast<double>(b.Common.size());
        const double bc = static_cast<double>(b.CommonBytes);
        const double ours = get("ormic/common/" + n);
        const double keypad = get("ormic_keypad/common/" + n);
        const double fresh = get("muparser_fresh/common/" + n);
        const double reused = get("muparser_reused/common/" + n);
        const double xFresh = fresh / ours;
        const double xReused = reused / ours;
        targets = targets && xFresh >= 30 && xReused >= 10;
        std::printf("%-10s %-9s %9.0f /%7.2f %9.0f /%7.2f %9.0f /%7.2f %9.0f /%7.2f %8.1fx %8.1fx\n", b.Name, "common",
                    ours / nc, ours / bc, keypad / nc, keypad / bc, fresh / nc, fresh / bc, reused / nc, reused / bc,
                    xFresh, xReused);
        const double ne = static_cast<double>(b.Extended.size());
        const double be = static_cast<double>(b.ExtendedBytes);
        const double ext = get("ormic/extended/" + n);
        const double extKeypad = get("ormic_keypad/extended/" + n);
        std::printf("%-10s %-9s %9.0f /%7.2f %9.0f /%7.2f %18s %18s\n", b.Name, "extended", ext / ne, ext / be,
                    extKeypad / ne, extKeypad / be, "-", "-");
    }
    std::printf("targets (>= 30x muparser fresh, >= 10x muparser reused, every bucket): %s\n",
                targets ? "met" : "NOT met");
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
    if (checkOnly) return 0;

    for (Bucket& b : gBuckets) {
        const std::string n = b.Name;
        auto add = [&](const std::string& name, auto fn, const std::vector<Entry>* list, size_t bytes) {
            benchmark::RegisterBenchmark(name.c_str(), fn, list, bytes)
                ->Repetitions(11)
                ->ReportAggregatesOnly(true)
                ->Unit(benchmark::kMicrosecond);
        };
        add("ormic/common/" + n, BmOrmic, &b.Common, b.CommonBytes);
        add("ormic_keypad/common/" + n, BmOrmicKeypad, &b.Common, b.CommonBytes);
        add("muparser_fresh/common/" + n, BmMuFresh, &b.Common, b.CommonBytes);
        add("muparser_reused/common/" + n, BmMuReused, &b.Common, b.CommonBytes);
        add("ormic/extended/" + n, BmOrmic, &b.Extended, b.ExtendedBytes);
        add("ormic_keypad/extended/" + n, BmOrmicKeypad, &b.Extended, b.ExtendedBytes);
    }
    // Repetitions of all benchmarks are interleaved in random order, so that a
    // slow spell of a shared machine hits both evaluators alike; the summary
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
