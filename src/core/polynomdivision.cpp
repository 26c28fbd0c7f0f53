// SPDX-License-Identifier: GPL-3.0-or-later
#include "polynomdivision.h"

#include "platzhalter.h"

QList<Antwortfeld> PolynomdivisionsDemo::eigeneZahlen() const
{
    return platzhalter::zahlen();
}

std::unique_ptr<Beispiel> PolynomdivisionsDemo::erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const
{
    return platzhalter::beispiel(zufall, schwierigkeit);
}

std::variant<std::unique_ptr<Beispiel>, QString> PolynomdivisionsDemo::ausZahlen(const QStringList &zahlen) const
{
    return platzhalter::ausZahlen(zahlen);
}
