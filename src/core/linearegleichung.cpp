// SPDX-License-Identifier: GPL-3.0-or-later
#include "linearegleichung.h"

#include <QList>

#include <algorithm>
#include <cstdlib>

QString variablenname(Variable v)
{
    return v == Variable::X ? QStringLiteral("x") : QStringLiteral("y");
}

Variable andere(Variable v)
{
    return v == Variable::X ? Variable::Y : Variable::X;
}

// Takes the text Bruch::text() gives and, for display only, swaps every ASCII minus for the
// typographic minus U+2212, so −3/4 shows as "−3/4" on screen but stays "-3/4" when typed.
QString zahltext(const Bruch &z, Schreibweise s)
{
    QString t = z.text();
    if (s == Schreibweise::Anzeige)
        t.replace(u'-', QChar(0x2212));
    return t;
}

// Brackets go round any negative or fractional value, so that a substituted number cannot merge
// with a sign or product before it: "2·(−3)", "(1/2)". A whole non-negative number stays bare. The
// display form is always used.
QString eingesetzt(const Bruch &z)
{
    if (z.istNegativ() || !z.istGanz())
        return u'(' + zahltext(z) + u')';
    return zahltext(z);
}

namespace {

// One member of a term without its sign: "2x", "x", "1/2·x", "3".
QString glied(const Bruch &betrag, const QString &variable, Schreibweise s)
{
    // An empty variable name marks the number member, which is written even when it is 1.
    if (variable.isEmpty())
        return betrag.text();
    // A coefficient of 1 is left out, giving "x" rather than "1x".
    if (betrag == Bruch(1))
        return variable;
    // On screen a fractional coefficient gets "·" before the variable ("1/2·x"); the typed form
    // "1/2x" is what lies() reads back as one half of x.
    if (!betrag.istGanz() && s == Schreibweise::Anzeige)
        return betrag.text() + u'·' + variable;
    return betrag.text() + variable;
}

} // namespace

// The members are visited in the fixed order x, y, number, and zero members are skipped. The first
// member carries its sign directly, and later ones are joined by " + " or " − ". Example: x = 2, y
// = −3, zahl = 4 gives "2x − 3y + 4"; all three zero gives "0".
QString termtext(const LinearerTerm &t, Schreibweise s)
{
    const QString minus = s == Schreibweise::Anzeige ? QString(QChar(0x2212)) : QStringLiteral("-");
    QString text;
    const std::pair<Bruch, QString> glieder[] = {{t.x, QStringLiteral("x")}, {t.y, QStringLiteral("y")}, {t.zahl, {}}};
    for (const auto &[k, variable] : glieder) {
        if (k == Bruch(0))
            continue;
        const QString g = glied(k.betrag(), variable, s);
        if (text.isEmpty())
            text = k.istNegativ() ? minus + g : g;
        else
            text += (k.istNegativ() ? u' ' + minus + u' ' : QStringLiteral(" + ")) + g;
    }
    return text.isEmpty() ? QStringLiteral("0") : text;
}

// Works on the collected form a·x + b·y = c. If the other variable's collected coefficient is not
// 0, there is no answer in v alone. Otherwise k·v = c: k ≠ 0 gives the single value c/k, while k =
// 0 gives Alle when c is 0 and Keine otherwise, with wert left at 0. Example: 2x + 1 = −x + 4
// gives a = 3, c = 3, so x = 1.
std::optional<Einzelloesung> LineareGleichung::loesungIn(Variable v) const
{
    if (koeffizient(andere(v)) != Bruch(0))
        return std::nullopt;
    const Bruch k = koeffizient(v);
    if (k != Bruch(0))
        return Einzelloesung{Einzelloesung::Art::Eine, c() / k};
    return Einzelloesung{c() == Bruch(0) ? Einzelloesung::Art::Alle : Einzelloesung::Art::Keine, Bruch(0)};
}

QString LineareGleichung::text(Schreibweise s) const
{
    return termtext(m_links, s) + QStringLiteral(" = ") + termtext(m_rechts, s);
}

namespace linearegleichung {

const char *const kBeispiel = "Schreibe die Gleichung z. B. so: 2x + 1 = -x + 4.";

namespace {

// Nine digits keep every number of a term below 10⁹, so that the product of two never leaves 64 bits.
constexpr int kStellen = 9;
constexpr std::int64_t kGrenze = 1'000'000'000;
// Brackets within brackets, deeper than any pupil writes; keeps the reading's recursion short.
constexpr int kTiefe = 16;

// One token of the typed text; wert is set only for Zahl and stays a default Bruch for every other
// kind.
struct Zeichen {
    enum class Art { Zahl, X, Y, Plus, Minus, Mal, Geteilt, Auf, Zu, Gleich, Ende };
    Art art;
    Bruch wert;
};

// Both the absolute numerator and the denominator must stay below 10⁹, the bound the grammar
// checks after each sum and product step.
bool imRahmen(const Bruch &z)
{
    return std::llabs(z.zaehler()) < kGrenze && z.nenner() < kGrenze;
}

bool imRahmen(const LinearerTerm &t)
{
    return imRahmen(t.x) && imRahmen(t.y) && imRahmen(t.zahl);
}

// A recursive-descent reader. zerlege() first turns the whole text into a token list ending in
// Ende, and the grammar methods then advance m_pos over that list. The first failure stores its
// German sentence in m_fehler.
class Leser
{
public:
    explicit Leser(const QString &text) : m_text(text) {}

    Gelesen lies()
    {
        // Tokenising comes first, so a stray character is reported before any grammar error.
        if (!zerlege())
            return {std::nullopt, m_fehler};
        // The "=" signs are counted over the whole token list before parsing, so a missing or
        // doubled "=" gets its own message instead of a generic syntax one.
        const auto gleich = std::count_if(m_zeichen.cbegin(), m_zeichen.cend(),
                                          [](const Zeichen &z) { return z.art == Zeichen::Art::Gleich; });
        if (gleich == 0)
            return {std::nullopt, QStringLiteral("Es fehlt das Gleichheitszeichen. ") + QLatin1String(kBeispiel)};
        if (gleich > 1)
            return {std::nullopt, QStringLiteral("Schreibe nur ein Gleichheitszeichen. ") + QLatin1String(kBeispiel)};
        // The last real token sits at size() − 2 because Ende was appended, and zerlege()
        // guarantees at least one real token before it. Example: "2x =" gives Zahl, X, Gleich,
        // Ende, and index 2 is Gleich.
        if (m_zeichen.first().art == Zeichen::Art::Gleich || m_zeichen.at(m_zeichen.size() - 2).art == Zeichen::Art::Gleich)
            return {std::nullopt,
                    QStringLiteral("Auf beiden Seiten des Gleichheitszeichens muss etwas stehen. ")
                        + QLatin1String(kBeispiel)};
        // The left side is read as a sum at bracket depth 0. Parsing must then stop exactly at
        // "="; after the right side it must stop exactly at Ende, or the stopping token is
        // reported.
        const auto links = summe(0);
        if (!links)
            return {std::nullopt, m_fehler};
        if (naechstes() != Zeichen::Art::Gleich)
            return {std::nullopt, unerwartet()};
        ++m_pos;
        const auto rechts = summe(0);
        if (!rechts)
            return {std::nullopt, m_fehler};
        if (naechstes() != Zeichen::Art::Ende)
            return {std::nullopt, unerwartet()};
        return {LineareGleichung(*links, *rechts), {}};
    }

private:
    using Art = Zeichen::Art;

    // Splits the text into numbers, variables and signs; false (with the reason) at a character no equation has.
    bool zerlege()
    {
        qsizetype i = 0;
        while (i < m_text.size()) {
            const QChar z = m_text.at(i);
            if (z.isSpace()) {
                ++i;
                continue;
            }
            // Only ASCII digits start a number; other Unicode digits reach the default branch and
            // are refused.
            if (z.isDigit() && z.unicode() < 128) {
                if (!zahl(i))
                    return false;
                continue;
            }
            // A comma or point directly before a digit also starts a number, so ",5" and ".5" read
            // as one half.
            if ((z == u',' || z == u'.') && i + 1 < m_text.size() && m_text.at(i + 1).isDigit()) {
                if (!zahl(i))
                    return false;
                continue;
            }
            // The index moves past the character before the switch, so every break continues with
            // the next character.
            ++i;
            switch (z.unicode()) {
            case u'x':
            case u'X':
                m_zeichen.append({Art::X, {}});
                break;
            case u'y':
            case u'Y':
                m_zeichen.append({Art::Y, {}});
                break;
            case u'½':
                m_zeichen.append({Art::Zahl, Bruch(1, 2)});
                break;
            case u'+':
                m_zeichen.append({Art::Plus, {}});
                break;
            case u'-':
            case 0x2212: // −
            case 0x2013: // –
                m_zeichen.append({Art::Minus, {}});
                break;
            case u'*':
            case u'·':
            case 0x22C5: // ⋅
            case u'×':
                m_zeichen.append({Art::Mal, {}});
                break;
            case u'/':
            case u':':
            case u'÷':
                m_zeichen.append({Art::Geteilt, {}});
                break;
            case u'(':
                m_zeichen.append({Art::Auf, {}});
                break;
            case u')':
                m_zeichen.append({Art::Zu, {}});
                break;
            case u'=':
                m_zeichen.append({Art::Gleich, {}});
                break;
            case u'²':
            case u'³':
            case u'^':
                // Powers are refused at once as non-linear, without parsing further.
                m_fehler = nichtLinear();
                return false;
            default:
                m_fehler = QStringLiteral("Das Zeichen „%1“ gehört nicht in die Gleichung. ").arg(z)
                           + QLatin1String(kBeispiel);
                return false;
            }
        }
        // Blank input produces no token; the only message is the example sentence.
        if (m_zeichen.isEmpty()) {
            m_fehler = QLatin1String(kBeispiel);
            return false;
        }
        // The Ende sentinel is never consumed by any grammar rule, so naechstes() never reads past
        // the list.
        m_zeichen.append({Art::Ende, {}});
        return true;
    }

    // A number from position i on: digits, perhaps a decimal comma or point and more digits.
    bool zahl(qsizetype &i)
    {
        // The integer and decimal digits are gathered separately, and the value is vorn +
        // hinten/10^len. Example: "2,75" gives 2 + 75/100 = 11/4, and ".5" gives 0 + 5/10.
        QString vorn, hinten;
        while (i < m_text.size() && m_text.at(i).isDigit() && m_text.at(i).unicode() < 128)
            vorn.append(m_text.at(i++));
        if (i + 1 < m_text.size() && (m_text.at(i) == u',' || m_text.at(i) == u'.') && m_text.at(i + 1).isDigit()
            && m_text.at(i + 1).unicode() < 128) {
            ++i;
            while (i < m_text.size() && m_text.at(i).isDigit() && m_text.at(i).unicode() < 128)
                hinten.append(m_text.at(i++));
        }
        // The digits of both parts count together against kStellen, so "12345,67890" (ten digits)
        // is refused.
        if (vorn.size() + hinten.size() > kStellen) {
            m_fehler = zuGross();
            return false;
        }
        std::int64_t teile = 1;
        for (qsizetype k = 0; k < hinten.size(); ++k)
            teile *= 10;
        const Bruch wert = Bruch(vorn.isEmpty() ? 0 : vorn.toLongLong()) + Bruch(hinten.isEmpty() ? 0 : hinten.toLongLong(), teile);
        m_zeichen.append({Art::Zahl, wert});
        return true;
    }

    Art naechstes() const { return m_zeichen.at(m_pos).art; }

    static QString nichtLinear()
    {
        return QStringLiteral("x und y kommen nur einfach vor, nicht mit sich selbst oder miteinander malgenommen "
                              "(kein x², kein x·y). ")
               + QLatin1String(kBeispiel);
    }

    static QString zuGross()
    {
        return QStringLiteral("Die Zahlen sind zu groß; die Aufgabe kommt mit kleinen Zahlen aus.");
    }

    QString unerwartet() const
    {
        switch (naechstes()) {
        case Art::Zahl:
            return QStringLiteral("Vor einer Zahl fehlt ein Rechenzeichen; schreibe Zahlen vor x, y und Klammern: "
                                  "2x, 3(x + 1).");
        case Art::Zu: {
            // A bracket closed right after its opening or after a sign lacks its inside, one without an opening
            // its partner.
            qsizetype offen = 0;
            // Opening brackets minus closing ones, up to and including this ")". A negative count
            // means this ")" has no partner ("x) = 1" gives −1). Otherwise it closed something
            // empty, as in "2() = 1".
            for (qsizetype i = 0; i <= m_pos; ++i)
                offen += m_zeichen.at(i).art == Art::Auf ? 1 : m_zeichen.at(i).art == Art::Zu ? -1 : 0;
            if (offen >= 0)
                return QStringLiteral("Vor „)“ fehlt eine Zahl oder Variable. ") + QLatin1String(kBeispiel);
            return QStringLiteral("Zu einer Klammer „)“ fehlt die „(“. ") + QLatin1String(kBeispiel);
        }
        case Art::Ende:
        case Art::Gleich: {
            const auto zaehle = [this](Art art) {
                return std::count_if(m_zeichen.cbegin(), m_zeichen.cend(), [art](const Zeichen &z) { return z.art == art; });
            };
            // Stopping at "=" or at the end with more "(" than ")" in the whole equation means a
            // bracket was left open; otherwise the side ended right after a sign, as in "2x + =
            // 3".
            return zaehle(Art::Auf) > zaehle(Art::Zu)
                       ? QStringLiteral("Eine Klammer ist nicht geschlossen. ") + QLatin1String(kBeispiel)
                       : QStringLiteral("Nach einem Rechenzeichen fehlt eine Zahl oder Variable. ")
                             + QLatin1String(kBeispiel);
        }
        default:
            return QStringLiteral("Hier fehlt eine Zahl oder Variable. ") + QLatin1String(kBeispiel);
        }
    }

    bool pruefeRahmen(const LinearerTerm &t)
    {
        if (imRahmen(t))
            return true;
        m_fehler = zuGross();
        return false;
    }

    // summe := [+|-] produkt { (+|-) produkt }
    std::optional<LinearerTerm> summe(int tiefe)
    {
        // A leading sign is applied by multiplying the first product by −1.
        bool minus = false;
        if (naechstes() == Art::Plus || naechstes() == Art::Minus) {
            minus = naechstes() == Art::Minus;
            ++m_pos;
        }
        auto ergebnis = produkt(tiefe);
        if (!ergebnis)
            return std::nullopt;
        if (minus)
            ergebnis = Bruch(-1) * *ergebnis;
        while (naechstes() == Art::Plus || naechstes() == Art::Minus) {
            const bool abziehen = naechstes() == Art::Minus;
            ++m_pos;
            const auto weiter = produkt(tiefe);
            if (!weiter)
                return std::nullopt;
            ergebnis = abziehen ? *ergebnis - *weiter : *ergebnis + *weiter;
            // The range is checked after every addition, so no later product is formed from
            // numbers of 10⁹ or more.
            if (!pruefeRahmen(*ergebnis))
                return std::nullopt;
        }
        return ergebnis;
    }

    // produkt := faktor { * vorzeichenfaktor | / vorzeichenfaktor | faktor } — a variable or a bracket right after
    // a factor multiplies it ("2x", "3(x + 1)", "1/2x" is one half of x, read from left to right).
    std::optional<LinearerTerm> produkt(int tiefe)
    {
        // The loop continues only while the next token extends the product. "·" or "/" reads a
        // factor that may carry its own sign. An x, y or "(" directly after a factor multiplies
        // it. A number directly after a factor ("2 3", "x2") is refused. Example "1/2x": 1, then
        // "/" 2 gives 1/2, then x gives one half of x.
        auto ergebnis = faktor(tiefe);
        if (!ergebnis)
            return std::nullopt;
        for (;;) {
            const Art art = naechstes();
            std::optional<LinearerTerm> weiter;
            bool teilen = false;
            if (art == Art::Mal || art == Art::Geteilt) {
                teilen = art == Art::Geteilt;
                ++m_pos;
                weiter = vorzeichenfaktor(tiefe);
            } else if (art == Art::X || art == Art::Y || art == Art::Auf) {
                weiter = faktor(tiefe);
            } else if (art == Art::Zahl) {
                m_fehler = unerwartet();
                return std::nullopt;
            } else {
                return ergebnis;
            }
            if (!weiter)
                return std::nullopt;
            if (teilen) {
                // The divisor must be a non-zero constant, so "x/y" and "x/0" are refused with
                // their own sentences.
                if (!weiter->konstant()) {
                    m_fehler = QStringLiteral("Durch x oder y wird in diesen Gleichungen nicht geteilt. ")
                               + QLatin1String(kBeispiel);
                    return std::nullopt;
                }
                if (weiter->zahl == Bruch(0)) {
                    m_fehler = QStringLiteral("Durch 0 kann man nicht teilen.");
                    return std::nullopt;
                }
                // Division becomes multiplication by the reciprocal of the constant.
                ergebnis = (Bruch(1) / weiter->zahl) * *ergebnis;
            } else {
                // At least one side must be constant; "x(y + 1)" or "x·x" would leave the linear
                // form and is refused.
                if (!ergebnis->konstant() && !weiter->konstant()) {
                    m_fehler = nichtLinear();
                    return std::nullopt;
                }
                // The non-constant side is scaled by the constant side's number; when both are
                // constant, the left number scales the right term.
                ergebnis = ergebnis->konstant() ? ergebnis->zahl * *weiter : weiter->zahl * *ergebnis;
            }
            if (!pruefeRahmen(*ergebnis))
                return std::nullopt;
        }
    }

    // A factor after "·" or "/" may carry its own sign: "2 · (-3)", "2 · -3".
    std::optional<LinearerTerm> vorzeichenfaktor(int tiefe)
    {
        if (naechstes() == Art::Plus || naechstes() == Art::Minus) {
            const bool minus = naechstes() == Art::Minus;
            ++m_pos;
            auto f = faktor(tiefe);
            if (f && minus)
                f = Bruch(-1) * *f;
            return f;
        }
        return faktor(tiefe);
    }

    // faktor := zahl | x | y | ( summe )
    std::optional<LinearerTerm> faktor(int tiefe)
    {
        switch (naechstes()) {
        case Art::Zahl:
            return LinearerTerm{0, 0, m_zeichen.at(m_pos++).wert};
        case Art::X:
            ++m_pos;
            return LinearerTerm{1, 0, 0};
        case Art::Y:
            ++m_pos;
            return LinearerTerm{0, 1, 0};
        case Art::Auf: {
            // Each "(" recurses into summe with depth + 1, so nesting deeper than kTiefe is
            // refused before it can grow the call stack.
            if (tiefe >= kTiefe) {
                m_fehler = QStringLiteral("So viele Klammern ineinander braucht keine Aufgabe. ")
                           + QLatin1String(kBeispiel);
                return std::nullopt;
            }
            ++m_pos;
            auto innen = summe(tiefe + 1);
            if (!innen)
                return std::nullopt;
            // The inner sum must end at ")"; otherwise unerwartet() describes the token found
            // there.
            if (naechstes() != Art::Zu) {
                m_fehler = unerwartet();
                return std::nullopt;
            }
            ++m_pos;
            return innen;
        }
        default:
            m_fehler = unerwartet();
            return std::nullopt;
        }
    }

    // This is a reference to the caller's text, so a Leser must not outlive the string it was
    // built from.
    const QString &m_text;
    QList<Zeichen> m_zeichen;
    qsizetype m_pos = 0;
    QString m_fehler;
};

} // namespace

Gelesen lies(const QString &text)
{
    // A fresh Leser is built for each call, because its token list and position are used up in one
    // pass.
    return Leser(text).lies();
}

} // namespace linearegleichung
