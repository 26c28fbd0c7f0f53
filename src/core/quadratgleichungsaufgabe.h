// SPDX-License-Identifier: GPL-3.0-or-later
// The task of the quadratic-equation drill: an equation written out from (x ∓ p)² = q² (at "schwer" times a leading
// factor), and its two solutions.
#pragma once

#include "loesungsweg.h"
#include "schwierigkeit.h"
#include "urteil.h"
#include "zufall.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <variant>

struct QuadratgleichungsAufgabe {
    std::int32_t p = 0;  // the shift of the square, 1 to 15; 0 before the first task
    std::int32_t q = 0;  // the root of the right-hand side, 1 to 15
    bool minus = false;  // (x − p)² rather than (x + p)²
    std::int32_t faktor = 1; // the leading factor a of a·(x ∓ p)² = a·q²: 2 to 4 at "schwer", else 1

    // p, q, then the sign; "leicht" draws p and q from 1 to 5, "schwer" from 1 to 10 and then the factor.
    static QuadratgleichungsAufgabe erzeuge(Zufall &zufall, Schwierigkeit stufe = Schwierigkeit::Mittel);

    bool gestellt() const { return p != 0; }
    // "x² - 6x + 9 = 4".
    QString gleichung() const;
    // The two solutions, smaller first.
    QString x1() const;
    QString x2() const;

    // Both boxes must hold exactly the solutions, smaller first.
    std::variant<KeineAufgabe, ErgebnisUrteil> pruefe(const QString &x1, const QString &x2) const;
    // When the check finds the answer wrong though both values are right: the solutions swapped ("Richtig gerechnet
    // – schreibe x₁ = 1 und x₂ = 5."), or a solution in another form ("+5", "05", " 5", "10/2", "5,0"). None
    // otherwise.
    std::optional<QString> formhinweis(const QString &x1, const QString &x2) const;

    // The worked solution: with a leading factor first the division by it; then the normal form x² + px + q = 0, p and q, the p-q formula with its numbers, the
    // discriminant and the two solutions, smaller first, as the boxes take them ("x₁", "x₂").
    Loesungsweg loesungsweg() const;
};
