// SPDX-License-Identifier: GPL-3.0-or-later
// A fractional equation u/(x − c) + a/(x + c) = b/(x² − c²) solved as on the board: the domain first (no denominator
// may be 0), both sides multiplied by the common denominator x² − c² = (x − c)(x + c), the linear or quadratic equation
// solved, and every candidate that is an excluded value thrown out. The numerator u is a number or a term in x.
#pragma once

#include "demorechnung.h"
#include "vorfuehrung.h"

class Bruchgleichung : public Beispiel
{
public:
    struct Kandidat {
        demorechnung::Wurzelzahl x;
        bool loesung = false;
    };
    // What is left after multiplying: a linear equation without x (no number or every number of the domain solves
    // it), or candidates.
    enum class Art { Kandidaten, Widerspruch, AlleAusserAusgeschlossenen };

    Bruchgleichung(const demorechnung::LinearTerm &u, const Bruch &c, const Bruch &a, const Bruch &b);

    const demorechnung::LinearTerm &u() const { return m_u; }
    const Bruch &c() const { return m_c; }
    const Bruch &a() const { return m_a; }
    const Bruch &b() const { return m_b; }
    // The excluded values, the smaller first: −|c| and |c|.
    QList<Bruch> ausgeschlossen() const;
    // The coefficients of the equation after multiplying by the common denominator and bringing all to the left:
    // [x⁰, x¹, x²].
    QList<Bruch> vereinfacht() const;
    Art art() const;
    QList<Kandidat> kandidaten() const;
    // "D = ℝ \ {−3; 3}".
    QString definitionsmenge() const;
    // "L = {−5}", "L = { }", "L = ℝ \ {−3; 3}".
    QString loesungsmenge() const;

    QString aufgabe() const override;
    QStringList schritte() const override;
    Loesungsweg loesungsweg() const override;
    QStringList zahlen() const override;

private:
    demorechnung::LinearTerm m_u;
    Bruch m_c, m_a, m_b;
};

class BruchgleichungsDemo : public Vorfuehrungsthema
{
public:
    // u, c, a and b of u/(x − c) + a/(x + c) = b/(x² − c²).
    QList<Antwortfeld> eigeneZahlen() const override;
    std::unique_ptr<Beispiel> erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const override;
    std::variant<std::unique_ptr<Beispiel>, QString> ausZahlen(const QStringList &zahlen) const override;
};
