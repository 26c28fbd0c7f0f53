// Fuzz target: the expected answers and verdicts of the quadratic-equation drill, the value tables and the
// coordinate-system window, checked against references written from their rules.
#include "drills/unit3.h"
#include "drills/wertetabelle.h"
#include "fuzz.h"
#include "graphs/unitko.h"
#include "shell/numbers.h"

#include <optional>

namespace {

// The one-decimal text of tenths: «3.5», «-0.7», «0.0».
QString tenths(std::int64_t t)
{
    const std::int64_t a = t < 0 ? -t : t;
    return (t < 0 ? QStringLiteral("-") : QString()) + num::decimalText(a / 10) + QLatin1Char('.')
         + num::decimalText(a % 10);
}

// The click (a, b) in tenths of a unit: 2·(a − 200)/3 rounded (no ties can occur).
std::int64_t toTenths(std::int64_t pixels)
{
    const std::int64_t twice = 2 * pixels;
    std::int64_t k = twice / 3;
    const std::int64_t rest = twice - 3 * k; // −2 … 2
    if (rest >= 2)
        ++k;
    else if (rest <= -2)
        --k;
    return k;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);

    // The quadratic equation (x ∓ p)² = q² and its two solutions, the smaller first.
    const auto p = static_cast<std::int32_t>(in.range(1, 15)), q = static_cast<std::int32_t>(in.range(1, 15));
    const auto vz = static_cast<std::int32_t>(in.range(0, 1));
    const unit3::Equation e = unit3::makeEquation(p, q, vz);
    const std::int64_t shift = vz == 1 ? p : -p;
    const QString text = QStringLiteral("x² %1 %2x + %3 = %4")
                             .arg(vz == 1 ? "-" : "+").arg(2 * p).arg(p * p).arg(q * q);
    FUZZ_CHECK(e.text == text && e.x1 == num::decimalText(shift - q) && e.x2 == num::decimalText(shift + q),
               "p=%d q=%d vz=%d: «%s» «%s» «%s»", p, q, vz, c(e.text), c(e.x1), c(e.x2));

    // Value tables: the expected y texts, the wrong columns, the verdict.
    wertetabelle::Zahlen x;
    for (auto &v : x)
        v = in.take<std::int32_t>();
    const auto m = in.take<std::int32_t>(), cc = in.take<std::int32_t>();
    const wertetabelle::Texte y = wertetabelle::expectedY(x, m, cc);
    wertetabelle::Texte typed;
    QString wrong = wertetabelle::SpaltenAnfang;
    for (int i = 0; i < wertetabelle::Spalten; ++i) {
        FUZZ_CHECK(y[i] == num::decimalText(std::int64_t{x[i]} * m + cc), "column %d: «%s»", i + 1, c(y[i]));
        typed[i] = in.range(0, 1) == 1 ? y[i] : in.text(12);
        if (typed[i] != y[i])
            wrong += QStringLiteral(" %1;").arg(i + 1);
    }
    const QString errors = wertetabelle::columnErrors(typed, y);
    FUZZ_CHECK(errors == wrong, "«%s», expected «%s»", c(errors), c(wrong));
    const bool rule = in.range(0, 1) == 1;
    const QString verdict = wertetabelle::fullVerdict(rule, errors);
    const QString ruleText = rule ? wertetabelle::RegelRichtig : wertetabelle::RegelFalsch;
    const QString want = wrong != wertetabelle::SpaltenAnfang ? ruleText + wrong
                       : rule                                 ? wertetabelle::GanzRichtig
                                                              : wertetabelle::RegelFalsch;
    FUZZ_CHECK(verdict == want, "«%s», expected «%s»", c(verdict), c(want));
    const QString box = in.text(40);
    const auto expected = in.take<std::int32_t>();
    const std::optional<std::int32_t> read = num::readInteger(box);
    FUZZ_CHECK(wertetabelle::readsAs(box, expected) == (read && *read == expected), "«%s» against %d", c(box),
               expected);

    // A click in the coordinate-system window: right only on the exact pixel of the point the boxes hold.
    const auto a = static_cast<std::int32_t>(in.range(-20000, 20000)), b = static_cast<std::int32_t>(in.range(-20000, 20000));
    const QString xText = in.range(0, 3) == 0 ? in.text(12) : num::decimalText(in.range(-12, 12));
    const QString yText = in.range(0, 3) == 0 ? in.text(12) : num::decimalText(in.range(-12, 12));
    const std::optional<std::int32_t> px = num::readInteger(xText), py = num::readInteger(yText);
    const QString got = unitko::verdict(a, b, xText, yText);
    const std::int64_t tx = toTenths(a - 200), ty = toTenths(170 - b);
    const QString wantClick = px && py && a - 200 == std::int64_t{15} * *px && 170 - b == std::int64_t{15} * *py
                                ? QStringLiteral("Das Ergebnis ist richtig")
                                : QStringLiteral("Das Ergebnis ist falsch, angeklickt wurde: P ( ") + tenths(tx)
                                      + QStringLiteral(" ¦ ") + tenths(ty) + QStringLiteral(" )");
    FUZZ_CHECK(got == wantClick, "click (%d, %d) for «%s» «%s»: «%s», expected «%s»", a, b, c(xText), c(yText), c(got),
               c(wantClick));
    return 0;
}
