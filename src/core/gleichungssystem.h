// SPDX-License-Identifier: GPL-3.0-or-later
// A system of two linear equations in x and y, solved by one method: equating, adding a multiple, or substituting.
// The pupil types the method's key intermediate equation and then x and y; systems without a solution or with
// infinitely many are answered by the choice.
#pragma once

#include "rechenaufgabe.h"

enum class Verfahren { Gleichsetzen, Addieren, Einsetzen };

class GleichungssystemThema : public Rechenthema
{
public:
    explicit GleichungssystemThema(Verfahren verfahren) : m_verfahren(verfahren) {}
    std::unique_ptr<Rechenaufgabe> erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const override;

private:
    Verfahren m_verfahren;
};
