// SPDX-License-Identifier: GPL-3.0-or-later
#include "definitionsbereich.h"

#include "platzhalter.h"

std::unique_ptr<Rechenaufgabe> DefinitionsbereichThema::erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const
{
    return platzhalter::aufgabe(zufall, schwierigkeit);
}
