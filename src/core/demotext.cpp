// SPDX-License-Identifier: GPL-3.0-or-later
#include "demotext.h"

#include "eingabeform.h"

#include <cmath>

namespace demotext {

namespace {

const QChar kMinus(0x2212);

std::int64_t ganzeWurzel(std::int64_t n)
{
    // This is the floor of the square root, with the double estimate corrected both ways. In this
    // file it only receives values after rationaleWurzel has refused negative numbers.
    auto r = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
    while (r * r > n)
        --r;
    while ((r + 1) * (r + 1) <= n)
        ++r;
    return r;
}

} // namespace

QString zahl(const Bruch &b)
{
    QString t = b.text();
    // Only the first character is swapped, since that is where the sign of the whole number
    // stands.
    if (t.startsWith(u'-'))
        t[0] = kMinus;
    return t;
}

QString faktor(const Bruch &b)
{
    return b.istNegativ() ? u'(' + zahl(b) + u')' : zahl(b);
}

QString basis(const Bruch &b)
{
    // Fractions are bracketed as well, so "(3/2)²" cannot be read as 3/2².
    return b.istNegativ() || !b.istGanz() ? u'(' + zahl(b) + u')' : zahl(b);
}

QString wurzelAus(const Bruch &z)
{
    return z.istGanz() ? QStringLiteral("√") + zahl(z) : QStringLiteral("√(") + zahl(z) + u')';
}

QString hoch(int n)
{
    static const QString ziffern = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    if (n == 1)
        return {};
    QString t;
    // Each decimal digit is looked up by its value in the superscript string: 12 gives "¹²" and 0
    // gives "⁰".
    for (const QChar z : QString::number(n))
        t.append(ziffern.at(z.digitValue()));
    return t;
}

QString glied(const Bruch &k, int n, bool erstes, const QString &variable)
{
    const Bruch b = k.betrag();
    QString rumpf;
    // n = 0 writes the number alone. A first term gets its minus without a space ("−4x²"); later
    // terms get a separated operator ("− 4x²").
    if (n == 0)
        rumpf = b.text();
    else if (b == Bruch(1))
        rumpf = variable + hoch(n);
    else if (b.istGanz())
        rumpf = b.text() + variable + hoch(n);
    else
        // "1/2x" could be read as 1/(2x): a fraction takes a multiplication dot.
        rumpf = b.text() + u'·' + variable + hoch(n);
    if (erstes)
        return k.istNegativ() ? kMinus + rumpf : rumpf;
    return (k.istNegativ() ? kMinus : QChar(u'+')) + u' ' + rumpf;
}

QString polynom(const QList<Bruch> &koeffizienten, bool alle, const QString &variable)
{
    QString t;
    const auto grad = static_cast<int>(koeffizienten.size()) - 1;
    for (int i = 0; i <= grad; ++i) {
        const Bruch &k = koeffizienten[i];
        // Even with alle set, zero terms are written only after the first written term, so no
        // leading zero appears. For example, {0, 2, 0, 5} with alle gives "2x² + 0x + 5".
        if (k == Bruch(0) && !(alle && !t.isEmpty()))
            continue;
        // The highest power comes first, so the index i belongs to the power grad − i.
        t += t.isEmpty() ? glied(k, grad - i, true, variable) : u' ' + glied(k, grad - i, false, variable);
    }
    return t.isEmpty() ? QStringLiteral("0") : t;
}

QString linearfaktor(const Bruch &r)
{
    if (r == Bruch(0))
        return QStringLiteral("x");
    // glied(−r, 0, false) supplies the operator and number: r = −1/2 gives "x + 1/2".
    return QStringLiteral("x ") + glied(-r, 0, false);
}

std::optional<Bruch> rationaleWurzel(const Bruch &z)
{
    if (z.istNegativ())
        return std::nullopt;
    const std::int64_t a = ganzeWurzel(z.zaehler());
    const std::int64_t b = ganzeWurzel(z.nenner());
    if (a * a != z.zaehler() || b * b != z.nenner())
        return std::nullopt;
    return Bruch(a, b);
}

QString wurzel(const Bruch &z)
{
    if (const auto r = rationaleWurzel(z))
        return zahl(*r);
    // √(p/q) = √(p·q)/q, and √(p·q) = k·√m, the squares of factors up to 10 000 taken out of m: every root the
    // demonstrations meet is simplified fully, and a larger own number still gets its exact root at once.
    std::int64_t m = z.zaehler() * z.nenner();
    std::int64_t k = 1;
    for (std::int64_t t = 2; t * t <= m && t <= 10000; ++t)
        while (m % (t * t) == 0) {
            m /= t * t;
            k *= t;
        }
    // For example, z = 1/3 gives m = 3, k = 1 and vor = 1/3, so the text is "√3/3". Likewise z =
    // 2/3 gives "√6/3".
    const Bruch vor(k, z.nenner());
    // A numerator of 1 writes no digit before the root sign.
    QString t = vor.zaehler() == 1 ? QString() : QString::number(vor.zaehler());
    t += QStringLiteral("√%1").arg(m);
    if (vor.nenner() != 1)
        t += QStringLiteral("/%1").arg(vor.nenner());
    return t;
}

std::variant<QList<Bruch>, QString> leseZahlen(const QStringList &texte, const QStringList &namen, int grenze,
                                              int nennergrenze)
{
    QList<Bruch> werte;
    for (int i = 0; i < namen.size(); ++i) {
        const QString text = texte.value(i);
        // A blank box is checked before an unreadable one so that each gets its own message. The
        // first failing box ends the reading. value() turns a missing text into an empty one, and
        // the size limit includes grenze itself.
        if (eingabeform::ohneLeerzeichen(text).isEmpty())
            return QStringLiteral("Bei %1 fehlt noch die Zahl.").arg(namen[i]);
        const auto wert = eingabeform::lies(text);
        if (!wert)
            return QStringLiteral("Bei %1 steht keine Zahl. Schreibe z. B. -3/4, 2,5 oder 7.").arg(namen[i]);
        if (Bruch(grenze) < wert->betrag() || wert->nenner() > nennergrenze)
            return QStringLiteral("Bei %1 ist die Zahl zu groß für die Vorführung: Nimm Zahlen von -%2 bis %2, "
                                  "Brüche mit Nennern bis %3.")
                .arg(namen[i])
                .arg(grenze)
                .arg(nennergrenze);
        werte.append(*wert);
    }
    return werte;
}

} // namespace demotext
