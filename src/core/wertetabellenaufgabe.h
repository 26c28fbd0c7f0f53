// SPDX-License-Identifier: GPL-3.0-or-later
// The tasks of the two value-table windows: f(x) = m·x + c (linear) and f(x) = k·x (proportional), five x values,
// the y values given, and the checks of the rule and of every column.
#pragma once

#include "bruch.h"
#include "loesungsweg.h"
#include "schwierigkeit.h"
#include "urteil.h"
#include "zufall.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

struct WertetabellenAufgabe {
    static constexpr int kSpalten = 5;
    using Zahlen = std::array<std::int32_t, kSpalten>;
    using Texte = std::array<QString, kSpalten>;

    std::int32_t m = 0;     // slope, or the proportionality factor k: its numerator over `nenner`
    std::int32_t c = 0;     // offset; 0 for a proportional function
    std::int32_t gezeigt = 0; // the column (1 to 5) whose y is given besides column 5 of a linear table
    Zahlen x{};
    bool linear = true;
    // The denominator of the slope (the factor): 1, a whole number, except at "schwer", where it is 2, 3 or 4 and
    // every x is a multiple of it, so that every y stays whole.
    std::int32_t nenner = 1;

    // m, c, the column shown, then the five x values. "leicht": m from −5 to 5, c from −10 to 10 and small x values
    // (zieheKleineXWerte); "schwer": the denominator, then m as a fraction (steigungsbruch), c from −10 to 10, and the
    // small x values times the denominator.
    static WertetabellenAufgabe erzeugeLinear(Zufall &zufall, Schwierigkeit stufe = Schwierigkeit::Mittel);
    // k, the column shown, then the five x values. The one y given must reveal k, so it is never the y at x = 0:
    // when column 2 is shown, x2 is drawn again, in its place before x3, until it is not 0. "leicht": k from 2 to 10
    // and small x values; "schwer": k a fraction as the slope at "schwer", and the x values as there.
    static WertetabellenAufgabe erzeugeProportional(Zufall &zufall, Schwierigkeit stufe = Schwierigkeit::Mittel);

    // m (or k) with its denominator.
    Bruch steigung() const { return Bruch(m, nenner); }

    // Column 5's x is never 0 in a task; before the first "&Neu" every number is 0.
    bool gestellt() const { return x[kSpalten - 1] != 0; }

    // The columns whose y value the table gives: the shown one, and column 5 of a linear table, in the order they
    // are written.
    QList<int> gegebeneSpalten() const;

    // In 64 bits: no product of two 32-bit numbers overflows it.
    std::int64_t y(int spalte) const
    {
        return std::int64_t{x[static_cast<std::size_t>(spalte - 1)]} * m / nenner + c;
    }
    Texte erwarteteY() const;

    // The full check. Every box is read as the boxes of the rule are read when they are left (integer input; a
    // fractional slope or factor as a fraction "a/b", reduced or not), so that a text is judged the same by both
    // checks: the factor in all five boxes, a linear table's offset, and the y of every column.
    TabellenUrteil pruefe(const std::array<QString, kSpalten> &faktoren, const QString &offset,
                          const Texte &typedY) const;
    // A factor or offset box as it is left: whether its text reads as the whole number.
    GroessenUrteil pruefeFaktor(const QString &text) const;
    GroessenUrteil pruefeOffset(const QString &text) const;

    // The wanted-form hint for the first box, in the order rule, offset, columns 1 to 5, whose text has the right
    // value in a form the check does not read ("8/2", "4,0", a trailing blank); none when there is no such box.
    std::optional<QString> formhinweis(const std::array<QString, kSpalten> &faktoren, const QString &offset,
                                       const Texte &typedY) const;
    // The same for one factor or offset box as it is left.
    std::optional<QString> faktorhinweis(const QString &text) const;
    std::optional<QString> offsethinweis(const QString &text) const;

    // The worked solution: m as Δy/Δx of the two given columns and c = y − m·x (a proportional table: k = y : x),
    // the rule as the boxes take it, and every missing y worked out. The answers in `eingaben` are named "m", "c"
    // (or "k") and "y in Spalte 1" to "y in Spalte 5", the missing columns only.
    Loesungsweg loesungsweg() const;
};

// The five x values, drawn in this order: −21 to −2, 0 to 10, 21 to 30, 31 to 40, 41 to 50 (rising strictly).
WertetabellenAufgabe::Zahlen zieheXWerte(Zufall &zufall);
// The small x values of "leicht" and "schwer", each times `vielfaches`: −5 to −1, 0 to 3, 4 to 6, 7 to 8, 9 to 10.
// `nichtNull` draws x2 again until it is not 0.
WertetabellenAufgabe::Zahlen zieheKleineXWerte(Zufall &zufall, std::int32_t vielfaches, bool nichtNull = false);
// A fractional slope of "schwer": the denominator 2 to 4, then the numerator from −9 to 9, drawn again until the
// fraction is reduced, not whole and less than 3 in size. Returns {numerator, denominator}.
std::pair<std::int32_t, std::int32_t> steigungsbruch(Zufall &zufall);

// Whether a text reads as a whole number (integer input) equal to `erwartet`; a text that does not read as one is
// wrong, never taken for 0.
bool liestSichAls(const QString &text, std::int64_t erwartet);
// The same for a value that may be a fraction: a whole value as above; a fraction as "a/b" with the sign in front,
// reduced or not ("3/4", "-6/8"), but not as a decimal or a mixed number.
bool liestSichAls(const QString &text, const Bruch &erwartet);
