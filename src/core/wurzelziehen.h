// SPDX-License-Identifier: GPL-3.0-or-later
// Square roots: exactly (perfect squares, partial roots such as √72 = 6·√2) and to two decimals.
#pragma once

#include "rechenaufgabe.h"

class WurzelThema : public Rechenthema
{
public:
    std::unique_ptr<Rechenaufgabe> erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const override;
};
