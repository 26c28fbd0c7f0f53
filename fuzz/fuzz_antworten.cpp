// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the expected answers and verdicts of the quadratic-equation drill, the value tables and the
// coordinate-system window, checked against references written from their rules.
#include "fuzz.h"
#include "koordinatenaufgabe.h"
#include "quadratgleichungsaufgabe.h"
#include "urteil.h"
#include "wertetabellenaufgabe.h"
#include "zahlen.h"

#include <optional>
#include <variant>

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
    QuadratgleichungsAufgabe e;
    e.p = static_cast<std::int32_t>(in.range(1, 15));
    e.q = static_cast<std::int32_t>(in.range(1, 15));
    e.minus = in.range(0, 1) == 1;
    const std::int64_t p = e.p, q = e.q;
    const std::int64_t shift = e.minus ? p : -p;
    const QString text = QStringLiteral("x² %1 %2x + %3 = %4").arg(e.minus ? "-" : "+").arg(2 * p).arg(p * p).arg(q * q);
    FUZZ_CHECK(e.gleichung() == text && e.x1() == num::decimalText(shift - q) && e.x2() == num::decimalText(shift + q),
               "p=%d q=%d minus=%d: «%s» «%s» «%s»", e.p, e.q, e.minus, c(e.gleichung()), c(e.x1()), c(e.x2()));
    // Its check: right only with both solutions exactly, smaller first; nothing to judge before the first task.
    const QString a1 = in.range(0, 1) == 1 ? e.x1() : in.text(12);
    const QString a2 = in.range(0, 1) == 1 ? e.x2() : in.text(12);
    const auto urteil = e.pruefe(a1, a2);
    const bool rechts = a1 == num::decimalText(shift - q) && a2 == num::decimalText(shift + q);
    FUZZ_CHECK(std::holds_alternative<ErgebnisUrteil>(urteil)
                   && urteilstext::text(std::get<ErgebnisUrteil>(urteil))
                          == (rechts ? QStringLiteral("Das Ergebnis ist richtig")
                                     : QStringLiteral("Das Ergebnis ist falsch")),
               "«%s» «%s» for p=%d q=%d minus=%d", c(a1), c(a2), e.p, e.q, e.minus);
    FUZZ_CHECK(std::holds_alternative<KeineAufgabe>(QuadratgleichungsAufgabe{}.pruefe(a1, a2))
                   && urteilstext::text(KeineAufgabe{}) == QStringLiteral("Bitte zuerst mit „Neu“ eine Aufgabe stellen."),
               "a check before the first task");

    // Value tables: the expected y texts, the rule, the wrong columns, the verdict.
    WertetabellenAufgabe t;
    for (auto &v : t.x)
        v = in.take<std::int32_t>();
    t.m = in.take<std::int32_t>();
    t.linear = in.range(0, 1) == 1;
    t.c = t.linear ? in.take<std::int32_t>() : 0;
    const WertetabellenAufgabe::Texte y = t.erwarteteY();
    WertetabellenAufgabe::Texte typed;
    QString wrong;
    for (int i = 0; i < WertetabellenAufgabe::kSpalten; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const QString want = num::decimalText(std::int64_t{t.x[k]} * t.m + t.c);
        FUZZ_CHECK(y[k] == want, "column %d: «%s», expected «%s»", i + 1, c(y[k]), c(want));
        typed[k] = in.range(0, 1) == 1 ? want : in.text(12);
        // Every box is read as whole-number input, as the boxes of the rule are when they are left.
        const std::optional<std::int32_t> gelesen = num::readInteger(typed[k]);
        if (!gelesen || std::int64_t{*gelesen} != std::int64_t{t.x[k]} * t.m + t.c)
            wrong += QStringLiteral(" %1;").arg(i + 1);
    }
    // The five factor boxes must each read as m, and a linear table's offset box as c.
    std::array<QString, WertetabellenAufgabe::kSpalten> faktoren;
    bool rule = true;
    for (QString &f : faktoren) {
        f = in.range(0, 3) != 0 ? num::decimalText(t.m) : in.text(12);
        rule = rule && num::readInteger(f) == std::optional<std::int32_t>(t.m);
    }
    const QString offset = in.range(0, 3) != 0 ? num::decimalText(t.c) : in.text(12);
    if (t.linear)
        rule = rule && num::readInteger(offset) == std::optional<std::int32_t>(t.c);
    const QString ruleText = rule ? QStringLiteral("Die Funktionsvorschrift ist richtig.")
                                  : QStringLiteral("Die Funktionsvorschrift ist falsch.");
    const QString want = !wrong.isEmpty() ? ruleText + QStringLiteral(" Fehler in Spalte") + wrong
                       : rule             ? QStringLiteral("Die ganze Aufgabe ist richtig")
                                          : ruleText;
    const QString verdict = urteilstext::text(t.pruefe(faktoren, offset, typed));
    FUZZ_CHECK(verdict == want, "«%s», expected «%s»", c(verdict), c(want));

    // A box as the pupil leaves it: right only when it reads as the whole number.
    const QString box = in.text(40);
    const auto expected = in.take<std::int32_t>();
    const std::optional<std::int32_t> read = num::readInteger(box);
    FUZZ_CHECK(liestSichAls(box, expected) == (read && *read == expected), "«%s» against %d", c(box), expected);
    t.m = expected;
    t.c = expected;
    const bool reads = read && *read == expected;
    const QString faktorText = urteilstext::text(t.pruefeFaktor(box));
    const QString wantFaktor = t.linear ? (reads ? QStringLiteral("m ist richtig.") : QStringLiteral("m ist falsch."))
                                        : (reads ? QStringLiteral("Der Proportionalitätsfaktor ist richtig.")
                                                 : QStringLiteral("Der Proportionalitätsfaktor ist falsch."));
    FUZZ_CHECK(faktorText == wantFaktor, "«%s» against %d: «%s»", c(box), expected, c(faktorText));
    const QString offsetText = urteilstext::text(t.pruefeOffset(box));
    FUZZ_CHECK(offsetText == (reads ? QStringLiteral("c ist richtig.") : QStringLiteral("c ist falsch.")),
               "«%s» against %d: «%s»", c(box), expected, c(offsetText));

    // A click in the coordinate-system window: right only on the exact pixel of the point the boxes hold.
    const auto a = static_cast<std::int32_t>(in.range(-20000, 20000)), b = static_cast<std::int32_t>(in.range(-20000, 20000));
    const QString xText = in.range(0, 3) == 0 ? in.text(12) : num::decimalText(in.range(-12, 12));
    const QString yText = in.range(0, 3) == 0 ? in.text(12) : num::decimalText(in.range(-12, 12));
    const std::optional<std::int32_t> px = num::readInteger(xText), py = num::readInteger(yText);
    const KlickUrteil klick = klickUrteil(a, b, xText, yText);
    const QString got = urteilstext::text(klick);
    const std::int64_t tx = toTenths(a - 200), ty = toTenths(170 - b);
    const bool hit = px && py && a - 200 == std::int64_t{15} * *px && 170 - b == std::int64_t{15} * *py;
    const QString wantClick = hit ? QStringLiteral("Das Ergebnis ist richtig")
                                  : QStringLiteral("Das Ergebnis ist falsch, angeklickt wurde: P ( ") + tenths(tx)
                                        + QStringLiteral(" ¦ ") + tenths(ty) + QStringLiteral(" )");
    FUZZ_CHECK(got == wantClick && klick.richtig == hit && klick.zehntelX == tx && klick.zehntelY == ty,
               "click (%d, %d) for «%s» «%s»: «%s», expected «%s»", a, b, c(xText), c(yText), c(got), c(wantClick));

    // Five points of a round: a function when no two share an x value; the answer to the question is judged so.
    Punktreihe reihe;
    std::int32_t xs[Punktreihe::kLaenge];
    for (auto &x : xs) {
        x = static_cast<std::int32_t>(in.range(-10, 10));
        reihe.fuegeHinzu(KoordinatenPunkt{x, static_cast<std::int32_t>(in.range(-10, 10))});
    }
    bool distinct = true;
    for (int i = 0; i < Punktreihe::kLaenge; ++i)
        for (int k = i + 1; k < Punktreihe::kLaenge; ++k)
            distinct = distinct && xs[i] != xs[k];
    const bool ja = in.range(0, 1) == 1;
    FUZZ_CHECK(reihe.voll() && reihe.istFunktion() == distinct, "x %d %d %d %d %d", xs[0], xs[1], xs[2], xs[3], xs[4]);
    FUZZ_CHECK(urteilstext::text(reihe.beurteile(ja))
                   == (ja == distinct ? QStringLiteral("Die Antwort ist richtig")
                                      : QStringLiteral("Die Antwort ist falsch")),
               "answer %d for x %d %d %d %d %d", ja, xs[0], xs[1], xs[2], xs[3], xs[4]);
    return 0;
}
