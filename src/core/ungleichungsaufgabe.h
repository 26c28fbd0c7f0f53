// SPDX-License-Identifier: GPL-3.0-or-later
// The task of the inequality window: three random lines (purple, blue, green) that share points, the region between
// them that is filled, and their equations.
#pragma once

#include "gerade.h"
#include "zufall.h"

#include <QRect>

#include <array>

struct UngleichungsAufgabe {
    // Purple through p1 and q1; blue from p1 to q2; green from q2 to q3.
    QPoint p1, q1, q2, q3;

    // p1 (x, y), then the second points q1, q2 and q3 in turn.
    static UngleichungsAufgabe erzeuge(Zufall &zufall);

    std::array<Gerade, 3> geraden() const { return {Gerade(p1, q1), Gerade(p1, q2), Gerade(q2, q3)}; }

    // The pixel the fill starts from: midway between q1 and the middle of the blue line.
    QPoint fuellpunkt() const;
};

// The equation text of a line, slope and intercept unreduced over the line's run: "y(x)=2/4*x+2", "y(x)=2*x-0".
QString gleichungstext(const Gerade &g);

// The grid square, pixels 20 to 320 both ways: the fill never leaves it.
inline const QRect rasterflaeche{QPoint(20, 20), QPoint(320, 320)};
