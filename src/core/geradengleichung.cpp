// SPDX-License-Identifier: GPL-3.0-or-later
#include "geradengleichung.h"

#include "platzhalter.h"

std::unique_ptr<Rechenaufgabe> GeradengleichungsThema::erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const
{
    return platzhalter::aufgabe(zufall, schwierigkeit);
}
