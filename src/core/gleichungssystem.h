// SPDX-License-Identifier: GPL-3.0-or-later
// A system of two linear equations in x and y, solved by one method: equating, adding a multiple, or substituting.
// The pupil types the method's key intermediate equation and then x and y; systems without a solution or with
// infinitely many are answered by the choice.
#pragma once

#include "linearegleichung.h"
#include "rechenaufgabe.h"

#include <array>

enum class Verfahren { Gleichsetzen, Addieren, Einsetzen };

// One equation of a system, a·x + b·y = c, and the form the task shows it in: as it stands ("3x + 2y = 16") or
// solved for a variable ("y = 2x + 1").
struct Systemzeile {
    Bruch a, b, c;
    bool aufgeloest = false;
    // The variable it is (or is to be) solved for.
    Variable nach = Variable::Y;

    Bruch koeffizient(Variable v) const { return v == Variable::X ? a : b; }
    // The right side once solved for v (its coefficient must not be 0): a term in the other variable.
    LinearerTerm aufgeloestNach(Variable v) const;
    // The left side a·x + b·y as a term.
    LinearerTerm linkeSeite() const { return {a, b, 0}; }
    // "3x + 2y = 16" or "y = 2x + 1", as shown.
    QString text(Schreibweise s = Schreibweise::Anzeige) const;
};

class Gleichungssystem : public Rechenaufgabe
{
public:
    // What the system has, in the order of the choice.
    enum class Art { Eine, Keine, Unendlich };

    // `bleibt`: the variable the method's key step leaves. Equating and substituting solve for the other one (both
    // equations, or equation `quelle`); adding multiplies equation I by faktoren[0] and II by faktoren[1] so that the
    // other one drops out (the pupil may as well drop `bleibt` instead).
    Gleichungssystem(Verfahren verfahren, const Systemzeile &eins, const Systemzeile &zwei, Variable bleibt,
                     int quelle = 0, std::array<Bruch, 2> faktoren = {Bruch(1), Bruch(1)});

    Verfahren verfahren() const { return m_verfahren; }
    const Systemzeile &zeile(int i) const { return m_zeilen.at(i); }
    Variable bleibt() const { return m_bleibt; }
    int quelle() const { return m_quelle; }
    const std::array<Bruch, 2> &faktoren() const { return m_faktoren; }

    Art art() const { return m_art; }
    // The solution; only where the system has exactly one.
    Bruch x() const { return m_x; }
    Bruch y() const { return m_y; }
    Bruch wert(Variable v) const { return v == Variable::X ? m_x : m_y; }

    // The method's key equation, as the worked solution writes it: after equating ("2x + 1 = −x + 4"), after
    // substituting ("3x + 2(2x + 1) = 16") or after adding ("13x = 26", "0 = 5").
    QString zwischengleichung(Schreibweise s = Schreibweise::Anzeige) const;
    // Its value as an equation in `bleibt` alone.
    LineareGleichung zwischengleichungsWert() const;
    // Whether a typed equation states what the key step gives: an equation in the variable left (for adding: in
    // either variable) with the same solutions, a false statement where there is no solution and a true one where
    // there are infinitely many.
    bool zwischengleichungRichtig(const LineareGleichung &g) const;

    QString aufgabentext() const override;
    QString formhinweis() const override;
    QList<Antwortfeld> felder() const override;
    QStringList wahlmoeglichkeiten() const override;
    QList<bool> felderFuerWahl(int wahl) const override;
    Pruefung pruefe(const QStringList &eingaben, int wahl) const override;
    Loesungsweg loesungsweg() const override;
    int richtigeWahl() const override { return static_cast<int>(m_art); }

private:
    // The variable solved for (equating, substituting) or dropped (adding).
    Variable weg() const { return andere(m_bleibt); }
    // The solutions the key equation must have in v.
    Einzelloesung erwartet(Variable v) const;
    QString verfahrenswort() const;
    QStringList schritteGleichsetzen() const;
    QStringList schritteEinsetzen() const;
    QStringList schritteAddieren() const;
    // The end of the worked solution from the value of `bleibt` (or the statement that decides) on.
    QStringList schluss(const Systemzeile &zumEinsetzen, const QString &name) const;

    Verfahren m_verfahren;
    std::array<Systemzeile, 2> m_zeilen;
    Variable m_bleibt;
    int m_quelle;
    std::array<Bruch, 2> m_faktoren;
    Art m_art = Art::Eine;
    Bruch m_x, m_y;
};

class GleichungssystemThema : public Rechenthema
{
public:
    explicit GleichungssystemThema(Verfahren verfahren) : m_verfahren(verfahren) {}
    std::unique_ptr<Rechenaufgabe> erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const override;

    // The same task as its own type, for tests and the computer-algebra check.
    std::unique_ptr<Gleichungssystem> system(Zufall &zufall, Schwierigkeit schwierigkeit) const;

private:
    Verfahren m_verfahren;
};
