// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the factorising demonstration: the random examples of every level and kind, the steps of examples with
// two, a double, irrational and no roots, and the pupil's own numbers.
#include "produktzerlegung.h"

#include <QTest>

// Each private slot is one QtTest case, and a _data slot fills the table that its partner slot
// fetches.
class TestProduktzerlegung : public QObject
{
    Q_OBJECT
private slots:
    void zufallsbeispiele_data();
    void zufallsbeispiele();
    void schritte();
    void zerlegungen_data();
    void zerlegungen();
    void ohneZerlegung_data();
    void ohneZerlegung();
    void falscheZahlen();
};

void TestProduktzerlegung::zufallsbeispiele_data()
{
    QTest::addColumn<Schwierigkeit>("stufe");
    QTest::newRow("leicht") << Schwierigkeit::Leicht;
    QTest::newRow("mittel") << Schwierigkeit::Mittel;
    QTest::newRow("schwer") << Schwierigkeit::Schwer;
}

// Draws 3000 quadratics per level. Coefficients are integers with |a| ≤ 27 and |b|, |c| ≤ 1000.
// art() indexes the four counters, and each kind must appear more than 300 times.
void TestProduktzerlegung::zufallsbeispiele()
{
    QFETCH(Schwierigkeit, stufe);
    Uhrzufall zufall(11);
    const ProduktzerlegungsDemo demo;
    int arten[4] = {};
    bool bruchNullstelle = false, aUngleich1 = false;
    for (int i = 0; i < 3000; ++i) {
        const auto b = demo.erzeuge(zufall, stufe);
        const auto &p = dynamic_cast<const Produktzerlegung &>(*b);
        ++arten[static_cast<int>(p.art())];
        QVERIFY(p.a != Bruch(0));
        QVERIFY(p.a.istGanz() && p.b.istGanz() && p.c.istGanz());
        QVERIFY(p.a.betrag() <= Bruch(27) && p.b.betrag() <= Bruch(1000) && p.c.betrag() <= Bruch(1000));
        // a ≠ 1 must appear only above Leicht, and fractional roots only on Schwer.
        aUngleich1 = aUngleich1 || p.a != Bruch(1);
        // When rational roots exist they come sorted. a(x − x₁)(x − x₂) = ax² − a(x₁ + x₂)x +
        // ax₁x₂, so b = −a(x₁ + x₂) and c = ax₁x₂. Without roots the product is empty, and the
        // last step explains why.
        if (const auto n = p.nullstellen()) {
            const auto [x1, x2] = *n;
            QVERIFY(x1 <= x2);
            // Multiplied out again, a(x − x₁)(x − x₂) is the term; Vieta holds.
            QCOMPARE(-p.a * (x1 + x2), p.b);
            QCOMPARE(p.a * x1 * x2, p.c);
            QVERIFY(!p.produkt().isEmpty());
            bruchNullstelle = bruchNullstelle || !x1.istGanz() || !x2.istGanz();
            QVERIFY(p.schritte().last().startsWith(QStringLiteral("Probe mit Vieta")));
        } else {
            QVERIFY(p.produkt().isEmpty());
            QVERIFY(p.schritte().last().contains(QStringLiteral("lässt sich nicht in Linearfaktoren")));
        }
        // The worked solution repeats the step view exactly.
        QCOMPARE(p.loesungsweg().schritte, p.schritte());
    }
    for (int art : arten)
        QVERIFY(art > 300);
    QCOMPARE(aUngleich1, stufe != Schwierigkeit::Leicht);
    QCOMPARE(bruchNullstelle, stufe == Schwierigkeit::Schwer);
}

// 2x² − 2x − 12 with a = 2 gives p = −1 and q = −6. Then −p/2 = 1/2 and 1/4 + 6 = 25/4 under the
// root, so the roots are 1/2 ∓ 5/2 = −2 and 3, which gives 2(x + 2)(x − 3).
void TestProduktzerlegung::schritte()
{
    auto b = ProduktzerlegungsDemo().ausZahlen({"2", "-2", "-12"});
    QVERIFY(std::holds_alternative<std::unique_ptr<Beispiel>>(b));
    const Beispiel &p = *std::get<std::unique_ptr<Beispiel>>(b);
    QCOMPARE(p.aufgabe(), QStringLiteral("Zerlege 2x² − 2x − 12 in Linearfaktoren."));
    QCOMPARE(p.schritte(),
             (QStringList{"a = 2 ausklammern: 2x² − 2x − 12 = 2(x² − x − 6), also p = b/a = −1 und q = c/a = −6.",
                          "Nullstellen von x² − x − 6 mit der p-q-Formel: x₁,₂ = −p/2 ± √((p/2)² − q), −p/2 = 1/2.",
                          "Unter der Wurzel: (p/2)² − q = (−1/2)² − (−6) = 1/4 − (−6) = 25/4.",
                          "√(25/4) = 5/2, also x₁ = 1/2 − 5/2 = −2 und x₂ = 1/2 + 5/2 = 3.",
                          "Jede Nullstelle r gibt einen Linearfaktor (x − r): 2x² − 2x − 12 = 2(x + 2)(x − 3).",
                          "Probe mit Vieta (b/a und c/a): x₁ + x₂ = −2 + 3 = 1 = −p und x₁ · x₂ = (−2) · 3 = −6 = q."}));
    QCOMPARE(p.loesungsweg().antwort, QStringLiteral("2x² − 2x − 12 = 2(x + 2)(x − 3)"));
    // zahlen returns the three inputs as they were typed.
    QCOMPARE(p.zahlen(), (QStringList{"2", "-2", "-12"}));
}

// Special forms of the product: a double root is written as a square, c = 0 pulls out x, b = c = 0
// leaves only 5x², a fractional a is followed by a middle dot, and 6x² − 5x + 1 has the roots 1/3
// and 1/2.
void TestProduktzerlegung::zerlegungen_data()
{
    QTest::addColumn<QStringList>("zahlen");
    QTest::addColumn<QString>("produkt");
    QTest::newRow("doppelt") << QStringList{"1", "-6", "9"} << QStringLiteral("(x − 3)²");
    QTest::newRow("doppelt mit a") << QStringList{"-2", "-4", "-2"} << QStringLiteral("−2(x + 1)²");
    QTest::newRow("x ausklammern") << QStringList{"1", "-3", "0"} << QStringLiteral("x(x − 3)");
    QTest::newRow("x vorn") << QStringList{"3", "6", "0"} << QStringLiteral("3x(x + 2)");
    QTest::newRow("nur x²") << QStringList{"5", "0", "0"} << QStringLiteral("5x²");
    QTest::newRow("Bruch a") << QStringList{"1/2", "-1/2", "-1"} << QStringLiteral("1/2·(x + 1)(x − 2)");
    QTest::newRow("Bruch Nullstellen") << QStringList{"6", "-5", "1"} << QStringLiteral("6(x − 1/3)(x − 1/2)");
}

void TestProduktzerlegung::zerlegungen()
{
    QFETCH(QStringList, zahlen);
    QFETCH(QString, produkt);
    auto b = ProduktzerlegungsDemo().ausZahlen(zahlen);
    QVERIFY(std::holds_alternative<std::unique_ptr<Beispiel>>(b));
    const auto &p = dynamic_cast<const Produktzerlegung &>(*std::get<std::unique_ptr<Beispiel>>(b));
    QCOMPARE(p.produkt(), produkt);
}

// For 1, 1, −1: p = q' = 1 and q = −1, so 1/4 + 1 = 5/4, a positive value with an irrational root.
// For 3, 3, 3: p = q = 1, so 1/4 − 1 = −3/4, which is negative, so there are no roots.
void TestProduktzerlegung::ohneZerlegung_data()
{
    QTest::addColumn<QStringList>("zahlen");
    QTest::addColumn<QString>("letzterSchritt");
    QTest::addColumn<QString>("antwort");
    QTest::newRow("irrational") << QStringList{"1", "0", "-5"}
                                << QStringLiteral("√5 ist keine rationale Zahl: Die Nullstellen ± √5 sind irrational. "
                                                  "x² − 5 lässt sich nicht in Linearfaktoren mit rationalen Zahlen "
                                                  "zerlegen.")
                                << QStringLiteral("x² − 5 lässt sich nicht mit rationalen Zahlen zerlegen");
    QTest::newRow("irrationaler Bruch") << QStringList{"1", "1", "-1"}
                                        << QStringLiteral("√(5/4) = √5/2 ist keine rationale Zahl: Die Nullstellen "
                                                          "−1/2 ± √5/2 sind irrational. x² + x − 1 lässt sich nicht "
                                                          "in Linearfaktoren mit rationalen Zahlen zerlegen.")
                                        << QStringLiteral("x² + x − 1 lässt sich nicht mit rationalen Zahlen zerlegen");
    QTest::newRow("keine") << QStringList{"3", "3", "3"}
                           << QStringLiteral("−3/4 ist negativ: Es gibt keine Nullstellen. 3x² + 3x + 3 lässt sich "
                                             "nicht in Linearfaktoren zerlegen.")
                           << QStringLiteral("3x² + 3x + 3 hat keine Nullstellen: keine Zerlegung");
}

// Checks both the closing step and the short answer for quadratics without a factorisation.
void TestProduktzerlegung::ohneZerlegung()
{
    QFETCH(QStringList, zahlen);
    QFETCH(QString, letzterSchritt);
    QFETCH(QString, antwort);
    auto b = ProduktzerlegungsDemo().ausZahlen(zahlen);
    QVERIFY(std::holds_alternative<std::unique_ptr<Beispiel>>(b));
    const Beispiel &p = *std::get<std::unique_ptr<Beispiel>>(b);
    QCOMPARE(p.schritte().last(), letzterSchritt);
    QCOMPARE(p.loesungsweg().antwort, antwort);
}

// Rejected inputs: a = 0, a non-number, an empty field, and c beyond 1000. The limits here (±1000,
// denominators up to 100) are wider than those of the polynomial division.
void TestProduktzerlegung::falscheZahlen()
{
    const ProduktzerlegungsDemo demo;
    for (const auto &[zahlen, meldung] :
         {std::pair{QStringList{"0", "2", "1"},
                    QStringLiteral("Für a = 0 steht kein x² da: Der Term ist nicht quadratisch. Bitte für a eine Zahl "
                                   "ungleich 0 eingeben.")},
          std::pair{QStringList{"1", "x", "1"}, QStringLiteral("Bei b steht keine Zahl. Schreibe z. B. -3/4, 2,5 oder 7.")},
          std::pair{QStringList{"1", "2", ""}, QStringLiteral("Bei c fehlt noch die Zahl.")},
          std::pair{QStringList{"1", "2", "1001"},
                    QStringLiteral("Bei c ist die Zahl zu groß für die Vorführung: Nimm Zahlen von -1000 bis 1000, "
                                   "Brüche mit Nennern bis 100.")}}) {
        auto b = demo.ausZahlen(zahlen);
        QVERIFY(std::holds_alternative<QString>(b));
        QCOMPARE(std::get<QString>(b), meldung);
    }
}

QTEST_APPLESS_MAIN(TestProduktzerlegung)
#include "tst_produktzerlegung.moc"
