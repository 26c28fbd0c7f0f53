// SPDX-License-Identifier: GPL-3.0-or-later
// Writes random tasks of the domain window, one JSON object a line, for cas_definitionsbereich.py to recompute with
// SymPy: the term as the task prints it, the excluded values or the bound the window expects, the worked solution and
// how the task judges a few answers (the right one in several forms, and typical wrong ones).
//
//   murvantel_cas_definitionsbereich <seed> <tasks per level> [leicht|mittel|schwer]
#include "definitionsbereich.h"
#include "zufall.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <cstdlib>

namespace {

// Maps a verdict to the lowercase word the Python side compares against. Unlesbar leaves the
// switch and reaches the final return, as does any value the switch does not list.
QString ergebnis(const Pruefung &p)
{
    switch (p.ergebnis) {
    case Pruefung::Ergebnis::Richtig:
        return QStringLiteral("richtig");
    case Pruefung::Ergebnis::Falsch:
        return QStringLiteral("falsch");
    case Pruefung::Ergebnis::Unvollstaendig:
        return QStringLiteral("unvollstaendig");
    case Pruefung::Ergebnis::Unlesbar:
        break;
    }
    return QStringLiteral("unlesbar");
}

// Joins the fraction texts in list order with the given separator, which defaults to "; ". An
// empty list gives an empty string.
QString liste(const QList<Bruch> &werte, const QString &trenner = QStringLiteral("; "))
{
    QStringList t;
    for (const Bruch &b : werte)
        t << b.text();
    return t.join(trenner);
}

// Collects answers for the task to judge: right ones in several spellings and typical wrong ones.
// For a root task these are the bound with ≥ and ≤ in both orders, in ASCII and in Unicode, strict
// signs, and the bound plus one. They also include an upper-case X with the mixed-number form, the
// bare bound, an equation, and a sign with no bound. Whether ≥ or ≤ is right depends on the task's
// Schranke, so the verdicts are left to the recomputation.
QStringList proben(const Definitionsaufgabe &a)
{
    if (a.art() == Definitionsaufgabe::Art::Wurzel) {
        const QString g = a.schranke().grenze.text();
        const QString g1 = (a.schranke().grenze + Bruch(1)).text();
        return {QStringLiteral("x ≥ ") + g, QStringLiteral("x ≤ ") + g, QStringLiteral("x>=") + g,
                QStringLiteral("x <= ") + g, g + QStringLiteral(" ≤ x"), g + QStringLiteral(" >= x"),
                QStringLiteral("x > ") + g, QStringLiteral("x < ") + g, QStringLiteral("x ≥ ") + g1,
                QStringLiteral("x ≤ ") + g1, QStringLiteral("X ≥ ") + a.schranke().grenze.gemischt(), g,
                QStringLiteral("x = ") + g, QStringLiteral("x ≥ ")};
    }
    // For the other kinds the probes are built from the excluded values. With value texts u and v
    // they are "u; v", "v; u", "{u; v}", "u; v;", "u;v", "u, v", "v" (the first value dropped),
    // "u; v; 100", "u; v; u; v" and "x ≠ u; x ≠ v".
    const QList<Bruch> w = a.ausgeschlossen();
    QList<Bruch> umgekehrt(w.rbegin(), w.rend());
    QStringList p{liste(w), liste(umgekehrt), u'{' + liste(w) + u'}', liste(w) + u';', liste(w, QStringLiteral(";")),
                  liste(w, QStringLiteral(", ")), liste(w.mid(1)), liste(w) + QStringLiteral("; 100"),
                  liste(w + w), QStringLiteral("x ≠ ") + liste(w, QStringLiteral("; x ≠ "))};
    // Every excluded value with its sign flipped, which models a sign slip.
    QList<Bruch> negiert;
    for (const Bruch &b : w)
        negiert << -b;
    p << liste(negiert);
    QStringList gemischt;
    for (const Bruch &b : w)
        gemischt << b.gemischt();
    // Mixed-number spellings of the values, then a text with no numbers in it.
    p << gemischt.join(QStringLiteral("; ")) << QStringLiteral("a; b");
    return p;
}

} // namespace

int main(int argc, char *argv[])
{
    // The seed defaults to 1 and the count to 200. Non-numeric arguments make strtoull and atoi
    // return 0, which gives seed 0 or no tasks at all.
    const std::uint64_t keim = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
    const int anzahl = argc > 2 ? std::atoi(argv[2]) : 200;
    // One generator serves every level, so a seed and a level choice fix the whole output. Adding
    // or removing any draw changes every later task.
    Uhrzufall zufall(keim);
    const DefinitionsbereichThema thema;

    QList<Schwierigkeit> stufen{Schwierigkeit::Leicht, Schwierigkeit::Mittel, Schwierigkeit::Schwer};
    // An optional third argument restricts the run to one level. An unknown name exits with status
    // 2 before any output.
    if (argc > 3) {
        const auto eine = schwierigkeit::ausName(QString::fromLocal8Bit(argv[3]));
        if (!eine)
            return 2;
        stufen = {*eine};
    }
    for (const Schwierigkeit s : std::as_const(stufen)) {
        for (int i = 0; i < anzahl; ++i) {
            const auto aufgabe = thema.erzeuge(zufall, s);
            // This is a reference cast, so it throws std::bad_cast if the topic returns a task of
            // another class.
            const auto &a = dynamic_cast<const Definitionsaufgabe &>(*aufgabe);
            // Indexed by the integer value of Art, so the order of these names must follow the
            // enumerators of Definitionsaufgabe::Art.
            static const char *const arten[] = {"linear", "produkt", "binomisch", "ausklammern", "summe", "wurzel"};
            const Loesungsweg weg = a.loesungsweg();
            QJsonArray geprueft;
            for (const QString &t : proben(a))
                geprueft.append(QJsonArray{t, ergebnis(a.pruefe({t}, -1))});
            QJsonArray eingaben;
            // The worked solution's own inputs are judged as well, each as a single answer. The
            // output therefore shows whether the program accepts what it itself presents as right.
            for (const auto &e : weg.eingaben)
                eingaben.append(QJsonArray{e.feld, e.text, ergebnis(a.pruefe({e.text}, -1))});
            QJsonObject zeile{{"stufe", schwierigkeit::name(s)},
                              {"art", arten[static_cast<int>(a.art())]},
                              {"term", a.term()},
                              {"aufgabe", a.aufgabentext()},
                              {"antwort", weg.antwort},
                              {"eingaben", eingaben},
                              {"schritte", QJsonArray::fromStringList(weg.schritte)},
                              {"proben", geprueft}};
            // Root tasks carry a bound with its direction, and the others carry the list of
            // excluded values. Each line has exactly one of "schranke" and "ausgeschlossen".
            if (a.art() == Definitionsaufgabe::Art::Wurzel) {
                const auto sch = a.schranke();
                zeile.insert("schranke",
                             QJsonArray{sch.art == definition::Schranke::Art::MindestensGleich ? ">=" : "<=",
                                        sch.grenze.text()});
            } else {
                QJsonArray werte;
                for (const Bruch &b : a.ausgeschlossen())
                    werte.append(b.text());
                zeile.insert("ausgeschlossen", werte);
            }
            // Compact JSON contains no line breaks, so each task stays one line of output.
            std::printf("%s\n", QJsonDocument(zeile).toJson(QJsonDocument::Compact).constData());
        }
    }
    return 0;
}
