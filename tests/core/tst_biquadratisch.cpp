// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the biquadratic demonstration: the random examples of every level with none, two, three and four
// solutions, the steps of examples, exact roots, and the pupil's own numbers.
#include "biquadratisch.h"
#include "demotext.h"

#include <QTest>

#include <cmath>

// Each *_data slot supplies the rows for the QtTest slot of the same name.
class TestBiquadratisch : public QObject
{
    Q_OBJECT
private slots:
    void zufallsbeispiele_data();
    void zufallsbeispiele();
    void schritte();
    void loesungsmengen_data();
    void loesungsmengen();
    void wurzeln_data();
    void wurzeln();
    void falscheZahlen();
};

void TestBiquadratisch::zufallsbeispiele_data()
{
    QTest::addColumn<Schwierigkeit>("stufe");
    QTest::newRow("leicht") << Schwierigkeit::Leicht;
    QTest::newRow("mittel") << Schwierigkeit::Mittel;
    QTest::newRow("schwer") << Schwierigkeit::Schwer;
}

void TestBiquadratisch::zufallsbeispiele()
{
    QFETCH(Schwierigkeit, stufe);
    // A fixed seed makes the 3000 draws the same on every run.
    Uhrzufall zufall(5);
    const BiquadratischeDemo demo;
    // Counts examples by how many solutions they have, from 0 to 4. The QVERIFY above the
    // increment returns from the test on failure, so a size over 4 never indexes past the array.
    int anzahl[5] = {};
    bool wurzel = false, bruch = false;
    for (int i = 0; i < 3000; ++i) {
        const auto b = demo.erzeuge(zufall, stufe);
        const auto &g = dynamic_cast<const BiquadratischeGleichung &>(*b);
        const auto x = g.loesungen();
        QVERIFY(x.size() <= 4);
        ++anzahl[x.size()];
        // The random coefficients stay within |p| ≤ 100 and |q| ≤ 2000.
        QVERIFY(g.p.betrag() <= Bruch(100) && g.q.betrag() <= Bruch(2000));
        // Every solution solves the equation, in ascending order, and the examples need no nested roots.
        for (qsizetype k = 0; k < x.size(); ++k) {
            const double v = x[k].wert;
            // Puts each solution's double value into x⁴ + p·x² + q; the 1e-6 tolerance allows for
            // rounding of irrational roots.
            QVERIFY(std::abs(v * v * v * v + g.p.alsDouble() * v * v + g.q.alsDouble()) < 1e-6);
            // The strict comparison also rules out duplicate solutions.
            QVERIFY(k == 0 || x[k - 1].wert < v);
            // "√(" would mark a nested root such as √(2 + √3), which random examples must avoid.
            QVERIFY(!x[k].text.contains(QStringLiteral("√(")));
            wurzel = wurzel || x[k].text.contains(u'√');
            bruch = bruch || x[k].text.contains(u'/');
        }
        // Whenever z has solutions, the list of rational z values must not be empty.
        QVERIFY(!g.zRational().isEmpty() || g.zLoesungen().isEmpty());
        QCOMPARE(g.loesungsweg().antwort, g.loesungsmenge());
    }
    // Of 3000 examples at least 300 each must have 0, 2, 3 and 4 solutions; one solution (x = 0
    // alone) is not required.
    for (int n : {0, 2, 3, 4})
        QVERIFY2(anzahl[n] > 300, qPrintable(QString::number(n)));
    // Roots appear at Mittel and Schwer only, and fractions at Schwer only.
    QCOMPARE(wurzel, stufe != Schwierigkeit::Leicht);
    QCOMPARE(bruch, stufe == Schwierigkeit::Schwer);
}

void TestBiquadratisch::schritte()
{
    // p = −13 and q = 36 give z² − 13z + 36 = 0 with z = 4 and 9, hence x = ±2 and ±3.
    auto b = BiquadratischeDemo().ausZahlen({"-13", "36"});
    QVERIFY(std::holds_alternative<std::unique_ptr<Beispiel>>(b));
    const Beispiel &g = *std::get<std::unique_ptr<Beispiel>>(b);
    QCOMPARE(g.aufgabe(), QStringLiteral("Löse x⁴ − 13x² + 36 = 0."));
    QCOMPARE(g.schritte(),
             (QStringList{"Setze z = x², dann ist x⁴ = z²: z² − 13z + 36 = 0.",
                          "p-q-Formel mit p = −13 und q = 36: z₁,₂ = −p/2 ± √((p/2)² − q), −p/2 = 13/2.",
                          "Unter der Wurzel: (p/2)² − q = (−13/2)² − 36 = 169/4 − 36 = 25/4.",
                          "√(25/4) = 5/2, also z₁ = 13/2 − 5/2 = 4 und z₂ = 13/2 + 5/2 = 9.",
                          "Rücksubstitution x² = 4: x = −2 oder x = 2.",
                          "Rücksubstitution x² = 9: x = −3 oder x = 3.",
                          "L = {−3; −2; 2; 3}: vier Lösungen."}));
    // zahlen gives the own numbers back exactly as they were typed.
    QCOMPARE(g.zahlen(), (QStringList{"-13", "36"}));
}

void TestBiquadratisch::loesungsmengen_data()
{
    QTest::addColumn<QStringList>("zahlen");
    QTest::addColumn<QString>("menge");
    QTest::addColumn<QString>("schritt");
    // p = −4, q = 0: z² − 4z = 0 gives z = 0 and z = 4, so x = 0 and x = ±2.
    QTest::newRow("drei") << QStringList{"-4", "0"} << QStringLiteral("L = {−2; 0; 2}")
                          << QStringLiteral("Rücksubstitution x² = 0: x = 0.");
    QTest::newRow("eine") << QStringList{"3", "0"} << QStringLiteral("L = {0}")
                          << QStringLiteral("Rücksubstitution x² = −3: keine Lösung, denn ein Quadrat ist nie negativ.");
    QTest::newRow("zwei, Wurzel") << QStringList{"-4", "-5"} << QStringLiteral("L = {−√5; √5}")
                                  << QStringLiteral("Rücksubstitution x² = 5: x = −√5 oder x = √5.");
    // p = −8, q = 16: (p/2)² − q = 16 − 16 = 0, so z = 4 is the only z.
    QTest::newRow("doppeltes z") << QStringList{"-8", "16"} << QStringLiteral("L = {−2; 2}")
                                 << QStringLiteral("Die Wurzel ist 0: z = 4 ist die einzige Lösung für z.");
    QTest::newRow("Bruch") << QStringList{"-5/2", "9/16"} << QStringLiteral("L = {−3/2; −1/2; 1/2; 3/2}")
                           << QStringLiteral("Rücksubstitution x² = 9/4: x = −3/2 oder x = 3/2.");
    QTest::newRow("teilweise Wurzel") << QStringList{"-8", "0"} << QStringLiteral("L = {−2√2; 0; 2√2}")
                                      << QStringLiteral("Rücksubstitution x² = 8: x = −2√2 oder x = 2√2.");
    QTest::newRow("keine z") << QStringList{"2", "5"} << QStringLiteral("L = { }")
                             << QStringLiteral("−4 ist negativ: Für z gibt es keine Lösung, also auch für x nicht.");
    // p = −4, q = 1: (p/2)² − q = 4 − 1 = 3, so z = 2 ± √3, and both give nested roots for x.
    QTest::newRow("z irrational") << QStringList{"-4", "1"}
                                  << QStringLiteral("L = {−√(2 + √3); −√(2 − √3); √(2 − √3); √(2 + √3)}")
                                  << QStringLiteral("√3 ist keine rationale Zahl, also z₁ = 2 − √3 und z₂ = 2 + √3.");
    // p = −2, q = −1: z = 1 ± √2, and 1 − √2 is negative, so only two x remain.
    QTest::newRow("z irrational, eines negativ") << QStringList{"-2", "-1"}
                                                 << QStringLiteral("L = {−√(1 + √2); √(1 + √2)}")
                                                 << QStringLiteral("Rücksubstitution x² = 1 − √2: 1 − √2 ≈ −0,41 ist "
                                                                   "negativ, und ein Quadrat ist nie negativ: keine "
                                                                   "Lösung.");
}

void TestBiquadratisch::loesungsmengen()
{
    QFETCH(QStringList, zahlen);
    QFETCH(QString, menge);
    QFETCH(QString, schritt);
    auto b = BiquadratischeDemo().ausZahlen(zahlen);
    QVERIFY(std::holds_alternative<std::unique_ptr<Beispiel>>(b));
    const auto &g = dynamic_cast<const BiquadratischeGleichung &>(*std::get<std::unique_ptr<Beispiel>>(b));
    QCOMPARE(g.loesungsmenge(), menge);
    // The expected step must appear word for word; on failure all steps are printed.
    QVERIFY2(g.schritte().contains(schritt), qPrintable(g.schritte().join(u'\n')));
}

// Exact square roots of fractions with the root kept out of the denominator. For example √(4/3) =
// 2/√3 = 2√3/3, and √(5/4) = √5/2.
void TestBiquadratisch::wurzeln_data()
{
    QTest::addColumn<Bruch>("zahl");
    QTest::addColumn<QString>("wurzel");
    QTest::newRow("9/4") << Bruch(9, 4) << QStringLiteral("3/2");
    QTest::newRow("8") << Bruch(8) << QStringLiteral("2√2");
    QTest::newRow("5/4") << Bruch(5, 4) << QStringLiteral("√5/2");
    QTest::newRow("4/3") << Bruch(4, 3) << QStringLiteral("2√3/3");
    QTest::newRow("1/2") << Bruch(1, 2) << QStringLiteral("√2/2");
    QTest::newRow("0") << Bruch(0) << QStringLiteral("0");
}

void TestBiquadratisch::wurzeln()
{
    QFETCH(Bruch, zahl);
    QFETCH(QString, wurzel);
    QCOMPARE(demotext::wurzel(zahl), wurzel);
}

void TestBiquadratisch::falscheZahlen()
{
    const BiquadratischeDemo demo;
    auto b = demo.ausZahlen({"-13", "drei"});
    QVERIFY(std::holds_alternative<QString>(b));
    QCOMPARE(std::get<QString>(b), QStringLiteral("Bei q steht keine Zahl. Schreibe z. B. -3/4, 2,5 oder 7."));
    // Denominator 17 lies above the allowed 16, so p is refused with the range message.
    b = demo.ausZahlen({"1/17", "1"});
    QVERIFY(std::holds_alternative<QString>(b));
    QCOMPARE(std::get<QString>(b), QStringLiteral("Bei p ist die Zahl zu groß für die Vorführung: Nimm Zahlen von "
                                                  "-2000 bis 2000, Brüche mit Nennern bis 16."));
    // The largest own numbers still give an exact example, at once.
    b = demo.ausZahlen({"-1999/16", "-1997/15"});
    QVERIFY(std::holds_alternative<std::unique_ptr<Beispiel>>(b));
    QCOMPARE(std::get<std::unique_ptr<Beispiel>>(b)->schritte().size(), 7);
}

// The tests need no application object.
QTEST_APPLESS_MAIN(TestBiquadratisch)
#include "tst_biquadratisch.moc"
