// SPDX-License-Identifier: GPL-3.0-or-later
// Writes random tasks of the coordinate, line-intersection, inequality, quadratic-equation, value-table and triangle
// exercises at the levels "leicht" and "schwer", with the answers the program expects, one JSON object a line, for
// cas_schwierigkeit.py to recompute with SymPy. ("mittel" is the long-standing generator, which
// pruefe_mit_sympy.py checks.)
//
//   murvantel_cas_schwierigkeit <seed> <tasks per kind and level>
#include "dreiecksaufgabe.h"
#include "koordinatenaufgabe.h"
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

// Takes the object by value, so adding the level does not touch the caller's braced initialiser.
// The result is printed as one compact line.
void schreibe(QJsonObject zeile, Schwierigkeit stufe)
{
    zeile.insert(QStringLiteral("stufe"), schwierigkeit::name(stufe));
    std::printf("%s\n", QJsonDocument(zeile).toJson(QJsonDocument::Compact).constData());
}

// A pixel or grid point as a two-element array of integers.
QJsonArray punkt(QPoint p)
{
    return QJsonArray{p.x(), p.y()};
}

// Keeps only the texts of the worked solution's inputs, in their order, and drops the field names.
QJsonArray eingaben(const Loesungsweg &weg)
{
    QJsonArray texte;
    for (const Loesungsweg::Eingabe &e : weg.eingaben)
        texte.append(e.text);
    return texte;
}

} // namespace

// Every line is tagged with its level by schreibe, so the Python side can sort the kinds apart by
// "art" and "stufe".
int main(int argc, char *argv[])
{
    const std::uint64_t keim = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
    const int anzahl = argc > 2 ? std::atoi(argv[2]) : 200;
    Uhrzufall zufall(keim);

    // Only the levels leicht and schwer are made here. Each pass writes seven lines: one each for
    // coordinates, intersection, inequality, quadratic equation and triangle, plus two value
    // tables. All kinds draw from the same generator in this fixed order.
    for (const Schwierigkeit stufe : {Schwierigkeit::Leicht, Schwierigkeit::Schwer}) {
        for (int i = 0; i < anzahl; ++i) {
            const KoordinatenPunkt k = KoordinatenPunkt::erzeuge(zufall, stufe);
            // A denominator other than 1 marks coordinates that are not whole numbers. The flag
            // goes to klickUrteil so the click is judged with that in mind.
            const bool halbe = k.nenner != 1;
            // "richtig" judges a click exactly on the point's own pixel. The worked solution is
            // built from the verdict on a click at pixel (0, 0).
            schreibe({{"art", "koordinaten"},
                      {"x", k.xText()},
                      {"y", k.yText()},
                      {"pixel", QJsonArray{k.pixelX(), k.pixelY()}},
                      {"richtig", klickUrteil(k.pixelX(), k.pixelY(), k.xText(), k.yText(), halbe).richtig},
                      {"loesung", k.loesungsweg(klickUrteil(0, 0, k.xText(), k.yText(), halbe)).antwort}},
                     stufe);

            // Both lines are given by two grid points each. Their slopes are written reduced,
            // unreduced and in every form the check accepts.
            const SchnittAufgabe s = SchnittAufgabe::erzeuge(zufall, stufe);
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
                      {"loesung", eingaben(s.loesungsweg())}},
                     stufe);

            const UngleichungsAufgabe u = UngleichungsAufgabe::erzeuge(zufall, stufe);
            QJsonArray gleichungen;
            // Each boundary line is written with its two defining points and the equation text the
            // program shows.
            for (const Gerade &g : u.geraden())
                gleichungen.append(QJsonObject{{"p", punkt(g.p())}, {"q", punkt(g.q())}, {"text", gleichungstext(g)}});
            // Whether the fill starts off every line decides which worked solution is asked for,
            // through the argument passed to loesungsweg.
            const bool gefaerbt = !u.startAufGerade();
            const auto bruchpunkt = [](const BruchPunkt &b) { return QJsonArray{b.x.text(), b.y.text()}; };
            // The check point is optional and is written as JSON null when there is none.
            const auto t = u.pruefpunkt();
            schreibe({{"art", "ungleichung"},
                      {"geraden", gleichungen},
                      {"start", bruchpunkt(u.fuellstart())},
                      {"gefaerbt", gefaerbt},
                      {"pruefpunkt", t ? QJsonValue(bruchpunkt(*t)) : QJsonValue()},
                      {"ungleichungen", eingaben(u.loesungsweg(gefaerbt))}},
                     stufe);

            // Both roots are written as the task gives them, together with the worked steps and
            // inputs.
            const QuadratgleichungsAufgabe q = QuadratgleichungsAufgabe::erzeuge(zufall, stufe);
            const Loesungsweg qWeg = q.loesungsweg();
            schreibe({{"art", "quadratisch"},
                      {"gleichung", q.gleichung()},
                      {"x1", q.x1()},
                      {"x2", q.x2()},
                      {"schritte", QJsonArray::fromStringList(qWeg.schritte)},
                      {"eingaben", eingaben(qWeg)}},
                     stufe);

            // The linear table comes first and then the proportional one, both at the same level
            // and from the same generator.
            for (const bool linear : {true, false}) {
                const WertetabellenAufgabe w = linear ? WertetabellenAufgabe::erzeugeLinear(zufall, stufe)
                                                      : WertetabellenAufgabe::erzeugeProportional(zufall, stufe);
                const auto y = w.erwarteteY();
                QJsonObject werte;
                // The inputs are keyed by field name, so if one field appears twice, the later
                // text overwrites the earlier one.
                for (const Loesungsweg::Eingabe &e : w.loesungsweg().eingaben)
                    werte.insert(e.feld, e.text);
                QJsonArray gegeben;
                // The column indices that the task shows filled in, as opposed to those the pupil
                // must compute.
                for (int spalte : w.gegebeneSpalten())
                    gegeben.append(spalte);
                schreibe({{"art", "wertetabelle"},
                          {"m", w.steigung().text()},
                          {"c", w.c},
                          {"x", QJsonArray{w.x[0], w.x[1], w.x[2], w.x[3], w.x[4]}},
                          {"y", QJsonArray{y[0], y[1], y[2], y[3], y[4]}},
                          {"linear", linear},
                          {"gegeben", gegeben},
                          {"eingaben", werte}},
                         stufe);
            }

            // A and C are passed through dreieck::Trafo with Bildflaeche before they are written,
            // while B is written as stored.
            const dreieck::DreiecksAufgabe d = dreieck::DreiecksAufgabe::erzeuge(zufall, stufe);
            schreibe({{"art", "dreieck"},
                      {"A", punkt(dreieck::Trafo(dreieck::Bildflaeche, d.dreieck.A))},
                      {"B", punkt(d.dreieck.B)},
                      {"C", punkt(dreieck::Trafo(dreieck::Bildflaeche, d.dreieck.C))},
                      {"werte", QJsonArray{d.dreieck.La, d.dreieck.Lb, d.dreieck.Lc, d.dreieck.Alpha, d.dreieck.Beta}},
                      {"gegeben", d.gegeben},
                      {"gezeigt", QJsonArray{d.zahltext(0), d.zahltext(1), d.zahltext(2), d.zahltext(3), d.zahltext(4)}},
                      {"eingaben", eingaben(d.loesungsweg())}},
                     stufe);
        }
    }
    return 0;
}
