// SPDX-License-Identifier: MIT
// RatioReporter: the ordinary console output of a benchmark run, followed by
// one line with the ratio of two benchmarks' medians (ours / the peer's).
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
          ours_(std::move(ours)),
          peer_(std::move(peer)),
          label_(std::move(label)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medians_[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto ours = medians_.find(ours_);
        const auto peer = medians_.find(peer_);
        if (ours != medians_.end() && peer != medians_.end() && peer->second > 0)
            std::printf("%s: %.3f\n", label_.c_str(), ours->second / peer->second);
    }

private:
    std::string ours_, peer_, label_;
    std::map<std::string, double> medians_;
};
