// SPDX-License-Identifier: GPL-3.0-or-later
// Writes random examples of the polynomial division demonstration with what it shows, one JSON object a line, for
// cas_polynomdivision.py to recompute: quotient, remainder, the written rows and every step.
//
//   murvantel_cas_polynomdivision <seed> <examples per level>
#include "polynomdivision.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <cstdlib>

namespace {

// Writes each coefficient as its fraction text, in the order the list holds it. The
// Polynomdivision lists decide which end is the highest power.
QJsonArray koeffizienten(const QList<Bruch> &p)
{
    QJsonArray a;
    for (const Bruch &k : p)
        a.append(k.text());
    return a;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::uint64_t keim = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
    const int anzahl = argc > 2 ? std::atoi(argv[2]) : 100;
    // One generator feeds all three levels in turn, so the seed and the count together fix every
    // example.
    Uhrzufall zufall(keim);
    const PolynomdivisionsDemo demo;
    // The levels form the outer loop, so the output comes grouped by level, leicht first.
    for (const Schwierigkeit stufe : {Schwierigkeit::Leicht, Schwierigkeit::Mittel, Schwierigkeit::Schwer})
        for (int i = 0; i < anzahl; ++i) {
            const auto b = demo.erzeuge(zufall, stufe);
            const auto &d = dynamic_cast<const Polynomdivision &>(*b);
            // Rebuilds the example from its own numbers. "ausZahlenGleich" is true only when the
            // result holds a Beispiel and that Beispiel's steps equal the original ones. Any other
            // alternative of the variant gives false.
            auto wieder = demo.ausZahlen(d.zahlen());
            // The level is written as the integer value of Schwierigkeit, not as its name.
            QJsonObject zeile{{"dividend", koeffizienten(d.dividend)},
                              {"divisor", koeffizienten(d.divisor)},
                              {"stufe", static_cast<int>(stufe)},
                              {"zahlen", QJsonArray::fromStringList(d.zahlen())},
                              {"quotient", koeffizienten(d.quotient())},
                              {"rest", koeffizienten(d.rest())},
                              {"ergebnis", d.ergebnis()},
                              {"schema", QJsonArray::fromStringList(d.schema())},
                              {"schritte", QJsonArray::fromStringList(d.schritte())},
                              {"loesungsweg", QJsonArray::fromStringList(d.loesungsweg().schritte)},
                              {"ausZahlenGleich", std::holds_alternative<std::unique_ptr<Beispiel>>(wieder)
                                                      && std::get<std::unique_ptr<Beispiel>>(wieder)->schritte()
                                                             == d.schritte()}};
            // Compact JSON makes one line per example. main has no return statement, so it ends
            // with status 0.
            std::printf("%s\n", QJsonDocument(zeile).toJson(QJsonDocument::Compact).constData());
        }
}
