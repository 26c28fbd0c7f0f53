// SPDX-License-Identifier: GPL-3.0-or-later
// A radical equation √(x + a) + b = m·x + c solved as on the board: the root alone on one side, both sides squared,
// the linear or quadratic equation solved, and every candidate put into the ORIGINAL equation — squaring can bring
// in a solution that is none, and the check throws it out.
#pragma once

#include "demorechnung.h"
#include "vorfuehrung.h"

class Wurzelgleichung : public Beispiel
{
public:
    // A number that came out of the squared equation, and whether the original equation holds for it.
    struct Kandidat {
        demorechnung::Wurzelzahl x;
        bool loesung = false;
    };

    Wurzelgleichung(const Bruch &a, const Bruch &b, const Bruch &m, const Bruch &c);

    const Bruch &a() const { return m_a; }
    const Bruch &b() const { return m_b; }
    const Bruch &m() const { return m_m; }
    const Bruch &c() const { return m_c; }
    // The candidates from the smallest up, each with its check.
    QList<Kandidat> kandidaten() const;
    // "L = {3}", "L = {1; 2}", "L = { }".
    QString loesungsmenge() const;

    QString aufgabe() const override;
    QStringList schritte() const override;
    Loesungsweg loesungsweg() const override;
    QStringList zahlen() const override;

private:
    // √(x + a) = m·x + e after isolating the root.
    Bruch e() const { return m_c - m_b; }

    Bruch m_a, m_b, m_m, m_c;
};

class WurzelgleichungsDemo : public Vorfuehrungsthema
{
public:
    // a, b, m and c of √(x + a) + b = m·x + c.
    QList<Antwortfeld> eigeneZahlen() const override;
    std::unique_ptr<Beispiel> erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const override;
    std::variant<std::unique_ptr<Beispiel>, QString> ausZahlen(const QStringList &zahlen) const override;
};
