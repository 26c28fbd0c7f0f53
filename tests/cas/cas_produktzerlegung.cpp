// SPDX-License-Identifier: GPL-3.0-or-later
// Writes random examples of the factorising demonstration with what it shows, one JSON object a line, for
// cas_produktzerlegung.py to recompute: the roots, the factorisation, Vieta's sums and products, and every step.
//
//   murvantel_cas_produktzerlegung <seed> <examples per level>
#include "produktzerlegung.h"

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
    const ProduktzerlegungsDemo demo;
    for (const Schwierigkeit stufe : {Schwierigkeit::Leicht, Schwierigkeit::Mittel, Schwierigkeit::Schwer})
        for (int i = 0; i < anzahl; ++i) {
            const auto b = demo.erzeuge(zufall, stufe);
            const auto &p = dynamic_cast<const Produktzerlegung &>(*b);
            static const char *const arten[] = {"zwei", "doppelt", "irrational", "keine"};
            QJsonObject z{{"zahlen", QJsonArray::fromStringList(p.zahlen())},
                          {"art", arten[static_cast<int>(p.art())]},
                          {"stufe", static_cast<int>(stufe)},
                          {"term", p.term()},
                          {"produkt", p.produkt()},
                          {"antwort", p.loesungsweg().antwort},
                          {"schritte", QJsonArray::fromStringList(p.schritte())}};
            if (const auto n = p.nullstellen())
                z.insert("nullstellen", QJsonArray{n->first.text(), n->second.text()});
            auto wieder = demo.ausZahlen(p.zahlen());
            z.insert("ausZahlenGleich", std::holds_alternative<std::unique_ptr<Beispiel>>(wieder)
                                            && std::get<std::unique_ptr<Beispiel>>(wieder)->schritte() == p.schritte());
            std::printf("%s\n", QJsonDocument(z).toJson(QJsonDocument::Compact).constData());
        }
}
