// The intersection point of two straight lines through grid points, computed exactly with whole numbers.
#include "graphs/schnitt.h"

#include "shell/numbers.h"

namespace schnitt {

namespace {

// Floor division for any signs (den > 0).
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if ((a % b != 0) && (a < 0))
        --q;
    return q;
}

// A line y = (dy/dx)·x + cn/dx with dx > 0, in whole numbers.
struct Line {
    std::int64_t dy, dx, cn;
};

Line lineOf(QPoint p, QPoint q)
{
    std::int64_t dy = std::int64_t{q.y()} - p.y();
    std::int64_t dx = std::int64_t{q.x()} - p.x();
    if (dx < 0) {
        dx = -dx;
        dy = -dy;
    }
    // c = p.y − p.x·dy/dx = (p.y·dx − p.x·dy)/dx
    return {dy, dx, std::int64_t{p.y()} * dx - std::int64_t{p.x()} * dy};
}

} // namespace

QString koordinatenText(std::int64_t num, std::int64_t den)
{
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const std::int64_t absNum = num < 0 ? -num : num;
    if (num % den == 0)
        return num::decimalText(num / den);
    if (10000 * absNum < den) // −0.0001 < value < 0.0001
        return QStringLiteral("0");
    // Hundredths, nearest, halves to even.
    const std::int64_t scaled = 100 * num;
    std::int64_t k = floorDiv(scaled, den);
    const std::int64_t rest2 = 2 * (scaled - k * den); // twice the remainder, 0 <= rest2 < 2·den
    if (rest2 > den || (rest2 == den && k % 2 != 0))
        ++k;
    return num::fixedText(static_cast<double>(k) / 100.0, 2, 5);
}

QString Schnittpunkt(QPoint p, QPoint q, QPoint p1, QPoint q1)
{
    const Line f = lineOf(p, q);
    const Line g = lineOf(p1, q1);
    // Slopes equal: dy_f/dx_f = dy_g/dx_g.
    if (f.dy * g.dx == g.dy * f.dx) {
        if (f.cn * g.dx == g.cn * f.dx)
            return identischText;
        return parallelText;
    }
    // X = (c_f − c_g)/(m_g − m_f) = (cn_f·dx_g − cn_g·dx_f)/(dy_g·dx_f − dy_f·dx_g)
    const std::int64_t xn = f.cn * g.dx - g.cn * f.dx;
    const std::int64_t xd = g.dy * f.dx - f.dy * g.dx;
    // Y = m_f·X + c_f = (dy_f·xn + cn_f·xd)/(dx_f·xd), from the unrounded X.
    const std::int64_t yn = f.dy * xn + f.cn * xd;
    const std::int64_t yd = f.dx * xd;
    return QStringLiteral("S(") + koordinatenText(xn, xd) + QChar(0x00A6) + koordinatenText(yn, yd)
         + QStringLiteral(")");
}

} // namespace schnitt
