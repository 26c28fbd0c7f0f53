// SPDX-License-Identifier: GPL-3.0-or-later
#include "wurzelgleichung.h"

using namespace demorechnung;

namespace {

// The coefficient list of polynom runs from the constant term up, as in aufgabe(), so a ≠ 0 gives
// the root of x + a. For a = 0 the radicand is plain x.
QString wurzelText(const Bruch &a)
{
    return a == Bruch(0) ? QStringLiteral("√x") : QStringLiteral("√(%1)").arg(polynom({a, Bruch(1)}));
}

// m·x + e at x = q + f·√r.
Wurzelzahl linear(const Bruch &m, const Bruch &e, const Wurzelzahl &x)
{
    // Only the rational part takes the shift e. The factor of the root is scaled by m and the
    // radicand is kept.
    return {m * x.rational + e, m * x.faktor, x.radikand};
}

// "2·3 + 1", "−(−2) + 4", "3": the right side m·x + c worked out for a rational x.
QString rechteSeite(const Bruch &m, const Bruch &c, const Bruch &x)
{
    QString t;
    // A factor of 1 is left out and a factor of −1 is written as a minus sign. For m = 0 the text
    // stays empty and only c is returned; c = 0 is left out after a term.
    if (m == Bruch(1))
        t = geklammert(x);
    else if (m == Bruch(-1))
        t = QChar(0x2212) + geklammert(x);
    else if (m != Bruch(0))
        t = zahl(m) + QStringLiteral("·") + geklammert(x);
    if (t.isEmpty())
        return zahl(c);
    return c == Bruch(0) ? t : t + plus(c);
}

QString menge(const QList<Wurzelzahl> &zahlen)
{
    // An empty set is written "L = { }", the same text the steps use for no solution.
    if (zahlen.isEmpty())
        return QStringLiteral("L = { }");
    QStringList t;
    for (const Wurzelzahl &z : zahlen)
        t.append(z.text());
    return QStringLiteral("L = {%1}").arg(t.join(QStringLiteral("; ")));
}

} // namespace

Wurzelgleichung::Wurzelgleichung(const Bruch &a, const Bruch &b, const Bruch &m, const Bruch &c)
    : m_a(a), m_b(b), m_m(m), m_c(c)
{
}

QList<Wurzelgleichung::Kandidat> Wurzelgleichung::kandidaten() const
{
    QList<Wurzelzahl> xs;
    // Squaring √(x + a) = m·x + e gives m²x² + (2me − 1)x + e² − a = 0. For m = 0 it is linear,
    // with the single candidate x = e² − a, stored with root factor 0.
    if (m_m == Bruch(0))
        xs.append({e() * e() - m_a, Bruch(0), 1});
    else
        xs = loeseQuadratisch(m_m * m_m, Bruch(2) * m_m * e() - Bruch(1), e() * e() - m_a).loesungen;
    QList<Kandidat> k;
    // A candidate solves the root equation exactly when m·x + e ≥ 0, because a root is never
    // negative; the squared equation holds for every candidate.
    for (const Wurzelzahl &x : std::as_const(xs))
        k.append({x, linear(m_m, e(), x).vergleiche(Bruch(0)) >= 0});
    return k;
}

QString Wurzelgleichung::loesungsmenge() const
{
    QList<Wurzelzahl> l;
    // Only the candidates that were kept go into the set; the others came in through squaring.
    for (const Kandidat &k : kandidaten())
        if (k.loesung)
            l.append(k.x);
    return menge(l);
}

QString Wurzelgleichung::aufgabe() const
{
    // b is written only when it is nonzero, and the right side is m·x + c.
    QString links = wurzelText(m_a);
    if (m_b != Bruch(0))
        links += plus(m_b);
    return links + QStringLiteral(" = ") + polynom({m_c, m_m});
}

QStringList Wurzelgleichung::schritte() const
{
    QStringList s;
    const Bruch e = this->e();
    const QString wurzel = wurzelText(m_a);
    const QString rechts = polynom({e, m_m});
    // The domain step: a = 0 gives x ≥ 0, and otherwise x ≥ −a.
    if (m_a == Bruch(0))
        s.append(QStringLiteral("Unter der Wurzel darf keine negative Zahl stehen: x ≥ 0."));
    else
        s.append(QStringLiteral("Unter der Wurzel darf keine negative Zahl stehen: %1 ≥ 0, also x ≥ %2.")
                     .arg(polynom({m_a, Bruch(1)}), zahl(-m_a)));
    if (m_b != Bruch(0))
        s.append(QStringLiteral("Die Wurzel allein auf eine Seite bringen, auf beiden Seiten %1 rechnen: %2 = %3")
                     .arg(plus(-m_b).trimmed(), wurzel, rechts));
    else
        s.append(QStringLiteral("Die Wurzel steht schon allein auf einer Seite: %1 = %2").arg(wurzel, rechts));
    // The candidates are computed once here and used for both the quadratic steps and the checks.
    const QString radikand = polynom({m_a, Bruch(1)});
    const QList<Kandidat> kand = kandidaten();
    if (m_m == Bruch(0)) {
        s.append(QStringLiteral("Beide Seiten quadrieren (dabei kann eine falsche Lösung dazukommen, darum am Ende "
                                "die Probe): %1 = %2² = %3").arg(radikand, geklammert(e), zahl(e * e)));
        // For m = 0 the squared equation reads x + a = e², and a is moved over only when it is not
        // 0.
        if (m_a != Bruch(0))
            s.append(QStringLiteral("Auf beiden Seiten %1 rechnen: x = %2").arg(plus(-m_a).trimmed(), zahl(e * e - m_a)));
    } else {
        // These are the same coefficients as in kandidaten(). Example √x = x − 2: qa = 1, qb = −5,
        // qc = 4, giving x = 1 and x = 4. Only 4 is kept, since 1 − 2 < 0.
        const Bruch qa = m_m * m_m, qb = Bruch(2) * m_m * e - Bruch(1), qc = e * e - m_a;
        s.append(QStringLiteral("Beide Seiten quadrieren (dabei kann eine falsche Lösung dazukommen, darum am Ende "
                                "die Probe), rechts mit der binomischen Formel: %1 = (%2)² = %3")
                     .arg(radikand, rechts, polynom({e * e, Bruch(2) * m_m * e, qa})));
        s.append(QStringLiteral("Alles auf eine Seite bringen: %1 = 0").arg(polynom({qc, qb, qa})));
        s.append(loeseQuadratisch(qa, qb, qc).schritte);
        // With no real candidate the steps end here, and this sentence gives the empty set itself,
        // so no checks follow.
        if (kand.isEmpty()) {
            s.append(QStringLiteral("Ohne Lösung der quadrierten Gleichung hat auch die Wurzelgleichung keine: L = { }"));
            return s;
        }
    }
    // Squaring is no equivalent step: each candidate goes back into the original equation.
    QList<Wurzelzahl> loesungen;
    for (int i = 0; i < kand.size(); ++i) {
        const Kandidat &k = kand[i];
        const QString name = loesungsname(i, static_cast<int>(kand.size()));
        const QString x = k.x.text();
        QString probe;
        if (k.x.istRational()) {
            const Bruch r = k.x.rational;
            const Bruch unter = r + m_a;
            // A rational candidate satisfies r + a = (m·r + e)², so the root of unter is the
            // rational |m·r + e|.
            const Bruch w = *demorechnung::wurzel(unter);
            const Bruch links = w + m_b;
            const Bruch rechtsWert = m_m * r + m_c;
            QString linksText = wurzelAus(unter);
            if (m_b != Bruch(0))
                linksText += plus(m_b) + QStringLiteral(" = ") + zahl(w) + plus(m_b);
            linksText += QStringLiteral(" = ") + zahl(links);
            probe = QStringLiteral("Probe mit %1 = %2 in der Ausgangsgleichung: links %3, rechts %4 = %5. ")
                        .arg(name, x, linksText, rechteSeite(m_m, m_c, r), zahl(rechtsWert));
            // The verdict comes from the candidate's flag, not from comparing the texts. The flag
            // agrees with the comparison because w = |m·r + e|.
            probe += k.loesung ? QStringLiteral("%1 = %1 stimmt: %2 ist eine Lösung.").arg(zahl(links), x)
                               : QStringLiteral("%1 ≠ %2 – %3 ist keine Lösung, sie ist erst beim Quadrieren "
                                                "dazugekommen.")
                                     .arg(zahl(links), zahl(rechtsWert), x);
        } else {
            // An irrational candidate is checked only in approximations. The left side is |m·x +
            // e| + b, because the root equals the absolute value of the isolated side.
            const Wurzelzahl rechtsWert = linear(m_m, m_c, k.x);
            const double w = std::abs(linear(m_m, e, k.x).naeherung());
            probe = QStringLiteral("Probe mit %1 = %2 ≈ %3 in der Ausgangsgleichung: links ≈ %4, rechts ≈ %5. ")
                        .arg(name, x, naeherung(k.x.naeherung()), naeherung(w + m_b.alsDouble()),
                             naeherung(rechtsWert.naeherung()));
            probe += k.loesung ? QStringLiteral("Das stimmt (genau, denn %1 ist dort nicht negativ): %2 ist eine "
                                                "Lösung.")
                                     .arg(rechts, name)
                               : QStringLiteral("Das stimmt nicht (%1 ist dort negativ, eine Wurzel nie): %2 ist keine "
                                                "Lösung, sie ist erst beim Quadrieren dazugekommen.")
                                     .arg(rechts, name);
        }
        s.append(probe);
        if (k.loesung)
            loesungen.append(k.x);
    }
    // The final set repeats loesungsmenge() from the kept candidates.
    s.append(menge(loesungen));
    return s;
}

Loesungsweg Wurzelgleichung::loesungsweg() const
{
    // The solution set is the result, with no named entries, and the steps are preceded by the
    // task itself.
    return {loesungsmenge(), {}, QStringList{aufgabe()} + schritte()};
}

QStringList Wurzelgleichung::zahlen() const
{
    // The order a, b, m, c matches the boxes of eigeneZahlen() and the argument order of
    // ausZahlen().
    return {m_a.text(), m_b.text(), m_m.text(), m_c.text()};
}

QList<Antwortfeld> WurzelgleichungsDemo::eigeneZahlen() const
{
    return {{QStringLiteral("a"), QStringLiteral("a in √(x + a) + b = m·x + c, z. B. 4 oder -1/2")},
            {QStringLiteral("b"), QStringLiteral("b in √(x + a) + b = m·x + c, z. B. 2")},
            {QStringLiteral("m"), QStringLiteral("m in √(x + a) + b = m·x + c, z. B. 1, -1 oder 1/2; 0 für keine x rechts")},
            {QStringLiteral("c"), QStringLiteral("c in √(x + a) + b = m·x + c, z. B. -3")}};
}

std::unique_ptr<Beispiel> WurzelgleichungsDemo::erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const
{
    // Backwards from the candidates: a candidate r with √(r + a) = v satisfies r = v² − a, and the isolated right side
    // m·r + e is v for a solution and −v for a candidate that squaring brought in. Two candidates fix m by
    // m(v₁ ∓ v₂) = 1 (one kept, one thrown out) or m(v₁ + v₂) = ±1 (both kept or both thrown out).
    const bool leicht = schwierigkeit == Schwierigkeit::Leicht;
    const bool schwer = schwierigkeit == Schwierigkeit::Schwer;
    const int art = zufall.ziehe(10);
    const Bruch a(zufall.zwischen(leicht ? -4 : -6, leicht ? 4 : 6));
    const Bruch b(zufall.zwischen(leicht ? -4 : -6, leicht ? 4 : 6));
    Bruch m(1), e;
    // This reads m at the time of the call, so every branch sets m before calling it. A solution
    // needs m·r + e = v, and a candidate thrown out needs m·r + e = −v.
    const auto ausKandidat = [&](const Bruch &v, bool loesung) {
        // e from one candidate with √(r + a) = v.
        const Bruch r = v * v - a;
        e = (loesung ? v : -v) - m * r;
    };
    if (art <= 4) {
        // One kept, one thrown out: v = w + 1/m.
        static const Bruch schwereM[] = {Bruch(1, 2), Bruch(-1, 2), Bruch(2), Bruch(1, 3)};
        m = schwer ? schwereM[zufall.ziehe(4)] : (leicht || zufall.ziehe(3) > 0 ? Bruch(1) : Bruch(-1));
        Bruch w;
        // At m = 2 the value w may be a half. The loop redraws until v = w + 1/m ≥ 0, since v is
        // the value of a root. Example: m = 1, w = 2, a = 0 gives v = 3, r = 9, e = −6; the other
        // candidate x = 4 has √4 = 2 = w and is thrown out.
        do
            w = schwer && m == Bruch(2) ? Bruch(zufall.zwischen(1, 5), 2) : Bruch(zufall.zwischen(1, leicht ? 3 : 4));
        while (w + Bruch(1) / m < Bruch(0));
        ausKandidat(w + Bruch(1) / m, true);
    } else if (art <= 6) {
        // Both kept: v₁ + v₂ = 1/m.
        if (schwer) {
            static const Bruch schwereM[] = {Bruch(1, 2), Bruch(1, 3), Bruch(1, 4)};
            m = schwereM[zufall.ziehe(3)];
        }
        const Bruch summe = Bruch(1) / m;
        // Here 1/m is a whole number from 1 to 4, and v1 is drawn up to half of it less one, so v1
        // ≤ v2 = 1/m − v1. At m = 1/4, v1 is 0 or 1.
        const Bruch v1(zufall.zwischen(0, static_cast<int>(summe.zaehler() - 1) / 2));
        ausKandidat(v1, true);
    } else if (art == 7) {
        // No x on the right: the squared equation is linear, its one candidate kept or thrown out.
        m = Bruch(0);
        // With m = 0, e is ±v and the candidate is x = e² − a. At schwer v starts at 1.
        const Bruch v(zufall.zwischen(schwer ? 1 : 0, 4));
        ausKandidat(v, zufall.ziehe(2) == 0);
        // Halving keeps the sign of e, so whether the candidate is kept does not change.
        if (schwer)
            e = e / Bruch(2);
    } else if (art == 8) {
        // The squared equation has no solution: 1 − 4me + 4m²a < 0, with m = ±1 that is e ≥ a + 1 or e ≤ −a − 1.
        m = zufall.ziehe(2) == 0 ? Bruch(1) : Bruch(-1);
        const Bruch j(zufall.zwischen(1, 3));
        // Check for m = 1: 1 − 4e + 4a with e = a + j gives 1 − 4j < 0 for every j ≥ 1. For m = −1
        // the choice e = −a − j gives the same.
        e = m == Bruch(1) ? a + j : -a - j;
    } else if (leicht) {
        // A second easy kind of one kept and one thrown out, with the root already alone.
        const Bruch w(zufall.zwischen(1, 3));
        ausKandidat(w + Bruch(1), true);
        // This kind returns early because b is fixed to 0, so c is e itself, with m left at 1.
        return std::make_unique<Wurzelgleichung>(a, Bruch(0), m, e);
    } else {
        // Both thrown out: w₁ + w₂ = −1/m, with m = −1/3 (w = 1, 2) or, hard, −1/5 (w = 1, 4 or 2, 3).
        m = schwer && zufall.ziehe(2) == 0 ? Bruch(-1, 5) : Bruch(-1, 3);
        // v = 1 is taken out with the sign reversed, so e = −1 − m·r. The second candidate is then
        // also thrown out by the choice of m.
        ausKandidat(Bruch(1), false);
    }
    // c = b + e, so moving b back across leaves the isolated side m·x + e.
    return std::make_unique<Wurzelgleichung>(a, b, m, b + e);
}

std::variant<std::unique_ptr<Beispiel>, QString> WurzelgleichungsDemo::ausZahlen(const QStringList &zahlen) const
{
    static const char *const namen[] = {"a", "b", "m", "c"};
    Bruch werte[4];
    for (int i = 0; i < 4; ++i) {
        // value(i) returns an empty text for a missing entry, which liesZahl handles like any
        // other text.
        const auto w = liesZahl(zahlen.value(i));
        if (!w)
            return QStringLiteral("Bei %1 steht keine Zahl. Schreibe ganze Zahlen oder Brüche wie -3 oder 1/2 (bis "
                                  "1000, Nenner bis 12).")
                .arg(QLatin1String(namen[i]));
        werte[i] = *w;
    }
    auto g = std::make_unique<Wurzelgleichung>(werte[0], werte[1], werte[2], werte[3]);
    const Bruch e = werte[3] - werte[1];
    // The size check applies only to m ≠ 0, where the squared equation is quadratic. It passes
    // rechenbar the same coefficients that kandidaten() passes to loeseQuadratisch.
    if (werte[2] != Bruch(0)
        && !rechenbar(werte[2] * werte[2], Bruch(2) * werte[2] * e - Bruch(1), e * e - werte[0]))
        return QStringLiteral("Mit diesen Zahlen wird die Rechnung zu groß für die Vorführung. Bitte kleinere Zahlen "
                              "oder Brüche mit kleineren Nennern wählen.");
    return g;
}
