// SPDX-License-Identifier: MIT
// Full repaints of a keypad's worth of drawn controls (19 drawn buttons, 18
// of them on 3 drawn panels, in a 140 x 90 area) in a shown window, against
// the same grid of the platform's own push buttons (PControl::CreateButton),
// through the platform interface only, so that it runs over either backend.
// One repaint invalidates the grid's window tree and processes the pending
// messages, which paints every window of it, as a window uncovered on the
// screen is painted. The two grids are timed in alternating rounds, so that
// a change of the machine's load hits both alike; printed are the medians
// per repaint and the median of the per-round ratios.
//
//   bench_repaint_window [--rounds N] [--repaints M]
//
// It needs a display: under Wine an X server, under Qt an X server or
// QT_QPA_PLATFORM=offscreen.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "keypad_grid.h"
#include "platform/application.h"
#include "platform/control.h"
#include "windows/Win.h"

namespace {

using namespace keypad_grid;

// Paints of the drawn keys seen so far: a repaint that paints fewer keys
// than the grid has measured less than it claims.
long DrawnKeyPaints = 0;

plat::PControl* ShownForm(const char* caption, int left) {
    plat::PControl* form = plat::PControl::CreateForm(nullptr, caption);
    form->SetBounds(left, 0, kWidth + 40, kHeight + 60);
    form->SetClientSize(kWidth, kHeight);
    return form;
}

plat::PControl* DrawnGrid() {
    plat::PControl* form = ShownForm("drawn", 0);
    plat::PControl* host = BuildDrawnGrid(form, [](TVexaGDIPButton& key) {
        plat::TPaintNotify paint = key.Control->OnPaint;
        key.Control->OnPaint = [paint](plat::PControl* sender, plat::PCanvas& canvas) {
            ++DrawnKeyPaints;
            paint(sender, canvas);
        };
    });
    form->Show();
    return host;
}

plat::PControl* PushButtonGrid() {
    plat::PControl* form = ShownForm("push buttons", 2 * kWidth);
    plat::PControl* host = plat::PControl::CreatePanel(form);
    host->SetBounds(0, 0, kWidth, kHeight);
    host->SetColor(0x00F0E8E0);
    plat::PControl* display = plat::PControl::CreatePanel(host);
    display->SetBounds(kSpacing, kSpacing, kWidth - 2 * kSpacing, kDisplay);
    display->SetColor(0x00FFFFFF);
    plat::PControl::CreateButton(display, "C")->SetBounds(kWidth - 2 * kSpacing - kKey, 0, kKey, kDisplay);
    for (int r = 0; r < 3; ++r) {
        plat::PControl* row = plat::PControl::CreatePanel(host);
        row->SetBounds(kSpacing, RowTop(r), kWidth - 2 * kSpacing, kRow);
        for (int k = 0; k < 6; ++k) {
            plat::PControl::CreateButton(row, kCaptions[6 * r + k])
                ->SetBounds(kSpacing + k * (kKey + kSpacing), kSpacing, kKey, kRow - 2 * kSpacing);
        }
    }
    form->Show();
    return host;
}

// Seconds for `count` full repaints of the grid.
double TimeRepaints(plat::PControl* grid, int count) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        grid->InvalidateTree();
        plat::PApplication::ProcessMessages();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 41, repaints = 50;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--repaints") == 0 && i + 1 < argc) {
            repaints = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: bench_repaint_window [--rounds N] [--repaints M]\n");
            return 2;
        }
    }
    InitWinUnit(argc, argv);
    plat::PControl* drawn = DrawnGrid();
    plat::PControl* peer = PushButtonGrid();
    // Until both windows are shown and painted once, then a few untimed rounds.
    for (int i = 0; i < 20; ++i) plat::PApplication::ProcessMessages();
    TimeRepaints(drawn, repaints);
    TimeRepaints(peer, repaints);

    std::vector<double> drawnUs, peerUs, ratios;
    for (int r = 0; r < rounds; ++r) {
        const long before = DrawnKeyPaints;
        const double a = TimeRepaints(drawn, repaints);
        const long painted = DrawnKeyPaints - before;
        if (painted < static_cast<long>(kKeys) * repaints) {
            std::fprintf(stderr, "bench_repaint_window: %d repaints painted the drawn keys only %ld times, not %d\n",
                         repaints, painted, kKeys * repaints);
            return 1;
        }
        const double b = TimeRepaints(peer, repaints);
        drawnUs.push_back(a * 1e6 / repaints);
        peerUs.push_back(b * 1e6 / repaints);
        ratios.push_back(a / b);
    }
    std::printf("full repaint through the message loop, %d rounds of %d repaints of each grid\n", rounds, repaints);
    std::printf("  drawn keypad      %9.1f us per repaint (median of the rounds)\n", Median(drawnUs));
    std::printf("  push-button grid  %9.1f us per repaint\n", Median(peerUs));
    std::printf("drawn keypad / push-button grid: ratio of the medians %.3f, median of the per-round ratios %.3f\n",
                Median(drawnUs) / Median(peerUs), Median(ratios));
    std::fflush(stdout);
    return 0;
}
