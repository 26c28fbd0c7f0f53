// SPDX-License-Identifier: GPL-3.0-or-later
#include "schnittberechnung.h"

#include "platzhalter.h"

QList<Antwortfeld> SchnittberechnungsDemo::eigeneZahlen() const
{
    return platzhalter::zahlen();
}

std::unique_ptr<Beispiel> SchnittberechnungsDemo::erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const
{
    return platzhalter::beispiel(zufall, schwierigkeit);
}

std::variant<std::unique_ptr<Beispiel>, QString> SchnittberechnungsDemo::ausZahlen(const QStringList &zahlen) const
{
    return platzhalter::ausZahlen(zahlen);
}
