// SPDX-License-Identifier: GPL-3.0-or-later
#include "geradengleichung.h"

#include "eingabeform.h"
#include "geradenaufgabe.h"
#include "zahlen.h"

#include <cstdlib>
#include <numeric>

namespace {

// The field keys for m and c, shared by pruefe (its messages and per-field judgements) and
// loesungsweg (its typed answers), so that both name the same two fields.
const QString kM = QStringLiteral("m");
const QString kC = QStringLiteral("c");

// True when |wert| ≤ rand, so both ends count: with rand = 6, the values −6 and 6 lie inside the
// square and 13/2 does not.
bool imQuadrat(const Bruch &wert, int rand)
{
    return wert.betrag() <= Bruch(rand);
}

// Δy/Δx as a pupil writes it off two points, left to right: the run positive, a minus in front of the rise.
QString ungekuerzt(std::int64_t dy, std::int64_t dx)
{
    // The sign comes from dy alone and dx is written as given, so callers pass the run from the
    // left point to the right one (dx > 0). The hyphen is the one a pupil types, so the text can
    // be compared with typed answers: dy = −4, dx = 2 gives «-4/2»; dy = 0, dx = 3 gives «0/3».
    return (dy < 0 ? QStringLiteral("-") : QString()) + num::decimalText(dy < 0 ? -dy : dy) + QLatin1Char('/')
         + num::decimalText(dx);
}

// Δy/Δx of whole differences, reduced: «2/4 = 1/2 (gekürzt durch 2)», «−2/1 = −2», «0/4 = 0», «2/3 (schon gekürzt)».
QString gekuerzt(std::int64_t dy, std::int64_t dx, const Bruch &m)
{
    // With m = dy/dx in lowest terms, the factor of the reduction is dx divided by m's
    // denominator: dy = 2, dx = 4, m = 1/2 gives teiler = 2. A zero rise or a run of 1 has nothing
    // to reduce and only shows the value; a factor of 1 means the fraction stood reduced already.
    const QString bruch = zahlImSchritt(Bruch(dy)) + QLatin1Char('/') + num::decimalText(dx);
    const std::int64_t teiler = dx / m.nenner();
    if (dy == 0 || dx == 1)
        return QStringLiteral("%1 = %2").arg(bruch, zahlImSchritt(m));
    if (teiler > 1)
        return QStringLiteral("%1 = %2 (gekürzt durch %3)").arg(bruch, zahlImSchritt(m), num::decimalText(teiler));
    return bruch + QStringLiteral(" (schon gekürzt)");
}

// The words put after Δy in the slope-triangle step: the rise goes up, goes down, or is zero and
// the line is horizontal.
QString richtung(const Bruch &dy)
{
    if (dy > Bruch(0))
        return QStringLiteral(" nach oben");
    if (dy < Bruch(0))
        return QStringLiteral(" nach unten");
    return QStringLiteral(": die Gerade ist waagerecht");
}

} // namespace

QString punktText(const QString &name, const BruchPunkt &punkt)
{
    // No break inside a point: its blanks are non-breaking.
    return QStringLiteral("%1(%2\u00A0¦\u00A0%3)").arg(name, zahlImSchritt(punkt.x), zahlImSchritt(punkt.y));
}

// m and c are computed once, as exact fractions, and every later text reads them: m from the
// differences of q and p, c from p. Example: P(−2 | 1), Q(2 | 3) gives m = 2/4 = 1/2 and c = 1 −
// 1/2 · (−2) = 2.
GeradengleichungsAufgabe::GeradengleichungsAufgabe(Art art, const BruchPunkt &p, const BruchPunkt &q)
    : m_art(art)
    , m_p(p)
    , m_q(q)
{
    Q_ASSERT(p.x != q.x);
    m_m = (q.y - p.y) / (q.x - p.x);
    m_c = p.y - m_m * p.x;
}

QStringList GeradengleichungsAufgabe::steigungsformen() const
{
    // The reduced m comes first; the unreduced forms are added after it.
    QStringList formen{m_m.text()};
    if (m_art == Art::Gitterpunkte) {
        // For a drawn grid every grid point of the drawing on the line is collected, x ascending,
        // and every pair (i < j) gives one form, so the run is always positive. Example y = 2x:
        // among others (−1 | −2) and (1 | 2) give «4/2», and (0 | 0) and (3 | 6) give «6/3».
        QList<QPoint> punkte;
        for (int x = -kRand; x <= kRand; ++x) {
            const Bruch y = m_m * Bruch(x) + m_c;
            if (y.istGanz() && imQuadrat(y, kRand))
                punkte.append(QPoint(x, static_cast<int>(y.zaehler())));
        }
        for (qsizetype i = 0; i < punkte.size(); ++i)
            for (qsizetype j = i + 1; j < punkte.size(); ++j)
                formen << ungekuerzt(punkte[j].y() - punkte[i].y(), punkte[j].x() - punkte[i].x());
    } else {
        // Points given as coordinates offer only P and Q, and only when both differences are
        // whole: a run of 1/2 has no Δy/Δx a pupil would write as a fraction of whole numbers.
        const Bruch dx = rechts().x - links().x, dy = rechts().y - links().y;
        if (dx.istGanz() && dy.istGanz())
            formen << ungekuerzt(dy.zaehler(), dx.zaehler());
    }
    // Pairs with equal differences give the same text; each text is kept once.
    formen.removeDuplicates();
    return formen;
}

QString GeradengleichungsAufgabe::aufgabentext() const
{
    // The wording follows the kind of task: grid points on a drawing, or points given by
    // coordinates.
    const QString punkte = punktText(QStringLiteral("P"), m_p) + QStringLiteral(" und ") + punktText(QStringLiteral("Q"), m_q);
    // Held together on one line: a break inside the equation would read as two.
    const QString gleichung = QStringLiteral("y\u00A0=\u00A0m·x\u00A0+\u00A0c");
    if (m_art == Art::Gitterpunkte)
        return QStringLiteral("Die Gerade geht durch die Gitterpunkte %1. Bestimme ihre Gleichung %2.")
            .arg(punkte, gleichung);
    return QStringLiteral("Eine Gerade geht durch die Punkte %1. Bestimme ihre Gleichung %2.").arg(punkte, gleichung);
}

QString GeradengleichungsAufgabe::formhinweis() const
{
    // The general hint names where an unreduced Δy/Δx may come from, matching what
    // steigungsformen() accepts for this kind of task.
    const QString woher = m_art == Art::Gitterpunkte ? QStringLiteral("zweier Gitterpunkte") : QStringLiteral("von P und Q");
    return QStringLiteral("Schreibe m und c gekürzt als Bruch oder ganze Zahl, z. B. -3/4 oder 2. m darf auch Δy/Δx "
                          "%1 ungekürzt sein, von links nach rechts gelesen (z. B. -2/4).")
        .arg(woher);
}

QList<Antwortfeld> GeradengleichungsAufgabe::felder() const
{
    // Two fields, m and then c, in the order pruefe reads eingaben 0 and 1.
    return {{QStringLiteral("m ="), QStringLiteral("Steigung m als gekürzter Bruch oder ganze Zahl, z. B. -3/4")},
            {QStringLiteral("c ="), QStringLiteral("y-Achsenabschnitt c als gekürzter Bruch oder ganze Zahl, z. B. 5/2")}};
}

std::optional<QString> GeradengleichungsAufgabe::formhinweis(const QString &mGetippt, const QString &cGetippt) const
{
    // Blanks are dropped before every comparison, as in pruefe, so "1 / 2" and "1/2" are judged
    // alike.
    const QString m = eingabeform::ohneLeerzeichen(mGetippt), c = eingabeform::ohneLeerzeichen(cGetippt);
    // An accepted unreduced slope is right as it is; every other text of the right value gets the reduced form.
    const bool mAngenommen = steigungsformen().contains(m);
    const auto mWert = eingabeform::lies(m), cWert = eingabeform::lies(c);
    // mForm: the value of m is right but its text is none the check accepts; cForm: the same for c
    // against its one accepted text.
    const bool mForm = !mAngenommen && mWert && *mWert == m_m;
    const bool cForm = c != m_c.text() && cWert && *cWert == m_c;
    // "Richtig gerechnet" only where both values are right: beside a wrong m or c it would praise the wrong one.
    if (!(mAngenommen || mForm) || !(c == m_c.text() || cForm))
        return std::nullopt;
    // Example: m = 1/2 typed as «0,5» with c = 2 typed as «2»: mForm is set and cForm is not, so
    // the hint offers «1/2» instead of «0,5». With both in another form the two are named in one
    // text.
    if (mForm && cForm)
        return eingabeform::hinweistext(QStringLiteral("%1 statt %2 und %3").arg(m_m.text(), m, m_c.text()), c);
    if (mForm)
        return eingabeform::hinweistext(m_m.text(), m);
    if (cForm)
        return eingabeform::hinweistext(m_c.text(), c);
    // Both texts are already accepted: nothing to hint.
    return std::nullopt;
}

// There is no choice for this task, so wahl plays no part. The order of the checks sets which
// message a pupil sees: an empty field first, then an unreadable m before an unreadable c, and
// only then the judgement. m is judged by its text against steigungsformen(), c only by the
// reduced text of c.
Pruefung GeradengleichungsAufgabe::pruefe(const QStringList &eingaben, int wahl) const
{
    Q_UNUSED(wahl);
    const QString m = eingabeform::ohneLeerzeichen(eingaben.value(0));
    const QString c = eingabeform::ohneLeerzeichen(eingaben.value(1));
    if (m.isEmpty() || c.isEmpty())
        return pruefung::unvollstaendig();
    const QString schreibweise = QStringLiteral("Schreibe nur die Zahl, z. B. -3/4 oder 2.");
    if (!eingabeform::lies(m))
        return pruefung::unlesbar(kM, schreibweise);
    if (!eingabeform::lies(c))
        return pruefung::unlesbar(kC, schreibweise);
    Pruefung p = pruefung::jeFeld({{kM, steigungsformen().contains(m)}, {kC, c == m_c.text()}});
    p.hinweis = formhinweis(m, c);
    return p;
}

Loesungsweg GeradengleichungsAufgabe::loesungsweg() const
{
    // The names follow the points: if Q lies left of P, the triangle runs from Q to P and is named
    // so. Equal x cannot occur, as the constructor requires.
    const bool pLinks = m_p.x < m_q.x;
    const QString nameL = pLinks ? QStringLiteral("P") : QStringLiteral("Q");
    const QString nameR = pLinks ? QStringLiteral("Q") : QStringLiteral("P");
    const BruchPunkt &l = links(), &r = rechts();
    const Bruch dx = r.x - l.x, dy = r.y - l.y;

    QStringList s;
    s << QStringLiteral("Steigungsdreieck von %1 nach %2 (von links nach rechts): Δx = %3 − %4 = %5 nach rechts, "
                        "Δy = %6 − %7 = %8%9.")
             .arg(punktText(nameL, l), punktText(nameR, r), zahlImSchritt(r.x), zahlImSchritt(l.x, true),
                  zahlImSchritt(dx), zahlImSchritt(r.y), zahlImSchritt(l.y, true), zahlImSchritt(dy), richtung(dy));
    // Whole differences give Δy/Δx with its reduction; otherwise the division is shown as a
    // product with the reciprocal: Δy = 3/2, Δx = 1/2 gives 3/2 : 1/2 = 3/2 · 2 = 3.
    if (dx.istGanz() && dy.istGanz())
        s << QStringLiteral("m = Δy/Δx = %1.").arg(gekuerzt(dy.zaehler(), dx.zaehler(), m_m));
    else
        s << QStringLiteral("m = Δy : Δx = %1 : %2 = %1 · %3 = %4.")
                 .arg(zahlImSchritt(dy, true), zahlImSchritt(dx), zahlImSchritt(Bruch(1) / dx), zahlImSchritt(m_m));

    // c is computed from the left point, the one the slope triangle starts at.
    const Bruch produkt = m_m * l.x;
    QString cSchritt = QStringLiteral("c = y − m · x mit %1: c = %2 − %3 · %4 = %2 − %5 = %6.")
                           .arg(punktText(nameL, l), zahlImSchritt(l.y), zahlImSchritt(m_m, true),
                                zahlImSchritt(l.x, true), zahlImSchritt(produkt, true), zahlImSchritt(m_c));
    // Only on a drawn grid, and only when c is whole and inside the grid, does the line visibly
    // cross the y axis at a grid point; otherwise c is computed and not read off.
    if (m_art == Art::Gitterpunkte && m_c.istGanz() && imQuadrat(m_c, kRand))
        cSchritt += QStringLiteral(" Im Bild schneidet die Gerade die y-Achse im Gitterpunkt %1.")
                        .arg(punktText(QString(), {Bruch(0), m_c}));
    s << cSchritt;

    // The check uses the right point, the one not used to compute c, so it tests both m and c.
    const Bruch produktR = m_m * r.x;
    s << QStringLiteral("Probe mit %1: m · x + c = %2 · %3 + %4 = %5 + %4 = %6, stimmt.")
             .arg(punktText(nameR, r), zahlImSchritt(m_m, true), zahlImSchritt(r.x, true), zahlImSchritt(m_c, true),
                  zahlImSchritt(produktR), zahlImSchritt(produktR + m_c));
    s << QStringLiteral("Also y = %1: m = %2, c = %3.").arg(geradenterm(m_m, m_c), m_m.text(), m_c.text());

    Loesungsweg weg;
    weg.antwort = QStringLiteral("y = %1, also m = %2 und c = %3").arg(geradenterm(m_m, m_c), m_m.text(), m_c.text());
    // The typed answers are the reduced texts, which pruefe accepts for both fields.
    weg.eingaben = {{kM, m_m.text()}, {kC, m_c.text()}};
    weg.schritte = s;
    return weg;
}

namespace {

// A candidate pair of points; the generators always fill `links` with the smaller x, and it
// becomes P.
struct Paar {
    BruchPunkt links, rechts;
};

BruchPunkt gitterpunkt(int x, int y)
{
    return {Bruch(x), Bruch(y)};
}

} // namespace

GeradengleichungsAufgabe GeradengleichungsThema::leicht(Zufall &zufall)
{
    // Points stay within −4 to 4. m and c are drawn first; the points are then taken on the line
    // they give.
    constexpr int rand = 4;
    for (;;) {
        const int m = zufall.zwischen(-3, 3);
        const int c = zufall.zwischen(-3, 3);
        if (m == 0 && c == 0)
            continue; // the x axis itself: a line drawn on the black axis could not be seen
        // The x values whose point on the line stays inside the square. Example m = 3, c = 3: x =
        // −2, −1, 0 give y = −3, 0, 3, while x = 1 gives 6 and is dropped.
        QList<int> xs;
        for (int x = -rand; x <= rand; ++x)
            if (std::abs(m * x + c) <= rand)
                xs.append(x);
        // Only pairs at least two units apart in x count; in the example above that leaves (−2 |
        // −3) with (0 | 3). With no such pair, m and c are drawn again.
        QList<Paar> paare;
        for (qsizetype i = 0; i < xs.size(); ++i)
            for (qsizetype j = i + 1; j < xs.size(); ++j)
                if (xs[j] - xs[i] >= 2)
                    paare.append({gitterpunkt(xs[i], m * xs[i] + c), gitterpunkt(xs[j], m * xs[j] + c)});
        if (paare.isEmpty())
            continue;
        const Paar &paar = paare[zufall.ziehe(static_cast<std::int32_t>(paare.size()))];
        return GeradengleichungsAufgabe(GeradengleichungsAufgabe::Art::Gitterpunkte, paar.links, paar.rechts);
    }
}

GeradengleichungsAufgabe GeradengleichungsThema::mittel(Zufall &zufall)
{
    // The slope a/b is drawn in lowest terms (gcd 1), with a ≠ 0 so that the line is not
    // horizontal.
    constexpr int rand = 5;
    for (;;) {
        const int b = zufall.zwischen(2, 4);
        const int a = zufall.zwischen(-5, 5);
        if (a == 0 || std::gcd(a, b) != 1)
            continue;
        const Bruch m(a, b);
        QList<Paar> paare;
        for (int x = -rand; x <= rand; ++x)
            for (int y = -rand; y <= rand; ++y) {
                // On the line of slope m through (x | y), y − m·x is c, so this keeps |c| ≤ 8.
                // Example a/b = 1/2 from (−5 | −5): c = −5 + 5/2 = −5/2.
                if ((Bruch(y) - m * Bruch(x)).betrag() > Bruch(8))
                    continue;
                // Each step k·(b, a) from a grid point lands on another grid point of the same
                // line, as a and b are whole; steps go on while the right point stays in the grid.
                for (int k = 1; std::abs(x + k * b) <= rand && std::abs(y + k * a) <= rand; ++k)
                    paare.append({gitterpunkt(x, y), gitterpunkt(x + k * b, y + k * a)});
            }
        if (paare.isEmpty())
            continue;
        const Paar &paar = paare[zufall.ziehe(static_cast<std::int32_t>(paare.size()))];
        return GeradengleichungsAufgabe(GeradengleichungsAufgabe::Art::Gitterpunkte, paar.links, paar.rechts);
    }
}

GeradengleichungsAufgabe GeradengleichungsThema::schwer(Zufall &zufall)
{
    // Coordinates may reach ±12, beyond the drawn grid, as no grid is shown for these tasks.
    constexpr int rand = 12;
    for (;;) {
        const int b = zufall.zwischen(1, 5);
        const int a = zufall.zwischen(-8, 8);
        const int s = zufall.zwischen(1, 4);
        const int r = zufall.zwischen(-8 * s, 8 * s);
        if (std::gcd(a, b) != 1)
            continue; // a = 0 only with b = 1, and every slope once in its reduced form
        const Bruch m(a, b), c(r, s);
        QList<BruchPunkt> kandidaten;
        // Candidate x run through the halves from −12 to 12 (h/2 for h from −24 to 24); a point is
        // kept when its y has a denominator of at most 4 and stays within ±12.
        for (int h = -2 * rand; h <= 2 * rand; ++h) {
            const Bruch x(h, 2), y = m * x + c;
            if (y.nenner() <= 4 && imQuadrat(y, rand))
                kandidaten.append({x, y});
        }
        const auto n = static_cast<std::int32_t>(kandidaten.size());
        if (n < 2)
            continue;
        // Q's index is drawn from the n − 1 other candidates and moved past P's, so that Q ≠ P;
        // every candidate has its own x, so P and Q never share an x.
        const std::int32_t i = zufall.ziehe(n);
        std::int32_t j = zufall.ziehe(n - 1);
        if (j >= i)
            ++j;
        const BruchPunkt &p = kandidaten[i], &q = kandidaten[j];
        const auto leicht = [](const BruchPunkt &pt) {
            return pt.x.istGanz() && pt.y.istGanz() && imQuadrat(pt.x, 5) && imQuadrat(pt.y, 5);
        };
        if (leicht(p) && leicht(q))
            continue; // a task of the drawn grid: schwer gives larger values or fractions
        return GeradengleichungsAufgabe(GeradengleichungsAufgabe::Art::Koordinaten, p, q);
    }
}

std::unique_ptr<Rechenaufgabe> GeradengleichungsThema::erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const
{
    // Leicht and Schwer have their own generators; Mittel, and any other value, ends in mittel().
    switch (schwierigkeit) {
    case Schwierigkeit::Leicht:
        return std::make_unique<GeradengleichungsAufgabe>(leicht(zufall));
    case Schwierigkeit::Mittel:
        break;
    case Schwierigkeit::Schwer:
        return std::make_unique<GeradengleichungsAufgabe>(schwer(zufall));
    }
    return std::make_unique<GeradengleichungsAufgabe>(mittel(zufall));
}
