// SPDX-License-Identifier: GPL-3.0-or-later
// The tasks of the two value-table windows: f(x) = m·x + c (linear) and f(x) = k·x (proportional), five x values,
// the y values given, and the checks of the rule and of every column.
#pragma once

#include "urteil.h"
#include "zufall.h"

#include <QString>

#include <array>
#include <cstdint>

struct WertetabellenAufgabe {
    static constexpr int kSpalten = 5;
    using Zahlen = std::array<std::int32_t, kSpalten>;
    using Texte = std::array<QString, kSpalten>;

    std::int32_t m = 0;     // slope, or the proportionality factor k
    std::int32_t c = 0;     // offset; 0 for a proportional function
    std::int32_t gezeigt = 0; // the column (1 to 5) whose y is given besides column 5 of a linear table
    Zahlen x{};
    bool linear = true;

    // m, c, the column shown, then the five x values.
    static WertetabellenAufgabe erzeugeLinear(Zufall &zufall);
    // k, the column shown, then the five x values.
    static WertetabellenAufgabe erzeugeProportional(Zufall &zufall);

    // The columns whose y value the table gives: the shown one, and column 5 of a linear table, in the order they
    // are written.
    QList<int> gegebeneSpalten() const;

    std::int32_t y(int spalte) const { return x[static_cast<std::size_t>(spalte - 1)] * m + c; }
    Texte erwarteteY() const;

    // The rule as typed: every factor box must hold m exactly, and a linear table's offset box c.
    TabellenUrteil pruefe(const std::array<QString, kSpalten> &faktoren, const QString &offset,
                          const Texte &typedY) const;
    // A factor or offset box as it is left: whether its text reads as the whole number.
    GroessenUrteil pruefeFaktor(const QString &text) const;
    GroessenUrteil pruefeOffset(const QString &text) const;
};

// The five x values, drawn in this order: −21 to −2, 0 to 10, 21 to 30, 31 to 40, 41 to 50 (rising strictly).
WertetabellenAufgabe::Zahlen zieheXWerte(Zufall &zufall);

// Whether a text reads as a whole number (integer input) equal to `erwartet`; a text that does not read as one is
// wrong, never taken for 0.
bool liestSichAls(const QString &text, std::int32_t erwartet);
