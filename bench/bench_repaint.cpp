// SPDX-License-Identifier: MIT
// Full repaint of a keypad's worth of drawn controls (19 drawn buttons, 18
// of them on 3 drawn panels, in a 140 x 90 area) against the same area
// holding 19 QPushButtons in the Fusion style, in one run; prints the ratio
// of the median times.
#include <benchmark/benchmark.h>

#include "keypad_grid.h"
#include "ratio_reporter.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QStyleFactory>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/control.h"
#include "platform/qt/access.h"
#include "windows/Win.h"

namespace {

using namespace keypad_grid;

struct TDrawnGrid {
    plat::PControl* Form = nullptr;
    plat::PControl* Host = nullptr;

    TDrawnGrid() {
        Form = plat::PControl::CreateForm(nullptr, "drawn");
        Form->SetBounds(0, 0, kWidth, kHeight);
        Host = BuildDrawnGrid(Form);
        Form->Show();
        QApplication::processEvents();
    }
    QWidget* Widget() const { return plat::qt::WidgetOf(Host); }
};

struct TPushButtonGrid {
    QWidget Host;

    TPushButtonGrid() {
        Host.resize(kWidth, kHeight);
        Host.setAutoFillBackground(true);
        auto* display = new QWidget(&Host);
        display->setGeometry(kSpacing, kSpacing, kWidth - 2 * kSpacing, kDisplay);
        auto* clear = new QPushButton("C", display);
        clear->setGeometry(kWidth - 2 * kSpacing - kKey, 0, kKey, kDisplay);
        for (int r = 0; r < 3; ++r) {
            auto* row = new QWidget(&Host);
            row->setGeometry(kSpacing, RowTop(r), kWidth - 2 * kSpacing, kRow);
            for (int k = 0; k < 6; ++k) {
                auto* key = new QPushButton(kCaptions[6 * r + k], row);
                key->setGeometry(kSpacing + k * (kKey + kSpacing), kSpacing, kKey, kRow - 2 * kSpacing);
            }
        }
        Host.show();
        QApplication::processEvents();
    }
    QWidget* Widget() { return &Host; }
};

// Each grid is built once, before the first timing, and kept to the end of
// the process (its widgets must not outlive the application object).
template <class Grid>
QWidget* GridWidget() {
    static Grid* grid = new Grid;
    return grid->Widget();
}

template <class Grid>
void Repaint(benchmark::State& state) {
    QWidget* widget = GridWidget<Grid>();
    QImage target(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        widget->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}

// Seconds for `count` full repaints of the widget.
double TimeRepaints(QWidget* widget, QImage& target, int count) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        widget->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The two grids timed in alternating rounds, so that a change in the
// machine's load between the two benchmarks above does not skew the ratio:
// the median over rounds of (drawn time / QPushButton time).
double InterleavedRatio(int rounds, int perRound) {
    QWidget* drawn = GridWidget<TDrawnGrid>();
    QWidget* peer = GridWidget<TPushButtonGrid>();
    QImage target(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> ratios;
    for (int r = 0; r < rounds; ++r) {
        const double a = TimeRepaints(drawn, target, perRound);
        const double b = TimeRepaints(peer, target, perRound);
        ratios.push_back(a / b);
    }
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() / 2];
}

void BM_DrawnKeypadRepaint(benchmark::State& state) { Repaint<TDrawnGrid>(state); }
void BM_QPushButtonGridRepaint(benchmark::State& state) { Repaint<TPushButtonGrid>(state); }

BENCHMARK(BM_DrawnKeypadRepaint)->Unit(benchmark::kMicrosecond)->Repetitions(7);
BENCHMARK(BM_QPushButtonGridRepaint)->Unit(benchmark::kMicrosecond)->Repetitions(7);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    InitWinUnit(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    RatioReporter reporter("BM_DrawnKeypadRepaint", "BM_QPushButtonGridRepaint",
                           "drawn keypad / QPushButton grid (Fusion) ratio of the medians above");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf(
        "drawn keypad / QPushButton grid (Fusion) full repaint, median of 41 interleaved rounds: %.3f "
        "(target <= 1.5)\n",
        InterleavedRatio(41, 50));
    std::fflush(stdout);
    benchmark::Shutdown();
    return 0;
}
