// SPDX-License-Identifier: GPL-3.0-or-later
// Writes random examples of the biquadratic demonstration with what it shows, one JSON object a line, for
// cas_biquadratisch.py to recompute: the solutions for z, the solution set for x, and every step.
//
//   murvantel_cas_biquadratisch <seed> <examples per level>
#include "biquadratisch.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    const std::uint64_t keim = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
    const int anzahl = argc > 2 ? std::atoi(argv[2]) : 100;
    Uhrzufall zufall(keim);
    const BiquadratischeDemo demo;
    for (const Schwierigkeit stufe : {Schwierigkeit::Leicht, Schwierigkeit::Mittel, Schwierigkeit::Schwer})
        for (int i = 0; i < anzahl; ++i) {
            const auto b = demo.erzeuge(zufall, stufe);
            const auto &g = dynamic_cast<const BiquadratischeGleichung &>(*b);
            QJsonArray z, x;
            for (const auto &w : g.zLoesungen())
                z.append(w.text);
            for (const auto &w : g.loesungen())
                x.append(w.text);
            auto wieder = demo.ausZahlen(g.zahlen());
            QJsonObject zeile{{"zahlen", QJsonArray::fromStringList(g.zahlen())},
                              {"stufe", static_cast<int>(stufe)},
                              {"aufgabe", g.aufgabe()},
                              {"z", z},
                              {"x", x},
                              {"menge", g.loesungsmenge()},
                              {"antwort", g.loesungsweg().antwort},
                              {"schritte", QJsonArray::fromStringList(g.schritte())},
                              {"ausZahlenGleich", std::holds_alternative<std::unique_ptr<Beispiel>>(wieder)
                                                      && std::get<std::unique_ptr<Beispiel>>(wieder)->schritte()
                                                             == g.schritte()}};
            std::printf("%s\n", QJsonDocument(zeile).toJson(QJsonDocument::Compact).constData());
        }
}
