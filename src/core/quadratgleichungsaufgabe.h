// SPDX-License-Identifier: GPL-3.0-or-later
// The task of the quadratic-equation drill: an equation written out from (x ∓ p)² = q², and its two solutions.
#pragma once

#include "urteil.h"
#include "zufall.h"

#include <QString>

#include <cstdint>
#include <variant>

struct QuadratgleichungsAufgabe {
    std::int32_t p = 0;  // the shift of the square, 1 to 15; 0 before the first task
    std::int32_t q = 0;  // the root of the right-hand side, 1 to 15
    bool minus = false;  // (x − p)² rather than (x + p)²

    // p, q, then the sign.
    static QuadratgleichungsAufgabe erzeuge(Zufall &zufall);

    bool gestellt() const { return p != 0; }
    // "x² - 6x + 9 = 4".
    QString gleichung() const;
    // The two solutions, smaller first.
    QString x1() const;
    QString x2() const;

    // Both boxes must hold exactly the solutions, smaller first.
    std::variant<KeineAufgabe, ErgebnisUrteil> pruefe(const QString &x1, const QString &x2) const;
};
