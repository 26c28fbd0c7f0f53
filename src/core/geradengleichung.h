// SPDX-License-Identifier: GPL-3.0-or-later
// The equation of a line: a line through two marked grid points, or two points given as coordinates; the pupil writes
// y = m·x + c, m and c in the forms the line windows read (a reduced fraction or whole number; m also as Δy/Δx of two
// points, unreduced, read from left to right).
#pragma once

#include "gerade.h"
#include "rechenaufgabe.h"

class GeradengleichungsAufgabe : public Rechenaufgabe
{
public:
    enum class Art {
        // Two grid points marked on a drawn grid, labelled with their coordinates.
        Gitterpunkte,
        // Two points given by their coordinates alone, which may be fractions.
        Koordinaten,
    };

    // The grid of the drawing reaches from −kRand to kRand on both axes; marked points lie one unit inside it, so
    // that their labels have room.
    static constexpr int kRand = 6;

    // p and q must differ in x: a vertical line has no equation y = m·x + c. The points keep their order and names,
    // P and Q.
    GeradengleichungsAufgabe(Art art, const BruchPunkt &p, const BruchPunkt &q);

    Art art() const { return m_art; }
    const BruchPunkt &p() const { return m_p; }
    const BruchPunkt &q() const { return m_q; }
    // The point further left and the one further right: the slope triangle runs from the left one.
    const BruchPunkt &links() const { return m_p.x < m_q.x ? m_p : m_q; }
    const BruchPunkt &rechts() const { return m_p.x < m_q.x ? m_q : m_p; }
    Bruch steigung() const { return m_m; }
    Bruch achsenabschnitt() const { return m_c; }

    // Every text of m judged right, as the line windows judge it: the reduced m, and Δy/Δx read from the left point
    // to the right one (the run positive, a minus in front of the rise: «-4/2», «0/3», «6/2») of any two grid points
    // of the drawing that lie on the line, or for points given as coordinates of P and Q where both differences are
    // whole numbers.
    QStringList steigungsformen() const;

    QString aufgabentext() const override;
    QString formhinweis() const override;
    QList<Antwortfeld> felder() const override;
    // Blanks around a text are passed over; then m must be one of steigungsformen() and c the reduced c. A right
    // value in another form ("0,5", "+3", "6/9") stays wrong and gets the wanted-form hint, as in the line windows.
    Pruefung pruefe(const QStringList &eingaben, int wahl) const override;
    Loesungsweg loesungsweg() const override;

    // The wanted-form hint for the typed m and c, where both values are right and one is not in a form the check
    // takes.
    std::optional<QString> formhinweis(const QString &m, const QString &c) const;

private:
    Art m_art;
    BruchPunkt m_p, m_q;
    Bruch m_m, m_c;
};

// «P(−1 ¦ 5/2)»: a point as the task, the drawing and the worked solution write it, with a real minus sign and
// non-breaking blanks around «¦».
QString punktText(const QString &name, const BruchPunkt &punkt);

// Tasks made backwards from their answer, so that every number stays small and exact:
//  - leicht: two grid points from −4 to 4, at least two units apart, on a line with a whole slope from −3 to 3 and a
//    whole c from −3 to 3 (never the x axis itself);
//  - mittel: two grid points from −5 to 5 on a line with a fraction slope a/b (b from 2 to 4, |a| ≤ 5, a ≠ 0) and
//    |c| ≤ 8; c may be a fraction and is then computed, not read;
//  - schwer: two points given as coordinates from −12 to 12, x in halves, y in halves, thirds or quarters, on a line
//    with slope a/b (b ≤ 5, |a| ≤ 8) and c = r/s (s ≤ 4, |c| ≤ 8); never all four coordinates whole and within −5 to 5.
class GeradengleichungsThema : public Rechenthema
{
public:
    std::unique_ptr<Rechenaufgabe> erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const override;

    // The draws, in order (for scripted tests):
    //  leicht: m + 3 of 7, c + 3 of 7, then the pair of points: its index among every pair of candidate points, left
    //          to right and then by the right point, that lies at least two units apart (redrawn while none fits);
    //  mittel: b − 2 of 3, a + 5 of 11 (redrawn while a = 0 or not coprime to b), then the index of the pair among
    //          every left point of the grid (x, then y, ascending) with every right point k·(b, a) further on
    //          (k ascending) inside the grid and |c| ≤ 8;
    //  schwer: b − 1 of 5, a + 8 of 17, s − 1 of 4, r + 8·s of 16·s + 1, then P's and Q's index among the candidate
    //          x (ascending; Q's index drawn from the candidates without P's).
    static GeradengleichungsAufgabe leicht(Zufall &zufall);
    static GeradengleichungsAufgabe mittel(Zufall &zufall);
    static GeradengleichungsAufgabe schwer(Zufall &zufall);
};
