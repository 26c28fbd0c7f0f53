// SPDX-License-Identifier: GPL-3.0-or-later
#include "parabelaufgabe.h"

#include "zahlen.h"

#include <cmath>

namespace {

// The pixel of the axes' crossing in an exponential task: the x axis lies on the bottom grid line.
constexpr int kExpoSpalte = 170;
constexpr int kExpoZeile = 320;

} // namespace

ParabelAufgabe ParabelAufgabe::erzeuge(Zufall &zufall, bool quadratisch, bool uebungPotenz, bool allgemein)
{
    ParabelAufgabe a;
    a.quadratisch = quadratisch;
    a.typ = uebungPotenz ? static_cast<Typ>(zufall.zwischen(1, 3)) : Typ::Potenz;
    a.gespiegelt = zufall.zwischen(0, 1) == 1;
    a.achseX = zufall.zwischen(0, 8);
    a.achseY = zufall.zwischen(0, 8);
    if (allgemein) {
        std::int32_t f;
        do
            f = zufall.zwischen(-4, 4);
        while (f == -1 || f == 0 || f == 1);
        a.streckung = f < 0 ? Bruch(1, -f) : Bruch(f);
    }
    if (a.typ == Typ::Kehrwert)
        a.exponent = -zufall.zwischen(1, 2);
    else if (a.typ == Typ::Wurzel)
        a.exponent = 0;
    else
        a.exponent = zufall.zwischen(2, 4);
    return a;
}

ParabelAufgabe ParabelAufgabe::erzeugeExponential(Zufall &zufall)
{
    ParabelAufgabe a;
    a.typ = Typ::Exponential;
    a.quadratisch = false;
    a.achseX = 5;
    a.achseY = (kExpoZeile - 20) / 30;
    a.basis = zufall.zwischen(2, 9);
    a.kehrwert = zufall.zwischen(0, 1) == 1;
    return a;
}

QPoint ParabelAufgabe::achsenkreuz() const
{
    if (typ == Typ::Exponential)
        return QPoint(kExpoSpalte, kExpoZeile);
    return QPoint(30 * achseX + 20, 30 * achseY + 20);
}

std::array<QString, 4> ParabelAufgabe::erwartet(bool quadratischeForm, bool allgemein) const
{
    std::array<QString, 4> s;
    if (typ == Typ::Exponential) {
        s[0] = basisText(basis, kehrwert);
        return s;
    }
    const std::int64_t d = scheitelX();
    const std::int64_t e = scheitelY();
    s[0] = gespiegelt ? QStringLiteral("-") : QString();
    if (quadratischeForm) {
        s[1] = num::decimalText(gespiegelt ? 2 * d : -2 * d);
        s[2] = num::decimalText(gespiegelt ? e - d * d : d * d + e);
    } else {
        s[1] = num::decimalText(-d);
        s[2] = num::decimalText(e);
        s[3] = typ == Typ::Wurzel ? Bruch(1, 2).mitHalbzeichen() : num::decimalText(exponent);
    }
    if (allgemein) {
        // a(x − d)² + e expanded: a·x² − 2ad·x + (ad² + e), with a negative when mirrored.
        const Bruch a = gespiegelt ? -streckung : streckung;
        s[0] = a.text();
        s[1] = (a * Bruch(-2 * d)).gemischt();
        s[2] = (a * Bruch(d * d) + Bruch(e)).gemischt();
    }
    return s;
}

QList<QLine> ParabelAufgabe::graph(bool quadratischeForm, bool allgemein) const
{
    QList<QLine> linien;
    bool verbunden = false;
    int vorigeZeile = 0;
    // The stretch factor as the double that the graph has always been computed with.
    const double faktor = streckung.alsDouble();
    for (int spalte = 20; spalte <= 320; ++spalte) {
        const double x = (spalte - 170) / 30.0;
        double y;
        bool definiert = true;
        if (typ == Typ::Exponential) {
            // q^x on the axes through (170, 320), 5 units below the centre row. The power of the whole-number base
            // (with the exponent's sign turned for 1/q) is exact wherever the exact value is a double.
            y = std::pow(static_cast<double>(basis), kehrwert ? -x : x) - 5;
        } else if (typ == Typ::Wurzel) {
            definiert = x >= 0;
            y = definiert ? std::sqrt(x) : 0;
        } else if (quadratischeForm) {
            y = x * x;
        } else {
            const std::int32_t n = typ == Typ::Kehrwert ? -exponent : exponent;
            y = 1;
            for (std::int32_t k = 0; k < n; ++k)
                y = y * x;
            if (typ == Typ::Kehrwert) {
                definiert = y != 0;
                y = definiert ? 1 / y : 0;
            }
        }
        if (gespiegelt)
            y = -y;
        if (allgemein)
            y = y * faktor;
        if (definiert && -5 < y && y < 5) {
            // Truncated towards zero, as the graph has always been drawn.
            const int zeile = static_cast<int>(170 - 30 * y);
            if (verbunden)
                linien.append(QLine(spalte - 1, vorigeZeile, spalte, zeile));
            verbunden = true;
            vorigeZeile = zeile;
        } else {
            verbunden = false;
        }
    }
    return linien;
}

QString basisText(std::int32_t basis, bool kehrwert)
{
    return Bruch(kehrwert ? 1 : basis, kehrwert ? basis : 1).text();
}

QString loesungstext(const std::array<QString, 4> &s)
{
    return QStringLiteral("y=") + s[0] + QStringLiteral("x²+") + s[1] + QStringLiteral("x+") + s[2];
}
