// SPDX-License-Identifier: GPL-3.0-or-later
#include "lineareungleichung.h"

#include "platzhalter.h"

QList<Antwortfeld> UngleichungsDemo::eigeneZahlen() const
{
    return platzhalter::zahlen();
}

std::unique_ptr<Beispiel> UngleichungsDemo::erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const
{
    return platzhalter::beispiel(zufall, schwierigkeit);
}

std::variant<std::unique_ptr<Beispiel>, QString> UngleichungsDemo::ausZahlen(const QStringList &zahlen) const
{
    return platzhalter::ausZahlen(zahlen);
}
