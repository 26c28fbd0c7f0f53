// SPDX-License-Identifier: GPL-3.0-or-later
#include "schnittberechnung.h"

#include "demotext.h"

using demotext::faktor;
using demotext::zahl;

namespace {

// The four box names in constructor order: eigeneZahlen labels the boxes with them, and ausZahlen
// hands them to leseZahlen with the typed texts.
const QStringList kNamen = {QStringLiteral("m₁"), QStringLiteral("c₁"), QStringLiteral("m₂"), QStringLiteral("c₂")};

// The right-hand side m·x + c: "2x − 1", "−x", "5".
QString seite(const Bruch &m, const Bruch &c)
{
    return demotext::polynom({m, c});
}

// "| − 2x", "| + x", "| − 1/2·x": the operation written after an equation.
QString operation(const Bruch &k, int n)
{
    // n is the power of x: schritte passes 1 to move an x term and 0 to move a plain number.
    return QStringLiteral("   | ") + demotext::glied(k, n, false);
}

// y = m · x + c with the numbers put in, and its value.
QString einsetzen(const Bruch &m, const Bruch &c, const Bruch &x)
{
    QString t = QStringLiteral("y = ") + faktor(m) + QStringLiteral(" · ") + faktor(x);
    // A zero intercept adds no term; the value is m·x + c computed exactly, e.g. m = 2, c = −1, x
    // = 3 gives 5.
    if (c != Bruch(0))
        t += u' ' + demotext::glied(c, 0, false);
    return t + QStringLiteral(" = ") + zahl(m * x + c);
}

Bruch zufallsBruch(Zufall &zufall, int grenze, int nennerBis)
{
    // The numerator stays within ±grenze·nenner, so the value stays within ±grenze: grenze 2 and
    // nenner 4 give quarters from −8/4 to 8/4.
    const int nenner = zufall.zwischen(1, nennerBis);
    return Bruch(zufall.zwischen(-grenze * nenner, grenze * nenner), nenner);
}

} // namespace

Schnittberechnung::Schnittberechnung(Bruch m1_, Bruch c1_, Bruch m2_, Bruch c2_)
    : m1(m1_), c1(c1_), m2(m2_), c2(c2_)
{
}

Schnittberechnung::Lage Schnittberechnung::lage() const
{
    if (m1 != m2)
        return Lage::Schnittpunkt;
    return c1 == c2 ? Lage::Identisch : Lage::Parallel;
}

Bruch Schnittberechnung::x() const
{
    // Equal slopes give 0 instead of a division by zero; m₁ = 2, c₁ = 1, m₂ = −1, c₂ = 4 give (4 −
    // 1)/(2 + 1) = 1.
    return m1 == m2 ? Bruch(0) : (c2 - c1) / (m1 - m2);
}

Bruch Schnittberechnung::y() const
{
    // Taken from f; schritte shows g giving the same y as the check.
    return m1 * x() + c1;
}

QString Schnittberechnung::aufgabe() const
{
    return QStringLiteral("f: y = %1 und g: y = %2 – wo schneiden sie sich?").arg(seite(m1, c1), seite(m2, c2));
}

QString Schnittberechnung::ergebnis() const
{
    switch (lage()) {
    case Lage::Schnittpunkt:
        return QStringLiteral("S(%1 | %2)").arg(zahl(x()), zahl(y()));
    case Lage::Parallel:
        return QStringLiteral("kein Schnittpunkt: f und g sind parallel");
    case Lage::Identisch:
        return QStringLiteral("unendlich viele gemeinsame Punkte: f und g sind identisch");
    }
    // Reached only by a value outside the three enumerators.
    return {};
}

QStringList Schnittberechnung::schritte() const
{
    QStringList s;
    s.append(QStringLiteral("Im Schnittpunkt haben f und g dasselbe y: Setze die rechten Seiten gleich."));
    // The equation (m1 − m2)·x + c1 = c2 is reached by taking m2·x to the left, then c1 to the right; a step that
    // would add 0 is left out.
    Bruch links = m1;
    QString gleichung = seite(m1, c1) + QStringLiteral(" = ") + seite(m2, c2);
    // With m₂ = 0 there is nothing to move, and links stays m₁.
    if (m2 != Bruch(0)) {
        s.append(gleichung + operation(-m2, 1));
        links = m1 - m2;
        gleichung = seite(links, c1) + QStringLiteral(" = ") + zahl(c2);
    }
    // For equal slopes links is now 0, so the equation compares c₁ with c₂, which decides between
    // parallel and identical.
    if (lage() != Lage::Schnittpunkt) {
        s.append(gleichung);
        if (lage() == Lage::Parallel)
            s.append(QStringLiteral("%1 = %2 ist falsch, welches x man auch nimmt: Es gibt keinen Schnittpunkt. f und g "
                                    "haben dieselbe Steigung %3, aber verschiedene y-Achsenabschnitte – sie sind "
                                    "parallel.")
                         .arg(zahl(c1), zahl(c2), zahl(m1)));
        else
            s.append(QStringLiteral("%1 = %1 stimmt für jedes x: f und g sind dieselbe Gerade (gleiche Steigung %2, "
                                    "gleicher y-Achsenabschnitt) und haben unendlich viele gemeinsame Punkte.")
                         .arg(zahl(c1), zahl(m1)));
        return s;
    }
    // For f: y = 2x + 1, g: y = −x + 4 this step turns 3x + 1 = 4 into 3x = 3, and the division
    // then leaves x = 1.
    if (c1 != Bruch(0)) {
        s.append(gleichung + operation(-c1, 0));
        gleichung = seite(links, 0) + QStringLiteral(" = ") + zahl(c2 - c1);
    }
    // With a coefficient of 1 no division is written; the x equation built so far is the last
    // line.
    if (links != Bruch(1)) {
        s.append(gleichung + QStringLiteral("   | : ") + faktor(links));
        gleichung = QStringLiteral("x = ") + zahl(x());
    }
    s.append(gleichung);
    s.append(QStringLiteral("x = %1 in f einsetzen: %2").arg(zahl(x()), einsetzen(m1, c1, x())));
    s.append(QStringLiteral("Probe in g: %1 – dasselbe y.").arg(einsetzen(m2, c2, x())));
    s.append(QStringLiteral("Der Schnittpunkt ist %1.").arg(ergebnis()));
    return s;
}

Loesungsweg Schnittberechnung::loesungsweg() const
{
    return {ergebnis(), {}, schritte()};
}

QStringList Schnittberechnung::zahlen() const
{
    // Same order as the constructor and kNamen.
    return {m1.text(), c1.text(), m2.text(), c2.text()};
}

QList<Antwortfeld> SchnittberechnungsDemo::eigeneZahlen() const
{
    return {{kNamen[0], QStringLiteral("Steigung von f, z. B. 2 oder -1/2")},
            {kNamen[1], QStringLiteral("y-Achsenabschnitt von f, z. B. -1")},
            {kNamen[2], QStringLiteral("Steigung von g, z. B. -3/4")},
            {kNamen[3], QStringLiteral("y-Achsenabschnitt von g, z. B. 5")}};
}

std::unique_ptr<Beispiel> SchnittberechnungsDemo::erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const
{
    // Backwards from the point: the slopes first, then the intercepts through S. Parallel and identical lines come
    // one time in five each.
    const int grenze = schwierigkeit == Schwierigkeit::Leicht ? 4 : schwierigkeit == Schwierigkeit::Mittel ? 6 : 8;
    // Intercepts bounded by 4, 6 or 8 by level; whole slopes up to ±3 at leicht, ±4 at mittel; at
    // schwer fractions with denominators up to 4 within ±2.
    const int steigung = schwierigkeit == Schwierigkeit::Leicht ? 3 : 4;
    const int nenner = schwierigkeit == Schwierigkeit::Schwer ? 4 : 1;
    auto neueSteigung = [&] {
        const Bruch m = schwierigkeit == Schwierigkeit::Schwer ? zufallsBruch(zufall, 2, nenner)
                                                               : Bruch(zufall.zwischen(-steigung, steigung));
        return m;
    };
    const Bruch m1 = neueSteigung();
    const int art = zufall.ziehe(5);
    // art 0 gives parallel lines, 1 identical ones, any other value a crossing pair.
    if (art == 0 || art == 1) {
        const Bruch c1 = zufall.zwischen(-grenze, grenze);
        Bruch c2 = c1;
        // For parallel lines c₂ is redrawn until it differs, so the example is not identical.
        if (art == 0)
            while (c2 == c1)
                c2 = zufall.zwischen(-grenze, grenze);
        return std::make_unique<Schnittberechnung>(m1, c1, m1, c2);
    }
    Bruch m2 = m1;
    // Redrawn until it differs from m₁, so the lines cross in exactly one point.
    while (m2 == m1)
        m2 = neueSteigung();
    // At "schwer" the point may have halves, as long as both intercepts stay within the range.
    for (;;) {
        const Bruch sx = schwierigkeit == Schwierigkeit::Schwer ? zufallsBruch(zufall, 4, 2) : zufall.zwischen(-4, 4);
        const Bruch sy = zufall.zwischen(-grenze, grenze);
        // The intercepts follow from S; a pair is kept only within ±2·grenze, e.g. at leicht m₁ =
        // 3 and S(4 | 4) give c₁ = −8, kept, but m₂ = −3 gives 16, redrawn. A draw with s_x = 0 is
        // always kept, since then c = s_y.
        const Bruch c1 = sy - m1 * sx, c2 = sy - m2 * sx;
        if (c1.betrag() <= Bruch(2 * grenze) && c2.betrag() <= Bruch(2 * grenze))
            return std::make_unique<Schnittberechnung>(m1, c1, m2, c2);
    }
}

std::variant<std::unique_ptr<Beispiel>, QString> SchnittberechnungsDemo::ausZahlen(const QStringList &zahlen) const
{
    auto werte = demotext::leseZahlen(zahlen, kNamen, 100, 100);
    // An error from leseZahlen is returned as the string; equal slopes are accepted, since lage()
    // covers parallel and identical lines.
    if (auto *fehler = std::get_if<QString>(&werte))
        return *fehler;
    const QList<Bruch> &w = std::get<QList<Bruch>>(werte);
    return std::make_unique<Schnittberechnung>(w[0], w[1], w[2], w[3]);
}
