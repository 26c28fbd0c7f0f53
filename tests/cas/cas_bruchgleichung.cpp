// SPDX-License-Identifier: GPL-3.0-or-later
// Writes random fractional equations of the demonstration (every level, and from random own numbers) with what the
// program works out: the excluded values, the equation after multiplying, the candidates, which of them are thrown
// out, and the solution set. cas_bruchgleichung.py recomputes them with SymPy.
//
//   murvantel_cas_bruchgleichung <seed> <examples per level>
#include "bruchgleichung.h"
#include "zufall.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <cstdlib>

namespace {

// Writes a fraction as SymPy source, so the checker computes exactly instead of in floating point:
// 3/4 becomes Rational(3,4).
QString sympy(const Bruch &b)
{
    return QStringLiteral("Rational(%1,%2)").arg(b.zaehler()).arg(b.nenner());
}

// A number of the form rational + factor·√radicand, e.g. Rational(1,2)+Rational(3,1)*sqrt(5) for
// 1/2 + 3√5.
QString sympy(const demorechnung::Wurzelzahl &w)
{
    return QStringLiteral("%1+%2*sqrt(%3)").arg(sympy(w.rational), sympy(w.faktor)).arg(w.radikand);
}

void schreibe(const Bruchgleichung &g, const QString &herkunft)
{
    QJsonArray aus, v, kand;
    for (const Bruch &b : g.ausgeschlossen())
        aus.append(sympy(b));
    for (const Bruch &b : g.vereinfacht())
        v.append(sympy(b));
    // Each candidate carries its exact value, its displayed text and the program's verdict on
    // whether it belongs to the solution.
    for (const Bruchgleichung::Kandidat &k : g.kandidaten())
        kand.append(QJsonObject{{"x", sympy(k.x)}, {"text", k.x.text()}, {"loesung", k.loesung}});
    // Indexed by the integer value of art(), so these three names must stay in the order of that
    // enum.
    static const char *const arten[] = {"kandidaten", "widerspruch", "alle"};
    const QJsonObject zeile{{"herkunft", herkunft},
                            {"u", QJsonArray{sympy(g.u().x), sympy(g.u().zahl)}},
                            {"c", sympy(g.c())},
                            {"a", sympy(g.a())},
                            {"b", sympy(g.b())},
                            {"ausgeschlossen", aus},
                            {"vereinfacht", v},
                            {"art", arten[static_cast<int>(g.art())]},
                            {"kandidaten", kand},
                            {"D", g.definitionsmenge()},
                            {"L", g.loesungsmenge()},
                            {"antwort", g.loesungsweg().antwort},
                            {"aufgabe", g.aufgabe()},
                            {"schritte", QJsonArray::fromStringList(g.schritte())}};
    std::printf("%s\n", QJsonDocument(zeile).toJson(QJsonDocument::Compact).constData());
}

QString zufallsZahl(Zufall &z)
{
    // Whole numbers mostly, now and then a fraction.
    const int n = z.zwischen(-9, 9);
    // For n = −3 and a denominator of 2 this gives "-3/2"; otherwise the whole number alone, such
    // as "-3".
    return z.ziehe(4) == 0 ? QStringLiteral("%1/%2").arg(n).arg(z.zwischen(2, 4)) : QString::number(n);
}

} // namespace

int main(int argc, char *argv[])
{
    const std::uint64_t keim = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
    const int anzahl = argc > 2 ? std::atoi(argv[2]) : 200;
    Uhrzufall zufall(keim);
    const BruchgleichungsDemo demo;
    // Each round writes one equation per level and, when the program accepts the numbers, one
    // equation from random own numbers.
    for (int i = 0; i < anzahl; ++i) {
        for (const auto s : {Schwierigkeit::Leicht, Schwierigkeit::Mittel, Schwierigkeit::Schwer}) {
            const auto b = demo.erzeuge(zufall, s);
            // The level's name is written as the origin, so the checker can tell the three levels
            // apart.
            schreibe(dynamic_cast<const Bruchgleichung &>(*b), schwierigkeit::name(s));
        }
        // Numerator texts for own input, picked by the draw on the next line; the three numbers
        // after it are made by zufallsZahl.
        static const QString zaehler[] = {QStringLiteral("x"), QStringLiteral("2x"), QStringLiteral("-x + 1"),
                                          QStringLiteral("3"), QStringLiteral("x - 2"), QStringLiteral("1/2x")};
        const QStringList eigene{zaehler[zufall.ziehe(6)], zufallsZahl(zufall), zufallsZahl(zufall),
                                 zufallsZahl(zufall)};
        auto ergebnis = demo.ausZahlen(eigene);
        // ausZahlen returns either an example or something else; only an accepted example is
        // written, so rejected numbers leave no line.
        if (auto *g = std::get_if<std::unique_ptr<Beispiel>>(&ergebnis))
            schreibe(dynamic_cast<const Bruchgleichung &>(**g), QStringLiteral("eigene"));
    }
    return 0;
}
