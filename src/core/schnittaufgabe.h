// SPDX-License-Identifier: GPL-3.0-or-later
// The task of the line-intersection window: two random lines, f (blue) and g (green), with slope and intercept to
// read off, and their intersection point.
#pragma once

#include "geradenaufgabe.h"
#include "schwierigkeit.h"

struct SchnittAufgabe {
    GeradenAufgabe f, g;

    // f's two points, then g's; each line drawn again while it lies on the x axis. "leicht" draws both lines again
    // until their slopes are whole numbers from −3 to 3, their intercepts lie from −4 to 4 and they meet in a grid
    // point of the drawing; "schwer" until neither slope is a whole number, an intercept is not either, and they meet
    // in a point that is no grid point. Every task of a level is one that "mittel" may draw too.
    static SchnittAufgabe erzeuge(Zufall &zufall, Schwierigkeit stufe = Schwierigkeit::Mittel);
    // Whether the task is one the level gives.
    bool passtZu(Schwierigkeit stufe) const;

    bool gestellt() const { return f.gestellt(); }

    // "S(" x "¦" y ")" with each coordinate computed exactly from the grid points, or the note on parallel or
    // identical lines.
    QString schnittpunktText() const;

    // The worked solution: m and c of both lines read off (each with its slope triangle), m₁x + c₁ = m₂x + c₂
    // solved for x, then y, and the point as the window shows it; or why there is none.
    Loesungsweg loesungsweg() const;
};

// A coordinate of the intersection point: the whole number; "0" when the value lies strictly between −0.0001 and
// 0.0001; otherwise hundredths (halves to even) with a decimal comma, right-aligned to five characters:
// « 0,33», «-1,50», «12,25».
QString koordinatenText(const Bruch &wert);

inline const QString parallelText = QStringLiteral("Die Geraden sind parallel, es gibt keinen Schnittpunkt.");
inline const QString identischText = QStringLiteral("Die Geraden sind identisch.");
