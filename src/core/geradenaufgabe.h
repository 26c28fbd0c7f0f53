// SPDX-License-Identifier: GPL-3.0-or-later
// A line through two random grid points whose slope m and intercept c the pupil reads off the drawing (the parabola
// window's line entry, and each of the two lines of the line-intersection window).
#pragma once

#include "gerade.h"
#include "loesungsweg.h"
#include "urteil.h"
#include "zufall.h"

#include <optional>
#include <variant>

struct GeradenAufgabe {
    // Both points at the origin: no line yet, nothing to judge.
    QPoint p, q;

    static GeradenAufgabe erzeuge(Zufall &zufall);

    bool gestellt() const { return p.x() != q.x(); }
    Gerade gerade() const { return Gerade(p, q); }

    // m as a reduced fraction or whole number, or its unreduced rise over run; c as a reduced fraction or whole
    // number. Answers are compared as texts.
    QString steigung() const { return gerade().steigung().text(); }
    QString steigungUngekuerzt() const { return gerade().steigungUngekuerzt(); }
    QString achsenabschnitt() const { return gerade().achsenabschnitt().text(); }

    std::variant<KeineAufgabe, GeradenUrteil> pruefe(const QString &m, const QString &c) const;

    // The worked solution: m as Δy/Δx from two grid points, reduced, and c read where the line meets the y axis.
    Loesungsweg loesungsweg() const;
    // The wanted-form hint for the typed m and c ("Richtig gerechnet – schreibe 1/2 statt 0,5."), if one applies.
    std::optional<QString> formhinweis(const QString &m, const QString &c) const;
};
