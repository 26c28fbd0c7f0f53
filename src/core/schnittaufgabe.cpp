// SPDX-License-Identifier: GPL-3.0-or-later
#include "schnittaufgabe.h"

#include "zahlen.h"

SchnittAufgabe SchnittAufgabe::erzeuge(Zufall &zufall)
{
    SchnittAufgabe a;
    a.f = GeradenAufgabe::erzeuge(zufall);
    a.g = GeradenAufgabe::erzeuge(zufall);
    return a;
}

QString SchnittAufgabe::schnittpunktText() const
{
    const Gerade gf = f.gerade(), gg = g.gerade();
    if (gf.identischMit(gg))
        return identischText;
    const auto s = gf.schnittpunkt(gg);
    if (!s)
        return parallelText;
    return QStringLiteral("S(") + koordinatenText(s->x) + QChar(0x00A6) + koordinatenText(s->y) + QStringLiteral(")");
}

QString koordinatenText(const Bruch &wert)
{
    if (wert.istGanz())
        return num::decimalText(wert.zaehler());
    if (wert.betrag() < Bruch(1, 10000))
        return QStringLiteral("0");
    return num::fixedText(static_cast<double>(wert.gerundet(100)) / 100.0, 2, 5);
}
