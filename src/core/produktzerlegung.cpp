// SPDX-License-Identifier: GPL-3.0-or-later
#include "produktzerlegung.h"

#include "platzhalter.h"

QList<Antwortfeld> ProduktzerlegungsDemo::eigeneZahlen() const
{
    return platzhalter::zahlen();
}

std::unique_ptr<Beispiel> ProduktzerlegungsDemo::erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const
{
    return platzhalter::beispiel(zufall, schwierigkeit);
}

std::variant<std::unique_ptr<Beispiel>, QString> ProduktzerlegungsDemo::ausZahlen(const QStringList &zahlen) const
{
    return platzhalter::ausZahlen(zahlen);
}
