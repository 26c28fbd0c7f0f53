// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of a graph task of the parabola window (normal and general parabolas, power and exponential
// functions): the grid, the axes through the task's crossing and the graph. The window draws it on its screen, and a
// worksheet draws the same picture on paper at the paper's resolution.
#pragma once

#include "parabelaufgabe.h"

#include <QRectF>
#include <QSize>

class QPainter;

namespace tk {
class Canvas;
}

namespace parabelbild {

// The size of the drawing, in its own pixels.
inline constexpr QSize kGroesse{353, 321};

// The task onto a canvas of that size; `quadratisch` and `allgemein` as the window shows the task.
void zeichne(tk::Canvas &canvas, const ParabelAufgabe &aufgabe, bool quadratisch, bool allgemein);
// The same picture into `feld` of a painter, drawn anew at the painter's resolution: smooth lines and sharp figures
// on paper, not enlarged pixels.
void male(QPainter &maler, const QRectF &feld, const ParabelAufgabe &aufgabe, bool quadratisch, bool allgemein);

} // namespace parabelbild
