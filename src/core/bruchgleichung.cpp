// SPDX-License-Identifier: GPL-3.0-or-later
#include "bruchgleichung.h"

#include <cmath>

using namespace demorechnung;

namespace {

bool istSumme(const LinearTerm &t)
{
    // A term that needs brackets as a factor: both x and a number are present.
    return t.x != Bruch(0) && t.zahl != Bruch(0);
}

// "x", "(x + 1)", "2": a numerator or factor, in parentheses where it is a sum.
QString faktor(const LinearTerm &t)
{
    const QString p = polynom({t.zahl, t.x});
    // Brackets are also used when the factor of x is a fraction, even with no number added.
    return istSumme(t) || !t.x.istGanz() ? QStringLiteral("(%1)").arg(p) : p;
}

// "x·(x + 3)", "2·(x + 3)", "(x + 3)", "−(x + 3)": a factor times a bracket, at the start of a line.
QString mal(const LinearTerm &t, const QString &klammer)
{
    // Only a bare 1 is dropped, and a bare −1 becomes a minus sign. Every other term is written as
    // a factor with a dot.
    if (!istSumme(t) && t.x == Bruch(0)) {
        if (t.zahl == Bruch(1))
            return klammer;
        if (t.zahl == Bruch(-1))
            return QChar(0x2212) + klammer;
    }
    return faktor(t) + QStringLiteral("·") + klammer;
}

QString zahlenmenge(const QList<Bruch> &zahlen)
{
    QStringList t;
    for (const Bruch &z : zahlen)
        t.append(zahl(z));
    return t.join(QStringLiteral("; "));
}

} // namespace

Bruchgleichung::Bruchgleichung(const LinearTerm &u, const Bruch &c, const Bruch &a, const Bruch &b)
    : m_u(u), m_c(c), m_a(a), m_b(b)
{
}

QList<Bruch> Bruchgleichung::ausgeschlossen() const
{
    // The zeros of x − c and x + c, negative first. For c = 0 both would be 0, which ausZahlen
    // refuses.
    return {-m_c.betrag(), m_c.betrag()};
}

QList<Bruch> Bruchgleichung::vereinfacht() const
{
    // (k·x + z)(x + c) + a(x − c) − b
    const Bruch k = m_u.x, z = m_u.zahl;
    // Constant first: kx² + (kc + z + a)x + (zc − ac − b). Example: u = x, c = 3, a = −2, b = 12
    // gives {−6, 1, 1}, that is x² + x − 6.
    return {z * m_c - m_a * m_c - m_b, k * m_c + z + m_a, k};
}

Bruchgleichung::Art Bruchgleichung::art() const
{
    const QList<Bruch> v = vereinfacht();
    // Any x left means candidates. With none, the equation reads 0 = constant, which is true for
    // every allowed x when the constant is 0 and false otherwise.
    if (v[2] != Bruch(0) || v[1] != Bruch(0))
        return Art::Kandidaten;
    return v[0] == Bruch(0) ? Art::AlleAusserAusgeschlossenen : Art::Widerspruch;
}

QList<Bruchgleichung::Kandidat> Bruchgleichung::kandidaten() const
{
    const QList<Bruch> v = vereinfacht();
    QList<Wurzelzahl> xs;
    // A quadratic goes to loeseQuadratisch with the x² coefficient first. A linear equation gives
    // the single x = −v[0]/v[1].
    if (v[2] != Bruch(0))
        xs = loeseQuadratisch(v[2], v[1], v[0]).loesungen;
    else if (v[1] != Bruch(0))
        xs.append({-v[0] / v[1], Bruch(0), 1});
    QList<Kandidat> k;
    // A candidate is a solution only when it equals neither c nor −c. x² + x − 6 gives −3, thrown
    // out for c = 3, and 2, which is kept.
    for (const Wurzelzahl &x : std::as_const(xs))
        k.append({x, x.vergleiche(m_c) != 0 && x.vergleiche(-m_c) != 0});
    return k;
}

QString Bruchgleichung::definitionsmenge() const
{
    return QStringLiteral("D = ℝ \\ {%1}").arg(zahlenmenge(ausgeschlossen()));
}

QString Bruchgleichung::loesungsmenge() const
{
    // For an identity the solution set is D itself. A contradiction has no candidates and ends as
    // "L = { }".
    if (art() == Art::AlleAusserAusgeschlossenen)
        return QStringLiteral("L = ℝ \\ {%1}").arg(zahlenmenge(ausgeschlossen()));
    QStringList t;
    for (const Kandidat &k : kandidaten())
        if (k.loesung)
            t.append(k.x.text());
    return t.isEmpty() ? QStringLiteral("L = { }") : QStringLiteral("L = {%1}").arg(t.join(QStringLiteral("; ")));
}

QString Bruchgleichung::aufgabe() const
{
    const QString n1 = polynom({-m_c, Bruch(1)}), n2 = polynom({m_c, Bruch(1)});
    // n1 is x − c and n2 is x + c. The sign of a stands between the fractions, so |a| is the
    // written numerator.
    QString links = QStringLiteral("%1/(%2)").arg(faktor(m_u), n1);
    // A fraction as a numerator stands in brackets: "(1/2)/(x + 3)".
    const auto zaehler = [](const Bruch &z) {
        return z.istGanz() ? zahl(z) : QStringLiteral("(%1)").arg(zahl(z));
    };
    links += QStringLiteral(" %1 %2/(%3)")
                 .arg(m_a.istNegativ() ? QStringLiteral("−") : QStringLiteral("+"), zaehler(m_a.betrag()), n2);
    // b = 0 writes a bare 0 on the right. Otherwise the right denominator is x² − c².
    const QString rechts = m_b == Bruch(0) ? QStringLiteral("0")
                                            : QStringLiteral("%1/(%2)").arg(zaehler(m_b),
                                                                            polynom({-m_c * m_c, Bruch(0), Bruch(1)}));
    return links + QStringLiteral(" = ") + rechts;
}

QStringList Bruchgleichung::schritte() const
{
    QStringList s;
    const QString n1 = polynom({-m_c, Bruch(1)}), n2 = polynom({m_c, Bruch(1)});
    const QString hn = polynom({-m_c * m_c, Bruch(0), Bruch(1)});
    const QList<Bruch> aus = ausgeschlossen();
    s.append(QStringLiteral("Zuerst der Definitionsbereich: Kein Nenner darf 0 werden. %1 = 0 für x = %2, %3 = 0 für x = "
                            "%4, und %5 = (%1)(%3) ist genau dann 0. Also %6.")
                 .arg(n1, zahl(m_c), n2, zahl(-m_c), hn, definitionsmenge()));
    // The left side after multiplying by the common denominator: each fraction loses its own
    // denominator and keeps the other one.
    const QString multipliziert = mal(m_u, QStringLiteral("(%1)").arg(n2))
                                  + (m_a.istNegativ() ? QStringLiteral(" − ") : QStringLiteral(" + "))
                                  + mal({Bruch(0), m_a.betrag()}, QStringLiteral("(%1)").arg(n1));
    s.append(QStringLiteral("Der Hauptnenner ist %1 = (%2)(%3). Beide Seiten damit malnehmen, die Nenner kürzen sich "
                            "weg: %4 = %5")
                 .arg(hn, n1, n2, multipliziert, zahl(m_b)));
    const QList<Bruch> v = vereinfacht();
    // v[0] already contains −b. Adding b back gives the left side before b is moved over, so it
    // can be set equal to b.
    const QList<Bruch> ohneB{v[0] + m_b, v[1], v[2]};
    s.append(QStringLiteral("Ausmultiplizieren und zusammenfassen: %1 = %2").arg(polynom(ohneB), zahl(m_b)));
    const QList<Kandidat> kand = kandidaten();
    // Quadratic path: b is moved over only when it is not 0, then the quadratic's own steps
    // follow. Without candidates there is nothing to compare with D.
    if (v[2] != Bruch(0)) {
        if (m_b != Bruch(0))
            s.append(QStringLiteral("Auf beiden Seiten %1 rechnen: %2 = 0").arg(plus(-m_b).trimmed(), polynom(v)));
        s.append(loeseQuadratisch(v[2], v[1], v[0]).schritte);
        if (kand.isEmpty()) {
            s.append(loesungsmenge());
            return s;
        }
    } else {
        // Linear path: n is the number on the left and r what remains on the right. Example u = 2,
        // c = 1, a = 1, b = 5: ohneB = {1, 3, 0}, so 3x = 5 − 1 = 4 and x = 4/3.
        const Bruch n = ohneB[0], r = m_b - n;
        if (n != Bruch(0))
            s.append(QStringLiteral("Auf beiden Seiten %1 rechnen: %2 = %3")
                         .arg(plus(-n).trimmed(), polynom({Bruch(0), v[1]}), zahl(r)));
        // r equals −v[0], so this is the same split as art(), written as 0 = r.
        if (v[1] == Bruch(0)) {
            if (r == Bruch(0))
                s.append(QStringLiteral("Es bleibt 0 = 0, und das ist immer wahr: Jede Zahl aus D ist eine Lösung, "
                                        "nur die ausgeschlossenen nicht."));
            else
                s.append(QStringLiteral("Es bleibt 0 = %1, und das ist falsch, egal welche Zahl x ist: Es gibt keine "
                                        "Lösung.")
                             .arg(zahl(r)));
            s.append(loesungsmenge());
            return s;
        }
        if (v[1] != Bruch(1))
            s.append(QStringLiteral("Durch %1 teilen: x = %2").arg(geklammert(v[1]), zahl(r / v[1])));
    }
    for (int i = 0; i < kand.size(); ++i) {
        const Kandidat &k = kand[i];
        const QString name = loesungsname(i, static_cast<int>(kand.size()));
        if (k.loesung) {
            s.append(QStringLiteral("Vergleich mit D: %1 = %2 ist weder %3 noch %4, also eine Lösung.")
                         .arg(name, k.x.text(), zahl(aus[0]), zahl(aus[1])));
        } else {
            const Bruch x = k.x.rational;
            // An excluded candidate equals c or −c, so its rational part tells which denominator
            // vanishes.
            const QString nenner = x == m_c ? n1 : n2;
            s.append(QStringLiteral("Vergleich mit D: %1 = %2 ist ausgeschlossen, denn dort wäre der Nenner %3 = 0. "
                                    "%2 ist keine Lösung.")
                         .arg(name, k.x.text(), nenner));
        }
    }
    s.append(loesungsmenge());
    return s;
}

Loesungsweg Bruchgleichung::loesungsweg() const
{
    // Here the task text leads the steps.
    return {loesungsmenge(), {}, QStringList{aufgabe()} + schritte()};
}

QStringList Bruchgleichung::zahlen() const
{
    return {getippt(m_u), m_c.text(), m_a.text(), m_b.text()};
}

QList<Antwortfeld> BruchgleichungsDemo::eigeneZahlen() const
{
    const QString form = QStringLiteral("u/(x − c) + a/(x + c) = b/(x² − c²)");
    return {{QStringLiteral("u"), QStringLiteral("der Zähler u in %1: eine Zahl oder ein Term wie x, 2x oder x + 1").arg(form)},
            {QStringLiteral("c"), QStringLiteral("c in %1, nicht 0, z. B. 3").arg(form)},
            {QStringLiteral("a"), QStringLiteral("a in %1, nicht 0, z. B. -2").arg(form)},
            {QStringLiteral("b"), QStringLiteral("b in %1, z. B. 12").arg(form)}};
}

std::unique_ptr<Beispiel> BruchgleichungsDemo::erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const
{
    // Backwards from the solutions. Linear (u = z): z(x + c) + a(x − c) = b, so b = (z + a)·x₀ + (z − a)·c.
    // Quadratic (u = k·x): k·x² + (kc + a)·x − ac − b = k(x − r₁)(x − r₂), so a = −k(r₁ + r₂ + c) and
    // b = −ac − k·r₁·r₂. A candidate ±c is thrown out.
    const bool leicht = schwierigkeit == Schwierigkeit::Leicht;
    const bool schwer = schwierigkeit == Schwierigkeit::Schwer;
    const int cMax = leicht ? 4 : 5;
    const int rMax = leicht ? 5 : 7;
    for (;;) {
        // art out of 10: 0–3 give a number u (linear), 4–9 give u = k·x (quadratic).
        const int art = zufall.ziehe(10);
        const Bruch c(zufall.zwischen(1, cMax));
        const auto zufallsZahl = [&](int groesste) {
            return Bruch(zufall.zwischen(1, groesste) * (zufall.ziehe(2) == 0 ? 1 : -1));
        };
        // Any whole number but ±c.
        const auto erlaubt = [&] {
            Bruch r;
            do
                r = Bruch(zufall.zwischen(-rMax, rMax));
            while (r.betrag() == c);
            return r;
        };
        Bruch a, b;
        LinearTerm u{Bruch(0), Bruch(0)};
        if (art <= 3) {
            u.zahl = zufallsZahl(leicht ? 4 : 6);
            if (art == 3) {
                // No x left: 0 = 2zc − b, false (or, once in four, always true).
                a = -u.zahl;
                b = Bruch(2) * u.zahl * c;
                if (zufall.ziehe(4) != 0)
                    b = b + zufallsZahl(6);
            } else {
                // a + z must not be 0, or the x coefficient of the linear equation would vanish.
                do
                    a = zufallsZahl(leicht ? 4 : 6);
                while (a + u.zahl == Bruch(0));
                Bruch x0;
                // art 2 puts the only candidate on ±c, so there is no solution. On hard, unless |a
                // + z| is 1, x0 is a fraction m/(a + z) other than ±c.
                if (art == 2)
                    x0 = zufall.ziehe(2) == 0 ? c : -c;
                else if (schwer && (a + u.zahl).betrag() != Bruch(1))
                    do
                        x0 = Bruch(zufall.zwischen(-12, 12)) / (a + u.zahl);
                    while (x0.betrag() == c);
                else
                    x0 = erlaubt();
                // Example z = 2, a = 1, c = 1, x0 = 4/3: b = 3·4/3 + 1·1 = 5.
                b = (u.zahl + a) * x0 + (u.zahl - a) * c;
            }
        } else {
            const Bruch k(schwer ? zufall.zwischen(2, 3) : 1);
            u.x = k;
            Bruch r1, r2;
            if (art == 9) {
                // No real solution: b below −(kc + a)²/(4k) − ac.
                a = zufallsZahl(6);
                // The least value of the quadratic is −(kc + a)²/(4k) − ac − b, which stays
                // positive when b lies strictly below grenze. For k = 1, c = 1, a = 2, grenze is
                // −17/4 and unten is −5.
                const Bruch grenze = -(k * c + a) * (k * c + a) / (Bruch(4) * k) - a * c;
                Bruch unten(static_cast<std::int64_t>(std::floor(grenze.alsDouble())));
                if (unten == grenze)
                    unten = unten - Bruch(1);
                b = unten - Bruch(zufall.zwischen(0, 3));
            } else {
                // art 4–5 give two distinct allowed roots. art 6–7 give one root on ±c, which is
                // thrown out. art 8 gives either both roots on ±c or a double root.
                if (art <= 5) {
                    r1 = erlaubt();
                    do
                        r2 = erlaubt();
                    while (r2 == r1);
                } else if (art <= 7) {
                    r1 = zufall.ziehe(2) == 0 ? c : -c;
                    r2 = erlaubt();
                } else if (zufall.ziehe(2) == 0) {
                    r1 = c;
                    r2 = -c;
                } else {
                    r1 = r2 = erlaubt();
                }
                // Hard: the kept solution a fraction with denominator k.
                if (schwer && art != 8) {
                    // On hard, except for art 8, r2 becomes a non-whole fraction with denominator
                    // k, so it can equal neither c nor r1.
                    Bruch z;
                    do
                        z = Bruch(zufall.zwischen(-3 * rMax, 3 * rMax), k.zaehler());
                    while (z.istGanz());
                    r2 = z;
                }
                // Vieta on k(x − r₁)(x − r₂): k = 1, c = 3, r₁ = −3, r₂ = 2 give a = −2 and b = 6
                // + 6 = 12.
                a = -k * (r1 + r2 + c);
                b = -a * c - k * r1 * r2;
            }
        }
        // a = 0 would drop the second fraction, and a large b is refused. Either case draws
        // everything anew.
        if (a == Bruch(0) || b.betrag() > Bruch(150))
            continue;
        return std::make_unique<Bruchgleichung>(u, c, a, b);
    }
}

std::variant<std::unique_ptr<Beispiel>, QString> BruchgleichungsDemo::ausZahlen(const QStringList &zahlen) const
{
    const auto u = liesTerm(zahlen.value(0));
    if (!u)
        return QStringLiteral("Bei u steht keine Zahl und kein Term wie x, 2x oder x + 1 (Zahlen bis 1000, Nenner bis "
                              "12).");
    // u = 0, and below c = 0 or a = 0, are refused with a message, since the form would lose a
    // fraction or both denominators would be x.
    if (u->x == Bruch(0) && u->zahl == Bruch(0))
        return QStringLiteral("Für u = 0 fällt der erste Bruch weg. Bitte für u etwas anderes als 0 eingeben.");
    static const char *const namen[] = {"c", "a", "b"};
    Bruch werte[3];
    for (int i = 0; i < 3; ++i) {
        const auto w = liesZahl(zahlen.value(i + 1));
        if (!w)
            return QStringLiteral("Bei %1 steht keine Zahl. Schreibe ganze Zahlen oder Brüche wie -3 oder 1/2 (bis "
                                  "1000, Nenner bis 12).")
                .arg(QLatin1String(namen[i]));
        werte[i] = *w;
    }
    if (werte[0] == Bruch(0))
        return QStringLiteral("Für c = 0 sind beide Nenner gleich x. Bitte für c eine Zahl ungleich 0 eingeben.");
    if (werte[1] == Bruch(0))
        return QStringLiteral("Für a = 0 fällt der zweite Bruch weg. Bitte für a eine Zahl ungleich 0 eingeben.");
    auto g = std::make_unique<Bruchgleichung>(*u, werte[0], werte[1], werte[2]);
    const QList<Bruch> v = g->vereinfacht();
    // Only a quadratic is checked with rechenbar before the example is handed back.
    if (v[2] != Bruch(0) && !rechenbar(v[2], v[1], v[0]))
        return QStringLiteral("Mit diesen Zahlen wird die Rechnung zu groß für die Vorführung. Bitte kleinere Zahlen "
                              "oder Brüche mit kleineren Nennern wählen.");
    return g;
}
