// SPDX-License-Identifier: GPL-3.0-or-later
#include "biquadratisch.h"

#include "demotext.h"

#include <algorithm>
#include <cmath>

using demotext::faktor;
using demotext::zahl;

namespace {

// The names of the two input fields, p first, then q, in the order eigeneZahlen labels them and
// ausZahlen reads them.
const QStringList kNamen = {QStringLiteral("p"), QStringLiteral("q")};

// Rounds to two decimals with a decimal comma and a typographic minus sign, so −1.234 becomes
// "−1,23".
QString ungefaehr(double v)
{
    return QString::number(v, 'f', 2).replace(u'.', u',').replace(u'-', QChar(0x2212));
}

QString anzahlWort(qsizetype n)
{
    // Indexed by the number of x solutions. The clamp keeps any count outside 0 to 4 inside the
    // table.
    static const char *const woerter[] = {"keine Lösung", "eine Lösung", "zwei Lösungen", "drei Lösungen",
                                          "vier Lösungen"};
    return QString::fromUtf8(woerter[std::clamp<qsizetype>(n, 0, 4)]);
}

} // namespace

BiquadratischeGleichung::BiquadratischeGleichung(Bruch p_, Bruch q_) : p(p_), q(q_) {}

Bruch BiquadratischeGleichung::diskriminante() const
{
    // Example: p = −13, q = 36 gives h = −13/2, so h² − q = 169/4 − 36 = 25/4.
    const Bruch h = p / Bruch(2);
    return h * h - q;
}

QList<BiquadratischeGleichung::Wert> BiquadratischeGleichung::zLoesungen() const
{
    const Bruch d = diskriminante();
    // A negative discriminant leaves z without a real solution, so no text or value is built.
    if (d.istNegativ())
        return {};
    const Bruch u = -p / Bruch(2);
    // With a rational root the z values are exact fractions. For p = −13, q = 36 the root 5/2 and
    // u = 13/2 give z = 4 and z = 9. A root of 0 gives the single solution u.
    if (const auto w = demotext::rationaleWurzel(d)) {
        if (*w == Bruch(0))
            return {{zahl(u), u.alsDouble()}};
        return {{zahl(u - *w), (u - *w).alsDouble()}, {zahl(u + *w), (u + *w).alsDouble()}};
    }
    // Otherwise the texts keep the root symbolic and the doubles come from sqrt. When u = 0 only
    // the signed roots are written, with no leading 0.
    const QString w = demotext::wurzel(d);
    const double wd = std::sqrt(d.alsDouble());
    if (u == Bruch(0))
        return {{QChar(0x2212) + w, -wd}, {w, wd}};
    return {{zahl(u) + QStringLiteral(" − ") + w, u.alsDouble() - wd},
            {zahl(u) + QStringLiteral(" + ") + w, u.alsDouble() + wd}};
}

QList<Bruch> BiquadratischeGleichung::zRational() const
{
    // Empty when the discriminant has no rational root. Otherwise it holds the same values in the
    // same order as zLoesungen, which schritte relies on when it indexes both lists together.
    const auto w = demotext::rationaleWurzel(diskriminante());
    if (!w)
        return {};
    const Bruch u = -p / Bruch(2);
    return *w == Bruch(0) ? QList<Bruch>{u} : QList<Bruch>{u - *w, u + *w};
}

QList<BiquadratischeGleichung::Wert> BiquadratischeGleichung::loesungen() const
{
    QList<Wert> x;
    // Rational z values go through zRational, so each x is written as the root of an exact
    // fraction. A z of 0 gives x = 0 once, and a negative z gives nothing.
    if (demotext::rationaleWurzel(diskriminante())) {
        for (const Bruch &z : zRational()) {
            if (z == Bruch(0)) {
                x.append({QStringLiteral("0"), 0.0});
            } else if (!z.istNegativ()) {
                const QString r = demotext::wurzel(z);
                const double v = std::sqrt(z.alsDouble());
                x.append({QChar(0x2212) + r, -v});
                x.append({r, v});
            }
        }
    } else {
        // Irrational z values keep their whole text inside √( … ). Only those with a positive
        // value give two x solutions.
        for (const Wert &z : zLoesungen())
            if (z.wert > 0) {
                const QString r = QStringLiteral("√(") + z.text + u')';
                const double v = std::sqrt(z.wert);
                x.append({QChar(0x2212) + r, -v});
                x.append({r, v});
            }
    }
    // Each z appends the pair −r, r, so the list is sorted by value at the end: z = 4 and 9 give
    // −3, −2, 2, 3.
    std::sort(x.begin(), x.end(), [](const Wert &a, const Wert &b) { return a.wert < b.wert; });
    return x;
}

QString BiquadratischeGleichung::loesungsmenge() const
{
    QStringList texte;
    for (const Wert &x : loesungen())
        texte.append(x.text);
    // No solution gives "L = { }" with a space. Otherwise the texts are joined by "; " inside the
    // braces.
    return texte.isEmpty() ? QStringLiteral("L = { }") : QStringLiteral("L = {") + texte.join(QStringLiteral("; ")) + u'}';
}

QString BiquadratischeGleichung::aufgabe() const
{
    return QStringLiteral("Löse %1 = 0.").arg(demotext::polynom({Bruch(1), 0, p, 0, q}));
}

QStringList BiquadratischeGleichung::schritte() const
{
    QStringList s;
    s.append(QStringLiteral("Setze z = x², dann ist x⁴ = z²: %1 = 0.").arg(demotext::polynom({Bruch(1), p, q}, false,
                                                                                           QStringLiteral("z"))));
    const Bruch h = p / Bruch(2);
    const Bruch d = diskriminante();
    s.append(QStringLiteral("p-q-Formel mit p = %1 und q = %2: z₁,₂ = −p/2 ± √((p/2)² − q), −p/2 = %3.")
                 .arg(zahl(p), zahl(q), zahl(-h)));
    s.append(QStringLiteral("Unter der Wurzel: (p/2)² − q = %1² − %2 = %3 − %2 = %4.")
                 .arg(demotext::basis(h), faktor(q), zahl(h * h), zahl(d)));
    // The number of z solutions picks the wording: none for a negative discriminant, one when the
    // root is 0, otherwise two.
    const QList<Wert> z = zLoesungen();
    if (z.isEmpty()) {
        s.append(QStringLiteral("%1 ist negativ: Für z gibt es keine Lösung, also auch für x nicht.").arg(zahl(d)));
    } else if (z.size() == 1) {
        s.append(QStringLiteral("Die Wurzel ist 0: z = %1 ist die einzige Lösung für z.").arg(z[0].text));
    } else {
        const QString w = demotext::wurzel(d);
        const QString aus = demotext::wurzelAus(d);
        const bool rational = demotext::rationaleWurzel(d).has_value();
        // In the irrational case, "aus = w" is written only when the two texts differ, so a root
        // that cannot be simplified appears once.
        if (rational)
            s.append(QStringLiteral("%1 = %2, also z₁ = %3 − %2 = %4 und z₂ = %3 + %2 = %5.")
                         .arg(aus, w, zahl(-h), z[0].text, z[1].text));
        else
            s.append(QStringLiteral("%1 ist keine rationale Zahl, also z₁ = %2 und z₂ = %3.")
                         .arg(aus == w ? aus : aus + QStringLiteral(" = ") + w, z[0].text, z[1].text));
    }
    const QList<Bruch> zr = zRational();
    // One back-substitution line per z. zr is non-empty only for a rational root, and then zr[i]
    // belongs to z[i].
    for (qsizetype i = 0; i < z.size(); ++i) {
        QString t = QStringLiteral("Rücksubstitution x² = %1: ").arg(z[i].text);
        if (!zr.isEmpty()) {
            if (zr[i] == Bruch(0))
                t += QStringLiteral("x = 0.");
            else if (zr[i].istNegativ())
                t += QStringLiteral("keine Lösung, denn ein Quadrat ist nie negativ.");
            else
                t += QStringLiteral("x = −%1 oder x = %1.").arg(demotext::wurzel(zr[i]));
        } else if (z[i].wert > 0) {
            // Without exact z values the sign is read from the double, and the rounded value is
            // shown next to the exact text.
            t += QStringLiteral("%1 ≈ %2 ist positiv, also x = −√(%1) oder x = √(%1).")
                     .arg(z[i].text, ungefaehr(z[i].wert));
        } else {
            t += QStringLiteral("%1 ≈ %2 ist negativ, und ein Quadrat ist nie negativ: keine Lösung.")
                     .arg(z[i].text, ungefaehr(z[i].wert));
        }
        s.append(t);
    }
    // The count is taken from loesungen(), so the closing word matches the set: z = 0 and z = 4
    // give x = −2, 0, 2 and the word for three.
    s.append(QStringLiteral("%1: %2.").arg(loesungsmenge(), anzahlWort(loesungen().size())));
    return s;
}

Loesungsweg BiquadratischeGleichung::loesungsweg() const
{
    return {loesungsmenge(), {}, schritte()};
}

QStringList BiquadratischeGleichung::zahlen() const
{
    // The numbers in the order of kNamen, as fraction texts such as "-13" or "1/2".
    return {p.text(), q.text()};
}

QList<Antwortfeld> BiquadratischeDemo::eigeneZahlen() const
{
    return {{kNamen[0], QStringLiteral("Faktor vor x², z. B. -13")}, {kNamen[1], QStringLiteral("Zahl ohne x, z. B. 36")}};
}

std::unique_ptr<Beispiel> BiquadratischeDemo::erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const
{
    // Backwards from the solutions z₁, z₂ of z² + pz + q = 0: p = −(z₁ + z₂), q = z₁·z₂. Four, two and no solutions
    // come most often, three a little less, one now and then.
    const bool leicht = schwierigkeit == Schwierigkeit::Leicht;
    const bool schwer = schwierigkeit == Schwierigkeit::Schwer;
    static const int nichtQuadrate[] = {2, 3, 5, 6, 7, 8, 10};
    // A positive z. On easy it is a whole square, so x is whole. Otherwise art 0 draws a
    // non-square from the table, so x stays a root. On hard, art 1 gives an odd square over 4 such
    // as 9/4, so x = ±3/2. Any other art gives a whole square.
    auto positiv = [&]() -> Bruch {
        if (leicht) {
            const int k = zufall.zwischen(1, 4);
            return Bruch(k * k);
        }
        const int art = zufall.ziehe(schwer ? 3 : 4);
        if (art == 0)
            return Bruch(nichtQuadrate[zufall.ziehe(7)]);
        if (schwer && art == 1) {
            const int k = 2 * zufall.zwischen(0, 3) + 1;
            return Bruch(k * k, 4);
        }
        const int k = zufall.zwischen(1, 6);
        return Bruch(k * k);
    };
    // A negative z, halved half the time on hard. Its x² = z has no solution.
    auto negativ = [&]() -> Bruch {
        const Bruch z = -Bruch(zufall.zwischen(1, leicht ? 6 : 9));
        return schwer && zufall.ziehe(2) == 0 ? z / Bruch(2) : z;
    };
    Bruch z1, z2;
    // Out of 20 draws: 0–5 give two distinct positive z (four x). 6–8 leave z₁ at 0 with z₂
    // positive (three). 9–13 give z₂ positive with z₁ either equal to it or negative (two). 14–18
    // give none. 19 gives z₁ = 0 with z₂ negative (only x = 0).
    const int wurf = zufall.ziehe(20);
    if (wurf < 6) {
        z1 = positiv();
        do
            z2 = positiv();
        while (z2 == z1);
    } else if (wurf < 9) {
        z2 = positiv();
    } else if (wurf < 14) {
        z2 = positiv();
        z1 = zufall.ziehe(3) == 0 ? z2 : negativ();
    } else if (wurf < 19) {
        if (zufall.ziehe(2) == 0) {
            z1 = negativ();
            z2 = negativ();
        } else {
            // No solution for z at all: (p/2)² < q.
            const Bruch h = schwer ? Bruch(zufall.zwischen(-5, 5), 2) : Bruch(zufall.zwischen(-3, 3));
            // p = 2h and q = h² + m with m positive make the discriminant h² − q = −m. For
            // example, h = −3 and m = 2 give p = −6 and q = 11.
            return std::make_unique<BiquadratischeGleichung>(h * Bruch(2), h * h + Bruch(zufall.zwischen(1, 9)));
        }
    } else {
        z2 = negativ();
    }
    // Vieta: z₁ = 4 and z₂ = 9 give p = −13 and q = 36.
    return std::make_unique<BiquadratischeGleichung>(-(z1 + z2), z1 * z2);
}

std::variant<std::unique_ptr<Beispiel>, QString> BiquadratischeDemo::ausZahlen(const QStringList &zahlen) const
{
    // An error text from reading is handed back as it is. Otherwise the two fractions are p and q,
    // in the order of kNamen.
    auto werte = demotext::leseZahlen(zahlen, kNamen, 2000, 16);
    if (auto *fehler = std::get_if<QString>(&werte))
        return *fehler;
    const QList<Bruch> &w = std::get<QList<Bruch>>(werte);
    return std::make_unique<BiquadratischeGleichung>(w[0], w[1]);
}
