// SPDX-License-Identifier: GPL-3.0-or-later
#include "bruch.h"

#include "zahlen.h"

#include <QtGlobal>

#include <numeric>

namespace {

using Breit = __int128;

Breit betragVon(Breit v) { return v < 0 ? -v : v; }

// Euclid's algorithm on absolute values. ggT(0, n) is n, and the result is 0 only when both are 0.
Breit ggT(Breit a, Breit b)
{
    a = betragVon(a);
    b = betragVon(b);
    while (b != 0) {
        const Breit r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// Reduces a wide fraction in place, its denominator made positive.
void kuerzen(Breit &zaehler, Breit &nenner)
{
    Q_ASSERT(nenner != 0);
    // The sign moves to the numerator first, so −3/−6 becomes 3/6 and then 1/2.
    if (nenner < 0) {
        zaehler = -zaehler;
        nenner = -nenner;
    }
    const Breit g = ggT(zaehler, nenner);
    // With a numerator of 0, g is the denominator, so 0/5 becomes 0/1. The defaulted operator==
    // compares the stored members and needs this single form.
    if (g > 1) {
        zaehler /= g;
        nenner /= g;
    }
}

// The reduced result of a computation on 128 bits; it must fit 64.
Bruch gekuerzt(Breit zaehler, Breit nenner)
{
    kuerzen(zaehler, nenner);
    // A product of two 64-bit values fits in 128 bits, so only the reduced result has to fit back
    // into 64.
    Q_ASSERT(zaehler >= INT64_MIN && zaehler <= INT64_MAX && nenner <= INT64_MAX);
    return Bruch(static_cast<std::int64_t>(zaehler), static_cast<std::int64_t>(nenner));
}

} // namespace

Bruch::Bruch(std::int64_t zaehler, std::int64_t nenner)
{
    // The value is widened so that the sign change and the reduction happen on 128 bits before
    // narrowing.
    Breit z = zaehler, n = nenner;
    kuerzen(z, n);
    m_zaehler = static_cast<std::int64_t>(z);
    m_nenner = static_cast<std::int64_t>(n);
}

Bruch operator+(const Bruch &a, const Bruch &b)
{
    // a/b + c/d = (ad + cb)/(bd), then reduced: 1/2 + 1/3 = 5/6.
    return gekuerzt(Breit{a.m_zaehler} * b.m_nenner + Breit{b.m_zaehler} * a.m_nenner, Breit{a.m_nenner} * b.m_nenner);
}

Bruch operator*(const Bruch &a, const Bruch &b)
{
    return gekuerzt(Breit{a.m_zaehler} * b.m_zaehler, Breit{a.m_nenner} * b.m_nenner);
}

Bruch operator/(const Bruch &a, const Bruch &b)
{
    // A zero divisor makes the denominator 0 and trips the assertion in kuerzen. The sign of a
    // negative divisor is moved to the numerator there.
    return gekuerzt(Breit{a.m_zaehler} * b.m_nenner, Breit{a.m_nenner} * b.m_zaehler);
}

std::strong_ordering operator<=>(const Bruch &a, const Bruch &b)
{
    // Cross-multiplying keeps the order because both denominators are positive.
    return Breit{a.m_zaehler} * b.m_nenner <=> Breit{b.m_zaehler} * a.m_nenner;
}

std::int64_t Bruch::gerundet(std::int64_t teile) const
{
    const Breit skaliert = Breit{m_zaehler} * teile;
    // Example 5/2: k = 2 and rest 1, so the doubled rest equals the denominator and k is even,
    // giving 2. 7/2 gives 4. For −5/2 the floor step turns −2, −1 into −3, 1, and rounding to even
    // gives −2.
    Breit k = skaliert / m_nenner;
    Breit rest = skaliert % m_nenner;
    if (rest < 0) { // floor division
        --k;
        rest += m_nenner;
    }
    const Breit doppelterRest = 2 * rest;
    if (doppelterRest > m_nenner || (doppelterRest == m_nenner && k % 2 != 0))
        ++k;
    return static_cast<std::int64_t>(k);
}

QString Bruch::text() const
{
    if (istGanz())
        return num::decimalText(m_zaehler);
    return num::decimalText(m_zaehler) + QLatin1Char('/') + num::decimalText(m_nenner);
}

QString Bruch::gemischt() const
{
    if (istGanz())
        return num::decimalText(m_zaehler);
    // Example −11/2: b = 11, proper part 1/2, whole part 5, giving "-5_1/2". For −1/3, b is below
    // the denominator, so the result is "-1/3".
    const std::int64_t b = m_zaehler < 0 ? -m_zaehler : m_zaehler;
    const QString vorzeichen = m_zaehler < 0 ? QStringLiteral("-") : QString();
    const QString echt = num::decimalText(b % m_nenner) + QLatin1Char('/') + num::decimalText(m_nenner);
    if (b < m_nenner)
        return vorzeichen + echt;
    return vorzeichen + num::decimalText(b / m_nenner) + QLatin1Char('_') + echt;
}

QString Bruch::mitHalbzeichen() const
{
    if (m_nenner == 2 && (m_zaehler == 1 || m_zaehler == -1))
        return m_zaehler < 0 ? QStringLiteral("-½") : QStringLiteral("½");
    return text();
}

QString Bruch::dezimal() const
{
    return num::realText(alsDouble());
}
