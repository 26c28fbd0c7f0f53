// SPDX-License-Identifier: GPL-3.0-or-later
#include "ungleichungsaufgabe.h"

#include "raster.h"
#include "zahlen.h"

UngleichungsAufgabe UngleichungsAufgabe::erzeuge(Zufall &zufall)
{
    UngleichungsAufgabe a;
    a.p1 = raster::zufallsPunkt(zufall);
    a.q1 = raster::zweiterPunkt(zufall, a.p1);
    a.q2 = raster::zweiterPunkt(zufall, a.p1);
    a.q3 = raster::zweiterPunkt(zufall, a.q2);
    return a;
}

QPoint UngleichungsAufgabe::fuellpunkt() const
{
    // s, the middle of the blue line; the fill starts midway between s and q1.
    const Bruch sx = Bruch(std::int64_t{p1.x()} + q2.x(), 2), sy = Bruch(std::int64_t{p1.y()} + q2.y(), 2);
    const Bruch fx = (sx + Bruch(q1.x())) / Bruch(2), fy = (sy + Bruch(q1.y())) / Bruch(2);
    return QPoint(static_cast<int>((fx * Bruch(30) + Bruch(170)).gerundet()),
                  raster::zeile(fy));
}

QString gleichungstext(const Gerade &g)
{
    const Bruch m = g.steigung();
    const QString steigung = m.istGanz() ? m.text() : g.steigungUngekuerzt();
    const Bruch c = g.achsenabschnitt();
    // Always signed, "-0" for 0; a fraction keeps the line's run as its denominator.
    const QString vorzeichen = c > Bruch(0) ? QStringLiteral("+") : QStringLiteral("-");
    const std::int64_t lauf = g.dx() < 0 ? -g.dx() : g.dx();
    const QString betrag = c.istGanz() ? num::decimalText(c.betrag().zaehler())
                                       : num::decimalText((c.betrag() * Bruch(lauf)).zaehler()) + QLatin1Char('/')
                                             + num::decimalText(lauf);
    return QStringLiteral("y(x)=") + steigung + QStringLiteral("*x") + vorzeichen + betrag;
}
