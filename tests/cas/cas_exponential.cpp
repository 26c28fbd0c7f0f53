// SPDX-License-Identifier: GPL-3.0-or-later
// Writes random exponential tasks of the parabola window at every level, one JSON object a line, for
// cas_exponential.py: the start value and base the program expects, the pixel rows its drawn graph takes at the
// columns x = −1, 0 and 1, the grid points its worked solution marks and the function it answers with.
//
//   murvantel_cas_exponential <seed> <tasks per level>
#include "parabelaufgabe.h"
#include "zufall.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cstdio>
#include <cstdlib>

namespace {

// The row the graph is drawn at in a pixel column, or null where it is not drawn.
QJsonValue zeileIn(const QList<QLine> &graph, int spalte)
{
    for (const QLine &l : graph) {
        if (l.x2() == spalte)
            return l.y2();
        if (l.x1() == spalte)
            return l.y1();
    }
    return QJsonValue::Null;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::uint64_t keim = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
    const int anzahl = argc > 2 ? std::atoi(argv[2]) : 400;
    Uhrzufall zufall(keim);
    for (const Schwierigkeit stufe : {Schwierigkeit::Leicht, Schwierigkeit::Mittel, Schwierigkeit::Schwer}) {
        for (int i = 0; i < anzahl; ++i) {
            const ParabelAufgabe a = ParabelAufgabe::erzeugeExponential(zufall, stufe);
            const auto s = a.erwartet(false, false);
            QJsonArray texte;
            for (const int k : a.kaesten(false))
                texte.append(s[std::size_t(k)]);
            const QList<QLine> graph = a.graph(false, false);
            QJsonArray marken;
            for (const QPoint &p : a.markierungen(false))
                marken.append(QJsonArray{p.x(), p.y()});
            const QPoint kreuz = a.achsenkreuz();
            const Loesungsweg weg = a.loesungsweg(false, false);
            QJsonArray eingaben;
            for (const auto &e : weg.eingaben)
                eingaben.append(e.text);
            std::printf("%s\n", QJsonDocument(QJsonObject{
                                                  {"stufe", schwierigkeit::name(stufe)},
                                                  {"kaesten", texte},
                                                  {"achsenkreuz", QJsonArray{kreuz.x(), kreuz.y()}},
                                                  {"zeilen", QJsonObject{{"-1", zeileIn(graph, kreuz.x() - 30)},
                                                                         {"0", zeileIn(graph, kreuz.x())},
                                                                         {"1", zeileIn(graph, kreuz.x() + 30)}}},
                                                  {"markierungen", marken},
                                                  {"antwort", weg.antwort},
                                                  {"eingaben", eingaben},
                                              })
                                    .toJson(QJsonDocument::Compact)
                                    .constData());
        }
    }
    return 0;
}
