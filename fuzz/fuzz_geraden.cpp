// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: straight lines and the expected texts of line tasks (slope and intercept, the inequality window's
// equations) and the intersection point, checked against exact fractions of the points.
#include "fuzz.h"
#include "gerade.h"
#include "geradenaufgabe.h"
#include "schnittaufgabe.h"
#include "ungleichungsaufgabe.h"
#include "urteil.h"
#include "zahlen.h"

#include <numeric>
#include <variant>
#include <vector>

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

// A coordinate of the intersection point: whole, "0" when tiny, else hundredths (halves to even) with a decimal comma,
// right-aligned to five characters.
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
        return QStringLiteral(" 0,00");
    QString t = (n < 0 ? QStringLiteral("-") : QString()) + num::decimalText(static_cast<std::int64_t>(k / 100))
              + QLatin1Char(',') + QStringLiteral("%1").arg(static_cast<int>(k % 100), 2, 10, QLatin1Char('0'));
    return t.rightJustified(5, u' ');
}

// Every slope text a line task accepts besides the reduced one: the unreduced rise over run of its two points, and
// Δy/Δx (run positive, sign in front) of any two grid points of the drawing (−5 to 5) on the line.
bool acceptedUnreduced(const QString &m, QPoint p, QPoint q, const QString &unreduced)
{
    if (m == unreduced)
        return true;
    const std::int64_t dy = std::int64_t{q.y()} - p.y(), dx = std::int64_t{q.x()} - p.x();
    std::vector<QPoint> on;
    for (int x = -5; x <= 5; ++x)
        for (int y = -5; y <= 5; ++y)
            if ((std::int64_t{y} - p.y()) * dx == (std::int64_t{x} - p.x()) * dy)
                on.emplace_back(x, y);
    for (const QPoint a : on)
        for (const QPoint b : on)
            if (a.x() < b.x()) {
                const int rise = b.y() - a.y();
                if (m == (rise < 0 ? QStringLiteral("-") : QString()) + QString::number(rise < 0 ? -rise : rise)
                             + QLatin1Char('/') + QString::number(b.x() - a.x()))
                    return true;
            }
    return false;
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

    // Any points whose coordinates stay below 2^30 in magnitude: no fault; a vertical "line" is no task and has
    // nothing to judge; any other has its exact slope, intercept and texts.
    const auto coordinate30 = [&in] { return static_cast<int>(in.range(-(1 << 30) + 1, (1 << 30) - 1)); };
    GeradenAufgabe any;
    any.p = QPoint(coordinate30(), coordinate30());
    any.q = QPoint(coordinate30(), coordinate30());
    if (in.range(0, 7) == 0)
        any.q.setX(any.p.x());
    // The answers: any text, or the texts the task expects.
    const auto answer = [&in, &any](int which) {
        const auto k = in.range(0, 2);
        if (k == 0 || !any.gestellt())
            return in.text(24);
        return which == 0 ? (k == 1 ? any.steigung() : any.steigungUngekuerzt()) : any.achsenabschnitt();
    };
    const QString anyM = answer(0), anyC = answer(1);
    const auto anyVerdict = any.pruefe(anyM, anyC);
    if (any.p.x() == any.q.x()) {
        FUZZ_CHECK(!any.gestellt() && any.gerade().istSenkrecht() && std::holds_alternative<KeineAufgabe>(anyVerdict),
                   "vertical line (%d,%d) (%d,%d)", any.p.x(), any.p.y(), any.q.x(), any.q.y());
    } else {
        const std::int64_t dy = std::int64_t{any.q.y()} - any.p.y(), dx = std::int64_t{any.q.x()} - any.p.x();
        const std::int64_t cn = std::int64_t{any.p.y()} * dx - std::int64_t{any.p.x()} * dy; // c = cn / dx
        const Gerade g = any.gerade();
        const QString sign = (dy < 0) != (dx < 0) && dy != 0 ? QStringLiteral("-") : QString();
        const QString unreduced =
            sign + num::decimalText(absolute(dy)) + QLatin1Char('/') + num::decimalText(absolute(dx));
        FUZZ_CHECK(any.gestellt() && !g.istSenkrecht() && g.dy() == dy && g.dx() == dx
                       && g.steigung() == Bruch(dy, dx) && g.achsenabschnitt() == Bruch(cn, dx)
                       && any.steigung() == fraction(dy, dx) && any.steigungUngekuerzt() == unreduced
                       && any.achsenabschnitt() == fraction(cn, dx),
                   "(%d,%d) (%d,%d): «%s» «%s» «%s»", any.p.x(), any.p.y(), any.q.x(), any.q.y(), c(any.steigung()),
                   c(any.steigungUngekuerzt()), c(any.achsenabschnitt()));
        // Slope and intercept are each judged on their own, as texts; the slope may be unreduced.
        const bool mRight = anyM == fraction(dy, dx) || acceptedUnreduced(anyM, any.p, any.q, unreduced);
        const bool cRight = anyC == fraction(cn, dx);
        FUZZ_CHECK(std::holds_alternative<GeradenUrteil>(anyVerdict)
                       && urteilstext::text(std::get<GeradenUrteil>(anyVerdict))
                              == (mRight ? QStringLiteral("m ist richtig") : QStringLiteral("m ist falsch"))
                                     + (cRight ? QStringLiteral(" c ist richtig") : QStringLiteral(" c ist falsch")),
                   "«%s» «%s» for (%d,%d) (%d,%d)", c(anyM), c(anyC), any.p.x(), any.p.y(), any.q.x(), any.q.y());
    }

    // Grid points as the windows draw them.
    const QPoint p = gridPoint(in), q = gridPoint(in), p1 = gridPoint(in), q1 = gridPoint(in);
    if (p.x() == q.x() || p1.x() == q1.x())
        return 0;
    const std::int64_t dy = q.y() - p.y(), dx = q.x() - p.x();
    const std::int64_t cn = std::int64_t{p.y()} * dx - std::int64_t{p.x()} * dy; // c = cn / dx
    const QString sign = dy * dx < 0 ? QStringLiteral("-") : QString();

    const GeradenAufgabe t{p, q};
    const QString unreduced = sign + num::decimalText(absolute(dy)) + QLatin1Char('/') + num::decimalText(absolute(dx));
    FUZZ_CHECK(t.steigungUngekuerzt() == unreduced && t.steigung() == fraction(dy, dx)
                   && t.achsenabschnitt() == fraction(cn, dx),
               "(%d,%d) (%d,%d): «%s» «%s» «%s»", p.x(), p.y(), q.x(), q.y(), c(t.steigung()),
               c(t.steigungUngekuerzt()), c(t.achsenabschnitt()));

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
    const QString gleichung = gleichungstext(Gerade(p, q));
    FUZZ_CHECK(gleichung == equation, "(%d,%d) (%d,%d): «%s», expected «%s»", p.x(), p.y(), q.x(), q.y(), c(gleichung),
               c(equation));

    // The intersection point of the two lines, from exact fractions.
    const std::int64_t dy1 = q1.y() - p1.y(), dx1 = q1.x() - p1.x();
    const std::int64_t cn1 = std::int64_t{p1.y()} * dx1 - std::int64_t{p1.x()} * dy1;
    QString want;
    if (dy * dx1 == dy1 * dx)
        want = cn * dx1 == cn1 * dx ? identischText : parallelText;
    else {
        // x = (c − c1)/(m1 − m) = (cn·dx1 − cn1·dx)/(dy1·dx − dy·dx1); y = (dy·x + c)… over dx
        const __int128 xn = __int128{cn} * dx1 - __int128{cn1} * dx;
        const __int128 xd = __int128{dy1} * dx - __int128{dy} * dx1;
        const __int128 yn = __int128{dy} * xn + __int128{cn} * xd;
        const __int128 yd = __int128{dx} * xd;
        want = QStringLiteral("S(") + coordinate(xn, xd) + QChar(0x00A6) + coordinate(yn, yd) + QLatin1Char(')');
    }
    const QString got = SchnittAufgabe{GeradenAufgabe{p, q}, GeradenAufgabe{p1, q1}}.schnittpunktText();
    FUZZ_CHECK(got == want, "(%d,%d) (%d,%d) and (%d,%d) (%d,%d): «%s», expected «%s»", p.x(), p.y(), q.x(), q.y(),
               p1.x(), p1.y(), q1.x(), q1.y(), c(got), c(want));

    // One coordinate on its own, for larger fractions.
    const std::int64_t num = in.range(-1000000000000, 1000000000000);
    std::int64_t den = in.range(-1000000, 1000000);
    if (den == 0)
        den = 1;
    const QString koordinate = koordinatenText(Bruch(num, den));
    FUZZ_CHECK(koordinate == coordinate(num, den), "%lld/%lld: «%s», expected «%s»", static_cast<long long>(num),
               static_cast<long long>(den), c(koordinate), c(coordinate(num, den)));
    return 0;
}
