// SPDX-License-Identifier: GPL-3.0-or-later
#include "geradenaufgabe.h"

#include "eingabeform.h"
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

Loesungsweg GeradenAufgabe::loesungsweg() const
{
    Loesungsweg weg;
    if (!gestellt())
        return weg;
    weg.antwort = QStringLiteral("m = %1, c = %2").arg(steigung(), achsenabschnitt());
    weg.eingaben = {{QStringLiteral("m"), steigung()}, {QStringLiteral("c"), achsenabschnitt()}};
    return weg;
}

std::optional<QString> GeradenAufgabe::formhinweis(const QString &m, const QString &c) const
{
    if (!gestellt())
        return std::nullopt;
    if (auto h = eingabeform::hinweis(m, steigung()); h && m != steigungUngekuerzt())
        return h;
    return eingabeform::hinweis(c, achsenabschnitt());
}
