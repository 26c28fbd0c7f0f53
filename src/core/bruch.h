// SPDX-License-Identifier: GPL-3.0-or-later
// An exact fraction: whole-number numerator and positive denominator, always reduced. The program's text forms of a
// fraction are its named formatters, so that every exercise writes and expects the same forms.
#pragma once

#include <QString>

#include <compare>
#include <cstdint>

class Bruch
{
public:
    // The denominator must not be 0. The numerator and denominator of every result must fit 64 bits; the tasks of the
    // program stay far below that (grid coordinates of one digit).
    constexpr Bruch(std::int64_t zaehler = 0) : m_zaehler(zaehler) {} // NOLINT: a whole number is a fraction
    Bruch(std::int64_t zaehler, std::int64_t nenner);

    std::int64_t zaehler() const { return m_zaehler; }
    std::int64_t nenner() const { return m_nenner; }
    bool istGanz() const { return m_nenner == 1; }
    bool istNegativ() const { return m_zaehler < 0; }
    Bruch betrag() const { return Bruch(m_zaehler < 0 ? -m_zaehler : m_zaehler, m_nenner); }
    double alsDouble() const { return static_cast<double>(m_zaehler) / static_cast<double>(m_nenner); }

    // The whole number nearest to value · teile, halves to the even neighbour (teile = 100: hundredths).
    std::int64_t gerundet(std::int64_t teile = 1) const;

    Bruch operator-() const { return Bruch(-m_zaehler, m_nenner); }
    friend Bruch operator+(const Bruch &a, const Bruch &b);
    friend Bruch operator-(const Bruch &a, const Bruch &b) { return a + -b; }
    friend Bruch operator*(const Bruch &a, const Bruch &b);
    friend Bruch operator/(const Bruch &a, const Bruch &b);
    friend bool operator==(const Bruch &a, const Bruch &b) = default;
    friend std::strong_ordering operator<=>(const Bruch &a, const Bruch &b);

    // «3», «-3», «-3/4», «7/2»: the reduced improper fraction, a minus in front, or the whole number.
    QString text() const;
    // «1_1/2», «-5_1/2», «-1/3», «3»: the whole part and the proper fraction joined by an underscore; no whole part
    // when it is 0.
    QString gemischt() const;
    // «½» for one half (with its sign), every other value as text().
    QString mitHalbzeichen() const;
    // The value's number text with a decimal comma, as the program writes reals (15 significant digits).
    QString dezimal() const;

private:
    std::int64_t m_zaehler = 0;
    std::int64_t m_nenner = 1;
};
