// SPDX-License-Identifier: MIT
// The "=" road of the assembled program: from the press of "=" on the first
// field's keypad (a real mouse press and release on the key) until the
// field shows the result and the keypad is hidden — the evaluation, the
// result through onResult into the field's doText, the hiding, and the
// repaint of what changed — against one full repaint of the main window, in
// the same run; prints the ratio of the medians (target: at most 2).
#include <benchmark/benchmark.h>

#include "ratio_reporter.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/vexaMainForm_5E14120.h"
#include "keypad/KeypadLogic.h"
#include "platform/application.h"
#include "platform/qt/access.h"
#include "windows/Win.h"

namespace {

using Clock = std::chrono::steady_clock;

// Counts the paints of a widget: the timed road must include the field's.
class PaintCounter : public QObject {
public:
    int Paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++Paints;
        return false;
    }
};

struct TProgram {
    TClassMainForm_5E14120* Assembly = nullptr;
    QWidget* Window = nullptr;
    QWidget* EqualsKey = nullptr;
    QWidget* IconButton = nullptr;
    int Round = 0;
    PaintCounter FieldPaints;

    TProgram() {
        Assembly = new TClassMainForm_5E14120();
        Assembly->MainForm->StartForm();
        Window = plat::qt::WidgetOf(Assembly->MainForm->Control);
        if (!QTest::qWaitForWindowExposed(Window)) std::fprintf(stderr, "the main window was not exposed\n");
        IconButton = plat::qt::WidgetOf(Assembly->Edit1->IconButton);
        plat::qt::WidgetOf(Assembly->Edit1->EditControl)->installEventFilter(&FieldPaints);
        QApplication::processEvents();
    }

    // Drops the keypad down with an expression in its display, everything
    // painted; not timed.
    void Prepare() {
        if (!Assembly->Keypad1->Control->Visible()) QTest::mouseClick(IconButton, Qt::LeftButton);
        // The keys exist from the keypad's first pop-up on.
        if (EqualsKey == nullptr) EqualsKey = plat::qt::WidgetOf(Assembly->Keypad1->Keys[keypad::EqualsKey]->Control);
        Assembly->Keypad1->Display->SetText(++Round % 2 ? "12+3" : "12+4");
        QApplication::processEvents();
    }

    // Seconds from the press of "=" until the result is shown in the field
    // and the keypad is hidden, with the changed areas repainted.
    double PressEquals() {
        const int paintsBefore = FieldPaints.Paints;
        const auto start = Clock::now();
        QTest::mouseClick(EqualsKey, Qt::LeftButton);
        QApplication::processEvents();  // delivers the pending repaints
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const std::string expected = Round % 2 ? "15" : "16";
        if (Assembly->Edit1->EditControl->Text() != expected || Assembly->Keypad1->Control->Visible() ||
            FieldPaints.Paints == paintsBefore)
            std::fprintf(stderr, "the result was not shown: field \"%s\"\n",
                         Assembly->Edit1->EditControl->Text().c_str());
        return seconds;
    }

    double RepaintWindow() {
        const auto start = Clock::now();
        Window->repaint();
        return std::chrono::duration<double>(Clock::now() - start).count();
    }
};

// Built once and kept to the end of the process.
TProgram& Program() {
    static TProgram* program = new TProgram;
    return *program;
}

void BM_EqualsToField(benchmark::State& state) {
    TProgram& p = Program();
    for (auto _ : state) {
        p.Prepare();
        state.SetIterationTime(p.PressEquals());
    }
}

void BM_MainWindowRepaint(benchmark::State& state) {
    TProgram& p = Program();
    for (auto _ : state) state.SetIterationTime(p.RepaintWindow());
}

BENCHMARK(BM_EqualsToField)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(7);
BENCHMARK(BM_MainWindowRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(7);

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Both timed in alternating rounds, so that a change of the machine's load
// does not skew the ratio: the median over rounds of the per-round medians.
double InterleavedRatio(int rounds, int perRound) {
    TProgram& p = Program();
    std::vector<double> ratios;
    for (int r = 0; r < rounds; ++r) {
        std::vector<double> equals, repaint;
        for (int i = 0; i < perRound; ++i) {
            p.Prepare();
            equals.push_back(p.PressEquals());
            repaint.push_back(p.RepaintWindow());
        }
        ratios.push_back(Median(equals) / Median(repaint));
    }
    return Median(ratios);
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    InitWinUnit(argc, argv);
    RatioReporter reporter("BM_EqualsToField", "BM_MainWindowRepaint",
                           "\"=\" to field / one main-window repaint, ratio of the medians above");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\"=\" to field / one main-window repaint, median of 21 interleaved rounds of 20: %.3f (target <= 2)\n",
                InterleavedRatio(21, 20));
    DisableEvents();
    Program().Assembly->Destroy();
    return 0;
}
