// SPDX-License-Identifier: GPL-3.0-or-later
// Square roots: exactly (perfect squares, squares of fractions and of decimals, partial roots such as √72 = 6√2) and
// to two decimals by nesting the root between ever finer decimals.
#pragma once

#include "bruch.h"
#include "rechenaufgabe.h"

#include <cstdint>
#include <optional>

namespace wurzel {

// √r = faktor · √rest with the largest square faktor² that divides r, so that rest holds no square factor (r ≥ 1).
struct Zerlegung {
    std::int64_t faktor = 1;
    std::int64_t rest = 1;
};
Zerlegung teilweise(std::int64_t r);

// The whole part of √n (n ≥ 0), exactly.
std::int64_t ganzeWurzel(std::int64_t n);

// √n rounded to hundredths, as a whole number of hundredths (n ≥ 0). The root of a whole number that is no square is
// irrational, so a third decimal of 5 always rounds up.
std::int64_t hundertstel(std::int64_t n);

// «7,071»: wert / 10^stellen with a decimal comma and every decimal written out; "-" for a negative value.
QString festkomma(std::int64_t wert, int stellen);

// A root term as a pupil types it: «6√2», «6·√2», «6*√2», «6 √2», «√(72)»; √ also as «w» or «sqrt». A number
// without √ is none.
struct Wurzelterm {
    std::int64_t faktor = 1;
    std::int64_t radikand = 1;
    // The term as the program writes it, «6√2» (or «√72» for the factor 1): for the wanted-form hint.
    QString text;
};
std::optional<Wurzelterm> liesWurzelterm(const QString &getippt);

} // namespace wurzel

// One task of the root window.
class Wurzelaufgabe : public Rechenaufgabe
{
public:
    enum class Art {
        // √144 = 12
        Quadratzahl,
        // √(9/16) = 3/4
        Bruch,
        // √1,44 = 1,2
        Dezimalzahl,
        // √72 = 6√2: the form is the skill
        Teilweise,
        // √50 ≈ 7,07
        Naeherung,
    };

    // The radicand must suit the kind: a square (of a whole number, of a fraction, of tenths) for the exact kinds, a
    // whole number with a square factor for Teilweise, a whole number that is no square for Naeherung.
    Wurzelaufgabe(Art art, ::Bruch radikand);

    Art art() const { return m_art; }
    ::Bruch radikand() const { return m_radikand; }
    // The radicand as it stands under the root: «144», «(9/16)», «1,44».
    QString radikandText() const;
    // The answer in the form the box wants: «12», «3/4», «1,2», «6√2», «7,07».
    QString gewollt() const;

    QString aufgabentext() const override;
    QString formhinweis() const override;
    QList<Antwortfeld> felder() const override;
    Pruefung pruefe(const QStringList &eingaben, int wahl) const override;
    Loesungsweg loesungsweg() const override;

private:
    Pruefung pruefeGenau(const QString &getippt) const;
    Pruefung pruefeTeilweise(const QString &getippt) const;
    Pruefung pruefeNaeherung(const QString &getippt) const;
    // «√144»
    QString wurzelText() const;

    Art m_art;
    ::Bruch m_radikand;
};

class WurzelThema : public Rechenthema
{
public:
    std::unique_ptr<Rechenaufgabe> erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const override;
};
