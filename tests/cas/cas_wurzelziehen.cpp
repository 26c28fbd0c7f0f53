// SPDX-License-Identifier: GPL-3.0-or-later
// Writes random tasks of the root window, one JSON object a line, for cas_wurzelziehen.py to recompute with SymPy:
// the radicand, the answer the window wants, the worked solution and how the task judges a few answers (the right
// one, and typical wrong ones and wrong forms).
//
//   murvantel_cas_wurzelziehen <seed> <tasks per level>
#include "wurzelziehen.h"
#include "zufall.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <cstdlib>

namespace {

QString ergebnis(const Pruefung &p)
{
    // Maps the verdict to the word the script compares against.
    switch (p.ergebnis) {
    case Pruefung::Ergebnis::Richtig:
        return QStringLiteral("richtig");
    case Pruefung::Ergebnis::Falsch:
        return QStringLiteral("falsch");
    case Pruefung::Ergebnis::Unvollstaendig:
        return QStringLiteral("unvollstaendig");
    case Pruefung::Ergebnis::Unlesbar:
        // Unlesbar leaves the switch and falls through to the final return, so the function
        // returns a word on every path.
        break;
    }
    return QStringLiteral("unlesbar");
}

// Answers a pupil might type: right ones in other forms, and wrong ones near the right one.
QStringList proben(const Wurzelaufgabe &a)
{
    // The wanted answer is probed both as it stands and padded with blanks, to see how surrounding
    // spaces are judged.
    const QString g = a.gewollt();
    QStringList p{g, u' ' + g + u' '};
    const Bruch r = a.radikand();
    switch (a.art()) {
    case Wurzelaufgabe::Art::Quadratzahl:
    case Wurzelaufgabe::Art::Bruch:
    case Wurzelaufgabe::Art::Dezimalzahl: {
        // For the exact kinds the root is taken of numerator and denominator separately; for
        // example radicand 9/4 gives w = 3/2. The probes then add the negative root, w + 1, w −
        // 1/10, the mixed form, ':' in place of '/' and the unrooted radicand.
        const Bruch w(wurzel::ganzeWurzel(r.zaehler()), wurzel::ganzeWurzel(r.nenner()));
        p << (-w).text() << (w + Bruch(1)).text() << (w - Bruch(1, 10)).text() << w.gemischt()
          << QString(w.text()).replace(u'/', u':') << r.text();
        break;
    }
    case Wurzelaufgabe::Art::Teilweise: {
        // The numerator is split into a factor and the rest left under the root. The probes add
        // the unsimplified root, the dot, '*w' and 'sqrt' spellings, and three near misses: the
        // factor squared, the rest plus 1 and the factor plus 1.
        const auto z = wurzel::teilweise(r.zaehler());
        p << QStringLiteral("√%1").arg(r.zaehler()) << QStringLiteral("%1·√%2").arg(z.faktor).arg(z.rest)
          << QStringLiteral("%1*w%2").arg(z.faktor).arg(z.rest) << QStringLiteral("%1 sqrt(%2)").arg(z.faktor).arg(z.rest)
          << QStringLiteral("%1√%2").arg(z.faktor * z.faktor).arg(z.rest)
          << QStringLiteral("%1√%2").arg(z.faktor).arg(z.rest + 1)
          << QStringLiteral("%1√%2").arg(z.faktor + 1).arg(z.rest);
        // Every partial simplification: a factor p of the coefficient left under the root.
        for (std::int64_t q = 2; q <= z.faktor; ++q)
            if (z.faktor % q == 0)
                p << QStringLiteral("%1√%2").arg(z.faktor / q).arg(z.rest * q * q);
        // Adds the decimal value to two places and a bare root sign with no number.
        p << wurzel::festkomma(wurzel::hundertstel(r.zaehler()), 2) << QStringLiteral("√");
        break;
    }
    case Wurzelaufgabe::Art::Naeherung: {
        // h is the root in hundredths as hundertstel returns it. abgeschnitten is ganzeWurzel of
        // the numerator times 10000, giving a second hundredths value set beside h.
        const std::int64_t h = wurzel::hundertstel(r.zaehler());
        const std::int64_t abgeschnitten = wurzel::ganzeWurzel(r.zaehler() * 10000);
        // The probes are: a point for the comma, one hundredth too low and too high, three decimal
        // places, one place (via h/10), a negative value, a "≈" prefix and a string with a
        // trailing letter.
        p << QString(g).replace(u',', u'.') << wurzel::festkomma(h - 1, 2) << wurzel::festkomma(h + 1, 2)
          << wurzel::festkomma(abgeschnitten, 2) << wurzel::festkomma(h * 10, 3)
          << wurzel::festkomma(wurzel::ganzeWurzel(r.zaehler() * 1000000), 3) << wurzel::festkomma(h / 10, 1)
          << wurzel::festkomma(-h, 2) << QStringLiteral("≈ ") + g << QStringLiteral("%1,5x").arg(h / 100);
        break;
    }
    }
    return p;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::uint64_t keim = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
    const int anzahl = argc > 2 ? std::atoi(argv[2]) : 200;
    Uhrzufall zufall(keim);
    const WurzelThema thema;

    // The levels form the outer loop here, so the output is grouped by level.
    for (const Schwierigkeit s : {Schwierigkeit::Leicht, Schwierigkeit::Mittel, Schwierigkeit::Schwer}) {
        for (int i = 0; i < anzahl; ++i) {
            const auto aufgabe = thema.erzeuge(zufall, s);
            const auto &a = dynamic_cast<const Wurzelaufgabe &>(*aufgabe);
            // Indexed by the enum value of Art, so this list must follow the order of Art; a new
            // kind needs an entry here.
            static const char *const arten[] = {"quadratzahl", "bruch", "dezimalzahl", "teilweise", "naeherung"};
            const Loesungsweg weg = a.loesungsweg();
            QJsonArray geprueft;
            for (const QString &t : proben(a))
                geprueft.append(QJsonArray{t, ergebnis(a.pruefe({t}, -1))});
            QJsonArray eingaben;
            // The inputs of the worked solution are also judged by the task's own check, so
            // solution and check can be compared.
            for (const auto &e : weg.eingaben)
                eingaben.append(QJsonArray{e.feld, e.text, ergebnis(a.pruefe({e.text}, -1))});
            const QJsonObject zeile{{"stufe", schwierigkeit::name(s)},
                                    {"art", arten[static_cast<int>(a.art())]},
                                    {"radikand", QJsonArray{qint64(a.radikand().zaehler()), qint64(a.radikand().nenner())}},
                                    {"aufgabe", a.aufgabentext()},
                                    {"feld", a.felder().constFirst().name},
                                    {"gewollt", a.gewollt()},
                                    {"antwort", weg.antwort},
                                    {"eingaben", eingaben},
                                    {"schritte", QJsonArray::fromStringList(weg.schritte)},
                                    {"proben", geprueft}};
            std::printf("%s\n", QJsonDocument(zeile).toJson(QJsonDocument::Compact).constData());
        }
    }
    return 0;
}
