// SPDX-License-Identifier: GPL-3.0-or-later
#include "wertetabellenaufgabe.h"

#include "eingabeform.h"
#include "zahlen.h"

#include <QRegularExpression>

#include <cstdlib>
#include <numeric>
#include <tuple>

namespace {

// A number in a worked step, with the typographic minus of the board: "−19".
QString zahl(std::int64_t wert)
{
    // A negative value is negated and prefixed with the minus sign U+2212 rather than ASCII '-',
    // so −19 reads "−19" in the steps.
    return wert < 0 ? QStringLiteral("−") + num::decimalText(-wert) : num::decimalText(wert);
}

// The same, in brackets when negative, as a factor or a subtrahend is written: "(−19)".
QString klammer(std::int64_t wert)
{
    // Only negative numbers get brackets: 5 stays "5" and −5 becomes "(−5)".
    return wert < 0 ? QStringLiteral("(") + zahl(wert) + QStringLiteral(")") : zahl(wert);
}

// A slope or factor that may be a fraction, as zahl() and klammer() write whole numbers: "−3/4", "(−3/4)".
QString zahl(const Bruch &wert)
{
    // The sign is taken off through betrag() so that the typographic minus can go in front: −3/4
    // becomes "−" followed by the text of 3/4.
    return wert.istNegativ() ? QStringLiteral("−") + wert.betrag().text() : wert.text();
}

QString klammer(const Bruch &wert)
{
    return wert.istNegativ() ? QStringLiteral("(") + zahl(wert) + QStringLiteral(")") : zahl(wert);
}

// A typed text as the hint quotes it: blanks at its ends are shown between quotation marks, else they would not be
// seen.
QString wieGetippt(const QString &text)
{
    // Comparing with trimmed() detects blanks at either end: "4 " is quoted as „4 “, and "4" stays
    // as it is.
    return text == text.trimmed() ? text : QStringLiteral("„") + text + QStringLiteral("“");
}

// The hint for a box whose text has the value `wert` in a form the window does not read.
std::optional<QString> hinweisFuer(const QString &text, const Bruch &wert)
{
    // No hint is given for a text the check already accepts.
    if (liestSichAls(text, wert))
        return std::nullopt;
    const auto gelesen = eingabeform::lies(text);
    // No hint is given for a text that eingabeform::lies cannot read or that reads as another
    // value. A wrong value gets no form hint; only a right value in an unaccepted form does.
    if (!gelesen || *gelesen != wert)
        return std::nullopt;
    return eingabeform::hinweistext(wert.text(), wieGetippt(text));
}

} // namespace

WertetabellenAufgabe::Zahlen zieheXWerte(Zufall &zufall)
{
    WertetabellenAufgabe::Zahlen x{};
    // The five ranges do not overlap and rise, so no two columns share an x, and only x[1] can be
    // 0.
    x[0] = zufall.zwischen(-21, -2);
    x[1] = zufall.zwischen(0, 10);
    x[2] = zufall.zwischen(21, 30);
    x[3] = zufall.zwischen(31, 40);
    x[4] = zufall.zwischen(41, 50);
    return x;
}

WertetabellenAufgabe::Zahlen zieheKleineXWerte(Zufall &zufall, std::int32_t vielfaches, bool nichtNull)
{
    WertetabellenAufgabe::Zahlen x{};
    // With vielfaches = 3 the first x lies between −15 and −3. The loop below redraws x[1] only
    // when nichtNull is set.
    x[0] = zufall.zwischen(-5, -1) * vielfaches;
    do
        x[1] = zufall.zwischen(0, 3) * vielfaches;
    while (nichtNull && x[1] == 0);
    x[2] = zufall.zwischen(4, 6) * vielfaches;
    x[3] = zufall.zwischen(7, 8) * vielfaches;
    x[4] = zufall.zwischen(9, 10) * vielfaches;
    return x;
}

std::pair<std::int32_t, std::int32_t> steigungsbruch(Zufall &zufall)
{
    // The denominator comes first; the numerator loop depends on it.
    const std::int32_t nenner = zufall.zwischen(2, 4);
    std::int32_t zaehler;
    // gcd ≠ 1 rejects an unreduced fraction, which with a denominator of at least 2 also rejects a
    // whole one; |zaehler| < 3·nenner keeps |m| < 3. For nenner 4 this leaves ±1, ±3, ±5, ±7, ±9;
    // for nenner 3 it leaves ±1, ±2, ±4, ±5, ±7, ±8.
    do
        zaehler = zufall.zwischen(-9, 9);
    while (zaehler == 0 || std::gcd(zaehler, nenner) != 1 || std::abs(zaehler) >= 3 * nenner);
    return {zaehler, nenner};
}

bool liestSichAls(const QString &text, std::int64_t erwartet)
{
    // An unreadable text gives an empty optional and so counts as wrong, never as 0.
    const auto wert = num::readInteger(text);
    return wert && std::int64_t{*wert} == erwartet;
}

bool liestSichAls(const QString &text, const Bruch &erwartet)
{
    // A whole expected value accepts only integer input, the same as the int64_t overload.
    if (erwartet.istGanz())
        return liestSichAls(text, erwartet.zaehler());
    // Value equality through eingabeform::lies together with the pattern lets "6/8" count for 3/4,
    // while a decimal or any other form fails the pattern.
    static const QRegularExpression bruch(QStringLiteral("^ *[+-]?[0-9]+/[0-9]+ *$"));
    const auto wert = eingabeform::lies(text);
    return wert && *wert == erwartet && bruch.match(text).hasMatch();
}

WertetabellenAufgabe WertetabellenAufgabe::erzeugeLinear(Zufall &zufall, Schwierigkeit stufe)
{
    WertetabellenAufgabe a;
    switch (stufe) {
    case Schwierigkeit::Leicht:
        // At leicht, m may be 0, which gives a constant function.
        a.m = zufall.zwischen(-5, 5);
        a.c = zufall.zwischen(-10, 10);
        a.gezeigt = zufall.zwischen(1, 4);
        a.x = zieheKleineXWerte(zufall, 1);
        return a;
    case Schwierigkeit::Mittel:
        break;
    case Schwierigkeit::Schwer:
        // steigungsbruch sets m and nenner together. Drawing the x values as multiples of nenner
        // keeps every y whole: m = −5/2 at x = −6 gives 15, plus c.
        std::tie(a.m, a.nenner) = steigungsbruch(zufall);
        a.c = zufall.zwischen(-10, 10);
        a.gezeigt = zufall.zwischen(1, 4);
        a.x = zieheKleineXWerte(zufall, a.nenner);
        return a;
    }
    // Mittel leaves the switch and is handled here, with m and c from −19 to 1 and the wide x
    // ranges.
    a.m = zufall.zwischen(-19, 1);
    a.c = zufall.zwischen(-19, 1);
    a.gezeigt = zufall.zwischen(1, 4);
    a.x = zieheXWerte(zufall);
    return a;
}

WertetabellenAufgabe WertetabellenAufgabe::erzeugeProportional(Zufall &zufall, Schwierigkeit stufe)
{
    WertetabellenAufgabe a;
    a.linear = false;
    // Leicht and schwer share this path. At leicht nenner stays 1, and when column 2 is shown x2
    // is drawn again until it is nonzero.
    if (stufe != Schwierigkeit::Mittel) {
        if (stufe == Schwierigkeit::Leicht)
            a.m = zufall.zwischen(2, 10);
        else
            std::tie(a.m, a.nenner) = steigungsbruch(zufall);
        a.gezeigt = zufall.zwischen(1, 5);
        a.x = zieheKleineXWerte(zufall, a.nenner, a.gezeigt == 2);
        return a;
    }
    a.m = zufall.zwischen(-20, 20);
    a.gezeigt = zufall.zwischen(1, 5);
    // Mittel draws the x values inline, like zieheXWerte, so that x2 can be redrawn between x1 and
    // x3.
    a.x[0] = zufall.zwischen(-21, -2);
    // y = k·0 = 0 would tell nothing of k.
    do
        a.x[1] = zufall.zwischen(0, 10);
    while (a.gezeigt == 2 && a.x[1] == 0);
    a.x[2] = zufall.zwischen(21, 30);
    a.x[3] = zufall.zwischen(31, 40);
    a.x[4] = zufall.zwischen(41, 50);
    return a;
}

QList<int> WertetabellenAufgabe::gegebeneSpalten() const
{
    // Column 5 comes first. gezeigt is at most 4 in a linear task, so it never repeats column 5.
    if (linear)
        return {kSpalten, gezeigt};
    return {gezeigt};
}

WertetabellenAufgabe::Texte WertetabellenAufgabe::erwarteteY() const
{
    Texte y;
    // Columns are numbered from 1, so array index i holds column i + 1.
    for (int i = 0; i < kSpalten; ++i)
        y[static_cast<std::size_t>(i)] = num::decimalText(this->y(i + 1));
    return y;
}

TabellenUrteil WertetabellenAufgabe::pruefe(const std::array<QString, kSpalten> &faktoren, const QString &offset,
                                            const Texte &typedY) const
{
    TabellenUrteil u;
    // The rule starts as right and any failing box makes it wrong. All five factor boxes must hold
    // the factor, and the offset is checked only for a linear table.
    u.regelRichtig = true;
    for (const QString &f : faktoren)
        if (!liestSichAls(f, steigung()))
            u.regelRichtig = false;
    if (linear && !liestSichAls(offset, c))
        u.regelRichtig = false;
    for (int i = 0; i < kSpalten; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // A y is compared as a whole number, so "12/1" or "12,0" counts as wrong here; formhinweis
        // explains that case.
        if (!liestSichAls(typedY[k], std::int64_t{y(i + 1)}))
            u.falscheSpalten.append(i + 1);
    }
    return u;
}

GroessenUrteil WertetabellenAufgabe::pruefeFaktor(const QString &text) const
{
    // The kind of quantity follows the table type, so the verdict text says m for a linear table
    // and Proportionalitätsfaktor for a proportional one.
    return {linear ? GroessenUrteil::Groesse::Steigung : GroessenUrteil::Groesse::Proportionalitaetsfaktor,
            liestSichAls(text, steigung())};
}

GroessenUrteil WertetabellenAufgabe::pruefeOffset(const QString &text) const
{
    return {GroessenUrteil::Groesse::Achsenabschnitt, liestSichAls(text, c)};
}

std::optional<QString> WertetabellenAufgabe::formhinweis(const std::array<QString, kSpalten> &faktoren,
                                                         const QString &offset, const Texte &typedY) const
{
    // The boxes are listed in the order of the hint: five factor boxes, then the offset (linear
    // tables only), then the five y values.
    QList<std::pair<QString, Bruch>> kaesten;
    for (const QString &f : faktoren)
        kaesten.append({f, steigung()});
    if (linear)
        kaesten.append({offset, Bruch(c)});
    for (int i = 0; i < kSpalten; ++i) {
        const auto k = static_cast<std::size_t>(i);
        kaesten.append({typedY[k], Bruch(y(i + 1))});
    }
    // "Richtig gerechnet" only where every box has the right value: beside a wrong one it would praise it.
    std::optional<QString> erster;
    // A box that reads right is skipped. A box that is wrong in value (no hint) ends with no hint
    // at all. Otherwise the first hint is kept. So "12,0" for a right 12 gets a hint unless some
    // other box holds a wrong value.
    for (const auto &[text, wert] : kaesten) {
        if (liestSichAls(text, wert))
            continue;
        const auto h = hinweisFuer(text, wert);
        if (!h)
            return std::nullopt;
        if (!erster)
            erster = h;
    }
    return erster;
}

std::optional<QString> WertetabellenAufgabe::faktorhinweis(const QString &text) const
{
    return hinweisFuer(text, steigung());
}

std::optional<QString> WertetabellenAufgabe::offsethinweis(const QString &text) const
{
    return hinweisFuer(text, Bruch(c));
}

Loesungsweg WertetabellenAufgabe::loesungsweg() const
{
    Loesungsweg weg;
    // Before the first task every x is 0, and the solution is left empty.
    if (!gestellt())
        return weg;
    const auto xVon = [this](int spalte) { return std::int64_t{x[static_cast<std::size_t>(spalte - 1)]}; };
    const auto yVon = [this](int spalte) { return std::int64_t{y(spalte)}; };
    const Bruch mb = steigung();
    const QString name = linear ? QStringLiteral("m") : QStringLiteral("k");

    if (linear) {
        // The two given points are the shown column a and column 5. With P(2 ¦ 7) and Q(10 ¦ 31):
        // dy = 24, dx = 8, m = 3.
        const int a = gezeigt;
        const int b = kSpalten;
        const std::int64_t dy = yVon(b) - yVon(a);
        const std::int64_t dx = xVon(b) - xVon(a);
        weg.schritte << QStringLiteral("Gegeben sind die Spalten %1 und %2: P(%3 ¦ %4) und Q(%5 ¦ %6).")
                            .arg(a)
                            .arg(b)
                            .arg(zahl(xVon(a)), zahl(yVon(a)), zahl(xVon(b)), zahl(yVon(b)));
        weg.schritte << QStringLiteral("Steigung: m = Δy/Δx = (%1 − %2) / (%3 − %4) = %5/%6 = %7")
                            .arg(zahl(yVon(b)), klammer(yVon(a)), zahl(xVon(b)), klammer(xVon(a)), zahl(dy), zahl(dx),
                                 zahl(mb));
        // %1 stands twice, and yVon(a) − c equals m·x(a). With the points above: c = 7 − 3·2 = 7 −
        // 6 = 1.
        weg.schritte << QStringLiteral("y-Achsenabschnitt: c = y − m·x = %1 − %2·%3 = %1 − %4 = %5")
                            .arg(zahl(yVon(a)), klammer(mb), klammer(xVon(a)), klammer(yVon(a) - c), zahl(c));
        // The rule is written with the typographic minus and brackets, while the box texts use
        // mb.text() and decimalText(c), the form the boxes read.
        weg.schritte << QStringLiteral("Funktionsvorschrift: f(x) = %1·x + %2; in die Kästchen: m = „%3“ und c = „%4“.")
                            .arg(zahl(mb), klammer(c), mb.text(), num::decimalText(c));
    } else {
        const int a = gezeigt;
        // A proportional table gives one point. With x = 4 and y = −6 at schwer, k = −6 : 4 =
        // −3/2.
        weg.schritte << QStringLiteral("Gegeben ist Spalte %1: P(%2 ¦ %3).").arg(a).arg(zahl(xVon(a)), zahl(yVon(a)));
        weg.schritte << QStringLiteral("Bei einer proportionalen Funktion ist y : x immer gleich: k = y : x = %1 : %2 = %3")
                            .arg(zahl(yVon(a)), klammer(xVon(a)), zahl(mb));
        weg.schritte << QStringLiteral("Funktionsvorschrift: f(x) = %1·x; ins Kästchen: k = „%2“.")
                            .arg(zahl(mb), mb.text());
    }

    QStringList yWerte;
    // Entries are named m or k first, then c for a linear table, then the missing columns in
    // order.
    weg.eingaben << Loesungsweg::Eingabe{name, mb.text()};
    if (linear)
        weg.eingaben << Loesungsweg::Eingabe{QStringLiteral("c"), num::decimalText(c)};
    const QList<int> gegeben = gegebeneSpalten();
    // yWerte collects all five y values for the answer, given ones included. Steps and entries are
    // added only for the missing columns.
    for (int spalte = 1; spalte <= kSpalten; ++spalte) {
        yWerte << num::decimalText(yVon(spalte));
        if (gegeben.contains(spalte))
            continue;
        const QString rechnung = linear ? QStringLiteral("%1·%2 + %3").arg(zahl(mb), klammer(xVon(spalte)), klammer(c))
                                        : QStringLiteral("%1·%2").arg(zahl(mb), klammer(xVon(spalte)));
        weg.schritte << QStringLiteral("Spalte %1: f(%2) = %3 = %4")
                            .arg(spalte)
                            .arg(zahl(xVon(spalte)), rechnung, zahl(yVon(spalte)));
        weg.eingaben << Loesungsweg::Eingabe{QStringLiteral("y in Spalte %1").arg(spalte), num::decimalText(yVon(spalte))};
    }
    weg.antwort = linear ? QStringLiteral("m = %1; c = %2; y-Werte: %3")
                               .arg(mb.text(), num::decimalText(c), yWerte.join(QStringLiteral("; ")))
                         : QStringLiteral("k = %1; y-Werte: %2").arg(mb.text(), yWerte.join(QStringLiteral("; ")));
    return weg;
}
