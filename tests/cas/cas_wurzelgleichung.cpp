// SPDX-License-Identifier: GPL-3.0-or-later
// Writes random radical equations of the demonstration (every level, and from random own numbers) with what the
// program works out: the candidates of the squared equation, which of them the check in the original equation keeps,
// and the solution set. cas_wurzelgleichung.py recomputes them with SymPy.
//
//   murvantel_cas_wurzelgleichung <seed> <examples per level>
#include "wurzelgleichung.h"
#include "zufall.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <cstdlib>

namespace {

// Renders a fraction as a SymPy Rational so the checking script computes with exact numbers and
// not floats; for example 3/4 becomes "Rational(3,4)", and a sign sits in the numerator as Bruch
// keeps it there.
QString sympy(const Bruch &b)
{
    return QStringLiteral("Rational(%1,%2)").arg(b.zaehler()).arg(b.nenner());
}

// Writes the number as rational part plus factor times the square root of the radicand. For
// example 5/2 − 3/2·√5 becomes "Rational(5,2)+Rational(-3,2)*sqrt(5)". The two-string arg fills %1
// and %2 in one pass, then the last arg fills %3.
QString sympy(const demorechnung::Wurzelzahl &w)
{
    return QStringLiteral("%1+%2*sqrt(%3)").arg(sympy(w.rational), sympy(w.faktor)).arg(w.radikand);
}

// Emits one JSON record per equation with the coefficients a, b, m and c in exact form. Each
// candidate carries its exact value, its display text and whether the check kept it, followed by
// the solution set, the answer, the task and the steps; herkunft holds the level name or "eigene".
void schreibe(const Wurzelgleichung &g, const QString &herkunft)
{
    QJsonArray kand;
    for (const Wurzelgleichung::Kandidat &k : g.kandidaten())
        kand.append(QJsonObject{{"x", sympy(k.x)}, {"text", k.x.text()}, {"loesung", k.loesung}});
    const QJsonObject zeile{{"herkunft", herkunft},
                            {"a", sympy(g.a())},
                            {"b", sympy(g.b())},
                            {"m", sympy(g.m())},
                            {"c", sympy(g.c())},
                            {"kandidaten", kand},
                            {"L", g.loesungsmenge()},
                            {"antwort", g.loesungsweg().antwort},
                            {"aufgabe", g.aufgabe()},
                            {"schritte", QJsonArray::fromStringList(g.schritte())}};
    // Compact output keeps each record on a single line, so every printed line is exactly one
    // example.
    std::printf("%s\n", QJsonDocument(zeile).toJson(QJsonDocument::Compact).constData());
}

// Draws an integer from −9 to 9, and when ziehe(4) gives 0 it turns it into a fraction with
// denominator 2 to 4. For example n = −6 and denominator 4 give "-6/4", and n = 0 can give "0/3".
QString zufallsZahl(Zufall &z)
{
    const int n = z.zwischen(-9, 9);
    return z.ziehe(4) == 0 ? QStringLiteral("%1/%2").arg(n).arg(z.zwischen(2, 4)) : QString::number(n);
}

} // namespace

int main(int argc, char *argv[])
{
    // strtoull yields 0 for text that is not a number, and atoi yields 0 there too, in which case
    // the loop writes nothing.
    const std::uint64_t keim = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
    const int anzahl = argc > 2 ? std::atoi(argv[2]) : 200;
    Uhrzufall zufall(keim);
    const WurzelgleichungsDemo demo;
    for (int i = 0; i < anzahl; ++i) {
        // Each round writes one example of every level and then one from own numbers, so the
        // levels come interleaved in the output.
        for (const auto s : {Schwierigkeit::Leicht, Schwierigkeit::Mittel, Schwierigkeit::Schwer}) {
            const auto b = demo.erzeuge(zufall, s);
            // The reference dynamic_cast throws std::bad_cast if the demo returns some other
            // Beispiel, which stops the run instead of writing wrong data.
            schreibe(dynamic_cast<const Wurzelgleichung &>(*b), schwierigkeit::name(s));
        }
        // The third own number is taken from this fixed list of six values, which includes 0, a
        // negative value and fractions.
        static const QString steigungen[] = {QStringLiteral("1"), QStringLiteral("-1"), QStringLiteral("0"),
                                             QStringLiteral("2"), QStringLiteral("1/2"), QStringLiteral("-3/2")};
        const QStringList eigene{zufallsZahl(zufall), zufallsZahl(zufall), steigungen[zufall.ziehe(6)],
                                 zufallsZahl(zufall)};
        auto ergebnis = demo.ausZahlen(eigene);
        // ausZahlen yields either an example or a refusal text; refused numbers are skipped, so
        // only accepted examples are written.
        if (auto *g = std::get_if<std::unique_ptr<Beispiel>>(&ergebnis))
            schreibe(dynamic_cast<const Wurzelgleichung &>(**g), QStringLiteral("eigene"));
    }
    return 0;
}
