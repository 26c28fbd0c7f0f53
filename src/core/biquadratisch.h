// SPDX-License-Identifier: GPL-3.0-or-later
// x⁴ + px² + q = 0 by substituting z = x², with zero, two, three or four solutions.
#pragma once

#include "vorfuehrung.h"

class BiquadratischeDemo : public Vorfuehrungsthema
{
public:
    QList<Antwortfeld> eigeneZahlen() const override;
    std::unique_ptr<Beispiel> erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const override;
    std::variant<std::unique_ptr<Beispiel>, QString> ausZahlen(const QStringList &zahlen) const override;
};

// One example: x⁴ + px² + q = 0.
class BiquadratischeGleichung : public Beispiel
{
public:
    // A solution for x or z: its exact text ("−√5", "3/2", "√(3 + √2)") and its value, for ordering.
    struct Wert {
        QString text;
        double wert;
    };

    BiquadratischeGleichung(Bruch p, Bruch q);

    QString aufgabe() const override;
    QStringList schritte() const override;
    Loesungsweg loesungsweg() const override;
    QStringList zahlen() const override;

    // (p/2)² − q, under the root of the p-q formula for z.
    Bruch diskriminante() const;
    // The solutions for z, the smaller first, each once (none when the discriminant is negative).
    QList<Wert> zLoesungen() const;
    // The solutions for z when they are rational, as in zLoesungen().
    QList<Bruch> zRational() const;
    // The solutions for x, in ascending order.
    QList<Wert> loesungen() const;
    // "L = {−3; −2; 2; 3}"
    QString loesungsmenge() const;

    const Bruch p, q;
};
