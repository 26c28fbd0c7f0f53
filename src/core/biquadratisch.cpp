// SPDX-License-Identifier: GPL-3.0-or-later
#include "biquadratisch.h"

#include "platzhalter.h"

QList<Antwortfeld> BiquadratischeDemo::eigeneZahlen() const
{
    return platzhalter::zahlen();
}

std::unique_ptr<Beispiel> BiquadratischeDemo::erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const
{
    return platzhalter::beispiel(zufall, schwierigkeit);
}

std::variant<std::unique_ptr<Beispiel>, QString> BiquadratischeDemo::ausZahlen(const QStringList &zahlen) const
{
    return platzhalter::ausZahlen(zahlen);
}
