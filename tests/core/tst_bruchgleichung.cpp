// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the fractional equation demonstration: thousands of random examples per level (excluded values, every
// kind of ending — solutions, a rejected candidate, an empty set, no x left — numbers in range, each solution true in
// the original equation, each rejected candidate an excluded value), the own numbers read back and refused, and the
// steps of a scripted example.
#include "bruchgleichung.h"

#include <QTest>

namespace {

// The left side minus the right side of the original equation at a rational x that is not excluded.
Bruch rest(const Bruchgleichung &g, const Bruch &x)
{
    // Works out u/(x − c) + a/(x + c) − b/(x² − c²). For u = x, c = 2, a = 1, b = 8 at x = −5 this
    // is 15/21 − 7/21 − 8/21 = 0.
    const Bruch u = g.u().x * x + g.u().zahl;
    return u / (x - g.c()) + g.a() / (x + g.c()) - g.b() / (x * x - g.c() * g.c());
}

} // namespace

class TestBruchgleichung : public QObject
{
    Q_OBJECT

private slots:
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
        // A fixed seed keeps the 3000 examples per level the same on every run.
        Uhrzufall zufall(7);
        const BruchgleichungsDemo demo;
        int verworfen = 0, leer = 0, quadratisch = 0, linear = 0, ohneX = 0, bruchLoesung = 0;
        for (int i = 0; i < 3000; ++i) {
            const auto b = demo.erzeuge(zufall, stufe);
            const auto &g = dynamic_cast<const Bruchgleichung &>(*b);
            // c, a and u are never zero in random examples, matching the cases own numbers refuse.
            QVERIFY(g.c() != Bruch(0));
            QVERIFY(g.a() != Bruch(0));
            QVERIFY(g.u().x != Bruch(0) || g.u().zahl != Bruch(0));
            // Every coefficient is an integer of size at most 150.
            for (const Bruch &z : {g.u().x, g.u().zahl, g.c(), g.a(), g.b()}) {
                QVERIFY(z.istGanz());
                QVERIFY(z.betrag() <= Bruch(150));
            }
            // The excluded values must be listed in ascending order as −|c| and |c|.
            QCOMPARE(g.ausgeschlossen(), (QList<Bruch>{-g.c().betrag(), g.c().betrag()}));
            const QList<Bruch> v = g.vereinfacht();
            // v is indexed by power: a nonzero v[2] makes the simplified equation quadratic, and
            // then it must lie within what the demonstration can compute.
            if (v[2] != Bruch(0)) {
                ++quadratisch;
                QVERIFY(demorechnung::rechenbar(v[2], v[1], v[0]));
            } else {
                ++linear;
            }
            // Any kind other than Kandidaten is an ending in which no x remains after simplifying.
            if (g.art() != Bruchgleichung::Art::Kandidaten)
                ++ohneX;
            bool leerMenge = true;
            for (const auto &k : g.kandidaten()) {
                // Random examples come out exactly; every solution is one, every rejected one is excluded.
                QVERIFY(k.x.istRational());
                const Bruch x = k.x.rational;
                const bool aus = g.ausgeschlossen().contains(x);
                // A candidate counts as a solution exactly when it is not an excluded value.
                QCOMPARE(k.loesung, !aus);
                if (aus)
                    ++verworfen;
                else {
                    QCOMPARE(rest(g, x), Bruch(0));
                    leerMenge = false;
                    if (!x.istGanz())
                        ++bruchLoesung;
                    if (stufe == Schwierigkeit::Leicht)
                        QVERIFY(x.istGanz());
                }
            }
            // This kind means every number except the excluded ones solves it, so the set is not
            // empty even without candidates.
            if (g.art() == Bruchgleichung::Art::AlleAusserAusgeschlossenen)
                leerMenge = false;
            QCOMPARE(g.loesungsmenge() == QStringLiteral("L = { }"), leerMenge);
            leer += leerMenge;
            const QStringList s = g.schritte();
            QVERIFY(s.constFirst().startsWith(QStringLiteral("Zuerst der Definitionsbereich")));
            QVERIFY(s.constFirst().contains(g.definitionsmenge()));
            QCOMPARE(s.constLast(), g.loesungsmenge());
            QCOMPARE(g.loesungsweg().antwort, g.loesungsmenge());
            // Feeding a random example's numbers back in must give the same task text.
            auto wieder = demo.ausZahlen(g.zahlen());
            QVERIFY(std::holds_alternative<std::unique_ptr<Beispiel>>(wieder));
            QCOMPARE(std::get<std::unique_ptr<Beispiel>>(wieder)->aufgabe(), g.aufgabe());
        }
        QVERIFY(verworfen > 100);
        QVERIFY(leer > 100);
        QVERIFY(quadratisch > 500);
        QVERIFY(linear > 500);
        QVERIFY(ohneX > 50);
        // Fractional solutions may occur only at Schwer, and must occur there.
        QCOMPARE(bruchLoesung > 0, stufe == Schwierigkeit::Schwer);
    }

    void eigeneZahlen_data()
    {
        QTest::addColumn<QStringList>("zahlen");
        QTest::addColumn<QString>("menge");
        // The classic: x/(x − 2) + 1/(x + 2) = 8/(x² − 4) gives x² + 3x − 10 = 0, and 2 is excluded.
        QTest::newRow("one rejected") << QStringList{"x", "2", "1", "8"} << "L = {−5}";
        // u = 1, c = 1, a = 2, b = 2: (x + 1) + 2(x − 1) = 2 gives 3x = 3, and x = 1 is excluded.
        QTest::newRow("linear rejected") << QStringList{"1", "1", "2", "2"} << "L = { }";
        // 3(x − 2) + 8(x + 2) = 5 gives 11x + 10 = 5, so x = −5/11.
        QTest::newRow("linear") << QStringList{"3", "-2", "8", "5"} << "L = {−5/11}";
        // −3(x + 2) + 3(x − 2) = −12 reduces to −12 = −12, true for every x outside D.
        QTest::newRow("every number") << QStringList{"-3", "2", "3", "-12"} << "L = ℝ \\ {−2; 2}";
        // (x − 2)² − (x + 2) = 7 gives x² − 5x − 5 = 0, whose roots 5/2 ± √(45/4) are irrational.
        QTest::newRow("irrational") << QStringList{"x - 2", "-2", "-1", "7"} << "L = {5/2 − 3/2·√5; 5/2 + 3/2·√5}";
        // 2x(x + 4) − 8(x − 4) = 64 gives 2x² = 32, and both x = ±4 are excluded.
        QTest::newRow("both rejected") << QStringList{"2x", "4", "-8", "64"} << "L = { }";
        // x(x − 2) − (x + 2) = 8: x² − 3x − 10 = 0, and −2 is excluded.
        QTest::newRow("negative c") << QStringList{"x", "-2", "-1", "8"} << "L = {5}";
    }
    void eigeneZahlen()
    {
        QFETCH(QStringList, zahlen);
        QFETCH(QString, menge);
        auto b = BruchgleichungsDemo().ausZahlen(zahlen);
        QVERIFY(std::holds_alternative<std::unique_ptr<Beispiel>>(b));
        const auto &g = dynamic_cast<const Bruchgleichung &>(*std::get<std::unique_ptr<Beispiel>>(b));
        QCOMPARE(g.loesungsmenge(), menge);
    }

    void eigeneFalsch_data()
    {
        QTest::addColumn<QStringList>("zahlen");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("u no term") << QStringList{"x²", "2", "1", "8"} << "Bei u steht keine Zahl und kein Term";
        QTest::newRow("u zero") << QStringList{"0", "2", "1", "8"} << "Für u = 0 fällt der erste Bruch weg";
        QTest::newRow("c empty") << QStringList{"x", "", "1", "8"} << "Bei c steht keine Zahl";
        QTest::newRow("c zero") << QStringList{"x", "0", "1", "8"} << "Für c = 0 sind beide Nenner gleich x";
        QTest::newRow("a zero") << QStringList{"x", "2", "0", "8"} << "Für a = 0 fällt der zweite Bruch weg";
        QTest::newRow("b letters") << QStringList{"x", "2", "1", "acht"} << "Bei b steht keine Zahl";
        // A b of 1001 lies out of range and gets the same message as text that is not a number.
        QTest::newRow("too large") << QStringList{"x", "2", "1", "1001"} << "Bei b steht keine Zahl";
        QTest::newRow("too fine") << QStringList{"1000x", "999", "1000", "7"} << "zu groß für die Vorführung";
    }
    void eigeneFalsch()
    {
        QFETCH(QStringList, zahlen);
        QFETCH(QString, meldung);
        auto b = BruchgleichungsDemo().ausZahlen(zahlen);
        QVERIFY(std::holds_alternative<QString>(b));
        QVERIFY2(std::get<QString>(b).contains(meldung), qPrintable(std::get<QString>(b)));
    }

    void skript()
    {
        // Leicht: kind 6 (one candidate rejected), c = 2, r₁ = c, r₂ = −5.
        Uhrzufall danach(1);
        Skriptzufall zufall(danach);
        // art, c − 1, which of ±c, r₂ + 5.
        zufall.setzeSkript({6, 1, 0, 0});
        // uebrig must be 0 afterwards, so erzeuge has to use exactly the four scripted draws.
        const auto b = BruchgleichungsDemo().erzeuge(zufall, Schwierigkeit::Leicht);
        QCOMPARE(zufall.uebrig(), std::size_t(0));
        QCOMPARE(b->aufgabe(), QStringLiteral("x/(x − 2) + 1/(x + 2) = 8/(x² − 4)"));
        QCOMPARE(b->zahlen(), (QStringList{"x", "2", "1", "8"}));
        const QStringList s = b->schritte();
        // Roots 2 and −5 give x² + 3x − 10 = 0. The steps run in order: domain, multiplying by the
        // common denominator, expanding, moving b, p-q formula, one check against D per candidate,
        // then the set.
        QCOMPARE(s, (QStringList{
                        "Zuerst der Definitionsbereich: Kein Nenner darf 0 werden. x − 2 = 0 für x = 2, x + 2 = 0 für "
                        "x = −2, und x² − 4 = (x − 2)(x + 2) ist genau dann 0. Also D = ℝ \\ {−2; 2}.",
                        "Der Hauptnenner ist x² − 4 = (x − 2)(x + 2). Beide Seiten damit malnehmen, die Nenner kürzen "
                        "sich weg: x·(x + 2) + (x − 2) = 8",
                        "Ausmultiplizieren und zusammenfassen: x² + 3x − 2 = 8",
                        "Auf beiden Seiten − 8 rechnen: x² + 3x − 10 = 0",
                        "p-q-Formel mit p = 3 und q = −10: x₁,₂ = −p/2 ± √((p/2)² − q)",
                        "Unter der Wurzel: (p/2)² − q = 9/4 + 10 = 49/4",
                        "√(49/4) = 7/2, also x₁ = −3/2 − 7/2 = −5 und x₂ = −3/2 + 7/2 = 2",
                        "Vergleich mit D: x₁ = −5 ist weder −2 noch 2, also eine Lösung.",
                        "Vergleich mit D: x₂ = 2 ist ausgeschlossen, denn dort wäre der Nenner x − 2 = 0. 2 ist keine "
                        "Lösung.",
                        "L = {−5}"}));
    }
};

// The tests need no application object.
QTEST_APPLESS_MAIN(TestBruchgleichung)
#include "tst_bruchgleichung.moc"
