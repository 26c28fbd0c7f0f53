// Drawing shared by the parabola, line-intersection and inequality windows.
#include "graphs/raster.h"

#include "shell/numbers.h"
#include "shell/random.h"

namespace raster {

// Uses the same row scale as the plot, so y = 1.5 gives 170 − 45 = 125 and y = −5 gives 320.
int Ytrafo(double y)
{
    return static_cast<int>(num::roundToInt(170.0 - 30.0 * y));
}

void Bildaufbau(tk::Canvas &canvas)
{
    canvas.Brush = tk::clWhite;
    canvas.Pen = tk::clWhite;
    canvas.Rectangle(0, 0, 600, 400);
}

void Raster(tk::Canvas &canvas)
{
    canvas.Pen = tk::clRed;
    // k runs from 20 to 320 in steps of 30. Each line spans the full grid from 20 to 320 in the
    // other direction.
    for (int i = 0; i <= 10; ++i) {
        const int k = 20 + 30 * i;
        canvas.Line(20, k, 320, k);
        canvas.Line(k, 20, k, 320);
    }
}

void Achsen(tk::Canvas &canvas, int nx, int ny, int xOneLeft)
{
    canvas.Pen = tk::clBlack;
    canvas.TextOut(nx - 2, 5, QStringLiteral("^"));
    // The y axis runs from row 10 to 327, slightly past the grid at both ends, under the "^"
    // arrow.
    canvas.Line(nx, 10, nx, 327);
    canvas.TextOut(nx + 5, 3, QStringLiteral("y"));
    canvas.TextOut(nx - 13, ny - 38, QStringLiteral("1"));
    canvas.TextOut(325, ny - 8, QStringLiteral(">"));
    canvas.Line(20, ny, 330, ny);
    canvas.TextOut(323, ny + 5, QStringLiteral("x"));
    canvas.TextOut(xOneLeft, ny + 5, QStringLiteral("1"));
    // Each tick is 10 pixels long and centred on its axis at every grid line, including the lines
    // at the grid's edge.
    for (int i = 0; i <= 10; ++i) {
        const int k = 20 + 30 * i;
        canvas.Line(nx - 5, k, nx + 5, k);
        canvas.Line(k, ny - 5, k, ny + 5);
    }
}

QPoint randomPoint()
{
    const int x = rnd::Random(10) - 5;
    const int y = rnd::Random(10) - 5;
    return QPoint(x, y);
}

// x is drawn again until it differs from p.x, so the line is never vertical. lineThrough and Mber
// divide by q.x − p.x.
QPoint randomSecondPoint(const QPoint &p)
{
    int x;
    do
        x = rnd::Random(10) - 5;
    while (x == p.x());
    const int y = rnd::Random(10) - 5;
    return QPoint(x, y);
}

LineModel lineThrough(const QPoint &p, const QPoint &q)
{
    const double m = static_cast<double>(q.y() - p.y()) / static_cast<double>(q.x() - p.x());
    const double c = p.y() - p.x() * m;
    return {m, c};
}

// The end points are the line's values at x = −5 and x = 5. For p = (0, 0) and q = (1, 2) these
// are rows 470 and −130, outside the 400-row image.
void drawLine(tk::Canvas &canvas, const QPoint &p, const QPoint &q)
{
    const LineModel l = lineThrough(p, q);
    canvas.Line(Xtrafo(-5), Ytrafo(-5 * l.m + l.c), Xtrafo(5), Ytrafo(5 * l.m + l.c));
}

} // namespace raster
