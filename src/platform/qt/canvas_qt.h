// SPDX-License-Identifier: MIT
// How Qt code reaches the painter behind a PCanvas, and how it makes a
// canvas over a painter of its own. The GDI+-style drawing objects and the
// tests use this.
//
// A canvas's painter is set up for the canvas's logical coordinates: its
// transform maps logical points to the device (viewport origin and the
// client offset of a bordered control are included) and its clip is the
// canvas's clip. Code that draws through it directly must leave the painter
// as it found it: wrap the drawing in QPainter::save() / restore().
#pragma once

#include <memory>

#include <QPainter>
#include <QPoint>
#include <QRect>

#include "platform/canvas.h"

namespace plat::qt {

// The painter of a canvas (a paint or a picture); never null.
QPainter* PainterOf(PCanvas& canvas);

// A canvas over a painter the caller keeps open for the canvas's whole life.
// `deviceOrigin` is where the canvas's device point (0, 0) lies in the
// painter's current coordinates; `bounds`, when given, is a clip (in device
// coordinates) that the canvas never draws outside of and that GetClip does
// not report, as the client area of a window paint.
std::unique_ptr<PCanvas> MakeCanvas(QPainter& painter, QPoint deviceOrigin = {}, const QRect* bounds = nullptr);

// The background the canvas's text lies on (a label's colour), by which its
// text colour is read as TextColorOver tells; none (0, a plain colour) at
// first, which leaves every text colour as it is.
void SetTextBackground(PCanvas& canvas, uint32_t background);

}  // namespace plat::qt
