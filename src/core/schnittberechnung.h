// SPDX-License-Identifier: GPL-3.0-or-later
// The intersection of two lines by calculation, parallel and identical lines included.
#pragma once

#include "vorfuehrung.h"

class SchnittberechnungsDemo : public Vorfuehrungsthema
{
public:
    QList<Antwortfeld> eigeneZahlen() const override;
    std::unique_ptr<Beispiel> erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const override;
    std::variant<std::unique_ptr<Beispiel>, QString> ausZahlen(const QStringList &zahlen) const override;
};

// One example: f: y = m₁x + c₁ and g: y = m₂x + c₂.
class Schnittberechnung : public Beispiel
{
public:
    enum class Lage { Schnittpunkt, Parallel, Identisch };

    Schnittberechnung(Bruch m1, Bruch c1, Bruch m2, Bruch c2);

    QString aufgabe() const override;
    QStringList schritte() const override;
    Loesungsweg loesungsweg() const override;
    QStringList zahlen() const override;

    Lage lage() const;
    // The intersection point; only for Lage::Schnittpunkt.
    Bruch x() const;
    Bruch y() const;
    // "S(2 | 3)", or the sentence for parallel and identical lines.
    QString ergebnis() const;

    const Bruch m1, c1, m2, c2;
};
