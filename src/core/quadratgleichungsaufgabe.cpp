// SPDX-License-Identifier: GPL-3.0-or-later
#include "quadratgleichungsaufgabe.h"

#include "eingabeform.h"
#include "zahlen.h"

QuadratgleichungsAufgabe QuadratgleichungsAufgabe::erzeuge(Zufall &zufall, Schwierigkeit stufe)
{
    // The numbers stay those of the solutions: small ones to start with; at "schwer" the equation is multiplied by a
    // factor, which the pupil divides out first (one more step, and numbers the size of mittel's).
    const std::int32_t groesste = stufe == Schwierigkeit::Leicht ? 5 : stufe == Schwierigkeit::Schwer ? 10 : 15;
    QuadratgleichungsAufgabe a;
    a.p = zufall.zwischen(1, groesste);
    a.q = zufall.zwischen(1, groesste);
    a.minus = zufall.zwischen(0, 1) == 1;
    if (stufe == Schwierigkeit::Schwer)
        a.faktor = zufall.zwischen(2, 4);
    return a;
}

QString QuadratgleichungsAufgabe::gleichung() const
{
    // Without a factor the text is the drill's long-standing one, "x² - 6x + 9 = 4".
    const QString vorne = faktor == 1 ? QString() : num::decimalText(faktor);
    return vorne + (minus ? QStringLiteral("x² - ") : QStringLiteral("x² + ")) + num::decimalText(2 * p * faktor)
         + QStringLiteral("x + ") + num::decimalText(p * p * faktor) + QStringLiteral(" = ")
         + num::decimalText(q * q * faktor);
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

namespace {

// A number in a worked step, with the typographic minus of the board.
QString zahl(std::int64_t wert)
{
    return wert < 0 ? QStringLiteral("−") + num::decimalText(-wert) : num::decimalText(wert);
}

QString klammer(std::int64_t wert)
{
    return wert < 0 ? QStringLiteral("(") + zahl(wert) + QStringLiteral(")") : zahl(wert);
}

// " + 5", " − 16", or nothing for 0: a term after the first.
QString summand(std::int64_t wert, const QString &variable = QString())
{
    if (wert == 0)
        return QString();
    return (wert < 0 ? QStringLiteral(" − ") : QStringLiteral(" + ")) + num::decimalText(wert < 0 ? -wert : wert)
         + variable;
}

// Blanks at the ends of a typed text are shown between quotation marks, else they would not be seen.
QString wieGetippt(const QString &text)
{
    return text == text.trimmed() ? text : QStringLiteral("„") + text + QStringLiteral("“");
}

} // namespace

std::optional<QString> QuadratgleichungsAufgabe::formhinweis(const QString &a, const QString &b) const
{
    if (!gestellt() || (a == x1() && b == x2()))
        return std::nullopt;
    const auto va = eingabeform::lies(a);
    const auto vb = eingabeform::lies(b);
    if (!va || !vb)
        return std::nullopt;
    const Bruch w1(minus ? p - q : -q - p);
    const Bruch w2(minus ? p + q : q - p);
    if (*va == w1 && *vb == w2) {
        if (a != x1())
            return eingabeform::hinweistext(x1(), wieGetippt(a));
        return eingabeform::hinweistext(x2(), wieGetippt(b));
    }
    if (*va == w2 && *vb == w1)
        return QStringLiteral("Richtig gerechnet – schreibe x₁ = %1 und x₂ = %2.").arg(x1(), x2());
    return std::nullopt;
}

Loesungsweg QuadratgleichungsAufgabe::loesungsweg() const
{
    Loesungsweg weg;
    if (!gestellt())
        return weg;
    // (x ∓ p)² = q² is x² ∓ 2p·x + p² − q² = 0: the p-q formula's p and q (named pp and qq here).
    const std::int64_t pp = minus ? -2 * std::int64_t{p} : 2 * std::int64_t{p};
    const std::int64_t qq = std::int64_t{p} * p - std::int64_t{q} * q;
    const std::int64_t mitte = -pp / 2;
    const std::int64_t diskriminante = mitte * mitte - qq;
    const std::int64_t wurzel = q;

    if (faktor != 1)
        weg.schritte << QStringLiteral("Erst durch den Faktor %1 vor x² teilen – jede Zahl der Gleichung: %2 wird zu "
                                       "x²%3%4 = %5.")
                            .arg(num::decimalText(faktor), gleichung(), summand(pp, QStringLiteral("x")),
                                 summand(std::int64_t{p} * p), num::decimalText(std::int64_t{q} * q));
    weg.schritte << QStringLiteral("Normalform x² + px + q = 0: %1 auf die linke Seite: x²%2%3 − %4 = 0, also x²%2%5 = 0.")
                        .arg(num::decimalText(std::int64_t{q} * q), summand(pp, QStringLiteral("x")),
                             summand(std::int64_t{p} * p), num::decimalText(std::int64_t{q} * q), summand(qq));
    weg.schritte << QStringLiteral("Abgelesen: p = %1 und q = %2.").arg(zahl(pp), zahl(qq));
    weg.schritte << QStringLiteral("p-q-Formel: x₁,₂ = −p/2 ± √((p/2)² − q)");
    weg.schritte << QStringLiteral("Eingesetzt: x₁,₂ = −%1/2 ± √((%2/2)² − %3) = %4 ± √(%5 − %3)")
                        .arg(klammer(pp), zahl(pp), klammer(qq), zahl(mitte), num::decimalText(mitte * mitte));
    if (diskriminante > 0) {
        weg.schritte << QStringLiteral("Diskriminante: D = (p/2)² − q = %1 − %2 = %3 > 0, also zwei Lösungen; √%3 = %4.")
                            .arg(num::decimalText(mitte * mitte), klammer(qq), num::decimalText(diskriminante),
                                 num::decimalText(wurzel));
        weg.schritte << QStringLiteral("x₁ = %1 − %2 = %3 und x₂ = %1 + %2 = %4; die kleinere Lösung kommt zuerst.")
                            .arg(zahl(mitte), num::decimalText(wurzel), zahl(mitte - wurzel), zahl(mitte + wurzel));
    } else {
        // q = 0 would make the one solution a double one; the drill never draws it, but the steps stay true.
        weg.schritte << QStringLiteral("Diskriminante: D = (p/2)² − q = %1 − %2 = 0, also genau eine Lösung x = %3; "
                                       "sie gehört in beide Kästchen.")
                            .arg(num::decimalText(mitte * mitte), klammer(qq), zahl(mitte));
    }
    weg.antwort = QStringLiteral("x₁ = %1; x₂ = %2").arg(x1(), x2());
    weg.eingaben = {{QStringLiteral("x₁"), x1()}, {QStringLiteral("x₂"), x2()}};
    return weg;
}
