// SPDX-License-Identifier: GPL-3.0-or-later
#include "rasterzeichnung.h"

#include "raster.h"

namespace rasterzeichnung {

void leeren(tk::Canvas &canvas)
{
    canvas.Brush = tk::clWhite;
    canvas.Pen = tk::clWhite;
    canvas.Rectangle(0, 0, 600, 400);
}

void gitter(tk::Canvas &canvas)
{
    canvas.Pen = tk::clRed;
    for (int i = 0; i <= 10; ++i) {
        const int k = 20 + 30 * i;
        canvas.Line(20, k, 320, k);
        canvas.Line(k, 20, k, 320);
    }
}

void achsen(tk::Canvas &canvas, int nx, int ny, int xEinsLinks)
{
    canvas.Pen = tk::clBlack;
    canvas.TextOut(nx - 2, 5, QStringLiteral("^"));
    canvas.Line(nx, 10, nx, 327);
    canvas.TextOut(nx + 5, 3, QStringLiteral("y"));
    canvas.TextOut(nx - 13, ny - 38, QStringLiteral("1"));
    canvas.TextOut(325, ny - 8, QStringLiteral(">"));
    canvas.Line(20, ny, 330, ny);
    canvas.TextOut(323, ny + 5, QStringLiteral("x"));
    canvas.TextOut(xEinsLinks, ny + 5, QStringLiteral("1"));
    for (int i = 0; i <= 10; ++i) {
        const int k = 20 + 30 * i;
        canvas.Line(nx - 5, k, nx + 5, k);
        canvas.Line(k, ny - 5, k, ny + 5);
    }
}

void koordinatensystem(tk::Canvas &canvas)
{
    leeren(canvas);
    gitter(canvas);
    achsen(canvas, 170, 170, 197);
}

void gerade(tk::Canvas &canvas, const Gerade &g)
{
    canvas.Line(raster::spalte(-5), raster::zeile(g.wert(Bruch(-5))), raster::spalte(5), raster::zeile(g.wert(Bruch(5))));
}

void steigungsdreieck(tk::Canvas &canvas, const Gerade &g)
{
    Q_UNUSED(canvas);
    Q_UNUSED(g);
}

} // namespace rasterzeichnung
