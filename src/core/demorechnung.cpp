// SPDX-License-Identifier: GPL-3.0-or-later
#include "demorechnung.h"

#include "eingabeform.h"

#include <QRegularExpression>

#include <cmath>
#include <numeric>

namespace demorechnung {

namespace {

// These two bounds are what handlich accepts: an absolute value of at most 1000 and a denominator
// of at most 12.
constexpr std::int64_t kGroesste = 1000;
constexpr std::int64_t kGroessterNenner = 12;

// Gives the floor of √n, or −1 for a negative n. The double estimate can be off by one for large
// n, so the two loops adjust it until w² ≤ n < (w + 1)².
std::int64_t ganzeWurzel(std::int64_t n)
{
    if (n < 0)
        return -1;
    auto w = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
    while (w > 0 && w * w > n)
        --w;
    while ((w + 1) * (w + 1) <= n)
        ++w;
    return w;
}

// n = k²·r with r free of square factors. Factors beyond a million are left in r: the value stays right, only the
// root is then not taken out as far as it could be, which no task of the program reaches.
void quadrateHeraus(std::int64_t n, std::int64_t &k, std::int64_t &r)
{
    k = 1;
    r = n;
    // Each t² is divided out as often as it divides, and t·t ≤ r stops the loop once no further
    // square fits. For example, n = 72: t = 2 takes out 4 (r = 18, k = 2), then t = 3 takes out 9
    // (r = 2, k = 6), so 72 = 6²·2.
    for (std::int64_t t = 2; t <= 1000000 && t * t <= r; ++t) {
        while (r % (t * t) == 0) {
            r /= t * t;
            k *= t;
        }
    }
    // If the cap stopped the loop while r itself is a perfect square, that root still moves into
    // k.
    const std::int64_t w = ganzeWurzel(r);
    if (r > 1 && w * w == r) {
        k *= w;
        r = 1;
    }
}

QString minus(QString text)
{
    // Every ASCII hyphen becomes the true minus sign, so only number text is passed in.
    return text.replace(QLatin1Char('-'), QChar(0x2212));
}

bool handlich(const Bruch &b)
{
    // liesTerm and liesZahl both apply this test, to each single number and to the summed
    // coefficients.
    return b.betrag() <= Bruch(kGroesste) && b.nenner() <= kGroessterNenner;
}

// "2x", "1/2·x", "−x": a coefficient before x (or x²), without its sign when `ohneVorzeichen`.
QString mitX(const Bruch &k, const QString &potenz, bool ohneVorzeichen)
{
    // With ohneVorzeichen the caller has already written the sign as " − " or " + ". A coefficient
    // of ±1 gives the bare power. For example, k = −3/2 with its sign gives "−3/2·x".
    const Bruch b = ohneVorzeichen ? k.betrag() : k;
    if (b == Bruch(1))
        return potenz;
    if (b == Bruch(-1))
        return QChar(0x2212) + potenz;
    if (b.istGanz())
        return zahl(b) + potenz;
    return zahl(b) + QStringLiteral("·") + potenz;
}

} // namespace

QString wurzelAus(const Bruch &b)
{
    // A whole non-negative number goes straight under the sign ("√16"). Fractions and negatives
    // get parentheses, as in "√(25/4)".
    return b.istGanz() && !b.istNegativ() ? QStringLiteral("√") + b.text() : QStringLiteral("√(%1)").arg(zahl(b));
}

QString zahl(const Bruch &b)
{
    return minus(b.text());
}

QString geklammert(const Bruch &b)
{
    return b.istNegativ() ? QStringLiteral("(%1)").arg(zahl(b)) : zahl(b);
}

QString plus(const Bruch &b)
{
    // Only the absolute value is written, so the sign appears once, as the operator.
    return (b.istNegativ() ? QStringLiteral(" − ") : QStringLiteral(" + ")) + b.betrag().text();
}

QString polynom(const QList<Bruch> &koeffizienten)
{
    static const QString potenzen[] = {QString(), QStringLiteral("x"), QStringLiteral("x²")};
    QString text;
    // The loop runs from the highest power down and skips zero coefficients. The first written
    // term carries its own sign, and each later one has its sign as a " − " or " + " separator.
    // For example, {3, −1/2, 2} gives "2x² − 1/2·x + 3".
    for (qsizetype i = koeffizienten.size() - 1; i >= 0; --i) {
        const Bruch &k = koeffizienten[i];
        if (k == Bruch(0))
            continue;
        const bool erster = text.isEmpty();
        if (!erster)
            text += k.istNegativ() ? QStringLiteral(" − ") : QStringLiteral(" + ");
        if (i == 0)
            text += erster ? zahl(k) : k.betrag().text();
        else
            text += mitX(k, potenzen[i], !erster);
    }
    return text.isEmpty() ? QStringLiteral("0") : text;
}

QString naeherung(double wert)
{
    // A value such as −0.004 would be printed as "-0.00", so anything that rounds to zero is
    // written without a sign.
    if (std::abs(wert) < 0.005)
        return QStringLiteral("0,00");
    return minus(QString::number(wert, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
}

// A root exists only when numerator and denominator are both perfect squares: 49/4 gives 7/2,
// while 2 gives none.
std::optional<Bruch> wurzel(const Bruch &b)
{
    if (b.istNegativ())
        return std::nullopt;
    const std::int64_t z = ganzeWurzel(b.zaehler());
    const std::int64_t n = ganzeWurzel(b.nenner());
    if (z * z != b.zaehler() || n * n != b.nenner())
        return std::nullopt;
    return Bruch(z, n);
}

std::optional<LinearTerm> liesTerm(const QString &text)
{
    QString t = text;
    // The text is normalised first: true minus to hyphen, capital X to x, spaces removed, and a
    // "·" or "*" before x dropped. So "0,5 · X" becomes "0,5x".
    t.replace(QChar(0x2212), QLatin1Char('-'));
    t.replace(QLatin1Char('X'), QLatin1Char('x'));
    t.remove(QLatin1Char(' '));
    static const QRegularExpression malVorX(QStringLiteral("[·*](?=x)"));
    t.replace(malVorX, QString());
    if (t.isEmpty())
        return std::nullopt;
    // Split before every sign that does not follow the start or a fraction bar ("3/-4").
    QStringList teile;
    qsizetype anfang = 0;
    // The scan starts at the second character so that a leading sign stays with the first part.
    // For example, "3x-4+x" splits into "3x", "-4" and "+x".
    for (qsizetype i = 1; i < t.size(); ++i) {
        if ((t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')) && t[i - 1] != QLatin1Char('/')) {
            teile.append(t.mid(anfang, i - anfang));
            anfang = i;
        }
    }
    teile.append(t.mid(anfang));
    LinearTerm summe{Bruch(0), Bruch(0)};
    for (const QString &teil : std::as_const(teile)) {
        // A part ending in x is a coefficient, and any other x in it (such as "xx") rejects the
        // term. A bare "x", "+x" or "-x" gets the coefficient 1.
        const bool mitX = teil.endsWith(QLatin1Char('x'));
        QString vorn = mitX ? teil.chopped(1) : teil;
        if (vorn.contains(QLatin1Char('x')))
            return std::nullopt;
        if (mitX && (vorn.isEmpty() || vorn == QStringLiteral("+") || vorn == QStringLiteral("-")))
            vorn += QLatin1Char('1');
        const auto wert = eingabeform::lies(vorn);
        // Each part is checked before it is added, and the sums are checked again afterwards. For
        // example, "1000x + 1000x" passes part by part, but the total 2000 is refused.
        if (!wert || !handlich(*wert))
            return std::nullopt;
        (mitX ? summe.x : summe.zahl) = (mitX ? summe.x : summe.zahl) + *wert;
    }
    if (!handlich(summe.x) || !handlich(summe.zahl))
        return std::nullopt;
    return summe;
}

std::optional<Bruch> liesZahl(const QString &text)
{
    const auto wert = eingabeform::lies(text);
    if (!wert || !handlich(*wert))
        return std::nullopt;
    return wert;
}

QString getippt(const LinearTerm &t)
{
    QString text;
    // The term uses ASCII hyphens because it goes back into an input box. The zero term gives the
    // number text alone. For example, x = −1 and zahl = 3 give "-x + 3".
    if (t.x != Bruch(0)) {
        text = t.x == Bruch(1) ? QStringLiteral("x") : t.x == Bruch(-1) ? QStringLiteral("-x") : t.x.text() + u'x';
    }
    if (t.zahl != Bruch(0) || text.isEmpty()) {
        if (text.isEmpty())
            text = t.zahl.text();
        else
            text += (t.zahl.istNegativ() ? QStringLiteral(" - ") : QStringLiteral(" + ")) + t.zahl.betrag().text();
    }
    return text;
}

double Wurzelzahl::naeherung() const
{
    return rational.alsDouble() + faktor.alsDouble() * std::sqrt(static_cast<double>(radikand));
}

QString Wurzelzahl::text() const
{
    // The sign of faktor is written separately, as a leading minus or as the operator. For
    // example, rational −1, faktor 1 and radikand 3 give "−1 + √3".
    if (istRational())
        return zahl(rational);
    const Bruch f = faktor.betrag();
    const QString wurzelText = QStringLiteral("√") + QString::number(radikand);
    const QString teil = f == Bruch(1) ? wurzelText
                         : f.istGanz() ? f.text() + wurzelText
                                       : f.text() + QStringLiteral("·") + wurzelText;
    if (rational == Bruch(0))
        return faktor.istNegativ() ? QChar(0x2212) + teil : teil;
    return zahl(rational) + (faktor.istNegativ() ? QStringLiteral(" − ") : QStringLiteral(" + ")) + teil;
}

int Wurzelzahl::vergleiche(const Bruch &r) const
{
    // The result is the sign of u + faktor·√radikand. When u is zero or has the same sign as
    // faktor, the root part decides, since √radikand > 0.
    const Bruch u = rational - r;
    const int su = u == Bruch(0) ? 0 : (u.istNegativ() ? -1 : 1);
    if (istRational())
        return su;
    const int sf = faktor.istNegativ() ? -1 : 1;
    if (su == 0 || su == sf)
        return sf;
    // Opposite signs: the larger of u² and faktor²·radikand wins; they are never equal, the root being irrational.
    return u * u > faktor * faktor * Bruch(radikand) ? su : sf;
}

Quadratloesung loeseQuadratisch(const Bruch &a, const Bruch &b, const Bruch &c)
{
    Quadratloesung l;
    // Dividing by a turns the equation into x² + p·x + q = 0.
    const Bruch p = b / a, q = c / a;
    if (a != Bruch(1))
        l.schritte.append(QStringLiteral("Durch %1 teilen, damit vor x² nichts steht: %2 = 0")
                              .arg(geklammert(a), polynom({q, p, Bruch(1)})));
    l.schritte.append(QStringLiteral("p-q-Formel mit p = %1 und q = %2: x₁,₂ = −p/2 ± √((p/2)² − q)")
                          .arg(zahl(p), zahl(q)));
    // h is −p/2 and d the discriminant. The branches test d for negative, zero, a perfect square,
    // and finally irrational. For example, x² − 2x − 2 gives h = 1 and d = 3, which falls to the
    // last branch: 1 − √3 and 1 + √3.
    const Bruch h = -p / Bruch(2);
    const Bruch d = h * h - q;
    l.schritte.append(QStringLiteral("Unter der Wurzel: (p/2)² − q = %1%2 = %3").arg(zahl(h * h), plus(-q), zahl(d)));
    if (d.istNegativ()) {
        l.schritte.append(QStringLiteral("%1 ist negativ: Diese Wurzel gibt es nicht, die quadratische Gleichung hat "
                                         "keine Lösung.")
                              .arg(zahl(d)));
        return l;
    }
    if (d == Bruch(0)) {
        l.schritte.append(QStringLiteral("Die Wurzel ist 0: Es gibt nur eine Lösung, x = −p/2 = %1.").arg(zahl(h)));
        l.loesungen.append({h, Bruch(0), 1});
        return l;
    }
    // w is not negative, so h − w comes first and the solutions stay in increasing order.
    if (const auto w = wurzel(d)) {
        l.schritte.append(QStringLiteral("%1 = %2, also x₁ = %3 − %2 = %4 und x₂ = %3 + %2 = %5")
                              .arg(wurzelAus(d), zahl(*w), zahl(h), zahl(h - *w), zahl(h + *w)));
        l.loesungen.append({h - *w, Bruch(0), 1});
        l.loesungen.append({h + *w, Bruch(0), 1});
        return l;
    }
    // √(n/d) = √(n·d)/d, and the square factors of n·d taken out of the root.
    std::int64_t k = 1, r = 1;
    // For example, d = 5/4: 5·4 = 20 = 2²·5, so k = 2, r = 5 and f = 2/4, that is 1/2. Hence
    // √(5/4) = 1/2·√5.
    quadrateHeraus(d.zaehler() * d.nenner(), k, r);
    const Bruch f(k, d.nenner());
    // f is positive, so placing −f in x1 keeps x1 < x2.
    const Wurzelzahl x1{h, -f, r}, x2{h, f, r};
    l.schritte.append(QStringLiteral("√(%1) geht nicht auf: x₁ = %2 ≈ %3 und x₂ = %4 ≈ %5")
                          .arg(zahl(d), x1.text(), naeherung(x1.naeherung()), x2.text(), naeherung(x2.naeherung())));
    l.loesungen.append(x1);
    l.loesungen.append(x2);
    return l;
}

bool rechenbar(const Bruch &a, const Bruch &b, const Bruch &c)
{
    // n is the common denominator of all three coefficients. For example, a = 1/2, b = 3, c = −5/3
    // give n = 6 and the scaled coefficients 3, 18 and −10, all within 10 000.
    const std::int64_t n = std::lcm(std::lcm(a.nenner(), b.nenner()), c.nenner());
    if (n > 10000)
        return false;
    for (const Bruch &k : {a, b, c})
        if ((k * Bruch(n)).betrag() > Bruch(10000))
            return false;
    return true;
}

QString loesungsname(int i, int n)
{
    // One solution is named x alone. With two, index 0 is x₁ and any other index is x₂.
    if (n == 1)
        return QStringLiteral("x");
    return i == 0 ? QStringLiteral("x₁") : QStringLiteral("x₂");
}

} // namespace demorechnung
