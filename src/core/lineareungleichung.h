// SPDX-License-Identifier: GPL-3.0-or-later
// A linear inequality a·x + b < c·x + d (or ≤, >, ≥) solved as on the board: the x to the left, the numbers to the
// right, then divided by what stands before x — and where that is negative, the sign turns. The solution set is
// written as an interval and drawn on the number line.
#pragma once

#include "demorechnung.h"
#include "vorfuehrung.h"

class LineareUngleichung : public Beispiel
{
public:
    enum class Zeichen { Kleiner, KleinerGleich, Groesser, GroesserGleich };
    // How the example ends: a bound with the sign kept or turned, every number, or none.
    enum class Art { ZeichenBleibt, ZeichenDreht, AlleZahlen, KeineZahl };

    // "<", "≤", ">", "≥".
    static QString zeichenText(Zeichen z);
    // The sign as a pupil types it: "<", "<=", "=<", "≤", ">", ">=", "=>", "≥".
    static std::optional<Zeichen> liesZeichen(const QString &text);
    // The sign after multiplying both sides by a negative number.
    static Zeichen gedreht(Zeichen z);
    static bool gilt(Zeichen z, const Bruch &links, const Bruch &rechts);

    LineareUngleichung(const Bruch &a, const Bruch &b, Zeichen zeichen, const Bruch &c, const Bruch &d);

    const Bruch &a() const { return m_a; }
    const Bruch &b() const { return m_b; }
    const Bruch &c() const { return m_c; }
    const Bruch &d() const { return m_d; }
    Zeichen zeichen() const { return m_zeichen; }
    Art art() const;
    // The common denominator the example is first multiplied by; 1 for whole numbers.
    std::int64_t hauptnenner() const;
    // The set as the answer reads: "L = ]−3; ∞[", "L = ℝ", "L = { }".
    QString loesungsmenge() const;

    QString aufgabe() const override;
    QStringList schritte() const override;
    Loesungsweg loesungsweg() const override;
    QStringList zahlen() const override;
    std::optional<Zahlenstrahl> zahlenstrahl() const override;

private:
    Bruch m_a, m_b, m_c, m_d;
    Zeichen m_zeichen;
};

class UngleichungsDemo : public Vorfuehrungsthema
{
public:
    // Three boxes: the left side ("3x - 4"), the sign ("<", "<=", "≤", …) and the right side ("5x + 2").
    QList<Antwortfeld> eigeneZahlen() const override;
    std::unique_ptr<Beispiel> erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const override;
    std::variant<std::unique_ptr<Beispiel>, QString> ausZahlen(const QStringList &zahlen) const override;
};
