// SPDX-License-Identifier: GPL-3.0-or-later
#include "dreiecksaufgabe.h"

#include "zahlen.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace dreieck {

static constexpr int Raster = 20;

QPoint Trafo(const QRect &image, QPoint p)
{
    const int cx = image.left() + static_cast<int>(num::roundToInt(image.width() / 2.0));
    const int cy = image.top() + static_cast<int>(num::roundToInt(image.height() / 2.0));
    return {cx + Raster * p.x(), cy - Raster * p.y()};
}

static double abstand(QPoint p, QPoint q)
{
    const std::int64_t dx = p.x() - q.x(), dy = p.y() - q.y();
    return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

double Laenge(const QRect &image, QPoint u, QPoint v)
{
    return abstand(Trafo(image, u), Trafo(image, v));
}

double Laenge1(const QRect &image, QPoint u, QPoint vPixel)
{
    return abstand(Trafo(image, u), vPixel);
}

double zentimeter(double pixels)
{
    return num::roundHalfEven(pixels * 100 / 20 / 12 * 7.1) / 100;
}

static double grad(double radians)
{
    return num::roundHalfEven(radians * 10 / (2 * std::numbers::pi) * 360) / 10;
}

double gradArccos(double ratio)
{
    return grad(std::acos(ratio));
}

double gradArcsin(double ratio)
{
    return grad(std::asin(ratio));
}

Dreieck kandidat(const QRect &image, QPoint a, QPoint c)
{
    Dreieck d;
    d.A = a;
    d.C = c;
    const double r = abstand(a, c) / 25;
    const QPoint ta = Trafo(image, a), tc = Trafo(image, c);
    d.B = QPoint(static_cast<int>(num::roundToInt(tc.x() - (tc.y() - ta.y()) * r)),
                 static_cast<int>(num::roundToInt(tc.y() + (tc.x() - ta.x()) * r)));
    d.Lb = zentimeter(Laenge(image, a, c));
    d.Lc = zentimeter(Laenge1(image, a, d.B));
    d.La = zentimeter(Laenge1(image, c, d.B));
    if (zulaessig(d)) {
        d.Alpha = gradArccos(d.Lb / d.Lc);
        d.Beta = gradArcsin(d.Lb / d.Lc);
    }
    return d;
}

bool zulaessig(const Dreieck &d)
{
    // c is the longest side; a zero c (which the accepted ranges never reach) is refused before dividing.
    return d.Lc > 0 && d.Lb / d.Lc < 1 && d.Lb / d.Lc > -1 && d.Lb > 6 && d.La < 11;
}

Dreieck zufallsDreieck(Zufall &zufall, const QRect &image)
{
    for (;;) {
        QPoint a, c;
        a.setX(zufall.zwischen(-15, -10));
        a.setY(zufall.zwischen(-10, 5));
        c.setX(zufall.zwischen(-8, 1));
        c.setY(zufall.zwischen(4, 9));
        const Dreieck d = kandidat(image, a, c);
        if (zulaessig(d))
            return d;
    }
}

QString auswahl(int draw)
{
    static const char *const paare[9] = {"ab", "ac", "au", "av", "bc", "bu", "bv", "cu", "cv"};
    return draw >= 0 && draw < 9 ? QString::fromLatin1(paare[draw]) : QString();
}

DreiecksAufgabe DreiecksAufgabe::erzeuge(Zufall &zufall)
{
    DreiecksAufgabe a;
    a.gegeben = auswahl(zufall.zwischen(0, 8));
    a.dreieck = zufallsDreieck(zufall);
    return a;
}

double DreiecksAufgabe::wert(int groesse) const
{
    const double werte[5] = {dreieck.La, dreieck.Lb, dreieck.Lc, dreieck.Alpha, dreieck.Beta};
    return groesse >= 0 && groesse < 5 ? werte[groesse] : 0.0;
}

QString DreiecksAufgabe::werttext(int groesse) const
{
    return num::realText(wert(groesse)) + (groesse < 3 ? QStringLiteral(" cm") : QStringLiteral(" °"));
}

int DreiecksAufgabe::groesseVon(QChar buchstabe)
{
    switch (buchstabe.unicode()) {
    case 'a': return 0;
    case 'b': return 1;
    case 'c': return 2;
    case 'u': return 3;
    case 'v': return 4;
    default: return -1;
    }
}

bool DreiecksAufgabe::istGegeben(int groesse) const
{
    for (const QChar buchstabe : gegeben)
        if (groesseVon(buchstabe) == groesse)
            return true;
    return false;
}

} // namespace dreieck
