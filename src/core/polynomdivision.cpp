// SPDX-License-Identifier: GPL-3.0-or-later
#include "polynomdivision.h"

#include "demotext.h"
#include "eingabeform.h"

#include <QRegularExpression>

#include <algorithm>

using demotext::glied;
using demotext::polynom;
using demotext::zahl;

namespace {

// These names appear in ausZahlen's error texts and as the labels of eigeneZahlen. Index 0 is the
// dividend, index 1 the divisor.
const QStringList kNamen = {QStringLiteral("Dividend"), QStringLiteral("Divisor")};
// Own coefficients stay this small, so that five steps of dividing by a fraction stay far within the exact fractions
// 64 bits (thirds and quarters of up to 50 come within a fiftieth of them).
constexpr int kGrenze = 50;
// Typed coefficients may have denominators of at most 2. Together with kGrenze this bounds what
// ausZahlen accepts.
constexpr int kNennergrenze = 2;

// Coefficient lists run from the highest power down to the constant, so the degree is size − 1.
// The empty list, the zero polynomial, has degree −1.
int grad(const QList<Bruch> &p)
{
    return static_cast<int>(p.size()) - 1;
}

// Stripping leading zeros makes size − 1 the true degree. A list of only zeros becomes empty, the
// zero polynomial.
QList<Bruch> ohneFuehrendeNullen(QList<Bruch> p)
{
    while (!p.isEmpty() && p.first() == Bruch(0))
        p.removeFirst();
    return p;
}

// The window shows these steps unbroken, in a fixed-width font about 55 characters wide: a sentence is broken at its
// blanks into lines of at most that many characters (the first line leaves room for the step's number).
QString umbrochen(const QString &satz)
{
    // The first line is 48 characters wide, the others 52. A word longer than its line still
    // stands whole on a line of its own.
    constexpr int kBreite = 52;
    QStringList zeilen;
    QString zeile;
    for (const QString &wort : satz.split(u' ')) {
        const int breite = zeilen.isEmpty() ? kBreite - 4 : kBreite;
        // A line is only broken when it already holds a word. So a single long word is never
        // split, and no empty line is produced.
        if (!zeile.isEmpty() && zeile.size() + 1 + wort.size() > breite) {
            zeilen.append(zeile);
            zeile.clear();
        }
        zeile += (zeile.isEmpty() ? QString() : QStringLiteral(" ")) + wort;
    }
    zeilen.append(zeile);
    return zeilen.join(u'\n');
}

// A term as a factor of a product: negative ones in parentheses, "(−3x)".
QString gliedFaktor(const Bruch &k, int n)
{
    const QString t = glied(k, n, true);
    return k.istNegativ() ? u'(' + t + u')' : t;
}

// The product is a convolution: the term a[i]·b[j] lands at i + j, so the degrees add. Example:
// {1, 1}·{1, −1} gives {1, 0, −1}, that is (x + 1)(x − 1) = x² − 1.
QList<Bruch> mal(const QList<Bruch> &a, const QList<Bruch> &b)
{
    QList<Bruch> p(a.size() + b.size() - 1, Bruch(0));
    for (qsizetype i = 0; i < a.size(); ++i)
        for (qsizetype j = 0; j < b.size(); ++j)
            p[i + j] = p[i + j] + a[i] * b[j];
    return p;
}

// Leading zeros pad the shorter list so both align at the constant term. Example: {1, 2} + {3}
// gives {1, 5}. The result can keep leading zeros, which callers strip.
QList<Bruch> plus(QList<Bruch> a, QList<Bruch> b)
{
    while (a.size() < b.size())
        a.prepend(Bruch(0));
    while (b.size() < a.size())
        b.prepend(Bruch(0));
    for (qsizetype i = 0; i < a.size(); ++i)
        a[i] = a[i] + b[i];
    return a;
}

} // namespace

namespace polynomtext {

// Two forms are read. Without an x, the text is coefficients separated by blanks, highest first,
// at most 12 of them. With an x, it is a sum of signed terms. Both return the coefficient list
// without leading zeros.
std::optional<QList<Bruch>> lies(const QString &eingabe)
{
    QString t = eingabe;
    // The sign U+2212, the dot and the star become a minus or a blank, and X becomes x. Blanks are
    // removed later, so "2·x" ends as "2x".
    t.replace(QChar(0x2212), u'-').replace(u'·', u' ').replace(u'*', u' ').replace(u'X', u'x');
    if (!t.contains(u'x')) {
        // Coefficients, separated by blanks.
        const QStringList teile = t.split(u' ', Qt::SkipEmptyParts);
        if (teile.isEmpty() || teile.size() > 12)
            return std::nullopt;
        QList<Bruch> k;
        for (const QString &teil : teile) {
            const auto w = eingabeform::lies(teil);
            if (!w)
                return std::nullopt;
            k.append(*w);
        }
        return ohneFuehrendeNullen(k);
    }
    t.remove(u' ');
    // Superscript digits become "^" and the digit, so "x²" reads like "x^2".
    static const QString hochziffern = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    for (int i = 0; i < 10; ++i)
        t.replace(hochziffern.at(i), QStringLiteral("^") + QChar(u'0' + i));
    // Terms: a sign, a coefficient (perhaps none), and x with its power (perhaps none).
    static const QRegularExpression glied(QStringLiteral("([+-]?)([0-9.,/_]*)(x(?:\\^([0-9]+))?)?"));
    QList<Bruch> k;
    qsizetype pos = 0;
    bool erstes = true;
    while (pos < t.size()) {
        // The anchored match must start exactly at pos, so the whole text is consumed term by term
        // with no skipped characters.
        const auto m = glied.match(t, pos, QRegularExpression::NormalMatch,
                                   QRegularExpression::AnchorAtOffsetMatchOption);
        // A character the pattern cannot take, such as "y" or "(", gives an empty match. Rejecting
        // it here also keeps the loop from standing still.
        if (!m.hasMatch() || m.capturedLength() == 0)
            return std::nullopt;
        // Every term after the first needs its own sign. So "2x3" is rejected after "2x" instead
        // of being read as 2x + 3.
        if (m.captured(1).isEmpty() && !erstes)
            return std::nullopt;
        if (m.captured(2).isEmpty() && m.captured(3).isEmpty())
            return std::nullopt;
        // A missing coefficient means 1, so "x" reads as 1 and "-x^2" as −1 for x².
        Bruch wert = 1;
        if (!m.captured(2).isEmpty()) {
            const auto w = eingabeform::lies(m.captured(2));
            if (!w)
                return std::nullopt;
            wert = *w;
        }
        if (m.captured(1) == QLatin1String("-"))
            wert = -wert;
        int potenz = 0;
        if (!m.captured(3).isEmpty()) {
            potenz = 1;
            if (!m.captured(4).isEmpty()) {
                // A power has at most two digits and, below, at most 12, matching the 12
                // coefficients of the blank-separated form.
                if (m.captured(4).size() > 2)
                    return std::nullopt;
                potenz = m.captured(4).toInt();
            }
        }
        if (potenz > 12)
            return std::nullopt;
        // Zeros are prepended until the list reaches the term's power. Then index grad − potenz
        // holds that power. Example: "x^2+3" gives {1, 0, 0}, then adds 3 at index 2, giving {1,
        // 0, 3}.
        while (grad(k) < potenz)
            k.prepend(Bruch(0));
        // Terms are added rather than set, so "x + x" reads as 2x and "x - x" ends as the zero
        // polynomial.
        k[grad(k) - potenz] = k[grad(k) - potenz] + wert;
        pos += m.capturedLength();
        erstes = false;
    }
    return ohneFuehrendeNullen(k);
}

// Writes the list back in the typed form that lies reads. Zero terms are left out and " - " or " +
// " joins the terms. Example: {2, −3, 0, 5} gives "2x^3 - 3x^2 + 5". An all-zero or empty list
// gives "0".
QString getippt(const QList<Bruch> &koeffizienten)
{
    QString t;
    for (int i = 0; i <= grad(koeffizienten); ++i) {
        const Bruch &k = koeffizienten[i];
        const int n = grad(koeffizienten) - i;
        if (k == Bruch(0))
            continue;
        // A coefficient of 1 or −1 is dropped before x but kept for the constant term.
        QString rumpf = k.betrag() == Bruch(1) && n > 0 ? QString() : k.betrag().text();
        if (n >= 1)
            rumpf += u'x';
        if (n >= 2)
            rumpf += u'^' + QString::number(n);
        if (t.isEmpty())
            t = k.istNegativ() ? u'-' + rumpf : rumpf;
        else
            t += (k.istNegativ() ? QStringLiteral(" - ") : QStringLiteral(" + ")) + rumpf;
    }
    return t.isEmpty() ? QStringLiteral("0") : t;
}

} // namespace polynomtext

// One row of the written division. Kopf is the bracketed dividend with `anhang` after it, Abzug
// the subtracted product, Strich the rule under it, and Differenz what remains.
struct Polynomdivision::Zeile {
    enum class Art { Kopf, Abzug, Strich, Differenz };
    Art art;
    // The terms: power and coefficient.
    QList<std::pair<int, Bruch>> glieder;
    // After the closing bracket of the head row: " : (x − 2) = …".
    QString anhang;
};

// Long division on coefficient lists, highest first. For each power k from n down to m, the factor
// f is the current leading coefficient divided by the divisor's. Then f times the divisor is
// subtracted at offset i. Example: (x² − 1) : (x − 1) gives the quotient {1, 1} and the remainder
// {0}.
Polynomdivision::Polynomdivision(QList<Bruch> dividend_, QList<Bruch> divisor_)
    : dividend(std::move(dividend_)), divisor(std::move(divisor_))
{
    const int n = grad(dividend), m = grad(divisor);
    QList<Bruch> a = dividend;
    // Needs the divisor's degree m to be at most the dividend's degree n and its leading
    // coefficient divisor[0] to be nonzero. ausZahlen and erzeuge keep both.
    m_quotient = QList<Bruch>(n - m + 1, Bruch(0));
    QList<QList<Bruch>> stand;
    for (int k = n; k >= m; --k) {
        const int i = n - k;
        const Bruch f = a[i] / divisor[0];
        m_quotient[i] = f;
        // A zero factor still takes its place in the quotient but gets no section, so no rows show
        // it.
        if (f == Bruch(0))
            continue;
        Abschnitt ab{k, f, {}, 0, {}};
        for (int t = 0; t <= m; ++t) {
            ab.produkt.append(f * divisor[t]);
            a[i + t] = a[i + t] - f * divisor[t];
        }
        m_abschnitte.append(ab);
        // A snapshot of the working coefficients after each subtraction. The second loop reads
        // each section's difference from it.
        stand.append(a);
    }
    for (qsizetype j = 0; j < m_abschnitte.size(); ++j) {
        Abschnitt &ab = m_abschnitte[j];
        // A difference row shows the powers from potenz − 1 down to the next section's potenz − m.
        // That is just enough terms for the next product to be subtracted. The last section goes
        // down to power 0. In the example (x² − 1) : (x − 1) this is x − 1, then 0.
        ab.bisPotenz = j + 1 < m_abschnitte.size() ? m_abschnitte[j + 1].potenz - m : 0;
        for (int p = ab.potenz - 1; p >= ab.bisPotenz; --p)
            ab.differenz.append(stand[j][n - p]);
    }
    // The remainder is the last m coefficients, the powers below the divisor's degree. It may keep
    // leading zeros.
    m_rest = a.mid(n - m + 1);
}

QString Polynomdivision::ergebnis() const
{
    QString t = QStringLiteral("(%1) : (%2) = %3").arg(polynom(dividend), polynom(divisor), polynom(m_quotient));
    if (std::any_of(m_rest.begin(), m_rest.end(), [](const Bruch &r) { return r != Bruch(0); }))
        t += QStringLiteral(" Rest ") + polynom(m_rest);
    return t;
}

QString Polynomdivision::aufgabe() const
{
    return QStringLiteral("(%1) : (%2)").arg(polynom(dividend), polynom(divisor));
}

// Row 0 is the head. Section j adds rows 1 + 3j, 2 + 3j and 3 + 3j (Abzug, Strich, Differenz).
// schritte and loesungsweg index the rows by this layout.
QList<Polynomdivision::Zeile> Polynomdivision::zeilen(int bisAbschnitt, bool mitQuotient) const
{
    using Art = Zeile::Art;
    const int n = grad(dividend);
    QList<Zeile> z;
    Zeile kopf{Art::Kopf, {}, QStringLiteral(" : (%1) =").arg(polynom(divisor))};
    // The head lists every power, zeros included, so a missing power stands in its own column.
    for (int p = n; p >= 0; --p)
        kopf.glieder.append({p, dividend[n - p]});
    if (mitQuotient) {
        kopf.anhang += u' ' + polynom(m_quotient);
        if (std::any_of(m_rest.begin(), m_rest.end(), [](const Bruch &r) { return r != Bruch(0); }))
            kopf.anhang += QStringLiteral(" Rest ") + polynom(m_rest);
    }
    z.append(kopf);
    for (qsizetype j = 0; j < bisAbschnitt && j < m_abschnitte.size(); ++j) {
        const Abschnitt &ab = m_abschnitte[j];
        Zeile abzug{Art::Abzug, {}, {}};
        for (qsizetype t = 0; t < ab.produkt.size(); ++t)
            if (ab.produkt[t] != Bruch(0))
                abzug.glieder.append({ab.potenz - static_cast<int>(t), ab.produkt[t]});
        z.append(abzug);
        z.append({Art::Strich, {}, {}});
        Zeile differenz{Art::Differenz, {}, {}};
        for (qsizetype t = 0; t < ab.differenz.size(); ++t)
            if (!differenz.glieder.isEmpty() || ab.differenz[t] != Bruch(0))
                differenz.glieder.append({ab.potenz - 1 - static_cast<int>(t), ab.differenz[t]});
        if (differenz.glieder.isEmpty())
            differenz.glieder.append({ab.bisPotenz, Bruch(0)});
        z.append(differenz);
    }
    return z;
}

// Each column holds one power and ends at `ende`. Its width is the widest term of that power in
// any row, at least 1.
QStringList Polynomdivision::setze(const QList<Zeile> &zeilen) const
{
    // Every power has a column as wide as its widest term; a term stands right-aligned in its column, so that the
    // powers of x line up under one another.
    const int n = grad(dividend);
    auto zelle = [](const Zeile &z, qsizetype i) {
        return glied(z.glieder[i].second, z.glieder[i].first, i == 0);
    };
    QList<int> breite(n + 1, 1);
    for (const Zeile &z : zeilen)
        for (qsizetype i = 0; i < z.glieder.size(); ++i)
            breite[n - z.glieder[i].first] = std::max<int>(breite[n - z.glieder[i].first], zelle(z, i).size());
    QList<int> ende(n + 1);
    // Columns start at 2, so "−(" of an Abzug row and "(" of the head fit before the first term.
    int pos = 2;
    for (int i = 0; i <= n; ++i) {
        ende[i] = pos + breite[i];
        pos = ende[i] + 1;
    }
    QStringList zeilenText;
    int klammerAuf = 0, klammerZu = 0;
    for (const Zeile &z : zeilen) {
        QString t(pos + 2, u' ');
        if (z.art == Zeile::Art::Strich) {
            // The rule runs under the brackets of the Abzug row before it. This relies on zeilen
            // putting Strich right after Abzug.
            for (int i = klammerAuf; i <= klammerZu; ++i)
                t[i] = QChar(0x2500);
        } else {
            int anfang = 0, schluss = 0;
            for (qsizetype i = 0; i < z.glieder.size(); ++i) {
                const QString c = zelle(z, i);
                const int e = ende[n - z.glieder[i].first];
                t.replace(e - c.size(), c.size(), c);
                if (i == 0)
                    anfang = e - static_cast<int>(c.size());
                schluss = e;
            }
            if (z.art == Zeile::Art::Kopf) {
                t[anfang - 1] = u'(';
                // The head is cut after its last term, then the bracket and `anhang` follow. So
                // `anhang` may run past the column grid.
                t = t.left(schluss) + u')' + z.anhang;
            } else if (z.art == Zeile::Art::Abzug) {
                t[anfang - 2] = QChar(0x2212);
                t[anfang - 1] = u'(';
                t[schluss] = u')';
                klammerAuf = anfang - 1;
                klammerZu = schluss;
            }
        }
        // Trailing blanks are dropped, so rows end with their last character.
        while (t.endsWith(u' '))
            t.chop(1);
        zeilenText.append(t);
    }
    return zeilenText;
}

QStringList Polynomdivision::schema() const
{
    return setze(zeilen(static_cast<int>(m_abschnitte.size()), true));
}

QString Polynomdivision::abschnittText(const Abschnitt &ab) const
{
    const int n = grad(dividend), m = grad(divisor);
    // produkt[0] is the leading term the step divides. It equals the current leading term of the
    // working polynomial.
    const Bruch fuehrend = ab.produkt[0];
    QString t = QStringLiteral("%1 : %2 = %3; %3 · (%4) = %5 abziehen")
                    .arg(glied(fuehrend, ab.potenz, true), gliedFaktor(divisor[0], m),
                         glied(ab.faktor, ab.potenz - m, true), polynom(divisor),
                         polynom(ab.produkt + QList<Bruch>(ab.potenz - m, Bruch(0))))
                    .replace(QStringLiteral("= (−"), QStringLiteral("= −"));
    // The quotient's term as a factor in the product is written in parentheses when negative.
    if (ab.faktor.istNegativ())
        t.replace(QStringLiteral("; ") + glied(ab.faktor, ab.potenz - m, true) + QStringLiteral(" · "),
                  QStringLiteral("; ") + gliedFaktor(ab.faktor, ab.potenz - m) + QStringLiteral(" · "));
    QStringList herunter;
    // These are the dividend terms brought down: powers below the product's lowest, down to
    // bisPotenz. In (x² − 1) : (x − 1) the first step brings down −1.
    for (int p = ab.potenz - m - 1; p >= ab.bisPotenz; --p)
        herunter.append(glied(dividend[n - p], p, true));
    if (!herunter.isEmpty())
        t += QStringLiteral(", %1 herunterholen").arg(herunter.join(QStringLiteral(" und ")));
    return t;
}

QStringList Polynomdivision::schritte() const
{
    // These rows have no quotient in the head, so the first steps do not show the answer. The full
    // schema comes near the end.
    const QStringList alle = setze(zeilen(static_cast<int>(m_abschnitte.size()), false));
    QStringList s;
    // Any zero coefficient means a power the input did not have. Leading zeros are already
    // stripped, so only inner powers count.
    const bool luecken = std::any_of(dividend.begin(), dividend.end(), [](const Bruch &k) { return k == Bruch(0); });
    s.append(umbrochen(luecken ? QStringLiteral("Nach fallenden Potenzen geordnet, fehlende Potenzen mit 0 ergänzt:")
                               : QStringLiteral("Dividend und Divisor, nach fallenden Potenzen geordnet:"))
             + u'\n' + alle[0]);
    for (qsizetype j = 0; j < m_abschnitte.size(); ++j)
        s.append(umbrochen(abschnittText(m_abschnitte[j]) + u':') + u'\n' + alle.mid(1 + 3 * j, 3).join(u'\n'));
    s.append(umbrochen(abschluss()));
    // Formulas stay whole on lines of their own.
    s.append(QStringLiteral("Ergebnis:\n") + ergebnis());
    s.append(probe(true));
    s.append(QStringLiteral("Die ganze Rechnung:\n") + schema().join(u'\n'));
    s.append(schluss());
    return s;
}

QString Polynomdivision::abschluss() const
{
    const QString r = polynom(m_rest);
    if (r == QLatin1String("0"))
        return QStringLiteral("Es bleibt 0: Die Division geht auf.");
    return QStringLiteral("Der Rest %1 hat einen kleineren Grad als der Divisor: Die Division ist fertig.").arg(r);
}

QString Polynomdivision::schluss() const
{
    return QStringLiteral("Quotient: %1, Rest: %2.").arg(polynom(m_quotient), polynom(m_rest));
}

QString Polynomdivision::probe(bool zeilen) const
{
    const QString r = polynom(m_rest);
    // The check multiplies back: quotient · divisor + remainder, which gives the dividend again.
    const QList<Bruch> zurueck = plus(mal(m_quotient, divisor), m_rest);
    // A remainder of one term without a sign is added as it is, any other in parentheses.
    const QList<Bruch> rest = ohneFuehrendeNullen(m_rest);
    QString plusRest;
    // A single term of the remainder with no sign is added as it stands, other remainders go in
    // brackets. A zero remainder adds nothing, as in "(x + 1) · (x − 1) = x² − 1".
    if (rest.size() == 1 && !rest[0].istNegativ())
        plusRest = QStringLiteral(" + ") + r;
    else if (!rest.isEmpty())
        plusRest = QStringLiteral(" + (%1)").arg(r);
    return (zeilen ? QStringLiteral("Probe:\n(%1) · (%2)%3\n= %4") : QStringLiteral("Probe: (%1) · (%2)%3 = %4."))
        .arg(polynom(m_quotient), polynom(divisor), plusRest, polynom(ohneFuehrendeNullen(zurueck)));
}

Loesungsweg Polynomdivision::loesungsweg() const
{
    // The worked solution's window has no fixed-width font: it tells each subtraction in a sentence.
    QStringList s;
    s.append(QStringLiteral("Nach fallenden Potenzen: (%1) : (%2).").arg(polynom(dividend, true), polynom(divisor)));
    const QList<Zeile> z = zeilen(static_cast<int>(m_abschnitte.size()), false);
    for (qsizetype j = 0; j < m_abschnitte.size(); ++j) {
        // z[3 + 3j] is the Differenz row of section j, because row 0 is the head.
        const Zeile &d = z[3 + 3 * j];
        QString bleibt;
        for (qsizetype i = 0; i < d.glieder.size(); ++i)
            bleibt += (i == 0 ? QString() : QStringLiteral(" ")) + glied(d.glieder[i].second, d.glieder[i].first, i == 0);
        s.append(abschnittText(m_abschnitte[j]) + QStringLiteral(": ") + bleibt + u'.');
    }
    s.append(abschluss());
    s.append(probe(false));
    s.append(schluss());
    return {ergebnis(), {}, s};
}

QStringList Polynomdivision::zahlen() const
{
    // Gives the polynomials in the form lies reads, so ausZahlen can take them back.
    return {polynomtext::getippt(dividend), polynomtext::getippt(divisor)};
}

QList<Antwortfeld> PolynomdivisionsDemo::eigeneZahlen() const
{
    return {{kNamen[0], QStringLiteral("das Polynom, das geteilt wird, z. B. 2x^3 - 3x^2 + 5 oder 2 -3 0 5")},
            {kNamen[1], QStringLiteral("das Polynom, durch das geteilt wird, z. B. x - 2 oder 1 -2")}};
}

std::unique_ptr<Beispiel> PolynomdivisionsDemo::erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const
{
    const bool leicht = schwierigkeit == Schwierigkeit::Leicht;
    const bool schwer = schwierigkeit == Schwierigkeit::Schwer;
    const int grenze = leicht ? 3 : 5;
    // Draws again until the result is nonzero. Leading coefficients drawn this way keep the degree
    // as drawn.
    auto ungleichNull = [&](int g) {
        int k = 0;
        while (k == 0)
            k = zufall.zwischen(-g, g);
        return Bruch(k);
    };
    // The divisor: x − a; at "schwer" also 2x − a, 3x − a or a quadratic x² + bx + c.
    QList<Bruch> divisor;
    // At "schwer", when ziehe(3) gives 0, the divisor is quadratic with a nonzero constant term.
    // Otherwise it is linear, and at "schwer" its leading coefficient may be 2 or 3.
    if (schwer && zufall.ziehe(3) == 0)
        divisor = {Bruch(1), Bruch(zufall.zwischen(-3, 3)), ungleichNull(4)};
    else
        divisor = {schwer && zufall.ziehe(2) == 0 ? Bruch(zufall.zwischen(2, 3)) : Bruch(1), ungleichNull(leicht ? 3 : 4)};
    const int quotientGrad = leicht ? zufall.zwischen(1, 2) : schwer ? zufall.zwischen(2, 3) : zufall.zwischen(2, 3);
    // art 0 makes a division that comes out even, art 1 one with a remainder, and art 2 a dividend
    // with a missing power.
    const int art = zufall.ziehe(3);
    if (art == 2) {
        // A dividend with a missing power ("+ 0x"), divided forwards; drawn again until quotient and remainder stay
        // small.
        const int n = quotientGrad + grad(divisor);
        for (;;) {
            QList<Bruch> d{ungleichNull(grenze)};
            for (int i = 1; i <= n; ++i)
                d.append(Bruch(zufall.zwischen(-grenze, grenze)));
            // The index comes from zwischen(1, n − 1), so the leading coefficient at index 0 keeps
            // its nonzero value.
            d[zufall.zwischen(1, n - 1)] = 0;
            auto b = std::make_unique<Polynomdivision>(d, divisor);
            const auto klein = [](const QList<Bruch> &p) {
                return std::all_of(p.begin(), p.end(), [](const Bruch &k) {
                    // A divisor with leading coefficient 2 or 3 can give fractions. The loop draws
                    // again until every quotient and remainder coefficient has absolute value at
                    // most 30 and denominator at most 9.
                    return k.betrag() <= Bruch(30) && k.nenner() <= 9;
                });
            };
            if (klein(b->quotient()) && klein(b->rest()))
                return b;
        }
    }
    // Backwards: quotient · divisor + remainder; the remainder 0 (the division comes out even) or small.
    QList<Bruch> q{ungleichNull(grenze)};
    for (int i = 1; i <= quotientGrad; ++i)
        q.append(Bruch(zufall.zwischen(-grenze, grenze)));
    // The remainder has grad(divisor) entries, the powers below the divisor's degree, so the
    // division gives back exactly q and r. It stays zero for art 0.
    QList<Bruch> r(grad(divisor), Bruch(0));
    if (art == 1) {
        r.last() = ungleichNull(9);
        if (r.size() == 2)
            r[0] = Bruch(zufall.zwischen(-3, 3));
    }
    // Example: q = {1, 2}, divisor {1, −3} and r = {4} give the dividend {1, −1, −2}, and (x² − x
    // − 2) : (x − 3) = x + 2 remainder 4.
    return std::make_unique<Polynomdivision>(plus(mal(q, divisor), r), divisor);
}

std::variant<std::unique_ptr<Beispiel>, QString> PolynomdivisionsDemo::ausZahlen(const QStringList &zahlen) const
{
    QList<QList<Bruch>> p;
    for (int i = 0; i < 2; ++i) {
        const QString text = zahlen.value(i);
        // A box that is blank once its blanks are removed gets the missing-polynomial text, not
        // the unreadable one.
        if (eingabeform::ohneLeerzeichen(text).isEmpty())
            return QStringLiteral("Beim %1 fehlt noch das Polynom.").arg(kNamen[i]);
        const auto k = polynomtext::lies(text);
        if (!k)
            return QStringLiteral("Der %1 ist kein Polynom, das die Vorführung lesen kann. Schreibe es wie "
                                  "„2x^3 - 3x^2 + 5“ oder als Koeffizienten wie „2 -3 0 5“.")
                .arg(kNamen[i]);
        for (const Bruch &b : *k)
            if (Bruch(kGrenze) < b.betrag() || b.nenner() > kNennergrenze)
                return QStringLiteral("Im %1 ist ein Koeffizient zu groß für die Vorführung: Nimm Zahlen von -%2 bis "
                                      "%2, Brüche mit Nennern bis %3.")
                    .arg(kNamen[i])
                    .arg(kGrenze)
                    .arg(kNennergrenze);
        p.append(*k);
    }
    // An empty list is the zero polynomial, for example typed as "0 0".
    if (p[1].isEmpty())
        return QStringLiteral("Durch das Nullpolynom kann man nicht teilen: Der Divisor muss ungleich 0 sein.");
    if (p[0].isEmpty())
        return QStringLiteral("Der Dividend ist 0: Da gibt es nichts zu teilen. Bitte ein Polynom ungleich 0 "
                              "eingeben.");
    if (grad(p[1]) == 0)
        return QStringLiteral("Der Divisor ist eine Zahl ohne x: Für die Polynomdivision braucht er ein x, z. B. "
                              "„x - 2“.");
    if (grad(p[0]) > kHoechstgradDividend)
        return QStringLiteral("Der Dividend darf höchstens den Grad %1 haben, damit die Rechnung ins Fenster passt.")
            .arg(kHoechstgradDividend);
    if (grad(p[1]) > kHoechstgradDivisor)
        return QStringLiteral("Der Divisor darf höchstens den Grad %1 haben, damit die Rechnung ins Fenster passt.")
            .arg(kHoechstgradDivisor);
    // The constructor needs the divisor's degree at most the dividend's, so this case is refused
    // here.
    if (grad(p[1]) > grad(p[0]))
        return QStringLiteral("Der Divisor hat einen höheren Grad als der Dividend: Der Quotient wäre 0 und der Rest "
                              "der Dividend selbst. Nimm einen Divisor mit kleinerem Grad.");
    return std::make_unique<Polynomdivision>(p[0], p[1]);
}
