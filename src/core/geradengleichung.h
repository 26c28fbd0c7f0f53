// SPDX-License-Identifier: GPL-3.0-or-later
// The equation of a line: a line through two marked grid points, or two points given as coordinates; the pupil writes y = m·x + c.
#pragma once

#include "rechenaufgabe.h"

class GeradengleichungsThema : public Rechenthema
{
public:
    std::unique_ptr<Rechenaufgabe> erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const override;
};
