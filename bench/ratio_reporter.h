// SPDX-License-Identifier: MIT
// RatioReporter: the ordinary console output of a benchmark run, followed by
// one line per pair of benchmarks with the ratio of their medians (ours / the
// peer's).
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // `label` opens the ratio line, e.g. "RealToStr / snprintf median time ratio".
    RatioReporter(std::string ours, std::string peer, std::string label)
        // Colour only on a terminal, so logs stay readable.
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular),
          pairs_{{std::move(ours), std::move(peer), std::move(label)}} {}

    // One more ratio line, printed after the first.
    void AddRatio(std::string ours, std::string peer, std::string label) {
        pairs_.push_back({std::move(ours), std::move(peer), std::move(label)});
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medians_[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const Pair& p : pairs_) {
            const auto ours = medians_.find(p.Ours);
            const auto peer = medians_.find(p.Peer);
            if (ours != medians_.end() && peer != medians_.end() && peer->second > 0)
                std::printf("%s: %.3f\n", p.Label.c_str(), ours->second / peer->second);
        }
    }

private:
    struct Pair {
        std::string Ours, Peer, Label;
    };
    std::vector<Pair> pairs_;
    std::map<std::string, double> medians_;
};
