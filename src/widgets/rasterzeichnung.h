// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing of the grid that the parabola, line-intersection and inequality windows share: white paper, the red
// 10 × 10 grid of 30-pixel squares, black axes, and lines through two grid points.
#pragma once

#include "gerade.h"
#include "toolkit.h"

#include <QList>

namespace rasterzeichnung {

// A picture control of a drawing keeps white paper under any colour scheme: where the window is larger than the
// drawing, the room around it is white too, while the window's texts follow the scheme.
void papier(tk::ImageControl *bild);
// Brush and pen white, then the rectangle (0, 0)–(600, 400): the whole picture becomes white.
void leeren(tk::Canvas &canvas);
// Eleven horizontal and eleven vertical red grid lines at 20 + 30·i, from 20 to 320.
void gitter(tk::Canvas &canvas);
// Black axes through pixel (nx, ny) with arrow heads, names, the two "1" labels and the ticks. The x axis's "1"
// stands at column `xEinsLinks` (nx + 17 where it follows the y axis, 197 where it is fixed). The pen stays black.
void achsen(tk::Canvas &canvas, int nx, int ny, int xEinsLinks);
// Paper, grid and axes through the centre (170, 170), the "1" of the x axis fixed.
void koordinatensystem(tk::Canvas &canvas);
// The line in the pen colour from column raster::spalte(−5) to raster::spalte(5).
void gerade(tk::Canvas &canvas, const Gerade &g);
// Writes a line's name ("f", "g", "Blau") beside it, so that lines are told apart without their colours: close to
// the line, inside the grid square, on a spot that holds only white paper and red grid lines (no grid point, no
// other line, no axis or label; inside a filled region only where nothing else is free), as near to the line's right end as such a spot is. Draw it after
// everything else of the task. Returns the text's cell in the picture, or an empty rectangle where no spot is free.
QRect geradenname(tk::Canvas &canvas, const Gerade &g, const QString &name);
// The marks of a line's worked solution, in `markierung`: its two grid points p and q and the slope triangle from the
// left one to the right one (the run to the right, then the rise or fall), labelled "Δx = 4" and "Δy = −2" outside
// the triangle where the picture has room. A horizontal line gets its run drawn just below it, so that the line
// stays visible. Pen, brush and font are left as they were. Draw it once on a task's drawing: the labels go where
// they cover nothing, and a second time that would be away from their own first copies.
void steigungsdreieck(tk::Canvas &canvas, const Gerade &g);
// The triangles of several lines on one drawing: all legs and points first, then the labels, so that no leg crosses
// a label.
void steigungsdreiecke(tk::Canvas &canvas, const QList<Gerade> &geraden);

// The colour of the worked solution's marks, which no drawing of the grid windows uses otherwise.
inline const QColor markierung{255, 0, 255};

} // namespace rasterzeichnung
