// SPDX-License-Identifier: GPL-3.0-or-later
#include "definitionsbereich.h"

#include "eingabeform.h"

#include <algorithm>
#include <numeric>

namespace definition {

namespace {

// «−3»: a printed number takes the minus sign, a typed one the hyphen.
QString zahl(std::int64_t n)
{
    return n < 0 ? QStringLiteral("−") + QString::number(-n) : QString::number(n);
}

// «2x», «−x», «x²»: one term with its sign folded in front.
QString glied(std::int64_t k, int potenz)
{
    // For potenz 0 the bare number is printed. Otherwise a coefficient of 1 or −1 is reduced to
    // its sign, so glied(1, 1) gives "x", glied(-1, 2) gives "−x²" and glied(3, 1) gives "3x".
    const QString x = potenz == 0 ? QString() : potenz == 1 ? QStringLiteral("x") : QStringLiteral("x²");
    if (potenz == 0)
        return zahl(k);
    if (k == 1)
        return x;
    if (k == -1)
        return QStringLiteral("−") + x;
    return zahl(k) + x;
}

} // namespace

// Coefficients are indexed by power, lowest first, and printed from the highest power down. Zero
// coefficients are skipped. The first printed term keeps its own sign, and each later one gets " −
// " or " + " before its magnitude. Example: {-4, 0, 1} gives "x² − 4".
QString polynomText(const QList<std::int64_t> &koeffizienten)
{
    QString text;
    // The index is signed, so an empty list starts at −1, prints nothing and falls through to "0".
    // An all-zero list also gives "0".
    for (auto i = koeffizienten.size() - 1; i >= 0; --i) {
        const std::int64_t k = koeffizienten[i];
        if (k == 0)
            continue;
        const int potenz = static_cast<int>(i);
        if (text.isEmpty())
            text = glied(k, potenz);
        else
            text += (k < 0 ? QStringLiteral(" − ") : QStringLiteral(" + ")) + glied(k < 0 ? -k : k, potenz);
    }
    return text.isEmpty() ? QStringLiteral("0") : text;
}

// konstanteZuerst writes the constant first, as in "6 − 2x" instead of "−2x + 6". It only applies
// when both parts are nonzero. Otherwise the text is the same as the polynomial {b, a}.
QString linearText(const Linear &l, bool konstanteZuerst)
{
    if (konstanteZuerst && l.b != 0 && l.a != 0)
        return zahl(l.b) + (l.a < 0 ? QStringLiteral(" − ") : QStringLiteral(" + ")) + glied(l.a < 0 ? -l.a : l.a, 1);
    return polynomText({l.b, l.a});
}

// Optional braces around the whole input are dropped. The rest is split at ';', and each part may
// carry an "x≠" or "x!=" prefix. Any unreadable part makes the whole result nullopt. An input with
// no numbers at all, such as "{}", gives an empty list, not nullopt.
std::optional<QList<Bruch>> liesZahlen(const QString &getippt)
{
    QString t = eingabeform::ohneLeerzeichen(getippt);
    if (t.startsWith(u'{'))
        t = t.mid(1);
    if (t.endsWith(u'}'))
        t.chop(1);
    QList<Bruch> zahlen;
    for (QString teil : t.split(u';')) {
        teil = eingabeform::ohneLeerzeichen(teil);
        for (const QString &vorn : {QStringLiteral("x≠"), QStringLiteral("x !="), QStringLiteral("x!="),
                                    QStringLiteral("x ≠")}) {
            if (teil.startsWith(vorn)) {
                teil = eingabeform::ohneLeerzeichen(teil.mid(vorn.size()));
                break;
            }
        }
        // A ";" at the end, as after the last of several numbers, leaves an empty part.
        if (teil.isEmpty())
            continue;
        const auto wert = eingabeform::lies(teil);
        if (!wert)
            return std::nullopt;
        zahlen.append(*wert);
    }
    return zahlen;
}

// The relation is normalised to a single character, so the input is "x", one sign and a bound, or
// the mirror of that. Under three characters there cannot be a variable, a sign and a digit. ">="
// is replaced before "=>", so "x>=2" becomes "x≥2" and not something with a stray '='.
std::optional<Schranke> liesSchranke(const QString &getippt)
{
    QString t = getippt;
    t.remove(u' ');
    t.replace(u'X', u'x');
    for (const auto &[von, nach] : {std::pair{QStringLiteral(">="), QStringLiteral("≥")},
                                    {QStringLiteral("=>"), QStringLiteral("≥")},
                                    {QStringLiteral("⩾"), QStringLiteral("≥")},
                                    {QStringLiteral("<="), QStringLiteral("≤")},
                                    {QStringLiteral("=<"), QStringLiteral("≤")},
                                    {QStringLiteral("⩽"), QStringLiteral("≤")}})
        t.replace(von, nach);
    auto art = [](QChar z) -> std::optional<Schranke::Art> {
        if (z == u'≥')
            return Schranke::Art::MindestensGleich;
        if (z == u'≤')
            return Schranke::Art::HoechstensGleich;
        if (z == u'>')
            return Schranke::Art::Groesser;
        if (z == u'<')
            return Schranke::Art::Kleiner;
        return std::nullopt;
    };
    // When x stands on the right, the relation is mirrored: "5 ≥ x" means x ≤ 5, and "3 < x" means
    // x > 3.
    auto gedreht = [](Schranke::Art a) {
        switch (a) {
        case Schranke::Art::MindestensGleich:
            return Schranke::Art::HoechstensGleich;
        case Schranke::Art::HoechstensGleich:
            return Schranke::Art::MindestensGleich;
        case Schranke::Art::Groesser:
            return Schranke::Art::Kleiner;
        case Schranke::Art::Kleiner:
            break;
        }
        return Schranke::Art::Groesser;
    };
    if (t.size() < 3)
        return std::nullopt;
    // With x in front, the sign sits at index 1 and the bound follows. With x at the end, the sign
    // sits just before it, so a negative bound like "-3<x" is still read whole.
    if (t.startsWith(u'x')) {
        const auto a = art(t.at(1));
        const auto g = eingabeform::lies(t.mid(2));
        if (a && g)
            return Schranke{*a, *g};
    } else if (t.endsWith(u'x')) {
        const auto a = art(t.at(t.size() - 2));
        const auto g = eingabeform::lies(t.left(t.size() - 2));
        if (a && g)
            return Schranke{gedreht(*a), *g};
    }
    return std::nullopt;
}

} // namespace definition

using definition::Linear;
using definition::linearText;
using definition::polynomText;

namespace {

// Bruch::text uses a hyphen for the minus sign. Display texts swap it for the typographic minus.
// Typed answers in loesungsweg keep text() so that they parse back.
QString anzeige(const Bruch &b)
{
    QString t = b.text();
    if (t.startsWith(u'-'))
        t.replace(0, 1, QStringLiteral("−"));
    return t;
}

// Texts that contain a space or a bracket get brackets, so "x + 2" becomes "(x + 2)". "5" and "−3"
// stay as they are.
QString inKlammern(const QString &t)
{
    return t.contains(u' ') || t.contains(u'(') ? u'(' + t + u')' : t;
}

// «(x − 2)», but «x» alone without brackets.
QString faktorText(const Linear &l)
{
    const QString t = linearText(l);
    return t == QStringLiteral("x") ? t : u'(' + t + u')';
}

QString zaehlerText(const Linear &z)
{
    return inKlammern(linearText(z));
}

// «2x − 4 = 0, also 2x = 4, also x = 2»: words rather than "⇔", whose glyph the window's fonts draw too small.
QString loeseLinear(const Linear &l)
{
    // The constant is moved across only when it is nonzero, and the division step is shown only
    // when a ≠ 1. Example: {2, −4} gives "2x − 4 = 0, also 2x = 4, also x = 2". {1, −3} gives "x −
    // 3 = 0, also x = 3".
    QString t = linearText(l) + QStringLiteral(" = 0");
    if (l.b != 0)
        t += QStringLiteral(", also ") + linearText({l.a, 0}) + QStringLiteral(" = ") + anzeige(Bruch(-l.b));
    if (l.a != 1)
        t += QStringLiteral(", also x = ") + anzeige(l.nullstelle());
    return t;
}

QString schrankeText(const definition::Schranke &s, bool getippt)
{
    // The array is indexed by the enum value. Its order must therefore follow the order of
    // Schranke::Art's enumerators: ≥, ≤, >, <.
    static const char *const zeichen[] = {"≥", "≤", ">", "<"};
    // getippt selects the hyphen form of the bound, which liesSchranke reads back. Otherwise the
    // typographic minus is used for display.
    return QStringLiteral("x %1 %2").arg(QString::fromUtf8(zeichen[static_cast<int>(s.art)]),
                                        getippt ? s.grenze.text() : anzeige(s.grenze));
}

// Multiplies a polynomial (lowest power first) by a·x + b. Each coefficient p[i] adds p[i]·b to
// power i and p[i]·a to power i + 1, so the result is one longer. Example: {−3, 1} times {a 1, b
// 3} gives {−9, 0, 1}, which is x² − 9.
QList<std::int64_t> mal(const QList<std::int64_t> &p, const Linear &l)
{
    QList<std::int64_t> r(p.size() + 1, 0);
    for (qsizetype i = 0; i < p.size(); ++i) {
        r[i] += p[i] * l.b;
        r[i + 1] += p[i] * l.a;
    }
    return r;
}

Pruefung falschMit(const QString &hinweis)
{
    Pruefung p = pruefung::falsch();
    p.hinweis = hinweis;
    return p;
}

} // namespace

Definitionsaufgabe::Definitionsaufgabe(Art art, QList<Linear> zaehler, QList<Linear> faktoren)
    : m_art(art)
    , m_zaehler(std::move(zaehler))
    , m_faktoren(std::move(faktoren))
{
    // term, nenner, schranke and loesungsweg all read the first factor, so at least one is
    // required.
    Q_ASSERT(!m_faktoren.isEmpty());
}

QList<std::int64_t> Definitionsaufgabe::ausmultipliziert() const
{
    // Starting from the constant 1, each factor is multiplied in. The result has one coefficient
    // more than there are factors.
    QList<std::int64_t> p{1};
    for (const Linear &l : m_faktoren)
        p = mal(p, l);
    return p;
}

QString Definitionsaufgabe::term() const
{
    // Without a numerator, the fraction is written as 1 over the denominator. The Wurzel form
    // ignores the numerator.
    const QString z = m_zaehler.isEmpty() ? QStringLiteral("1") : zaehlerText(m_zaehler.first());
    switch (m_art) {
    case Art::Linear:
        return z + u'/' + faktorText(m_faktoren.first());
    case Art::Produkt: {
        QString produkt;
        for (const Linear &l : m_faktoren)
            produkt += faktorText(l);
        return z + QStringLiteral("/(") + produkt + u')';
    }
    case Art::Binomisch:
    case Art::Ausklammern:
        return z + QStringLiteral("/(") + polynomText(ausmultipliziert()) + u')';
    case Art::Summe:
        // Summe is the only form with two fractions. It pairs the second numerator with the second
        // factor.
        return z + u'/' + faktorText(m_faktoren.at(0)) + QStringLiteral(" + ") + zaehlerText(m_zaehler.value(1))
               + u'/' + faktorText(m_faktoren.at(1));
    case Art::Wurzel: {
        const Linear &r = m_faktoren.first();
        const QString radikand = linearText(r, r.a < 0);
        return QStringLiteral("√") + (radikand == QStringLiteral("x") ? radikand : u'(' + radikand + u')');
    }
    }
    return {};
}

QStringList Definitionsaufgabe::nenner() const
{
    switch (m_art) {
    case Art::Summe:
        return {linearText(m_faktoren.at(0)), linearText(m_faktoren.at(1))};
    case Art::Wurzel:
        return {linearText(m_faktoren.first(), m_faktoren.first().a < 0)};
    default: {
        // Linear, Produkt, Binomisch and Ausklammern share one denominator: the product of all
        // factors, multiplied out.
        QList<std::int64_t> p = ausmultipliziert();
        return {polynomText(p)};
    }
    }
}

// Collects the zero of each factor, drops repeats and sorts ascending. Example: factors x − 2 and
// 2x − 4 both vanish at 2, which gives {2}.
QList<Bruch> Definitionsaufgabe::ausgeschlossen() const
{
    QList<Bruch> werte;
    for (const Linear &l : m_faktoren)
        if (!werte.contains(l.nullstelle()))
            werte.append(l.nullstelle());
    std::sort(werte.begin(), werte.end());
    return werte;
}

definition::Schranke Definitionsaufgabe::schranke() const
{
    const Linear &r = m_faktoren.first();
    // A radicand a·x + b ≥ 0 gives x ≥ −b/a for a > 0 and x ≤ −b/a for a < 0. Example: {a −2, b 6}
    // has its zero at 3, so the condition is x ≤ 3.
    return {r.a > 0 ? definition::Schranke::Art::MindestensGleich : definition::Schranke::Art::HoechstensGleich,
            r.nullstelle()};
}

QString Definitionsaufgabe::aufgabentext() const
{
    return QStringLiteral("Bestimme den Definitionsbereich:\nT(x) = ") + term();
}

QString Definitionsaufgabe::formhinweis() const
{
    if (m_art == Art::Wurzel) {
        // The sample bound in the hint is switched when the real bound is one of the usual sample
        // values, so the hint never shows the answer itself.
        const bool gleich = schranke().grenze == Bruch(-1) || schranke().grenze == Bruch(5, 2);
        return QStringLiteral("Schreibe die Bedingung für x, z. B. %1 (≥ auch als >=, ≤ als <=).")
            .arg(gleich ? QStringLiteral("x ≥ 7 oder x ≤ -3/2") : QStringLiteral("x ≥ -1 oder x ≤ 5/2"));
    }
    // Same rule for the numbers: when the answer is exactly {−1; 5/2}, other sample numbers are
    // shown.
    const bool gleich = ausgeschlossen() == QList<Bruch>{Bruch(-1), Bruch(5, 2)};
    return QStringLiteral("Schreibe die Zahlen, für die ein Nenner 0 wird, durch Semikolon getrennt, z. B. %1 – in "
                          "beliebiger Reihenfolge, Brüche oder Dezimalzahlen. Das Komma ist das Dezimalkomma.")
        .arg(gleich ? QStringLiteral("-4; 1/3") : QStringLiteral("-1; 5/2"));
}

QList<Antwortfeld> Definitionsaufgabe::felder() const
{
    if (m_art == Art::Wurzel)
        return {{QStringLiteral("D = { x ∈ ℝ |"), QStringLiteral("die Bedingung für x, z. B. x ≥ -1 oder x >= -1"),
                 QStringLiteral("}")}};
    return {{QStringLiteral("D = ℝ \\ {"),
             QStringLiteral("die Zahlen, für die ein Nenner 0 wird, durch Semikolon getrennt, z. B. -1; 5/2"),
             QStringLiteral("}")}};
}

Pruefung Definitionsaufgabe::pruefe(const QStringList &eingaben, int) const
{
    // Empty input is reported as unfinished before any parsing, so the parsers never see an empty
    // string here.
    const QString getippt = eingabeform::ohneLeerzeichen(eingaben.value(0));
    if (getippt.isEmpty())
        return pruefung::unvollstaendig();
    return m_art == Art::Wurzel ? pruefeSchranke(getippt) : pruefeZahlen(getippt);
}

Pruefung Definitionsaufgabe::pruefeZahlen(const QString &getippt) const
{
    const auto zahlen = definition::liesZahlen(getippt);
    if (!zahlen) {
        // "2, -3": numbers apart by commas read well once the commas are semicolons.
        QString mitSemikolon = getippt;
        mitSemikolon.replace(u',', u';');
        if (!getippt.contains(u';') && definition::liesZahlen(mitSemikolon))
            return {Pruefung::Ergebnis::Unlesbar, QStringLiteral("Trenne die Zahlen mit einem Semikolon."),
                    QStringLiteral("Schreibe z. B. -1; 5/2 – das Komma ist das Dezimalkomma: 2,5 ist eine Zahl.")};
        return pruefung::unlesbar(QStringLiteral("D"),
                                  QStringLiteral("Schreibe die Zahlen durch Semikolon getrennt, z. B. -1; 5/2."));
    }
    const QList<Bruch> gewollt = ausgeschlossen();
    // A number that is not excluded is reported before any missing ones. Repeated numbers are
    // accepted, because only membership is checked. Example: wanted {−3; 3}, typed "3", gives one
    // missing number.
    for (const Bruch &z : *zahlen)
        if (!gewollt.contains(z))
            return falschMit(QStringLiteral("Für x = %1 wird kein Nenner 0.").arg(z.text()));
    qsizetype fehlen = 0;
    for (const Bruch &z : gewollt)
        if (!zahlen->contains(z))
            ++fehlen;
    if (fehlen == 1)
        return falschMit(QStringLiteral("Es fehlt noch eine Zahl, für die ein Nenner 0 wird."));
    if (fehlen > 1)
        return falschMit(QStringLiteral("Es fehlen noch %1 Zahlen, für die ein Nenner 0 wird.").arg(fehlen));
    return pruefung::richtig();
}

Pruefung Definitionsaufgabe::pruefeSchranke(const QString &getippt) const
{
    using A = definition::Schranke::Art;
    const auto s = definition::liesSchranke(getippt);
    if (!s)
        return {Pruefung::Ergebnis::Unlesbar, QStringLiteral("Das ist keine Bedingung für x."),
                QStringLiteral("Schreibe z. B. x ≥ -1 oder x ≤ 5/2 (≥ auch als >=, ≤ als <=).")};
    const definition::Schranke gewollt = schranke();
    if (s->art == gewollt.art && s->grenze == gewollt.grenze)
        return pruefung::richtig();
    const Linear &r = m_faktoren.first();
    // A wrong bound is answered with a check by substitution. For radicand −2x + 6 and a typed
    // bound of 2, the radicand there is 2, not 0.
    if (s->grenze != gewollt.grenze) {
        const Bruch wert = Bruch(r.a) * s->grenze + Bruch(r.b);
        return falschMit(QStringLiteral("Probe: Für x = %1 steht unter der Wurzel %2; an der Grenze muss dort 0 "
                                        "stehen.")
                             .arg(s->grenze.text(), wert.text()));
    }
    // True when the typed relation is the strict form of the wanted one: > where ≥ is wanted, or <
    // where ≤ is wanted. The bound then only lacks the boundary itself. Every other mismatch is a
    // wrong direction.
    const bool gleicheRichtung = (s->art == A::Groesser) == (gewollt.art == A::MindestensGleich)
                                 && (s->art == A::Groesser || s->art == A::Kleiner);
    if (gleicheRichtung)
        return falschMit(QStringLiteral("Auch x = %1 gehört dazu: unter der Wurzel darf 0 stehen.")
                             .arg(gewollt.grenze.text()));
    // The note about dividing by a negative number is only added when the coefficient of x is
    // negative, where that division turns the sign.
    return falschMit(r.a < 0 ? QStringLiteral("Die Richtung stimmt nicht: setze eine Zahl ein und sieh nach, ob unter "
                                              "der Wurzel etwas Negatives steht. Beim Teilen durch eine negative Zahl "
                                              "dreht sich das Zeichen.")
                             : QStringLiteral("Die Richtung stimmt nicht: setze eine Zahl ein und sieh nach, ob unter "
                                              "der Wurzel etwas Negatives steht."));
}

Loesungsweg Definitionsaufgabe::loesungsweg() const
{
    Loesungsweg weg;
    const Antwortfeld feld = felder().constFirst();
    QStringList &s = weg.schritte;
    if (m_art == Art::Wurzel) {
        const Linear &r = m_faktoren.first();
        const definition::Schranke g = schranke();
        // The school's column: each line with the operation that leads to the next one after a bar.
        QString zeile = linearText(r, r.a < 0) + QStringLiteral(" ≥ 0");
        s << QStringLiteral("Unter der Wurzel darf keine negative Zahl stehen:");
        // The subtraction step is skipped when the constant is 0. The division step is skipped
        // when a is 1.
        if (r.b != 0) {
            s << zeile + QStringLiteral("   | ") + (r.b > 0 ? QStringLiteral("− ") : QStringLiteral("+ "))
                     + QString::number(r.b > 0 ? r.b : -r.b);
            zeile = linearText({r.a, 0}) + QStringLiteral(" ≥ ") + anzeige(Bruch(-r.b));
        }
        if (r.a < 0) {
            s << zeile + QStringLiteral("   | : (") + anzeige(Bruch(r.a))
                     + QStringLiteral("); beim Teilen durch eine negative Zahl dreht sich das Zeichen um");
        } else if (r.a != 1) {
            s << zeile + QStringLiteral("   | : ") + QString::number(r.a);
        }
        s << schrankeText(g, false);
        weg.antwort = QStringLiteral("D = { x ∈ ℝ | %1 }").arg(schrankeText(g, false));
        // The expected input uses hyphen minus signs, so it can be typed and read back by
        // liesSchranke.
        weg.eingaben = {{feld.name, schrankeText(g, true)}};
        return weg;
    }
    switch (m_art) {
    case Art::Linear:
        s << QStringLiteral("Der Nenner darf nicht 0 sein.") << loeseLinear(m_faktoren.first());
        break;
    case Art::Produkt:
        s << QStringLiteral("Der Nenner darf nicht 0 sein. Ein Produkt ist 0, wenn einer seiner Faktoren 0 ist:");
        for (const Linear &l : m_faktoren)
            s << loeseLinear(l);
        break;
    case Art::Binomisch:
        // Example for factors x − 3 and x + 3: "x² − 9 = 0", then "x² − 9 = (x − 3)(x + 3)", then
        // each factor solved on its own.
        s << QStringLiteral("Der Nenner darf nicht 0 sein: %1 = 0").arg(nenner().first())
          << QStringLiteral("Dritte binomische Formel: %1 = %2%3")
                 .arg(nenner().first(), faktorText(m_faktoren.at(0)), faktorText(m_faktoren.at(1)))
          << QStringLiteral("Ein Produkt ist 0, wenn einer seiner Faktoren 0 ist:");
        for (const Linear &l : m_faktoren)
            s << loeseLinear(l);
        break;
    case Art::Ausklammern:
        s << QStringLiteral("Der Nenner darf nicht 0 sein: %1 = 0").arg(nenner().first())
          << QStringLiteral("x ausklammern: %1 = %2%3")
                 .arg(nenner().first(), faktorText(m_faktoren.at(0)), faktorText(m_faktoren.at(1)))
          << QStringLiteral("Ein Produkt ist 0, wenn einer seiner Faktoren 0 ist:");
        for (const Linear &l : m_faktoren)
            s << loeseLinear(l);
        break;
    case Art::Summe:
        s << QStringLiteral("Jeder Nenner darf nicht 0 sein:");
        for (const Linear &l : m_faktoren)
            s << loeseLinear(l);
        break;
    case Art::Wurzel:
        break;
    }
    QStringList anzeigen, getippt;
    // The same excluded values fill the display answer, with typographic minus, and the typed
    // answer, with hyphens.
    for (const Bruch &b : ausgeschlossen()) {
        anzeigen << anzeige(b);
        getippt << b.text();
    }
    weg.antwort = QStringLiteral("D = ℝ \\ {%1}").arg(anzeigen.join(QStringLiteral("; ")));
    s << weg.antwort;
    weg.eingaben = {{feld.name, getippt.join(QStringLiteral("; "))}};
    return weg;
}

namespace {

using Art = Definitionsaufgabe::Art;

// A whole number from von to bis other than those given.
std::int64_t ausser(Zufall &zufall, std::int32_t von, std::int32_t bis, const QList<std::int64_t> &nicht)
{
    // The list of allowed values must not end up empty, since an index is drawn from its size.
    QList<std::int64_t> moeglich;
    for (std::int64_t z = von; z <= bis; ++z)
        if (!nicht.contains(z))
            moeglich << z;
    return moeglich.at(zufall.ziehe(static_cast<std::int32_t>(moeglich.size())));
}

// A constant numerator, or x + d whose zero is none of the denominator's (so that nothing cancels).
Linear zaehler(Zufall &zufall, const QList<Linear> &faktoren)
{
    // Half of the numerators are a constant 1 to 9. Otherwise x + d is used, whose zero is −d. If
    // −d equals a denominator zero, the constant |d| is used instead. Example: factor x − 4 and d
    // = −4 gives the numerator 4.
    if (zufall.ziehe(2) == 0)
        return {0, zufall.zwischen(1, 9)};
    const std::int64_t d = ausser(zufall, -9, 9, {0});
    for (const Linear &l : faktoren)
        if (l.nullstelle() == Bruch(-d))
            return {0, d < 0 ? -d : d};
    return {1, d};
}

// x − z
Linear nullstelleBei(std::int64_t z)
{
    return {1, -z};
}

// a·x + b with the zero p/a in lowest terms.
Linear bruchNullstelle(std::int64_t a, std::int64_t p)
{
    // {a, −p} is a·x − p, with its zero at p/a. The callers pick p coprime to a through
    // teilerfremd, or a = 1.
    return {a, -p};
}

// A numerator p with p/a in lowest terms and p from von to bis, p ≠ 0.
std::int64_t teilerfremd(Zufall &zufall, std::int64_t a, std::int32_t von, std::int32_t bis)
{
    QList<std::int64_t> moeglich;
    for (std::int64_t p = von; p <= bis; ++p)
        if (p != 0 && std::gcd(p, a) == 1)
            moeglich << p;
    return moeglich.at(zufall.ziehe(static_cast<std::int32_t>(moeglich.size())));
}

std::unique_ptr<Rechenaufgabe> bruch(Art art, QList<Linear> faktoren, Zufall &zufall)
{
    const Linear z = zaehler(zufall, faktoren);
    return std::make_unique<Definitionsaufgabe>(art, QList<Linear>{z}, std::move(faktoren));
}

std::unique_ptr<Rechenaufgabe> wurzel(Linear radikand)
{
    return std::make_unique<Definitionsaufgabe>(Art::Wurzel, QList<Linear>{}, QList<Linear>{radikand});
}

std::unique_ptr<Rechenaufgabe> leicht(Zufall &zufall)
{
    if (zufall.ziehe(2) == 0) {
        const std::int64_t a = zufall.zwischen(1, 3);
        // The denominator is a·x − a·z = a(x − z), with its zero at z. Zero is excluded for a > 1,
        // so a plain x appears only with a = 1. Example: a = 3 and z = 2 give 3x − 6.
        const std::int64_t z = ausser(zufall, -9, 9, a == 1 ? QList<std::int64_t>{} : QList<std::int64_t>{0});
        const Linear c{0, zufall.zwischen(1, 9)};
        return std::make_unique<Definitionsaufgabe>(Art::Linear, QList<Linear>{c}, QList<Linear>{{a, -a * z}});
    }
    // The radicand is x + b, so the bound −b is a whole number from −9 to 9, with ≥.
    return wurzel({1, zufall.zwischen(-9, 9)});
}

std::unique_ptr<Rechenaufgabe> mittel(Zufall &zufall)
{
    switch (zufall.ziehe(5)) {
    case 0: {
        const std::int64_t a = zufall.zwischen(2, 5);
        const std::int64_t z = ausser(zufall, -9, 9, {0});
        return bruch(Art::Linear, {{a, -a * z}}, zufall);
    }
    case 1: {
        const std::int64_t z1 = zufall.zwischen(-9, 9);
        const std::int64_t z2 = ausser(zufall, -9, 9, {z1});
        // Two distinct whole zeros. z2 excludes z1, so ausgeschlossen returns two values.
        return bruch(Art::Produkt, {nullstelleBei(z1), nullstelleBei(z2)}, zufall);
    }
    case 2: {
        const std::int64_t k = zufall.zwischen(1, 10);
        // (x − k)(x + k) multiplies out to x² − k², which loesungsweg splits again with the third
        // binomial formula.
        return bruch(Art::Binomisch, {nullstelleBei(k), nullstelleBei(-k)}, zufall);
    }
    case 3: {
        const std::int64_t k = ausser(zufall, -9, 9, {0});
        // x(x − k) multiplies out to x² − kx, with zeros 0 and k. k ≠ 0 keeps them distinct.
        return bruch(Art::Ausklammern, {nullstelleBei(0), nullstelleBei(k)}, zufall);
    }
    default: {
        const std::int64_t a = zufall.zwischen(2, 5);
        const std::int64_t z = zufall.zwischen(-6, 6);
        // The radicand a(x − z) has the whole-number bound z and a positive coefficient.
        return wurzel({a, -a * z});
    }
    }
}

std::unique_ptr<Rechenaufgabe> schwer(Zufall &zufall)
{
    switch (zufall.ziehe(5)) {
    case 0: {
        if (zufall.ziehe(2) == 0) {
            const std::int64_t a = zufall.zwischen(2, 3);
            // p/a with gcd 1 and a ≥ 2 is never a whole number, so this zero never meets z.
            const std::int64_t p = teilerfremd(zufall, a, -9, 9);
            const std::int64_t z = zufall.zwischen(-9, 9);
            return bruch(Art::Produkt, {bruchNullstelle(a, p), nullstelleBei(z)}, zufall);
        }
        const std::int64_t z1 = ausser(zufall, -9, 9, {0});
        const std::int64_t z2 = ausser(zufall, -9, 9, {0, z1});
        // x(x − z1)(x − z2) with three distinct zeros, since z1 and z2 both avoid 0 and z2 avoids
        // z1.
        return bruch(Art::Produkt, {nullstelleBei(0), nullstelleBei(z1), nullstelleBei(z2)}, zufall);
    }
    case 1: {
        const std::int64_t a = zufall.zwischen(2, 5);
        const std::int64_t k = teilerfremd(zufall, a, 1, 9);
        // (ax − k)(ax + k) = a²x² − k², with zeros ±k/a in lowest terms.
        return bruch(Art::Binomisch, {Linear{a, -k}, Linear{a, k}}, zufall);
    }
    case 2: {
        const std::int64_t a = zufall.zwischen(2, 5);
        const std::int64_t b = ausser(zufall, -9, 9, {0});
        // x(ax + b), with zeros 0 and −b/a. b ≠ 0 keeps them distinct.
        return bruch(Art::Ausklammern, {nullstelleBei(0), Linear{a, b}}, zufall);
    }
    case 3: {
        const std::int64_t z1 = zufall.zwischen(-9, 9);
        const std::int64_t a = zufall.zwischen(1, 2);
        // With a = 1, p avoids z1, so both zeros are distinct whole numbers. With a = 2, p is odd,
        // so the second zero is a half.
        const std::int64_t p = a == 1 ? ausser(zufall, -9, 9, {z1}) : teilerfremd(zufall, a, -9, 9);
        const Linear erster{0, zufall.zwischen(1, 9)};
        const Linear zweiter{0, zufall.zwischen(1, 9)};
        return std::make_unique<Definitionsaufgabe>(Art::Summe, QList<Linear>{erster, zweiter},
                                                    QList<Linear>{nullstelleBei(z1), bruchNullstelle(a, p)});
    }
    default: {
        const std::int64_t k = zufall.zwischen(1, 5);
        const std::int64_t m = ausser(zufall, -12, 12, {0});
        // Mostly a negative coefficient of x, where dividing turns the sign; now and then a positive one with a
        // bound that is a fraction.
        if (zufall.ziehe(3) == 0)
            return wurzel({k == 1 ? 2 : k, -m});
        // The radicand −kx + m has its zero at m/k and the condition x ≤ m/k.
        return wurzel({-k, m});
    }
    }
}

} // namespace

std::unique_ptr<Rechenaufgabe> DefinitionsbereichThema::erzeuge(Zufall &zufall, Schwierigkeit schwierigkeit) const
{
    // Schwer, and any value not handled by the cases, reaches schwer.
    switch (schwierigkeit) {
    case Schwierigkeit::Leicht:
        return leicht(zufall);
    case Schwierigkeit::Mittel:
        return mittel(zufall);
    case Schwierigkeit::Schwer:
        break;
    }
    return schwer(zufall);
}
