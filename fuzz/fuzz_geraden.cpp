// Fuzz target: the expected texts of straight-line tasks (slope and intercept, the inequality window's equations)
// and the intersection point, checked against exact fractions of the grid points.
#include "fuzz.h"
#include "graphs/mber.h"
#include "graphs/schnitt.h"
#include "graphs/unitungl.h"
#include "shell/numbers.h"

#include <numeric>

namespace {

std::int64_t absolute(std::int64_t v) { return v < 0 ? -v : v; }

// A reduced fraction text with its sign in front, or the whole number.
QString fraction(std::int64_t n, std::int64_t q)
{
    if (q < 0) {
        n = -n;
        q = -q;
    }
    if (n % q == 0)
        return num::decimalText(n / q);
    const std::int64_t g = std::gcd(absolute(n), q);
    return (n < 0 ? QStringLiteral("-") : QString()) + num::decimalText(absolute(n) / g) + QLatin1Char('/')
         + num::decimalText(q / g);
}

// A coordinate of the intersection point: whole, "0" when tiny, else hundredths (halves to even) in the
// two-decimal form right-aligned to five characters.
QString coordinate(__int128 n, __int128 q)
{
    if (q < 0) {
        n = -n;
        q = -q;
    }
    if (n % q == 0)
        return num::decimalText(static_cast<std::int64_t>(n / q));
    const __int128 an = n < 0 ? -n : n;
    if (10000 * an < q)
        return QStringLiteral("0");
    __int128 k = (100 * an) / q;
    const __int128 twiceRest = 2 * (100 * an - k * q);
    if (twiceRest > q || (twiceRest == q && k % 2 != 0))
        ++k;
    if (k == 0)
        return QStringLiteral(" 0.00");
    QString t = (n < 0 ? QStringLiteral("-") : QString()) + num::decimalText(static_cast<std::int64_t>(k / 100))
              + QLatin1Char('.') + QStringLiteral("%1").arg(static_cast<int>(k % 100), 2, 10, QLatin1Char('0'));
    return t.rightJustified(5, u' ');
}

QPoint gridPoint(FuzzInput &in)
{
    const int x = static_cast<int>(in.range(-5, 4));
    return QPoint(x, static_cast<int>(in.range(-5, 4)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);

    // Any points at all: no fault, and a vertical "line" has no texts.
    const QPoint a(in.take<std::int32_t>(), in.take<std::int32_t>()), b(in.take<std::int32_t>(), in.take<std::int32_t>());
    const SlopeTexts any = Mber(a, b);
    if (a.x() == b.x())
        FUZZ_CHECK(any.reduced.isEmpty() && any.unreduced.isEmpty() && any.intercept.isEmpty(), "vertical line");

    // Grid points as the windows draw them.
    const QPoint p = gridPoint(in), q = gridPoint(in), p1 = gridPoint(in), q1 = gridPoint(in);
    if (p.x() == q.x() || p1.x() == q1.x())
        return 0;
    const std::int64_t dy = q.y() - p.y(), dx = q.x() - p.x();
    const std::int64_t cn = std::int64_t{p.y()} * dx - std::int64_t{p.x()} * dy; // c = cn / dx
    const QString sign = dy * dx < 0 ? QStringLiteral("-") : QString();

    const SlopeTexts t = Mber(p, q);
    const QString unreduced = sign + num::decimalText(absolute(dy)) + QLatin1Char('/') + num::decimalText(absolute(dx));
    FUZZ_CHECK(t.unreduced == unreduced && t.reduced == fraction(dy, dx) && t.intercept == fraction(cn, dx),
               "(%d,%d) (%d,%d): «%s» «%s» «%s»", p.x(), p.y(), q.x(), q.y(), c(t.reduced), c(t.unreduced),
               c(t.intercept));

    // The inequality window's equation: unreduced fractions, the intercept always signed ("-0" for 0).
    const QString slope = dy % dx == 0 ? num::decimalText(dy / dx) : unreduced;
    QString intercept;
    if (cn % dx == 0)
        intercept = cn / dx > 0 ? QStringLiteral("+") + num::decimalText(cn / dx)
                                : QStringLiteral("-") + num::decimalText(-cn / dx);
    else
        intercept = (cn * dx > 0 ? QStringLiteral("+") : QStringLiteral("-")) + num::decimalText(absolute(cn))
                  + QLatin1Char('/') + num::decimalText(absolute(dx));
    const QString equation = QStringLiteral("y(x)=") + slope + QStringLiteral("*x") + intercept;
    FUZZ_CHECK(unitungl::Gleichungstext(p, q) == equation, "(%d,%d) (%d,%d): «%s», expected «%s»", p.x(), p.y(), q.x(),
               q.y(), c(unitungl::Gleichungstext(p, q)), c(equation));

    // The intersection point of the two lines, from exact fractions.
    const std::int64_t dy1 = q1.y() - p1.y(), dx1 = q1.x() - p1.x();
    const std::int64_t cn1 = std::int64_t{p1.y()} * dx1 - std::int64_t{p1.x()} * dy1;
    QString want;
    if (dy * dx1 == dy1 * dx)
        want = cn * dx1 == cn1 * dx ? schnitt::identischText : schnitt::parallelText;
    else {
        // x = (c − c1)/(m1 − m) = (cn·dx1 − cn1·dx)/(dy1·dx − dy·dx1); y = (dy·x + c)… over dx
        const __int128 xn = __int128{cn} * dx1 - __int128{cn1} * dx;
        const __int128 xd = __int128{dy1} * dx - __int128{dy} * dx1;
        const __int128 yn = __int128{dy} * xn + __int128{cn} * xd;
        const __int128 yd = __int128{dx} * xd;
        want = QStringLiteral("S(") + coordinate(xn, xd) + QChar(0x00A6) + coordinate(yn, yd) + QLatin1Char(')');
    }
    const QString got = schnitt::Schnittpunkt(p, q, p1, q1);
    FUZZ_CHECK(got == want, "(%d,%d) (%d,%d) and (%d,%d) (%d,%d): «%s», expected «%s»", p.x(), p.y(), q.x(), q.y(),
               p1.x(), p1.y(), q1.x(), q1.y(), c(got), c(want));

    // One coordinate on its own, for larger fractions.
    const std::int64_t num = in.range(-1000000000000, 1000000000000);
    std::int64_t den = in.range(-1000000, 1000000);
    if (den == 0)
        den = 1;
    FUZZ_CHECK(schnitt::koordinatenText(num, den) == coordinate(num, den), "%lld/%lld: «%s», expected «%s»",
               static_cast<long long>(num), static_cast<long long>(den), c(schnitt::koordinatenText(num, den)),
               c(coordinate(num, den)));
    return 0;
}
