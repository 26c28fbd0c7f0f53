// SPDX-License-Identifier: GPL-3.0-or-later
// Writes random systems of two linear equations, for every method and difficulty, with everything the program
// expects of them: the equations as shown, the kind of solution set, x and y, the key equation of the method (as the
// worked solution types it), the factors of the adding method, the worked solution's steps and the program's own
// verdict on the worked answer. One JSON object a line, for cas_gleichungssystem.py to recompute with SymPy.
//
//   murvantel_cas_gleichungssystem <seed> <tasks per method, difficulty and kind of solution set>
#include "gleichungssystem.h"
#include "zufall.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <cstdlib>

namespace {

QJsonArray bruch(const Bruch &b)
{
    return QJsonArray{qint64(b.zaehler()), qint64(b.nenner())};
}

QString variable(Variable v)
{
    return variablenname(v);
}

} // namespace

int main(int argc, char *argv[])
{
    const std::uint64_t keim = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
    const int anzahl = argc > 2 ? std::atoi(argv[2]) : 100;
    Uhrzufall zufall(keim);

    const std::pair<Verfahren, const char *> verfahren[] = {
        {Verfahren::Gleichsetzen, "gleichsetzen"}, {Verfahren::Addieren, "addieren"}, {Verfahren::Einsetzen, "einsetzen"}};
    const Schwierigkeit stufen[] = {Schwierigkeit::Leicht, Schwierigkeit::Mittel, Schwierigkeit::Schwer};
    for (const auto &[v, name] : verfahren) {
        const GleichungssystemThema thema(v);
        for (const Schwierigkeit s : stufen) {
            for (int i = 0; i < 3 * anzahl; ++i) {
                // `anzahl` tasks of each kind of solution set the method and difficulty make: new tasks are drawn
                // until one of the wanted kind comes, and a kind that does not come in 500 draws is not made.
                const auto gewollt = static_cast<Gleichungssystem::Art>(i % 3);
                std::unique_ptr<Gleichungssystem> a;
                for (int versuch = 0; versuch < 500 && (!a || a->art() != gewollt); ++versuch)
                    a = thema.system(zufall, s);
                if (a->art() != gewollt)
                    continue;
                QJsonArray zeilen;
                for (int z = 0; z < 2; ++z) {
                    const Systemzeile &zeile = a->zeile(z);
                    zeilen.append(QJsonObject{{"a", bruch(zeile.a)},
                                              {"b", bruch(zeile.b)},
                                              {"c", bruch(zeile.c)},
                                              {"aufgeloest", zeile.aufgeloest},
                                              {"nach", variable(zeile.nach)},
                                              {"text", zeile.text()}});
                }
                const Loesungsweg weg = a->loesungsweg();
                QStringList eingaben;
                for (const Loesungsweg::Eingabe &e : weg.eingaben)
                    eingaben << e.text;
                const Pruefung p = a->pruefe(eingaben, a->richtigeWahl());
                const LineareGleichung g = a->zwischengleichungsWert();
                QJsonObject zeile{{"verfahren", name},
                                  {"stufe", schwierigkeit::name(s)},
                                  {"zeilen", zeilen},
                                  {"bleibt", variable(a->bleibt())},
                                  {"quelle", a->quelle()},
                                  {"faktoren", QJsonArray{bruch(a->faktoren()[0]), bruch(a->faktoren()[1])}},
                                  {"art", static_cast<int>(a->art())},
                                  {"wahlen", QJsonArray::fromStringList(a->wahlmoeglichkeiten())},
                                  {"zwischengleichung", a->zwischengleichung(Schreibweise::Getippt)},
                                  {"zwischenwert", QJsonArray{bruch(g.a()), bruch(g.b()), bruch(g.c())}},
                                  {"aufgabe", a->aufgabentext()},
                                  {"eingaben", QJsonArray::fromStringList(eingaben)},
                                  {"antwort", weg.antwort},
                                  {"schritte", QJsonArray::fromStringList(weg.schritte)},
                                  {"urteil", p.meldung}};
                if (a->art() == Gleichungssystem::Art::Eine) {
                    zeile.insert("x", bruch(a->x()));
                    zeile.insert("y", bruch(a->y()));
                }
                std::printf("%s\n", QJsonDocument(zeile).toJson(QJsonDocument::Compact).constData());
            }
        }
    }
    return 0;
}
