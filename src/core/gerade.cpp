// SPDX-License-Identifier: GPL-3.0-or-later
#include "gerade.h"

#include "zahlen.h"

// Rise and run are taken in 64 bits, so q − p cannot overflow int.
Gerade::Gerade(QPoint p, QPoint q)
    : m_p(p)
    , m_q(q)
    , m_dy(std::int64_t{q.y()} - p.y())
    , m_dx(std::int64_t{q.x()} - p.x())
{
}

// Multiplying through by dx keeps the intercept exact: p = (2, 1), q = (4, 5) gives dy 4, dx 2 and
// c = (1·2 − 2·4)/2 = −3.
Bruch Gerade::achsenabschnitt() const
{
    // c = p.y − p.x · dy/dx = (p.y · dx − p.x · dy) / dx
    return Bruch(std::int64_t{m_p.y()} * m_dx - std::int64_t{m_p.x()} * m_dy, m_dx);
}

QString Gerade::steigungUngekuerzt() const
{
    // The "-" appears only when the signs differ and dy ≠ 0. Both parts print unsigned, so a rise
    // 0 over a run −3 reads «0/3».
    const bool negativ = (m_dy < 0) != (m_dx < 0) && m_dy != 0;
    return (negativ ? QStringLiteral("-") : QString()) + num::decimalText(m_dy < 0 ? -m_dy : m_dy) + QLatin1Char('/')
         + num::decimalText(m_dx < 0 ? -m_dx : m_dx);
}

bool Gerade::parallelZu(const Gerade &g) const
{
    // Cross-multiplying compares the slopes without a division, so a zero run causes no division
    // here.
    return m_dy * g.m_dx == g.m_dy * m_dx;
}

std::optional<BruchPunkt> Gerade::schnittpunkt(const Gerade &g) const
{
    if (parallelZu(g))
        return std::nullopt;
    // From m₁x + c₁ = m₂x + c₂, x = (c₂ − c₁)/(m₁ − m₂); the slopes differ because parallel lines
    // were sent back above.
    const Bruch x = (g.achsenabschnitt() - achsenabschnitt()) / (steigung() - g.steigung());
    return BruchPunkt{x, wert(x)};
}
