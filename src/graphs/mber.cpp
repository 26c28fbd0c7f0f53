// Expected answer texts of a straight-line task: slope and intercept as line fractions.
#include "graphs/mber.h"

#include "shell/numbers.h"

#include <cmath>
#include <cstdint>

// Returns all three texts empty and m, c as 0 when dx is 0. The differences are taken in 64 bits,
// so subtracting two int coordinates cannot overflow.
SlopeTexts Mber(QPoint p, QPoint q)
{
    SlopeTexts r{QString(), QString(), QString(), 0.0, 0.0};
    const std::int64_t dy = static_cast<std::int64_t>(q.y()) - p.y();
    const std::int64_t dx = static_cast<std::int64_t>(q.x()) - p.x();
    if (dx == 0)
        return r;

    const double m = static_cast<double>(dy) / static_cast<double>(dx);
    r.m = m;
    // A zero slope from a negative dx gives −0.0, which is not below 0, so no sign is added.
    QString sign = m < 0 ? QStringLiteral("-") : QString();
    const std::int64_t ady = dy < 0 ? -dy : dy;
    const std::int64_t adx = dx < 0 ? -dx : dx;
    r.unreduced = sign + num::decimalText(ady) + QLatin1Char('/') + num::decimalText(adx);
    // A whole slope is accepted as its plain decimal. For example, p = (0, 0) and q = (2, 4) give
    // "2", while the unreduced text stays "4/2".
    if (m - num::roundHalfEven(m) == 0.0) {
        r.reduced = num::decimalText(num::roundToInt(m));
    } else {
        r.reduced = r.unreduced;
        // Every i from 2 to 20 that divides both dy and dx overwrites the text, so the last such i
        // wins, which is the largest common divisor up to 20. For example, dy = −6 and dx = 4 give
        // "-6/4" unreduced and "-3/2" reduced.
        for (std::int64_t i = 2; i <= 20; ++i)
            if (dy % i == 0 && dx % i == 0)
                r.reduced = sign + num::decimalText(ady / i) + QLatin1Char('/') + num::decimalText(adx / i);
    }

    const double c = p.y() - p.x() * m;
    r.c = c;
    sign = c < 0 ? QStringLiteral("-") : QString();
    if (c - num::roundHalfEven(c) == 0.0 || (-0.0001 < c && c < 0.0001)) {
        r.intercept = num::decimalText(num::roundToInt(c));
    } else {
        // dx·c equals dx·p.y − p.x·dy, a whole number, so rounding only removes floating error.
        // For example, p = (−3, 0) and q = (1, 2) give m = 0.5 and c = 1.5. Then n = 6 gives
        // "6/4", and i = 2 turns it into "3/2".
        const std::int64_t n = num::roundToInt(static_cast<double>(dx) * c);
        const std::int64_t an = n < 0 ? -n : n;
        r.intercept = sign + num::decimalText(an) + QLatin1Char('/') + num::decimalText(adx);
        for (std::int64_t i = 2; i <= 10; ++i)
            if (n % i == 0 && dx % i == 0)
                r.intercept = sign + num::decimalText(an / i) + QLatin1Char('/') + num::decimalText(adx / i);
    }
    return r;
}
