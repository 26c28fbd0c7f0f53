// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the radical equation demonstration: thousands of random examples per level (candidates that solve the
// squared equation, kept exactly when they solve the original one, a rejected candidate in many examples, linear
// and quadratic, numbers in range), the own numbers read back and refused, roots that do not come out, and the steps
// of a scripted example.
#include "wurzelgleichung.h"

#include <QTest>

// Each slot builds radical equations √(x + a) + b = m·x + c through WurzelgleichungsDemo, either
// drawn at random or read from four number texts in the order a, b, m, c, and checks the result
// with exact rational arithmetic.
class TestWurzelgleichung : public QObject
{
    Q_OBJECT

private slots:
    void zufallsbeispiele_data()
    {
        // The single column runs the whole random check once per difficulty level.
        QTest::addColumn<Schwierigkeit>("stufe");
        QTest::newRow("leicht") << Schwierigkeit::Leicht;
        QTest::newRow("mittel") << Schwierigkeit::Mittel;
        QTest::newRow("schwer") << Schwierigkeit::Schwer;
    }
    void zufallsbeispiele()
    {
        QFETCH(Schwierigkeit, stufe);
        // A fixed seed makes the 3000 examples the same on every run, so the thresholds at the end
        // always see the same counts.
        Uhrzufall zufall(11);
        const WurzelgleichungsDemo demo;
        // verworfen counts rejected candidates, leer examples with an empty solution set, linear
        // those with m = 0, beideGut those where two candidates hold, and bruch the non-integer
        // numbers seen.
        int verworfen = 0, leer = 0, linear = 0, beideGut = 0, ohneKandidaten = 0, bruch = 0;
        for (int i = 0; i < 3000; ++i) {
            const auto b = demo.erzeuge(zufall, stufe);
            // A reference dynamic_cast throws std::bad_cast if erzeuge returns another kind of
            // Beispiel, and that fails the test.
            const auto &g = dynamic_cast<const Wurzelgleichung &>(*b);
            // Every one of a, b, m and c stays within ±60; on Leicht all four must be integers,
            // and fractions on the other levels are counted for the last check.
            for (const Bruch &z : {g.a(), g.b(), g.m(), g.c()}) {
                QVERIFY(z.betrag() <= Bruch(60));
                if (stufe == Schwierigkeit::Leicht)
                    QVERIFY(z.istGanz());
                if (!z.istGanz())
                    ++bruch;
            }
            // With m = 0 the right side is constant, so squaring gives x + a = (c − b)², a linear
            // equation.
            if (g.m() == Bruch(0))
                ++linear;
            const auto kand = g.kandidaten();
            if (kand.isEmpty())
                ++ohneKandidaten;
            int gut = 0;
            for (const auto &k : kand) {
                // Random examples must give only rational candidates, since x is read from the
                // rational part next.
                QVERIFY(k.x.istRational());
                const Bruch x = k.x.rational;
                // A candidate solves the squared equation; it is kept exactly when the original one holds.
                const Bruch rechts = g.m() * x + g.c() - g.b();
                // Worked case: for √(x + 1) + 2 = x + 1 and x = 0, rechts = 0 + 1 − 2 = −1 and
                // (−1)² = 1 = x + a, so 0 passes here but fails below because √1 + 2 = 3 ≠ 1.
                QCOMPARE(x + g.a(), rechts * rechts);
                // x + a equals the square of the rational rechts, so its root must come out exact.
                const auto w = demorechnung::wurzel(x + g.a());
                QVERIFY(w);
                // Since the root is never negative, this equality holds exactly when m·x + c − b
                // is not negative, which decides the flag.
                QCOMPARE(k.loesung, *w + g.b() == g.m() * x + g.c());
                gut += k.loesung;
                if (!k.loesung)
                    ++verworfen;
            }
            if (gut == 2)
                ++beideGut;
            if (gut == 0)
                ++leer;
            // The empty-set text must appear exactly when no candidate was kept; the last step and
            // the worked solution's answer must be that same set.
            QCOMPARE(g.loesungsmenge() == QStringLiteral("L = { }"), gut == 0);
            const QStringList s = g.schritte();
            // The first step always states the domain condition of the root.
            QVERIFY(s.constFirst().startsWith(QStringLiteral("Unter der Wurzel darf keine negative Zahl stehen")));
            QVERIFY(s.constLast().endsWith(g.loesungsmenge()));
            QCOMPARE(g.loesungsweg().antwort, g.loesungsmenge());
            // Reading the example's own numbers back must succeed and rebuild the same task text.
            auto wieder = demo.ausZahlen(g.zahlen());
            QVERIFY(std::holds_alternative<std::unique_ptr<Beispiel>>(wieder));
            QCOMPARE(std::get<std::unique_ptr<Beispiel>>(wieder)->aufgabe(), g.aufgabe());
        }
        // Over 3000 examples each kind of case must come up often: rejected candidates, empty
        // sets, linear equations, two kept solutions and examples with no candidate.
        QVERIFY(verworfen > 1000);
        QVERIFY(leer > 100);
        QVERIFY(linear > 100);
        QVERIFY(beideGut > 100);
        QVERIFY(ohneKandidaten > 100);
        // Fractions appear on Mittel and Schwer and never on Leicht.
        QCOMPARE(bruch > 0, stufe != Schwierigkeit::Leicht);
    }

    void irrational()
    {
        // √(x + 3/2) + 6 = −x + 8: x² − 5x + 5/2 = 0, x = 5/2 ∓ 1/2·√15; only the smaller keeps −x + 2 ≥ 0.
        auto b = WurzelgleichungsDemo().ausZahlen({"3/2", "6", "-1", "8"});
        QVERIFY(std::holds_alternative<std::unique_ptr<Beispiel>>(b));
        const auto &g = dynamic_cast<const Wurzelgleichung &>(*std::get<std::unique_ptr<Beispiel>>(b));
        const auto k = g.kandidaten();
        // Both roots of x² − 5x + 5/2 = 0 are candidates; they come out as texts with √15, not as
        // rationals.
        QCOMPARE(k.size(), 2);
        QCOMPARE(k[0].x.text(), QStringLiteral("5/2 − 1/2·√15"));
        QVERIFY(k[0].loesung);
        QVERIFY(!k[1].loesung);
        QCOMPARE(g.loesungsmenge(), QStringLiteral("L = {5/2 − 1/2·√15}"));
        // The steps give the kept root rounded to two decimals with a decimal comma: 2,5 − 1,936 ≈
        // 0,56.
        QVERIFY(g.schritte().join(u'\n').contains(QStringLiteral("≈ 0,56")));
    }

    void wurzelzahl()
    {
        using demorechnung::Wurzelzahl;
        // Read with the trailing comments as rational part + coefficient·√radicand.
        const Wurzelzahl w{Bruch(-1), Bruch(1), 3}; // −1 + √3 ≈ 0,732
        // vergleiche gives 1 when the number is larger than the fraction and −1 when it is
        // smaller.
        QCOMPARE(w.vergleiche(Bruch(0)), 1);
        QCOMPARE(w.vergleiche(Bruch(1)), -1);
        // 0,73 and 0,74 lie only 0,01 apart around 0,732, so the comparison must be exact enough
        // to tell them apart.
        QCOMPARE(w.vergleiche(Bruch(73, 100)), 1);
        QCOMPARE(w.vergleiche(Bruch(74, 100)), -1);
        const Wurzelzahl v{Bruch(2), Bruch(-3, 2), 2}; // 2 − 3/2·√2 ≈ −0,12
        QCOMPARE(v.vergleiche(Bruch(0)), -1);
        // A negative coefficient prints as a typographic minus between the two terms.
        QCOMPARE(v.text(), QStringLiteral("2 − 3/2·√2"));
        // 2 − 1,5·1,414 ≈ −0,121, shown with a decimal comma, two decimals and the typographic
        // minus.
        QCOMPARE(demorechnung::naeherung(v.naeherung()), QStringLiteral("−0,12"));
    }

    void eigeneFalsch_data()
    {
        QTest::addColumn<QStringList>("zahlen");
        QTest::addColumn<QString>("meldung");
        // Each row feeds a, b, m and c in that order, and the message names the field whose text
        // is no usable number.
        QTest::newRow("a empty") << QStringList{"", "2", "1", "1"} << "Bei a steht keine Zahl";
        QTest::newRow("b text") << QStringList{"1", "zwei", "1", "1"} << "Bei b steht keine Zahl";
        QTest::newRow("m term") << QStringList{"1", "2", "x", "1"} << "Bei m steht keine Zahl";
        // −2000 gets the same message as a word, while 1000 in the last row passes as a number on
        // its own.
        QTest::newRow("c too large") << QStringList{"1", "2", "1", "-2000"} << "Bei c steht keine Zahl";
        // Every field is a valid number here; the example as a whole is refused as too large.
        QTest::newRow("too fine") << QStringList{"1000", "0", "1000", "1000"} << "zu groß für die Vorführung";
    }
    void eigeneFalsch()
    {
        QFETCH(QStringList, zahlen);
        QFETCH(QString, meldung);
        auto b = WurzelgleichungsDemo().ausZahlen(zahlen);
        QVERIFY(std::holds_alternative<QString>(b));
        // Only a part of the message must match; the full message is printed when it fails.
        QVERIFY2(std::get<QString>(b).contains(meldung), qPrintable(std::get<QString>(b)));
    }

    void skript()
    {
        // Leicht, kind 0: a = 1, b = 2, w = 1 (so v = 2): √(x + 1) + 2 = x + 1.
        Uhrzufall danach(1);
        // Skriptzufall hands out the scripted values first and falls back to danach after that.
        Skriptzufall zufall(danach);
        zufall.setzeSkript({0, 5, 6, 0});
        const auto b = WurzelgleichungsDemo().erzeuge(zufall, Schwierigkeit::Leicht);
        // Nothing of the script is left, so erzeuge on Leicht used all four scripted values for
        // this example.
        QCOMPARE(zufall.uebrig(), std::size_t(0));
        QCOMPARE(b->aufgabe(), QStringLiteral("√(x + 1) + 2 = x + 1"));
        QCOMPARE(b->zahlen(), (QStringList{"1", "2", "1", "1"}));
        // The exact texts fix the order of the steps, the Unicode minus signs and subscripts, and
        // one check line per candidate.
        QCOMPARE(b->schritte(),
                 (QStringList{
                     "Unter der Wurzel darf keine negative Zahl stehen: x + 1 ≥ 0, also x ≥ −1.",
                     "Die Wurzel allein auf eine Seite bringen, auf beiden Seiten − 2 rechnen: √(x + 1) = x − 1",
                     "Beide Seiten quadrieren (dabei kann eine falsche Lösung dazukommen, darum am Ende die Probe), "
                     "rechts mit der binomischen Formel: x + 1 = (x − 1)² = x² − 2x + 1",
                     "Alles auf eine Seite bringen: x² − 3x = 0",
                     "p-q-Formel mit p = −3 und q = 0: x₁,₂ = −p/2 ± √((p/2)² − q)",
                     "Unter der Wurzel: (p/2)² − q = 9/4 + 0 = 9/4",
                     "√(9/4) = 3/2, also x₁ = 3/2 − 3/2 = 0 und x₂ = 3/2 + 3/2 = 3",
                     "Probe mit x₁ = 0 in der Ausgangsgleichung: links √1 + 2 = 1 + 2 = 3, rechts 0 + 1 = 1. 3 ≠ 1 – 0 "
                     "ist keine Lösung, sie ist erst beim Quadrieren dazugekommen.",
                     "Probe mit x₂ = 3 in der Ausgangsgleichung: links √4 + 2 = 2 + 2 = 4, rechts 3 + 1 = 4. 4 = 4 "
                     "stimmt: 3 ist eine Lösung.",
                     "L = {3}"}));
    }
};

QTEST_APPLESS_MAIN(TestWurzelgleichung)
#include "tst_wurzelgleichung.moc"
