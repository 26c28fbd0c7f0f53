// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the linear inequality demonstration: thousands of random examples per level (every kind appears, numbers in
// range, the bound solves the equation, the sign turns exactly when dividing by a negative number), the interval
// notation, the own terms read back, bad own input refused with a German sentence, and a scripted example's steps.
#include "lineareungleichung.h"

#include <QTest>

using Z = LineareUngleichung::Zeichen;
using Art = LineareUngleichung::Art;

// Data-driven Qt test class. Each slot pair `X_data` / `X` runs `X` once per row that `X_data`
// adds, and the test fetches the row's cells with `QFETCH`.
class TestLineareUngleichung : public QObject
{
    Q_OBJECT

private slots:
    // One row per difficulty, so the 3000-example loop below runs three times, once for each
    // level.
    void zufallsbeispiele_data()
    {
        QTest::addColumn<Schwierigkeit>("stufe");
        QTest::newRow("leicht") << Schwierigkeit::Leicht;
        QTest::newRow("mittel") << Schwierigkeit::Mittel;
        QTest::newRow("schwer") << Schwierigkeit::Schwer;
    }
    void zufallsbeispiele()
    {
        QFETCH(Schwierigkeit, stufe);
        // The generator is made once and shared by all 3000 calls, so each call to `erzeuge` draws
        // on from where the previous one stopped.
        Uhrzufall zufall(42);
        const UngleichungsDemo demo;
        // `arten` and `zeichen` collect the distinct kinds and signs seen. At the end each must
        // hold 4 values, so every kind and every sign has to occur at least once in the 3000
        // draws. `mitBruch` counts examples whose bound is not a whole number.
        QSet<int> arten, zeichen;
        int mitBruch = 0;
        for (int i = 0; i < 3000; ++i) {
            const auto b = demo.erzeuge(zufall, stufe);
            // The reference form of `dynamic_cast` throws `std::bad_cast` if the demo ever hands
            // back another kind of `Beispiel`, which fails the test.
            const auto &u = dynamic_cast<const LineareUngleichung &>(*b);
            arten.insert(static_cast<int>(u.art()));
            zeichen.insert(static_cast<int>(u.zeichen()));
            // At least one side carries an x term. With `a = c = 0` there would be no x in the
            // inequality at all.
            QVERIFY(u.a() != Bruch(0) || u.c() != Bruch(0));
            for (const Bruch &z : {u.a(), u.b(), u.c(), u.d()}) {
                // On every level each of the four coefficients stays within ±50. Only Schwer may
                // use fractions, and there the common denominator above 1 proves that at least one
                // coefficient is not whole.
                QVERIFY(z.betrag() <= Bruch(50));
                if (stufe != Schwierigkeit::Schwer)
                    QVERIFY(z.istGanz());
            }
            if (stufe == Schwierigkeit::Schwer)
                QVERIFY(u.hauptnenner() > 1);
            const auto strahl = u.zahlenstrahl();
            // `k` is the x coefficient once all x terms stand on the left. A number line exists
            // exactly when `k ≠ 0`. For `k = 0` the set is ℝ or empty, as the `intervall` rows
            // "all numbers" and "no number" show.
            const Bruch k = u.a() - u.c();
            QCOMPARE(strahl.has_value(), k != Bruch(0));
            if (strahl) {
                // The bound solves the equation, and the set lies on the side where the inequality holds.
                QCOMPARE(u.a() * strahl->grenze + u.b(), u.c() * strahl->grenze + u.d());
                // `innen` and `aussen` lie one unit on the set's side of the bound and one unit on
                // the other side. For `3x − 4 < 5x + 2` the bound is −3, to the right: at −2, −10
                // < −8 holds; at −4, −16 < −18 fails.
                const Bruch innen = strahl->grenze + Bruch(strahl->nachRechts ? 1 : -1);
                const Bruch aussen = strahl->grenze - Bruch(strahl->nachRechts ? 1 : -1);
                QVERIFY(LineareUngleichung::gilt(u.zeichen(), u.a() * innen + u.b(), u.c() * innen + u.d()));
                QVERIFY(!LineareUngleichung::gilt(u.zeichen(), u.a() * aussen + u.b(), u.c() * aussen + u.d()));
                // At the bound both sides are equal, so `gilt` is true there only for ≤ and ≥.
                // `eingeschlossen` must therefore be true exactly for the non-strict signs.
                QCOMPARE(strahl->eingeschlossen, LineareUngleichung::gilt(u.zeichen(), u.a() * strahl->grenze + u.b(),
                                                                          u.c() * strahl->grenze + u.d()));
                if (stufe == Schwierigkeit::Leicht)
                    QVERIFY(strahl->grenze.istGanz());
                if (!strahl->grenze.istGanz())
                    ++mitBruch;
            }
            // The explanation of the turned sign must appear in the steps exactly for the kind
            // `ZeichenDreht`, and never for the other three kinds.
            const QStringList s = u.schritte();
            const bool dreht = s.join(u'\n').contains(QStringLiteral("dreht sich das Zeichen um"));
            QCOMPARE(dreht, u.art() == Art::ZeichenDreht);
            // The last step names the solution set. The worked solution's answer is that set, and
            // its first step is the task text itself.
            QVERIFY(s.constLast().contains(u.loesungsmenge()));
            QCOMPARE(u.loesungsweg().antwort, u.loesungsmenge());
            QCOMPARE(u.loesungsweg().schritte.constFirst(), u.aufgabe());
            // The numbers in the boxes make the same example again.
            auto wieder = demo.ausZahlen(u.zahlen());
            // `ausZahlen` returns either a new example or a German error text. Here the typed form
            // of a generated example must always be accepted.
            QVERIFY(std::holds_alternative<std::unique_ptr<Beispiel>>(wieder));
            const auto &w = dynamic_cast<const LineareUngleichung &>(*std::get<std::unique_ptr<Beispiel>>(wieder));
            QCOMPARE(w.aufgabe(), u.aufgabe());
            QCOMPARE(w.loesungsmenge(), u.loesungsmenge());
        }
        QCOMPARE(arten.size(), 4);
        QCOMPARE(zeichen.size(), 4);
        if (stufe != Schwierigkeit::Leicht)
            QVERIFY(mitBruch > 0);
    }

    // Each row is typed by hand: left term, sign as typed, right term, expected set, and whether
    // the sign turns. `<=`, `≤`, `>=` and `=>` are all accepted. In the first row `k = 3 − 5 = −2`
    // gives `−2x < 6`, and dividing by −2 turns `<` into `>`, so `x > −3`, which is `]−3; ∞[`.
    void intervall_data()
    {
        QTest::addColumn<QString>("links");
        QTest::addColumn<QString>("zeichen");
        QTest::addColumn<QString>("rechts");
        QTest::addColumn<QString>("menge");
        QTest::addColumn<bool>("dreht");
        // The set is open at a strict sign: the bound does not belong to it.
        QTest::newRow("<") << "3x - 4" << "<" << "5x + 2" << "L = ]−3; ∞[" << true;
        QTest::newRow("<=") << "2x" << "<=" << "6" << "L = ]−∞; 3]" << false;
        // `−x ≤ −1/2`; dividing by −1 gives `x ≥ 1/2`, which is closed at a non-strict sign.
        QTest::newRow("≤ and fraction") << "-x + 1/2" << "≤" << "0" << "L = [1/2; ∞[" << true;
        QTest::newRow(">") << "4x − 1" << ">" << "x + 1" << "L = ]2/3; ∞[" << false;
        QTest::newRow(">=") << "1 - 2x" << ">=" << "5" << "L = ]−∞; −2]" << true;
        // A decimal comma is read: `0,5x ≥ 2` gives `x ≥ 4`.
        QTest::newRow("=>") << "0,5x" << "=>" << "2" << "L = [4; ∞[" << false;
        // `k = 0`: here `1 < 5` holds for every x, so the set is ℝ. In the next row `5 ≤ 1` never
        // holds, so the set is empty.
        QTest::newRow("all numbers") << "x + 1" << "<" << "x + 5" << "L = ℝ" << false;
        QTest::newRow("no number") << "x + 5" << "<=" << "x + 1" << "L = { }" << false;
        // With both sides equal, only the strict sign fails: `0 < 0` is false, while `0 ≤ 0` holds
        // for every x.
        QTest::newRow("0 < 0") << "2x" << "<" << "2x" << "L = { }" << false;
        QTest::newRow("0 <= 0") << "2x" << "≤" << "2x" << "L = ℝ" << false;
    }
    void intervall()
    {
        QFETCH(QString, links);
        QFETCH(QString, zeichen);
        QFETCH(QString, rechts);
        QFETCH(QString, menge);
        QFETCH(bool, dreht);
        auto b = UngleichungsDemo().ausZahlen({links, zeichen, rechts});
        QVERIFY(std::holds_alternative<std::unique_ptr<Beispiel>>(b));
        const auto &u = dynamic_cast<const LineareUngleichung &>(*std::get<std::unique_ptr<Beispiel>>(b));
        QCOMPARE(u.loesungsmenge(), menge);
        QCOMPARE(u.art() == Art::ZeichenDreht, dreht);
        // Only an interval text contains ";". ℝ and `{ }` have none, and neither has a number
        // line.
        QCOMPARE(u.zahlenstrahl().has_value(), menge.contains(u';'));
    }

    // Each row is a refused input triple and a piece of the expected German message. A denominator
    // of 13, a zero denominator and a squared x are all refused as "no term". An `=` sign and an
    // empty sign get the sign message. Numbers above 1000 are refused by size.
    void eigeneFalsch_data()
    {
        QTest::addColumn<QStringList>("zahlen");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("empty left") << QStringList{"", "<", "x"} << "Links steht kein Term wie 3x - 4";
        QTest::newRow("letters") << QStringList{"3y - 4", "<", "x"} << "Links steht kein Term wie 3x - 4";
        QTest::newRow("square") << QStringList{"x", "<", "x²"} << "Rechts steht kein Term wie 5x + 2";
        QTest::newRow("sign") << QStringList{"x", "=", "3"} << "Als Zeichen bitte <, <=, > oder >= eingeben";
        QTest::newRow("no sign") << QStringList{"x", "", "3"} << "Als Zeichen bitte";
        QTest::newRow("no x") << QStringList{"3", "<", "4"} << "In der Ungleichung kommt kein x vor";
        QTest::newRow("too large") << QStringList{"5000x", "<", "4"} << "Zahlen bis 1000";
        QTest::newRow("denominator") << QStringList{"x/13", "<", "4"} << "Links steht kein Term";
        QTest::newRow("zero denominator") << QStringList{"1/0x", "<", "4"} << "Links steht kein Term";
    }
    void eigeneFalsch()
    {
        QFETCH(QStringList, zahlen);
        QFETCH(QString, meldung);
        auto b = UngleichungsDemo().ausZahlen(zahlen);
        QVERIFY(std::holds_alternative<QString>(b));
        // Passing only requires the error text to contain the row's text. `QVERIFY2` prints the
        // actual message when the check fails.
        QVERIFY2(std::get<QString>(b).startsWith(meldung) || std::get<QString>(b).contains(meldung),
                 qPrintable(std::get<QString>(b)));
    }

    // `liesTerm` returns an empty optional for text it cannot read. `getippt` writes a term back
    // in typed form, with a plain "-".
    void terme()
    {
        // What a pupil types: blanks, a true minus, "·" or "*" before x, several x terms.
        const auto t = demorechnung::liesTerm(QStringLiteral(" −2 · x+ 3x*1 - 1/2 + 2x "));
        // "3x*1" is no term: the "*" stands before a number.
        QVERIFY(!t);
        // Several x terms are added up, `−2 + 3 + 2 = 3`, and the single number is kept as `−1/2`.
        const auto u = demorechnung::liesTerm(QStringLiteral(" −2 · x+ 3*x - 1/2 + 2x "));
        QVERIFY(u);
        QCOMPARE(u->x, Bruch(3));
        QCOMPARE(u->zahl, Bruch(-1, 2));
        QCOMPARE(demorechnung::getippt(*u), QStringLiteral("3x - 1/2"));
        // A coefficient of −1 is written as "-x" without a digit, and the zero term as "0".
        QCOMPARE(demorechnung::getippt({Bruch(-1), Bruch(0)}), QStringLiteral("-x"));
        QCOMPARE(demorechnung::getippt({Bruch(0), Bruch(0)}), QStringLiteral("0"));
        // A dangling operator and a doubled x are both refused.
        QVERIFY(!demorechnung::liesTerm(QStringLiteral("x +")));
        QVERIFY(!demorechnung::liesTerm(QStringLiteral("xx")));
    }

    void skript()
    {
        // Mittel: kind 4 (the sign turns), "<", k = −2, c = 5, b = −4, d = b + 6.
        Uhrzufall danach(1);
        Skriptzufall zufall(danach);
        zufall.setzeSkript({4, 0, 1, 14, 8, 26});
        const auto b = UngleichungsDemo().erzeuge(zufall, Schwierigkeit::Mittel);
        // `uebrig()` of 0 shows that building the Mittel example consumed all six scripted values.
        QCOMPARE(zufall.uebrig(), std::size_t(0));
        // The task text uses a real minus, while `zahlen()` gives the typed form with "-" that
        // `ausZahlen` reads back.
        QCOMPARE(b->aufgabe(), QStringLiteral("3x − 4 < 5x + 2"));
        QCOMPARE(b->zahlen(), (QStringList{"3x - 4", "<", "5x + 2"}));
        // The four steps are: `3x − 5x = −2x` and `2 + 4 = 6`, then the division by −2 turns `<`
        // into `>`, and finally the solution `x > −3`.
        const QStringList s = b->schritte();
        QCOMPARE(s.size(), 4);
        QCOMPARE(s[0], QStringLiteral("Auf beiden Seiten − 5x rechnen, damit alle x links stehen: −2x − 4 < 2"));
        QCOMPARE(s[1], QStringLiteral("Auf beiden Seiten + 4 rechnen, damit die Zahlen rechts stehen: −2x < 6"));
        QCOMPARE(s[2], QStringLiteral("Durch (−2) teilen. Achtung: Beim Teilen durch eine negative Zahl dreht sich das "
                                      "Zeichen um, aus < wird >: x > −3"));
        QVERIFY(s[3].startsWith(QStringLiteral("Lösung: alle Zahlen x mit x > −3, als Intervall L = ]−3; ∞[. −3 gehört "
                                               "nicht dazu")));
        QCOMPARE(b->zahlenstrahl(), (Zahlenstrahl{Bruch(-3), true, false}));
    }

    // Fractions are cleared first: the denominators 2, 3 and 4 have the common denominator 12.
    // Multiplying by 12 gives `6x + 4 ≥ −3x + 24`, then `9x ≥ 20` and `x ≥ 20/9`, closed because
    // of ≥.
    void hauptnenner()
    {
        const LineareUngleichung u(Bruch(1, 2), Bruch(1, 3), Z::GroesserGleich, Bruch(-1, 4), Bruch(2));
        QCOMPARE(u.hauptnenner(), std::int64_t(12));
        QCOMPARE(u.schritte().constFirst(),
                 QStringLiteral("Mit dem Hauptnenner 12 malnehmen; 12 ist positiv, das Zeichen bleibt: 6x + 4 ≥ −3x + 24"));
        QCOMPARE(u.loesungsmenge(), QStringLiteral("L = [20/9; ∞["));
    }
};

// `QTEST_APPLESS_MAIN` builds `main` without any application object, which is enough for these
// computations.
QTEST_APPLESS_MAIN(TestLineareUngleichung)
#include "tst_lineareungleichung.moc"
