// SPDX-License-Identifier: GPL-3.0-or-later
#include "wurzelgleichung.h"

#include "platzhalter.h"

QList<Antwortfeld> WurzelgleichungsDemo::eigeneZahlen() const
{
    return platzhalter::zahlen();
}

std::unique_ptr<Beispiel> WurzelgleichungsDemo::erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const
{
    return platzhalter::beispiel(zufall, schwierigkeit);
}

std::variant<std::unique_ptr<Beispiel>, QString> WurzelgleichungsDemo::ausZahlen(const QStringList &zahlen) const
{
    return platzhalter::ausZahlen(zahlen);
}
