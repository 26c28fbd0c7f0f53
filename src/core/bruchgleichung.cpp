// SPDX-License-Identifier: GPL-3.0-or-later
#include "bruchgleichung.h"

#include "platzhalter.h"

QList<Antwortfeld> BruchgleichungsDemo::eigeneZahlen() const
{
    return platzhalter::zahlen();
}

std::unique_ptr<Beispiel> BruchgleichungsDemo::erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const
{
    return platzhalter::beispiel(zufall, schwierigkeit);
}

std::variant<std::unique_ptr<Beispiel>, QString> BruchgleichungsDemo::ausZahlen(const QStringList &zahlen) const
{
    return platzhalter::ausZahlen(zahlen);
}
