// SPDX-License-Identifier: GPL-3.0-or-later
#include "geradenaufgabe.h"

#include "raster.h"

GeradenAufgabe GeradenAufgabe::erzeuge(Zufall &zufall)
{
    GeradenAufgabe a;
    a.p = raster::zufallsPunkt(zufall);
    a.q = raster::zweiterPunkt(zufall, a.p);
    return a;
}

std::variant<KeineAufgabe, GeradenUrteil> GeradenAufgabe::pruefe(const QString &m, const QString &c) const
{
    if (!gestellt())
        return KeineAufgabe{};
    return GeradenUrteil{m == steigung() || m == steigungUngekuerzt(), c == achsenabschnitt()};
}
