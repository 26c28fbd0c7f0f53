// SPDX-License-Identifier: GPL-3.0-or-later
// Factorising x² + px + q and ax² + bx + c with rational roots, checked by Vieta.
#pragma once

#include "vorfuehrung.h"

#include <optional>

class ProduktzerlegungsDemo : public Vorfuehrungsthema
{
public:
    QList<Antwortfeld> eigeneZahlen() const override;
    std::unique_ptr<Beispiel> erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const override;
    std::variant<std::unique_ptr<Beispiel>, QString> ausZahlen(const QStringList &zahlen) const override;
};

// One example: ax² + bx + c (a ≠ 0) as a(x − x₁)(x − x₂), the roots found with the p-q formula.
class Produktzerlegung : public Beispiel
{
public:
    enum class Art { ZweiNullstellen, DoppelteNullstelle, Irrational, KeineNullstelle };

    Produktzerlegung(Bruch a, Bruch b, Bruch c);

    QString aufgabe() const override;
    QStringList schritte() const override;
    Loesungsweg loesungsweg() const override;
    QStringList zahlen() const override;

    Art art() const;
    Bruch p() const { return b / a; }
    Bruch q() const { return c / a; }
    // (p/2)² − q.
    Bruch diskriminante() const;
    // The rational roots, the smaller first (equal for a double root); none unless art() is one of the first two.
    std::optional<std::pair<Bruch, Bruch>> nullstellen() const;
    // "2(x + 2)(x − 3)", "(x − 3)²"; empty when there is no factorisation with rational numbers.
    QString produkt() const;
    // "2x² − 2x − 12"
    QString term() const;

    const Bruch a, b, c;
};
