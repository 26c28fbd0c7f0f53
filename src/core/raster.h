// SPDX-License-Identifier: GPL-3.0-or-later
// The 10 × 10 grid of 30-pixel squares that the parabola, line-intersection and inequality windows draw: where a grid
// unit lies in the drawing, and random grid points.
#pragma once

#include "bruch.h"
#include "zufall.h"

#include <QPoint>

namespace raster {

// Pixel column of a whole-number x: 30·x + 170.
constexpr int spalte(int x) { return 30 * x + 170; }
// Pixel row of y: 170 − 30·y, rounded to the nearest pixel, halves to even.
int zeile(const Bruch &y);

// A random grid point: x, then y, each from −5 to 4.
QPoint zufallsPunkt(Zufall &zufall);
// The second point of a random line through p: x from −5 to 4 drawn until it differs from p.x, then y.
QPoint zweiterPunkt(Zufall &zufall, QPoint p);

} // namespace raster
