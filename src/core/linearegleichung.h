// SPDX-License-Identifier: GPL-3.0-or-later
// A linear equation in x and y as a pupil types it ("2x + 1 = -x + 4", "3(2x - 1) + y = 5", "1/2x = 3", "0 = 5"),
// read exactly, and the text forms the systems of equations write. A typed equation is judged by what it says (its
// solutions), never by its form, so that every equivalent way of writing the same step counts.
#pragma once

#include "bruch.h"

#include <QString>

#include <optional>

enum class Variable { X, Y };

// "x" or "y".
QString variablenname(Variable v);
Variable andere(Variable v);

// The term x·x + y·y + zahl (each member its coefficient), exact.
struct LinearerTerm {
    Bruch x;
    Bruch y;
    Bruch zahl;

    Bruch koeffizient(Variable v) const { return v == Variable::X ? x : y; }
    bool konstant() const { return x == Bruch(0) && y == Bruch(0); }

    friend LinearerTerm operator+(const LinearerTerm &a, const LinearerTerm &b)
    {
        return {a.x + b.x, a.y + b.y, a.zahl + b.zahl};
    }
    friend LinearerTerm operator-(const LinearerTerm &a, const LinearerTerm &b)
    {
        return {a.x - b.x, a.y - b.y, a.zahl - b.zahl};
    }
    friend LinearerTerm operator*(const Bruch &k, const LinearerTerm &t) { return {k * t.x, k * t.y, k * t.zahl}; }
    friend bool operator==(const LinearerTerm &, const LinearerTerm &) = default;
};

// How a term is written: for the eye (typographic minus "−", "·" before a variable after a fraction) or as a pupil
// types it ("-", "1/2x").
enum class Schreibweise { Anzeige, Getippt };

// "2x − 3y + 4", "−x", "y", "0": the x term, the y term, then the number; terms that are 0 left out.
QString termtext(const LinearerTerm &t, Schreibweise s = Schreibweise::Anzeige);
// A number as it stands in an equation: "3", "−3/4" (or "-3/4" when typed).
QString zahltext(const Bruch &z, Schreibweise s = Schreibweise::Anzeige);
// A number put in for a variable: in brackets when negative or a fraction, "(−3)", "(1/2)", else "3".
QString eingesetzt(const Bruch &z);

// The solutions of an equation in one variable (or in none): one number, none (a false statement such as 0 = 5),
// or every number (a true statement such as 0 = 0).
struct Einzelloesung {
    enum class Art { Eine, Keine, Alle };
    Art art = Art::Keine;
    Bruch wert;

    friend bool operator==(const Einzelloesung &, const Einzelloesung &) = default;
};

class LineareGleichung
{
public:
    LineareGleichung(const LinearerTerm &links, const LinearerTerm &rechts) : m_links(links), m_rechts(rechts) {}

    const LinearerTerm &links() const { return m_links; }
    const LinearerTerm &rechts() const { return m_rechts; }

    // The equation collected as a·x + b·y = c.
    Bruch a() const { return m_links.x - m_rechts.x; }
    Bruch b() const { return m_links.y - m_rechts.y; }
    Bruch c() const { return m_rechts.zahl - m_links.zahl; }
    Bruch koeffizient(Variable v) const { return v == Variable::X ? a() : b(); }

    // The solutions as an equation in v alone; none while the other variable still occurs once collected.
    std::optional<Einzelloesung> loesungIn(Variable v) const;

    // "2x + 1 = −x + 4", both sides as they are.
    QString text(Schreibweise s = Schreibweise::Anzeige) const;

private:
    LinearerTerm m_links;
    LinearerTerm m_rechts;
};

namespace linearegleichung {

// What reading a typed equation found: the equation, or a German sentence saying how to write it.
struct Gelesen {
    std::optional<LineareGleichung> gleichung;
    QString fehler;
};

// How an equation is written, for the hint under an unreadable one.
extern const char *const kBeispiel;

// Reads an equation in x and y with one "=": whole numbers, decimals with comma or point, fractions, "½"; "+",
// "-" (also "−"), "*" (also "·", "×"), "/" (also ":"), brackets, and products written without a sign ("2x",
// "3(x + 1)", "1/2x" meaning one half of x); "X" and "Y" for x and y; blanks anywhere between the signs. Products of
// x and y with each other or themselves, division by a variable or by 0 and numbers too large for the tasks are
// refused with a sentence saying why.
Gelesen lies(const QString &text);

} // namespace linearegleichung
