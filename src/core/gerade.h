// SPDX-License-Identifier: GPL-3.0-or-later
// A straight line through two grid points, with exact slope, intercept and intersection.
#pragma once

#include "bruch.h"

#include <QPoint>
#include <QString>

#include <optional>

struct BruchPunkt {
    Bruch x, y;
    friend bool operator==(const BruchPunkt &, const BruchPunkt &) = default;
};

class Gerade
{
public:
    // The line from p to q. Coordinates must stay below 2^30 in magnitude so that every product fits 64 bits.
    Gerade(QPoint p, QPoint q);

    QPoint p() const { return m_p; }
    QPoint q() const { return m_q; }
    // Both points on one vertical: no slope, no intercept (a line task that has not been made yet is one).
    bool istSenkrecht() const { return m_dx == 0; }

    // Rise and run from p to q.
    std::int64_t dy() const { return m_dy; }
    std::int64_t dx() const { return m_dx; }

    // Not for a vertical line.
    Bruch steigung() const { return Bruch(m_dy, m_dx); }
    Bruch achsenabschnitt() const;
    // The value at x.
    Bruch wert(const Bruch &x) const { return steigung() * x + achsenabschnitt(); }

    // The slope as its rise over its run, unreduced: «-2/4», «6/2», «0/3».
    QString steigungUngekuerzt() const;

    bool parallelZu(const Gerade &g) const;
    bool identischMit(const Gerade &g) const { return parallelZu(g) && achsenabschnitt() == g.achsenabschnitt(); }
    // None for parallel or identical lines.
    std::optional<BruchPunkt> schnittpunkt(const Gerade &g) const;

private:
    QPoint m_p, m_q;
    std::int64_t m_dy, m_dx;
};
