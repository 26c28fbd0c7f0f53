// SPDX-License-Identifier: GPL-3.0-or-later
#include "eingabeform.h"

#include <QRegularExpression>

namespace eingabeform {

namespace {

// Twelve digits keep every product of the fraction type within 64 bits.
constexpr int kStellen = 12;

// None for an empty string or for more than kStellen characters, before any conversion. Leading
// zeros pass, so "007" gives 7.
std::optional<std::int64_t> ganz(const QString &ziffern)
{
    if (ziffern.isEmpty() || ziffern.size() > kStellen)
        return std::nullopt;
    // Digits alone: Qt's conversion would also pass over white space around them.
    for (const QChar z : ziffern)
        if (z < QLatin1Char('0') || z > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    const qlonglong wert = ziffern.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return wert;
}

// A number without sign: "3", "03", "0,5", ".5", "4/2", "1_1/2".
std::optional<Bruch> ohneVorzeichen(const QString &text)
{
    // The whole part may be empty (".5" reads as 0,5), but at least one digit must follow the
    // comma or point, so "5," matches neither pattern and gives none.
    static const QRegularExpression dezimal(QStringLiteral("^(\\d*)[,.](\\d+)$"));
    static const QRegularExpression bruch(QStringLiteral("^(?:(\\d+)_)?(\\d+)/(\\d+)$"));
    if (text == QStringLiteral("½"))
        return Bruch(1, 2);
    if (const auto g = ganz(text))
        return Bruch(*g);
    if (const auto m = dezimal.match(text); m.hasMatch()) {
        const QString vorn = m.captured(1).isEmpty() ? QStringLiteral("0") : m.captured(1);
        const QString hinten = m.captured(2);
        // At most nine decimals keep the denominator 10^n within 10^9, so the sum below stays
        // within 64 bits.
        if (hinten.size() > 9)
            return std::nullopt;
        const auto v = ganz(vorn);
        const auto h = ganz(hinten);
        if (!v || !h)
            return std::nullopt;
        std::int64_t teile = 1;
        for (int i = 0; i < hinten.size(); ++i)
            teile *= 10;
        // Whole part plus digits over a power of ten: "2,25" gives 2 + 25/100.
        return Bruch(*v) + Bruch(*h, teile);
    }
    // All parts are unsigned digit runs; the whole part before "_" is optional, so "1_1/2" gives 1
    // + 1/2 and "4/2" stays the unreduced Bruch(4, 2).
    if (const auto m = bruch.match(text); m.hasMatch()) {
        const auto z = ganz(m.captured(2));
        const auto n = ganz(m.captured(3));
        // A zero denominator is refused here, before a Bruch is built from it.
        if (!z || !n || *n == 0)
            return std::nullopt;
        Bruch wert(*z, *n);
        if (!m.captured(1).isEmpty()) {
            const auto w = ganz(m.captured(1));
            if (!w)
                return std::nullopt;
            wert = wert + Bruch(*w);
        }
        return wert;
    }
    return std::nullopt;
}

} // namespace

QString ohneLeerzeichen(const QString &text)
{
    qsizetype anfang = 0, ende = text.size();
    while (anfang < ende && text.at(anfang) == QLatin1Char(' '))
        ++anfang;
    while (ende > anfang && text.at(ende - 1) == QLatin1Char(' '))
        --ende;
    return text.mid(anfang, ende - anfang);
}

std::optional<Bruch> lies(const QString &text)
{
    QString t = ohneLeerzeichen(text);
    bool negativ = false;
    // ASCII plus, hyphen-minus or the minus sign U+2212 are taken as a sign. Blanks after the sign
    // are dropped again, so "- 3" reads as −3.
    if (t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-')) || t.startsWith(QChar(0x2212))) {
        negativ = !t.startsWith(QLatin1Char('+'));
        t = ohneLeerzeichen(t.mid(1));
    }
    // A sign on either part of a fraction: "-3/4", "3/-4".
    if (const int strich = t.indexOf(QLatin1Char('/')); strich >= 0 && t.mid(strich + 1).startsWith(QLatin1Char('-'))) {
        // Only an ASCII hyphen after the slash flips the sign, so "-3/-4" reads as 3/4. Any other
        // sign left inside makes ohneVorzeichen give none.
        negativ = !negativ;
        t.remove(strich + 1, 1);
    }
    const auto wert = ohneVorzeichen(t);
    if (!wert)
        return std::nullopt;
    return negativ ? -*wert : *wert;
}

QString hinweistext(const QString &gewollt, const QString &getippt)
{
    return QStringLiteral("Richtig gerechnet – schreibe %1 statt %2.").arg(gewollt, getippt);
}

std::optional<QString> hinweis(const QString &getippt, const QString &gewollt)
{
    // Equal texts never get a hint, even when neither is a number.
    if (getippt == gewollt)
        return std::nullopt;
    const auto a = lies(getippt);
    const auto b = lies(gewollt);
    // The values are compared as Bruch values: typed "0,5" against wanted "1/2" both read as one
    // half, giving "schreibe 1/2 statt 0,5".
    if (!a || !b || *a != *b)
        return std::nullopt;
    return hinweistext(gewollt, getippt);
}

} // namespace eingabeform
