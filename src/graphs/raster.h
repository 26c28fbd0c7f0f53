// Drawing shared by the parabola, line-intersection and inequality windows: the 10 × 10 grid of 30-pixel squares
// with its axes, the grid-to-pixel transforms, and random straight lines through two grid points.
#pragma once

#include "shell/toolkit.h"

#include <QPoint>

namespace raster {

// Pixel column of a whole-number x: 30·x + 170.
constexpr int Xtrafo(int x) { return 30 * x + 170; }
// Pixel row of a real y: 170 − 30·y, rounded to the nearest pixel, halves to even.
int Ytrafo(double y);

// Brush and pen white, then the rectangle (0, 0)–(600, 400): the whole image becomes white.
void Bildaufbau(tk::Canvas &canvas);
// Eleven horizontal and eleven vertical red grid lines at 20 + 30·i, from 20 to 320.
void Raster(tk::Canvas &canvas);
// Black axes through pixel (nx, ny) with arrow heads, names, the two "1" labels and the ticks.
// The x axis's "1" stands at column `xOneLeft` (nx + 17 where it follows the y axis, 197 where it is fixed).
// The pen stays black afterwards.
void Achsen(tk::Canvas &canvas, int nx, int ny, int xOneLeft);

// A random grid point: x, then y, each from −5 to 4.
QPoint randomPoint();
// The second point of a random line through p: x from −5 to 4 drawn until it differs from p.x, then y.
QPoint randomSecondPoint(const QPoint &p);

// Slope and intercept of the line through p and q (p.x ≠ q.x), in double precision.
struct LineModel {
    double m;
    double c;
};
LineModel lineThrough(const QPoint &p, const QPoint &q);

// Draws the line through p and q in the pen colour from column Xtrafo(−5) to Xtrafo(5).
void drawLine(tk::Canvas &canvas, const QPoint &p, const QPoint &q);

} // namespace raster
