// SPDX-License-Identifier: GPL-3.0-or-later
#include "rasterzeichnung.h"

#include "geradenaufgabe.h"
#include "raster.h"

#include <QFontMetrics>
#include <QPalette>

#include <algorithm>

namespace rasterzeichnung {

void papier(tk::ImageControl *bild)
{
    QPalette farben = bild->palette();
    farben.setColor(QPalette::Window, tk::clWhite);
    bild->setPalette(farben);
    bild->setAutoFillBackground(true);
}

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

QRect geradenname(tk::Canvas &canvas, const Gerade &g, const QString &name)
{
    const QFont vorher = canvas.Font;
    canvas.Font = tk::font(QStringLiteral("Arial"), 15, true);
    const QFontMetrics masse(canvas.Font);
    const QSize groesse(masse.horizontalAdvance(name), masse.height());
    // Free: grid lines on one ground only, paper or (where nothing else is left) a filled region's colour, a pixel's
    // margin round the cell, and no crossing of two grid lines in it. The cell is then filled with that ground, so
    // that a region keeps its colour under the name and paper stays white.
    const auto frei = [&](const QRect &zelle, const QColor &grund) {
        if (!QRect(21, 21, 299, 299).contains(zelle.adjusted(-1, -1, 1, 1)))
            return false;
        for (int y = zelle.top() - 1; y <= zelle.bottom() + 1; ++y)
            for (int x = zelle.left() - 1; x <= zelle.right() + 1; ++x) {
                const QColor c = canvas.pixel(x, y);
                if (c != grund && c != tk::clRed)
                    return false;
                if ((x - 20) % 30 == 0 && (y - 20) % 30 == 0)
                    return false;
            }
        return true;
    };
    QRect gewaehlt;
    // From the right end of the line leftwards, the cell above, then below the line, a few pixels off it, then
    // further off.
    QColor gewaehlterGrund;
    for (const QColor &grund : {tk::clWhite, tk::clAqua})
        for (const int abstand : {4, 10})
            for (int x = raster::spalte(5) - 4; x >= raster::spalte(-5) && gewaehlt.isNull(); x -= 3) {
                const int y = qRound(170 - 30 * g.wert(Bruch(x - 170, 30)).alsDouble());
                const int b = groesse.width(), h = groesse.height();
                for (const QPoint ecke : {QPoint(x - b - abstand, y - h - abstand), QPoint(x + abstand, y + abstand),
                                          QPoint(x + abstand, y - h - abstand), QPoint(x - b - abstand, y + abstand)}) {
                    if (frei(QRect(ecke, groesse), grund)) {
                        gewaehlt = QRect(ecke, groesse);
                        gewaehlterGrund = grund;
                        break;
                    }
                }
            }
    if (!gewaehlt.isNull()) {
        const QColor pinsel = canvas.Brush;
        canvas.Brush = gewaehlterGrund;
        canvas.TextOut(gewaehlt.left(), gewaehlt.top(), name);
        canvas.Brush = pinsel;
    }
    canvas.Font = vorher;
    return gewaehlt;
}

void koordinatensystem(tk::Canvas &canvas)
{
    leeren(canvas);
    gitter(canvas);
    achsen(canvas, 170, 170, 197);
}

void gerade(tk::Canvas &canvas, const Gerade &g)
{
    // The ends' rows rounded in the bitmap; exact where the drawing is shown larger, so that the line meets its grid
    // points there too.
    const QPolygon pixel{QPoint(raster::spalte(-5), raster::zeile(g.wert(Bruch(-5)))),
                         QPoint(raster::spalte(5), raster::zeile(g.wert(Bruch(5))))};
    const QPolygonF genau{QPointF(raster::spalte(-5), 170 - 30 * g.wert(Bruch(-5)).alsDouble()),
                          QPointF(raster::spalte(5), 170 - 30 * g.wert(Bruch(5)).alsDouble())};
    canvas.Polyline(pixel, genau);
}

namespace {

// Of the places for a label of `groesse` inside the picture, the one that covers the fewest pixels of anything but
// paper and grid (lines, axes, texts, marks); the first of equals.
QPoint freierPlatz(const tk::Canvas &canvas, const QRect &bild, const QList<QPoint> &orte, QSize groesse)
{
    const auto belegt = [&](const QRect &r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = canvas.pixel(x, y);
                if (c != tk::clWhite && c != tk::clRed)
                    ++n;
            }
        return n;
    };
    QPoint bester = orte.first();
    int wenigste = -1;
    for (const QPoint &ort : orte) {
        const QRect r(ort, groesse);
        if (!bild.contains(r))
            continue;
        const int n = belegt(r);
        if (wenigste < 0 || n < wenigste) {
            bester = ort;
            wenigste = n;
        }
        if (n == 0)
            break;
    }
    return bester;
}

struct Beschriftung {
    QString text;
    QList<QPoint> orte;
};

// Draws the legs and points of one line's triangle and gives back its labels with the places to choose from:
// outside the triangle first, then inside, then further along the leg.
QList<Beschriftung> dreieckOhneText(tk::Canvas &canvas, const QRect &bild, const Gerade &g)
{
    const QPoint links = g.p().x() < g.q().x() ? g.p() : g.q();
    const QPoint rechts = g.p().x() < g.q().x() ? g.q() : g.p();
    const int dx = rechts.x() - links.x(), dy = rechts.y() - links.y();
    const QPoint a(raster::spalte(links.x()), raster::zeile(Bruch(links.y())));
    const QPoint b(raster::spalte(rechts.x()), raster::zeile(Bruch(rechts.y())));

    const QFontMetrics masse(canvas.Font);
    Beschriftung lauf{QStringLiteral("Δx = %1").arg(zahlImSchritt(dx)), {}};
    Beschriftung hub{QStringLiteral("Δy = %1").arg(zahlImSchritt(dy)), {}};
    const QSize dxGroesse(masse.horizontalAdvance(lauf.text), masse.height());
    const QSize dyGroesse(masse.horizontalAdvance(hub.text), masse.height());

    canvas.Pen = markierung;
    const int mitteX = (a.x() + b.x() - dxGroesse.width()) / 2;
    const int viertelX = (b.x() - a.x()) / 4;
    const QList<int> entlangX{mitteX, mitteX - viertelX, mitteX + viertelX, a.x(), b.x() - dxGroesse.width()};
    QList<Beschriftung> texte;
    if (dy == 0) {
        // The run as a measure just below the line (above it at the foot of the grid), with end ticks.
        const bool unten = a.y() + 7 <= bild.bottom();
        const int zeile = unten ? a.y() + 4 : a.y() - 4;
        canvas.Line(a.x(), zeile, b.x(), zeile);
        canvas.Line(a.x(), zeile - 3, a.x(), zeile + 3);
        canvas.Line(b.x(), zeile - 3, b.x(), zeile + 3);
        const int aussen = unten ? zeile + 5 : zeile - 5 - dxGroesse.height();
        const int gegenueber = unten ? a.y() - 4 - dxGroesse.height() : a.y() + 4;
        for (const int zeileText : {aussen, gegenueber})
            for (const int x : entlangX)
                lauf.orte << QPoint(x, zeileText);
        texte << lauf;
    } else {
        // The corner under or over the right point, the rise labelled to its right; the corner under or over the
        // left point, labelled to its left, where that keeps a leg off an axis (which it would hide) or the label
        // inside the picture.
        const int mitteY = (a.y() + b.y() - dyGroesse.height()) / 2;
        const QPoint rechtsAussen(b.x() + 6, mitteY), linksAussen(a.x() - 6 - dyGroesse.width(), mitteY);
        const auto nachteil = [&](int spalteSenkrecht, int zeileWaagerecht, QPoint textAussen) {
            const int achsen = (spalteSenkrecht == raster::spalte(0)) + (zeileWaagerecht == raster::zeile(Bruch(0)));
            return 2 * achsen + (bild.contains(QRect(textAussen, dyGroesse)) ? 0 : 1);
        };
        const bool eckeRechts = nachteil(b.x(), a.y(), rechtsAussen) <= nachteil(a.x(), b.y(), linksAussen);
        const QPoint ecke = eckeRechts ? QPoint(b.x(), a.y()) : QPoint(a.x(), b.y());
        const QPoint andere = eckeRechts ? b : a; // the end of the rise that is not the corner
        const QPoint anfang = eckeRechts ? a : b; // the end of the run that is not the corner
        // Two pixels wide, the second on the inner side, so that the legs stand out from the grid lines beneath.
        const int nachInnenY = andere.y() < ecke.y() ? -1 : 1;
        const int nachInnenX = eckeRechts ? -1 : 1;
        canvas.Line(anfang.x(), ecke.y(), ecke.x(), ecke.y());
        canvas.Line(anfang.x(), ecke.y() + nachInnenY, ecke.x(), ecke.y() + nachInnenY);
        canvas.Line(ecke.x(), ecke.y(), ecke.x(), andere.y());
        canvas.Line(ecke.x() + nachInnenX, ecke.y(), ecke.x() + nachInnenX, andere.y());
        const int unter = ecke.y() + 4, ueber = ecke.y() - 4 - dxGroesse.height();
        for (const int zeileText : nachInnenY < 0 ? QList<int>{unter, ueber} : QList<int>{ueber, unter})
            for (const int x : entlangX)
                lauf.orte << QPoint(x, zeileText);
        const int aussen = eckeRechts ? ecke.x() + 6 : ecke.x() - 6 - dyGroesse.width();
        const int innen = eckeRechts ? ecke.x() - 6 - dyGroesse.width() : ecke.x() + 6;
        const int viertelY = (andere.y() - ecke.y()) / 4;
        for (const int spalteText : {aussen, innen})
            for (const int y : {mitteY, mitteY - viertelY, mitteY + viertelY, std::min(ecke.y(), andere.y()),
                                std::max(ecke.y(), andere.y()) - dyGroesse.height()})
                hub.orte << QPoint(spalteText, y);
        texte << lauf << hub;
    }
    canvas.Brush = markierung;
    for (const QPoint &punkt : {a, b})
        canvas.Rectangle(punkt.x() - 3, punkt.y() - 3, punkt.x() + 4, punkt.y() + 4);
    return texte;
}

} // namespace

void steigungsdreieck(tk::Canvas &canvas, const Gerade &g)
{
    steigungsdreiecke(canvas, {g});
}

void steigungsdreiecke(tk::Canvas &canvas, const QList<Gerade> &geraden)
{
    // The pictures of the parabola and line-intersection windows.
    const QRect bild(0, 0, 353, 321);
    const QColor pen = canvas.Pen, brush = canvas.Brush;
    const QFont font = canvas.Font;
    canvas.Font = tk::font(QStringLiteral("Arial"), 13, true);
    const QFontMetrics masse(canvas.Font);

    // Every triangle first, then the labels where they cover the least of the whole drawing.
    QList<Beschriftung> texte;
    for (const Gerade &g : geraden)
        if (!g.istSenkrecht())
            texte << dreieckOhneText(canvas, bild, g);
    canvas.Brush = tk::clWhite;
    for (const Beschriftung &b : texte) {
        const QPoint ort = freierPlatz(canvas, bild, b.orte, QSize(masse.horizontalAdvance(b.text), masse.height()));
        canvas.TextOut(ort.x(), ort.y(), b.text);
    }

    canvas.Pen = pen;
    canvas.Brush = brush;
    canvas.Font = font;
}

} // namespace rasterzeichnung
