// SPDX-License-Identifier: GPL-3.0-or-later
// Writes random linear inequalities of the demonstration (every level, and from random own terms) with what the program
// works out: whether the sign turns, the bound with its side and whether it belongs to the set, and the solution set
// as an interval. cas_ungleichung.py recomputes them with SymPy.
//
//   murvantel_cas_ungleichung <seed> <examples per level>
#include "lineareungleichung.h"
#include "zufall.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <cstdlib>

namespace {

// Writes a fraction as a SymPy constructor so the Python side can evaluate it exactly. For
// example, numerator 3 and denominator 4 give "Rational(3,4)".
QString sympy(const Bruch &b)
{
    return QStringLiteral("Rational(%1,%2)").arg(b.zaehler()).arg(b.nenner());
}

// Prints one inequality as a compact JSON line. "herkunft" records the level name, or "eigene" for
// a term built here.
void schreibe(const LineareUngleichung &u, const QString &herkunft)
{
    // Indexed by the integer value of u.art(), so the order of these names must follow that
    // enumeration.
    static const char *const arten[] = {"bleibt", "dreht", "alle", "keine"};
    // The ray is optional and is written as null when zahlenstrahl returns none. When present, it
    // carries the bound, its direction and whether the bound belongs to the set.
    const auto strahl = u.zahlenstrahl();
    const QStringList schritte = u.schritte();
    const QJsonObject zeile{
        {"herkunft", herkunft},
        {"a", sympy(u.a())},
        {"b", sympy(u.b())},
        {"zeichen", LineareUngleichung::zeichenText(u.zeichen())},
        {"c", sympy(u.c())},
        {"d", sympy(u.d())},
        {"art", arten[static_cast<int>(u.art())]},
        {"hauptnenner", qint64(u.hauptnenner())},
        {"strahl", strahl ? QJsonValue(QJsonObject{{"grenze", sympy(strahl->grenze)},
                                                   {"nachRechts", strahl->nachRechts},
                                                   {"eingeschlossen", strahl->eingeschlossen}})
                          : QJsonValue()},
        {"L", u.loesungsmenge()},
        {"antwort", u.loesungsweg().antwort},
        {"zahlen", QJsonArray::fromStringList(u.zahlen())},
        {"aufgabe", u.aufgabe()},
        {"schritte", QJsonArray::fromStringList(schritte)}};
    std::printf("%s\n", QJsonDocument(zeile).toJson(QJsonDocument::Compact).constData());
}

// Builds a random term of the form "px + q". Each number is drawn from −9 to 9 and becomes a
// fraction over 2 to 6 when ziehe(4) returns 0. For example, 2 and −3/5 give "2x + -3/5", which
// the replace turns into "2x - 3/5". A coefficient of 0 stays as "0x".
QString zufallsTerm(Zufall &z)
{
    const auto zahl = [&z] {
        const int n = z.zwischen(-9, 9);
        return z.ziehe(4) == 0 ? QStringLiteral("%1/%2").arg(n).arg(z.zwischen(2, 6)) : QString::number(n);
    };
    return QStringLiteral("%1x + %2").arg(zahl(), zahl()).replace(QStringLiteral("+ -"), QStringLiteral("- "));
}

} // namespace

int main(int argc, char *argv[])
{
    const std::uint64_t keim = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
    const int anzahl = argc > 2 ? std::atoi(argv[2]) : 200;
    Uhrzufall zufall(keim);
    const UngleichungsDemo demo;
    static const QString zeichen[] = {QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                                      QStringLiteral(">="), QStringLiteral("≤"), QStringLiteral("≥")};
    // Each pass writes one line per level and then at most one line built from random own terms.
    for (int i = 0; i < anzahl; ++i) {
        for (const auto s : {Schwierigkeit::Leicht, Schwierigkeit::Mittel, Schwierigkeit::Schwer}) {
            const auto b = demo.erzeuge(zufall, s);
            schreibe(dynamic_cast<const LineareUngleichung &>(*b), schwierigkeit::name(s));
        }
        // The sign is drawn from six spellings, ASCII and Unicode, so the parser of ausZahlen sees
        // all of them.
        const QStringList eigene{zufallsTerm(zufall), zeichen[zufall.ziehe(6)], zufallsTerm(zufall)};
        auto ergebnis = demo.ausZahlen(eigene);
        // Only input that ausZahlen turns into a Beispiel is written. Rejected terms leave no
        // line, so the count of "eigene" lines can be below the requested number.
        if (auto *g = std::get_if<std::unique_ptr<Beispiel>>(&ergebnis))
            schreibe(dynamic_cast<const LineareUngleichung &>(**g), QStringLiteral("eigene"));
    }
    return 0;
}
