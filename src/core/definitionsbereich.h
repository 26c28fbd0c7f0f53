// SPDX-License-Identifier: GPL-3.0-or-later
// The domain of fraction terms and root terms: the excluded values, or a bound such as x ≥ 4.
#pragma once

#include "rechenaufgabe.h"

class DefinitionsbereichThema : public Rechenthema
{
public:
    std::unique_ptr<Rechenaufgabe> erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const override;
};
