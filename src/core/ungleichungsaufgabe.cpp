// SPDX-License-Identifier: GPL-3.0-or-later
#include "ungleichungsaufgabe.h"

#include "raster.h"
#include "zahlen.h"

#include <algorithm>

namespace {

// The second point of a line from p, never on the x axis together with p.
QPoint zweiterPunktNebenDerAchse(Zufall &zufall, QPoint p)
{
    QPoint q = raster::zweiterPunkt(zufall, p);
    while (p.y() == 0 && q.y() == 0)
        q.setY(zufall.ziehe(10) - 5);
    return q;
}

// How far the point lies above the line, measured upright: y − (m·x + c).
Bruch ueber(const Gerade &g, const BruchPunkt &p)
{
    return p.y - g.wert(p.x);
}

// A negative number in brackets, as it stands in a product or a sum: «(-2)», «1/3».
QString klammer(const Bruch &b)
{
    return b.istNegativ() ? QLatin1Char('(') + b.text() + QLatin1Char(')') : b.text();
}

// «T(2 ¦ 1)», with no-break spaces round the bar, so that a point is never split over two lines.
QString punktText(const QString &name, const BruchPunkt &p)
{
    return QStringLiteral("%1(%2\u00A0¦\u00A0%3)").arg(name, p.x.text(), p.y.text());
}

QString punktText(const QString &name, QPoint p)
{
    return punktText(name, BruchPunkt{Bruch(p.x()), Bruch(p.y())});
}

} // namespace

UngleichungsAufgabe UngleichungsAufgabe::erzeuge(Zufall &zufall, Schwierigkeit stufe)
{
    // The levels choose among mittel's tasks, so that every one is drawn, filled and explained as always.
    UngleichungsAufgabe a;
    do {
        a.p1 = raster::zufallsPunkt(zufall);
        a.q1 = zweiterPunktNebenDerAchse(zufall, a.p1);
        a.q2 = zweiterPunktNebenDerAchse(zufall, a.p1);
        a.q3 = zweiterPunktNebenDerAchse(zufall, a.q2);
    } while (!a.passtZu(stufe));
    return a;
}

bool UngleichungsAufgabe::passtZu(Schwierigkeit stufe) const
{
    if (stufe == Schwierigkeit::Mittel)
        return true;
    const auto g = geraden();
    const bool leicht = stufe == Schwierigkeit::Leicht;
    // The cheap test of the slopes first: the test point is looked for only for the tasks that pass it.
    for (const Gerade &l : g) {
        const Bruch m = l.steigung();
        if (leicht ? !m.istGanz() || m.betrag() > Bruch(3) : m.istGanz())
            return false;
    }
    // The fill starts three pixels or more from every line, so that the drawn lines cannot stop it at its start.
    const BruchPunkt f = fuellstart();
    for (const Gerade &l : g) {
        const Bruch d = ueber(l, f), m = l.steigung();
        if (d * d * Bruch(100) < Bruch(1) + m * m)
            return false;
    }
    const auto t = pruefpunkt();
    if (!t)
        return false;
    const bool ursprung = *t == BruchPunkt{Bruch(0), Bruch(0)};
    return leicht == ursprung;
}

BruchPunkt UngleichungsAufgabe::fuellstart() const
{
    // s, the middle of the blue line; the fill starts midway between s and q1.
    const Bruch sx = Bruch(std::int64_t{p1.x()} + q2.x(), 2), sy = Bruch(std::int64_t{p1.y()} + q2.y(), 2);
    return BruchPunkt{(sx + Bruch(q1.x())) / Bruch(2), (sy + Bruch(q1.y())) / Bruch(2)};
}

QPoint UngleichungsAufgabe::fuellpunkt() const
{
    const BruchPunkt f = fuellstart();
    return QPoint(static_cast<int>((f.x * Bruch(30) + Bruch(170)).gerundet()), raster::zeile(f.y));
}

bool UngleichungsAufgabe::startAufGerade() const
{
    const BruchPunkt f = fuellstart();
    const auto g = geraden();
    return std::any_of(g.begin(), g.end(), [&f](const Gerade &l) { return ueber(l, f) == Bruch(0); });
}

std::optional<BruchPunkt> UngleichungsAufgabe::pruefpunkt() const
{
    if (startAufGerade())
        return std::nullopt;
    const BruchPunkt f = fuellstart();
    // On the region's side of every line, and a fifth of a unit (six pixels) away from it: (y − m·x − c)² ≥
    // (1 + m²)/25 is the distance measured square to the line.
    struct Seite {
        Bruch m, c, grenze;
        bool darunter;
    };
    std::array<Seite, 3> seiten;
    const auto g = geraden();
    for (std::size_t i = 0; i < g.size(); ++i) {
        const Bruch m = g[i].steigung();
        seiten[i] = Seite{m, g[i].achsenabschnitt(), (Bruch(1) + m * m) / Bruch(25), ueber(g[i], f).istNegativ()};
    }
    const auto gut = [&seiten](const BruchPunkt &t) {
        for (const Seite &s : seiten) {
            const Bruch d = t.y - (s.m * t.x + s.c);
            if (d.istNegativ() != s.darunter || d * d < s.grenze)
                return false;
        }
        return true;
    };
    const BruchPunkt ursprung{Bruch(0), Bruch(0)};
    if (gut(ursprung))
        return ursprung;
    // Whole numbers up to 4, halves up to 4½, quarters up to 4¾: each at least a quarter of a unit inside the grid.
    for (const int teile : {1, 2, 4}) {
        std::optional<BruchPunkt> bester;
        Bruch besterAbstand;
        const int grenze = 5 * teile - 1;
        for (int i = -grenze; i <= grenze; ++i)
            for (int k = -grenze; k <= grenze; ++k) {
                const BruchPunkt t{Bruch(i, teile), Bruch(k, teile)};
                if (!gut(t))
                    continue;
                const Bruch abstand = (t.x - f.x) * (t.x - f.x) + (t.y - f.y) * (t.y - f.y);
                if (!bester || abstand < besterAbstand) {
                    bester = t;
                    besterAbstand = abstand;
                }
            }
        if (bester)
            return bester;
    }
    return f;
}

std::array<QString, 3> UngleichungsAufgabe::antworten(bool gefaerbt) const
{
    return antworten(gefaerbt ? pruefpunkt() : std::nullopt);
}

std::array<QString, 3> UngleichungsAufgabe::antworten(const std::optional<BruchPunkt> &t) const
{
    const auto g = geraden();
    std::array<QString, 3> texte;
    for (std::size_t i = 0; i < g.size(); ++i) {
        const QString zeichen = !t ? QStringLiteral("=")
                              : ueber(g[i], *t).istNegativ() ? QStringLiteral("<")
                                                             : QStringLiteral(">");
        texte[i] = QStringLiteral("y") + zeichen + rechteSeite(g[i]);
    }
    return texte;
}

Loesungsweg UngleichungsAufgabe::loesungsweg(bool gefaerbt) const
{
    Loesungsweg weg;
    const auto g = geraden();
    const std::optional<BruchPunkt> t = gefaerbt ? pruefpunkt() : std::nullopt;
    const std::array<QString, 3> texte = antworten(t);
    QStringList antwort;
    for (std::size_t i = 0; i < g.size(); ++i) {
        weg.eingaben << Loesungsweg::Eingabe{geradenfarben[i], texte[i]};
        antwort << geradenfarben[i] + QStringLiteral(": ") + texte[i];
    }
    weg.antwort = antwort.join(QStringLiteral("; "));

    if (t)
        weg.schritte << QStringLiteral("Prüfpunkt %1 liegt im türkisen Gebiet. Für jede Gerade: Steigung m und "
                                       "Achsenabschnitt c bestimmen, dann T einsetzen – auf der Seite von T liegt das "
                                       "Gebiet.")
                            .arg(punktText(QStringLiteral("T"), *t));
    else
        weg.schritte << QStringLiteral("Diesmal ist kein Gebiet gefärbt: die Färbung beginnt auf einer der Geraden. "
                                       "Zu jeder Geraden gehört dann ihre Gleichung.");

    for (std::size_t i = 0; i < g.size(); ++i) {
        const Gerade &l = g[i];
        const Bruch m = l.steigung(), c = l.achsenabschnitt();
        QString steigung = QStringLiteral("%1: %2 und %3 liegen auf der Geraden. m = Δy/Δx = (%4 − %5)/(%6 − %7) = %8")
                               .arg(geradenfarben[i], punktText(QStringLiteral("A"), l.p()),
                                    punktText(QStringLiteral("B"), l.q()), num::decimalText(l.q().y()),
                                    klammer(Bruch(l.p().y())), num::decimalText(l.q().x()), klammer(Bruch(l.p().x())),
                                    num::decimalText(l.dy()) + QLatin1Char('/') + klammer(Bruch(l.dx())));
        if (m.text() != num::decimalText(l.dy()) + QLatin1Char('/') + num::decimalText(l.dx()))
            steigung += QStringLiteral(" = ") + m.text();
        weg.schritte << steigung
                            + QStringLiteral("; c = y − m · x, mit A: c = %1 − %2 · %3 = %4. Die Gerade (wie in der "
                                             "Tabelle): %5.")
                                  .arg(num::decimalText(l.p().y()), klammer(m), klammer(Bruch(l.p().x())), c.text(),
                                       gleichungstext(l));
        if (!t)
            continue;
        const Bruch rechts = l.wert(t->x);
        const bool darueber = !ueber(l, *t).istNegativ();
        weg.schritte << QStringLiteral("T eingesetzt: m · x + c = %1 · %2 + %3 = %4, und T hat y = %5 %6 %4: das Gebiet "
                                       "liegt %7 der Geraden, also %8.")
                            .arg(klammer(m), klammer(t->x), klammer(c), rechts.text(), t->y.text(),
                                 darueber ? QStringLiteral(">") : QStringLiteral("<"),
                                 darueber ? QStringLiteral("über") : QStringLiteral("unter"), texte[i]);
    }
    return weg;
}

QString rechteSeite(const Gerade &g)
{
    const Bruch m = g.steigung();
    const QString steigung = m.istGanz() ? m.text() : g.steigungUngekuerzt();
    const Bruch c = g.achsenabschnitt();
    // Always signed, "-0" for 0; a fraction keeps the line's run as its denominator.
    const QString vorzeichen = c > Bruch(0) ? QStringLiteral("+") : QStringLiteral("-");
    const std::int64_t lauf = g.dx() < 0 ? -g.dx() : g.dx();
    const QString betrag = c.istGanz() ? num::decimalText(c.betrag().zaehler())
                                       : num::decimalText((c.betrag() * Bruch(lauf)).zaehler()) + QLatin1Char('/')
                                             + num::decimalText(lauf);
    return steigung + QStringLiteral("*x") + vorzeichen + betrag;
}

QString gleichungstext(const Gerade &g)
{
    return QStringLiteral("y(x)=") + rechteSeite(g);
}
