// SPDX-License-Identifier: GPL-3.0-or-later
// Writes many random tasks of every exercise with the answers the program expects, one JSON object a line, for the
// computer-algebra check (pruefe_mit_sympy.py) to recompute independently.
//
//   murvantel_aufgaben <seed> <tasks per kind>
#include "dreiecksaufgabe.h"
#include "parabelaufgabe.h"
#include "quadratgleichungsaufgabe.h"
#include "schnittaufgabe.h"
#include "ungleichungsaufgabe.h"
#include "wertetabellenaufgabe.h"
#include "zufall.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <cstdlib>

namespace {

// One compact JSON object per output line, so the checker can read the stream line by line.
void schreibe(const QJsonObject &zeile)
{
    std::printf("%s\n", QJsonDocument(zeile).toJson(QJsonDocument::Compact).constData());
}

// A point is written as the two-element array [x, y].
QJsonArray punkt(QPoint p)
{
    return QJsonArray{p.x(), p.y()};
}

// The four expected texts keep their order, so the checker can match them by position.
QJsonArray texte(const std::array<QString, 4> &s)
{
    return QJsonArray{s[0], s[1], s[2], s[3]};
}

} // namespace

int main(int argc, char *argv[])
{
    // The seed defaults to 1 and the count to 200; a non-numeric count gives 0 from atoi, and then
    // nothing is written.
    const std::uint64_t keim = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
    const int anzahl = argc > 2 ? std::atoi(argv[2]) : 200;
    Uhrzufall zufall(keim);

    // Each round writes nine lines: two parabolas, one power function, one intersection, one
    // inequality, one quadratic, two value tables and one triangle; with 200 rounds that is 1800
    // lines.
    for (int i = 0; i < anzahl; ++i) {
        // Each round covers both answer forms of the parabola, the vertex form and the general
        // form.
        for (const bool allgemein : {false, true}) {
            // The stretch factor is written as [numerator, denominator]; the casts to qint64 turn
            // both into JSON numbers.
            const ParabelAufgabe a = ParabelAufgabe::erzeuge(zufall, true, false, allgemein);
            schreibe({{"art", "parabel"},
                      {"gespiegelt", a.gespiegelt},
                      {"achsenkreuz", punkt(a.achsenkreuz())},
                      {"streckung", QJsonArray{qint64(a.streckung.zaehler()), qint64(a.streckung.nenner())}},
                      {"allgemein", allgemein},
                      {"erwartet", texte(a.erwartet(true, allgemein))},
                      {"loesung", a.loesungsweg(true, allgemein).antwort}});
        }
        // The power function gets its own task type, written as an integer, and the exponent.
        const ParabelAufgabe p = ParabelAufgabe::erzeuge(zufall, false, true, false);
        schreibe({{"art", "potenz"},
                  {"typ", static_cast<int>(p.typ)},
                  {"gespiegelt", p.gespiegelt},
                  {"achsenkreuz", punkt(p.achsenkreuz())},
                  {"exponent", p.exponent},
                  {"erwartet", texte(p.erwartet(false, false))},
                  {"loesung", p.loesungsweg(false, false).antwort}});

        // Both lines go out as their two defining points together with the slope (reduced and
        // unreduced), the intercept and the slope forms the program accepts, so every accepted
        // text can be recomputed.
        const SchnittAufgabe s = SchnittAufgabe::erzeuge(zufall);
        schreibe({{"art", "schnitt"},
                  {"f", QJsonArray{punkt(s.f.p), punkt(s.f.q)}},
                  {"g", QJsonArray{punkt(s.g.p), punkt(s.g.q)}},
                  {"steigungF", s.f.steigung()},
                  {"ungekuerztF", s.f.steigungUngekuerzt()},
                  {"achsenabschnittF", s.f.achsenabschnitt()},
                  {"schnittpunkt", s.schnittpunktText()},
                  {"steigungG", s.g.steigung()},
                  {"ungekuerztG", s.g.steigungUngekuerzt()},
                  {"achsenabschnittG", s.g.achsenabschnitt()},
                  {"formenF", QJsonArray::fromStringList(s.f.steigungsformen())},
                  {"formenG", QJsonArray::fromStringList(s.g.steigungsformen())},
                  {"loesung", [&s] {
                       // The lambda is called at once, turning the worked solution's inputs into
                       // an array of their texts.
                       QJsonArray texte;
                       for (const auto &e : s.loesungsweg().eingaben)
                           texte.append(e.text);
                       return texte;
                   }()}});

        const UngleichungsAufgabe u = UngleichungsAufgabe::erzeuge(zufall);
        QJsonArray gleichungen;
        for (const Gerade &g : u.geraden())
            gleichungen.append(QJsonObject{{"p", punkt(g.p())}, {"q", punkt(g.q())}, {"text", gleichungstext(g)}});
        // The worked solution as the window gives it when the region is filled, that is when the fill does not start
        // on a line.
        const bool gefaerbt = !u.startAufGerade();
        const Loesungsweg uWeg = u.loesungsweg(gefaerbt);
        QJsonArray ungleichungen;
        for (const Loesungsweg::Eingabe &e : uWeg.eingaben)
            ungleichungen.append(e.text);
        const auto bruchpunkt = [](const BruchPunkt &b) { return QJsonArray{b.x.text(), b.y.text()}; };
        // pruefpunkt may hold nothing; that case is written as JSON null.
        const auto t = u.pruefpunkt();
        schreibe({{"art", "ungleichung"},
                  {"geraden", gleichungen},
                  {"start", bruchpunkt(u.fuellstart())},
                  {"gefaerbt", gefaerbt},
                  {"pruefpunkt", t ? QJsonValue(bruchpunkt(*t)) : QJsonValue()},
                  {"ungleichungen", ungleichungen}});

        const QuadratgleichungsAufgabe q = QuadratgleichungsAufgabe::erzeuge(zufall);
        // value() instead of at() returns an empty input when the worked solution has fewer than
        // two, so the line is still written.
        const Loesungsweg qWeg = q.loesungsweg();
        schreibe({{"art", "quadratisch"},
                  {"gleichung", q.gleichung()},
                  {"x1", q.x1()},
                  {"x2", q.x2()},
                  {"schritte", QJsonArray::fromStringList(qWeg.schritte)},
                  {"eingaben", QJsonArray{qWeg.eingaben.value(0).text, qWeg.eingaben.value(1).text}}});

        // Each round writes one linear table, then one proportional table.
        for (const bool linear : {true, false}) {
            const WertetabellenAufgabe w = linear ? WertetabellenAufgabe::erzeugeLinear(zufall)
                                                  : WertetabellenAufgabe::erzeugeProportional(zufall);
            const auto y = w.erwarteteY();
            QJsonObject eingaben;
            // The inputs are keyed by box name; a second input for the same box replaces the first
            // in the object.
            for (const Loesungsweg::Eingabe &e : w.loesungsweg().eingaben)
                eingaben.insert(e.feld, e.text);
            QJsonArray gegeben;
            for (int spalte : w.gegebeneSpalten())
                gegeben.append(spalte);
            schreibe({{"art", "wertetabelle"},
                      {"m", w.m},
                      {"c", w.c},
                      {"x", QJsonArray{w.x[0], w.x[1], w.x[2], w.x[3], w.x[4]}},
                      {"y", QJsonArray{y[0], y[1], y[2], y[3], y[4]}},
                      {"linear", linear},
                      {"gegeben", gegeben},
                      {"eingaben", eingaben}});
        }

        const dreieck::DreiecksAufgabe d = dreieck::DreiecksAufgabe::erzeuge(zufall);
        // A and C are passed through Trafo with Bildflaeche before writing, while B is written as
        // stored.
        const QPoint a = dreieck::Trafo(dreieck::Bildflaeche, d.dreieck.A);
        const QPoint c = dreieck::Trafo(dreieck::Bildflaeche, d.dreieck.C);
        schreibe({{"art", "dreieck"},
                  {"A", punkt(a)},
                  {"B", punkt(d.dreieck.B)},
                  {"C", punkt(c)},
                  {"werte", QJsonArray{d.dreieck.La, d.dreieck.Lb, d.dreieck.Lc, d.dreieck.Alpha, d.dreieck.Beta}},
                  {"gegeben", d.gegeben},
                  {"gezeigt", QJsonArray{d.zahltext(0), d.zahltext(1), d.zahltext(2), d.zahltext(3), d.zahltext(4)}}});
    }
    return 0;
}
