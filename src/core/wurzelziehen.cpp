// SPDX-License-Identifier: GPL-3.0-or-later
#include "wurzelziehen.h"

#include "platzhalter.h"

std::unique_ptr<Rechenaufgabe> WurzelThema::erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const
{
    return platzhalter::aufgabe(zufall, schwierigkeit);
}
