// SPDX-License-Identifier: GPL-3.0-or-later
#include "schnittaufgabe.h"

#include "raster.h"
#include "zahlen.h"

namespace {

// One line as the window has always drawn it: p, then q, drawn again while both lie on the x axis.
GeradenAufgabe linie(Zufall &zufall)
{
    GeradenAufgabe a;
    // Both points are drawn again, not only q, whenever the pair lies on the x axis.
    do {
        a.p = raster::zufallsPunkt(zufall);
        a.q = raster::zweiterPunkt(zufall, a.p);
    } while (a.liegtAufAchse());
    return a;
}

// True only for a whole number no farther from 0 than grenze: imBereich(−3, 3) holds, while 7/2 or
// −4 fail.
bool imBereich(const Bruch &wert, int grenze)
{
    return wert.istGanz() && wert.betrag() <= Bruch(grenze);
}

} // namespace

SchnittAufgabe SchnittAufgabe::erzeuge(Zufall &zufall, Schwierigkeit stufe)
{
    // The levels choose among mittel's tasks, so that every one is drawn, read and judged as the window always did.
    SchnittAufgabe a;
    // Both lines are redrawn together until passtZu accepts the pair; Mittel accepts the first
    // pair drawn.
    do {
        a.f = linie(zufall);
        a.g = linie(zufall);
    } while (!a.passtZu(stufe));
    return a;
}

bool SchnittAufgabe::passtZu(Schwierigkeit stufe) const
{
    if (stufe == Schwierigkeit::Mittel)
        return true;
    // Every level but Mittel needs both lines set and exactly one intersection point.
    if (!gestellt() || !g.gestellt())
        return false;
    const Gerade gf = f.gerade(), gg = g.gerade();
    const auto s = gf.schnittpunkt(gg);
    if (!s)
        return false;
    // Example that passes leicht: f with m = 2, c = −1 and g with m = −1, c = 5 meet at S(2 ¦ 3).
    if (stufe == Schwierigkeit::Leicht)
        return imBereich(gf.steigung(), 3) && imBereich(gg.steigung(), 3) && imBereich(gf.achsenabschnitt(), 4)
            && imBereich(gg.achsenabschnitt(), 4) && imBereich(s->x, 5) && imBereich(s->y, 5);
    // Schwer needs both slopes non-whole, at least one non-whole intercept and a non-whole
    // coordinate of S, so the point always takes koordinatenText's rounded form.
    return !gf.steigung().istGanz() && !gg.steigung().istGanz()
        && (!gf.achsenabschnitt().istGanz() || !gg.achsenabschnitt().istGanz()) && (!s->x.istGanz() || !s->y.istGanz());
}

QString SchnittAufgabe::schnittpunktText() const
{
    const Gerade gf = f.gerade(), gg = g.gerade();
    // Identical lines are decided first; any other pair for which schnittpunkt gives no point is
    // reported as parallel.
    if (gf.identischMit(gg))
        return identischText;
    const auto s = gf.schnittpunkt(gg);
    if (!s)
        return parallelText;
    return QStringLiteral("S(") + koordinatenText(s->x) + QChar(0x00A6) + koordinatenText(s->y) + QStringLiteral(")");
}

Loesungsweg SchnittAufgabe::loesungsweg() const
{
    Loesungsweg weg;
    if (!gestellt())
        return weg;
    const Gerade gf = f.gerade(), gg = g.gerade();
    const Bruch m1 = gf.steigung(), c1 = gf.achsenabschnitt(), m2 = gg.steigung(), c2 = gg.achsenabschnitt();
    // The read-off values as GeradenAufgabe writes them; x and y of S are appended only when the
    // lines cross.
    weg.eingaben = {{QStringLiteral("m von f"), f.steigung()},
                    {QStringLiteral("c von f"), f.achsenabschnitt()},
                    {QStringLiteral("m von g"), g.steigung()},
                    {QStringLiteral("c von g"), g.achsenabschnitt()}};
    weg.schritte << f.kurzeSchritte(QStringLiteral("f (blau)"), QStringLiteral("₁"), QStringLiteral("AB"))
                 << g.kurzeSchritte(QStringLiteral("g (grün)"), QStringLiteral("₂"), QStringLiteral("CD"));
    weg.antwort = QStringLiteral("m₁ = %1, c₁ = %2; m₂ = %3, c₂ = %4; ")
                      .arg(f.steigung(), f.achsenabschnitt(), g.steigung(), g.achsenabschnitt());
    if (gf.identischMit(gg)) {
        weg.schritte << QStringLiteral("m₁ = m₂ = %1 und c₁ = c₂ = %2: %3 Jeder Punkt der einen liegt auf der anderen.")
                            .arg(zahlImSchritt(m1), zahlImSchritt(c1), identischText);
        weg.antwort += identischText;
        return weg;
    }
    const auto s = gf.schnittpunkt(gg);
    if (!s) {
        weg.schritte << QStringLiteral("m₁ = m₂ = %1, aber c₁ = %2 und c₂ = %3: %4")
                            .arg(zahlImSchritt(m1), zahlImSchritt(c1), zahlImSchritt(c2), parallelText);
        weg.antwort += parallelText;
        return weg;
    }
    const Bruch x = s->x, y = s->y;
    weg.schritte << QStringLiteral("Im Schnittpunkt haben f und g denselben Wert: m₁x + c₁ = m₂x + c₂, also %1 = %2.")
                        .arg(geradenterm(m1, c1), geradenterm(m2, c2));
    // For f: y = 2x + 1 and g: y = −x + 4: m₁ − m₂ = 3, c₂ − c₁ = 3, x = 1, then y = 3 from both f
    // and g.
    weg.schritte << QStringLiteral("x-Glieder nach links, Zahlen nach rechts: (%1 − %2) · x = %3 − %4, "
                                   "also %5 · x = %6 und x = %6 : %7 = %8.")
                        .arg(zahlImSchritt(m1), zahlImSchritt(m2, true), zahlImSchritt(c2), zahlImSchritt(c1, true),
                             zahlImSchritt(m1 - m2), zahlImSchritt(c2 - c1), zahlImSchritt(m1 - m2, true),
                             zahlImSchritt(x));
    weg.schritte << QStringLiteral("y = f(x) = %1 · %2 + %3 = %4; zur Probe g(x) = %5 · %2 + %6 = %4.")
                        .arg(zahlImSchritt(m1), zahlImSchritt(x, true), zahlImSchritt(c1, true), zahlImSchritt(y),
                             zahlImSchritt(m2), zahlImSchritt(c2, true));
    const QString punkt = schnittpunktText();
    // The steps above stay exact; only the final point can be rounded, and then the sentence says
    // so.
    if (!x.istGanz() || !y.istGanz())
        weg.schritte << QStringLiteral("Auf Hundertstel gerundet, wie „S anzeigen“ es zeigt: %1.").arg(punkt);
    else
        weg.schritte << QStringLiteral("Der Schnittpunkt ist %1.").arg(punkt);
    weg.antwort += punkt;
    // koordinatenText pads to five characters; trimmed() removes that padding from the box value.
    weg.eingaben.append({QStringLiteral("x von S"), koordinatenText(x).trimmed()});
    weg.eingaben.append({QStringLiteral("y von S"), koordinatenText(y).trimmed()});
    return weg;
}

QString koordinatenText(const Bruch &wert)
{
    if (wert.istGanz())
        return num::decimalText(wert.zaehler());
    // A non-whole value this close to zero becomes a plain "0" before the rounding below;
    // otherwise 1/3 gives 33 hundredths, " 0,33".
    if (wert.betrag() < Bruch(1, 10000))
        return QStringLiteral("0");
    // The decimal comma, as every other number of the program; the broken bar keeps the coordinates apart.
    return num::fixedText(static_cast<double>(wert.gerundet(100)) / 100.0, 2, 5).replace(QLatin1Char('.'),
                                                                                          QLatin1Char(','));
}
