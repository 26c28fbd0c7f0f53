// SPDX-License-Identifier: GPL-3.0-or-later
#include "koordinatenaufgabe.h"

#include "zahlen.h"

KoordinatenPunkt KoordinatenPunkt::erzeuge(Zufall &zufall)
{
    KoordinatenPunkt p;
    p.x = zufall.zwischen(-10, 10);
    p.y = zufall.zwischen(-10, 10);
    return p;
}

KlickUrteil klickUrteil(std::int32_t a, std::int32_t b, const QString &xText, const QString &yText)
{
    // The click in tenths of a unit; 1.5 pixels make one tenth, so no tie can occur.
    const std::int64_t zx = num::roundToInt((a - 200) / 1.5);
    const std::int64_t zy = num::roundToInt((170 - b) / 1.5);
    const auto x = num::readInteger(xText);
    const auto y = num::readInteger(yText);
    const bool richtig = x && y && zx == std::int64_t{*x} * 10 && zy == std::int64_t{*y} * 10;
    return {richtig, zx, zy};
}

void Punktreihe::fuegeHinzu(const KoordinatenPunkt &p)
{
    if (m_anzahl < kLaenge)
        m_x[static_cast<std::size_t>(m_anzahl++)] = p.x;
}

bool Punktreihe::istFunktion() const
{
    for (std::size_t i = 0; i < m_x.size(); ++i)
        for (std::size_t k = i + 1; k < m_x.size(); ++k)
            if (m_x[i] == m_x[k])
                return false;
    return true;
}
