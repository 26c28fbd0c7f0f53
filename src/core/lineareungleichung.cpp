// SPDX-License-Identifier: GPL-3.0-or-later
#include "lineareungleichung.h"

#include "demorechnung.h"

#include <numeric>

using namespace demorechnung;

namespace {

using Zeichen = LineareUngleichung::Zeichen;

// Passes the number first and then the x coefficient to polynom.
QString seite(const Bruch &x, const Bruch &zahl)
{
    return polynom({zahl, x});
}

// Writes a·x + b z c·x + d with the comparison sign between the two sides.
QString ungleichung(const Bruch &a, const Bruch &b, Zeichen z, const Bruch &c, const Bruch &d)
{
    return seite(a, b) + u' ' + LineareUngleichung::zeichenText(z) + u' ' + seite(c, d);
}

// "− 5x", "+ x": what is added on both sides to move c·x.
QString xSchritt(const Bruch &k)
{
    // The sign comes from k and the term is built from |k|, so k = −5 gives "− 5x".
    const QString vorzeichen = k.istNegativ() ? QStringLiteral("− ") : QStringLiteral("+ ");
    return vorzeichen + polynom({Bruch(0), k.betrag()});
}

QString zahlSchritt(const Bruch &k)
{
    return (k.istNegativ() ? QStringLiteral("− ") : QStringLiteral("+ ")) + k.betrag().text();
}

bool nachRechts(Zeichen z)
{
    // > and ≥ give a solution set that runs to +∞.
    return z == Zeichen::Groesser || z == Zeichen::GroesserGleich;
}

bool eingeschlossen(Zeichen z)
{
    // Only ≤ and ≥ include the boundary itself.
    return z == Zeichen::KleinerGleich || z == Zeichen::GroesserGleich;
}

// An outward-facing bracket marks an excluded end. Example: boundary 3 with ≥ gives "[3; ∞[", and
// with < gives "]−∞; 3[".
QString intervall(const Bruch &s, Zeichen z)
{
    const bool mit = eingeschlossen(z);
    if (nachRechts(z))
        return QStringLiteral("%1%2; ∞[").arg(mit ? QStringLiteral("[") : QStringLiteral("]"), zahl(s));
    return QStringLiteral("]−∞; %1%2").arg(zahl(s), mit ? QStringLiteral("]") : QStringLiteral("["));
}

} // namespace

QString LineareUngleichung::zeichenText(Zeichen z)
{
    switch (z) {
    case Zeichen::Kleiner:
        return QStringLiteral("<");
    case Zeichen::KleinerGleich:
        return QStringLiteral("≤");
    case Zeichen::Groesser:
        return QStringLiteral(">");
    case Zeichen::GroesserGleich:
        // GroesserGleich leaves the switch so that every path ends in a return.
        break;
    }
    return QStringLiteral("≥");
}

std::optional<LineareUngleichung::Zeichen> LineareUngleichung::liesZeichen(const QString &text)
{
    // Surrounding blanks are ignored, and both "<=" and "=<" are accepted; any other text gives
    // none.
    const QString t = text.trimmed();
    if (t == QStringLiteral("<"))
        return Zeichen::Kleiner;
    if (t == QStringLiteral("<=") || t == QStringLiteral("=<") || t == QStringLiteral("≤"))
        return Zeichen::KleinerGleich;
    if (t == QStringLiteral(">"))
        return Zeichen::Groesser;
    if (t == QStringLiteral(">=") || t == QStringLiteral("=>") || t == QStringLiteral("≥"))
        return Zeichen::GroesserGleich;
    return std::nullopt;
}

// Mirrors the sign, as multiplying both sides by a negative number requires: < becomes >, ≤
// becomes ≥.
LineareUngleichung::Zeichen LineareUngleichung::gedreht(Zeichen z)
{
    switch (z) {
    case Zeichen::Kleiner:
        return Zeichen::Groesser;
    case Zeichen::KleinerGleich:
        return Zeichen::GroesserGleich;
    case Zeichen::Groesser:
        return Zeichen::Kleiner;
    case Zeichen::GroesserGleich:
        break;
    }
    return Zeichen::KleinerGleich;
}

bool LineareUngleichung::gilt(Zeichen z, const Bruch &links, const Bruch &rechts)
{
    switch (z) {
    case Zeichen::Kleiner:
        return links < rechts;
    case Zeichen::KleinerGleich:
        return links <= rechts;
    case Zeichen::Groesser:
        return links > rechts;
    case Zeichen::GroesserGleich:
        break;
    }
    return links >= rechts;
}

LineareUngleichung::LineareUngleichung(const Bruch &a, const Bruch &b, Zeichen zeichen, const Bruch &c, const Bruch &d)
    : m_a(a), m_b(b), m_c(c), m_d(d), m_zeichen(zeichen)
{
}

LineareUngleichung::Art LineareUngleichung::art() const
{
    // k = a − c is the x coefficient once all x terms are on the left. When k is 0, the statement
    // 0 z d − b alone decides between every number and none. A negative k means the final division
    // flips the sign. Example: 2x + 1 < 5x − 2 gives k = −3, so ZeichenDreht.
    const Bruch k = m_a - m_c;
    if (k == Bruch(0))
        return gilt(m_zeichen, Bruch(0), m_d - m_b) ? Art::AlleZahlen : Art::KeineZahl;
    return k.istNegativ() ? Art::ZeichenDreht : Art::ZeichenBleibt;
}

std::int64_t LineareUngleichung::hauptnenner() const
{
    // The lcm of all four denominators. Example: 1/2 and 1/3 give 6.
    return std::lcm(std::lcm(m_a.nenner(), m_b.nenner()), std::lcm(m_c.nenner(), m_d.nenner()));
}

std::optional<Zahlenstrahl> LineareUngleichung::zahlenstrahl() const
{
    const Bruch k = m_a - m_c;
    if (k == Bruch(0))
        return std::nullopt;
    // The boundary is (d − b)/k, with the sign flipped for a negative k. Example: 2x + 1 < 5x − 2
    // gives −3 / −3 = 1, and < becomes >, so x > 1, open and to the right.
    const Zeichen z = k.istNegativ() ? gedreht(m_zeichen) : m_zeichen;
    return Zahlenstrahl{(m_d - m_b) / k, nachRechts(z), eingeschlossen(z)};
}

QString LineareUngleichung::loesungsmenge() const
{
    switch (art()) {
    case Art::AlleZahlen:
        return QStringLiteral("L = ℝ");
    case Art::KeineZahl:
        return QStringLiteral("L = { }");
    default:
        break;
    }
    // The dereference holds because only ZeichenBleibt or ZeichenDreht, where k ≠ 0, reach this
    // line. The sign is rebuilt from the two flags so that intervall() can be used.
    const Zahlenstrahl s = *zahlenstrahl();
    const Zeichen z = s.nachRechts ? (s.eingeschlossen ? Zeichen::GroesserGleich : Zeichen::Groesser)
                                   : (s.eingeschlossen ? Zeichen::KleinerGleich : Zeichen::Kleiner);
    return QStringLiteral("L = ") + intervall(s.grenze, z);
}

QString LineareUngleichung::aufgabe() const
{
    return ungleichung(m_a, m_b, m_zeichen, m_c, m_d);
}

QStringList LineareUngleichung::schritte() const
{
    QStringList s;
    const Bruch n(hauptnenner());
    // All four numbers are multiplied by the common denominator first, so every later step works
    // on whole numbers.
    const Bruch a = m_a * n, b = m_b * n, c = m_c * n, d = m_d * n;
    if (n != Bruch(1))
        s.append(QStringLiteral("Mit dem Hauptnenner %1 malnehmen; %1 ist positiv, das Zeichen bleibt: %2")
                     .arg(n.text(), ungleichung(a, b, m_zeichen, c, d)));
    const Bruch k = a - c;
    // Each move is listed only when the member it removes is non-zero. Example: 2x + 1 < 5x − 2
    // lists "− 5x" (k = −3), then "− 1" (r = −3).
    if (c != Bruch(0))
        s.append(QStringLiteral("Auf beiden Seiten %1 rechnen, damit alle x links stehen: %2")
                     .arg(xSchritt(-c), ungleichung(k, b, m_zeichen, Bruch(0), d)));
    const Bruch r = d - b;
    if (b != Bruch(0))
        s.append(QStringLiteral("Auf beiden Seiten %1 rechnen, damit die Zahlen rechts stehen: %2")
                     .arg(zahlSchritt(-b), ungleichung(k, Bruch(0), m_zeichen, Bruch(0), r)));
    const QString z = zeichenText(m_zeichen);
    // With no x left, the statement 0 z r decides the answer for every x at once.
    if (k == Bruch(0)) {
        if (gilt(m_zeichen, Bruch(0), r)) {
            s.append(QStringLiteral("Es ist kein x mehr übrig, und 0 %1 %2 ist wahr – egal, welche Zahl man für x "
                                    "einsetzt.")
                         .arg(z, zahl(r)));
            s.append(QStringLiteral("Jede Zahl ist eine Lösung: L = ℝ"));
        } else {
            s.append(QStringLiteral("Es ist kein x mehr übrig, und 0 %1 %2 ist falsch – egal, welche Zahl man für x "
                                    "einsetzt.")
                         .arg(z, zahl(r)));
            s.append(QStringLiteral("Keine Zahl ist eine Lösung: L = { }"));
        }
        return s;
    }
    // The boundary comes from the unscaled numbers; scaling all four by n cancels in (d − b)/k, so
    // it is the same value.
    const Zahlenstrahl menge = *zahlenstrahl();
    const Zeichen ende = k.istNegativ() ? gedreht(m_zeichen) : m_zeichen;
    const QString ergebnis = QStringLiteral("x %1 %2").arg(zeichenText(ende), zahl(menge.grenze));
    // k = −1 is worded as multiplying by (−1), other negatives as dividing, and k = 1 needs no
    // step because x already stands alone.
    if (k == Bruch(-1))
        s.append(QStringLiteral("Mit (−1) malnehmen. Achtung: Beim Malnehmen mit einer negativen Zahl dreht sich das "
                                "Zeichen um, aus %1 wird %2: %3")
                     .arg(z, zeichenText(ende), ergebnis));
    else if (k.istNegativ())
        s.append(QStringLiteral("Durch %1 teilen. Achtung: Beim Teilen durch eine negative Zahl dreht sich das "
                                "Zeichen um, aus %2 wird %3: %4")
                     .arg(geklammert(k), z, zeichenText(ende), ergebnis));
    else if (k != Bruch(1))
        s.append(QStringLiteral("Durch %1 teilen; %1 ist positiv, das Zeichen bleibt: %2").arg(zahl(k), ergebnis));
    const QString grenze = zahl(menge.grenze);
    const QString gehoert = menge.eingeschlossen
                                ? QStringLiteral("%1 gehört dazu: Die Klammer umschließt %1, und auf dem Zahlenstrahl ist der "
                                                 "Punkt bei %1 gefüllt")
                                      .arg(grenze)
                                : QStringLiteral("%1 gehört nicht dazu: Die Klammer zeigt von %1 weg, und auf dem Zahlenstrahl "
                                                 "ist der Kreis bei %1 leer")
                                      .arg(grenze);
    s.append(QStringLiteral("Lösung: alle Zahlen x mit %1, als Intervall %2. %3.").arg(ergebnis, loesungsmenge(), gehoert));
    return s;
}

Loesungsweg LineareUngleichung::loesungsweg() const
{
    // The answer is the solution set, and the steps begin with the inequality as given.
    return {loesungsmenge(), {}, QStringList{aufgabe()} + schritte()};
}

QStringList LineareUngleichung::zahlen() const
{
    static const QString typen[] = {QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">=")};
    // The array is indexed by the Zeichen value, so its order must follow the enum's order.
    return {getippt({m_a, m_b}), typen[static_cast<int>(m_zeichen)], getippt({m_c, m_d})};
}

QList<Antwortfeld> UngleichungsDemo::eigeneZahlen() const
{
    return {{QStringLiteral("links"), QStringLiteral("die linke Seite, ein Term wie 3x - 4 oder 1/2x + 2")},
            {QStringLiteral("Zeichen"), QStringLiteral("das Zeichen: <, <=, > oder >= (auch ≤ und ≥)")},
            {QStringLiteral("rechts"), QStringLiteral("die rechte Seite, ein Term wie 5x + 2 oder 7")}};
}

std::unique_ptr<Beispiel> UngleichungsDemo::erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const
{
    const bool leicht = schwierigkeit == Schwierigkeit::Leicht;
    const int kMax = leicht ? 4 : 6;
    const int cMax = leicht ? 5 : 9;
    // Examples are drawn until one fits. Draws 0–7 give a single boundary: 0–3 with positive k,
    // where the sign stays, and 4–7 with negative k, where it flips. Setting a = c + k keeps k = a
    // − c non-zero with |k| ≤ kMax. On "leicht", d = b + k·m makes the boundary (d − b)/k = m
    // whole.
    for (;;) {
        const int art = zufall.ziehe(10);
        const auto zeichen = static_cast<Zeichen>(zufall.ziehe(4));
        std::int64_t a = 0, b = 0, c = 0, d = 0;
        if (art < 8) {
            const int k = zufall.zwischen(1, kMax) * (art < 4 ? 1 : -1);
            c = zufall.zwischen(-cMax, cMax);
            a = c + k;
            b = zufall.zwischen(leicht ? -9 : -12, leicht ? 9 : 12);
            // Easy examples end on a whole number; the others may end on a fraction such as 7/2.
            d = leicht ? b + k * zufall.zwischen(-6, 6) : b + zufall.zwischen(-20, 20);
        } else {
            // Draws 8 and 9 cancel x. r is redrawn until 0 z r is true for draw 8 (every number
            // solves it) or false for draw 9 (none does); every sign has both kinds of r in −9…9.
            a = c = zufall.zwischen(1, cMax) * (zufall.ziehe(2) == 0 ? 1 : -1);
            b = zufall.zwischen(-9, 9);
            const bool alle = art == 8;
            std::int64_t r = 0;
            do
                r = zufall.zwischen(-9, 9);
            while (LineareUngleichung::gilt(zeichen, Bruch(0), Bruch(r)) != alle);
            d = b + r;
        }
        if (schwierigkeit != Schwierigkeit::Schwer)
            return std::make_unique<LineareUngleichung>(Bruch(a), Bruch(b), zeichen, Bruch(c), Bruch(d));
        static const int nenner[] = {2, 3, 4, 6};
        const int n = nenner[zufall.ziehe(4)];
        auto u = std::make_unique<LineareUngleichung>(Bruch(a, n), Bruch(b, n), zeichen, Bruch(c, n), Bruch(d, n));
        // On "schwer" all four numbers are divided by n, and the draw is repeated when every
        // quotient comes out whole. Example: 4, 2, 0, 6 with n = 2 give 2, 1, 0, 3, so the example
        // is drawn again.
        if (u->hauptnenner() > 1)
            return u;
    }
}

std::variant<std::unique_ptr<Beispiel>, QString> UngleichungsDemo::ausZahlen(const QStringList &zahlen) const
{
    // The three fields are read in order, and the first one that fails to read names its own
    // error.
    const auto links = liesTerm(zahlen.value(0));
    if (!links)
        return QStringLiteral("Links steht kein Term wie 3x - 4 (Zahlen bis 1000, Nenner bis 12).");
    const auto zeichen = LineareUngleichung::liesZeichen(zahlen.value(1));
    if (!zeichen)
        return QStringLiteral("Als Zeichen bitte <, <=, > oder >= eingeben (auch ≤ und ≥).");
    const auto rechts = liesTerm(zahlen.value(2));
    if (!rechts)
        return QStringLiteral("Rechts steht kein Term wie 5x + 2 (Zahlen bis 1000, Nenner bis 12).");
    // An inequality is refused when neither side has an x term.
    if (links->x == Bruch(0) && rechts->x == Bruch(0))
        return QStringLiteral("In der Ungleichung kommt kein x vor: Schreibe auf eine Seite einen Term mit x, z. B. "
                              "3x - 4.");
    return std::make_unique<LineareUngleichung>(links->x, links->zahl, *zeichen, rechts->x, rechts->zahl);
}
