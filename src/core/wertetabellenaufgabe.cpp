// SPDX-License-Identifier: GPL-3.0-or-later
#include "wertetabellenaufgabe.h"

#include "zahlen.h"

WertetabellenAufgabe::Zahlen zieheXWerte(Zufall &zufall)
{
    WertetabellenAufgabe::Zahlen x{};
    x[0] = zufall.zwischen(-21, -2);
    x[1] = zufall.zwischen(0, 10);
    x[2] = zufall.zwischen(21, 30);
    x[3] = zufall.zwischen(31, 40);
    x[4] = zufall.zwischen(41, 50);
    return x;
}

bool liestSichAls(const QString &text, std::int32_t erwartet)
{
    const auto wert = num::readInteger(text);
    return wert && *wert == erwartet;
}

WertetabellenAufgabe WertetabellenAufgabe::erzeugeLinear(Zufall &zufall)
{
    WertetabellenAufgabe a;
    a.m = zufall.zwischen(-19, 1);
    a.c = zufall.zwischen(-19, 1);
    a.gezeigt = zufall.zwischen(1, 4);
    a.x = zieheXWerte(zufall);
    return a;
}

WertetabellenAufgabe WertetabellenAufgabe::erzeugeProportional(Zufall &zufall)
{
    WertetabellenAufgabe a;
    a.linear = false;
    a.m = zufall.zwischen(-20, 20);
    a.gezeigt = zufall.zwischen(1, 5);
    a.x = zieheXWerte(zufall);
    return a;
}

QList<int> WertetabellenAufgabe::gegebeneSpalten() const
{
    if (linear)
        return {kSpalten, gezeigt};
    return {gezeigt};
}

WertetabellenAufgabe::Texte WertetabellenAufgabe::erwarteteY() const
{
    Texte y;
    for (int i = 0; i < kSpalten; ++i)
        y[static_cast<std::size_t>(i)] = num::decimalText(std::int64_t{x[static_cast<std::size_t>(i)]} * m + c);
    return y;
}

TabellenUrteil WertetabellenAufgabe::pruefe(const std::array<QString, kSpalten> &faktoren, const QString &offset,
                                            const Texte &typedY) const
{
    TabellenUrteil u;
    u.regelRichtig = true;
    for (const QString &f : faktoren)
        if (f != num::decimalText(m))
            u.regelRichtig = false;
    if (linear && offset != num::decimalText(c))
        u.regelRichtig = false;
    const Texte erwartet = erwarteteY();
    for (int i = 0; i < kSpalten; ++i)
        if (typedY[static_cast<std::size_t>(i)] != erwartet[static_cast<std::size_t>(i)])
            u.falscheSpalten.append(i + 1);
    return u;
}

GroessenUrteil WertetabellenAufgabe::pruefeFaktor(const QString &text) const
{
    return {linear ? GroessenUrteil::Groesse::Steigung : GroessenUrteil::Groesse::Proportionalitaetsfaktor,
            liestSichAls(text, m)};
}

GroessenUrteil WertetabellenAufgabe::pruefeOffset(const QString &text) const
{
    return {GroessenUrteil::Groesse::Achsenabschnitt, liestSichAls(text, c)};
}
