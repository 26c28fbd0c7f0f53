// SPDX-License-Identifier: GPL-3.0-or-later
#include "wurzelziehen.h"

#include "eingabeform.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace wurzel {

// Floor of the square root, 0 for n ≤ 0. The double estimate is nudged down while its square
// exceeds n and up while the next square still fits; the products run in __int128 so w·w cannot
// overflow. Example: n = 50 gives 7, since 49 ≤ 50 < 64.
std::int64_t ganzeWurzel(std::int64_t n)
{
    if (n <= 0)
        return 0;
    // The double's root may be off by one for large n; the products settle it exactly.
    auto w = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
    while (w > 0 && static_cast<__int128>(w) * w > n)
        --w;
    while (static_cast<__int128>(w + 1) * (w + 1) <= n)
        ++w;
    return w;
}

// Divides out every square p² as often as it goes and multiplies p into faktor. Example r = 72: p
// = 2 takes 4 once (rest 18, faktor 2), p = 3 takes 9 (rest 2, faktor 6), then 16 > 2 ends the
// loop, giving 6√2.
Zerlegung teilweise(std::int64_t r)
{
    Zerlegung z{1, r};
    // The bound is re-read as rest shrinks. A composite p never divides, because the squares of
    // its smaller prime factors were already removed.
    for (std::int64_t p = 2; p * p <= z.rest; ++p) {
        while (z.rest % (p * p) == 0) {
            z.rest /= p * p;
            z.faktor *= p;
        }
    }
    return z;
}

// unten is ⌊100·√n⌋ and dritte is the third decimal, ⌊1000·√n⌋ mod 10. Example n = 50: ⌊√500000⌋ =
// 707 and ⌊√50000000⌋ = 7071, so the digit is 1 and the result stays 707, that is 7,07.
std::int64_t hundertstel(std::int64_t n)
{
    const std::int64_t unten = ganzeWurzel(n * 10000);
    const std::int64_t dritte = ganzeWurzel(n * 1000000) % 10;
    return dritte >= 5 ? unten + 1 : unten;
}

// Splits |wert| at 10^stellen and zero-pads the remainder to stellen digits, then puts the sign in
// front. Examples: (707, 2) gives "7,07" and (-5, 2) gives "-0,05".
QString festkomma(std::int64_t wert, int stellen)
{
    std::int64_t teile = 1;
    for (int i = 0; i < stellen; ++i)
        teile *= 10;
    const bool negativ = wert < 0;
    const std::int64_t betrag = negativ ? -wert : wert;
    QString text = QString::number(betrag / teile);
    if (stellen > 0)
        text += u',' + QStringLiteral("%1").arg(betrag % teile, stellen, 10, QLatin1Char('0'));
    return negativ ? u'-' + text : text;
}

std::optional<Wurzelterm> liesWurzelterm(const QString &getippt)
{
    QString t = getippt;
    // Spaces go first and "sqrt" is replaced before single letters, so each spelling reaches the
    // pattern as √.
    t.remove(QLatin1Char(' '));
    t.replace(QStringLiteral("sqrt"), QStringLiteral("√"), Qt::CaseInsensitive);
    t.replace(QLatin1Char('w'), QStringLiteral("√"));
    t.replace(QLatin1Char('W'), QStringLiteral("√"));
    // Six digits each keep faktor² · radikand within 64 bits.
    static const QRegularExpression form(
        QStringLiteral("^(\\d{1,6})?[·*⋅]?√(?:(\\d{1,6})|\\((\\d{1,6})\\))$"));
    // Group 1 is the optional factor; group 2 is a bare radicand and group 3 one in brackets.
    // Exactly one of groups 2 and 3 is filled.
    const auto m = form.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    Wurzelterm w;
    w.faktor = m.captured(1).isEmpty() ? 1 : m.captured(1).toLongLong();
    w.radikand = (m.captured(2).isEmpty() ? m.captured(3) : m.captured(2)).toLongLong();
    // A factor of 1 is left out of the text, so «1√72» and «√(72)» both become «√72».
    w.text = (w.faktor == 1 ? QString() : QString::number(w.faktor)) + u'√' + QString::number(w.radikand);
    return w;
}

} // namespace wurzel

namespace {

using wurzel::festkomma;
using wurzel::ganzeWurzel;

// The square root of a square of a fraction.
Bruch wurzelAus(const Bruch &quadrat)
{
    // Roots numerator and denominator separately, so it is exact only when both are squares, as
    // the exact kinds' radicands are. Example: 9/16 gives 3/4.
    return Bruch(ganzeWurzel(quadrat.zaehler()), ganzeWurzel(quadrat.nenner()));
}

// How many decimals a value needs (up to 6), or -1 when it has no finite decimal of that length.
int nachkommastellen(const Bruch &wert)
{
    // Tries 10^0 to 10^6 for the first power the denominator divides. Example: 3/4 needs 100, so 2
    // places; 1/3 never fits, so -1.
    std::int64_t teile = 1;
    for (int k = 0; k <= 6; ++k, teile *= 10)
        if (teile % wert.nenner() == 0)
            return k;
    return -1;
}

// A value as a decimal where it has one (and the pupil wrote decimals), else as a fraction: for the check's
// "Probe" in the form the pupil typed.
QString zahlText(const Bruch &wert, bool dezimal)
{
    // Scales the numerator to a denominator of 10^k. Example 6/5: k = 1 and 10/5 = 2, so
    // festkomma(12, 1) gives "1,2".
    const int k = nachkommastellen(wert);
    if (!dezimal || k < 0)
        return wert.text();
    std::int64_t teile = 1;
    for (int i = 0; i < k; ++i)
        teile *= 10;
    return festkomma(wert.zaehler() * (teile / wert.nenner()), k);
}

// «(3/4)²» or «1,2²»: a base that is a fraction stands in brackets.
QString quadratVon(const QString &basis)
{
    return (basis.contains(u'/') ? u'(' + basis + u')' : basis) + u'²';
}

QString hoch2(std::int64_t n)
{
    return QString::number(n) + u'²';
}

bool mitKomma(const QString &text)
{
    // Comma and point both count, matching the two separators the hints accept.
    return text.contains(u',') || text.contains(u'.');
}

// The example of a format line, never the task's own answer.
QString beispiel(const QString &gewollt, const QString &erstes, const QString &zweites)
{
    // Swaps to the second example when the first would be the wanted answer, so a format hint
    // never gives the result away.
    return gewollt == erstes ? zweites : erstes;
}

Pruefung falschMit(const QString &hinweis)
{
    Pruefung p = pruefung::falsch();
    p.hinweis = hinweis;
    return p;
}

} // namespace

Wurzelaufgabe::Wurzelaufgabe(Art art, ::Bruch radikand) : m_art(art), m_radikand(radikand)
{
    // Q_ASSERT checks only in debug builds; release builds take any radicand.
    Q_ASSERT(!radikand.istNegativ());
}

QString Wurzelaufgabe::radikandText() const
{
    // Only fractions get brackets under the root; decimals are written with a comma and everything
    // else as its plain text.
    switch (m_art) {
    case Art::Bruch:
        return u'(' + m_radikand.text() + u')';
    case Art::Dezimalzahl:
        return zahlText(m_radikand, true);
    default:
        return m_radikand.text();
    }
}

QString Wurzelaufgabe::wurzelText() const
{
    return u'√' + radikandText();
}

QString Wurzelaufgabe::gewollt() const
{
    // Teilweise and Naeherung read only the numerator, since their radicands are whole numbers.
    switch (m_art) {
    case Art::Quadratzahl:
    case Art::Bruch:
        return wurzelAus(m_radikand).text();
    case Art::Dezimalzahl:
        return zahlText(wurzelAus(m_radikand), true);
    case Art::Teilweise: {
        const auto z = wurzel::teilweise(m_radikand.zaehler());
        return QString::number(z.faktor) + u'√' + QString::number(z.rest);
    }
    case Art::Naeherung:
        return festkomma(wurzel::hundertstel(m_radikand.zaehler()), 2);
    }
    return {};
}

QString Wurzelaufgabe::aufgabentext() const
{
    switch (m_art) {
    case Art::Teilweise:
        return QStringLiteral("Ziehe teilweise die Wurzel: %1").arg(wurzelText());
    case Art::Naeherung:
        return QStringLiteral("Berechne %1 auf zwei Nachkommastellen gerundet.").arg(wurzelText());
    default:
        return QStringLiteral("Berechne %1.").arg(wurzelText());
    }
}

QString Wurzelaufgabe::formhinweis() const
{
    const QString g = gewollt();
    switch (m_art) {
    case Art::Quadratzahl:
        return QStringLiteral("Schreibe das genaue Ergebnis als ganze Zahl.");
    case Art::Bruch:
        return QStringLiteral("Schreibe das genaue Ergebnis als gekürzten Bruch mit /, z. B. %1.")
            .arg(beispiel(g, QStringLiteral("2/3"), QStringLiteral("5/7")));
    case Art::Dezimalzahl:
        return QStringLiteral("Schreibe das genaue Ergebnis als Dezimalzahl mit Komma, z. B. %1.")
            .arg(beispiel(g, QStringLiteral("0,4"), QStringLiteral("1,3")));
    case Art::Teilweise: {
        // The usual example 2√3 would be the answer for √12, so that task gets the √18 example
        // instead.
        const bool zwoelf = m_radikand == ::Bruch(12);
        return QStringLiteral("Schreibe den Faktor vor die Wurzel, z. B. %1 für %2; √ geht auch als w oder sqrt "
                              "(%3). Unter der Wurzel darf keine Quadratzahl mehr als Faktor stecken.")
            .arg(zwoelf ? QStringLiteral("3√2") : QStringLiteral("2√3"), zwoelf ? QStringLiteral("√18") : QStringLiteral("√12"),
                 zwoelf ? QStringLiteral("3w2") : QStringLiteral("2w3"));
    }
    case Art::Naeherung:
        return QStringLiteral("Runde auf genau zwei Nachkommastellen, z. B. 2,50 (Komma oder Punkt).");
    }
    return {};
}

QList<Antwortfeld> Wurzelaufgabe::felder() const
{
    // The approximation field shows ≈ rather than =, because its answer is rounded.
    const QString name = wurzelText() + (m_art == Art::Naeherung ? QStringLiteral(" ≈") : QStringLiteral(" ="));
    switch (m_art) {
    case Art::Quadratzahl:
        return {{name, QStringLiteral("die Wurzel als ganze Zahl")}};
    case Art::Bruch:
        return {{name, QStringLiteral("die Wurzel als Bruch, z. B. 2/3")}};
    case Art::Dezimalzahl:
        return {{name, QStringLiteral("die Wurzel als Dezimalzahl, z. B. 0,4")}};
    case Art::Teilweise:
        return {{name, QStringLiteral("die teilweise gezogene Wurzel, z. B. 2√3 oder 2w3")}};
    case Art::Naeherung:
        return {{name, QStringLiteral("die Wurzel auf zwei Nachkommastellen, z. B. 2,50")}};
    }
    return {};
}

Pruefung Wurzelaufgabe::pruefe(const QStringList &eingaben, int) const
{
    // Only the first input is read, and the choice argument is ignored; an empty box is
    // incomplete, not wrong.
    const QString getippt = eingabeform::ohneLeerzeichen(eingaben.value(0));
    if (getippt.isEmpty())
        return pruefung::unvollstaendig();
    switch (m_art) {
    case Art::Teilweise:
        return pruefeTeilweise(getippt);
    case Art::Naeherung:
        return pruefeNaeherung(getippt);
    default:
        return pruefeGenau(getippt);
    }
}

Pruefung Wurzelaufgabe::pruefeGenau(const QString &getippt) const
{
    const auto wert = eingabeform::lies(getippt);
    if (!wert) {
        const QString schreibweise = m_art == Art::Quadratzahl ? QStringLiteral("Schreibe eine ganze Zahl, z. B. 7.")
                                     : m_art == Art::Bruch    ? QStringLiteral("Schreibe einen Bruch, z. B. 2/3.")
                                                              : QStringLiteral("Schreibe eine Dezimalzahl, z. B. 0,4.");
        return pruefung::unlesbar(wurzelText(), schreibweise);
    }
    // Past this point the input is readable. The checks run from exact match, to the negative
    // root, to a worked square.
    const ::Bruch wurzel = wurzelAus(m_radikand);
    if (*wert == wurzel) {
        Pruefung p = pruefung::richtig();
        p.hinweis = eingabeform::hinweis(getippt, gewollt());
        return p;
    }
    if (*wert == -wurzel)
        return falschMit(QStringLiteral("Eine Wurzel ist nie negativ: gesucht ist die Zahl ab 0, deren Quadrat %1 ist.")
                             .arg(radikandText()));
    // The square of a small typed value stays exact; a huge one only earns the verdict.
    if (!wert->istNegativ() && wert->zaehler() < 1000000 && wert->nenner() < 1000000) {
        // Decimals are used if the pupil typed a separator or the task is a decimal one. Example
        // √1,44 with 1,3 typed: "Probe: 1,3² = 1,69, nicht 1,44."
        const bool dezimal = mitKomma(getippt) || m_art == Art::Dezimalzahl;
        return falschMit(QStringLiteral("Probe: %1 = %2, nicht %3.")
                             .arg(quadratVon(zahlText(*wert, dezimal)), zahlText(*wert * *wert, dezimal),
                                  m_art == Art::Bruch ? m_radikand.text() : radikandText()));
    }
    return pruefung::falsch();
}

Pruefung Wurzelaufgabe::pruefeTeilweise(const QString &getippt) const
{
    const std::int64_t r = m_radikand.zaehler();
    const auto term = wurzel::liesWurzelterm(getippt);
    if (!term) {
        // A plain number such as 8,49 can be read but has no √ in it, so it gets its own message
        // instead of the format complaint.
        if (eingabeform::lies(getippt))
            return falschMit(QStringLiteral("Gesucht ist der genaue Wert mit einer Wurzel darin, kein gerundeter: "
                                            "ziehe nur den Quadratfaktor aus der Wurzel heraus."));
        return pruefung::unlesbar(wurzelText(), r == 12 ? QStringLiteral("Schreibe z. B. 3√2 oder 3w2.")
                                                        : QStringLiteral("Schreibe z. B. 2√3 oder 2w3."));
    }
    const auto richtig = wurzel::teilweise(r);
    // Value check: faktor²·radikand must equal r. Example: 3√8 for √72 gives 9·8 = 72.
    const std::int64_t wert = term->faktor * term->faktor * term->radikand;
    if (wert == r) {
        // The value is right, but the form is only right once no square remains under the root.
        const auto rest = wurzel::teilweise(term->radikand);
        if (rest.faktor == 1)
            return pruefung::richtig();
        // Finds the smallest square factor; the loop ends because rest.faktor > 1 proves one
        // exists. Example 3√8: p = 2, so "8 ist durch 4 = 2² teilbar".
        std::int64_t p = 2;
        while (term->radikand % (p * p) != 0)
            ++p;
        return falschMit(QStringLiteral("Der Wert stimmt, aber unter der Wurzel steckt noch ein Quadratfaktor: "
                                        "%1 ist durch %2 = %3 teilbar. Ziehe ihn auch heraus.")
                             .arg(term->radikand)
                             .arg(p * p)
                             .arg(hoch2(p)));
    }
    // Catches the square itself written in front. Example: 36√2 for √72 is told √36 = 6.
    if (term->radikand == richtig.rest && term->faktor == richtig.faktor * richtig.faktor)
        return falschMit(QStringLiteral("Vor die Wurzel kommt die Wurzel des Quadratfaktors: √%1 = %2, nicht %1.")
                             .arg(term->faktor)
                             .arg(richtig.faktor));
    // With factor 1 there is no product worth showing; √50 for √72 is simply wrong.
    if (term->faktor == 1)
        return pruefung::falsch();
    // Example: 4√2 for √72 gives "Probe: 4² · 2 = 32, nicht 72."
    return falschMit(QStringLiteral("Probe: %1 · %2 = %3, nicht %4.")
                         .arg(hoch2(term->faktor))
                         .arg(term->radikand)
                         .arg(wert)
                         .arg(r));
}

Pruefung Wurzelaufgabe::pruefeNaeherung(const QString &getippt) const
{
    QString text = getippt;
    // A leading ≈ is dropped, so typing the sign from the field label still parses.
    if (text.startsWith(u'≈'))
        text = eingabeform::ohneLeerzeichen(text.mid(1));
    const auto wert = eingabeform::lies(text);
    if (!wert)
        return pruefung::unlesbar(wurzelText(),
                                  QStringLiteral("Schreibe eine Dezimalzahl mit zwei Nachkommastellen, z. B. 2,50."));
    const std::int64_t n = m_radikand.zaehler();
    const std::int64_t gerundet = wurzel::hundertstel(n);
    if (*wert == ::Bruch(gerundet, 100)) {
        Pruefung p = pruefung::richtig();
        p.hinweis = eingabeform::hinweis(text, gewollt());
        return p;
    }
    // Finds the later separator, or -1 if there is none. More than two digits after it, such as
    // 7,071, counts as unrounded and is sent back as unreadable rather than wrong.
    const qsizetype komma = std::max(text.indexOf(u','), text.indexOf(u'.'));
    if (komma >= 0 && text.size() - komma - 1 > 2)
        return {Pruefung::Ergebnis::Unlesbar, QStringLiteral("Bitte auf zwei Nachkommastellen runden."),
                QStringLiteral("Schreibe genau zwei Nachkommastellen, z. B. 2,50: die dritte sagt nur, ob auf- oder "
                               "abgerundet wird.")};
    if (wert->istNegativ())
        return falschMit(QStringLiteral("Eine Wurzel ist nie negativ."));
    // Truncated hundredths. Example n = 5: √5 = 2,236…, so abgeschnitten is 223 but gerundet is
    // 224, and 2,23 gets the round-up message.
    const std::int64_t abgeschnitten = ganzeWurzel(n * 10000);
    if (gerundet != abgeschnitten && *wert == ::Bruch(abgeschnitten, 100))
        return falschMit(QStringLiteral("Achte aufs Runden: ist die dritte Nachkommastelle 5 oder größer, wird "
                                        "aufgerundet."));
    // Example n = 2: √2 = 1,414…, so both values are 141, and 1,42 gets the round-down message.
    if (gerundet == abgeschnitten && *wert == ::Bruch(gerundet + 1, 100))
        return falschMit(QStringLiteral("Achte aufs Runden: ist die dritte Nachkommastelle kleiner als 5, wird "
                                        "abgerundet."));
    // Runs only for values with at most two decimals. The bound on h keeps h² well inside 64 bits.
    const ::Bruch hundert = *wert * ::Bruch(100);
    if (hundert.istGanz() && hundert.zaehler() < 10000000) {
        // A value two hundredths or more beside the rounded root lies beyond the root's own hundredth: its square
        // is on the far side of the radicand.
        const std::int64_t h = hundert.zaehler();
        // h² in ten-thousandths, with trailing zeros and a bare comma trimmed. Example n = 50 with
        // 7,1: 710² = 504100 gives "50,41", more than 50.
        QString quadrat = festkomma(h * h, 4);
        while (quadrat.endsWith(u'0'))
            quadrat.chop(1);
        if (quadrat.endsWith(u','))
            quadrat.chop(1);
        const bool zuGross = *wert > ::Bruch(gerundet, 100);
        return falschMit(QStringLiteral("Probe: %1 = %2, das ist %3 als %4.")
                             .arg(festkomma(h, 2) + u'²', quadrat, zuGross ? QStringLiteral("mehr") : QStringLiteral("weniger"))
                             .arg(n));
    }
    return pruefung::falsch();
}

Loesungsweg Wurzelaufgabe::loesungsweg() const
{
    const QString g = gewollt();
    // The answer line and the filled-in input both use the field label, so they match what the
    // pupil sees.
    const QString feld = felder().constFirst().name;
    Loesungsweg weg;
    weg.antwort = feld + u' ' + g;
    weg.eingaben = {{feld, g}};
    QStringList &s = weg.schritte;
    switch (m_art) {
    case Art::Quadratzahl: {
        const std::int64_t w = ganzeWurzel(m_radikand.zaehler());
        s << QStringLiteral("Gesucht ist die Zahl ab 0, die mit sich selbst malgenommen %1 ergibt.").arg(radikandText())
          << QStringLiteral("%1 = %2 · %2 = %3").arg(hoch2(w)).arg(w).arg(m_radikand.zaehler())
          << QStringLiteral("also %1 = %2").arg(wurzelText(), g);
        break;
    }
    case Art::Bruch: {
        const std::int64_t z = ganzeWurzel(m_radikand.zaehler()), n = ganzeWurzel(m_radikand.nenner());
        s << QStringLiteral("Aus einem Bruch zieht man die Wurzel in Zähler und Nenner: %1 = √%2 / √%3")
                 .arg(wurzelText())
                 .arg(m_radikand.zaehler())
                 .arg(m_radikand.nenner())
          << QStringLiteral("%1 = %2 und %3 = %4")
                 .arg(hoch2(z))
                 .arg(m_radikand.zaehler())
                 .arg(hoch2(n))
                 .arg(m_radikand.nenner())
          << QStringLiteral("also %1 = %2").arg(wurzelText(), g)
          << QStringLiteral("Probe: (%1)² = %2").arg(g, m_radikand.text());
        break;
    }
    case Art::Dezimalzahl: {
        // A square of tenths times 100 is a whole square. Example 1,44: 144/100, so √144/√100 =
        // 12/10.
        const std::int64_t hundert = (m_radikand * ::Bruch(100)).zaehler();
        const std::int64_t d = ganzeWurzel(hundert);
        s << QStringLiteral("%1 = %2/100").arg(radikandText()).arg(hundert)
          << QStringLiteral("√(%1/100) = √%1 / √100 = %2/10").arg(hundert).arg(d)
          << QStringLiteral("also %1 = %2").arg(wurzelText(), g)
          << QStringLiteral("Probe: %1 = %2").arg(quadratVon(g), radikandText());
        break;
    }
    case Art::Teilweise: {
        const std::int64_t r = m_radikand.zaehler();
        const auto z = wurzel::teilweise(r);
        QStringList teiler;
        // Lists every square k² that divides r. Example r = 72: 4, 9 and 36; the largest is 36 =
        // 6².
        for (std::int64_t k = 2; k * k <= r; ++k)
            if (r % (k * k) == 0)
                teiler << QString::number(k * k);
        s << QStringLiteral("Quadratzahlen, die %1 teilen: %2; die größte ist %3 = %4.")
                 .arg(r)
                 .arg(teiler.join(QStringLiteral(", ")))
                 .arg(z.faktor * z.faktor)
                 .arg(hoch2(z.faktor))
          << QStringLiteral("%1 = %2 · %3").arg(r).arg(z.faktor * z.faktor).arg(z.rest)
          << QStringLiteral("√%1 = √(%2 · %3) = √%2 · √%3 = %4 · √%3")
                 .arg(r)
                 .arg(z.faktor * z.faktor)
                 .arg(z.rest)
                 .arg(z.faktor)
          << QStringLiteral("Unter der Wurzel bleibt %1, darin steckt keine Quadratzahl mehr als Faktor.").arg(z.rest)
          << QStringLiteral("also √%1 = %2").arg(r).arg(g);
        break;
    }
    case Art::Naeherung: {
        const std::int64_t n = m_radikand.zaehler();
        const std::int64_t w = ganzeWurzel(n);
        s << QStringLiteral("Zwischen welchen Quadratzahlen liegt %1? %2 = %3 < %1 < %4 = %5, also %6 < √%1 < %7.")
                 .arg(n)
                 .arg(hoch2(w))
                 .arg(w * w)
                 .arg((w + 1) * (w + 1))
                 .arg(hoch2(w + 1))
                 .arg(w)
                 .arg(w + 1);
        static const char *const stufen[] = {"Zehntel", "Hundertstel", "Tausendstel"};
        std::int64_t faktor = 1;
        // Each step multiplies n by 100, so unten = ⌊10^k·√n⌋. unten and unten+1, written with k
        // decimals, bracket √n because their squares with 2k decimals bracket n. Example n = 50, k
        // = 1: 7,0² = 49 < 50 < 50,41 = 7,1².
        for (int k = 1; k <= 3; ++k) {
            faktor *= 100;
            const std::int64_t unten = ganzeWurzel(n * faktor);
            auto quadrat = [k](std::int64_t v) {
                QString q = festkomma(v * v, 2 * k);
                while (q.endsWith(u'0'))
                    q.chop(1);
                if (q.endsWith(u','))
                    q.chop(1);
                return q;
            };
            s << QStringLiteral("Auf %1: %2 = %3 < %4 < %5 = %6, also %7 < √%4 < %8.")
                     .arg(QString::fromLatin1(stufen[k - 1]), festkomma(unten, k) + u'²', quadrat(unten))
                     .arg(n)
                     .arg(quadrat(unten + 1), festkomma(unten + 1, k) + u'²', festkomma(unten, k),
                          festkomma(unten + 1, k));
        }
        // The same third-decimal rule as hundertstel, so this line explains exactly the answer
        // gewollt gives.
        const std::int64_t dritte = ganzeWurzel(n * 1000000) % 10;
        s << QStringLiteral("Die dritte Nachkommastelle ist %1, also wird %2gerundet: √%3 ≈ %4.")
                 .arg(dritte)
                 .arg(dritte >= 5 ? QStringLiteral("auf") : QStringLiteral("ab"))
                 .arg(n)
                 .arg(g);
        break;
    }
    }
    return weg;
}

namespace {

std::unique_ptr<Rechenaufgabe> teilweiseAufgabe(Zufall &zufall, const QList<int> &reste, std::int64_t groesste)
{
    // rest comes from a list of square-free numbers, so rest is already what remains under the
    // root.
    const std::int64_t rest = reste.at(zufall.ziehe(static_cast<std::int32_t>(reste.size())));
    // The largest factor with faktor²·rest ≤ groesste. Example rest 10, groesste 200: ⌊√20⌋ = 4,
    // so the radicand is at most 160.
    const auto hoechstens = static_cast<std::int32_t>(ganzeWurzel(groesste / rest));
    const std::int64_t faktor = zufall.zwischen(2, hoechstens);
    return std::make_unique<Wurzelaufgabe>(Wurzelaufgabe::Art::Teilweise, Bruch(faktor * faktor * rest));
}

std::unique_ptr<Rechenaufgabe> naeherungsAufgabe(Zufall &zufall, std::int32_t von, std::int32_t bis)
{
    std::int64_t n = zufall.zwischen(von, bis);
    // The next number after a square is none (squares lie three or more apart from 1 on), and stays in range
    // because the upper bounds are no squares.
    if (ganzeWurzel(n) * ganzeWurzel(n) == n)
        ++n;
    return std::make_unique<Wurzelaufgabe>(Wurzelaufgabe::Art::Naeherung, Bruch(n));
}

std::unique_ptr<Rechenaufgabe> quadratAufgabe(Zufall &zufall, std::int32_t von, std::int32_t bis)
{
    const std::int64_t w = zufall.zwischen(von, bis);
    // Squaring the drawn root makes the radicand a perfect square by construction.
    return std::make_unique<Wurzelaufgabe>(Wurzelaufgabe::Art::Quadratzahl, Bruch(w * w));
}

} // namespace

std::unique_ptr<Rechenaufgabe> WurzelThema::erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const
{
    // Schwer has no case of its own; it breaks out to the five-way draw below.
    switch (schwierigkeit) {
    case Schwierigkeit::Leicht:
        return quadratAufgabe(zufall, 2, 15);
    case Schwierigkeit::Mittel:
        switch (zufall.ziehe(3)) {
        case 0:
            return quadratAufgabe(zufall, 11, 20);
        case 1:
            return teilweiseAufgabe(zufall, {2, 3, 5, 6, 7, 10}, 200);
        default:
            return naeherungsAufgabe(zufall, 2, 99);
        }
    case Schwierigkeit::Schwer:
        break;
    }
    switch (zufall.ziehe(5)) {
    case 0:
        return quadratAufgabe(zufall, 16, 35);
    case 1: {
        const std::int32_t nenner = zufall.zwischen(2, 12);
        QList<std::int32_t> zaehler;
        // Only numerators coprime to the denominator are kept, so z/nenner is reduced and so is
        // its square. Numerators may exceed the denominator, for example 15/2.
        for (std::int32_t z = 1; z <= 15; ++z)
            if (std::gcd(z, nenner) == 1)
                zaehler << z;
        const std::int64_t z = zaehler.at(zufall.ziehe(static_cast<std::int32_t>(zaehler.size())));
        return std::make_unique<Wurzelaufgabe>(Wurzelaufgabe::Art::Bruch, Bruch(z * z, std::int64_t(nenner) * nenner));
    }
    case 2: {
        // Tenths from 0,2 to 2,7 that are no whole numbers (a whole ten moves on to the next but one): √0,04 to √7,29.
        std::int64_t d = zufall.zwischen(2, 27);
        if (d % 10 == 0)
            d += 2;
        return std::make_unique<Wurzelaufgabe>(Wurzelaufgabe::Art::Dezimalzahl, Bruch(d * d, 100));
    }
    case 3:
        // Schwer uses more square-free rests and radicands up to 1000.
        return teilweiseAufgabe(zufall, {2, 3, 5, 6, 7, 10, 11, 13, 14, 15, 17, 19, 21, 22, 23}, 1000);
    default:
        // Three-digit radicands; a drawn square is moved to the next number.
        return naeherungsAufgabe(zufall, 100, 999);
    }
}
