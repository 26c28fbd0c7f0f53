// SPDX-License-Identifier: GPL-3.0-or-later
// What the equation demonstrations (fractional and radical equations, linear inequalities) write alike: numbers with a
// true minus sign, polynomials in x, a linear term typed by the pupil, and the quadratic equation solved with the
// p-q formula, its solutions exact even where they hold a root that does not come out.
#pragma once

#include "bruch.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace demorechnung {

// "−3/4", "5": a number as the steps write it, with a true minus sign.
QString zahl(const Bruch &b);
// "√16", "√(25/4)": the root sign over a number.
QString wurzelAus(const Bruch &b);
// "(−3/4)" for a negative number, the number alone otherwise: what follows a "·" or ":".
QString geklammert(const Bruch &b);
// " + 10", " − 3/4": a number as the next term of a sum.
QString plus(const Bruch &b);
// A polynomial in x, the highest power first: koeffizienten[i] belongs to xⁱ (at most x²). "2x² − 1/2·x + 3",
// "−x", "0" when every coefficient is 0.
QString polynom(const QList<Bruch> &koeffizienten);
// "0,73", "−2,5": an approximation to two decimals, with a decimal comma.
QString naeherung(double wert);

// The exact square root of a non-negative number where it comes out ("49/4" → 7/2), none otherwise.
std::optional<Bruch> wurzel(const Bruch &b);

// A linear term as a pupil types it: "3x - 4", "-x+2", "1/2x − 3", "0,5·x", "4", "2 - 3x + x". Its coefficient of x
// and its number, or none for anything else. Numbers beyond ±1000 and denominators beyond 12 are refused, so that
// every step stays within the fraction type.
struct LinearTerm {
    Bruch x;
    Bruch zahl;
};
std::optional<LinearTerm> liesTerm(const QString &text);
// A number as a pupil types it (eingabeform::lies), within the same bounds.
std::optional<Bruch> liesZahl(const QString &text);
// The term as it is typed back into a box: "3x - 4", "1/2x + 3", "-x", "5".
QString getippt(const LinearTerm &t);

// A real solution of a quadratic: rational + faktor·√radikand, where radikand is a whole number without square
// factors (1 and faktor 0 for a rational number).
struct Wurzelzahl {
    Bruch rational;
    Bruch faktor;
    std::int64_t radikand = 1;

    bool istRational() const { return faktor == Bruch(0); }
    double naeherung() const;
    // "3/2", "−1 + √3", "1/2 − 3/2·√5".
    QString text() const;
    // The sign of this number minus r: −1, 0 or 1, exactly.
    int vergleiche(const Bruch &r) const;
};

// a·x² + b·x + c = 0 (a ≠ 0) solved with the p-q formula: the steps, and the solutions from the smallest up (none,
// one double solution, or two).
struct Quadratloesung {
    QStringList schritte;
    QList<Wurzelzahl> loesungen;
};
Quadratloesung loeseQuadratisch(const Bruch &a, const Bruch &b, const Bruch &c);
// Whether the p-q formula stays within the fraction type for a·x² + b·x + c: multiplied by the common denominator,
// no coefficient beyond 10 000. The random examples always are; the pupil's own numbers are checked.
bool rechenbar(const Bruch &a, const Bruch &b, const Bruch &c);

// "x₁", "x₂": the name of the i-th of n solutions ("x" alone when there is one).
QString loesungsname(int i, int n);

} // namespace demorechnung
