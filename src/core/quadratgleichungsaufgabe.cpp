// SPDX-License-Identifier: GPL-3.0-or-later
#include "quadratgleichungsaufgabe.h"

#include "zahlen.h"

QuadratgleichungsAufgabe QuadratgleichungsAufgabe::erzeuge(Zufall &zufall)
{
    QuadratgleichungsAufgabe a;
    a.p = zufall.zwischen(1, 15);
    a.q = zufall.zwischen(1, 15);
    a.minus = zufall.zwischen(0, 1) == 1;
    return a;
}

QString QuadratgleichungsAufgabe::gleichung() const
{
    return (minus ? QStringLiteral("x² - ") : QStringLiteral("x² + ")) + num::decimalText(2 * p)
         + QStringLiteral("x + ") + num::decimalText(p * p) + QStringLiteral(" = ") + num::decimalText(q * q);
}

QString QuadratgleichungsAufgabe::x1() const
{
    return num::decimalText(minus ? p - q : -q - p);
}

QString QuadratgleichungsAufgabe::x2() const
{
    return num::decimalText(minus ? p + q : q - p);
}

std::variant<KeineAufgabe, ErgebnisUrteil> QuadratgleichungsAufgabe::pruefe(const QString &a, const QString &b) const
{
    if (!gestellt())
        return KeineAufgabe{};
    return ErgebnisUrteil{a == x1() && b == x2(), std::nullopt};
}
