// SPDX-License-Identifier: GPL-3.0-or-later
#include "geradenaufgabe.h"

#include "eingabeform.h"
#include "raster.h"
#include "zahlen.h"

namespace {

// The grid of the drawing reaches from −5 to 5 on both axes.
constexpr int kRand = 5;

// Coordinates pass through zahlImSchritt, so (2, −3) named A reads "A(2¦−3)" with the minus sign
// U+2212.
QString punktText(const QString &name, QPoint p)
{
    return QStringLiteral("%1(%2¦%3)").arg(name, zahlImSchritt(p.x()), zahlImSchritt(p.y()));
}

} // namespace

// Slopes 1 and −1 drop the coefficient, and a non-whole slope is set off from x by a blank. With
// slope zero only the intercept is written, even when it is 0. Otherwise the intercept's sign
// becomes the operator, followed by its magnitude: m = −1, c = −2 gives "−x − 2".
QString geradenterm(const Bruch &m, const Bruch &c)
{
    QString t;
    if (m == Bruch(1))
        t = QStringLiteral("x");
    else if (m == Bruch(-1))
        t = QStringLiteral("−x");
    else if (m != Bruch(0))
        t = zahlImSchritt(m) + (m.istGanz() ? QStringLiteral("x") : QStringLiteral(" x"));
    if (t.isEmpty())
        return zahlImSchritt(c);
    if (c == Bruch(0))
        return t;
    return t + (c.istNegativ() ? QStringLiteral(" − ") : QStringLiteral(" + ")) + zahlImSchritt(c.betrag());
}

// The first character of a negative value's text becomes U+2212. With klammer the number is also
// bracketed, so −3 as a factor reads "(−3)"; a value that is not negative is never bracketed.
QString zahlImSchritt(const Bruch &wert, bool klammer)
{
    QString t = wert.text();
    if (!wert.istNegativ())
        return t;
    t.replace(0, 1, QChar(0x2212));
    return klammer ? QLatin1Char('(') + t + QLatin1Char(')') : t;
}

GeradenAufgabe GeradenAufgabe::erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit)
{
    GeradenAufgabe a;
    // Leicht takes only whole slopes whose intercept lies within the grid; Schwer takes only
    // slopes that are not whole; Mittel takes every pair that passt does not reject through
    // liegtAufAchse.
    const auto passt = [&a, schwierigkeit] {
        if (a.liegtAufAchse())
            return false;
        const int dy = a.q.y() - a.p.y(), dx = a.q.x() - a.p.x();
        switch (schwierigkeit) {
        case Schwierigkeit::Leicht:
            return dy % dx == 0 && a.gerade().achsenabschnitt().betrag() <= Bruch(kRand);
        case Schwierigkeit::Schwer:
            return dy % dx != 0;
        case Schwierigkeit::Mittel:
            break;
        }
        return true;
    };
    // Whole pairs are redrawn until passt accepts one, so the number of draws taken from zufall
    // varies.
    do {
        if (schwierigkeit == Schwierigkeit::Schwer) {
            // x before y, each in a statement of its own: the order of draws must not rest on the compiler.
            a.p.setX(zufall.zwischen(-kRand, kRand));
            a.p.setY(zufall.zwischen(-kRand, kRand));
            // q.x is redrawn until it differs from p.x, so dx is never zero for the modulo in
            // passt or for the slope.
            do
                a.q.setX(zufall.zwischen(-kRand, kRand));
            while (a.q.x() == a.p.x());
            a.q.setY(zufall.zwischen(-kRand, kRand));
        } else {
            a.p = raster::zufallsPunkt(zufall);
            a.q = raster::zweiterPunkt(zufall, a.p);
        }
    } while (!passt());
    return a;
}

QList<QPoint> GeradenAufgabe::gitterpunkte() const
{
    QList<QPoint> punkte;
    if (!gestellt())
        return punkte;
    const std::int64_t dy = std::int64_t{q.y()} - p.y(), dx = std::int64_t{q.x()} - p.x();
    // Only x from −5 to 5 is scanned, and a point is kept only when its y also lies within ±5.
    for (int x = -kRand; x <= kRand; ++x) {
        // (x, y) lies on the line when y − p.y = (x − p.x)·dy/dx, a whole number.
        const std::int64_t hub = (std::int64_t{x} - p.x()) * dy;
        // Example: p = (0, 1), q = (2, 2). At x = 1 the value hub is 1, which is not divisible by
        // 2, so it is skipped; at x = 2 hub is 2, giving y = 2. A zero remainder marks
        // divisibility whatever the signs.
        if (hub % dx != 0)
            continue;
        const std::int64_t y = p.y() + hub / dx;
        if (y >= -kRand && y <= kRand)
            punkte.append(QPoint(x, static_cast<int>(y)));
    }
    return punkte;
}

QStringList GeradenAufgabe::steigungsformen() const
{
    QStringList formen;
    if (!gestellt())
        return formen;
    // The accepted slope texts are the reduced one, the unreduced one from p to q, and one per
    // pair of grid points.
    formen << steigung() << steigungUngekuerzt();
    const QList<QPoint> punkte = gitterpunkte();
    for (qsizetype i = 0; i < punkte.size(); ++i)
        for (qsizetype j = i + 1; j < punkte.size(); ++j) {
            // Points were appended by ascending x, so j lies right of i and dx is positive; only
            // dy gets a sign, the ASCII "-". Grid points (−2, −1), (0, 0), (2, 1) add "1/2",
            // "2/4", "1/2"; duplicates go below.
            const int dy = punkte[j].y() - punkte[i].y(), dx = punkte[j].x() - punkte[i].x();
            formen << (dy < 0 ? QStringLiteral("-") : QString()) + num::decimalText(dy < 0 ? -dy : dy)
                          + QLatin1Char('/') + num::decimalText(dx);
        }
    formen.removeDuplicates();
    return formen;
}

std::variant<KeineAufgabe, GeradenUrteil> GeradenAufgabe::pruefe(const QString &m, const QString &c) const
{
    if (!gestellt())
        return KeineAufgabe{};
    // The slope may be typed in any listed form, but the intercept must equal its text exactly.
    return GeradenUrteil{steigungsformen().contains(m), c == achsenabschnitt()};
}

namespace {

// Δy/Δx reduced: «2/4 = 1/2 (gekürzt durch 2)», «−2/1 = −2», «0/4 = 0», «2/3 (schon gekürzt)».
QString gekuerzt(int dy, int dx, const Bruch &m)
{
    const QString bruch = zahlImSchritt(dy) + QLatin1Char('/') + num::decimalText(dx);
    // The reduction factor is run over reduced denominator: dy 2, dx 4, m = 1/2 gives factor 2 and
    // «2/4 = 1/2 (gekürzt durch 2)»; dy 2, dx 3 gives factor 1 and «2/3 (schon gekürzt)».
    const std::int64_t teiler = dx / m.nenner();
    // A rise of zero or a run of one needs no reducing, so only the value follows, as in «−2/1 =
    // −2».
    if (dy == 0 || dx == 1)
        return QStringLiteral("%1 = %2").arg(bruch, zahlImSchritt(m));
    if (teiler > 1)
        return QStringLiteral("%1 = %2 (gekürzt durch %3)").arg(bruch, zahlImSchritt(m)).arg(teiler);
    return bruch + QStringLiteral(" (schon gekürzt)");
}

// Where the line meets the y axis and what c is: read off at a grid point, or computed from the left grid point.
QString achsenschritt(const Gerade &g, QPoint links, const QString &punktname, const QString &index)
{
    const Bruch m = g.steigung(), c = g.achsenabschnitt();
    const QString cName = QStringLiteral("c") + index;
    // A whole intercept within ±5 lies on a grid point of the y axis and is read off there.
    if (c.istGanz() && c.betrag() <= Bruch(kRand))
        return QStringLiteral("Die Gerade schneidet die y-Achse im Gitterpunkt (0¦%1): %2 = %1.")
            .arg(zahlImSchritt(c), cName);
    // Otherwise the sentence says why reading fails: the crossing lies above or below the drawing,
    // or between grid points.
    const QString wo = c > Bruch(kRand)    ? QStringLiteral("oberhalb der Zeichnung")
                     : c < Bruch(-kRand) ? QStringLiteral("unterhalb der Zeichnung")
                                         : QStringLiteral("zwischen zwei Gitterpunkten");
    // c is computed from the left point: A(1¦2) with m = 1/2 gives c = 2 − 1/2 · 1, which is 3/2.
    return QStringLiteral("Die Gerade schneidet die y-Achse %1, also %2 aus %3 rechnen: "
                          "%2 = y − m%4 · x = %5 − %6 · %7 = %8.")
        .arg(wo, cName, punktText(punktname, links), index, zahlImSchritt(links.y()), zahlImSchritt(m, true),
             zahlImSchritt(links.x(), true), zahlImSchritt(c));
}

QString hochText(int dy)
{
    if (dy > 0)
        return QStringLiteral(" nach oben");
    if (dy < 0)
        return QStringLiteral(" nach unten");
    return QStringLiteral(": die Gerade ist waagerecht");
}

} // namespace

QStringList GeradenAufgabe::schritte() const
{
    QStringList s;
    if (!gestellt())
        return s;
    // Every later step refers to this pair of points: the slope triangle runs from the left point
    // to the right one, so Δx is measured to the right.
    const QPoint links = dreieckLinks(), rechts = dreieckRechts();
    const Bruch m = gerade().steigung(), c = gerade().achsenabschnitt();
    const int dx = rechts.x() - links.x(), dy = rechts.y() - links.y();
    s << QStringLiteral("Zwei Gitterpunkte auf der Geraden ablesen: %1 und %2.")
             .arg(punktText(QStringLiteral("A"), links), punktText(QStringLiteral("B"), rechts));
    s << QStringLiteral("Steigungsdreieck von A nach B: Δx = %1 − %2 = %3 nach rechts, Δy = %4 − %5 = %6%7.")
             .arg(zahlImSchritt(rechts.x()), zahlImSchritt(links.x(), true), zahlImSchritt(dx),
                  zahlImSchritt(rechts.y()), zahlImSchritt(links.y(), true), zahlImSchritt(dy), hochText(dy));
    s << QStringLiteral("m = Δy/Δx = %1.").arg(gekuerzt(dy, dx, m));
    s << achsenschritt(gerade(), links, QStringLiteral("A"), QString());
    // The last step names the two answer boxes with the same texts that the check compares
    // against.
    s << QStringLiteral("Also f(x) = %1: in das Kästchen vor x kommt %2, in das Kästchen nach + kommt %3.")
             .arg(geradenterm(m, c), steigung(), achsenabschnitt());
    return s;
}

QStringList GeradenAufgabe::kurzeSchritte(const QString &name, const QString &index, const QString &punktnamen) const
{
    QStringList s;
    if (!gestellt())
        return s;
    // The first two characters of punktnamen name the left and right points, and index is appended
    // to m and c.
    const QString a = punktnamen.left(1), b = punktnamen.mid(1, 1);
    const QPoint links = dreieckLinks(), rechts = dreieckRechts();
    const int dx = rechts.x() - links.x(), dy = rechts.y() - links.y();
    // Unlike hochText, a horizontal line adds nothing after Δy.
    s << QStringLiteral("Gerade %1: Gitterpunkte %2 und %3, Steigungsdreieck Δx = %4 nach rechts, Δy = %5%6; "
                        "m%7 = Δy/Δx = %8.")
             .arg(name, punktText(a, links), punktText(b, rechts), zahlImSchritt(dx), zahlImSchritt(dy),
                  dy > 0 ? QStringLiteral(" nach oben") : dy < 0 ? QStringLiteral(" nach unten") : QString(), index,
                  gekuerzt(dy, dx, gerade().steigung()));
    s << achsenschritt(gerade(), links, a, index);
    return s;
}

Loesungsweg GeradenAufgabe::loesungsweg() const
{
    Loesungsweg weg;
    if (!gestellt())
        return weg;
    weg.antwort = QStringLiteral("m = %1 und c = %2").arg(steigung(), achsenabschnitt());
    weg.eingaben = {{QStringLiteral("m"), steigung()}, {QStringLiteral("c"), achsenabschnitt()}};
    weg.schritte = schritte();
    return weg;
}

std::optional<QString> GeradenAufgabe::formhinweis(const QString &m, const QString &c) const
{
    if (!gestellt())
        return std::nullopt;
    // An accepted unreduced slope is right as it is; every other text of the right value gets the reduced form.
    const bool mAngenommen = steigungsformen().contains(m);
    const auto mLeser = eingabeform::lies(m), cLeser = eingabeform::lies(c);
    const bool mForm = !mAngenommen && mLeser && *mLeser == gerade().steigung();
    // A form hint for c requires a text other than the wanted one that reads as the same value.
    const bool cForm = c != achsenabschnitt() && cLeser && *cLeser == gerade().achsenabschnitt();
    // "Richtig gerechnet" only where both values are right: beside a wrong m or c it would praise the wrong one.
    const bool mWert = mAngenommen || m == steigung() || mForm;
    // A typed text counts as right by its exact text, as an accepted slope form, or by its value.
    const bool cWert = c == achsenabschnitt() || cForm;
    if (!mWert || !cWert)
        return std::nullopt;
    // Both texts in a wrong form are named in one sentence, with the pair for m put into the
    // wanted part of hinweistext.
    if (mForm && cForm)
        // Both in one sentence: "… schreibe 1/2 statt 0,5 und 3 statt +3."
        return eingabeform::hinweistext(QStringLiteral("%1 statt %2 und %3").arg(steigung(), m, achsenabschnitt()), c);
    if (mForm)
        return eingabeform::hinweistext(steigung(), m);
    if (cForm)
        return eingabeform::hinweistext(achsenabschnitt(), c);
    // Both answers already in the wanted or an accepted form: no hint.
    return std::nullopt;
}
