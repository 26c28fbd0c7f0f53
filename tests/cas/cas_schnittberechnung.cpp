// SPDX-License-Identifier: GPL-3.0-or-later
// Writes random examples of the line-intersection demonstration with what it shows, one JSON object a line, for
// cas_schnittberechnung.py to recompute: the lines, where they meet, and every step.
//
//   murvantel_cas_schnittberechnung <seed> <examples per level>
#include "schnittberechnung.h"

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
    const SchnittberechnungsDemo demo;
    for (const Schwierigkeit stufe : {Schwierigkeit::Leicht, Schwierigkeit::Mittel, Schwierigkeit::Schwer})
        for (int i = 0; i < anzahl; ++i) {
            const auto b = demo.erzeuge(zufall, stufe);
            const auto &s = dynamic_cast<const Schnittberechnung &>(*b);
            static const char *const lagen[] = {"schnittpunkt", "parallel", "identisch"};
            QJsonObject z{{"zahlen", QJsonArray::fromStringList(s.zahlen())},
                          {"lage", lagen[static_cast<int>(s.lage())]},
                          {"ergebnis", s.ergebnis()},
                          {"aufgabe", s.aufgabe()},
                          {"schritte", QJsonArray::fromStringList(s.schritte())}};
            if (s.lage() == Schnittberechnung::Lage::Schnittpunkt)
                z.insert("s", QJsonArray{s.x().text(), s.y().text()});
            // The same example again from its numbers, as the pupil would type them.
            auto wieder = demo.ausZahlen(s.zahlen());
            z.insert("ausZahlenGleich", std::holds_alternative<std::unique_ptr<Beispiel>>(wieder)
                                            && std::get<std::unique_ptr<Beispiel>>(wieder)->schritte() == s.schritte());
            std::printf("%s\n", QJsonDocument(z).toJson(QJsonDocument::Compact).constData());
        }
}
