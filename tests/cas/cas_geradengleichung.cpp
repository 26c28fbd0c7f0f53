// SPDX-License-Identifier: GPL-3.0-or-later
// Writes random line-equation tasks of every level with what the program expects, one JSON object a line, for
// cas_geradengleichung.py to recompute with SymPy: the two points, m and c, every slope text the check takes, the
// intermediate values of the worked solution (Δx, Δy, m·x of the left point, the check with the right point), the
// answer line, and what the check says to the worked solution's own answer and to a wrong one.
//
//   murvantel_cas_geradengleichung <seed> <tasks per level>
#include "geradengleichung.h"
#include "zufall.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <cstdlib>

namespace {

QJsonArray punkt(const BruchPunkt &p)
{
    return QJsonArray{p.x.text(), p.y.text()};
}

} // namespace

int main(int argc, char *argv[])
{
    const std::uint64_t keim = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
    const int anzahl = argc > 2 ? std::atoi(argv[2]) : 200;
    Uhrzufall zufall(keim);
    const GeradengleichungsThema thema;
    const std::pair<Schwierigkeit, const char *> stufen[] = {
        {Schwierigkeit::Leicht, "leicht"}, {Schwierigkeit::Mittel, "mittel"}, {Schwierigkeit::Schwer, "schwer"}};
    for (int i = 0; i < anzahl; ++i)
        for (const auto &[stufe, name] : stufen) {
            const auto aufgabe = thema.erzeuge(zufall, stufe);
            const auto &a = dynamic_cast<const GeradengleichungsAufgabe &>(*aufgabe);
            const Loesungsweg weg = a.loesungsweg();
            const Bruch dx = a.rechts().x - a.links().x, dy = a.rechts().y - a.links().y;
            const Pruefung richtig = a.pruefe({weg.eingaben[0].text, weg.eingaben[1].text}, -1);
            const Pruefung falsch = a.pruefe({(a.steigung() + Bruch(1)).text(), weg.eingaben[1].text}, -1);
            const QJsonObject zeile{
                {"stufe", name},
                {"art", a.art() == GeradengleichungsAufgabe::Art::Gitterpunkte ? "gitterpunkte" : "koordinaten"},
                {"rand", GeradengleichungsAufgabe::kRand},
                {"p", punkt(a.p())},
                {"q", punkt(a.q())},
                {"m", a.steigung().text()},
                {"c", a.achsenabschnitt().text()},
                {"formen", QJsonArray::fromStringList(a.steigungsformen())},
                {"dx", dx.text()},
                {"dy", dy.text()},
                {"produktLinks", (a.steigung() * a.links().x).text()},
                {"probeRechts", (a.steigung() * a.rechts().x + a.achsenabschnitt()).text()},
                {"antwort", weg.antwort},
                {"eingaben", QJsonArray{weg.eingaben[0].text, weg.eingaben[1].text}},
                {"schritte", QJsonArray::fromStringList(weg.schritte)},
                {"urteilRichtig", richtig.meldung},
                {"urteilFalsch", falsch.meldung},
            };
            std::printf("%s\n", QJsonDocument(zeile).toJson(QJsonDocument::Compact).constData());
        }
    return 0;
}
