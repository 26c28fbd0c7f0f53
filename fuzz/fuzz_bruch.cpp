// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the exact fraction Bruch (arithmetic, order, rounding and its text forms) against a reference on
// 128-bit whole numbers, and the expected answer texts of parabola and power tasks, checked against the exact
// fractions of the task.
#include "bruch.h"
#include "fuzz.h"
#include "parabelaufgabe.h"
#include "zahlen.h"

#include <compare>

namespace {

using Wide = __int128;

Wide absolute(Wide v) { return v < 0 ? -v : v; }

Wide gcd(Wide a, Wide b)
{
    a = absolute(a);
    b = absolute(b);
    while (b != 0) {
        const Wide r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// A fraction of the reference: reduced, the denominator positive.
struct Ref {
    Wide n, d;
};

Ref reduced(Wide n, Wide d)
{
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const Wide g = gcd(n, d);
    if (g > 1) {
        n /= g;
        d /= g;
    }
    return {n, d};
}

// The digits of a whole number, written out without the program's number texts.
QString digits(Wide v)
{
    if (v == 0)
        return QStringLiteral("0");
    QString s;
    for (Wide a = absolute(v); a > 0; a /= 10)
        s.prepend(QChar(u'0' + static_cast<int>(a % 10)));
    return v < 0 ? QStringLiteral("-") + s : s;
}

// «3», «-3», «-3/4», «7/2».
QString improper(const Ref &r)
{
    return r.d == 1 ? digits(r.n) : digits(r.n) + QLatin1Char('/') + digits(r.d);
}

// «3», «-5_1/2», «-2/3»: the whole part and the proper fraction joined by an underscore.
QString mixed(const Ref &r)
{
    if (r.d == 1)
        return digits(r.n);
    const Wide a = absolute(r.n);
    const QString sign = r.n < 0 ? QStringLiteral("-") : QString();
    const QString whole = a / r.d != 0 ? digits(a / r.d) + QLatin1Char('_') : QString();
    return sign + whole + digits(a % r.d) + QLatin1Char('/') + digits(r.d);
}

// The whole number nearest to n/d (d > 0), halves to the even neighbour.
Wide nearest(Wide n, Wide d)
{
    Wide k = n / d, rest = n % d;
    if (rest < 0) {
        --k;
        rest += d;
    }
    if (2 * rest > d || (2 * rest == d && k % 2 != 0))
        ++k;
    return k;
}

const char *show(const Bruch &b)
{
    static thread_local QByteArray text;
    text = (QString::number(b.zaehler()) + QLatin1Char('/') + QString::number(b.nenner())).toUtf8();
    return text.constData();
}

// The fraction equals the reference exactly: the same reduced numerator and positive denominator.
bool same(const Bruch &b, const Ref &r)
{
    return Wide{b.zaehler()} == r.n && Wide{b.nenner()} == r.d;
}

// Numerator and denominator of an operand: 32 bits each, so that every result fits 64 bits.
Ref operand(FuzzInput &in, Bruch &b)
{
    const auto n = static_cast<std::int64_t>(in.take<std::int32_t>());
    auto d = static_cast<std::int64_t>(in.take<std::int32_t>());
    if (d == 0)
        d = 1;
    b = Bruch(n, d);
    return reduced(n, d);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);

    // Making a fraction reduces it and moves the sign to the numerator; a whole number is the fraction over 1.
    Bruch a, b;
    const Ref ra = operand(in, a), rb = operand(in, b);
    FUZZ_CHECK(same(a, ra) && same(b, rb), "%s and %s not reduced", show(a), show(b));
    const auto whole = in.take<std::int64_t>();
    FUZZ_CHECK(same(Bruch(whole), Ref{whole, 1}) && Bruch(whole).istGanz(), "%lld", static_cast<long long>(whole));
    FUZZ_CHECK(a.istGanz() == (ra.d == 1) && a.istNegativ() == (ra.n < 0) && same(a.betrag(), Ref{absolute(ra.n), ra.d})
                   && same(-a, Ref{-ra.n, ra.d}),
               "%s", show(a));

    // Arithmetic, exact and reduced.
    FUZZ_CHECK(same(a + b, reduced(ra.n * rb.d + rb.n * ra.d, ra.d * rb.d)), "%s + %s", show(a), show(b));
    FUZZ_CHECK(same(a - b, reduced(ra.n * rb.d - rb.n * ra.d, ra.d * rb.d)), "%s - %s", show(a), show(b));
    FUZZ_CHECK(same(a * b, reduced(ra.n * rb.n, ra.d * rb.d)), "%s * %s", show(a), show(b));
    if (rb.n != 0)
        FUZZ_CHECK(same(a / b, reduced(ra.n * rb.d, ra.d * rb.n)), "%s / %s", show(a), show(b));

    // Order and equality by the values.
    const Wide left = ra.n * rb.d, right = rb.n * ra.d;
    const std::strong_ordering want = left < right ? std::strong_ordering::less
                                    : left > right ? std::strong_ordering::greater
                                                   : std::strong_ordering::equal;
    FUZZ_CHECK((a <=> b) == want && (a == b) == (left == right) && (a < b) == (left < right), "%s <=> %s", show(a),
               show(b));

    // Rounding to whole parts: the nearest whole number of value · teile, halves to the even neighbour.
    const auto teile = static_cast<std::int64_t>(in.range(1, 1000000));
    FUZZ_CHECK(Wide{a.gerundet(teile)} == nearest(ra.n * teile, ra.d), "%s rounded in %lld parts: %lld", show(a),
               static_cast<long long>(teile), static_cast<long long>(a.gerundet(teile)));
    FUZZ_CHECK(Wide{a.gerundet()} == nearest(ra.n, ra.d), "%s rounded: %lld", show(a),
               static_cast<long long>(a.gerundet()));

    // The text forms.
    FUZZ_CHECK(a.text() == improper(ra), "%s: «%s», expected «%s»", show(a), c(a.text()), c(improper(ra)));
    FUZZ_CHECK(a.gemischt() == mixed(ra), "%s: «%s», expected «%s»", show(a), c(a.gemischt()), c(mixed(ra)));
    const QString half = ra.d == 2 && absolute(ra.n) == 1 ? (ra.n < 0 ? QStringLiteral("-½") : QStringLiteral("½"))
                                                          : improper(ra);
    FUZZ_CHECK(a.mitHalbzeichen() == half, "%s: «%s», expected «%s»", show(a), c(a.mitHalbzeichen()), c(half));

    // Fractions with a denominator of 1 to 5, as the parabola tasks make them, in their mixed form.
    const std::int64_t q = in.range(1, 5);
    const std::int64_t n = in.range(-1000000 * q, 1000000 * q);
    FUZZ_CHECK(Bruch(n, q).gemischt() == mixed(reduced(n, q)), "%lld/%lld gave «%s», not «%s»",
               static_cast<long long>(n), static_cast<long long>(q), c(Bruch(n, q).gemischt()),
               c(mixed(reduced(n, q))));

    // A task as "&Neu" makes it, and the texts the check expects.
    ParabelAufgabe t;
    t.gespiegelt = in.range(0, 1) == 1;
    t.achseX = static_cast<std::int32_t>(in.range(0, 8));
    t.achseY = static_cast<std::int32_t>(in.range(0, 8));
    const auto typ = in.range(1, 3);
    t.typ = static_cast<ParabelAufgabe::Typ>(typ);
    t.exponent = typ == 2 ? -static_cast<std::int32_t>(in.range(1, 2))
               : typ == 3 ? 0
                          : static_cast<std::int32_t>(in.range(2, 4));
    static const std::int64_t stretch[][2] = {{2, 1}, {3, 1}, {4, 1}, {1, 4}, {1, 3}, {1, 2}}; // as fn/fd
    const auto &f = stretch[in.range(0, 5)];
    t.streckung = Bruch(f[0], f[1]);
    // The expanded form belongs to the parabolas (type 1); a general parabola is one in the expanded form.
    const bool quadratisch = typ == 1 && in.range(0, 1) == 1;
    const bool allgemein = quadratisch && in.range(0, 1) == 1;
    t.quadratisch = quadratisch;

    const std::int64_t s = t.gespiegelt ? -1 : 1, d = 5 - t.achseX, e = t.achseY - 5;
    std::array<QString, 4> wanted;
    wanted[0] = t.gespiegelt ? QStringLiteral("-") : QString();
    if (allgemein) {
        // y = s·F·(x − d)² + e = s·F·x² − 2·s·F·d·x + s·F·d² + e
        wanted[0] += f[0] > 1 ? digits(f[0]) : QStringLiteral("1/") + digits(f[1]);
        wanted[1] = mixed(reduced(-2 * s * f[0] * d, f[1]));
        wanted[2] = mixed(reduced(s * f[0] * d * d + e * f[1], f[1]));
    } else if (quadratisch) {
        wanted[1] = digits(-2 * s * d);
        wanted[2] = digits(s * d * d + e);
    } else {
        wanted[1] = digits(-d);
        wanted[2] = digits(e);
        wanted[3] = typ == 3 ? QStringLiteral("½") : digits(t.exponent);
    }
    const std::array<QString, 4> got = t.erwartet(quadratisch, allgemein);
    FUZZ_CHECK(got == wanted,
               "gespiegelt=%d achsen=%d,%d typ=%d n=%d F=%lld/%lld quadratisch=%d allgemein=%d: «%s» «%s» «%s» «%s», "
               "expected «%s» «%s» «%s» «%s»",
               t.gespiegelt, t.achseX, t.achseY, static_cast<int>(typ), t.exponent, static_cast<long long>(f[0]),
               static_cast<long long>(f[1]), quadratisch, allgemein, c(got[0]), c(got[1]), c(got[2]), c(got[3]),
               c(wanted[0]), c(wanted[1]), c(wanted[2]), c(wanted[3]));
    // A wrong general parabola shows its solution.
    if (allgemein)
        FUZZ_CHECK(loesungstext(got) == QStringLiteral("y=") + wanted[0] + QStringLiteral("x²+") + wanted[1]
                                            + QStringLiteral("x+") + wanted[2],
                   "«%s»", c(loesungstext(got)));

    // An exponential task expects its base alone: «2» … «9» or «1/2» … «1/9».
    const auto basis = static_cast<std::int32_t>(in.range(2, 9));
    const bool kehrwert = in.range(0, 1) == 1;
    ParabelAufgabe x;
    x.typ = ParabelAufgabe::Typ::Exponential;
    x.basis = basis;
    x.kehrwert = kehrwert;
    const QString base = kehrwert ? QStringLiteral("1/") + digits(basis) : digits(basis);
    const std::array<QString, 4> expo = x.erwartet(false, false);
    FUZZ_CHECK(basisText(basis, kehrwert) == base && expo[0] == base && expo[1].isEmpty() && expo[2].isEmpty()
                   && expo[3].isEmpty(),
               "base %d%s: «%s»", basis, kehrwert ? " (reciprocal)" : "", c(expo[0]));
    return 0;
}
