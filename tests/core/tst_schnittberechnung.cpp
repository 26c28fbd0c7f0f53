// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the line-intersection demonstration: the random examples of every level, the steps of an example, parallel
// and identical lines, and the pupil's own numbers.
#include "schnittberechnung.h"

#include <QTest>

// The _data slots fill rows, and the slots of the same name read them with QFETCH.
class TestSchnittberechnung : public QObject
{
    Q_OBJECT
private slots:
    void zufallsbeispiele_data();
    void zufallsbeispiele();
    void schritte_data();
    void schritte();
    void eigeneZahlen();
    void falscheZahlen_data();
    void falscheZahlen();
};

void TestSchnittberechnung::zufallsbeispiele_data()
{
    QTest::addColumn<Schwierigkeit>("stufe");
    QTest::newRow("leicht") << Schwierigkeit::Leicht;
    QTest::newRow("mittel") << Schwierigkeit::Mittel;
    QTest::newRow("schwer") << Schwierigkeit::Schwer;
}

// 3000 examples per level from seed 7, so the counts checked at the end come out the same on every
// run.
void TestSchnittberechnung::zufallsbeispiele()
{
    QFETCH(Schwierigkeit, stufe);
    Uhrzufall zufall(7);
    const SchnittberechnungsDemo demo;
    // lagen counts examples by the integer value of their Lage, so that value must be 0, 1 or 2.
    int lagen[3] = {};
    bool brueche = false;
    for (int i = 0; i < 3000; ++i) {
        const auto b = demo.erzeuge(zufall, stufe);
        // dynamic_cast to a reference throws std::bad_cast if erzeuge returns some other Beispiel,
        // and that fails the test.
        const auto &s = dynamic_cast<const Schnittberechnung &>(*b);
        ++lagen[static_cast<int>(s.lage())];
        // All four coefficients must stay within 16 in absolute value; brueche records whether any
        // of them is not a whole number.
        for (const Bruch &k : {s.m1, s.c1, s.m2, s.c2}) {
            QVERIFY(k.betrag() <= Bruch(16));
            brueche = brueche || !k.istGanz();
        }
        if (s.lage() == Schnittberechnung::Lage::Schnittpunkt) {
            // Bruch arithmetic is exact, so the point is checked on both lines by equality, with
            // no tolerance.
            QCOMPARE(s.m1 * s.x() + s.c1, s.y());
            QCOMPARE(s.m2 * s.x() + s.c2, s.y());
            // A nice point: whole, or halves at "schwer".
            QVERIFY(s.x().nenner() <= (stufe == Schwierigkeit::Schwer ? 2 : 1));
            QVERIFY(s.y().istGanz());
        }
        // The worked solution's steps must be the very steps the example shows.
        QCOMPARE(s.loesungsweg().schritte, s.schritte());
    }
    // The Lage with value 0 must make up more than half of the 3000 examples, and each of the
    // other two more than 400.
    QVERIFY(lagen[0] > 1500 && lagen[1] > 400 && lagen[2] > 400);
    // Fractions must turn up at schwer, and never at leicht or mittel, over 3000 draws.
    QCOMPARE(brueche, stufe == Schwierigkeit::Schwer);
}

// The four texts are, in order, m₁, c₁, m₂ and c₂, the order the error messages name them in.
void TestSchnittberechnung::schritte_data()
{
    QTest::addColumn<QStringList>("zahlen");
    QTest::addColumn<QStringList>("schritte");
    const QString gleich = QStringLiteral("Im Schnittpunkt haben f und g dasselbe y: Setze die rechten Seiten gleich.");
    // f: y = 2x − 1 and g: y = −x + 5 meet at x = 2, y = 3.
    QTest::newRow("Schnittpunkt") << QStringList{"2", "-1", "-1", "5"}
                                  << QStringList{gleich,
                                                 "2x − 1 = −x + 5   | + x",
                                                 "3x − 1 = 5   | + 1",
                                                 "3x = 6   | : 3",
                                                 "x = 2",
                                                 "x = 2 in f einsetzen: y = 2 · 2 − 1 = 3",
                                                 "Probe in g: y = (−1) · 2 + 5 = 3 – dasselbe y.",
                                                 "Der Schnittpunkt ist S(2 | 3)."};
    // With c₁ = 0 and m₂ = 0 those terms drop out of the steps, so the equation starts as "1/2·x =
    // −3/4".
    QTest::newRow("Brüche") << QStringList{"1/2", "0", "0", "-3/4"}
                            << QStringList{gleich,
                                           "1/2·x = −3/4   | : 1/2",
                                           "x = −3/2",
                                           "x = −3/2 in f einsetzen: y = 1/2 · (−3/2) = −3/4",
                                           "Probe in g: y = 0 · (−3/2) − 3/4 = −3/4 – dasselbe y.",
                                           "Der Schnittpunkt ist S(−3/2 | −3/4)."};
    // Same slope −3 with different intercepts: the x-terms cancel and leave the false −5 = 4.
    QTest::newRow("parallel") << QStringList{"-3", "-5", "-3", "4"}
                              << QStringList{gleich, "−3x − 5 = −3x + 4   | + 3x", "−5 = 4",
                                             "−5 = 4 ist falsch, welches x man auch nimmt: Es gibt keinen "
                                             "Schnittpunkt. f und g haben dieselbe Steigung −3, aber verschiedene "
                                             "y-Achsenabschnitte – sie sind parallel."};
    QTest::newRow("identisch") << QStringList{"1", "2", "1", "2"}
                               << QStringList{gleich, "x + 2 = x + 2   | − x", "2 = 2",
                                              "2 = 2 stimmt für jedes x: f und g sind dieselbe Gerade (gleiche "
                                              "Steigung 1, gleicher y-Achsenabschnitt) und haben unendlich viele "
                                              "gemeinsame Punkte."};
}

void TestSchnittberechnung::schritte()
{
    QFETCH(QStringList, zahlen);
    QFETCH(QStringList, schritte);
    // ausZahlen returns either the example or, for bad input, a message text, as a variant.
    auto b = SchnittberechnungsDemo().ausZahlen(zahlen);
    QVERIFY(std::holds_alternative<std::unique_ptr<Beispiel>>(b));
    const Beispiel &beispiel = *std::get<std::unique_ptr<Beispiel>>(b);
    QCOMPARE(beispiel.schritte(), schritte);
    // These rows are already in normal form, so zahlen() gives back exactly what went in.
    QCOMPARE(beispiel.zahlen(), zahlen);
}

void TestSchnittberechnung::eigeneZahlen()
{
    // Blanks, a comma decimal, a plus sign and the mixed number "1_1/2" are all read and written
    // back as reduced fractions. Setting 1/2·x + 3 = −1/2·x + 3/2 gives x = −3/2 and y = −3/4 + 3
    // = 9/4.
    auto b = SchnittberechnungsDemo().ausZahlen({" 0,5 ", "+3", "-1/2", "1_1/2"});
    QVERIFY(std::holds_alternative<std::unique_ptr<Beispiel>>(b));
    const auto &s = dynamic_cast<const Schnittberechnung &>(*std::get<std::unique_ptr<Beispiel>>(b));
    QCOMPARE(s.zahlen(), (QStringList{"1/2", "3", "-1/2", "3/2"}));
    QCOMPARE(s.ergebnis(), QStringLiteral("S(−3/2 | 9/4)"));
    // Negative values appear with "−" and slopes with "·x" in the task text.
    QCOMPARE(s.aufgabe(), QStringLiteral("f: y = 1/2·x + 3 und g: y = −1/2·x + 3/2 – wo schneiden sie sich?"));
}

void TestSchnittberechnung::falscheZahlen_data()
{
    QTest::addColumn<QStringList>("zahlen");
    QTest::addColumn<QString>("meldung");
    // The empty second entry is reported as c₁, because the entries are named m₁, c₁, m₂, c₂ in
    // order.
    QTest::newRow("leer") << QStringList{"1", "", "2", "3"} << QStringLiteral("Bei c₁ fehlt noch die Zahl.");
    QTest::newRow("keine Zahl") << QStringList{"1", "2", "zwei", "3"}
                                << QStringLiteral("Bei m₂ steht keine Zahl. Schreibe z. B. -3/4, 2,5 oder 7.");
    // A denominator of 0 gets the same message as text that is no number.
    QTest::newRow("Nenner 0") << QStringList{"1/0", "2", "2", "3"}
                              << QStringLiteral("Bei m₁ steht keine Zahl. Schreibe z. B. -3/4, 2,5 oder 7.");
    // 100 is the largest value and the largest denominator allowed, so 101 and 1/101 are both
    // refused.
    QTest::newRow("zu groß") << QStringList{"1", "2", "3", "101"}
                             << QStringLiteral("Bei c₂ ist die Zahl zu groß für die Vorführung: Nimm Zahlen von -100 "
                                               "bis 100, Brüche mit Nennern bis 100.");
    QTest::newRow("Nenner zu groß") << QStringList{"1/101", "2", "3", "1"}
                                    << QStringLiteral("Bei m₁ ist die Zahl zu groß für die Vorführung: Nimm Zahlen "
                                                      "von -100 bis 100, Brüche mit Nennern bis 100.");
}

void TestSchnittberechnung::falscheZahlen()
{
    QFETCH(QStringList, zahlen);
    QFETCH(QString, meldung);
    auto b = SchnittberechnungsDemo().ausZahlen(zahlen);
    // On bad input the variant holds the message and no example.
    QVERIFY(std::holds_alternative<QString>(b));
    QCOMPARE(std::get<QString>(b), meldung);
}

// QTEST_APPLESS_MAIN runs the slots without creating any application object.
QTEST_APPLESS_MAIN(TestSchnittberechnung)
#include "tst_schnittberechnung.moc"
