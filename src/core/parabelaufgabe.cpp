// SPDX-License-Identifier: GPL-3.0-or-later
#include "parabelaufgabe.h"

#include "eingabeform.h"
#include "zahlen.h"

#include <cmath>
#include <iterator>
#include <numeric>

namespace {

// The pixel of the axes' crossing in an exponential task: the x axis lies on the bottom grid line.
constexpr int kExpoSpalte = 170;
// With 30 pixels per grid unit and a 20-pixel margin, column 170 is grid line (170 − 20) / 30 = 5
// and row 320 is grid line (320 − 20) / 30 = 10. erzeugeExponential stores exactly these as achseX
// and achseY.
constexpr int kExpoZeile = 320;

} // namespace

// Draws the parts of a task in a fixed order: type, mirroring, axis position, stretch factor,
// exponent. Moving, adding or removing a draw changes which task the same random sequence
// produces. Fields that no branch sets keep their defaults. For example, streckung is left alone
// unless allgemein, and kurven and erwartet only use it when allgemein is set.
ParabelAufgabe ParabelAufgabe::erzeuge(Zufall &zufall, bool quadratisch, bool uebungPotenz, bool allgemein,
                                       Schwierigkeit schwierigkeit)
{
    const bool leicht = schwierigkeit == Schwierigkeit::Leicht;
    const bool schwer = schwierigkeit == Schwierigkeit::Schwer;
    ParabelAufgabe a;
    a.quadratisch = quadratisch;
    // "leicht": x^n only, never mirrored, so that no draw is spent on what cannot occur.
    a.typ = uebungPotenz && !leicht ? static_cast<Typ>(zufall.zwischen(1, 3)) : Typ::Potenz;
    // The && stops before drawing, so at "leicht" no random number is used for the mirror and the
    // graph always opens upwards.
    a.gespiegelt = !leicht && zufall.zwischen(0, 1) == 1;
    if (leicht) {
        // Vertex from −2 to 2 in both directions.
        a.achseX = zufall.zwischen(3, 7);
        a.achseY = zufall.zwischen(3, 7);
    } else if (schwer) {
        // The y axis stops at the grid line before the right edge, so that its unit mark stays on the grid.
        a.achseX = zufall.zwischen(0, 9);
        a.achseY = zufall.zwischen(0, 10);
    } else {
        a.achseX = zufall.zwischen(0, 8);
        a.achseY = zufall.zwischen(0, 8);
    }
    if (allgemein) {
        if (leicht) {
            // At "leicht" the stretch is always a whole 2, 3 or 4, so streckpunkt gives one unit
            // to the right and 2 to 4 units up.
            a.streckung = Bruch(zufall.zwischen(2, 4));
        } else if (schwer) {
            // Each factor shows at a grid point inside the band of the drawing (streckpunkt).
            static const Bruch faktoren[] = {Bruch(2),    Bruch(3),    Bruch(4),    Bruch(1, 2),
                                             Bruch(1, 3), Bruch(1, 4), Bruch(3, 4), Bruch(4, 9)};
            // The drawn index picks one of the eight factors. Each one has a streckpunkt on the
            // grid: 4/9, for example, gives three units right and four up.
            a.streckung = faktoren[zufall.ziehe(std::int32_t(std::size(faktoren)))];
        } else {
            std::int32_t f;
            // The loop redraws until f is one of −4, −3, −2, 2, 3 or 4. A negative f becomes the
            // unit fraction 1/|f|, so −3 gives 1/3 and 3 gives 3.
            do
                f = zufall.zwischen(-4, 4);
            while (f == -1 || f == 0 || f == 1);
            a.streckung = f < 0 ? Bruch(1, -f) : Bruch(f);
        }
    }
    // Kehrwert gets −1 or −2, a root gets 0 (hoch and erwartet write ½ for it from the type), and
    // a power gets 2 to 4. The quadratic form still draws an exponent, but kurven then uses x²
    // regardless.
    if (a.typ == Typ::Kehrwert)
        a.exponent = -zufall.zwischen(1, 2);
    else if (a.typ == Typ::Wurzel)
        a.exponent = 0;
    else
        a.exponent = zufall.zwischen(2, 4);
    return a;
}

namespace {

// Start value a and base p/r of the tasks a·(p/r)^x at "schwer": both points the pupil reads, (0 ¦ a) and
// (1 ¦ a·p/r), are whole grid points from 1 to 9, and q ≠ 1.
struct Anfang {
    // a is the start value f(0), and p/r is the base in lowest terms.
    std::int32_t a, p, r;
};

// Lists every (a, p, r) with a from 2 to 9 where r divides a, so that f(1) = a/r·p is whole and at
// most 9. p must differ from r so that q ≠ 1, and gcd(p, r) = 1 so that each base appears once per
// start value. For a = 6 and r = 2, p runs 1 to 3 and keeps 1 and 3, giving (6,1,2) with f(1) = 3
// and (6,3,2) with f(1) = 9.
QList<Anfang> anfaenge()
{
    QList<Anfang> liste;
    for (std::int32_t a = 2; a <= 9; ++a)
        for (std::int32_t r = 1; r <= a; ++r) {
            if (a % r != 0)
                continue;
            // a / r is exact because of the divisibility check above, so the bound a/r·p ≤ 9 is
            // f(1) itself.
            for (std::int32_t p = 1; a / r * p <= 9; ++p)
                if (p != r && std::gcd(p, r) == 1)
                    liste.append({a, p, r});
        }
    return liste;
}

} // namespace

// The axes are fixed at the crossing kExpoSpalte/kExpoZeile, i.e. grid column 5 and row 10.
// "Leicht" draws a whole base 2..5. "Mittel" draws 2..9 and may turn it into its reciprocal.
// "Schwer" takes a start value and a fractional base from the precomputed list. Only "Schwer" sets
// anfangswert and basisNenner; the other levels keep their defaults.
ParabelAufgabe ParabelAufgabe::erzeugeExponential(Zufall &zufall, Schwierigkeit schwierigkeit)
{
    ParabelAufgabe a;
    a.typ = Typ::Exponential;
    a.quadratisch = false;
    a.achseX = 5;
    a.achseY = (kExpoZeile - 20) / 30;
    switch (schwierigkeit) {
    case Schwierigkeit::Leicht:
        a.basis = zufall.zwischen(2, 5);
        break;
    case Schwierigkeit::Mittel:
        a.basis = zufall.zwischen(2, 9);
        a.kehrwert = zufall.zwischen(0, 1) == 1;
        break;
    case Schwierigkeit::Schwer: {
        // A function-local static, so the list is built once, on the first "schwer" task, and then
        // reused.
        static const QList<Anfang> liste = anfaenge();
        const Anfang &w = liste[zufall.ziehe(std::int32_t(liste.size()))];
        a.anfangswert = w.a;
        a.basis = w.p;
        a.basisNenner = w.r;
        break;
    }
    }
    return a;
}

// With kehrwert set the fraction is turned over: basis 3 with basisNenner 1 gives 1/3 instead of
// 3/1.
Bruch ParabelAufgabe::basiswert() const
{
    return kehrwert ? Bruch(basisNenner, basis) : Bruch(basis, basisNenner);
}

// Returns how many units to the right of the vertex and how many up the stretched parabola reaches
// a grid point. A whole factor k gives (1, k). A unit fraction 1/n gives (n, n²/n) = (n, n), e.g.
// 1/3 → (3, 3). Any other fraction searches for the smallest n with n²·factor whole: 3/4 → (2, 3),
// 4/9 → (3, 4).
ParabelAufgabe::Streckpunkt ParabelAufgabe::streckpunkt() const
{
    if (streckung.istGanz())
        return {1, std::int32_t(streckung.zaehler())};
    // 1/n rises by n after n (the long-standing reading); another fraction at the first whole rise.
    std::int32_t n = std::int32_t(streckung.nenner());
    if (streckung.zaehler() != 1)
        for (n = 1; (streckung * Bruch(n * n)).nenner() != 1; ++n) {
        }
    return {n, std::int32_t((streckung * Bruch(n * n)).zaehler())};
}

// Grid line k lies at pixel 30·k + 20 on both axes, so achseX 5 gives pixel column 170.
QPoint ParabelAufgabe::achsenkreuz() const
{
    if (typ == Typ::Exponential)
        return QPoint(kExpoSpalte, kExpoZeile);
    return QPoint(30 * achseX + 20, 30 * achseY + 20);
}

// Gives the exact text each box must hold. For an exponential task, box 0 holds a and box 1 holds
// q, or box 0 alone holds q. For the other types, box 0 holds the sign, boxes 1 and 2 the numbers,
// and box 3 the exponent.
std::array<QString, 4> ParabelAufgabe::erwartet(bool quadratischeForm, bool allgemein) const
{
    std::array<QString, 4> s;
    if (typ == Typ::Exponential) {
        if (mitAnfangswert()) {
            s[0] = num::decimalText(anfangswert);
            s[1] = basiswert().text();
        } else {
            s[0] = basisText(basis, kehrwert);
        }
        return s;
    }
    const std::int64_t d = scheitelX();
    const std::int64_t e = scheitelY();
    s[0] = gespiegelt ? QStringLiteral("-") : QString();
    // ±(x − d)² + e expanded. Unmirrored, d = 2 and e = −1 give "-4" and "3". Mirrored, −x² + 2dx
    // − d² + e gives "4" and "-5".
    if (quadratischeForm) {
        s[1] = num::decimalText(gespiegelt ? 2 * d : -2 * d);
        s[2] = num::decimalText(gespiegelt ? e - d * d : d * d + e);
    } else {
        s[1] = num::decimalText(-d);
        s[2] = num::decimalText(e);
        s[3] = typ == Typ::Wurzel ? Bruch(1, 2).mitHalbzeichen() : num::decimalText(exponent);
    }
    // Overwrites boxes 0 to 2 in both forms; box 3 keeps the exponent from the power branch. For a
    // = 1/2, d = 3, e = 1: box 1 is 1/2·(−6) = −3 and box 2 is 9/2 + 1 = 11/2 as a mixed number.
    if (allgemein) {
        // a(x − d)² + e expanded: a·x² − 2ad·x + (ad² + e), with a negative when mirrored.
        const Bruch a = gespiegelt ? -streckung : streckung;
        s[0] = a.text();
        s[1] = (a * Bruch(-2 * d)).gemischt();
        s[2] = (a * Bruch(d * d) + Bruch(e)).gemischt();
    }
    return s;
}

// Joins neighbouring samples of each piece into segments. Pieces are never joined to each other,
// so no segment bridges a gap such as the pole of 1/x or the cut at the window's edge.
QList<QLine> ParabelAufgabe::graph(bool quadratischeForm, bool allgemein) const
{
    QList<QLine> linien;
    for (const QList<QPointF> &kurve : kurven(quadratischeForm, allgemein)) {
        // Truncated towards zero, as the graph has always been drawn.
        for (qsizetype i = 1; i < kurve.size(); ++i)
            linien.append(QLine(static_cast<int>(kurve[i - 1].x()), static_cast<int>(kurve[i - 1].y()),
                                static_cast<int>(kurve[i].x()), static_cast<int>(kurve[i].y())));
    }
    return linien;
}

// Samples every pixel column from 20 to 320. x = (column − 170) / 30 runs from −5 to 5 around the
// centre column, and y maps to pixel row 170 − 30·y. A column whose value is undefined or outside
// the open band (−5, 5) ends the current piece. verbunden records whether the previous column was
// kept, so that the next kept column starts a new piece.
QList<QList<QPointF>> ParabelAufgabe::kurven(bool quadratischeForm, bool allgemein) const
{
    QList<QList<QPointF>> stuecke;
    bool verbunden = false;
    // The stretch factor as the double that the graph has always been computed with.
    const double faktor = streckung.alsDouble();
    for (int spalte = 20; spalte <= 320; ++spalte) {
        const double x = (spalte - 170) / 30.0;
        double y;
        bool definiert = true;
        // The −5 moves the curve's zero to 5 units below the centre row, i.e. pixel row 170 + 150
        // = 320, the row of kExpoZeile.
        if (typ == Typ::Exponential) {
            // q^x on the axes through (170, 320), 5 units below the centre row. The power of the whole-number base
            // (with the exponent's sign turned for 1/q) is exact wherever the exact value is a double.
            if (anfangswert == 1 && basisNenner == 1)
                y = std::pow(static_cast<double>(basis), kehrwert ? -x : x) - 5;
            else
                // a·p^x / r^x: exact at every whole x where the value is a whole number, so that the graph meets
                // the grid points the pupil reads.
                y = anfangswert * std::pow(static_cast<double>(basis), x)
                        / std::pow(static_cast<double>(basisNenner), x) - 5;
        } else if (typ == Typ::Wurzel) {
            // √x exists only for x ≥ 0, so every column left of the centre is dropped.
            definiert = x >= 0;
            y = definiert ? std::sqrt(x) : 0;
        } else if (quadratischeForm) {
            // The quadratic form always draws x², whatever exponent was drawn.
            y = x * x;
        } else {
            // The power is built by repeated multiplication. For Kehrwert, n is 1 or 2 and the
            // reciprocal is taken afterwards. At x = 0, i.e. column 170, it is undefined.
            const std::int32_t n = typ == Typ::Kehrwert ? -exponent : exponent;
            y = 1;
            for (std::int32_t k = 0; k < n; ++k)
                y = y * x;
            if (typ == Typ::Kehrwert) {
                definiert = y != 0;
                y = definiert ? 1 / y : 0;
            }
        }
        // Mirroring comes before stretching. Both only multiply y, so the order does not change
        // the result.
        if (gespiegelt)
            y = -y;
        if (allgemein)
            y = y * faktor;
        // The bounds are strict, so a value of exactly ±5 is treated as outside.
        if (definiert && -5 < y && y < 5) {
            if (!verbunden)
                stuecke.append(QList<QPointF>());
            stuecke.last().append(QPointF(spalte, 170 - 30 * y));
            verbunden = true;
        } else {
            verbunden = false;
        }
    }
    // A piece of one point joins nothing.
    stuecke.removeIf([](const QList<QPointF> &stueck) { return stueck.size() < 2; });
    return stuecke;
}

// The base as a fraction text: basis 4 gives the text of 4/1, and with kehrwert the text of 1/4.
QString basisText(std::int32_t basis, bool kehrwert)
{
    return Bruch(kehrwert ? 1 : basis, kehrwert ? basis : 1).text();
}

// Puts the box texts between fixed separators without merging signs, so {"-", "4", "-5"} reads
// "y=-x²+4x+-5".
QString loesungstext(const std::array<QString, 4> &s)
{
    return QStringLiteral("y=") + s[0] + QStringLiteral("x²+") + s[1] + QStringLiteral("x+") + s[2];
}

namespace {

// A number as the steps write it: the fraction text with a real minus sign.
QString zahl(const Bruch &b)
{
    // Every '-' in the fraction text becomes the typographic minus U+2212.
    return b.text().replace(QLatin1Char('-'), QChar(0x2212));
}

QString zahl(std::int64_t n)
{
    return zahl(Bruch(n));
}

// A point of the grid: «S(2¦−1)».
QString punkt(const QString &name, std::int64_t x, std::int64_t y)
{
    return QStringLiteral("%1(%2¦%3)").arg(name, zahl(x), zahl(y));
}

// " + 3", " − 3/2"; nothing for 0.
QString plusTerm(const Bruch &c)
{
    // The sign is chosen from c and only its magnitude is printed, so −3/2 gives " − 3/2".
    if (c == Bruch(0))
        return QString();
    return (c.istNegativ() ? QStringLiteral(" − ") : QStringLiteral(" + ")) + zahl(c.betrag());
}

// The coefficient of a power of x at the start of a term, without its sign: «» for 1, «3» for 3, «1/2·» for 1/2.
QString faktorOhneVorzeichen(const Bruch &betrag)
{
    // The dot is added only after a fraction, giving "3x" but "1/2·x".
    if (betrag == Bruch(1))
        return QString();
    return betrag.istGanz() ? zahl(betrag) : zahl(betrag) + QStringLiteral("·");
}

// a·x² + b·x + c as a teacher writes it: «−1/2·x² + 3x − 11/2», «x² − 4x + 6», «−x² − 5».
QString polynom(const Bruch &a, const Bruch &b, const Bruch &c)
{
    QString text;
    // The first non-zero term carries a bare leading "−", and later terms get " − " or " + ". The
    // constant term is printed in full even when it is 1. Zero coefficients are skipped, and if
    // all three are zero the text is "0".
    const auto glied = [&text](const Bruch &k, const QString &potenz) {
        if (k == Bruch(0))
            return;
        if (text.isEmpty())
            text = k.istNegativ() ? QStringLiteral("−") : QString();
        else
            text += k.istNegativ() ? QStringLiteral(" − ") : QStringLiteral(" + ");
        text += potenz.isEmpty() ? zahl(k.betrag()) : faktorOhneVorzeichen(k.betrag()) + potenz;
    };
    glied(a, QStringLiteral("x²"));
    glied(b, QStringLiteral("x"));
    glied(c, QString());
    return text.isEmpty() ? QStringLiteral("0") : text;
}

// «(x − 2)», «(x + 1)», «x» for no shift.
QString klammer(std::int64_t d)
{
    if (d == 0)
        return QStringLiteral("x");
    // Shows −d as a plus term: d = 2 gives "(x − 2)", d = −1 gives "(x + 1)".
    return QStringLiteral("(x") + plusTerm(Bruch(-d)) + QStringLiteral(")");
}

// The factor before a bracket: «», «−», «2·», «−1/2·».
QString vorKlammer(const Bruch &a)
{
    // faktorOhneVorzeichen already puts a dot after a fraction, so the dot is added here only for
    // whole factors other than 1: 2 → "2·", −1/2 → "−1/2·", −1 → "−".
    return (a.istNegativ() ? QStringLiteral("−") : QString()) + faktorOhneVorzeichen(a.betrag())
           + (a.betrag() != Bruch(1) && a.betrag().istGanz() ? QStringLiteral("·") : QString());
}

// What the pupil types, quoted; an empty box is named as such.
QString getippt(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("nichts (leer lassen)") : QStringLiteral("„%1“").arg(text);
}

// The power as the steps write it: «²», «³», «^4», «^(−1)», «^½».
QString hoch(ParabelAufgabe::Typ typ, std::int32_t n)
{
    // Checked before n because a root stores exponent 0. Otherwise 4 → "^4" and −1 → "^(−1)".
    if (typ == ParabelAufgabe::Typ::Wurzel)
        return QStringLiteral("^½");
    if (n == 2)
        return QStringLiteral("²");
    if (n == 3)
        return QStringLiteral("³");
    if (n < 0)
        return QStringLiteral("^(%1)").arg(zahl(n));
    return QStringLiteral("^%1").arg(n);
}

} // namespace

// The order of these indices is the order of the box names in loesungsweg and pruefeExponential.
// The power form lists box 3 (exponent) before box 2 (after the bracket), matching the window's
// boxes from left to right.
QList<int> ParabelAufgabe::kaesten(bool quadratischeForm) const
{
    if (typ == Typ::Exponential)
        return mitAnfangswert() ? QList<int>{0, 1} : QList<int>{0};
    if (quadratischeForm)
        return {0, 1, 2};
    return {0, 1, 3, 2};
}

// Compares exact texts, and only for the boxes this form uses. A value written another way, such
// as "+4" for "4", counts as wrong here; formhinweis then explains it.
bool ParabelAufgabe::richtig(const std::array<QString, 4> &getippt, bool quadratischeForm, bool allgemein) const
{
    const auto s = erwartet(quadratischeForm, allgemein);
    for (const int i : kaesten(quadratischeForm))
        if (getippt[std::size_t(i)] != s[std::size_t(i)])
            return false;
    return true;
}

// Gives a hint only when every differing box holds the right value in another notation. One
// differing box without a hint makes the result nullopt. When several boxes have hints, the first
// in box order is returned. If all boxes match exactly, nothing is returned.
std::optional<QString> ParabelAufgabe::formhinweis(const std::array<QString, 4> &getippt, bool quadratischeForm,
                                                   bool allgemein) const
{
    const auto s = erwartet(quadratischeForm, allgemein);
    // The sign box of a normal parabola or a power function holds "-" or nothing; "1", "+1" and "+" say the same
    // as nothing, "-1" the same as "-".
    const auto vorzeichen = [](const QString &text) -> std::optional<int> {
        const QString t = eingabeform::ohneLeerzeichen(text);
        if (t.isEmpty() || t == QLatin1String("+") || t == QLatin1String("1") || t == QLatin1String("+1"))
            return 1;
        if (t == QLatin1String("-") || t == QLatin1String("-1") || t == QString(QChar(0x2212)))
            return -1;
        return std::nullopt;
    };
    // When allgemein is set, box 0 holds the stretch factor, and in an exponential task it holds a
    // number, so only otherwise is it read as a sign.
    const bool nurVorzeichen = typ != Typ::Exponential && !allgemein;
    // "Richtig gerechnet" only where every box has the right value: a hint beside a wrong value would praise it.
    std::optional<QString> erster;
    for (const int k : kaesten(quadratischeForm)) {
        const auto i = std::size_t(k);
        if (getippt[i] == s[i])
            continue;
        std::optional<QString> h;
        // A typed "+1" on an unmirrored graph gets a hint to leave the box empty ("nichts"). A
        // typed "1" on a mirrored graph gets none, since the sign is wrong.
        if (i == 0 && nurVorzeichen) {
            const auto v = vorzeichen(getippt[i]);
            if (v && *v == (gespiegelt ? -1 : 1))
                h = eingabeform::hinweistext(s[i].isEmpty() ? QStringLiteral("nichts") : s[i], getippt[i]);
        } else if (i == 3 && typ == Typ::Wurzel) {
            // The root's exponent is the sign ½, which the box makes from a typed "0,5".
            const auto wert = eingabeform::lies(getippt[i]);
            if (wert && *wert == Bruch(1, 2))
                h = eingabeform::hinweistext(QStringLiteral("0,5 (das Feld macht daraus ½)"), getippt[i]);
        } else {
            h = eingabeform::hinweis(getippt[i], s[i]);
        }
        if (!h)
            return std::nullopt;
        if (!erster)
            erster = h;
    }
    return erster;
}

namespace {

// A fraction whose denominator has no prime factors but 2 and 5 has an exact decimal: «0,5», «1,5», «0,125».
bool endlicherDezimalbruch(const Bruch &b)
{
    // Only the denominator is checked: 3/8 → 1 and 3/40 → 5 → 1 pass, while 1/3 and 1/6 stop at 3
    // and fail.
    std::int64_t n = b.nenner();
    while (n % 2 == 0)
        n /= 2;
    while (n % 5 == 0)
        n /= 5;
    return n == 1;
}

} // namespace

// Grades the exponential task by value rather than by text, so "1/2", "0,5" and "0.5" all match q
// = 1/2. Every empty box is checked before any box is read, so a partly filled answer is reported
// as incomplete rather than wrong. An unreadable box returns at once, naming that box.
Pruefung ParabelAufgabe::pruefeExponential(const std::array<QString, 4> &eingabe) const
{
    const auto s = erwartet(false, false);
    const QList<int> k = kaesten(false);
    const QStringList namen = mitAnfangswert() ? QStringList{QStringLiteral("a"), QStringLiteral("q")}
                                               : QStringList{QStringLiteral("q")};
    const QString schreibweise = QStringLiteral("Schreibe eine ganze Zahl, einen Bruch oder eine Dezimalzahl, "
                                                "z. B. 3, 1/2 oder 0,5.");
    QList<std::pair<QString, bool>> felder;
    std::optional<QString> formhinweis;
    std::optional<QString> keinDezimalbruch;
    for (int j = 0; j < k.size(); ++j) {
        if (eingabeform::ohneLeerzeichen(eingabe[std::size_t(k[j])]).isEmpty())
            return pruefung::unvollstaendig();
    }
    for (int j = 0; j < k.size(); ++j) {
        const QString text = eingabeform::ohneLeerzeichen(eingabe[std::size_t(k[j])]);
        const auto wert = eingabeform::lies(text);
        if (!wert)
            return pruefung::unlesbar(namen[j], schreibweise);
        const QString &gewollt = s[std::size_t(k[j])];
        const Bruch soll = *eingabeform::lies(gewollt);
        const bool stimmt = *wert == soll;
        felder.append({namen[j], stimmt});
        const bool dezimal = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('.'));
        // For q = 3/2: typed "1.5" is a terminating decimal differing from the comma form, so it
        // gets a hint showing the decimal. Typed "1,5" gets no hint. Typed "6/4" gets a hint with
        // the expected fraction text. Only the first such hint is kept.
        if (stimmt && text != gewollt && !(dezimal && endlicherDezimalbruch(soll) && text == soll.dezimal()) && !formhinweis)
            // A decimal typed with a point gets the decimal with a comma, any other form the fraction.
            formhinweis = eingabeform::hinweistext(dezimal && endlicherDezimalbruch(soll) ? soll.dezimal() : gewollt,
                                                   text);
        // Catches a rounded decimal for a value with no exact decimal, e.g. 0,33 for 1/3, which
        // lies within 0.01.
        if (!stimmt && dezimal && !endlicherDezimalbruch(soll)
            && std::abs(wert->alsDouble() - soll.alsDouble()) < 0.01)
            keinDezimalbruch = QStringLiteral("%1 lässt sich nicht genau als Dezimalzahl schreiben: schreibe %1 als Bruch.")
                                   .arg(namen[j]);
    }
    // A single box gives a plain right or wrong; two boxes are graded box by box.
    Pruefung p = felder.size() == 1 ? (felder[0].second ? pruefung::richtig() : pruefung::falsch())
                                    : pruefung::jeFeld(felder);
    // "Richtig gerechnet" only where every value is right.
    if (p.richtig())
        p.hinweis = formhinweis;
    else
        p.hinweis = keinDezimalbruch;
    return p;
}

// Returns grid points relative to the axes' crossing. For start value 6 and base 1/2, these are
// (0, 6) and (1, 3); the value at x = 1 is whole because r divides a. For 1/q the second point
// lies at x = −1, since (1/3)^(−1) = 3. In the other types it is the vertex, plus the streckpunkt
// (going down when mirrored) for a stretched power.
QList<QPoint> ParabelAufgabe::markierungen(bool allgemein) const
{
    if (typ == Typ::Exponential) {
        if (mitAnfangswert())
            return {QPoint(0, anfangswert), QPoint(1, int((Bruch(anfangswert) * basiswert()).zaehler()))};
        return {QPoint(0, 1), QPoint(kehrwert ? -1 : 1, basis)};
    }
    const QPoint s(scheitelX(), scheitelY());
    if (!allgemein || typ != Typ::Potenz)
        return {s};
    const auto [n, hub] = streckpunkt();
    return {s, s + QPoint(n, gespiegelt ? -hub : hub)};
}

QList<QPoint> ParabelAufgabe::markierungsPixel(bool allgemein) const
{
    const QPoint kreuz = achsenkreuz();
    QList<QPoint> pixel;
    for (const QPoint &p : markierungen(allgemein))
        pixel.append(QPoint(kreuz.x() + 30 * p.x(), kreuz.y() - 30 * p.y()));
    return pixel;
}

// The eingaben helper walks kaesten in order, pairing each expected text with the name at the same
// place in its list. So each list must hold as many names as the form has boxes: two with a start
// value, one for a plain exponential task, four for the power form and three for the quadratic
// form.
Loesungsweg ParabelAufgabe::loesungsweg(bool quadratischeForm, bool allgemein) const
{
    Loesungsweg weg;
    const auto s = erwartet(quadratischeForm, allgemein);
    const auto eingaben = [&](const QStringList &felder) {
        const QList<int> k = kaesten(quadratischeForm);
        QStringList teile;
        for (int j = 0; j < k.size(); ++j) {
            const QString &text = s[std::size_t(k[j])];
            weg.eingaben.append({felder[j], text});
            teile << QStringLiteral("%1 %2").arg(felder[j], getippt(text));
        }
        return QStringLiteral("Eingabe: ") + teile.join(QStringLiteral(", ")) + QLatin1Char('.');
    };

    // Checked before the plain exponential case, and returns, so that case only sees tasks without
    // a start value.
    if (mitAnfangswert()) {
        const Bruch q = basiswert();
        const Bruch f1 = Bruch(anfangswert) * q;
        // A fractional base is put in brackets, giving "f(x) = 6·(1/2)^x" but "f(x) = 6·3^x".
        weg.antwort = QStringLiteral("f(x) = %1·%2^x")
                          .arg(anfangswert)
                          .arg(q.istGanz() ? zahl(q) : QStringLiteral("(%1)").arg(zahl(q)));
        weg.schritte << QStringLiteral("Bei x = 0 liest man ab: f(0) = %1. Da q^0 = 1 ist, ist f(0) = a·1 = a, "
                                       "also a = %1.")
                            .arg(anfangswert)
                     << QStringLiteral("Der Graph %1 nach rechts: die Basis ist %2 als 1.")
                            .arg(q > Bruch(1) ? QStringLiteral("steigt") : QStringLiteral("fällt"),
                                 q > Bruch(1) ? QStringLiteral("größer") : QStringLiteral("kleiner"))
                     << QStringLiteral("Bei x = 1 liest man ab: f(1) = %1. Da f(1) = a·q ist, ist q = f(1) : a = "
                                       "%1/%2 = %3.")
                            .arg(zahl(f1))
                            .arg(anfangswert)
                            .arg(zahl(q))
                     << QStringLiteral("Also ") + weg.antwort + QLatin1Char('.')
                     << eingaben({QStringLiteral("Anfangswert a"), QStringLiteral("Basis q")});
        return weg;
    }
    if (typ == Typ::Exponential) {
        // Reads q at x = 1 for a rising graph and at x = −1 for 1/q, where the graph shows the
        // whole number basis.
        weg.antwort = kehrwert ? QStringLiteral("f(x) = (%1)^x").arg(zahl(Bruch(1, basis)))
                               : QStringLiteral("f(x) = %1^x").arg(basis);
        weg.schritte << QStringLiteral("Der Graph geht durch (0¦1), denn q^0 = 1 für jede Basis q.");
        if (!kehrwert) {
            weg.schritte << QStringLiteral("Er steigt nach rechts: die Basis ist größer als 1.")
                         << QStringLiteral("Bei x = 1 liest man ab: f(1) = %1. Da q¹ = q ist, ist q = %1.").arg(basis);
        } else {
            weg.schritte << QStringLiteral("Er fällt nach rechts: die Basis ist ein Bruch kleiner als 1.")
                         << QStringLiteral("Bei x = −1 liest man ab: f(−1) = %1. Da q^(−1) = 1/q ist, ist 1/q = %1, "
                                           "also q = 1/%1.")
                                .arg(basis);
        }
        weg.schritte << QStringLiteral("Also ") + weg.antwort + QLatin1Char('.') << eingaben({QStringLiteral("Basis q")});
        return weg;
    }

    const std::int64_t d = scheitelX();
    const std::int64_t e = scheitelY();
    const QString oeffnung = gespiegelt ? QStringLiteral("nach unten") : QStringLiteral("nach oben");

    if (!quadratischeForm) {
        // x^n, 1/x^n or √x, shifted and perhaps mirrored: the power form is read off directly.
        const std::int32_t n = exponent;
        const QString p = punkt(QStringLiteral("S"), d, e);
        switch (typ) {
        case Typ::Potenz:
            if (n == 3)
                weg.schritte << QStringLiteral("Der Graph läuft %1 und ist punktsymmetrisch zu seinem Mittelpunkt: "
                                               "Grundfunktion x³, Exponent 3.")
                                    .arg(gespiegelt ? QStringLiteral("von links oben nach rechts unten")
                                                    : QStringLiteral("von links unten nach rechts oben"));
            else if (n == 2)
                weg.schritte << QStringLiteral("Der Graph hat die Form der Normalparabel: eine Einheit neben dem "
                                               "Scheitel 1 Einheit, zwei Einheiten daneben 2² = 4 Einheiten %1. "
                                               "Grundfunktion x², Exponent 2.")
                                    .arg(gespiegelt ? QStringLiteral("tiefer") : QStringLiteral("höher"));
            else
                weg.schritte << QStringLiteral("Der Graph sieht aus wie eine Parabel, ist um den Scheitel aber "
                                               "flacher und außen steiler (zwei Einheiten daneben wären es schon "
                                               "2^4 = 16): Grundfunktion x^4, Exponent 4.");
            weg.schritte << QStringLiteral("%1, bei x%2 der Ursprung (0¦0), liegt bei %3.")
                                .arg(n == 3 ? QStringLiteral("Der Mittelpunkt") : QStringLiteral("Der Scheitel"),
                                     hoch(typ, n), p);
            break;
        case Typ::Kehrwert:
            weg.schritte << (n == -1 ? QStringLiteral("Der Graph hat zwei Äste in gegenüberliegenden Ecken: "
                                                      "Grundfunktion 1/x = x^(−1), Exponent −1.")
                                     : QStringLiteral("Der Graph hat zwei Äste auf derselben Seite (%1): "
                                                      "Grundfunktion 1/x² = x^(−2), Exponent −2.")
                                           .arg(gespiegelt ? QStringLiteral("unten") : QStringLiteral("oben")))
                         << QStringLiteral("Die beiden Linien, denen sich die Äste nähern (bei der Grundfunktion "
                                           "die Achsen), kreuzen sich in %1.")
                                .arg(p);
            break;
        case Typ::Wurzel:
            weg.schritte << QStringLiteral("Der Graph beginnt in einem Punkt und %1 nach rechts immer flacher: "
                                           "Grundfunktion √x = x^½, Exponent ½.")
                                .arg(gespiegelt ? QStringLiteral("fällt") : QStringLiteral("steigt"))
                         << QStringLiteral("Er beginnt in %1 (bei √x im Ursprung).").arg(p);
            break;
        case Typ::Exponential:
            break;
        }
        weg.schritte << (gespiegelt ? QStringLiteral("Der Graph ist an der x-Achse gespiegelt: ein Minus vor die "
                                                     "Klammer.")
                                    : QStringLiteral("Der Graph ist nicht gespiegelt: vor der Klammer steht nichts."));
        // d = −3 reads "Um 3 nach links verschoben: (x + 3)".
        const QString rechts = d == 0 ? QStringLiteral("Nicht nach rechts oder links verschoben: (x + 0)")
                               : QStringLiteral("Um %1 nach %2 verschoben: %3")
                                     .arg(zahl(d < 0 ? -d : d), d > 0 ? QStringLiteral("rechts") : QStringLiteral("links"),
                                          klammer(d));
        const QString oben = e == 0 ? QStringLiteral("nicht nach oben oder unten: + 0")
                             : QStringLiteral("um %1 nach %2: %3")
                                   .arg(zahl(e < 0 ? -e : e), e > 0 ? QStringLiteral("oben") : QStringLiteral("unten"),
                                        plusTerm(Bruch(e)).trimmed());
        weg.schritte << rechts + QStringLiteral("; ") + oben + QLatin1Char('.');
        // Mirrored, d = 2, e = −1 and n = 3 give "f(x) = −(x − 2)³ − 1".
        weg.antwort = QStringLiteral("f(x) = %1%2%3%4")
                          .arg(gespiegelt ? QStringLiteral("−") : QString(), klammer(d), hoch(typ, n),
                               plusTerm(Bruch(e)));
        weg.schritte << weg.antwort;
        // The four names follow kaesten's order {0, 1, 3, 2}.
        QStringList felder{QStringLiteral("vor der Klammer"), QStringLiteral("in der Klammer"),
                           QStringLiteral("Exponent"), QStringLiteral("nach der Klammer")};
        weg.schritte << eingaben(felder);
        if (typ == Typ::Wurzel)
            weg.schritte << QStringLiteral("Den Exponenten ½ als „0,5“ tippen: das Feld macht daraus „½“.");
        return weg;
    }

    // The quadratic form: the vertex form a·(x − d)² + e, expanded.
    const Bruch a = allgemein ? (gespiegelt ? -streckung : streckung) : Bruch(gespiegelt ? -1 : 1);
    // With a = −1/2, d = 3 and e = 1: b = 3, c0 = −9/2 and c = −7/2, so the answer is "−1/2·x² +
    // 3x − 7/2".
    const Bruch b = a * Bruch(-2 * d);
    const Bruch c0 = a * Bruch(d * d);
    const Bruch c = c0 + Bruch(e);
    weg.antwort = QStringLiteral("f(x) = ") + polynom(a, b, c);

    weg.schritte << QStringLiteral("Scheitelpunkt an den schwarzen Achsen ablesen: %1.")
                        .arg(punkt(QStringLiteral("S"), d, e));
    if (!allgemein) {
        weg.schritte << QStringLiteral("Die Parabel ist %1 geöffnet und so weit wie die Normalparabel: a = %2.")
                            .arg(oeffnung, zahl(a));
    } else {
        const auto [n, hub] = streckpunkt();
        // hub/n² written out where it reduces ("2/4 = 1/2"); 3/4 and 4/9 stand as they are.
        const bool kuerzbar = Bruch(hub, std::int64_t{n} * n).nenner() != std::int64_t{n} * n;
        // For streckung 1/2, streckpunkt gives n = 2 and hub = 2, and the step reads "… 2
        // Einheiten nach oben, die Normalparabel ginge 2² = 4: a = 2/4 = 1/2."
        weg.schritte << QStringLiteral("Vom Scheitel %1 nach rechts geht die Parabel %2 %3, die Normalparabel ginge "
                                       "%4: a = %5%6.")
                            .arg(n == 1 ? QStringLiteral("1 Einheit") : QStringLiteral("%1 Einheiten").arg(n),
                                 QStringLiteral("%1 %2").arg(hub).arg(hub == 1 ? QStringLiteral("Einheit")
                                                                               : QStringLiteral("Einheiten")),
                                 oeffnung,
                                 n == 1 ? QStringLiteral("1") : QString::number(n) + QStringLiteral("² = ") + QString::number(n * n),
                                 n == 1 || !kuerzbar ? QString()
                                        : QStringLiteral("%1%2/%3 = ")
                                              .arg(gespiegelt ? QStringLiteral("−") : QString())
                                              .arg(hub)
                                              .arg(n * n),
                                 zahl(a));
    }
    // With d = 0 no bracket is written, only "x²".
    const QString scheitelform = vorKlammer(a) + (d == 0 ? QStringLiteral("x²") : klammer(d) + QStringLiteral("²"))
                                 + plusTerm(Bruch(e));
    weg.schritte << QStringLiteral("Scheitelpunktform f(x) = a·(x − d)² + e: f(x) = %1.").arg(scheitelform);
    if (d == 0) {
        weg.schritte << QStringLiteral("Der Scheitel liegt auf der y-Achse: es gibt keine Klammer auszumultiplizieren, "
                                       "die Zahl vor x ist 0.");
    } else {
        const std::int64_t betrag = d < 0 ? -d : d;
        // Built by joining: a superscript digit right after a placeholder would be read as part of its number.
        const QString zeichen = d < 0 ? QStringLiteral("+") : QStringLiteral("−");
        // A negative d gives the first binomial formula with "+", a positive d the second with
        // "−". For d = 2: "(x − 2)² = x² − 2·2·x + 2² = x² − 4x + 4."
        weg.schritte << QString::number(d < 0 ? 1 : 2) + QStringLiteral(". binomische Formel (a ") + zeichen
                            + QStringLiteral(" b)² = a² ") + zeichen + QStringLiteral(" 2ab + b²: ") + klammer(d)
                            + QStringLiteral("² = x² ") + zeichen + QStringLiteral(" 2·") + QString::number(betrag)
                            + QStringLiteral("·x + ") + QString::number(betrag) + QStringLiteral("² = ")
                            + polynom(Bruch(1), Bruch(-2 * d), Bruch(d * d)) + QLatin1Char('.');
        // Left out for a = 1, where multiplying changes nothing; a = −1 still shows it.
        if (a != Bruch(1))
            weg.schritte << QStringLiteral("Mit a = %1 malnehmen: %2(%3) = %4.")
                                .arg(zahl(a), vorKlammer(a), polynom(Bruch(1), Bruch(-2 * d), Bruch(d * d)),
                                     polynom(a, b, c0));
    }
    if (e != 0)
        weg.schritte << QStringLiteral("e = %1 dazurechnen: f(x) = %2%3 = %4.")
                            .arg(zahl(e), polynom(a, b, c0), plusTerm(Bruch(e)), polynom(a, b, c));
    else
        weg.schritte << QStringLiteral("e = 0: f(x) = %1.").arg(polynom(a, b, c));
    weg.schritte << eingaben({QStringLiteral("vor x²"), QStringLiteral("vor x"), QStringLiteral("ohne x")});
    // The underscore note appears only when a stretched answer puts a mixed number into the x or
    // constant box.
    if (allgemein && (s[1].contains(QLatin1Char('_')) || s[2].contains(QLatin1Char('_'))))
        weg.schritte << QStringLiteral("Gemischte Zahlen mit Unterstrich: 11/2 = 5 1/2 wird „5_1/2“ geschrieben.");
    return weg;
}
