// Fuzz target: the fraction texts of the parabola window (Bruch on any text) and the expected answer texts of
// parabola and power tasks, checked against the exact fractions of the task.
#include "fuzz.h"
#include "graphs/parabel_aufgabe.h"
#include "shell/numbers.h"

#include <numeric>

namespace {

// The mixed-number text of n/q (q > 0): «3», «-5_1/2», «-2/3».
QString mixed(std::int64_t n, std::int64_t q)
{
    const std::int64_t g = std::gcd(n < 0 ? -n : n, q);
    n /= g;
    q /= g;
    if (q == 1)
        return num::decimalText(n);
    const std::int64_t an = n < 0 ? -n : n;
    const QString sign = n < 0 ? QStringLiteral("-") : QString();
    const QString whole = an / q != 0 ? num::decimalText(an / q) + QLatin1Char('_') : QString();
    return sign + whole + num::decimalText(an % q) + QLatin1Char('/') + num::decimalText(q);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);

    // Any text: a text without a comma stays as it is; nothing else may fail.
    const QString any = in.text(300);
    const QString b = parabel::Bruch(any);
    if (!any.contains(u','))
        FUZZ_CHECK(b == any, "«%s» became «%s»", c(any), c(b));

    // The number text of a fraction with denominator 1 to 5 becomes its mixed number, while the whole part is small
    // enough for 15 significant digits to show the repeating thirds.
    const std::int64_t q = in.range(1, 5);
    const std::int64_t n = in.range(-1000000 * q, 1000000 * q);
    const QString fromText = parabel::Bruch(num::realText(static_cast<double>(n) / static_cast<double>(q)));
    FUZZ_CHECK(fromText == mixed(n, q), "%lld/%lld gave «%s», not «%s»", static_cast<long long>(n),
               static_cast<long long>(q), c(fromText), c(mixed(n, q)));

    // A task as "&Neu" makes it, and the texts the check expects.
    parabel::Aufgabe a;
    a.R = static_cast<std::int32_t>(in.range(0, 1));
    a.Vx = static_cast<std::int32_t>(in.range(0, 8));
    a.Vy = static_cast<std::int32_t>(in.range(0, 8));
    a.Ex = static_cast<std::int32_t>(in.range(2, 4));
    a.Vi5 = in.range(0, 1) == 1;
    static const std::int64_t stretch[][2] = {{2, 1}, {3, 1}, {4, 1}, {1, 4}, {1, 3}, {1, 2}}; // F as fn/fd
    const auto &f = stretch[in.range(0, 5)];
    a.F = static_cast<double>(f[0]) / static_cast<double>(f[1]);
    const bool allgemein = a.Vi5 && in.range(0, 1) == 1;

    const std::int64_t s = a.R == 1 ? -1 : 1, d = 5 - a.Vx, e = a.Vy - 5;
    parabel::Erwartet want;
    want.S1 = a.R == 1 ? QStringLiteral("-") : QString();
    if (allgemein) {
        // y = s·F·(x − d)² + e = s·F·x² − 2·s·F·d·x + s·F·d² + e
        want.S1 += f[0] > 1 ? num::decimalText(f[0]) : QStringLiteral("1/") + num::decimalText(f[1]);
        want.S2 = mixed(-2 * s * f[0] * d, f[1]);
        want.S3 = mixed(s * f[0] * d * d + e * f[1], f[1]);
    } else if (a.Vi5) {
        want.S2 = num::decimalText(-2 * s * d);
        want.S3 = num::decimalText(s * d * d + e);
    } else {
        want.S2 = num::decimalText(-d);
        want.S3 = num::decimalText(e);
        want.S4 = num::decimalText(a.Ex);
    }
    const parabel::Erwartet got = parabel::erwarteteTexte(a, allgemein);
    FUZZ_CHECK(got.S1 == want.S1 && got.S2 == want.S2 && got.S3 == want.S3 && (a.Vi5 || got.S4 == want.S4),
               "R=%d Vx=%d Vy=%d F=%g Ex=%d Vi5=%d: «%s» «%s» «%s» «%s», expected «%s» «%s» «%s» «%s»", a.R, a.Vx, a.Vy,
               a.F, a.Ex, a.Vi5, c(got.S1), c(got.S2), c(got.S3), c(got.S4), c(want.S1), c(want.S2), c(want.S3),
               c(want.S4));
    return 0;
}
