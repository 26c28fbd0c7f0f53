// SPDX-License-Identifier: GPL-3.0-or-later
// Polynomial long division written the school way, with remainder.
#pragma once

#include "vorfuehrung.h"

#include <optional>

class PolynomdivisionsDemo : public Vorfuehrungsthema
{
public:
    // The dividend may have degree 5 at most and the divisor 3, so that the written division fits the window.
    static constexpr int kHoechstgradDividend = 5;
    static constexpr int kHoechstgradDivisor = 3;

    QList<Antwortfeld> eigeneZahlen() const override;
    std::unique_ptr<Beispiel> erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const override;
    std::variant<std::unique_ptr<Beispiel>, QString> ausZahlen(const QStringList &zahlen) const override;
};

namespace polynomtext {
// A polynomial as the pupil types it: its coefficients ("2 -3 0 5", the highest power first) or its terms
// ("2x^3 - 3x^2 + 5", "2x³ − 3x² + 5", "1/2x - 3"). The coefficients with the highest first, leading zeros dropped
// (the zero polynomial is empty); none when the text is neither.
std::optional<QList<Bruch>> lies(const QString &text);
// The polynomial as it is typed: "2x^3 - 3x^2 + 5", "1/2x - 3".
QString getippt(const QList<Bruch> &koeffizienten);
} // namespace polynomtext

// One example: dividend : divisor, both with the highest power's coefficient first; the divisor of degree 1 or more
// and no higher than the dividend.
class Polynomdivision : public Beispiel
{
public:
    Polynomdivision(QList<Bruch> dividend, QList<Bruch> divisor);

    QString aufgabe() const override;
    QStringList schritte() const override;
    Loesungsweg loesungsweg() const override;
    QStringList zahlen() const override;
    bool festeBreite() const override { return true; }

    const QList<Bruch> &quotient() const { return m_quotient; }
    // The remainder with as many coefficients as the divisor's degree (all 0 when the division comes out even).
    const QList<Bruch> &rest() const { return m_rest; }
    // "(2x³ − 3x² + 5) : (x − 2) = 2x² + x + 2 Rest 9"
    QString ergebnis() const;
    // The whole division as it stands on paper: the rows under one another, in columns.
    QStringList schema() const;

    const QList<Bruch> dividend, divisor;

private:
    // One subtraction: the quotient's term and what it leaves.
    struct Abschnitt {
        int potenz;                  // of the working row's first term
        Bruch faktor;                // the quotient's term at power potenz − degree of the divisor
        QList<Bruch> produkt;        // faktor · divisor, from power potenz down
        int bisPotenz;               // the difference row reaches down to this power
        QList<Bruch> differenz;      // from power potenz − 1 down to bisPotenz
    };
    struct Zeile;

    QList<Zeile> zeilen(int bisAbschnitt, bool mitQuotient) const;
    QStringList setze(const QList<Zeile> &zeilen) const;
    QString abschnittText(const Abschnitt &a) const;
    QString abschluss() const;
    // The last step of both the window and the worked solution: "Quotient: 2x² + x + 2, Rest: 9."
    QString schluss() const;
    // Multiplying back: on one line, or as lines of their own for the window.
    QString probe(bool zeilen) const;

    QList<Bruch> m_quotient, m_rest;
    QList<Abschnitt> m_abschnitte;
};
