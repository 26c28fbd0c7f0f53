// SPDX-License-Identifier: GPL-3.0-or-later
#include "rasterzeichnung.h"

#include "geradenaufgabe.h"
#include "raster.h"

#include <QFontMetrics>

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
    if (g.istSenkrecht())
        return;
    // The pictures of the parabola and line-intersection windows.
    const QRect bild(0, 0, 353, 321);
    const QColor pen = canvas.Pen, brush = canvas.Brush;
    const QFont font = canvas.Font;

    const QPoint links = g.p().x() < g.q().x() ? g.p() : g.q();
    const QPoint rechts = g.p().x() < g.q().x() ? g.q() : g.p();
    const int dx = rechts.x() - links.x(), dy = rechts.y() - links.y();
    const QPoint a(raster::spalte(links.x()), raster::zeile(Bruch(links.y())));
    const QPoint b(raster::spalte(rechts.x()), raster::zeile(Bruch(rechts.y())));

    canvas.Font = tk::font(QStringLiteral("Arial"), 13, true);
    const QFontMetrics masse(canvas.Font);
    const QString dxText = QStringLiteral("Δx = %1").arg(zahlImSchritt(dx));
    const QString dyText = QStringLiteral("Δy = %1").arg(zahlImSchritt(dy));
    const QSize dxGroesse(masse.horizontalAdvance(dxText), masse.height());
    const QSize dyGroesse(masse.horizontalAdvance(dyText), masse.height());
    const auto passt = [&bild](QPoint ort, QSize groesse) { return bild.contains(QRect(ort, groesse)); };
    // A label beside the run at row `zeile`, on the side away from `innen` (the row of the triangle's other corner),
    // or on the inner side where the picture ends.
    const auto laufText = [&](int zeile, int innen) {
        const int mitte = (a.x() + b.x() - dxGroesse.width()) / 2;
        const QPoint unten(mitte, zeile + 4), oben(mitte, zeile - 4 - dxGroesse.height());
        const bool untenAussen = innen <= zeile;
        const QPoint ort = untenAussen ? (passt(unten, dxGroesse) ? unten : oben) : (passt(oben, dxGroesse) ? oben : unten);
        canvas.TextOut(ort.x(), ort.y(), dxText);
    };

    canvas.Pen = markierung;
    canvas.Brush = tk::clWhite;
    if (dy == 0) {
        // The run as a measure just below the line, with end ticks.
        const int zeile = a.y() + 4;
        canvas.Line(a.x(), zeile, b.x(), zeile);
        canvas.Line(a.x(), zeile - 3, a.x(), zeile + 3);
        canvas.Line(b.x(), zeile - 3, b.x(), zeile + 3);
        laufText(zeile + 3, a.y());
    } else {
        // The corner under or over the right point, with the rise labelled to its right; where the picture ends
        // there, the corner under or over the left point, labelled to its left; else (a run across the whole
        // picture) the first corner, labelled inside the wide triangle.
        const int mitteY = (a.y() + b.y() - dyGroesse.height()) / 2;
        const QPoint rechtsAussen(b.x() + 6, mitteY), linksAussen(a.x() - 6 - dyGroesse.width(), mitteY);
        const bool eckeRechts = passt(rechtsAussen, dyGroesse) || !passt(linksAussen, dyGroesse);
        const QPoint ecke = eckeRechts ? QPoint(b.x(), a.y()) : QPoint(a.x(), b.y());
        const QPoint andere = eckeRechts ? b : a; // the end of the rise that is not the corner
        // Two pixels wide, the second on the inner side, so that the legs stand out from the grid lines beneath.
        const int nachInnenY = andere.y() < ecke.y() ? -1 : 1;
        const int nachInnenX = eckeRechts ? -1 : 1;
        const QPoint anfang = eckeRechts ? a : b;
        canvas.Line(anfang.x(), ecke.y(), ecke.x(), ecke.y());
        canvas.Line(anfang.x(), ecke.y() + nachInnenY, ecke.x(), ecke.y() + nachInnenY);
        canvas.Line(ecke.x(), ecke.y(), ecke.x(), andere.y());
        canvas.Line(ecke.x() + nachInnenX, ecke.y(), ecke.x() + nachInnenX, andere.y());
        laufText(ecke.y(), andere.y());
        QPoint ort = eckeRechts ? rechtsAussen : linksAussen;
        if (!passt(ort, dyGroesse))
            ort = QPoint(b.x() - 6 - dyGroesse.width(), mitteY);
        canvas.TextOut(ort.x(), ort.y(), dyText);
    }
    canvas.Brush = markierung;
    for (const QPoint &punkt : {a, b})
        canvas.Rectangle(punkt.x() - 3, punkt.y() - 3, punkt.x() + 4, punkt.y() + 4);

    canvas.Pen = pen;
    canvas.Brush = brush;
    canvas.Font = font;
}

} // namespace rasterzeichnung
