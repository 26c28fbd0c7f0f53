// SPDX-License-Identifier: GPL-3.0-or-later
// The domain of fraction terms and root terms: the excluded values (every zero of a denominator), or a bound such as
// x ≥ 4 (where the radicand is not negative).
#pragma once

#include "bruch.h"
#include "rechenaufgabe.h"

#include <QList>

#include <optional>

namespace definition {

// a·x + b with whole numbers, a ≠ 0.
struct Linear {
    std::int64_t a = 1;
    std::int64_t b = 0;
    Bruch nullstelle() const { return Bruch(-b, a); }
};

// «2x − 4», «x + 3», «x», «8 − 2x» (konstanteZuerst): as the term is printed, with the minus sign "−".
QString linearText(const Linear &l, bool konstanteZuerst = false);
// «x² − 9», «4x² + 6x», «2x − 4»: the polynomial with whole coefficients from the highest power, [0] the constant.
QString polynomText(const QList<std::int64_t> &koeffizienten);

// The excluded values as a pupil types them: separated by ";", in any order, each as a number eingabeform reads
// (fractions and decimals too), with braces around or "x ≠" before each allowed. None when a part is no number.
std::optional<QList<Bruch>> liesZahlen(const QString &getippt);

// A bound on x: x ≥ g, x ≤ g, x > g, x < g, also written «g ≤ x», with ">=", "<=" for ≥, ≤.
struct Schranke {
    enum class Art { MindestensGleich, HoechstensGleich, Groesser, Kleiner };
    Art art = Art::MindestensGleich;
    Bruch grenze;
};
std::optional<Schranke> liesSchranke(const QString &getippt);

} // namespace definition

// One task of the domain window: a fraction term (the domain is ℝ without the zeros of its denominators) or a root
// term √(a·x + b) (the domain is a bound).
class Definitionsaufgabe : public Rechenaufgabe
{
public:
    enum class Art {
        // c/(a·x + b)
        Linear,
        // Numerator over a product of linear factors, printed as the product.
        Produkt,
        // c/(a²x² − k²): zeros ±k/a by the third binomial formula.
        Binomisch,
        // c/(a·x² + b·x): factor out x.
        Ausklammern,
        // c/(first factor) + d/(second factor): every denominator counts.
        Summe,
        // √(a·x + b)
        Wurzel,
    };

    // zaehler: one numerator (two for Summe), each a linear term with a = 0 for a constant. faktoren: the linear
    // factors of the denominator(s); for Wurzel the one radicand.
    Definitionsaufgabe(Art art, QList<definition::Linear> zaehler, QList<definition::Linear> faktoren);

    Art art() const { return m_art; }
    const QList<definition::Linear> &faktoren() const { return m_faktoren; }
    // The term as the task prints it: «(x + 1)/((x − 2)(x + 3))», «√(8 − 2x)».
    QString term() const;
    // The denominators as printed (one per fraction), or the radicand.
    QStringList nenner() const;
    // The excluded values in increasing order (fraction terms).
    QList<Bruch> ausgeschlossen() const;
    // The bound of a root term: x ≥ grenze for a positive coefficient, x ≤ grenze for a negative one.
    definition::Schranke schranke() const;

    QString aufgabentext() const override;
    QString formhinweis() const override;
    QList<Antwortfeld> felder() const override;
    Pruefung pruefe(const QStringList &eingaben, int wahl) const override;
    Loesungsweg loesungsweg() const override;

private:
    Pruefung pruefeZahlen(const QString &getippt) const;
    Pruefung pruefeSchranke(const QString &getippt) const;
    // The expanded denominator's coefficients (Binomisch, Ausklammern), from the constant up.
    QList<std::int64_t> ausmultipliziert() const;

    Art m_art;
    QList<definition::Linear> m_zaehler;
    QList<definition::Linear> m_faktoren;
};

class DefinitionsbereichThema : public Rechenthema
{
public:
    std::unique_ptr<Rechenaufgabe> erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const override;
};
