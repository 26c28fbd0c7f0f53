// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the root tasks: the exact integer arithmetic under them (whole root, partial root, rounding to
// hundredths), the generator over thousands of tasks per level, how answers are judged (forms accepted, the partial
// root's form judged, decimals rounded) and the worked steps of scripted tasks.
#include "wurzelziehen.h"

#include <QTest>

#include <cmath>

namespace {

using Art = Wurzelaufgabe::Art;
using E = Pruefung::Ergebnis;

// A source that gives its script, then aborts the test: the tasks here draw exactly what they are given.
class Skript : public Zufall
{
public:
    // Takes the scripted draws by value and moves them in; they are handed out strictly in this
    // order.
    explicit Skript(std::vector<std::int32_t> zuege) : m_zuege(std::move(zuege)) {}
    // Reseeding does nothing, so the position in the script is never reset and a task can't skip
    // values.
    void neuSaeen() override {}
    std::int32_t ziehe(std::int32_t n) override
    {
        // Any draw past the end of the script, or any scripted value outside [0, n), stops the
        // run. A generator that draws more often or with a smaller bound than the test expects
        // fails loudly. For example, with {2, 48}, ziehe(3) gives 2, and then ziehe(n) gives 48
        // only if n > 48.
        if (m_naechster >= m_zuege.size() || m_zuege[m_naechster] >= n || m_zuege[m_naechster] < 0)
            qFatal("script used up or out of range");
        return m_zuege[m_naechster++];
    }
    // True only when every scripted value has been drawn, so a test can also catch a generator
    // that draws too few times.
    bool verbraucht() const { return m_naechster == m_zuege.size(); }

private:
    std::vector<std::int32_t> m_zuege;
    // Index of the next draw; it equals the script's size once the script is used up.
    std::size_t m_naechster = 0;
};

// A number is a square exactly when its floor root squared gives it back. For 72: ganzeWurzel
// gives 8, and 64 ≠ 72, so it is not a square.
bool istQuadrat(std::int64_t n)
{
    const std::int64_t w = wurzel::ganzeWurzel(n);
    return w * w == n;
}

// Tries every p, not only primes, whose square is at most n; 1 passes because the loop never runs.
// For 18: p = 3 gives 9, which divides 18, so the result is false.
bool quadratfrei(std::int64_t n)
{
    for (std::int64_t p = 2; p * p <= n; ++p)
        if (n % (p * p) == 0)
            return false;
    return true;
}

} // namespace

class TestWurzelaufgabe : public QObject
{
    Q_OBJECT

private slots:
    // The reference root w rises by at most one per step, because n grows by one. It moves up
    // exactly when (w + 1)² reaches n. For example, n = 3 keeps w = 1, and n = 4 raises it to 2.
    void ganzeWurzelIstExakt()
    {
        std::int64_t w = 0;
        for (std::int64_t n = 0; n <= 200000; ++n) {
            if ((w + 1) * (w + 1) <= n)
                ++w;
            QCOMPARE(wurzel::ganzeWurzel(n), w);
        }
        // Beyond the double's exact roots: (10⁹ + 7)² and its neighbours.
        const std::int64_t g = 1000000007;
        // g² is about 10¹⁸. That is still inside int64 but far above 2⁵³, so the floor must come
        // out right on both sides of an exact square.
        QCOMPARE(wurzel::ganzeWurzel(g * g), g);
        QCOMPARE(wurzel::ganzeWurzel(g * g - 1), g - 1);
        QCOMPARE(wurzel::ganzeWurzel(g * g + 1), g);
    }

    // faktor² · rest must give r back, and rest must be square-free. Together these mean faktor²
    // is the largest square dividing r, as with 72 = 6² · 2.
    void teilweiseZiehtDenGroesstenQuadratfaktor()
    {
        for (std::int64_t r = 1; r <= 5000; ++r) {
            const auto z = wurzel::teilweise(r);
            QCOMPARE(z.faktor * z.faktor * z.rest, r);
            QVERIFY2(quadratfrei(z.rest), qPrintable(QString::number(r)));
        }
        QCOMPARE(wurzel::teilweise(72).faktor, 6);
        QCOMPARE(wurzel::teilweise(72).rest, 2);
    }

    void hundertstelRundenRichtig()
    {
        // 40000 · n stays below 2 · 10⁸ here, so both squared bounds fit comfortably in int64.
        for (std::int64_t n = 1; n <= 5000; ++n) {
            if (istQuadrat(n))
                continue;
            // |h/100 − √n| < 1/200  ⇔  (2h − 1)² < 40000·n < (2h + 1)², in whole numbers.
            const std::int64_t h = wurzel::hundertstel(n);
            QVERIFY2((2 * h - 1) * (2 * h - 1) < 40000 * n && 40000 * n < (2 * h + 1) * (2 * h + 1),
                     qPrintable(QString::number(n)));
        }
        // √50 = 7,0710…; in hundredths that is 707. Check: 1413² = 1996569 < 2000000 < 2002225 =
        // 1415².
        QCOMPARE(wurzel::hundertstel(50), 707);
        // √23 = 4,7958…: the third decimal 5 rounds up across a tenth.
        QCOMPARE(wurzel::hundertstel(23), 480);
    }

    // Each row holds a value scaled by 10^stellen and its expected text. 5 with two places needs a
    // padded leading zero ("0,05"). 70 with one place keeps its trailing zero. 0 places prints no
    // comma at all.
    void festkomma_data()
    {
        QTest::addColumn<qint64>("wert");
        QTest::addColumn<int>("stellen");
        QTest::addColumn<QString>("text");
        QTest::newRow("7,071") << qint64(7071) << 3 << QStringLiteral("7,071");
        QTest::newRow("führende Null") << qint64(5) << 2 << QStringLiteral("0,05");
        QTest::newRow("Null am Ende") << qint64(70) << 1 << QStringLiteral("7,0");
        QTest::newRow("negativ") << qint64(-707) << 2 << QStringLiteral("-7,07");
        QTest::newRow("ganz") << qint64(12) << 0 << QStringLiteral("12");
    }
    void festkomma()
    {
        QFETCH(qint64, wert);
        QFETCH(int, stellen);
        QFETCH(QString, text);
        QCOMPARE(wurzel::festkomma(wert, stellen), text);
    }

    // Rows with faktor 0 are expected to be rejected. The others show the accepted spellings of
    // the root (√, w or W, sqrt in either case, optional brackets around the radicand), the
    // optional · or * between factor and root, and spaces anywhere. A missing factor reads as 1.
    void wurzelterm_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<qint64>("faktor");
        QTest::addColumn<qint64>("radikand");
        QTest::newRow("6√2") << QStringLiteral("6√2") << qint64(6) << qint64(2);
        QTest::newRow("Malpunkt") << QStringLiteral("6·√2") << qint64(6) << qint64(2);
        QTest::newRow("Stern") << QStringLiteral("6*√2") << qint64(6) << qint64(2);
        QTest::newRow("Leerzeichen") << QStringLiteral(" 6 √ 2 ") << qint64(6) << qint64(2);
        QTest::newRow("w") << QStringLiteral("6w2") << qint64(6) << qint64(2);
        QTest::newRow("W mit Stern") << QStringLiteral("6 * W 2") << qint64(6) << qint64(2);
        QTest::newRow("sqrt") << QStringLiteral("6sqrt2") << qint64(6) << qint64(2);
        QTest::newRow("sqrt()") << QStringLiteral("6 SQRT(2)") << qint64(6) << qint64(2);
        QTest::newRow("Klammer") << QStringLiteral("6√(2)") << qint64(6) << qint64(2);
        QTest::newRow("ohne Faktor") << QStringLiteral("√72") << qint64(1) << qint64(72);
        QTest::newRow("keine Wurzel") << QStringLiteral("8,49") << qint64(0) << qint64(0);
        QTest::newRow("√ allein") << QStringLiteral("6√") << qint64(0) << qint64(0);
        QTest::newRow("Wurzel vorn") << QStringLiteral("√2·6") << qint64(0) << qint64(0);
        QTest::newRow("halbe Klammer") << QStringLiteral("6√(2") << qint64(0) << qint64(0);
        QTest::newRow("negativ") << QStringLiteral("-6√2") << qint64(0) << qint64(0);
        QTest::newRow("zu lang") << QStringLiteral("1234567√2") << qint64(0) << qint64(0);
    }
    void wurzelterm()
    {
        QFETCH(QString, getippt);
        QFETCH(qint64, faktor);
        QFETCH(qint64, radikand);
        const auto w = wurzel::liesWurzelterm(getippt);
        // A rejected input must come back as an empty optional; a parsed one must carry both
        // numbers.
        QCOMPARE(w.has_value(), faktor != 0);
        if (w) {
            QCOMPARE(w->faktor, faktor);
            QCOMPARE(w->radikand, radikand);
        }
    }

    // One row per level, so the generator checks below run for each level separately.
    void erzeugteAufgaben_data()
    {
        QTest::addColumn<Schwierigkeit>("stufe");
        QTest::newRow("leicht") << Schwierigkeit::Leicht;
        QTest::newRow("mittel") << Schwierigkeit::Mittel;
        QTest::newRow("schwer") << Schwierigkeit::Schwer;
    }
    void erzeugteAufgaben()
    {
        QFETCH(Schwierigkeit, stufe);
        // The generator is given a constant seed.
        Uhrzufall zufall(20261215);
        const WurzelThema thema;
        QSet<int> arten;
        // 4000 tasks per level is enough for every kind of that level to turn up; the set check
        // after the loop relies on this.
        for (int i = 0; i < 4000; ++i) {
            const auto aufgabe = thema.erzeuge(zufall, stufe);
            // erzeuge hands back the base task type; QVERIFY(a) fails if the theme produced
            // anything other than a root task.
            const auto *a = dynamic_cast<const Wurzelaufgabe *>(aufgabe.get());
            QVERIFY(a);
            arten.insert(static_cast<int>(a->art()));
            const Bruch r = a->radikand();
            const QString was = a->aufgabentext();
            // Numbers in range, and each radicand fits its kind.
            switch (a->art()) {
            case Art::Quadratzahl: {
                QVERIFY(r.istGanz() && istQuadrat(r.zaehler()));
                const std::int64_t w = wurzel::ganzeWurzel(r.zaehler());
                // Allowed range of the whole root per level: 2–15 for leicht, 11–20 for mittel and
                // 16–35 for schwer. The ranges overlap on purpose of nothing but what the
                // conditional shows.
                const auto [von, bis] = stufe == Schwierigkeit::Leicht   ? std::pair{2, 15}
                                        : stufe == Schwierigkeit::Mittel ? std::pair{11, 20}
                                                                         : std::pair{16, 35};
                QVERIFY2(w >= von && w <= bis, qPrintable(was));
                break;
            }
            case Art::Bruch:
                // A fraction task must not be whole, and both numerator and denominator must be
                // squares. The limits 144 and 225 keep the roots at most 12 and 15.
                QVERIFY(!r.istGanz() && istQuadrat(r.zaehler()) && istQuadrat(r.nenner()));
                QVERIFY(r.nenner() <= 144 && r.zaehler() <= 225);
                break;
            case Art::Dezimalzahl: {
                const Bruch hundert = r * Bruch(100);
                // r · 100 being a whole square means √r has at most one decimal: 1,44 · 100 = 144
                // = 12², so √1,44 = 1,2.
                QVERIFY(hundert.istGanz() && istQuadrat(hundert.zaehler()));
                QVERIFY(!r.istGanz() && r < Bruch(8));
                break;
            }
            case Art::Teilweise: {
                QVERIFY(r.istGanz());
                const auto z = wurzel::teilweise(r.zaehler());
                // Both parts must be at least 2, so there is a square to pull out and something
                // left under the root. 72 = 6² · 2 passes, while 49 (rest 1) and 7 (factor 1)
                // fail.
                QVERIFY2(z.faktor >= 2 && z.rest >= 2, qPrintable(was));
                QVERIFY(r.zaehler() <= (stufe == Schwierigkeit::Schwer ? 1000 : 200));
                break;
            }
            case Art::Naeherung:
                // Only non-squares are used, so the root is never exact. schwer uses three-digit
                // radicands, the other levels 2 to 99.
                QVERIFY(r.istGanz() && !istQuadrat(r.zaehler()));
                QVERIFY(stufe == Schwierigkeit::Schwer ? r >= Bruch(100) && r <= Bruch(999)
                                                       : r >= Bruch(2) && r <= Bruch(99));
                break;
            }
            // Each task has exactly one input field and a non-empty format line.
            QCOMPARE(a->felder().size(), 1);
            QVERIFY(!a->formhinweis().isEmpty());

            // The worked solution's text is judged right without a hint, and its answer line shows it.
            const Loesungsweg weg = a->loesungsweg();
            // The solution's single input must name the task's field and must be judged right with
            // no hint attached. The answer line must end with that same text, and there must be at
            // least three worked steps.
            QCOMPARE(weg.eingaben.size(), 1);
            QCOMPARE(weg.eingaben.first().feld, a->felder().first().name);
            const Pruefung p = a->pruefe({weg.eingaben.first().text}, -1);
            QVERIFY2(p.richtig(), qPrintable(was + QStringLiteral(": ") + weg.eingaben.first().text));
            QVERIFY(!p.hinweis);
            QVERIFY(weg.antwort.endsWith(weg.eingaben.first().text));
            QVERIFY(weg.schritte.size() >= 3);
            // The format line never gives the answer as its example.
            QVERIFY2(!a->formhinweis().contains(QStringLiteral("z. B. ") + a->gewollt() + u' ')
                         && !a->formhinweis().contains(QStringLiteral("z. B. ") + a->gewollt() + u'.'),
                     qPrintable(a->formhinweis()));

            // Wrong and badly formed answers.
            QCOMPARE(a->pruefe({QString()}, -1).ergebnis, E::Unvollstaendig);
            // A blank answer counts as incomplete, just like an empty one. Letters are unreadable.
            QCOMPARE(a->pruefe({QStringLiteral("  ")}, -1).ergebnis, E::Unvollstaendig);
            QCOMPARE(a->pruefe({QStringLiteral("abc")}, -1).ergebnis, E::Unlesbar);
            // Appending a digit to the radicand's text gives a different value, which must be
            // judged wrong rather than unreadable.
            QCOMPARE(a->pruefe({r.text() + QStringLiteral("1")}, -1).ergebnis, E::Falsch);
            if (a->art() == Art::Teilweise) {
                // Typing back the untouched root √r is a well-formed answer but still wrong; the
                // pruefung rows show its hint mentions the square factor.
                QCOMPARE(a->pruefe({QStringLiteral("√") + r.text()}, -1).ergebnis, E::Falsch);
            } else if (a->art() == Art::Naeherung) {
                // One hundredth above or below the rounded value is wrong, as 7,08 and 7,06 are
                // for √50.
                const std::int64_t h = wurzel::hundertstel(r.zaehler());
                QCOMPARE(a->pruefe({wurzel::festkomma(h + 1, 2)}, -1).ergebnis, E::Falsch);
                QCOMPARE(a->pruefe({wurzel::festkomma(h - 1, 2)}, -1).ergebnis, E::Falsch);
            } else {
                // The exact root is the numerator's root over the denominator's root. Both a value
                // a tenth too high and its negative must be judged wrong; for 9/16 these are 17/20
                // and −3/4.
                const Bruch w(wurzel::ganzeWurzel(r.zaehler()), wurzel::ganzeWurzel(r.nenner()));
                QCOMPARE(a->pruefe({(w + Bruch(1, 10)).text()}, -1).ergebnis, E::Falsch);
                QCOMPARE(a->pruefe({(-w).text()}, -1).ergebnis, E::Falsch);
            }
        }
        // Every kind of the level appears.
        const QSet<int> erwartet = stufe == Schwierigkeit::Leicht ? QSet<int>{0}
                                   : stufe == Schwierigkeit::Mittel ? QSet<int>{0, 3, 4}
                                                                    : QSet<int>{0, 1, 2, 3, 4};
        QCOMPARE(arten, erwartet);
    }

    // Each row builds a task straight from its kind and radicand, then compares the verdict and a
    // part of the hint. The example forms in unreadable rows ("2√3" for √72, "3√2" for √12, "2,50"
    // for √50) are never the task's own answer.
    void pruefung_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<qint64>("zaehler");
        QTest::addColumn<qint64>("nenner");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<int>("ergebnis");
        // Part of the second line, or empty where there must be none.
        QTest::addColumn<QString>("hinweis");
        // Short aliases keep the rows on one line each.
        const int R = int(E::Richtig), F = int(E::Falsch), L = int(E::Unlesbar), U = int(E::Unvollstaendig);
        const int T = int(Art::Teilweise), N = int(Art::Naeherung), Q = int(Art::Quadratzahl), B = int(Art::Bruch),
                  D = int(Art::Dezimalzahl);
        QTest::newRow("√72: 6√2") << T << qint64(72) << qint64(1) << "6√2" << R << "";
        QTest::newRow("√72: 6·√2") << T << qint64(72) << qint64(1) << "6·√2" << R << "";
        QTest::newRow("√72: 6*√2") << T << qint64(72) << qint64(1) << "6*√2" << R << "";
        QTest::newRow("√72: 6 w2") << T << qint64(72) << qint64(1) << "6 w2" << R << "";
        QTest::newRow("√72: 6sqrt2") << T << qint64(72) << qint64(1) << "6sqrt2" << R << "";
        // 8 still holds the square 4, so 3√8 is not fully simplified; the hint names that factor.
        // The same holds for 2√18 and the factor 9.
        QTest::newRow("√72: 3√8") << T << qint64(72) << qint64(1) << "3√8" << F << "8 ist durch 4 = 2² teilbar";
        QTest::newRow("√72: 2√18") << T << qint64(72) << qint64(1) << "2√18" << F << "18 ist durch 9 = 3² teilbar";
        QTest::newRow("√72: √72") << T << qint64(72) << qint64(1) << "√72" << F << "Quadratfaktor";
        QTest::newRow("√72: 36√2") << T << qint64(72) << qint64(1) << "36√2" << F << "√36 = 6, nicht 36";
        // The check squares the factor back: 5² · 3 = 75, which is not 72.
        QTest::newRow("√72: 5√3") << T << qint64(72) << qint64(1) << "5√3" << F << "Probe: 5² · 3 = 75, nicht 72.";
        QTest::newRow("√72: 8,49") << T << qint64(72) << qint64(1) << "8,49" << F << "genaue Wert";
        QTest::newRow("√72: 6 √") << T << qint64(72) << qint64(1) << "6 √" << L << "2√3";
        QTest::newRow("√72: leer") << T << qint64(72) << qint64(1) << " " << U << "";
        QTest::newRow("√12: Beispiel") << T << qint64(12) << qint64(1) << "x" << L << "3√2";

        QTest::newRow("√50: 7,07") << N << qint64(50) << qint64(1) << "7,07" << R << "";
        // A right value in another form is still Richtig, but it carries a hint naming the wanted
        // form. This applies to a point instead of a comma, a missing trailing zero, a leading
        // plus, an unreduced fraction, a decimal for a fraction and a fraction for a decimal.
        QTest::newRow("√50: 7.07") << N << qint64(50) << qint64(1) << "7.07" << R << "schreibe 7,07 statt 7.07";
        QTest::newRow("√50: ≈ 7,07") << N << qint64(50) << qint64(1) << "≈ 7,07" << R << "";
        // Three decimals are refused as unreadable instead of being rounded and judged.
        QTest::newRow("√50: 7,071") << N << qint64(50) << qint64(1) << "7,071" << L << "zwei Nachkommastellen";
        // √50 = 7,0710…; the third decimal is 1, so it rounds down to 7,07 and 7,08 is wrong. The
        // hint explains the rounding, while 7,09 gets a squared check instead.
        QTest::newRow("√50: 7,08") << N << qint64(50) << qint64(1) << "7,08" << F << "kleiner als 5, wird abgerundet";
        QTest::newRow("√50: 7,09") << N << qint64(50) << qint64(1) << "7,09" << F << "Probe: 7,09² = 50,2681, das ist mehr als 50.";
        QTest::newRow("√50: 7,06") << N << qint64(50) << qint64(1) << "7,06" << F << "das ist weniger als 50";
        QTest::newRow("√50: 7,1") << N << qint64(50) << qint64(1) << "7,1" << F << "mehr als 50";
        QTest::newRow("√50: -7,07") << N << qint64(50) << qint64(1) << "-7,07" << F << "nie negativ";
        QTest::newRow("√50: 7,07x") << N << qint64(50) << qint64(1) << "7,07x" << L << "2,50";
        QTest::newRow("√23: 4,80") << N << qint64(23) << qint64(1) << "4,80" << R << "";
        QTest::newRow("√23: 4,8") << N << qint64(23) << qint64(1) << "4,8" << R << "schreibe 4,80 statt 4,8";
        // √23 = 4,7958… rounds up to 4,80, so 4,79 is told it should have been rounded up. √2 =
        // 1,414… rounds down, so 1,42 gets the opposite hint.
        QTest::newRow("√23: 4,79") << N << qint64(23) << qint64(1) << "4,79" << F << "aufgerundet";
        QTest::newRow("√2: 1,42") << N << qint64(2) << qint64(1) << "1,42" << F << "abgerundet";

        QTest::newRow("√144: 12") << Q << qint64(144) << qint64(1) << "12" << R << "";
        QTest::newRow("√144: +12") << Q << qint64(144) << qint64(1) << "+12" << R << "schreibe 12 statt +12";
        QTest::newRow("√144: -12") << Q << qint64(144) << qint64(1) << "-12" << F << "nie negativ";
        QTest::newRow("√144: 11") << Q << qint64(144) << qint64(1) << "11" << F << "Probe: 11² = 121, nicht 144.";
        // 72 is half of 144, not its root; the hint squares it to 5184 to show this.
        QTest::newRow("√144: 72") << Q << qint64(144) << qint64(1) << "72" << F << "72² = 5184";
        QTest::newRow("√144: zwölf") << Q << qint64(144) << qint64(1) << "zwölf" << L << "ganze Zahl";
        QTest::newRow("√(9/16): 3/4") << B << qint64(9) << qint64(16) << "3/4" << R << "";
        QTest::newRow("√(9/16): 0,75") << B << qint64(9) << qint64(16) << "0,75" << R << "schreibe 3/4 statt 0,75";
        QTest::newRow("√(9/16): 6/8") << B << qint64(9) << qint64(16) << "6/8" << R << "schreibe 3/4 statt 6/8";
        // Squaring 3/8 gives 9/64, which is not 9/16.
        QTest::newRow("√(9/16): 3/8") << B << qint64(9) << qint64(16) << "3/8" << F << "Probe: (3/8)² = 9/64, nicht 9/16.";
        QTest::newRow("√1,44: 1,2") << D << qint64(144) << qint64(100) << "1,2" << R << "";
        QTest::newRow("√1,44: 6/5") << D << qint64(144) << qint64(100) << "6/5" << R << "schreibe 1,2 statt 6/5";
        QTest::newRow("√1,44: 0,12") << D << qint64(144) << qint64(100) << "0,12" << F << "Probe: 0,12² = 0,0144, nicht 1,44.";
    }
    // An empty hint column means no hint may be present. Richtig and Falsch must also carry their
    // fixed first lines.
    void pruefung()
    {
        QFETCH(int, art);
        QFETCH(qint64, zaehler);
        QFETCH(qint64, nenner);
        QFETCH(QString, getippt);
        QFETCH(int, ergebnis);
        QFETCH(QString, hinweis);
        // The task is built directly from kind and radicand, without going through the generator.
        const Wurzelaufgabe a(static_cast<Art>(art), Bruch(zaehler, nenner));
        const Pruefung p = a.pruefe({getippt}, -1);
        QCOMPARE(int(p.ergebnis), ergebnis);
        if (hinweis.isEmpty())
            QVERIFY2(!p.hinweis, qPrintable(p.hinweis.value_or(QString())));
        else
            QVERIFY2(p.hinweis && p.hinweis->contains(hinweis), qPrintable(p.hinweis.value_or(QStringLiteral("kein Hinweis"))));
        if (p.ergebnis == E::Richtig)
            QCOMPARE(p.meldung, QStringLiteral("Das Ergebnis ist richtig"));
        if (p.ergebnis == E::Falsch)
            QCOMPARE(p.meldung, QStringLiteral("Das Ergebnis ist falsch"));
    }

    // The steps close in on √50 by squares at each place in turn: whole numbers, tenths,
    // hundredths and thousandths. The last step uses the third decimal to decide the rounding.
    void naeherungSchritt()
    {
        // mittel: the third kind (a decimal), then 48 + 2 = 50.
        Skript zufall({2, 48});
        const auto aufgabe = WurzelThema().erzeuge(zufall, Schwierigkeit::Mittel);
        // Confirms that the mittel generator drew exactly twice for this kind.
        QVERIFY(zufall.verbraucht());
        QCOMPARE(aufgabe->aufgabentext(), QStringLiteral("Berechne √50 auf zwei Nachkommastellen gerundet."));
        QCOMPARE(aufgabe->felder().first().name, QStringLiteral("√50 ≈"));
        const Loesungsweg weg = aufgabe->loesungsweg();
        QCOMPARE(weg.antwort, QStringLiteral("√50 ≈ 7,07"));
        QCOMPARE(weg.schritte,
                 QStringList({QStringLiteral("Zwischen welchen Quadratzahlen liegt 50? 7² = 49 < 50 < 64 = 8², also 7 < √50 < 8."),
                              QStringLiteral("Auf Zehntel: 7,0² = 49 < 50 < 50,41 = 7,1², also 7,0 < √50 < 7,1."),
                              QStringLiteral("Auf Hundertstel: 7,07² = 49,9849 < 50 < 50,1264 = 7,08², also 7,07 < √50 < 7,08."),
                              QStringLiteral("Auf Tausendstel: 7,071² = 49,999041 < 50 < 50,013184 = 7,072², also 7,071 < √50 < 7,072."),
                              QStringLiteral("Die dritte Nachkommastelle ist 1, also wird abgerundet: √50 ≈ 7,07.")}));
    }

    // 6² · 2 = 72. Each step must match word for word, including the list of square divisors 4, 9
    // and 36.
    void teilweiseSchritte()
    {
        // mittel: the second kind (a partial root), the rest 2 (first of the list), the factor 2 + 4 = 6.
        Skript zufall({1, 0, 4});
        const auto aufgabe = WurzelThema().erzeuge(zufall, Schwierigkeit::Mittel);
        QVERIFY(zufall.verbraucht());
        QCOMPARE(aufgabe->aufgabentext(), QStringLiteral("Ziehe teilweise die Wurzel: √72"));
        const Loesungsweg weg = aufgabe->loesungsweg();
        QCOMPARE(weg.antwort, QStringLiteral("√72 = 6√2"));
        QCOMPARE(weg.eingaben, (QList<Loesungsweg::Eingabe>{{QStringLiteral("√72 ="), QStringLiteral("6√2")}}));
        QCOMPARE(weg.schritte,
                 QStringList({QStringLiteral("Quadratzahlen, die 72 teilen: 4, 9, 36; die größte ist 36 = 6²."),
                              QStringLiteral("72 = 36 · 2"),
                              QStringLiteral("√72 = √(36 · 2) = √36 · √2 = 6 · √2"),
                              QStringLiteral("Unter der Wurzel bleibt 2, darin steckt keine Quadratzahl mehr als Faktor."),
                              QStringLiteral("also √72 = 6√2")}));
    }

    // The scripted draws lead to 16/81, whose numerator and denominator are both squares: 4² and
    // 9².
    void genaueSchritte()
    {
        // schwer: a fraction with the denominator 2 + 7 = 9 and the third numerator coprime to 9 (1, 2, 4): 4.
        Skript zufall({1, 7, 2});
        const auto bruch = WurzelThema().erzeuge(zufall, Schwierigkeit::Schwer);
        QVERIFY(zufall.verbraucht());
        QCOMPARE(bruch->aufgabentext(), QStringLiteral("Berechne √(16/81)."));
        QCOMPARE(bruch->loesungsweg().schritte,
                 QStringList({QStringLiteral("Aus einem Bruch zieht man die Wurzel in Zähler und Nenner: √(16/81) = √16 / √81"),
                              QStringLiteral("4² = 16 und 9² = 81"), QStringLiteral("also √(16/81) = 4/9"),
                              QStringLiteral("Probe: (4/9)² = 16/81")}));
        // leicht: 2 + 10 = 12.
        Skript quadrat({10});
        // A single draw of 10 gives the root 2 + 10 = 12, so the radicand is 144.
        const auto q = WurzelThema().erzeuge(quadrat, Schwierigkeit::Leicht);
        QCOMPARE(q->loesungsweg().schritte,
                 QStringList({QStringLiteral("Gesucht ist die Zahl ab 0, die mit sich selbst malgenommen 144 ergibt."),
                              QStringLiteral("12² = 12 · 12 = 144"), QStringLiteral("also √144 = 12")}));
        // schwer: tenths 2 + 10 = 12.
        Skript dezimal({2, 10});
        // The second draw, 10, gives 12 tenths, so the root is 1,2 and the radicand 1,44.
        const auto d = WurzelThema().erzeuge(dezimal, Schwierigkeit::Schwer);
        QCOMPARE(d->aufgabentext(), QStringLiteral("Berechne √1,44."));
        QCOMPARE(d->loesungsweg().schritte,
                 QStringList({QStringLiteral("1,44 = 144/100"), QStringLiteral("√(144/100) = √144 / √100 = 12/10"),
                              QStringLiteral("also √1,44 = 1,2"), QStringLiteral("Probe: 1,2² = 1,44")}));
    }
};

// Runs the test class with a QCoreApplication, so no GUI is needed.
QTEST_GUILESS_MAIN(TestWurzelaufgabe)
#include "tst_wurzelaufgabe.moc"
