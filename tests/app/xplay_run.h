// SPDX-License-Identifier: MIT
// Runs the real program in a virtual X server (xvfb-run) through ormic_xdrive
// while xplay.sh plays a plan of real input against its window, and collects
// what came back: the driver's report, the exit code and the files the plan
// wrote (screenshots, clipboard texts).
#pragma once

#include <gtest/gtest.h>

#include <QImage>

#include <optional>
#include <string>
#include <vector>

#include "assembly_geometry.h"

namespace xplay {

// A plan step that clicks at `p` of the window, and the centre of a box.
inline std::string Click(geo::TPoint p) { return "click " + std::to_string(p.X) + " " + std::to_string(p.Y); }
inline geo::TPoint Centre(const geo::TBox& b) { return {b.Left + b.Width / 2, b.Top + b.Height / 2}; }

inline QImage Crop(const QImage& img, const geo::TBox& b) { return img.copy(b.Left, b.Top, b.Width, b.Height); }

// Pixels of `b` in `img` that differ from `rgb`.
inline int Differing(const QImage& img, const geo::TBox& b, QRgb rgb) {
    int n = 0;
    for (int y = b.Top; y < b.Top + b.Height; ++y)
        for (int x = b.Left; x < b.Left + b.Width; ++x) n += (img.pixel(x, y) & 0xFFFFFF) != (rgb & 0xFFFFFF);
    return n;
}

// True when `tool` is on the PATH.
bool Have(const char* tool);

struct TRun {
    std::string Output;           // everything the driver and xplay.sh printed
    std::optional<int> ExitCode;  // the program's exit code, when it exited
    std::string Dir;              // where the plan's files went
    // The screenshot `name` as RGB32 (null when it was not taken).
    QImage Shot(const std::string& name) const;
    // The clipboard text saved as `name`; "<none>" when it was not saved.
    std::string Text(const std::string& name) const;
};

// Writes the plan (one xplay.sh step a line), plays it against the program
// and returns what came back. The program is closed by the window's close
// request after the plan.
TRun Play(const std::vector<std::string>& plan);

// Success when every step of the plan ran and the program then ended with
// exit code 0; otherwise what went wrong, with the driver's report.
testing::AssertionResult RanCleanly(const TRun& run);

// The run's files go once the test has passed; after a failure, or with
// ORMIC_KEEP set, they stay for a look and their folder is printed.
void Tidy(const TRun& run);

}  // namespace xplay
