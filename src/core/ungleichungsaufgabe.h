// SPDX-License-Identifier: GPL-3.0-or-later
// The task of the inequality window: three random lines (purple, blue, green) that share points, the region between
// them that is filled, and their equations.
#pragma once

#include "gerade.h"
#include "loesungsweg.h"
#include "schwierigkeit.h"
#include "zufall.h"

#include <QRect>

#include <array>
#include <optional>

struct UngleichungsAufgabe {
    // Purple through p1 and q1; blue from p1 to q2; green from q2 to q3.
    QPoint p1, q1, q2, q3;

    // p1 (x, y), then the second points q1, q2 and q3 in turn. A line would lie on the x axis (both its points on
    // it), where the axis hides it: the second point's y is then drawn again until it is off the axis.
    // "leicht" draws the whole task again until every slope is a whole number from −3 to 3, a region is filled and
    // the origin is its test point; "schwer" until no slope is a whole number, a region is filled and the origin lies
    // outside it (or too near a line), so that another test point must be found. Every task of a level is one that
    // "mittel" may draw too.
    static UngleichungsAufgabe erzeuge(Zufall &zufall, Schwierigkeit stufe = Schwierigkeit::Mittel);
    // Whether the task is one the level gives.
    bool passtZu(Schwierigkeit stufe) const;

    std::array<Gerade, 3> geraden() const { return {Gerade(p1, q1), Gerade(p1, q2), Gerade(q2, q3)}; }

    // Where the fill starts, in grid units: midway between q1 and the middle of the blue line.
    BruchPunkt fuellstart() const;
    // The pixel the fill starts from.
    QPoint fuellpunkt() const;
    // The fill starts on a line, so no region is filled.
    bool startAufGerade() const;

    // A point of the filled region to put into the equations: the origin when it lies well inside, else the point
    // with whole-number (then half, then quarter) coordinates nearest to the fill's start that keeps a fifth of a
    // unit from every line and from the grid's edge, else the start itself. None when no region is filled.
    std::optional<BruchPunkt> pruefpunkt() const;

    // What belongs in the three boxes, purple, blue, green: the inequality of the filled region in the table's
    // notation ("y>1/3*x-1/3", "y<2/4*x+2"), or the line's equation ("y=1/3*x-1/3") when `gefaerbt` is false
    // (nothing was filled: the fill started on a line).
    std::array<QString, 3> antworten(bool gefaerbt) const;
    // The worked solution: for each line its slope from its two grid points, its intercept, and the test point put
    // in, which tells the side of the region; the answers as antworten() gives them.
    Loesungsweg loesungsweg(bool gefaerbt) const;

private:
    // The answers for the test point, or the equations without one.
    std::array<QString, 3> antworten(const std::optional<BruchPunkt> &pruefpunkt) const;
};

// The names of the lines' colours, in the order of the boxes.
inline const std::array<QString, 3> geradenfarben{QStringLiteral("Purpur"), QStringLiteral("Blau"),
                                                  QStringLiteral("Grün")};

// The right-hand side of a line's equation, slope and intercept unreduced over the line's run: "2/4*x+2", "2*x-0".
QString rechteSeite(const Gerade &g);
// The equation text of a line: "y(x)=" and its right-hand side, "y(x)=2/4*x+2", "y(x)=2*x-0".
QString gleichungstext(const Gerade &g);

// The grid square, pixels 20 to 320 both ways: the fill never leaves it.
inline const QRect rasterflaeche{QPoint(20, 20), QPoint(320, 320)};
