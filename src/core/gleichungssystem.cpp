// SPDX-License-Identifier: GPL-3.0-or-later
#include "gleichungssystem.h"

#include "platzhalter.h"

std::unique_ptr<Rechenaufgabe> GleichungssystemThema::erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const
{
    return platzhalter::aufgabe(zufall, schwierigkeit);
}
